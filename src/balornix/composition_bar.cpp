/*
 * Draws a formula's composition by mass as one text line per element, with symbol, percentage and
 * a bar scaled so that kBarColumns is 100 %.
 */
#include "balornix/composition_bar.h"

#include <cmath>

#include "balornix/text_columns.h"
#include "chem/elements.h"
#include "chem/number_format.h"

namespace portalix {

namespace {

// U+2588 full block, then U+2589..U+258F: seven eighths down to one.
std::string Bar(double percent, bool unicode) {
    std::string bar;
    if (!unicode) {
        const long columns = std::lround(percent / 100 * kBarColumns);
        return std::string(static_cast<size_t>(std::max(0L, columns)), '#');
    }
    // For 11.19 %, 11.19 / 100 * 40 * 8 rounds to 36 eighths: four full blocks and kPart[4], a
    // half. ASCII rounds 4.476 columns to four #.
    const long eighths = std::max(0L, std::lround(percent / 100 * kBarColumns * 8));
    for (long i = 0; i < eighths / 8; ++i) bar += "\u2588";
    static const char* const kPart[] = {"",       "\u258F", "\u258E", "\u258D",
                                        "\u258C", "\u258B", "\u258A", "\u2589"};
    return bar + kPart[eighths % 8];
}

}  // namespace

void AppendCompositionBar(std::string& out, const chem::Formula& formula, FormulaStyle style) {
    const auto parts = chem::Composition(formula);
    if (parts.empty()) return;
    out.append("  By mass, ").append(std::to_string(kBarColumns)).append(" columns to 100 %:\n");
    for (const auto& part : parts) {
        out.append("  ");
        AppendPadded(out, chem::ElementById(part.element).symbol, 3);
        // Six columns fit "100.00", the widest value, so the bars start level.
        AppendRightAligned(out, chem::FormatFixed(part.percent, 2), 6);
        out.append(" %  ").append(Bar(part.percent, style.unicode)).push_back('\n');
    }
}

}  // namespace portalix
