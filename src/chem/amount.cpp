/*
 * Parses typed quantities, with their units, into numbers in fixed base units, and converts
 * amounts to moles. AmountText is a cursor over a text that reads an amount or gas conditions and
 * steps back where a number could begin either a concentration or a temperature. ReadWhole wraps
 * it for a field that must hold one thing, while ReadAmountAt leaves what follows to its caller.
 * Plain measures take a simpler path through ParseMeasure and a table of units. Failures carry a
 * message and a column counted in characters from 1, and significant figures travel with the
 * values.
 */
#include "chem/amount.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "chem/number_format.h"
#include "chem/text_cursor.h"

namespace portalix::chem {

namespace {

// `figures` is the count of significant figures as written, which can't be recovered from `value`
// later.
struct Number {
    double value = 0;
    int figures = 0;
};

// A number at the start of `text` (moving past it), or false when there is none.
bool TakeNumber(std::string_view& text, Number& number) {
    // `text` is moved only on success, so a caller can try something else at the same place after
    // a false.
    size_t i = 0;
    auto digits = [&] {
        size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i > start;
    };
    // Digits on one side of the point are enough: ".5" and "5." are numbers, a lone "." is not.
    bool whole = digits();
    bool fraction = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digits();
    }
    if (!whole && !fraction) return false;
    size_t mantissaEnd = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t mark = i++;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) i = mark;  // an "e" that starts no exponent is not part of the number
    }
    std::string_view written = text.substr(0, i);
    // An exponent too large for a double, as in "1e999", makes from_chars report an error, and the
    // text then counts as having no number.
    auto result = std::from_chars(written.data(), written.data() + written.size(), number.value);
    if (result.ec != std::errc() || !std::isfinite(number.value)) return false;
    // Figures are counted without the exponent, so "1.00e3" has three.
    number.figures = SignificantFigures(text.substr(0, mantissaEnd));
    text.remove_prefix(i);
    return true;
}

// Multiplying by `factor` gives the base unit: 25.0 cm3 times 1e-3 is 0.025 dm3.
struct Unit {
    std::string_view name;
    Amount::Kind kind;  // Solution stands for any volume
    double factor;      // to grams, mol or dm3
};
// Names are compared whole and with their case, so each accepted spelling needs a row of its own.
constexpr Unit kUnits[] = {
    {"g", Amount::Kind::Mass, 1},
    {"kg", Amount::Kind::Mass, 1000},
    {"mg", Amount::Kind::Mass, 1e-3},
    {"mol", Amount::Kind::Moles, 1},
    {"mmol", Amount::Kind::Moles, 1e-3},
    {"cm3", Amount::Kind::Solution, 1e-3},
    {"cm\u00B3", Amount::Kind::Solution, 1e-3},
    {"mL", Amount::Kind::Solution, 1e-3},
    {"ml", Amount::Kind::Solution, 1e-3},
    {"dm3", Amount::Kind::Solution, 1},
    {"dm\u00B3", Amount::Kind::Solution, 1},
    {"L", Amount::Kind::Solution, 1},
    {"l", Amount::Kind::Solution, 1},
};

// These all mean mol/dm3, so ReadAmount stores the number unscaled. A unit of another size would
// need a factor as well as an entry here.
constexpr std::string_view kConcentrationUnits[] = {"M", "mol/dm3", "mol/dm\u00B3", "mol/L",
                                                    "mol/l"};

// The column (1-based, in characters) at which `at`, a view into `text`,
// starts.
int ColumnOf(std::string_view text, std::string_view at) {
    // `at` must view the same buffer as `text`, because the offset is the difference of their
    // pointers.
    return ColumnAt(text,
                    static_cast<size_t>(std::max<std::ptrdiff_t>(0, at.data() - text.data())));
}

