// What a calculator screen shows for one question: a titled list of lines,
// each in PC codes with one colour attribute, or the error that stopped it.
// Reports are built from the engine's answers alone, so the screens only
// draw them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chem/chem_result.h"
#include "chem/question.h"

namespace portalix {

struct ReportLine {
    std::string text;       // PC codes
    int16_t attribute = 0;  // 0: the window's own colours
};

struct Report {
    std::string title;
    std::vector<ReportLine> lines;
    // Set when the question could not be answered; its column counts in the
    // text of the field named by `errorField` (0 the first field).
    std::optional<chem::ChemError> error;
    int errorField = 0;

    void add(std::string text, int16_t attribute = 0) {
        lines.push_back({std::move(text), attribute});
    }
    // A table row: `name` in a column of `width` cells and `rest` after it,
    // or a name wider than its column on a line of its own above the rest,
    // so that no name is cut.
    void addRow(const std::string& name, size_t width, const std::string& rest,
                int16_t attribute = 0);
    static Report Failed(chem::ChemError e, int field = 0) {
        Report r;
        r.error = std::move(e);
        r.errorField = field;
        return r;
    }
    // A reader's error, in the field it names.
    static Report Failed(chem::FieldError e) { return Failed(std::move(e.error), e.field); }
};

// Colours a report line may ask for, on the results window's cyan.
namespace report {
inline constexpr int16_t kHeading = 16 * 3 + 15;  // bright white
inline constexpr int16_t kMarked = 16 * 3 + 4;    // red: the limiting reactant, a warning
inline constexpr int16_t kBar = 16 * 3 + 1;       // blue bars
// The limiting reactant's row: bright white on red, which reads where dark
// red on cyan does not.
inline constexpr int16_t kLimiting = 16 * 4 + 15;
}  // namespace report

// What a report says of the colour it marks with, and what a display
// without colour is told instead (the mark there is bold or reverse).
inline constexpr const char* kInRed = " (in red)";
inline constexpr const char* kMarkedPlainly = " (marked)";
// Every kInRed of the report as kMarkedPlainly.
void DescribeMarksWithoutColour(Report& r);

// Text padded with blanks, or cut, to exactly `width` cells.
std::string Fit(std::string text, size_t width);
// Right-aligned in `width` cells.
std::string RightIn(const std::string& text, size_t width);

}  // namespace portalix
