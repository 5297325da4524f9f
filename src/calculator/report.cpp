/*
 * Lays out PC-code text in fixed-width columns, one byte to a cell, so that table rows line up.
 */
#include "calculator/report.h"

namespace portalix {

void Report::addRow(const std::string& name, size_t width, const std::string& rest,
                    int16_t attribute) {
    // A name of exactly `width` cells still shares its line with the rest.
    if (name.size() > width) {
        add(name, attribute);
        add(std::string(width, ' ') + rest, attribute);
        return;
    }
    add(Fit(name, width) + rest, attribute);
}

std::string Fit(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string RightIn(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace portalix
