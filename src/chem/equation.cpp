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

// The first entry that rest begins with is taken, so the order of kArrows decides. Callers skip
// text.size() of the entry, a length in bytes and not in characters. An empty rest matches
// nothing.
const ArrowText* ArrowAt(std::string_view rest) {
    for (const ArrowText& a : kArrows)
        if (rest.substr(0, a.text.size()) == a.text) return &a;
    return nullptr;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where the first hydrate join outside brackets is in a formula's text, or
// its size when there is none.
size_t HydrateJoinAt(std::string_view text) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (depth == 0 && (c == '.' || c == '*' || text.substr(i, 2) == "\u00B7")) return i;
    }
    return text.size();
}
bool HasHydrateJoin(std::string_view text) {
    return HydrateJoinAt(text) < text.size();
}

Coefficient Sum(const Coefficient& a, const Coefficient& b) {
    Coefficient sum;
    sum.decimals = std::max(a.decimals, b.decimals);
    auto scaled = [&](const Coefficient& c) {
        int64_t n = c.numerator;
        for (int i = c.decimals; i < sum.decimals; ++i) n *= 10;
        return n;
    };
    sum.numerator = scaled(a) + scaled(b);
    return sum;
}

const char* SideName(Side side) {
    return side == Side::Reactant ? "reactants" : "products";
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
    void ReadHydrateCounts();
    void CombineRepeats();
    void NoteBothSides();

    std::string_view text_;
    Equation* equation_ = nullptr;
    ChemError* error_ = nullptr;
    bool faulted_ = false;
    FormulaReader reader_;
    ChemError speciesError_;
    // Species written with a whole number against a hydrate: the text with
    // the number, where it starts, and the number's length.
    struct HydrateCount {
        size_t species;
        std::string_view text;
        int column;
        size_t digits;
    };
    std::vector<HydrateCount> hydrateCounts_;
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
    // A whole number against a hydrate may be its coefficient or the count
    // of its first part (2CaSO4.H2O is (CaSO4)2.H2O): decided once the
    // whole equation is read.
    if (!point && i < text.size() && !IsBlank(text[i]) && HasHydrateJoin(text.substr(i)))
        hydrateCounts_.push_back({equation_->species.size() - 1, text, startColumn, i});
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

// Returns false only when the species limit is reached, which ends the parse. After the other
// faults it returns true so that later pieces are still read, which is why Run must also look at
// faulted_ at the end.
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
    if (!AddSpecies(start, text_.size(), startColumn, side) || faulted_) return false;
    ReadHydrateCounts();
    CombineRepeats();
    NoteBothSides();
    return true;
}

// A whole number against a hydrate (2CaSO4.H2O) is read as chemists write
// it: where no other coefficient is given the equation is to be balanced,
// which would replace a coefficient, so the number is part of the formula,
// one unit of (CaSO4)2.H2O; where others are given, it is the coefficient
// unless only the other reading balances (2CuSO4.5H2O -> 2CuSO4 + 10H2O:
// two units).  Either way the reading is said, with how to write the other.
void EquationParser::ReadHydrateCounts() {
    if (hydrateCounts_.empty()) return;
    std::vector<Species>& all = equation_->species;
    bool othersGiven = false;
    for (size_t i = 0; i < all.size(); ++i) {
        bool ambiguous = false;
        for (const HydrateCount& h : hydrateCounts_) ambiguous = ambiguous || h.species == i;
        othersGiven = othersGiven || (!ambiguous && all[i].coefficientGiven);
    }
    // Each such species read both ways; the first of each pair is as a coefficient.
    std::vector<std::pair<Species, Species>> readings;
    for (const HydrateCount& h : hydrateCounts_) {
        Species counted = all[h.species];
        ChemError unused;
        if (!reader_.Read(h.text, counted.formula, unused, h.column)) return;  // as coefficients
        counted.coefficientGiven = false;
        counted.coefficient = {};
        readings.emplace_back(all[h.species], std::move(counted));
    }
    auto choose = [&](size_t counts) {  // bit k set: species k read as a count
        for (size_t k = 0; k < readings.size(); ++k)
            all[hydrateCounts_[k].species] =
                (counts >> k) & 1 ? readings[k].second : readings[k].first;
    };
    // The one choice under which the equation balances as typed, if there
    // is exactly one among the few tried.
    constexpr size_t kMaxTried = 6;
    size_t balancing = 0, found = 0;
    if (readings.size() <= kMaxTried)
        for (size_t counts = 0; counts < (size_t{1} << readings.size()); ++counts) {
            choose(counts);
            if (CheckBalance(*equation_).balanced) {
                balancing = counts;
                ++found;
            }
        }
    const size_t everyCount = (size_t{1} << std::min(readings.size(), kMaxTried)) - 1;
    const size_t chosen = found == 1 ? balancing : othersGiven ? 0 : everyCount;
    choose(chosen);
    for (size_t k = 0; k < hydrateCounts_.size(); ++k) {
        const HydrateCount& h = hydrateCounts_[k];
        const bool asCounts = (chosen >> k) & 1;
        const std::string number(h.text.substr(0, h.digits));
        const std::string_view formula = h.text.substr(h.digits);
        const std::string_view part = formula.substr(0, HydrateJoinAt(formula));
        const std::string unit =
            "(" + std::string(part) + ")" + number + std::string(formula.substr(part.size()));
        auto say = [&](auto form) {
            if (asCounts)
                return std::string(h.text) + " read as one unit of " + form(unit) + ", the " +
                       number + " counting " + form(std::string(part)) +
                       " as in a hydrate's formula; for " + number + " units write " + number +
                       " " + form(std::string(formula));
            return std::string(h.text) + " read as " + number + " units of " +
                   form(std::string(formula)) + "; for one unit of " + form(unit) + " write " +
                   unit;
        };
        equation_->notes.push_back({say([](const std::string& f) { return f; }),
                                    say([](const std::string& f) { return UnicodeText(f); })});
    }
}

