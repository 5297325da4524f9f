/*
 * Samples the curve once for each dot column, from no titrant to twice the end point's volume, and
 * sets dots in a DotGrid that is then read back cell by cell into lines of text. The grid hides
 * the difference between braille and ASCII: drawing is done in dots, printing in cells. Axis,
 * volume labels, caption and legend follow the rows, and line up only in that order.
 */
#include "chem/curve_plot.h"

#include <algorithm>
#include <cmath>

#include "chem/number_format.h"

namespace portalix::chem {

namespace {

constexpr double kTopPh = 14;

// Writes c as one, two or three UTF-8 bytes, so c must not exceed U+FFFF. U+2500 goes out as E2 94
// 80.
void AppendCodePoint(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The dots of a grid of cells, each cell dotsWide x dotsHigh.
class DotGrid {
  public:
    DotGrid(int columns, int rows, int wide, int high)
        : columns_(columns),
          wide_(wide),
          high_(high),
          dots_(static_cast<size_t>(columns * rows), 0) {}
    int width() const { return columns_ * wide_; }
    int height() const { return static_cast<int>(dots_.size()) / columns_ * high_; }
    // x and y count dots from the top left, and a dot outside the grid is dropped. In braille (5,
    // 6) lands in column 2, row 1, as the bit for (1, 2), 0x20; or-ing keeps the cell's earlier
    // dots.
    void Set(int x, int y) {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return;
        dots_[static_cast<size_t>(y / high_ * columns_ + x / wide_)] |= Bit(x % wide_, y % high_);
    }
    unsigned Cell(int column, int row) const {
        return dots_[static_cast<size_t>(row * columns_ + column)];
    }

  private:
    // Braille's numbering: dots 1-3 and 7 down the left, 4-6 and 8 the right.
    unsigned Bit(int x, int y) const {
        if (wide_ == 1) return 1;
        static constexpr unsigned kBits[2][4] = {{0x01, 0x02, 0x04, 0x40},
                                                 {0x08, 0x10, 0x20, 0x80}};
        return kBits[x][y];
    }
    int columns_, wide_, high_;
    std::vector<unsigned> dots_;
};

// The end point sets the precision for the volumes: 0.025 dm3 at 3 figures shows as 25.0, so one
// decimal. A count below 0 is raised to 0.
int Decimals(const TitrationCurve& curve) {
    const std::string shown = FormatSignificant(curve.endPointDm3 * 1000, curve.figures);
    return std::max(0, DecimalsOf(shown));
}

}  // namespace

std::string CurveVolumeText(const TitrationCurve& curve, double dm3, int more) {
    return FormatFixed(dm3 * 1000, Decimals(curve) + more);
}

std::vector<std::string> CurvePlot(const TitrationCurve& curve, bool unicode, CurvePlotSize size) {
    const int wide = unicode ? 2 : 1, high = unicode ? 4 : 1;
    DotGrid grid(size.columns, size.rows, wide, high);
    const double last = 2 * curve.endPointDm3;
    // Row 0 is pH 14 and the last dot row pH 0, hence height - 1: with 60 dot rows, pH 7 gives
    // 29.5, rounded to 30. A pH beyond the scale is drawn at its edge.
    const auto dotRow = [&](double ph) {
        const double clamped = std::clamp(ph, 0.0, kTopPh);
        return static_cast<int>(std::lround((kTopPh - clamped) / kTopPh * (grid.height() - 1)));
    };
    int previous = -1;
    for (int x = 0; x < grid.width(); ++x) {
        const int y = dotRow(curve.PhAt(last * x / (grid.width() - 1)));
        // A steep rise is joined up, dot by dot, in the column it reaches.
        const int from = previous < 0 ? y : previous;
        for (int d = std::min(from, y); d <= std::max(from, y); ++d) grid.Set(x, d);
        previous = y;
    }
    // The foot ends at twice the end point's volume, which puts the end point in the middle:
    // column 28 of 57.
    const int endColumn = (size.columns - 1) / 2;
    const int endRow = dotRow(curve.endPoint.ph) / high;
    std::vector<std::string> lines;
    lines.push_back("pH");
    for (int row = 0; row < size.rows; ++row) {
        // The pH at the row's middle, labelled at every even pH.
        const double ph = kTopPh - (row * high + (high - 1) / 2.0) / (grid.height() - 1) * kTopPh;
        const int labelled = static_cast<int>(std::lround(ph));
        // A row is labelled only if it is the nearest to an even pH. Rows lie about 14 / (rows -
        // 1) apart, so the offset must be under half of that; with 29 ASCII rows, 13.5 also rounds
        // to 14 but is 0.5 off, over the 0.25 allowed.
        const bool tick =
            labelled % 2 == 0 && std::fabs(ph - labelled) * (size.rows - 1) < kTopPh / 2;
        std::string line = tick ? (labelled < 10 ? " " : "") + std::to_string(labelled) : "  ";
        line += " ";
        AppendCodePoint(line, tick ? (unicode ? U'\u2524' : '+') : (unicode ? U'\u2502' : '|'));
        for (int column = 0; column < size.columns; ++column) {
            const unsigned dots = grid.Cell(column, row);
            // The mark wins over the curve, and the curve over the dotted line, since a cell
            // prints one character.
            if (column == endColumn && row == endRow)
                AppendCodePoint(line, unicode ? U'\u25CF' : 'E');
            else if (dots != 0)
                AppendCodePoint(line, unicode ? char32_t(0x2800 + dots) : '*');
            else if (column == endColumn)
                AppendCodePoint(line, unicode ? U'\u250A' : ':');
            else
                line.push_back(' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
    }
    // The foot: ticks at 0, half, the end point, 1.5 and twice it.
    std::string axis = "   ";
    AppendCodePoint(axis, unicode ? U'\u2514' : '+');
    std::string labels(4 + size.columns + 8, ' ');
    for (int column = 0; column < size.columns; ++column) {
        const bool tick = column * 4 % (size.columns - 1) == 0 ||
                          column == (size.columns - 1) / 4 || column == endColumn ||
                          column == 3 * (size.columns - 1) / 4 || column == size.columns - 1;
        AppendCodePoint(axis, tick ? (unicode ? U'\u252C' : '+') : (unicode ? U'\u2500' : '-'));
    }
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const int column = quarter == 4 ? size.columns - 1 : quarter * (size.columns - 1) / 4;
        const std::string text = CurveVolumeText(curve, last * quarter / 4);
        // The 4 skips the three blanks and the corner before column 0; half the text's length then
        // centres it under the tick.
        const int at = std::max(0, 4 + column - static_cast<int>(text.size()) / 2);
        labels.replace(static_cast<size_t>(at), text.size(), text);
    }
    while (!labels.empty() && labels.back() == ' ') labels.pop_back();
    lines.push_back(axis);
    lines.push_back(labels);
    std::string caption = "volume of " + curve.titrant + " added / cm";
    if (unicode)
        AppendCodePoint(caption, U'\u00B3');
    else
        caption += "3";
    lines.push_back(
        std::string(static_cast<size_t>(
                        std::max(0, 4 + size.columns / 2 - static_cast<int>(caption.size()) / 2)),
                    ' ') +
        caption);
    std::string legend = "    ";
    AppendCodePoint(legend, unicode ? U'\u25CF' : 'E');
    legend += " end point: " + CurveVolumeText(curve, curve.endPointDm3) + " cm" +
              (unicode ? "\u00B3" : "3") + ", pH " + FormatFixed(curve.endPoint.ph, 2);
    lines.push_back(legend);
    return lines;
}

}  // namespace portalix::chem
