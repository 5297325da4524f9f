// The calculator's feature lines on the title screen, each with the
// phrases of it that blink in turn in the title's walk.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace portalix {

struct FeatureLine {
    int16_t rowOffset;  // from FeatureBaseRow
    int16_t column;
    std::string_view text;
    // Words of `text` that blink, in the order they do; empty ones are none.
    std::array<std::string_view, 2> phrases{};
};

inline constexpr int16_t FeatureBaseRow = 12;
// The eight feature lines, then the key prompt on the window's frame.
extern const std::array<FeatureLine, 9> FeatureList;

// Where `phrase` stands on the screen: the line's column plus its place in
// the line's text, so a phrase moves with its words when the text changes.
// A phrase that is not in the text is a logic_error.
int PhraseColumn(const FeatureLine& line, std::string_view phrase);

using FeatureLines = std::span<const FeatureLine>;

}  // namespace portalix
