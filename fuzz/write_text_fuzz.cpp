// WriteText, WriteLine and the other text screen operations over arbitrary
// bytes and in-range arguments: no crash, no "Illegal function call", the
// cursor always on the screen, row 25 untouched by writes that start above
// it, plain text landing in the cells it was written to, and every write
// without cursor movement codes matching a plain model of the rules.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <string>

#include "fuzz_check.h"
#include "platform/platform_error.h"
#include "platform/sim_machine.h"
#include "text/text_screen.h"
#include "text_screen_model.h"

using namespace portalix;

namespace {

bool HasControlCode(const std::string& text) {
    for (char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        if (code == 7 || (code >= 9 && code <= 13) || (code >= 28 && code <= 31)) return true;
    }
    return false;
}

void CheckCursor(SimMachine& m) {
    const CursorState c = m.cursor();
    FUZZ_CHECK(c.row >= 1 && c.row <= pc::kRows);
    FUZZ_CHECK(c.column >= 1 && c.column <= pc::kColumns);
    const int row = CursorRow(m), column = CursorColumn(m);
    FUZZ_CHECK(row >= 1 && row <= pc::kRows);
    FUZZ_CHECK(column >= 1 && column <= pc::kColumns);
}

// One write at the cursor, checked against what it must leave behind.
void Write(SimMachine& m, const std::string& text, bool line) {
    const int row = CursorRow(m), column = CursorColumn(m);
    const std::string bottomChars = m.rowText(pc::kRows), bottomAttrs = m.rowAttrs(pc::kRows);
    if (line)
        WriteLine(m, text);
    else
        WriteText(m, text);
    if (row < pc::kRows) {
        FUZZ_CHECK(m.rowText(pc::kRows) == bottomChars);
        FUZZ_CHECK(m.rowAttrs(pc::kRows) == bottomAttrs);
    }
    const bool fits = column + static_cast<int>(text.size()) - 1 <= pc::kColumns;
    if (line || text.empty() || HasControlCode(text) || !fits) return;
    const auto attribute = static_cast<char>(CurrentAttributeByte());
    FUZZ_CHECK(m.rowText(row).substr(column - 1, text.size()) == text);
    FUZZ_CHECK(m.rowAttrs(row).substr(column - 1, text.size()) ==
               std::string(text.size(), attribute));
    const int end = column + static_cast<int>(text.size());
    if (end <= pc::kColumns) {
        FUZZ_CHECK(CursorRow(m) == row && CursorColumn(m) == end);
    } else {
        // Past the end of the row: nothing scrolled, the hardware cursor
        // waits in column 80.
        FUZZ_CHECK(m.cursor().row == row && m.cursor().column == pc::kColumns);
    }
}

void Clear(SimMachine& m) {
    const std::string bottom = m.rowText(pc::kRows);
    ClearScreen(m);
    const auto attribute = static_cast<char>(CurrentAttributeByte());
    for (int r = 1; r < pc::kRows; ++r) {
        FUZZ_CHECK(m.rowText(r) == std::string(pc::kColumns, ' '));
        FUZZ_CHECK(m.rowAttrs(r) == std::string(pc::kColumns, attribute));
    }
    FUZZ_CHECK(m.rowText(pc::kRows) == bottom);
    FUZZ_CHECK(CursorRow(m) == 1 && CursorColumn(m) == 1);
}

// A write without the cursor movement codes, against the model.
void ModelWrite(SimMachine& m, std::string text, bool line) {
    std::erase_if(text, [](char c) { return c >= 28 && c <= 31; });
    fuzz::TextScreenModel model(m);
    model.write(text);
    if (line) model.lineEnd();
    Write(m, text, line);
    const std::string difference = model.compare(m);
    if (!difference.empty()) {
        std::fprintf(stderr, "the text screen differs from the model: %s\n", difference.c_str());
        std::abort();
    }
}

template <typename T>
std::optional<T> Maybe(FuzzedDataProvider& in, T low, T high) {
    if (!in.ConsumeBool()) return std::nullopt;
    return in.ConsumeIntegralInRange<T>(low, high);
}

void Run(FuzzedDataProvider& in) {
    SimMachine::Options options;
    options.adapter = in.ConsumeBool() ? AdapterKind::Monochrome : AdapterKind::Vga;
    SimMachine m(options);
    ResetTextScreen();
    while (in.remaining_bytes() > 0) {
        switch (in.ConsumeIntegralInRange(0, 7)) {
            case 0:
                Write(m, in.ConsumeRandomLengthString(300), false);
                break;
            case 1:
                Write(m, in.ConsumeRandomLengthString(300), true);
                break;
            case 6:
                ModelWrite(m, in.ConsumeRandomLengthString(300), false);
                break;
            case 7:
                ModelWrite(m, in.ConsumeRandomLengthString(300), true);
                break;
            case 3: {
                auto row = Maybe(in, 1, pc::kRows);
                auto column = Maybe(in, 1, pc::kColumns);
                auto visible = Maybe(in, -2, 2);
                MoveCursor(m, row, column, visible);
                break;
            }
            case 4: {
                auto foreground = Maybe(in, 0, 31);
                auto background = Maybe(in, 0, 15);
                SetColours(m, foreground, background);
                break;
            }
            case 5:
                Clear(m);
                break;
        }
        CheckCursor(m);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    try {
        Run(in);
    } catch (const PlatformError& e) {
        std::fprintf(stderr, "in-range text screen call failed: %s\n", e.what());
        std::abort();
    }
    return 0;
}
