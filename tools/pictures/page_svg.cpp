/*
 * Builds the SVG in two passes over the screen's cells, backgrounds first and characters second,
 * because SVG paints later elements over earlier ones. Both passes count rows and columns from 1,
 * join neighbouring cells of one colour into a run, and turn cell positions into pixels with the
 * same cell size. The machine is only read, and the picture is returned as one string.
 */
#include "page_svg.h"

#include <cstdio>

#include "platform/cp437.h"
#include "unicode/utf8.h"

namespace portalix::pictures {

namespace {

// The VGA text palette, as the attribute's colour numbers 0-15 show.
constexpr const char* kColours[16] = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};
// In pixels; the baseline is measured down from the cell's top, so text in row 2 stands at y = 18
// + 14 = 32.
constexpr int kCellWidth = 9, kCellHeight = 18, kBaseline = 14;

// The character a cell shows, as text fit for XML.
void AppendCell(std::string& out, const SimMachine& m, uint8_t code) {
    // A loaded glyph wins over the code page. A character of 0 becomes a space, since XML cannot
    // hold U+0000 and the cell must still count in its run.
    const auto& loaded = m.userGlyph(code);
    char32_t c = loaded ? loaded->depicts : Cp437ToUnicode(code);
    switch (c) {
        case 0:
            out += ' ';
            return;
        case '&':
            out += "&amp;";
            return;
        case '<':
            out += "&lt;";
            return;
        case '>':
            out += "&gt;";
            return;
        default:
            AppendUtf8(out, c);
    }
}

std::string Number(int n) {
    return std::to_string(n);
}

}  // namespace

std::string PageSvg(const SimMachine& m, int rows, int columns) {
    const int width = columns * kCellWidth, height = rows * kCellHeight;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) +
                      "\" height=\"" + Number(height) + "\" viewBox=\"0 0 " + Number(width) + " " +
                      Number(height) + "\">\n";
    svg +=
        "<style>text{font-family:'DejaVu Sans Mono','Liberation Mono',Consolas,monospace;"
        "font-size:15px;white-space:pre}</style>\n";
    // The backgrounds, a rectangle for each run of one colour in a row.
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns;) {
            // Attribute 0x9F gives 9 & 7 = 1 here, and 15 as its foreground below.
            const int background = (m.attrAt(row, column) >> 4) & 0x7;  // the top bit blinks
            int end = column;
            while (end <= columns && ((m.attrAt(row, end) >> 4) & 0x7) == background) ++end;
            // `end` is one past the run: columns 3 to 5 give end = 6, x = 18 and width = 27.
            svg += "<rect x=\"" + Number((column - 1) * kCellWidth) + "\" y=\"" +
                   Number((row - 1) * kCellHeight) + "\" width=\"" +
                   Number((end - column) * kCellWidth) + "\" height=\"" + Number(kCellHeight) +
                   "\" fill=\"" + kColours[background] + "\"/>\n";
            column = end;
        }
    }
    // The characters, a text for each run of one colour without a blank,
    // stretched to its cells so that no font can move them.
    const auto blank = [&](int row, int column) {
        // A glyph loaded for one of these codes may be visible, so such a cell is drawn.
        const uint8_t code = m.charAt(row, column);
        return (code == ' ' || code == 0 || code == 0xFF) && !m.userGlyph(code);
    };
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns;) {
            if (blank(row, column)) {
                ++column;
                continue;
            }
            const int foreground = m.attrAt(row, column) & 0xF;
            int end = column;
            std::string text;
            // The first cell always matches, so the run is never empty and `column` moves on. The
            // bound is tested first, so no cell past the row is read.
            while (end <= columns && !blank(row, end) && (m.attrAt(row, end) & 0xF) == foreground)
                AppendCell(text, m, m.charAt(row, end++));
            svg += "<text x=\"" + Number((column - 1) * kCellWidth) + "\" y=\"" +
                   Number((row - 1) * kCellHeight + kBaseline) + "\" textLength=\"" +
                   Number((end - column) * kCellWidth) +
                   "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"" + kColours[foreground] + "\">" +
                   text + "</text>\n";
            column = end;
        }
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace portalix::pictures
