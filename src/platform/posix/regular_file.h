#pragma once
// Reading a whole file that must be a regular file. A pipe put in its place
// must not hang the reader, and a device or a folder is not a file of ours.
#include <cstddef>
#include <string>

namespace orbelune {

struct RegularFileRead {
  enum class Status { Read, Missing, Refused, TooLarge };
  Status status = Status::Missing;
  std::string bytes;    // for Read
  std::string problem;  // for Refused: the reason in words
};

RegularFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace orbelune
