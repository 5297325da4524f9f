#include "calculator/script_cells.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "chem/equation.h"
#include "chem/formula.h"
#include "chem/text_cursor.h"
#include "platform/cp437.h"
#include "unicode/utf8.h"

namespace portalix {
namespace {

constexpr char kMiddleDot = static_cast<char>(250);
constexpr char kArrowBoth = static_cast<char>(29);
constexpr char kLine = static_cast<char>(196);

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What a digit is, from what stands before it: a count after a symbol, a
// closing bracket or another count; a coefficient anywhere else.
enum class Role { Normal, Count, Charge };

// Walks a text once, telling for each character whether it is part of a
// count or of a charge; both mappings below are built on it.
template <class Emit>
void Classify(std::string_view text, Emit emit) {
    Role run = Role::Normal;  // the role of the digits being read
    bool braced = false;      // inside "^{...}"
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char before = i == 0 ? ' ' : text[i - 1];
        if (c == '^') {
            run = Role::Charge;
            emit(i, Role::Charge);
            continue;
        }
        if (IsDigit(c)) {
            if (run == Role::Charge) {
                emit(i, Role::Charge);
                continue;
            }
            const bool afterFormula = std::isalpha(static_cast<unsigned char>(before)) ||
                                      before == ')' || before == ']' || before == '}' ||
                                      (run == Role::Count && IsDigit(before));
            run = afterFormula ? Role::Count : Role::Normal;
            emit(i, run);
            continue;
        }
        if ((c == '+' || c == '-') && run == Role::Charge) {
            emit(i, Role::Charge);
            if (!braced) run = Role::Normal;
            continue;
        }
        if (c == '{' && before == '^') {
            braced = true;
            emit(i, Role::Charge);
            continue;
        }
        if (c == '}' && braced) {
            braced = false;
            emit(i, Role::Charge);
            run = Role::Normal;
            continue;
        }
        run = Role::Normal;
        emit(i, Role::Normal);
    }
}

// Where the characters typed before a sign written without "^" make the
// formula it ends (back to a blank, an arrow or a separating "+").
size_t FormulaStart(std::string_view text, size_t sign) {
    size_t start = sign;
    while (start > 0 && std::string_view(" +>=").find(text[start - 1]) == std::string_view::npos)
        --start;
    return start;
}

// How many digits before the sign at `sign` the engine reads as the charge
// (Fe2+ one, SO42- one, MnO4- and Na+ none), or -1 when the sign is no charge as
// the engine reads the text: a "+" between species of an equation ("H2+O2
// -> H2O"), or a formula that does not read (yet).
int ChargeDigits(std::string_view text, size_t sign) {
    if (text[sign] == '+') {
        const size_t next = text.find_first_not_of(' ', sign + 1);
        const bool beforeSpecies = next != std::string_view::npos && text[next] != '+' &&
                                   text.substr(next, 2) != "->" && text.substr(next, 2) != "<=" &&
                                   text.substr(next, 2) != "<-" && text[next] != '=';
        if (beforeSpecies && chem::ContainsArrow(text)) return -1;
    }
    // The field's PC codes as the engine reads them.
    const size_t start = FormulaStart(text, sign);
    const auto read = chem::ParseFormula(Cp437TextToUtf8(text.substr(start, sign + 1 - start)));
    if (!read) return -1;
    const std::string& plain = read->plain;
    const size_t caret = plain.rfind('^');
    if (caret == std::string::npos) return -1;
    const size_t digits = plain.find_first_not_of("0123456789", caret + 1);
    return static_cast<int>(digits == std::string::npos ? 0 : digits - caret - 1);
}

char Raised(char c, const ScriptCodes& codes) {
    if (IsDigit(c)) return codes.superscript[static_cast<size_t>(c - '0')];
    if (c == '+') return codes.superPlus;
    if (c == '-') return codes.superMinus;
    return c;
}

}  // namespace

ScriptCodes CodesOf(const ScriptGlyphs& glyphs, bool shown) {
    ScriptCodes codes;
    codes.shown = shown;
    for (int d = 0; d < 10; ++d) {
        codes.subscript[static_cast<size_t>(d)] = static_cast<char>(glyphs.subscript(d));
        codes.superscript[static_cast<size_t>(d)] = static_cast<char>(glyphs.superscript(d));
    }
    codes.superPlus = static_cast<char>(glyphs.superscriptPlus());
    codes.superMinus = static_cast<char>(glyphs.superscriptMinus());
    codes.arrow = static_cast<char>(glyphs.arrow());
    return codes;
}

std::string CellsAsUtf8(std::string_view cells, const ScriptCodes& codes) {
    // The loaded codes in the order of ScriptGlyphs::glyphs().
    std::vector<char> loaded(codes.subscript.begin(), codes.subscript.end());
    loaded.insert(loaded.end(), codes.superscript.begin(), codes.superscript.end());
    loaded.insert(loaded.end(), {codes.superPlus, codes.superMinus, codes.arrow});
    const std::vector<UserGlyph>& glyphs = ScriptGlyphs::glyphs();
    std::string out;
    for (char cell : cells) {
        const auto code = static_cast<unsigned char>(cell);
        char32_t shown = Cp437ToUnicode(code);
        const auto at = std::find(loaded.begin(), loaded.end(), cell);
        if (code >= 128 && at != loaded.end() &&
            static_cast<size_t>(at - loaded.begin()) < glyphs.size())
            shown = glyphs[static_cast<size_t>(at - loaded.begin())].depicts;
        AppendUtf8(out, shown);
    }
    return out;
}

