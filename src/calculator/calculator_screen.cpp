#include "calculator/calculator_screen.h"

#include <algorithm>

#include "calculator/script_cells.h"
#include "screen/snapshots.h"
#include "text/colours.h"
#include "text/video_write.h"
#include "toolkit/makewind.h"
#include "toolkit/mouse_services.h"
#include "toolkit/reject_sound.h"
#include "toolkit/toolkit_base.h"

namespace portalix {
namespace {

constexpr int16_t kBandAttribute = 16 * 7 + 0;    // black on light grey
constexpr int16_t kDeskAttribute = 16 * 1 + 7;    // light grey on blue
constexpr int16_t kReportAttribute = 16 * 3 + 0;  // black on cyan
constexpr int16_t kErrorAttribute = 16 * 4 + 15;  // bright white on red
constexpr int16_t kMarkAttribute = 16 * 4 + 14;   // yellow on red
constexpr int16_t kHelpAttribute = 16 * 7 + 0;    // black on light grey
constexpr size_t kReportWidth = 75;               // the results window's text, after a blank

std::string Centred(const std::string& text, size_t width) {
    const size_t pad = text.size() < width ? (width - text.size()) / 2 : 0;
    return Fit(std::string(pad, ' ') + text, width);
}

// A single-framed window given by its frame's edges.
void Window(Machine& m, int frameTop, int frameBottom, int frameLeft, int frameRight, int fg,
            int bg, const std::string& title) {
    DrawWindow(m, frameTop + 1, frameLeft + 1, frameBottom - 1, frameRight - 1, FrameStyle::Single,
               static_cast<int16_t>(fg), static_cast<int16_t>(bg), 0, title);
}

}  // namespace

void DrawDesk(Machine& m, const std::string& keys) {
    MouseHide(m);
    WriteAt(m, Centred("BALORNIX  \xc4  Chemistry calculator", pc::kColumns), 1, 1, kBandAttribute);
    ClearDesk(m, kFirstDeskRow, kLastDeskRow);
    DrawKeys(m, keys);
    MouseShow(m);
}

Palette ListColours() {
    return PlainPalette({kColourNumbers[0], kColourNumbers[3]},
                        {kColourNumbers[15], kColourNumbers[3]});
}

void DrawKeys(Machine& m, const std::string& keys) {
    MouseHide(m);
    WriteAt(m, Fit(" " + keys, pc::kColumns), pc::kRows, 1, kBandAttribute);
    MouseShow(m);
}

void ClearDesk(Machine& m, int top, int bottom) {
    const std::string blank(pc::kColumns, ' ');
    for (int row = top; row <= bottom; ++row) WriteAt(m, blank, row, 1, kDeskAttribute);
}

namespace {

// The report's lines as the window shows them: a line wider than the
// window goes on in the next, broken at a blank, so nothing is cut.
std::vector<ReportLine> WindowLines(const std::vector<ReportLine>& lines) {
    std::vector<ReportLine> out;
    for (const ReportLine& line : lines) {
        std::string rest = line.text;
        while (rest.size() > kReportWidth) {
            size_t cut = rest.rfind(' ', kReportWidth);
            if (cut == std::string::npos || cut < kReportWidth / 2) cut = kReportWidth;
            out.push_back({rest.substr(0, cut), line.attribute});
            const size_t next = rest.find_first_not_of(' ', cut);
            rest = next == std::string::npos ? "" : "  " + rest.substr(next);
        }
        out.push_back({rest, line.attribute});
    }
    return out;
}

}  // namespace

int DrawReport(Machine& m, const Report& report, int frameTop, int firstLine) {
    MouseHide(m);
    Window(m, frameTop, kLastDeskRow, 2, pc::kColumns - 1, kColourNumbers[0], kColourNumbers[3],
           report.title);
    const std::vector<ReportLine> lines = WindowLines(report.lines);
    const int count = static_cast<int>(lines.size());
    const int top = frameTop + 1, rows = kLastDeskRow - 1 - frameTop;
    // A report longer than the window keeps its last row for the count of
    // the lines out of view.
    const int page = count > rows ? rows - 1 : rows;
    firstLine = std::clamp(firstLine, 0, std::max(0, count - page));
    const int shown = std::min(page, count - firstLine);
    for (int k = 0; k < shown; ++k) {
        const ReportLine& line = lines[static_cast<size_t>(firstLine + k)];
        WriteAt(m, " " + Fit(line.text, kReportWidth), top + k, 3,
                line.attribute ? line.attribute : kReportAttribute);
    }
    if (count > rows) {
        const int above = firstLine, below = count - firstLine - shown;
        std::string note = " ...";
        if (above > 0) note += " " + std::to_string(above) + " lines above (PgUp)";
        if (above > 0 && below > 0) note += ",";
        if (below > 0) note += " " + std::to_string(below) + " more lines below (PgDn)";
        WriteAt(m, Fit(note, kReportWidth + 1), top + page, 3, report::kMarked);
    }
    MouseShow(m);
    return firstLine;
}

namespace {

// One fault's rows in the error window: its message in as many lines as it
// needs, and where it has a column the typed text with the mark below it.
std::vector<ReportLine> FaultRows(const std::string& typedCells, const chem::ChemFault& fault) {
    std::vector<ReportLine> rows;
    for (const ReportLine& line : WindowLines({{PcText(fault.message), kErrorAttribute}}))
        rows.push_back({" " + Fit(line.text, kReportWidth), kErrorAttribute});
    if (fault.column > 0) {
        // The typed text from its start, scrolled so that the column shows.
        const size_t column = static_cast<size_t>(fault.column);
        const size_t from = column > 70 ? column - 70 : 0;
        rows.push_back(
            {Fit(" " + typedCells.substr(std::min(from, typedCells.size())), 76), kErrorAttribute});
        rows.push_back(
            {Fit(std::string(column - from, ' ') + "^ column " + std::to_string(column), 76),
             kMarkAttribute});
    }
    return rows;
}

}  // namespace

void DrawError(Machine& m, const std::string& typedCells, const chem::ChemError& error,
               int frameTop) {
    MouseHide(m);
    // Every fault the reading found, each message with its mark, as many as
    // the desk holds; a count of the rest in the last row.
    std::vector<chem::ChemFault> faults{{error.message, error.column}};
    faults.insert(faults.end(), error.more.begin(), error.more.end());
    const size_t room = static_cast<size_t>(std::max(kLastDeskRow - frameTop - 1, 1));
    std::vector<ReportLine> rows;
    size_t shown = 0;
    for (; shown < faults.size(); ++shown) {
        std::vector<ReportLine> fault = FaultRows(typedCells, faults[shown]);
        const size_t countRow = shown + 1 < faults.size() ? 1 : 0;
        if (shown > 0 && rows.size() + fault.size() + countRow > room) break;
        rows.insert(rows.end(), fault.begin(), fault.end());
    }
    if (shown < faults.size())
        rows.push_back(
            {" and " + std::to_string(faults.size() - shown) + " more", kErrorAttribute});
    // A blank row below, and as tall as a message with its mark at least.
    const int firstRows = static_cast<int>(WindowLines({{PcText(error.message), 0}}).size());
    const int inside = std::max(static_cast<int>(rows.size()), firstRows + 2) + 1;
    const int bottom = std::min(frameTop + 1 + inside, kLastDeskRow);
    ClearDesk(m, frameTop, kLastDeskRow);
    Window(m, frameTop, bottom, 2, pc::kColumns - 1, kColourNumbers[15], kColourNumbers[4],
           "Not understood");
    for (size_t k = 0; k < rows.size() && frameTop + 1 + static_cast<int>(k) < bottom; ++k)
        WriteAt(m, rows[k].text, frameTop + 1 + static_cast<int>(k), 3, rows[k].attribute);
    MouseShow(m);
    RejectSound(m);
}

void ShowHelp(Machine& m, const std::string& title, const std::vector<std::string>& lines) {
    const int height = static_cast<int>(lines.size()) + 3;
    const int frameTop = std::max(kFirstDeskRow, (pc::kRows - height) / 2);
    const int frameBottom = std::min(kLastDeskRow, frameTop + height - 1);
    // Keep what the window covers, to put it back.
    std::vector<uint16_t> saved;
    const uint16_t segment = VideoSegment(m);
    const auto offsetOf = [](int row) {
        return static_cast<uint16_t>((row - 1) * pc::kColumns * 2);
    };
    MouseHide(m);
    for (int row = frameTop; row <= frameBottom; ++row)
        for (int c = 0; c < pc::kColumns; ++c)
            saved.push_back(m.peekWord(segment, static_cast<uint16_t>(offsetOf(row) + 2 * c)));
    Window(m, frameTop, frameBottom, 2, pc::kColumns - 1, kColourNumbers[0], kColourNumbers[7],
           title);
    for (size_t k = 0; k < lines.size() && frameTop + 1 + static_cast<int>(k) < frameBottom; ++k)
        WriteAt(m, " " + Fit(lines[k], kHelpTextWidth + 1), frameTop + 1 + static_cast<int>(k), 3,
                kHelpAttribute);
    WriteAt(m, Centred("any key to go on", kHelpTextWidth + 2), frameBottom - 1, 3, kHelpAttribute);
    MouseShow(m);
    DropPresses(m);
    WaitForKey(m, MousePresentWord(), [&](std::string& key) {
        if (!PressesPending(m)) return false;
        key = " ";
        return true;
    });
    MouseHide(m);
    size_t k = 0;
    for (int row = frameTop; row <= frameBottom; ++row)
        for (int c = 0; c < pc::kColumns; ++c, ++k) {
            const uint16_t offset = static_cast<uint16_t>(offsetOf(row) + 2 * c);
            m.poke(segment, offset, static_cast<uint8_t>(saved[k] & 0xFF));
            m.poke(segment, static_cast<uint16_t>(offset + 1), static_cast<uint8_t>(saved[k] >> 8));
        }
    MouseShow(m);
}

}  // namespace portalix
