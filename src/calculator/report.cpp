/*
 * Lays out report text in fixed-width cells and rewords colour marks for displays without colour.
 */
#include "calculator/report.h"

namespace portalix {

void Report::addRow(const std::string& name, size_t width, const std::string& rest,
                    int16_t attribute) {
    if (name.size() > width) {
        add(name, attribute);
        add(std::string(width, ' ') + rest, attribute);
        return;
    }
    add(Fit(name, width) + rest, attribute);
}

void DescribeMarksWithoutColour(Report& r) {
    const std::string red = kInRed;
    // The search restarts after each replacement and still ends, because " (marked)" does not
    // contain " (in red)".
    for (ReportLine& line : r.lines)
        for (size_t at; (at = line.text.find(red)) != std::string::npos;)
            line.text.replace(at, red.size(), kMarkedPlainly);
}

std::string Fit(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string RightIn(const std::string& text, size_t width) {
    // Text too wide comes back whole, unlike in Fit; the test also keeps the unsigned subtraction
    // from wrapping.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace portalix
