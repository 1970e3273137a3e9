#pragma once
// The rules of the dialog's number boxes: which typed texts a box accepts and
// the whole number it then stands for.
#include <cstdint>
#include <optional>
#include <string_view>

namespace orbelune {

struct NumberFieldRule {
  std::int16_t lowest;
  std::int16_t highest;
  std::string_view rejection;  // shown when the box is left holding anything else
};

inline constexpr NumberFieldRule kNumPicsRule{
    5, 99, "Invalid Value.  Please set the number of images between 5 and 99."};
inline constexpr NumberFieldRule kStarRatioRule{
    1, 10, "Invalid Value.  Please set the star ratio between 1 and 10."};

// The whole number (halves to the even neighbour) that `text` spells when the
// whole text is a number and that whole number lies in the rule's range.
std::optional<std::int16_t> AcceptedNumber(const NumberFieldRule& rule, std::string_view text);

// The box's scroll bar: its arrows and the track beside its thumb step the
// number by one (up raises it), inside the rule's range.
inline constexpr int kBarSmallChange = 1;
inline constexpr int kBarLargeChange = 1;
std::int16_t SteppedNumber(const NumberFieldRule& rule, std::int32_t number, std::int32_t step);

// Whether a number may be handed to the box's scroll bar, whose range is the
// rule's (a hand-edited settings file can hold any number).
bool FitsScrollBar(const NumberFieldRule& rule, std::int32_t value);

}  // namespace orbelune
