/*
 * Appends or returns a formula as plain text or in Unicode, and reads from the environment whether
 * Unicode may be used.
 */
#include "balornix/text_style.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "chem/formula.h"
#include "platform/terminal_caps.h"

namespace portalix {

void AppendFormula(std::string& out, std::string_view plain, FormulaStyle style) {
    if (style.unicode)
        chem::AppendUnicodeText(out, plain);
    else
        out.append(plain);
}

std::string FormulaText(std::string_view plain, FormulaStyle style) {
    std::string text;
    AppendFormula(text, plain, style);
    return text;
}

// --ascii decides before the environment is read; an unset variable is passed on as null.
bool UnicodeFormulas(bool ascii) {
    if (ascii) return false;
    return Utf8Locale(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
}

}  // namespace portalix
