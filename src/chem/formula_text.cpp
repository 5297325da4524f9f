// The printed forms of a formula and what it is made of.
#include <algorithm>
#include <charconv>

#include "chem/formula.h"
#include "chem/text_cursor.h"

namespace portalix::chem {

// Works in one pass with two flags carried from character to character, so a digit's form depends
// on what came before it. In "CuSO4.5H2O" the 4 and the 2 follow letters and are lowered, while
// the 5 follows the join and stays full size.
void AppendUnicodeText(std::string& out, std::string_view plain) {
    static constexpr char32_t kSuperscripts[] = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                                 0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
    bool afterAtom = false;  // digits here are a subscript count
    bool inCharge = false;
    for (char c : plain) {
        // Inside a charge, digits are raised and the sign closes it, so in "SO4^2-" the 2 and the
        // minus become superscripts. Closing at the sign lets the "(aq)" of "Na^+(aq)" be copied
        // as ordinary text.
        if (inCharge) {
            if (c >= '0' && c <= '9') {
                AppendUtf8(out, kSuperscripts[c - '0']);
                continue;
            }
            if (c == '+' || c == '-') {
                AppendUtf8(out, c == '+' ? kSuperscriptPlus : kSuperscriptMinus);
                inCharge = false;
                continue;
            }
            inCharge = false;
        }
        if (c >= '0' && c <= '9') {
            // A digit does not clear afterAtom, so both digits of the 12 in "C12" are lowered. The
            // flag starts false, which keeps the leading count of "2e^-" full size.
            if (afterAtom)
                AppendUtf8(out, static_cast<char32_t>(0x2080 + (c - '0')));
            else
                out += c;
        } else if (c == '.') {
            AppendUtf8(out, kMiddleDot);
            afterAtom = false;
        } else if (c == '^') {
            inCharge = true;
            afterAtom = false;
        } else {
            out += c;
            afterAtom = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ')' || c == ']' ||
                        c == '}';
        }
    }
}

std::string UnicodeText(std::string_view plain) {
    std::string out;
    // Only an estimate: a subscript digit takes three UTF-8 bytes in place of one, and the string
    // still grows if twice the length is too little.
    out.reserve(plain.size() * 2);
    AppendUnicodeText(out, plain);
    return out;
}

// Elements are written in the order formula.atoms holds them, so the result is a Hill formula only
// while that list keeps Hill order. The state is left out.
void AppendHillText(std::string& out, const Formula& formula) {
    // Holds any 64-bit number with its sign (at most 20 characters). std::to_chars writes no
    // terminating zero, so the end pointer it returns bounds the append.
    char digits[24];
    auto appendNumber = [&](long long n) {
        out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    };
    // The electron has no atoms, so the loop below would write nothing for it. One electron gives
    // "e^-" and two give "2e^-".
    if (formula.IsElectron()) {
        if (formula.electrons != 1) appendNumber(formula.electrons);
        out.append("e^-");
        return;
    }
    for (const AtomCount& atom : formula.atoms) {
        out.append(ElementById(atom.element).symbol);
        if (atom.count != 1) appendNumber(atom.count);
    }
    if (formula.charge != 0) {
        out.push_back('^');
        // The sign goes after the magnitude and a magnitude of 1 is dropped: a charge of -2 gives
        // "^2-" and +1 gives "^+".
        int magnitude = formula.charge < 0 ? -formula.charge : formula.charge;
        if (magnitude != 1) appendNumber(magnitude);
        out.push_back(formula.charge > 0 ? '+' : '-');
    }
}

std::string HillText(const Formula& formula) {
    std::string out;
    AppendHillText(out, formula);
    return out;
}

std::string WithoutState(std::string_view plain) {
    // Only a label at the very end is removed, so brackets within the formula stay. No label is
    // the ending of another, so the order of the list does not matter.
    for (std::string_view label : {"(s)", "(l)", "(g)", "(aq)"})
        if (plain.ends_with(label))
            return std::string(plain.substr(0, plain.size() - label.size()));
    return std::string(plain);
}

void UseWeightTable(Formula& formula, WeightTable table) {
    formula.table = table;
    // The electron keeps its mass and decimals: with no atoms to sum, the code below would set its
    // mass to 0.
    if (formula.IsElectron()) return;
    double mass = 0;
    // A starting value for std::min, replaced by the first weight with fewer decimals. It relies
    // on the formula having at least one atom.
    int decimals = 99;
    for (const AtomCount& atom : formula.atoms) {
        const AtomicWeight w = WeightOf(atom.element, table);
        mass += static_cast<double>(atom.count) * w.weight;
        decimals = std::min(decimals, w.decimals);
    }
    formula.mass = mass;
    formula.massDecimals = decimals;
}

std::string SeparatedHillText(const Formula& formula) {
    if (formula.IsElectron()) return HillText(formula);
    std::string out;
    for (const AtomCount& atom : formula.atoms) {
        if (!out.empty()) out.push_back(' ');
        out.append(ElementById(atom.element).symbol);
        if (atom.count != 1) out.append(std::to_string(atom.count));
    }
    const std::string whole = HillText(formula);
    // Symbols and counts hold no "^", so the first one starts the charge, and everything from
    // there is copied unchanged: sulfate becomes "O4 S^2-".
    const size_t charge = whole.find('^');
    if (charge != std::string::npos) out.append(whole, charge);
    return out;
}

// Weights come from formula.table because formula.mass was summed from it; with another table the
// shares would no longer add up to 100. For H2O, hydrogen is 2 x 1.008 = 2.016 g/mol of 18.015, or
// 11.19 %.
CompositionPart PartOf(const Formula& formula, const AtomCount& atom) {
    const double mass =
        static_cast<double>(atom.count) * WeightOf(atom.element, formula.table).weight;
    return {atom.element, atom.count, mass, 100.0 * mass / formula.mass};
}

std::vector<CompositionPart> Composition(const Formula& formula) {
    std::vector<CompositionPart> parts;
    parts.reserve(formula.atoms.size());
    for (const AtomCount& atom : formula.atoms) parts.push_back(PartOf(formula, atom));
    return parts;
}

std::vector<std::string_view> EstimatedSymbols(const Formula& formula) {
    std::vector<std::string_view> symbols;
    // The mark belongs to the element, not to formula.table, so changing the table does not change
    // this list.
    for (const AtomCount& atom : formula.atoms)
        if (ElementById(atom.element).estimated)
            symbols.push_back(ElementById(atom.element).symbol);
    return symbols;
}

}  // namespace portalix::chem
