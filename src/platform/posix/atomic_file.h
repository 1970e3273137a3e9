#pragma once
// Replaces a file's whole content in one rename: the bytes go to a temporary
// file in the same directory, are flushed to the disk, and then take the old
// file's place. Readers see the old file or the new one, never half of one.
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace orbelune {

// Empty on success, otherwise the reason in words. An existing file keeps its
// permission bits; a new one gets newFileMode.
std::optional<std::string> ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                                 mode_t newFileMode);

}  // namespace orbelune