// A species written twice on one side is one species: its coefficients
// add up (given ones exactly), and the reading says so.
void EquationParser::CombineRepeats() {
    std::vector<Species>& all = equation_->species;
    const bool given = equation_->CoefficientsGiven();
    for (size_t i = 0; i < all.size(); ++i) {
        int times = 1;
        for (size_t j = i + 1; j < all.size();) {
            if (all[j].side != all[i].side || !SameSpecies(all[i].formula, all[j].formula)) {
                ++j;
                continue;
            }
            all[i].coefficient = Sum(all[i].coefficient, all[j].coefficient);
            if (all[i].formula.state == State::None) all[i].formula = all[j].formula;
            all.erase(all.begin() + static_cast<std::ptrdiff_t>(j));
            ++times;
        }
        if (times == 1) continue;
        all[i].coefficientGiven = given;
        const std::string count = times == 2 ? "twice" : std::to_string(times) + " times";
        auto say = [&](const std::string& formula) {
            return formula + " is written " + count + " among the " + SideName(all[i].side) +
                   ": read as one species" +
                   (given ? ", " + CoefficientText(all[i].coefficient) + formula : std::string());
        };
        equation_->notes.push_back(
            {say(all[i].formula.plain), say(UnicodeText(all[i].formula.plain))});
    }
}

// A species on both sides cancels as far as it goes: what is balanced is
// its net change, never a split of it made up between the sides.
void EquationParser::NoteBothSides() {
    for (const Species& reactant : equation_->species) {
        if (reactant.side != Side::Reactant) continue;
        for (const Species& product : equation_->species)
            if (product.side == Side::Product && SameSpecies(reactant.formula, product.formula)) {
                auto say = [](const std::string& formula) {
                    return formula +
                           " is on both sides: it cancels, and only its net change is "
                           "balanced";
                };
                const std::string& plain = reactant.formula.plain;
                equation_->notes.push_back({say(plain), say(UnicodeText(plain))});
            }
    }
}

}  // namespace

bool SameSpecies(const Formula& a, const Formula& b) {
    if (a.charge != b.charge || a.electrons != b.electrons || a.atoms.size() != b.atoms.size())
        return false;
    if (a.state != State::None && b.state != State::None && a.state != b.state) return false;
    for (size_t i = 0; i < a.atoms.size(); ++i)
        if (a.atoms[i].element != b.atoms[i].element || a.atoms[i].count != b.atoms[i].count)
            return false;
    return true;
}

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

// Each division by ten may round, so CheckBalance uses this only for the totals it reports, not
// for its verdict.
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
    for (const EquationNote& note : equation.notes)
        notes.push_back(unicode ? note.unicode : note.plain);
    return notes;
}

// A plain "=" is in kArrows too, so "C=40.00%" counts as containing an arrow.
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

// net decides, while left and right only report. For H2 + 0.5 O2 -> H2O the common scale is one
// decimal, so the factors are 10, 5 and -10, and oxygen gives 5 x 2 - 10 = 0. The sums are big
// integers because a 15-digit numerator scaled by up to 10^9 passes the range of int64_t.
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
        // An imbalance of charge is listed under element 0, the id that belongs to no element.
        if (present[i] && net[i] != 0)
            check.off.push_back({static_cast<ElementId>(i), left[i], right[i]});
    }
    check.balanced = check.off.empty();
    return check;
}

std::string EquationText(const Equation& equation, const std::vector<std::string>& coefficients,
                         bool unicode) {
    std::string out;
    bool written[2] = {false, false};  // a species of each side written yet
    for (size_t i = 0; i < equation.species.size(); ++i) {
        const Species& s = equation.species[i];
        std::string coefficient = i < coefficients.size() ? coefficients[i]
                                  : s.coefficientGiven    ? CoefficientText(s.coefficient)
                                                          : "1";
        if (coefficient == "0") continue;  // cancelled against the other side
        const bool product = s.side == Side::Product;
        if (written[product]) {
            out += " + ";
        } else if (product) {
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
        }
        written[product] = true;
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
    // The texts differ only when FindSpecies compared them without their states, as with H2O(l)
    // and H2O(g) for a plain H2O.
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

// The text is parsed first, so its plain form is compared and not the spelling typed. H2O(l)
// matches only that state, while H2O matches the formula in whatever state. The result is an index
// into equation.species.
Result<size_t> FindSpecies(const Equation& equation, std::string_view text) {
    auto formula = ParseFormula(text);
    if (!formula) return formula.error();
    bool withState = formula->state != State::None;
    std::string wanted = withState ? formula->plain : WithoutState(formula->plain);
    // The size of the list means nothing found so far. The loop runs on after a match, because a
    // second one makes the name ambiguous.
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

void UseWeightTable(Equation& equation, WeightTable table) {
    for (Species& s : equation.species) UseWeightTable(s.formula, table);
}

}  // namespace portalix::chem
