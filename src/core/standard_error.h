#pragma once
// Exceptions of the standard library (a file-system call that fails, an index
// out of range, memory that runs out) are failing statements like any other:
// traps turn them into the error code that says the same thing.
#include <exception>

#include "core/runtime_error.h"

namespace orbelune {

RuntimeError AsRuntimeError(const std::exception& e);

}  // namespace orbelune
