/*
 * Looks up the text for an error code in a fixed table, both for messages and for what(). A code
 * that the table lacks gets the general description.
 */
#include "core/runtime_error.h"

#include <array>
#include <utility>

namespace orbelune {
namespace {

// The size must match the number of rows: a larger one would add rows with code 0 and a null text,
// which what() would return for code 0.
constexpr std::array<std::pair<std::int32_t, std::string_view>, 24> kDescriptions{{
    {kInvalidCall, "Invalid procedure call or argument"},
    {kOverflow, "Overflow"},
    {kOutOfMemory, "Out of memory"},
    {kSubscriptOutOfRange, "Subscript out of range"},
    {kDivisionByZero, "Division by zero"},
    {kTypeMismatch, "Type mismatch"},
    {kOutOfStringSpace, "Out of string space"},
    {kInternalError, "Internal error"},
    {kFileNotFound, "File not found"},
    {kDeviceIOError, "Device I/O error"},
    {kFileAlreadyExists, "File already exists"},
    {kDiskFull, "Disk full"},
    {kTooManyFiles, "Too many files"},
    {kDeviceUnavailable, "Device unavailable"},
    {kPermissionDenied, "Permission denied"},
    {kPathFileAccess, "Path/File access error"},
    {kPathNotFound, "Path not found"},
    {kObjectNotSet, "Object variable or With block variable not set"},
    {kInvalidFileFormat, "Invalid file format"},
    {kObjectUnloaded, "Object was unloaded"},
    {kCannotLoadControl, "Unable to load control"},
    {kInvalidPropertyValue, "Invalid property value"},
    {kCannotCreateImage, "Can't create AutoRedraw image"},
    {3718, "Help file not available"},
}};

}  // namespace

std::string_view ErrorDescription(std::int32_t code) {
  for (const auto& [c, text] : kDescriptions)
    if (c == code) return text;
  return "Application-defined or object-defined error";
}

// The pointer is usable as a C string because the descriptions are string literals:
// zero-terminated, and still there after the exception is gone.
const char* RuntimeError::what() const noexcept { return ErrorDescription(code).data(); }

}  // namespace orbelune
