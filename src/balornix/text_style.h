// Whether formulas are shown with Unicode subscripts and superscripts: only
// where the locale's character set is UTF-8, and never with --ascii.
#pragma once

#include <string>
#include <string_view>

namespace portalix {

struct FormulaStyle {
    bool unicode = false;
};

// A plain formula (or Hill formula) as the style shows it: SO4^2- or SO₄²⁻.
void AppendFormula(std::string& out, std::string_view plain, FormulaStyle style);
std::string FormulaText(std::string_view plain, FormulaStyle style);

// From the process's own locale (LC_ALL, LC_CTYPE, LANG).
bool UnicodeFormulas(bool ascii);

}  // namespace portalix
