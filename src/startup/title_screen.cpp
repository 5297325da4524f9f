#include "startup/title_screen.h"

#include <string>

#include "startup/feature_list.h"
#include "startup/main_flow.h"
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

// One phrase of the walk: how many feature records to read before it, and
// where its words stand in the last line read.
struct Highlight {
    int recordsToRead;
    int column;
    std::string phrase;
};

const Highlight kHighlights[] = {
    {1, 23, "Molecular Masses"},
    {2, 23, "Percentage Yields."},
    {1, 30, "reacting masses for actual experiments."},
    {1, 23, "volume quantities"},
    {1, 23, "Percentage Composition"},
    {1, 19, "subscripts and superscripts."},
    {0, 51, "With MOUSE support."},
};

bool EndsPresentation(int16_t key) {
    return key == kEnterResult || key == kEscResult;
}

void Wait(Machine& m, float seconds) {
    WaitOrKey(m, seconds, KeyCode);
}

int FeatureRow(const FeatureRecord& r) {
    return FeatureBaseRow + r.rowOffset;
}

// KeyCode doubles as the status argument of MAKEWIND and DrawBanner, which
// set it to 0: deliberate, the waits that follow overwrite it anyway.
void DrawWindows(Machine& m) {
    WindowRequest background;
    background.top = 1, background.left = 1, background.bottom = 25, background.right = 80;
    background.style = FrameStyle::Blank;
    background.foreground = 7, background.background = 1;
    background.status = KeyCode;
    MAKEWIND(m, background);
    KeyCode = background.status;

    WindowRequest title;
    title.top = 13, title.left = 10, title.bottom = 23, title.right = 70;
    title.style = FrameStyle::DoubleVertical;
    title.foreground = 0, title.background = 4;
    title.explode = 1;
    title.title = kShortTitle;
    title.status = KeyCode;
    MAKEWIND(m, title);
    KeyCode = title.status;
}

void DrawFeatureList(Machine& m) {
    RestoreFeatureList();
    for (int i = 0; i < 8; ++i) {
        const FeatureRecord& r = ReadFeature();
        PrintAt(m, std::string(r.text), FeatureRow(r), r.column, kFeatureAttribute);
    }
    const FeatureRecord& prompt = ReadFeature();
    PrintAt(m, std::string(prompt.text), FeatureRow(prompt), prompt.column, kPromptAttribute);
}

}  // namespace

void BuildReleaseLine() {
    ReleaseLine = kReleaseText + kRightsNotice;
}

void RunTitleScreen(Machine& m) {
    DrawWindows(m);
    DrawBanner(m, kLongTitle, 0, KeyCode);
    DrawBanner(m, ReleaseLine, 3, KeyCode);
    DrawFeatureList(m);

    RestoreFeatureList();
    Wait(m, 1);
    if (EndsPresentation(KeyCode)) return;

    const FeatureRecord* line = nullptr;
    for (const Highlight& h : kHighlights) {
        for (int i = 0; i < h.recordsToRead; ++i) line = &ReadFeature();
        const int row = FeatureRow(*line);
        PrintAtBlink(m, h.phrase, row, h.column, kPhraseAttribute, 1);
        Wait(m, 3);
        if (EndsPresentation(KeyCode)) return;
        PrintAt(m, std::string(line->text), row, line->column, kFeatureAttribute);
    }
    Wait(m, 60);
}

}  // namespace portalix