bool Positive(const Number& n) {
    return n.value > 0;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Reads amounts and gas conditions within a longer text (a list of them, or
// a field), blanks allowed between their parts: "25.0 cm3 @ 0.100 M".
class AmountText {
  public:
    // Keeps a view of the text and a reference to the caller's error, so both must outlive the
    // reader.
    AmountText(std::string_view text, size_t at, int firstColumn, ChemError& error)
        : text_(text), at_(at), firstColumn_(firstColumn), error_(error) {}

    size_t At() const { return at_; }
    bool ReadAmount(Amount& amount);
    bool ReadConditions(GasConditions& gas);

  private:
    int Column(size_t at) const { return ColumnAt(text_, at, firstColumn_); }
    // Returns false so that a reader can record the error and leave in one statement.
    bool Fail(std::string message, size_t at) {
        error_ = {std::move(message), Column(at)};
        return false;
    }
    void SkipBlanks() {
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    }
    bool NumberHere(Number& number) {
        // Works on a copy of the remaining text; `at_` stays put when no number is found.
        std::string_view rest = text_.substr(at_);
        if (!TakeNumber(rest, number)) return false;
        at_ = text_.size() - rest.size();
        return true;
    }
    // A unit: the characters up to a blank, a comma, "@", "=" or the end.
    std::string_view Word() {
        // The word may be empty, which callers use to tell a missing unit from an unknown one.
        size_t end = at_;
        while (end < text_.size() && !IsBlank(text_[end]) && text_[end] != ',' &&
               text_[end] != '@' && text_[end] != '=')
            ++end;
        std::string_view word = text_.substr(at_, end - at_);
        at_ = end;
        return word;
    }
    bool ReadTemperature(GasConditions& gas, size_t start);

    std::string_view text_;
    size_t at_;
    int firstColumn_;
    ChemError& error_;
};

// Reads the sign itself, as TakeNumber accepts none, then the number and its unit. `start` is
// where the conditions began and places the error for a temperature not above absolute zero.
bool AmountText::ReadTemperature(GasConditions& gas, size_t start) {
    Number t;
    const size_t numberAt = at_;
    const bool negative = at_ < text_.size() && text_[at_] == '-';
    if (negative) ++at_;
    if (!NumberHere(t))
        return Fail("gas conditions are RTP, STP or a temperature and pressure such as 25C,100kPa",
                    at_);
    if (negative) t.value = -t.value;
    // The number is kept as typed, sign included, so that Described can repeat it without
    // rounding.
    const std::string number(text_.substr(numberAt, at_ - numberAt));
    SkipBlanks();
    std::string_view rest = text_.substr(at_);
    // The degree sign takes two bytes in UTF-8, so with its "C" three bytes are compared and
    // skipped.
    if (rest.substr(0, 3) == "\u00B0C" || (!rest.empty() && rest[0] == 'C')) {
        at_ += rest[0] == 'C' ? 1 : 3;
        // 25C becomes 298.15 K.
        gas.kelvin = t.value + 273.15;
        gas.temperatureText = number + " \u00B0C";
    } else if (!rest.empty() && rest[0] == 'K') {
        ++at_;
        gas.kelvin = t.value;
        gas.temperatureText = number + " K";
    } else {
        return Fail("the temperature needs its unit: K or C (298K, 25C)", at_);
    }
    // Written as a negated comparison so that a NaN would be refused too. -273.15C gives 0 K and
    // fails here.
    if (!(gas.kelvin > 0) || !std::isfinite(gas.kelvin))
        return Fail("the temperature must be above absolute zero", start);
    gas.figures = t.figures;
    return true;
}

bool AmountText::ReadConditions(GasConditions& gas) {
    SkipBlanks();
    const size_t start = at_;
    {
        // The named conditions are tried first; any other word is put back by resetting `at_`, and
        // the text is read again as temperature, comma, pressure.
        const size_t mark = at_;
        const std::string_view word = Word();
        if (word == "RTP" || word == "rtp") {
            gas = {};
            return true;
        }
        if (word == "STP" || word == "stp") {
            gas = {};
            gas.kind = GasConditions::Kind::Stp;
            return true;
        }
        at_ = mark;
    }
    if (!ReadTemperature(gas, start)) return false;
    SkipBlanks();
    if (at_ >= text_.size() || text_[at_] != ',')
        return Fail("write the temperature and the pressure as T,P (25C,100kPa)", at_);
    ++at_;
    SkipBlanks();
    const size_t pressureAt = at_;
    Number p;
    if (!NumberHere(p)) return Fail("the pressure is a number with its unit (100kPa, 1atm)", at_);
    const std::string_view pressureNumber = text_.substr(pressureAt, at_ - pressureAt);
    SkipBlanks();
    const size_t unitAt = at_;
    const std::string_view unit = Word();
    if (unit == "Pa") {
        gas.pascals = p.value;
    } else if (unit == "kPa") {
        gas.pascals = p.value * 1000;
    } else if (unit == "atm") {
        // Pressures are held in pascals, and one standard atmosphere is 101325 Pa.
        gas.pascals = p.value * 101325;
    } else if (unit == "bar") {
        gas.pascals = p.value * 100000;
    } else {
        return Fail("the pressure needs its unit: Pa, kPa, atm or bar", unitAt);
    }
    if (!(gas.pascals > 0) || !std::isfinite(gas.pascals))
        return Fail("the pressure must be more than 0", pressureAt);
    gas.pressureText = std::string(pressureNumber) + " " + std::string(unit);
    gas.kind = GasConditions::Kind::Custom;
    // The less precise of the two readings decides: 298K with 1.0atm leaves two figures.
    gas.figures = std::min(gas.figures, p.figures);
    return true;
}

// Reads a quantity with its unit, then for a volume the "@" part that settles whether it is a
// solution or a gas. A text starting with "@" gives only the condition, as in "@0.100M", and
// clears `quantityGiven`. The amount is reset at the start, so a failed read does not keep the
// caller's old value.
bool AmountText::ReadAmount(Amount& amount) {
    amount = {};
    SkipBlanks();
    const size_t start = at_;
    if (at_ < text_.size() && text_[at_] == '@') {
        amount.quantityGiven = false;
    } else {
        Number quantity;
        if (!NumberHere(quantity))
            return Fail("an amount starts with a number (4.0g, 2mol, 25.0cm3@0.100M, 1.2dm3@RTP)",
                        at_);
        if (!Positive(quantity)) return Fail("an amount must be more than 0", start);
        SkipBlanks();
        const size_t unitAt = at_;
        const std::string_view name = Word();
        const Unit* unit = nullptr;
        for (const Unit& u : kUnits)
            if (u.name == name) unit = &u;
        if (!unit) {
            if (name.empty())
                return Fail("the amount needs its unit: g, kg, mg, mol, mmol, cm3, mL, dm3 or L",
                            unitAt);
            return Fail("unknown unit " + QuotedText(name) +
                            ": use g, kg, mg, mol, mmol, cm3, mL, dm3 or L",
                        unitAt);
        }
        // For a volume this kind is provisional; conditions after the "@" change it to Gas further
        // down.
        amount.kind = unit->kind;
        amount.quantity = quantity.value * unit->factor;
        amount.figures = quantity.figures;
        // Blanks are skipped just to look for an "@". After a mass or moles the position returns
        // to the end of the unit, so the blanks are left for whatever reads on.
        const size_t after = at_;
        SkipBlanks();
        const bool at = at_ < text_.size() && text_[at_] == '@';
        if (amount.kind != Amount::Kind::Solution) {
            if (at) return Fail("only a volume takes @ (25.0cm3@0.100M, 1.2dm3@RTP)", at_);
            at_ = after;
            return true;
        }
        if (!at)
            return Fail(
                "a volume needs @ and a concentration or gas conditions (25.0cm3@0.100M, "
                "1.2dm3@RTP)",
                at_);
    }
    ++at_;  // the @
    SkipBlanks();
    const size_t condition = at_;
    Number concentration;
    // A number after the "@" may be a concentration or a temperature, and its unit decides. "RTP",
    // "STP" and a negative temperature do not start with a digit or point, so they go straight to
    // ReadConditions.
    if (NumberHere(concentration)) {
        SkipBlanks();
        const size_t unitAt = at_;
        const std::string_view unit = Word();
        bool known = false;
        for (std::string_view u : kConcentrationUnits) known = known || unit == u;
        if (known) {
            if (!Positive(concentration))
                return Fail("a concentration must be more than 0", condition);
            amount.kind = Amount::Kind::Solution;
            amount.concentration = concentration.value;
            amount.figures = amount.quantityGiven ? std::min(amount.figures, concentration.figures)
                                                  : concentration.figures;
            return true;
        }
        // Word stops at a comma, so "25C,100kPa" gives "C" here. Only the start of the unit is
        // checked, as ReadConditions examines it fully.
        const bool temperature =
            !unit.empty() && (unit[0] == 'K' || unit[0] == 'C' || unit.substr(0, 2) == "\u00B0");
        if (unit.empty()) {
            // A comma and a number after it: a temperature without its unit.
            size_t next = unitAt;
            while (next < text_.size() && (IsBlank(text_[next]) || text_[next] == ',')) ++next;
            // In "25,100kPa" the comma and digit show that a temperature was meant, so
            // ReadConditions gets to report its missing unit instead of an error about
            // concentration.
            const bool pressure = unitAt < text_.size() && text_[unitAt] == ',' &&
                                  next < text_.size() && text_[next] >= '0' && text_[next] <= '9';
            if (!pressure)
                return Fail("a concentration needs its unit: M or mol/dm3 (0.100M)", unitAt);
        } else if (!temperature) {
            return Fail("unknown concentration unit " + QuotedText(unit) + ": use M or mol/dm3",
                        unitAt);
        }
        // Back to just after the "@" and its blanks, because ReadConditions has to read the number
        // again itself.
        at_ = condition;
    }
    GasConditions gas;
    if (!ReadConditions(gas)) return false;
    amount.kind = Amount::Kind::Gas;
    amount.gas = gas;
    // Zero figures mean that the conditions set no limit, so the volume's own count stands.
    if (gas.figures && amount.quantityGiven) amount.figures = std::min(amount.figures, gas.figures);
    return true;
}

// A whole text that is one thing: nothing but blanks may follow it.
template <class Read>
bool ReadWhole(std::string_view text, ChemError& error, Read read) {
    AmountText reader(text, 0, 1, error);
    if (!read(reader)) return false;
    size_t at = reader.At();
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at == text.size()) return true;
    // `at` counts bytes but errors count characters, so a cursor walks there from the start. In
    // "4.0g x" the "x" is reported at column 6.
    TextCursor cur(text, 1);
    while (cur.Position() < at) cur.Advance();
    error = {DescribeCharacter(cur.Peek()) + " is not expected here", cur.Column()};
    return false;
}

}  // namespace

