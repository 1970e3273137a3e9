/*
 * Translates standard exceptions into the program's error codes by testing their dynamic type.
 * System errors take a second step, through the portable errno value where there is one.
 */
#include "core/standard_error.h"

#include <cerrno>
#include <new>
#include <stdexcept>
#include <system_error>

namespace orbelune {
namespace {

std::int32_t CodeOfErrno(int value) {
  switch (value) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return kPermissionDenied;
    case ENOSPC:
#ifdef EDQUOT  // not in every C library (Windows')
    case EDQUOT:
#endif
      return kDiskFull;
    case EEXIST:
      return kFileAlreadyExists;
    case EMFILE:
    case ENFILE:
      return kTooManyFiles;
    case ENOMEM:
      return kOutOfMemory;
    case EIO:
      return kDeviceIOError;
    default:
      // Any other errno value, EISDIR for example, becomes the general path error.
      return kPathFileAccess;
  }
}

std::int32_t CodeOfSystemError(const std::system_error& e) {
  // The platform's own code, such as a Windows error number, is mapped to its portable equivalent
  // first; one without an equivalent keeps its own category and ends as kPathFileAccess.
  const std::error_condition condition = e.code().default_error_condition();
  if (condition.category() == std::generic_category()) return CodeOfErrno(condition.value());
  return kPathFileAccess;
}

}  // namespace

RuntimeError AsRuntimeError(const std::exception& e) {
  // A RuntimeError already has its code and must keep it; without this test it would fall through
  // to kInternalError.
  if (const auto* runtime = dynamic_cast<const RuntimeError*>(&e)) return *runtime;
  if (dynamic_cast<const std::bad_alloc*>(&e)) return RuntimeError(kOutOfMemory);
  // std::filesystem::filesystem_error derives from system_error, so failed file-system calls are
  // handled here too.
  if (const auto* system = dynamic_cast<const std::system_error*>(&e))
    return RuntimeError(CodeOfSystemError(*system));
  if (dynamic_cast<const std::out_of_range*>(&e)) return RuntimeError(kSubscriptOutOfRange);
  if (dynamic_cast<const std::length_error*>(&e)) return RuntimeError(kOutOfStringSpace);
  if (dynamic_cast<const std::invalid_argument*>(&e) || dynamic_cast<const std::domain_error*>(&e))
    return RuntimeError(kInvalidCall);
  if (dynamic_cast<const std::overflow_error*>(&e) || dynamic_cast<const std::underflow_error*>(&e) ||
      dynamic_cast<const std::range_error*>(&e))
    return RuntimeError(kOverflow);
  // Reached by types not tested above, such as a plain std::runtime_error.
  return RuntimeError(kInternalError);
}

}  // namespace orbelune
