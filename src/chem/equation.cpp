#include "chem/equation.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>

#include "chem/text_cursor.h"

namespace portalix::chem {

namespace {

// A coefficient has at most this many digits, so that it is exact as a double.
constexpr int kMaxCoefficientDigits = 15;
constexpr int kMaxCoefficientDecimals = 9;

struct ArrowText {
    std::string_view text;
    Arrow arrow;
};
// Longest first, so "<=>" is not read as "=>" or "=", nor "-->" as "->".
constexpr ArrowText kArrows[] = {
    {"<=>", Arrow::Equilibrium},    {"<->", Arrow::Equilibrium},    {"-->", Arrow::Forward},
    {"=>", Arrow::Forward},         {"->", Arrow::Forward},         {"\u2192", Arrow::Forward},
    {"\u27F6", Arrow::Forward},     {"\u21D2", Arrow::Forward},     {"\u21CC", Arrow::Equilibrium},
    {"\u21C4", Arrow::Equilibrium}, {"\u2194", Arrow::Equilibrium}, {"=", Arrow::Equals}};

const ArrowText* ArrowAt(std::string_view rest) {
    for (const ArrowText& a : kArrows)
        if (rest.substr(0, a.text.size()) == a.text) return &a;
    return nullptr;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

class EquationParser {
  public:
    explicit EquationParser(std::string_view text) : text_(text) {}

    bool Run(Equation& equation, ChemError& error);

  private:
    bool Fail(std::string message, int column) {
        error_->add(faulted_, std::move(message), column);
        return false;
    }
    // The species written in text_[start, end), starting at `column`.  A
    // species that cannot be read is reported and the reading goes on, so
    // one pass finds the faults of every species.
    bool AddSpecies(size_t start, size_t end, int column, Side side);
    bool ReadCoefficient(std::string_view& text, int& column, Species& species);

    std::string_view text_;
    Equation* equation_ = nullptr;
    ChemError* error_ = nullptr;
    bool faulted_ = false;
    FormulaReader reader_;
    ChemError speciesError_;
};

bool EquationParser::ReadCoefficient(std::string_view& text, int& column, Species& species) {
    size_t i = 0;
    int64_t numerator = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    int startColumn = column;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            if (digits == kMaxCoefficientDigits)
                return Fail("coefficient too long (at most " +
                                std::to_string(kMaxCoefficientDigits) + " digits)",
                            startColumn);
            if (numerator > 0 || c != '0') ++digits;
            numerator = numerator * 10 + (c - '0');
            if (point) ++decimals;
        } else if (c == '.' && !point && i > 0 && i + 1 < text.size() && text[i + 1] >= '0' &&
                   text[i + 1] <= '9') {
            point = true;
        } else {
            break;
        }
    }
    if (i == 0) return true;
    if (decimals > kMaxCoefficientDecimals)
        return Fail("coefficient with too many decimals (at most " +
                        std::to_string(kMaxCoefficientDecimals) + ")",
                    startColumn);
    if (numerator == 0) return Fail("coefficient 0: leave the species out", startColumn);
    species.coefficientGiven = true;
    species.coefficient = {numerator, decimals};
    while (i < text.size() && IsBlank(text[i])) ++i;
    column += static_cast<int>(i);  // digits, "." and blanks are ASCII
    text.remove_prefix(i);
    if (text.empty()) return Fail("a coefficient with no formula after it", startColumn);
    return true;
}

bool EquationParser::AddSpecies(size_t start, size_t end, int column, Side side) {
    std::string_view text = text_.substr(start, end - start);
    size_t lead = 0;
    while (lead < text.size() && IsBlank(text[lead])) ++lead;
    text.remove_prefix(lead);
    column += static_cast<int>(lead);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) {
        Fail(side == Side::Reactant ? "a reactant is missing here" : "a product is missing here",
             column);
        return true;
    }
    if (equation_->species.size() == kMaxSpecies)
        return Fail("too many species (at most " + std::to_string(kMaxSpecies) + ")", column);
    Species& species = equation_->species.emplace_back();
    species.side = side;
    species.column = column;
    if (!ReadCoefficient(text, column, species)) return true;
    if (!reader_.Read(text, species.formula, speciesError_, column))
        error_->add(faulted_, speciesError_);
    return true;
}