// The result is in dm3/mol. For custom conditions RT/p gives m3, hence the factor 1000: 298.15 K
// at 100000 Pa comes to about 24.8.
double GasConditions::MolarVolume() const {
    switch (kind) {
        case Kind::Rtp:
            return kRtpMolarVolume;
        case Kind::Stp:
            return kStpMolarVolume;
        case Kind::Custom:
            return 1000.0 * kGasConstant * kelvin / pascals;
    }
    return kRtpMolarVolume;
}

std::string GasConditions::Text() const {
    if (kind == Kind::Rtp) return "RTP";
    if (kind == Kind::Stp) return "STP";
    char text[96];
    // Shows the converted values, to six significant digits: 25C,100kPa reads "298.15 K, 100000
    // Pa". Described keeps the units as typed instead.
    std::snprintf(text, sizeof text, "%g K, %g Pa", kelvin, pascals);
    return text;
}

std::string GasConditions::Described() const {
    if (kind == Kind::Rtp) return "RTP (24.0 dm3/mol)";
    if (kind == Kind::Stp) return "STP (22.4 dm3/mol)";
    return temperatureText + " and " + pressureText;
}

double Amount::Moles(double molarMass) const {
    switch (kind) {
        case Kind::Mass:
            return quantity / molarMass;
        case Kind::Moles:
            return quantity;
        case Kind::Solution:
            return quantity * concentration;
        case Kind::Gas:
            return quantity / gas.MolarVolume();
    }
    return 0;
}

