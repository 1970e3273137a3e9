#pragma once
// A failing statement raises one of the platform's numeric error codes. Traps
// (error_trap.h) catch it, report it or pass over it, and go on.
#include <cstdint>
#include <exception>
#include <string_view>

namespace orbelune {

enum ErrorCode : std::int32_t {
  kInvalidCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kOutOfStringSpace = 14,
  kInternalError = 51,
  kFileNotFound = 53,
  kDeviceIOError = 57,
  kFileAlreadyExists = 58,
  kDiskFull = 61,
  kTooManyFiles = 67,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kPathFileAccess = 75,
  kPathNotFound = 76,
  kObjectNotSet = 91,
  kInvalidFileFormat = 321,
  kObjectUnloaded = 364,
  kCannotLoadControl = 367,
  kInvalidPropertyValue = 380,
  kCannotCreateImage = 480,
};

struct RuntimeError : std::exception {
  explicit RuntimeError(std::int32_t c) : code(c) {}
  const char* what() const noexcept override;
  std::int32_t code;
};

// The description that the general error message quotes ("Type mismatch").
std::string_view ErrorDescription(std::int32_t code);

}  // namespace orbelune
