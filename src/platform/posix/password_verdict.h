#pragma once
// What a check of a typed password found.

namespace orbelune {

enum class PasswordVerdict { Match, Mismatch, CannotCheck };

}  // namespace orbelune