Result<GasConditions> ParseGasConditions(std::string_view text) {
    GasConditions gas;
    ChemError error;
    if (!ReadWhole(text, error, [&](AmountText& reader) { return reader.ReadConditions(gas); }))
        return error;
    return gas;
}

Result<Amount> ParseAmount(std::string_view text) {
    Amount amount;
    ChemError error;
    if (!ReadWhole(text, error, [&](AmountText& reader) { return reader.ReadAmount(amount); }))
        return error;
    return amount;
}

// `at` is a byte offset that moves past the amount only on success. Error columns start from
// `firstColumn`, for a text that is itself part of a longer line.
bool ReadAmountAt(std::string_view text, size_t& at, int firstColumn, Amount& amount,
                  ChemError& error) {
    AmountText reader(text, at, firstColumn, error);
    if (!reader.ReadAmount(amount)) return false;
    at = reader.At();
    return true;
}

namespace {

// NUMBER UNIT for one of `units` (name and factor to the measure's unit).
template <size_t N>
Result<Measure> ParseMeasure(std::string_view text,
                             const std::pair<std::string_view, double> (&units)[N],
                             const char* what, const char* example) {
    // Blanks may stand around the whole and between the number and its unit.
    std::string_view rest = text;
    auto skipBlanks = [&rest] {
        while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    };
    skipBlanks();
    // Taken before TakeNumber moves `rest`, so that errors about the value point at the number.
    const int numberColumn = ColumnOf(text, rest);
    Number number;
    if (!TakeNumber(rest, number))
        return ChemError{std::string(what) + " is a number with its unit (" + example + ")",
                         numberColumn};
    if (!Positive(number))
        return ChemError{std::string(what) + " must be more than 0", numberColumn};
    skipBlanks();
    // All that follows the number counts as the unit, so stray text after a valid unit matches no
    // entry and is reported as a unit error.
    std::string_view unit = rest;
    while (!unit.empty() && IsBlank(unit.back())) unit.remove_suffix(1);
    for (const auto& [name, factor] : units) {
        if (unit != name) continue;
        const double value = number.value * factor;
        // A finite number can still overflow once multiplied, as 1e308 m3 does with its factor of
        // 1000.
        if (!std::isfinite(value))
            return ChemError{std::string(what) + " is too large", numberColumn};
        return Measure{value, number.figures};
    }
    return ChemError{std::string(what) + " needs its unit (" + example + ")", ColumnOf(text, rest)};
}

}  // namespace