bool EquationParser::Run(Equation& equation, ChemError& error) {
    equation_ = &equation;
    error_ = &error;
    if (text_.size() > kMaxEquationBytes)
        return Fail("equation too long (more than " + std::to_string(kMaxEquationBytes) + " bytes)",
                    1);
    TextCursor cur(text_, 1);
    Side side = Side::Reactant;
    size_t start = 0;
    int startColumn = 1;
    bool arrowSeen = false;
    bool inCharge = false, braced = false;  // within a "^" charge
    while (!cur.AtEnd()) {
        char32_t c = cur.Peek();
        if (inCharge) {
            if (c == '{' && !braced) {
                braced = true;
            } else if (c == '}' && braced) {
                inCharge = braced = false;
            } else if (c == '+' || c == '-' || c == kMinusSign) {
                inCharge = braced;
            } else if (!(c >= '0' && c <= '9')) {
                inCharge = braced = false;
                continue;  // not part of a charge: look at it again
            }
            cur.Advance();
            continue;
        }
        if (c == '(') {
            // A charge in brackets holds a "+" that is not between species.
            if (const size_t charge = ChargeInBracketsBytes(cur.Rest())) {
                const size_t after = cur.Position() + charge;
                while (cur.Position() < after) cur.Advance();
                continue;
            }
        }
        if (const ArrowText* arrow = ArrowAt(cur.Rest())) {
            if (arrowSeen) return Fail("more than one arrow", cur.Column());
            if (!AddSpecies(start, cur.Position(), startColumn, side)) return false;
            arrowSeen = true;
            equation.arrow = arrow->arrow;
            side = Side::Product;
            size_t after = cur.Position() + arrow->text.size();
            while (cur.Position() < after) cur.Advance();
            start = cur.Position();
            startColumn = cur.Column();
            continue;
        }
        if (c == '^') {
            inCharge = true;
        } else if (c == '+') {
            // A "+" written right after a formula and followed by another
            // "+", an arrow or the end ends a charge (Na+ + Cl-), also with
            // the magnitude after it (Fe+3 + e-).
            std::string_view after = cur.Rest().substr(1);
            while (!after.empty() && after.front() >= '0' && after.front() <= '9')
                after.remove_prefix(1);
            while (!after.empty() && IsBlank(after.front())) after.remove_prefix(1);
            bool attached = cur.Position() > start && !IsBlank(text_[cur.Position() - 1]);
            bool charge = attached && (after.empty() || after.front() == '+' || ArrowAt(after));
            if (!charge) {
                if (!AddSpecies(start, cur.Position(), startColumn, side)) return false;
                cur.Advance();
                start = cur.Position();
                startColumn = cur.Column();
                continue;
            }
        }
        cur.Advance();
    }
    if (!arrowSeen)
        return Fail("no arrow between the reactants and the products (->, →, =, <=>, ⇌)", 0);
    return AddSpecies(start, text_.size(), startColumn, side) && !faulted_;
}

std::string WithoutState(std::string_view plain) {
    if (!plain.empty() && plain.back() == ')') {
        size_t open = plain.rfind('(');
        std::string_view label = plain.substr(open);
        if (label == "(s)" || label == "(l)" || label == "(g)" || label == "(aq)")
            plain = plain.substr(0, open);
    }
    return std::string(plain);
}

}  // namespace

