#pragma once
// Replies and errors of libxcb are malloc'ed; these own them.
#include <cstdlib>
#include <memory>

namespace orbelune {

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using XReply = std::unique_ptr<T, FreeDeleter>;

}  // namespace orbelune