std::string ChemCells(std::string_view plain, const ScriptCodes& codes) {
    if (!codes.shown) return std::string(plain);
    std::string out;
    out.reserve(plain.size());
    size_t skipUntil = 0;  // the rest of an arrow drawn as one cell
    Role previous = Role::Normal;
    Classify(plain, [&](size_t i, Role role) {
        const char c = plain[i];
        const bool afterCoefficient = previous == Role::Normal && i > 0 && IsDigit(plain[i - 1]);
        previous = role;
        if (i < skipUntil) return;
        if (role == Role::Count) {
            out += codes.subscript[static_cast<size_t>(c - '0')];
        } else if (role == Role::Charge) {
            if (c != '^' && c != '{' && c != '}') out += Raised(c, codes);
        } else if (plain.substr(i, 2) == "->") {
            out += codes.arrow;
            skipUntil = i + 2;
        } else if (plain.substr(i, 3) == "<=>") {
            out += kArrowBoth;
            skipUntil = i + 3;
        } else if (c == '.' && !afterCoefficient) {
            out += kMiddleDot;  // a decimal coefficient keeps its point
        } else {
            out += c;
        }
    });
    return out;
}

std::string FieldCells(std::string_view typed, const ScriptCodes& codes) {
    std::vector<Role> roles(typed.size(), Role::Normal);
    Classify(typed, [&](size_t i, Role role) { roles[i] = role; });
    // A sign without "^" after a formula (Fe2+, SO42-, MnO4-, Na+) is a
    // charge or not, and takes some of the digits before it or none, as the
    // engine reads it: shown as it will be read, not guessed.
    for (size_t i = 1; i < typed.size(); ++i) {
        const auto before = static_cast<unsigned char>(typed[i - 1]);
        if ((typed[i] != '+' && typed[i] != '-') || roles[i] == Role::Charge ||
            !(std::isalnum(before) || before == ')' || before == ']') || typed.substr(i, 2) == "->")
            continue;
        const int digits = ChargeDigits(typed, i);
        if (digits < 0) continue;
        roles[i] = Role::Charge;
        for (size_t k = i - static_cast<size_t>(digits); k < i; ++k) roles[k] = Role::Charge;
    }
    std::string out(typed);
    for (size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        const Role role = roles[i];
        if (role == Role::Count) {
            out[i] = codes.subscript[static_cast<size_t>(c - '0')];
        } else if (role == Role::Charge) {
            out[i] = Raised(c, codes);
        } else if (c == '-' && typed.substr(i, 2) == "->") {
            out[i] = kLine;
        } else if (c == '>' && i > 0 && typed[i - 1] == '-') {
            out[i] = codes.arrow;
        }
    }
    return out;
}

std::string PcText(std::string_view utf8) {
    std::string out;
    chem::TextCursor cursor(utf8, 1);
    while (!cursor.AtEnd()) {
        const char32_t c = cursor.Peek();
        // The equilibrium arrow as the double arrow "<=>" shows as.
        const std::optional<uint8_t> code = c < 0x80      ? static_cast<uint8_t>(c)
                                            : c == 0x21CC ? static_cast<uint8_t>(kArrowBoth)
                                                          : UnicodeToCp437(c);
        out += code ? static_cast<char>(*code) : '?';
        cursor.Advance();
    }
    return out;
}

namespace {

// Whether a word of an amounts field with no "=" in it belongs to an
// amount (a number, a volume's unit, conditions: "25.0cm3@2.00M", "cm3"
// of "25.0 cm3") rather than a species still being typed ("O2").
bool AmountWord(std::string_view word) {
    const unsigned char first = static_cast<unsigned char>(word[0]);
    if (std::isdigit(first) || std::string_view(".@,+-").find(word[0]) != std::string_view::npos)
        return true;
    const std::string_view unit = word.substr(0, word.find_first_of("@,"));
    return unit == "cm3" || unit == "dm3" || unit == "mol/dm3";
}

}  // namespace

std::string AmountCells(std::string_view typed, const ScriptCodes& codes) {
    std::string out(typed);
    size_t start = 0;
    while (start < typed.size()) {
        size_t end = typed.find(' ', start);
        if (end == std::string_view::npos) end = typed.size();
        size_t formulaEnd = std::min(typed.find('=', start), end);
        if (formulaEnd == end && end > start && AmountWord(typed.substr(start, end - start)))
            formulaEnd = start;
        out.replace(start, formulaEnd - start,
                    FieldCells(typed.substr(start, formulaEnd - start), codes));
        start = end + 1;
    }
    return out;
}

}  // namespace portalix
