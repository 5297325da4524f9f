#include "balornix/text_style.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

#include "chem/formula.h"

namespace portalix {

namespace {

// "en_GB.UTF-8", "C.utf8", "de_DE.utf-8@euro": the character set is the
// part after the dot, up to a modifier.
bool NamesUtf8(std::string_view locale) {
    const size_t dot = locale.find('.');
    if (dot == std::string_view::npos) return false;
    std::string_view set = locale.substr(dot + 1);
    set = set.substr(0, set.find('@'));
    std::string folded;
    for (char c : set)
        if (c != '-' && c != '_')
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded == "utf8";
}

}  // namespace

bool LocaleIsUtf8(const char* lcAll, const char* lcCtype, const char* lang) {
    for (const char* name : {lcAll, lcCtype, lang})
        if (name && *name) return NamesUtf8(name);
    return false;
}

void AppendFormula(std::string& out, std::string_view plain, FormulaStyle style) {
    if (style.unicode)
        out.append(chem::UnicodeText(plain));
    else
        out.append(plain);
}

std::string FormulaText(std::string_view plain, FormulaStyle style) {
    std::string text;
    AppendFormula(text, plain, style);
    return text;
}

bool UnicodeFormulas(bool ascii) {
    if (ascii) return false;
    return LocaleIsUtf8(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
}

}  // namespace portalix