std::string CoefficientText(const Coefficient& c) {
    std::string digits = std::to_string(c.numerator);
    if (c.decimals == 0) return digits;
    if (digits.size() <= static_cast<size_t>(c.decimals))
        digits.insert(0, static_cast<size_t>(c.decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(c.decimals), ".");
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
    return digits;
}

double Coefficient::Value() const {
    double value = static_cast<double>(numerator);
    for (int i = 0; i < decimals; ++i) value /= 10;
    return value;
}

bool Equation::CoefficientsGiven() const {
    for (const Species& s : species)
        if (s.coefficientGiven) return true;
    return false;
}

std::vector<std::string> ReadingNotes(const Equation& equation, bool unicode) {
    std::vector<std::string> notes;
    for (const Species& s : equation.species)
        if (!s.formula.written.empty()) notes.push_back(ReadingNote(s.formula, unicode));
    return notes;
}

bool ContainsArrow(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (ArrowAt(text.substr(i))) return true;
    return false;
}

Result<Equation> ParseEquation(std::string_view text) {
    Equation equation;
    ChemError error;
    EquationParser parser(text);
    if (!parser.Run(equation, error)) return error;
    return equation;
}

BalanceCheck CheckBalance(const Equation& equation) {
    // Exactly: every coefficient scaled to whole numbers by the same power of ten.
    int decimals = 0;
    for (const Species& s : equation.species) decimals = std::max(decimals, s.coefficient.decimals);
    std::array<mpz_class, kElementIds> net;  // index 0: the charge
    std::array<double, kElementIds> left{}, right{};
    std::array<bool, kElementIds> present{};
    for (const Species& s : equation.species) {
        mpz_class scaled(static_cast<long>(s.coefficient.numerator));
        for (int i = s.coefficient.decimals; i < decimals; ++i) scaled *= 10;
        if (s.side == Side::Product) scaled = -scaled;
        double value = s.coefficient.Value();
        auto add = [&](int index, int64_t count) {
            present[index] = true;
            net[index] += scaled * mpz_class(static_cast<long>(count));
            (s.side == Side::Reactant ? left : right)[index] += value * static_cast<double>(count);
        };
        for (const AtomCount& atom : s.formula.atoms) add(atom.element, atom.count);
        if (s.formula.charge != 0) add(0, s.formula.charge);
    }
    BalanceCheck check;
    for (int index = 1; index <= kElementIds; ++index) {
        int i = index % kElementIds;  // elements first, the charge last
        if (present[i] && net[i] != 0)
            check.off.push_back({static_cast<ElementId>(i), left[i], right[i]});
    }
    check.balanced = check.off.empty();
    return check;
}

std::string EquationText(const Equation& equation, const std::vector<std::string>& coefficients,
                         bool unicode) {
    std::string out;
    for (size_t i = 0; i < equation.species.size(); ++i) {
        const Species& s = equation.species[i];
        if (i > 0) {
            if (s.side != equation.species[i - 1].side) {
                switch (equation.arrow) {
                    case Arrow::Forward:
                        out += unicode ? " \u2192 " : " -> ";
                        break;
                    case Arrow::Equals:
                        out += " = ";
                        break;
                    case Arrow::Equilibrium:
                        out += unicode ? " \u21CC " : " <=> ";
                        break;
                }
            } else {
                out += " + ";
            }
        }
        std::string coefficient = i < coefficients.size() ? coefficients[i]
                                  : s.coefficientGiven    ? CoefficientText(s.coefficient)
                                                          : "1";
        if (coefficient != "1") {
            out += coefficient;
            // A decimal coefficient next to a formula could read as a hydrate dot.
            if (coefficient.find('.') != std::string::npos) out += ' ';
        }
        out += unicode ? UnicodeText(s.formula.plain) : s.formula.plain;
    }
    return out;
}

namespace {

// Advice that can be followed: a state label only where it tells the two apart.
ChemError TwiceInEquation(const Species& first, const Species& second, const std::string& wanted) {
    const std::string& a = first.formula.plain;
    const std::string& b = second.formula.plain;
    if (a != b)
        return ChemError{"\"" + wanted + "\" is in the equation more than once: name it with its " +
                             "state label, " + a + " or " + b,
                         0};
    if (first.side == second.side)
        return ChemError{
            "\"" + a + "\" is written twice on one side: write it once, with " + "its coefficient",
            0};
    return ChemError{"\"" + a + "\" is on both sides as the same species, so an amount cannot " +
                         "name one of them: give the amount of another species",
                     0};
}

}  // namespace

Result<size_t> FindSpecies(const Equation& equation, std::string_view text) {
    auto formula = ParseFormula(text);
    if (!formula) return formula.error();
    bool withState = formula->state != State::None;
    std::string wanted = withState ? formula->plain : WithoutState(formula->plain);
    size_t found = equation.species.size();
    for (size_t i = 0; i < equation.species.size(); ++i) {
        const std::string& plain = equation.species[i].formula.plain;
        if ((withState ? plain : WithoutState(plain)) != wanted) continue;
        if (found != equation.species.size())
            return TwiceInEquation(equation.species[found], equation.species[i], wanted);
        found = i;
    }
    if (found == equation.species.size())
        return ChemError{"\"" + wanted + "\" is not in the equation", 0};
    return found;
}

}  // namespace portalix::chem
