/*
 * Draws the title from back to front, then makes the phrases of the feature lines blink one after
 * another, with a wait after each. state.KeyCode carries each wait's result; Enter or Esc ends the
 * walk, and the last value tells RunStartUp where to go next. BuildReleaseLine must run first, or
 * the second band has no text.
 */
#include "startup/title_screen.h"

#include <string>

#include "startup/feature_list.h"
#include "startup/waits.h"
#include "text/banner.h"
#include "text/positioned_writers.h"
#include "toolkit/makewind.h"

namespace portalix {
namespace {

constexpr int kFeatureAttribute = 0x4E;  // yellow on red
constexpr int kPromptAttribute = 0x40;   // black on red
constexpr int kPhraseAttribute = 0x42;   // green on red, shown blinking

const std::string kShortTitle = "Z Y N T H A R";
const std::string kLongTitle = "Q U A N T I V O R E X";
const std::string kReleaseText = "Release 3.1   ";
const std::string kRightsNotice = "Copyright (C) 1994 the PORTALIX makers. All rights reserved.";

bool EndsPresentation(int16_t key) {
    return key == kEnterResult || key == kEscResult;
}

void Wait(Machine& m, float seconds, ProgramState& state) {
    WaitOrKey(m, seconds, state.KeyCode);
}

int FeatureRow(const FeatureLine& r) {
    return FeatureBaseRow + r.rowOffset;
}

// KeyCode doubles as the status argument of MAKEWIND and DrawBanner, which
// set it to 0: deliberate, the waits that follow overwrite it anyway.
void DrawWindows(Machine& m, int16_t& status) {
    WindowRequest background;
    background.top = 1, background.left = 1;
    background.bottom = pc::kRows, background.right = pc::kColumns;
    background.style = FrameStyle::Blank;
    background.foreground = 7, background.background = 1;
    background.status = status;
    MAKEWIND(m, background);
    status = background.status;

    WindowRequest title;
    title.top = 13, title.left = 10, title.bottom = 23, title.right = 70;
    title.style = FrameStyle::DoubleVertical;
    title.foreground = 0, title.background = 4;
    title.explode = 1;
    title.title = kShortTitle;
    title.status = status;
    MAKEWIND(m, title);
    status = title.status;
}

// The feature lines, then the key prompt in its own colours.
void DrawFeatureList(Machine& m, FeatureLines lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const FeatureLine& r = lines[i];
        // Comparing i + 1 with the size picks out the last line as the prompt.
        const int attribute = i + 1 < lines.size() ? kFeatureAttribute : kPromptAttribute;
        PrintAt(m, std::string(r.text), FeatureRow(r), r.column, attribute);
    }
}

}  // namespace

void BuildReleaseLine(ProgramState& state) {
    // This makes 74 characters; DrawBanner throws a PlatformError for a text wider than the
    // screen.
    state.ReleaseLine = kReleaseText + kRightsNotice;
}

void RunTitleScreen(Machine& m, ProgramState& state, FeatureLines lines) {
    DrawWindows(m, state.KeyCode);
    DrawBanner(m, kLongTitle, 0, state.KeyCode);
    // The bands overlap, so their order matters: the first covers rows 1 to 6, this one rows 4 to
    // 9. The first text stays on row 3 and this one lands on row 6.
    DrawBanner(m, state.ReleaseLine, 3, state.KeyCode);
    DrawFeatureList(m, lines);

    Wait(m, 1, state);
    if (EndsPresentation(state.KeyCode)) return;

    for (const FeatureLine& line : lines) {
        const int row = FeatureRow(line);
        for (std::string_view phrase : line.phrases) {
            // Lines without phrases, such as the prompt, are passed over and keep their colours.
            if (phrase.empty()) continue;
            PrintAtBlink(m, std::string(phrase), row, PhraseColumn(line, phrase), kPhraseAttribute,
                         1);
            Wait(m, 3, state);
            // Another key, Ctrl+L included, only cuts this wait short and moves the walk on to the
            // next phrase.
            if (EndsPresentation(state.KeyCode)) return;
            // Rewriting the whole line in its own colours stops the blinking before the next
            // phrase starts.
            PrintAt(m, std::string(line.text), row, line.column, kFeatureAttribute);
        }
    }
    // A timeout leaves 0 in KeyCode, which RunStartUp treats like Enter: the calculator starts.
    Wait(m, 60, state);
}

}  // namespace portalix