Result<Measure> ParseVolume(std::string_view text) {
    // Factors lead to dm3: 25mL is returned as 0.025.
    static const std::pair<std::string_view, double> kVolumes[] = {
        {"cm3", 1e-3},   {"cm\u00B3", 1e-3}, {"mL", 1e-3}, {"ml", 1e-3}, {"dm3", 1},
        {"dm\u00B3", 1}, {"L", 1},           {"l", 1},     {"m3", 1000}, {"m\u00B3", 1000}};
    return ParseMeasure(text, kVolumes, "a volume", "250cm3, 0.250dm3, 25mL");
}

Result<Measure> ParseConcentration(std::string_view text) {
    // Factors lead to mol/dm3, so 50mM is returned as 0.05.
    static const std::pair<std::string_view, double> kConcentrations[] = {
        {"M", 1}, {"mol/dm3", 1}, {"mol/dm\u00B3", 1}, {"mol/L", 1}, {"mol/l", 1}, {"mM", 1e-3}};
    return ParseMeasure(text, kConcentrations, "a concentration", "0.100M, 0.100mol/dm3");
}

Result<Measure> ParseMass(std::string_view text) {
    static const std::pair<std::string_view, double> kMasses[] = {
        {"g", 1}, {"mg", 1e-3}, {"kg", 1000}};
    return ParseMeasure(text, kMasses, "a mass", "0.255g, 255mg");
}

Result<Measure> ParsePercent(std::string_view text) {
    // The value stays a percentage and is not turned into a fraction: 40.00% gives 40.
    static const std::pair<std::string_view, double> kPercent[] = {{"%", 1}};
    return ParseMeasure(text, kPercent, "a percentage", "40.00%");
}

Result<Measure> ParseMolarMass(std::string_view text) {
    // Both forms have factor 1, so the value is in g/mol as typed; zero is refused as for the
    // other measures.
    static const std::pair<std::string_view, double> kMolarMass[] = {{"", 1}, {"g/mol", 1}};
    return ParseMeasure(text, kMolarMass, "a molar mass", "180.16, 180.16g/mol");
}

}  // namespace portalix::chem
