#pragma once
// Replaces a file's whole content in one rename: the bytes go to a temporary
// file beside it, are flushed to the disk, and then take the old file's place.
// Readers see the old file or the new one, never half of one.
//
// - A symbolic link is written through: its final target is replaced and the
//   link stays as it is.
// - Only a regular file is replaced; a pipe, a folder or a device in its place
//   is refused, and so is a file without write permission (one the user made
//   read-only), even for root.
// - An existing file keeps its permission bits (and, where allowed, its owner);
//   a new one gets newFileMode less the umask, as any new file does.
// - Temporary files left by a write that died (killed part-way) are removed;
//   those of a write still in progress in another process are not.
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace orbelune {

// Why ReplaceFileAtomically would refuse to write `path` (not a regular file,
// read-only, a folder that does not exist or cannot be written), in words;
// empty when it would try. Asked before long work whose end is the write.
std::optional<std::string> WhyNotReplaceable(const std::string& path);

// Empty on success, otherwise the reason in words.
std::optional<std::string> ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                                 mode_t newFileMode);

}  // namespace orbelune
