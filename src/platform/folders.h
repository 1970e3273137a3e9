#pragma once
// Folders for the files the program writes.
#include <optional>
#include <string>

namespace orbelune {

// Makes every missing folder on the way to a file, each private to the user
// (mode 0700 whatever the umask: they may come to hold the password store).
// Folders that exist are left as they are. Empty on success, otherwise the
// reason in words.
std::optional<std::string> MakeFoldersFor(const std::string& filePath);

}  // namespace orbelune
