/*
 * Reads typed quantities into numbers in one set of units (grams, mol, dm3, kelvin, pascals) and
 * keeps the significant figures beside them. TakeNumber reads the bare number for every reader
 * here. AmountText moves a cursor through amounts and gas conditions, alone or inside a longer
 * text, while ParseMeasure reads one number with a unit from a table that the small Parse
 * functions supply. Reading stops at the first fault, which is reported as a message and a column.
 * GasConditions and Amount then turn what was read into molar volumes and moles.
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

// The value is as typed, before a sign or a unit's factor is applied.
struct Number {
    double value = 0;
    int figures = 0;
};

// A number typed lies within these bounds: beyond them is no measurement,
// and products of a few such numbers keep every digit a double holds.
constexpr double kLargestNumber = 1e100;
// Three numbers at the bounds multiply to 1e300 or 1e-300, still within a double's normal range; a
// fourth would leave it.
constexpr double kSmallestNumber = 1e-100;
// More significant figures than a double tells apart are not computed with.
constexpr int kMaxFigures = 15;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Digits from the first nonzero one to the last: what must be held exactly.
int HeldFigures(std::string_view mantissa) {
    // Zeros at either end cost no precision, so 0.01200 holds 2 figures and 1200 also 2, while
    // 10.5 holds 3: the point lies inside the span but is not counted.
    size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    size_t last = mantissa.find_last_of("123456789");
    int figures = 0;
    for (size_t i = first; i <= last; ++i) figures += IsDigit(mantissa[i]);
    return figures;
}

// The digits of a decimal comma at text[at] ("0,250": ",250"), or 0 when
// no comma with digits after it stands there.
size_t DecimalCommaBytes(std::string_view text, size_t at) {
    // The count includes the comma itself, so ",250" gives 4. A comma followed by a blank gives 0,
    // which leaves "4.0g, 2mol" to be read as a list.
    if (at >= text.size() || text[at] != ',') return 0;
    size_t end = at + 1;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - at - 1 == 0 ? 0 : end - at;
}

// What the decimal comma at text[at] should have been, after the digits
// of `whole`: "write 0.250: a comma separates amounts".
std::string DecimalCommaAdvice(std::string_view whole, std::string_view text, size_t at) {
    // Callers make sure first that a decimal comma stands at this place: with a count of 0, bytes
    // - 1 would wrap round.
    const size_t bytes = DecimalCommaBytes(text, at);
    return "write " + std::string(whole) + "." + std::string(text.substr(at + 1, bytes - 1)) +
           ": a comma separates amounts";
}

// None and Fault both leave the text where it was. None lets the caller say what was expected
// there; Fault already has its message.
enum class Taken { Number, None, Fault };

// A number at the start of `text` (moving past it).  None when no number
// starts there; Fault, with `fault` saying why, for one that cannot be
// computed with as typed (hexadecimal, beyond the bounds, too many figures).
Taken TakeNumber(std::string_view& text, Number& number, std::string& fault) {
    size_t i = 0;
    auto digits = [&] {
        size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i > start;
    };
    bool whole = digits();
    // Without this check "0x1F" would be read as the number 0 with the unit "x1F". An "x" with no
    // hexadecimal digit after it is left for the unit to explain.
    if (i == 1 && text[0] == '0' && i + 1 < text.size() && (text[i] == 'x' || text[i] == 'X') &&
        IsHexDigit(text[i + 1])) {
        size_t end = i + 1;
        while (end < text.size() && IsHexDigit(text[end])) ++end;
        fault = QuotedText(text.substr(0, end)) +
                " is a hexadecimal number: write the number in decimal digits";
        return Taken::Fault;
    }
    bool fraction = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digits();
    }
    // "5." and ".5" are numbers, a lone "." is not. No sign is read here, so a caller that allows
    // one takes it off first.
    if (!whole && !fraction) return Taken::None;
    // Figures are counted up to here, without the exponent: 1.50e3 has 3.
    size_t mantissaEnd = i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t mark = i++;
        negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // Going back to the mark leaves the letter to be read as part of a unit.
        if (!digits()) i = mark;  // an "e" that starts no exponent is not part of the number
    }
    std::string_view written = text.substr(0, i);
    auto result = std::from_chars(written.data(), written.data() + written.size(), number.value);
    const bool beyond = result.ec == std::errc::result_out_of_range;
    if (result.ec != std::errc() && !beyond) return Taken::None;
    // For a number out of range from_chars stores no value, so the exponent's sign picks the
    // message: 1e-400 is too small, 1e400 too large. A typed 0 passes, since only the caller knows
    // whether 0 makes sense.
    const bool tooSmall =
        beyond ? negativeExponent : number.value != 0 && std::fabs(number.value) < kSmallestNumber;
    const bool tooLarge = beyond ? !negativeExponent : !(std::fabs(number.value) <= kLargestNumber);
    if (tooSmall || tooLarge) {
        fault =
            QuotedText(written) + (tooSmall ? " is smaller than any measurement (at least 1e-100)"
                                            : " is larger than any measurement (at most 1e100)");
        return Taken::Fault;
    }
    // The limit is on the figures that must be held, so a long run of zeros passes while
    // 0.1234567890123456, with 16, is refused.
    if (HeldFigures(text.substr(0, mantissaEnd)) > kMaxFigures) {
        fault = QuotedText(written) + " has more significant figures than can be computed with " +
                "(at most " + std::to_string(kMaxFigures) + ")";
        return Taken::Fault;
    }
    number.figures = SignificantFigures(text.substr(0, mantissaEnd));
    // The text moves on only now, when nothing can fail any more.
    text.remove_prefix(i);
    return Taken::Number;
}

// Names are compared whole and with their case, so "G" is not grams.
struct Unit {
    std::string_view name;
    Amount::Kind kind;  // Solution stands for any volume
    double factor;      // to grams, mol or dm3
};
// The factor takes 25.0cm3 to 0.025 dm3. A volume starts as Solution and becomes Gas in ReadAmount
// once gas conditions are found after its @.
constexpr Unit kUnits[] = {
    {"g", Amount::Kind::Mass, 1},
    {"kg", Amount::Kind::Mass, 1000},
    {"mg", Amount::Kind::Mass, 1e-3},
    {"mol", Amount::Kind::Moles, 1},
    {"mmol", Amount::Kind::Moles, 1e-3},
    {"cm3", Amount::Kind::Solution, 1e-3},
    {"cm\u00B3", Amount::Kind::Solution, 1e-3},
    {"cm^3", Amount::Kind::Solution, 1e-3},
    {"cc", Amount::Kind::Solution, 1e-3},
    {"mL", Amount::Kind::Solution, 1e-3},
    {"ml", Amount::Kind::Solution, 1e-3},
    {"dm3", Amount::Kind::Solution, 1},
    {"dm\u00B3", Amount::Kind::Solution, 1},
    {"dm^3", Amount::Kind::Solution, 1},
    {"L", Amount::Kind::Solution, 1},
    {"l", Amount::Kind::Solution, 1},
};

// The ways a concentration is written, with the factor to mol/dm3; some
// hold a blank ("mol dm-3").
constexpr std::pair<std::string_view, double> kConcentrationUnits[] = {
    {"M", 1},           {"mM", 1e-3},
    {"mol/dm3", 1},     {"mol/dm\u00B3", 1},
    {"mol/dm^3", 1},    {"mol/L", 1},
    {"mol/l", 1},       {"mol dm-3", 1},
    {"mol dm^-3", 1},   {"mol dm\u207B\u00B3", 1},
    {"mol L-1", 1},     {"mol l-1", 1},
    {"mmol/dm3", 1e-3}, {"mmol/L", 1e-3}};

// Asks whether a unit may end here, so that "M" is not found at the start of a longer word such as
// "Mg".
bool EndsWord(std::string_view text, size_t at) {
    return at >= text.size() || text[at] == ' ' || text[at] == '\t' || text[at] == ',' ||
           text[at] == '@' || text[at] == '=';
}

// The concentration unit written at text[at], the longest that fits, or null.
const std::pair<std::string_view, double>* ConcentrationUnitAt(std::string_view text, size_t at) {
    // The table is matched against the text itself because a unit such as "mol dm-3" holds a
    // blank, at which Word would stop. The place must not lie past the end of the text, or substr
    // throws.
    const std::pair<std::string_view, double>* found = nullptr;
    for (const auto& unit : kConcentrationUnits)
        if (text.substr(at, unit.first.size()) == unit.first &&
            EndsWord(text, at + unit.first.size()) &&
            (!found || unit.first.size() > found->first.size()))
            found = &unit;
    return found;
}

// The column (1-based, in characters) at which `at`, a view into `text`,
// starts.
int ColumnOf(std::string_view text, std::string_view at) {
    // An empty view left at the end of the text still points into it, so a missing unit is
    // reported just after the last character.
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
    // The reader keeps a view of the text and a reference to the caller's error, so both must
    // outlive it.
    AmountText(std::string_view text, size_t at, int firstColumn, ChemError& error)
        : text_(text), at_(at), firstColumn_(firstColumn), error_(error) {}

    size_t At() const { return at_; }
    bool ReadAmount(Amount& amount);
    bool ReadConditions(GasConditions& gas);

  private:
    int Column(size_t at) const { return ColumnAt(text_, at, firstColumn_); }
    // Returns false in every case, so a reader can record the fault and leave in one statement.
    bool Fail(std::string message, size_t at) {
        error_ = {std::move(message), Column(at)};
        return false;
    }
    void SkipBlanks() {
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    }
    // A number at the cursor; a fault in it is the error, at its start.
    Taken NumberHere(Number& number) {
        // TakeNumber shortens its own view; the cursor is found again from the length that is
        // left. On a fault it has not moved, so the column is the number's start.
        std::string_view rest = text_.substr(at_);
        std::string fault;
        const Taken taken = TakeNumber(rest, number, fault);
        if (taken == Taken::Fault) Fail(std::move(fault), at_);
        if (taken == Taken::Number) at_ = text_.size() - rest.size();
        return taken;
    }
    // A decimal comma right after the number that started at `start`.
    bool DecimalComma(size_t start) {
        // True means that the error is already set and the caller must give up. For "4,0g" the
        // start is the 4 and the message begins "write 4.0".
        if (!DecimalCommaBytes(text_, at_)) return false;
        Fail(DecimalCommaAdvice(text_.substr(start, at_ - start), text_, at_), at_);
        return true;
    }
    // A unit: the characters up to a blank, a comma, "@", "=" or the end.
    std::string_view Word() {
        // The word may be empty, which callers take as a missing unit. A slash does not end it, so
        // "mol/dm3" stays whole, while the comma in "25C,100kPa" does.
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

// Reads the T of "T,P" and leaves the cursor after its unit. For 25C it sets 298.15 K, 2 figures
// and the text "25 °C"; the typed form is kept for showing, the kelvins for computing.
bool AmountText::ReadTemperature(GasConditions& gas, size_t start) {
    Number t;
    const size_t numberAt = at_;
    // The minus is taken here because TakeNumber reads no sign; the number's text below still
    // includes it.
    const bool negative = at_ < text_.size() && text_[at_] == '-';
    if (negative) ++at_;
    const Taken taken = NumberHere(t);
    if (taken == Taken::Fault) return false;
    if (taken == Taken::None)
        return Fail(
            "gas conditions are RTP, STP, STP100kPa or a temperature and pressure such as "
            "25C,100kPa",
            at_);
    if (negative) t.value = -t.value;
    // A comma after the number is ambiguous. In "25,5C" the digits after it lead to a temperature
    // unit, so it is a decimal comma; in "25,100kPa" they do not, so the comma separates the
    // pressure and the complaint is the missing unit. \xC2 is the first byte of the degree sign in
    // UTF-8.
    if (const size_t comma = DecimalCommaBytes(text_, at_);
        comma && at_ + comma < text_.size() &&
        std::string_view("CK\xC2").find(text_[at_ + comma]) != std::string_view::npos &&
        DecimalComma(numberAt))
        return false;
    const std::string number(text_.substr(numberAt, at_ - numberAt));
    SkipBlanks();
    std::string_view rest = text_.substr(at_);
    // The degree sign takes two bytes, so with its C the cursor moves by 3.
    if (rest.substr(0, 3) == "\u00B0C" || (!rest.empty() && rest[0] == 'C')) {
        at_ += rest[0] == 'C' ? 1 : 3;
        gas.kelvin = t.value + 273.15;
        gas.temperatureText = number + " \u00B0C";
    } else if (!rest.empty() && rest[0] == 'K') {
        ++at_;
        gas.kelvin = t.value;
        gas.temperatureText = number + " K";
    } else {
        return Fail("the temperature needs its unit: K or C (298K, 25C)", at_);
    }
    // -273.15C comes to 0 K and is refused too, as a molar volume of 0 could not be divided by.
    if (!(gas.kelvin > 0) || !std::isfinite(gas.kelvin))
        return Fail("the temperature must be above absolute zero", start);
    gas.figures = t.figures;
    return true;
}

// Tries the named conditions first, then a temperature and a pressure. Success leaves the cursor
// just after what was read, so that an amount within a list can end there.
bool AmountText::ReadConditions(GasConditions& gas) {
    SkipBlanks();
    const size_t start = at_;
    {
        const size_t mark = at_;
        const std::string_view word = Word();
        if (word == "RTP" || word == "rtp") {
            // Clearing is enough for RTP, the state the other names then change; it also drops any
            // temperature or pressure from before.
            gas = {};
            return true;
        }
        if (word == "STP" || word == "stp" || word == "STP1atm") {
            gas = {};
            gas.kind = GasConditions::Kind::Stp;
            return true;
        }
        if (word == "STP100kPa" || word == "IUPAC") {
            gas = {};
            gas.kind = GasConditions::Kind::Stp100kPa;
            return true;
        }
        // Word has passed over "25C" while looking for a name, so the temperature has to start
        // again from the mark.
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
    const Taken taken = NumberHere(p);
    // A comma straight after the pressure's digits can only be a decimal one, as its unit has not
    // come yet: "25C,101,3kPa" is told to write 101.3.
    if (taken == Taken::Fault || DecimalComma(pressureAt)) return false;
    if (taken == Taken::None)
        return Fail("the pressure is a number with its unit (100kPa, 1atm)", at_);
    const std::string_view pressureNumber = text_.substr(pressureAt, at_ - pressureAt);
    SkipBlanks();
    const size_t unitAt = at_;
    const std::string_view unit = Word();
    if (unit == "Pa") {
        gas.pascals = p.value;
    } else if (unit == "kPa") {
        gas.pascals = p.value * 1000;
    } else if (unit == "atm") {
        gas.pascals = p.value * 101325;
    } else if (unit == "bar") {
        gas.pascals = p.value * 100000;
    } else {
        return Fail("the pressure needs its unit: Pa, kPa, atm or bar", unitAt);
    }
    // MolarVolume divides by the pressure, so 0 must not get through.
    if (!(gas.pascals > 0) || !std::isfinite(gas.pascals))
        return Fail("the pressure must be more than 0", pressureAt);
    gas.pressureText = std::string(pressureNumber) + " " + std::string(unit);
    gas.kind = GasConditions::Kind::Custom;
    // The less precise of the two decides: 25.0C,1.0atm has 3 and 2 figures and counts as 2.
    gas.figures = std::min(gas.figures, p.figures);
    return true;
}

// Reads a mass or moles ("4.0g"), or a volume with @ and a concentration or gas conditions, either
// side of which may be left open. The cursor ends after the amount and what follows is the
// caller's concern. After a failure the amount may be half filled and is not to be used.
bool AmountText::ReadAmount(Amount& amount) {
    amount = {};
    SkipBlanks();
    const size_t start = at_;
    // The "?" is only stepped over; the missing volume is recorded below, where "@0.100M" and
    // "?@0.100M" are treated alike.
    if (at_ < text_.size() && text_[at_] == '?') {
        ++at_;
        SkipBlanks();
        if (at_ == text_.size() || text_[at_] != '@')
            return Fail(
                "\"?\" stands for the volume to be found and needs @ and the concentration "
                "(HCl=?@0.100M)",
                start);
    }
    if (at_ < text_.size() && text_[at_] == '@') {
        amount.quantityGiven = false;
    } else {
        Number quantity;
        const Taken taken = NumberHere(quantity);
        if (taken == Taken::Fault || DecimalComma(start)) return false;
        if (taken == Taken::None)
            return Fail("an amount starts with a number (4.0g, 2mol, 25.0cm3@0.100M, 1.2dm3@RTP)",
                        at_);
        // This catches 0, on which nothing could be computed; a minus sign has already failed as
        // no number.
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
        amount.kind = unit->kind;
        // For 25.0cm3 this stores 0.025 dm3 and 3 figures. The quantity keeps a count of its own,
        // because the overall one may still be lowered by what follows the @.
        amount.quantity = quantity.value * unit->factor;
        amount.figures = amount.quantityFigures = quantity.figures;
        // Blanks are skipped only to look for an @. A mass or moles puts the cursor back, so the
        // blank before the next amount of a list stays unread.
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
    // What follows the @ may be a concentration or a temperature, and both can start with a
    // number. The place is kept so that it can be read a second time as gas conditions.
    const size_t condition = at_;
    if (at_ < text_.size() && text_[at_] == '?') {
        if (!amount.quantityGiven)
            return Fail("only one of the volume and the concentration may be \"?\"", condition);
        ++at_;
        // The kind is already Solution from the volume's unit, and the figures stay those of the
        // volume.
        amount.concentrationGiven = false;
        return true;
    }
    Number concentration;
    const Taken taken = NumberHere(concentration);
    if (taken == Taken::Fault) return false;
    if (taken == Taken::Number) {
        // In "0,100M" a concentration unit follows the digits, so the comma is a decimal one.
        // Otherwise it may separate a temperature from its pressure, and ReadConditions judges it.
        if (const size_t comma = DecimalCommaBytes(text_, at_);
            comma && ConcentrationUnitAt(text_, at_ + comma) && DecimalComma(condition))
            return false;
        SkipBlanks();
        const size_t unitAt = at_;
        // This comes before Word, which would cut "mol dm-3" down to "mol".
        if (const auto* known = ConcentrationUnitAt(text_, at_)) {
            at_ += known->first.size();
            if (!Positive(concentration))
                return Fail("a concentration must be more than 0", condition);
            amount.kind = Amount::Kind::Solution;
            amount.concentration = concentration.value * known->second;
            amount.concentrationFigures = concentration.figures;
            amount.figures = amount.quantityGiven ? std::min(amount.figures, concentration.figures)
                                                  : concentration.figures;
            return true;
        }
        const std::string_view unit = Word();
        // A word that begins like a temperature unit is no fault yet: the number is read again
        // below as gas conditions.
        const bool temperature =
            !unit.empty() && (unit[0] == 'K' || unit[0] == 'C' || unit.substr(0, 2) == "\u00B0");
        if (unit.empty()) {
            // A comma and a number after it: a temperature without its unit.
            size_t next = unitAt;
            while (next < text_.size() && (IsBlank(text_[next]) || text_[next] == ',')) ++next;
            // "1.2dm3@25,100kPa" looks like conditions whose temperature lacks its unit, so
            // ReadConditions gets to say that, in place of a complaint about a concentration.
            const bool pressure = unitAt < text_.size() && text_[unitAt] == ',' &&
                                  next < text_.size() && text_[next] >= '0' && text_[next] <= '9';
            if (!pressure)
                return Fail("a concentration needs its unit: M or mol/dm3 (0.100M)", unitAt);
        } else if (!temperature) {
            return Fail("unknown concentration unit " + QuotedText(unit) + ": use M or mol/dm3",
                        unitAt);
        }
        at_ = condition;
    }
    GasConditions gas;
    if (!ReadConditions(gas)) return false;
    // Replaces the Solution that the volume's unit had set.
    amount.kind = Amount::Kind::Gas;
    amount.gas = gas;
    // A count of 0 in the conditions sets no limit, so the volume's own figures stand.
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
    // Walking to the place by whole characters lets the message name a character of several bytes
    // and give its column.
    TextCursor cur(text, 1);
    while (cur.Position() < at) cur.Advance();
    error = {DescribeCharacter(cur.Peek()) + " is not expected here", cur.Column()};
    return false;
}

}  // namespace

double GasConditions::MolarVolume() const {
    switch (kind) {
        case Kind::Rtp:
            return kRtpMolarVolume;
        case Kind::Stp:
            return kStpMolarVolume;
        case Kind::Stp100kPa:
            return kStp100kPaMolarVolume;
        case Kind::Custom:
            // V = RT/P in m3, times 1000 for dm3: 298.15 K and 100000 Pa give about 24.8 dm3/mol.
            // ReadConditions sets Custom only with a pressure above 0.
            return 1000.0 * kGasConstant * kelvin / pascals;
    }
    return kRtpMolarVolume;
}

std::string GasConditions::Text() const {
    if (kind == Kind::Rtp) return "RTP";
    if (kind == Kind::Stp) return "STP";
    if (kind == Kind::Stp100kPa) return "STP (100 kPa)";
    char text[96];
    std::snprintf(text, sizeof text, "%g K, %g Pa", kelvin, pascals);
    return text;
}

std::string GasConditions::Described() const {
    if (kind == Kind::Rtp) return "RTP (24.0 dm3/mol)";
    if (kind == Kind::Stp) return "STP (273.15 K, 1 atm: 22.4 dm3/mol)";
    if (kind == Kind::Stp100kPa) return "STP (273.15 K, 100 kPa: 22.7 dm3/mol)";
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

bool ReadAmountAt(std::string_view text, size_t& at, int firstColumn, Amount& amount,
                  ChemError& error) {
    // The caller's place moves only on success; on failure it still marks the start of the amount.
    AmountText reader(text, at, firstColumn, error);
    if (!reader.ReadAmount(amount)) return false;
    at = reader.At();
    return true;
}

// The unit table fixes both what is accepted and the unit of the result; `what` and `example` only
// word the messages. For 250cm3 read as a volume the result is 0.25 with the figures of "250".
Result<Measure> ParseMeasure(std::string_view text, MeasureUnits units, const char* what,
                             const char* example, bool signedValue) {
    // Blanks may stand around the whole and between the number and its unit.
    std::string_view rest = text;
    auto skipBlanks = [&rest] {
        while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    };
    skipBlanks();
    const int numberColumn = ColumnOf(text, rest);
    double sign = 1;
    if (signedValue && !rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        sign = rest.front() == '-' ? -1 : 1;
        rest.remove_prefix(1);
    }
    Number number;
    std::string fault;
    // Kept from before the number is taken, so that the difference in length tells how many bytes
    // it had.
    const std::string_view numberText = rest;
    const Taken taken = TakeNumber(rest, number, fault);
    if (taken == Taken::Fault) return ChemError{std::move(fault), numberColumn};
    // A measure without a unit (Ka, pKa) is no number "with its unit".
    const bool plain = units.size() == 1 && units.front().first.empty();
    const std::string shape = std::string(what) +
                              (plain ? " is a number (" : " is a number with its unit (") +
                              example + ")";
    if (taken == Taken::None) return ChemError{shape, numberColumn};
    const size_t numberBytes = numberText.size() - rest.size();
    if (DecimalCommaBytes(numberText, numberBytes))
        return ChemError{
            DecimalCommaAdvice(numberText.substr(0, numberBytes), numberText, numberBytes),
            ColumnOf(text, rest)};
    // A signed measure may be 0 or negative; any other is refused at 0 here, and a minus sign has
    // already failed as no number.
    if (!signedValue && !Positive(number))
        return ChemError{std::string(what) + " must be more than 0", numberColumn};
    number.value *= sign;
    skipBlanks();
    std::string_view unit = rest;
    while (!unit.empty() && IsBlank(unit.back())) unit.remove_suffix(1);
    // The unit must match a name whole, inner blanks included, as in "% w/v". An empty name in the
    // table accepts a number with no unit.
    for (const auto& [name, factor] : units) {
        if (unit != name) continue;
        const double value = number.value * factor;
        // The bounds hold for the typed number, so the product with the factor is checked on its
        // own.
        if (!std::isfinite(value))
            return ChemError{std::string(what) + " is too large", numberColumn};
        return Measure{value, number.figures};
    }
    return ChemError{plain ? shape : std::string(what) + " needs its unit (" + example + ")",
                     ColumnOf(text, rest)};
}

Result<Measure> ParseVolume(std::string_view text) {
    static const std::pair<std::string_view, double> kVolumes[] = {
        {"cm3", 1e-3}, {"cm\u00B3", 1e-3}, {"cm^3", 1e-3},    {"cc", 1e-3}, {"mL", 1e-3},
        {"ml", 1e-3},  {"dm3", 1},         {"dm\u00B3", 1},   {"dm^3", 1},  {"L", 1},
        {"l", 1},      {"m3", 1000},       {"m\u00B3", 1000}, {"m^3", 1000}};
    return ParseMeasure(text, kVolumes, "a volume", "250cm3, 0.250dm3, 25mL");
}

Result<Measure> ParseConcentration(std::string_view text) {
    return ParseMeasure(text, kConcentrationUnits, "a concentration", "0.100M, 0.100mol/dm3");
}

Result<Measure> ParseMassConcentration(std::string_view text) {
    // A percentage w/v is grams in 100 cm3, hence the factor 10: 0.9%w/v is 9 g/dm3. Parts per
    // million count as mg/dm3, so 25ppm is 0.025 g/dm3.
    static const std::pair<std::string_view, double> kMassConcentrations[] = {
        {"g/dm3", 1},   {"g/dm\u00B3", 1}, {"g/dm^3", 1},           {"g/L", 1},   {"g/l", 1},
        {"g dm-3", 1},  {"g dm^-3", 1},    {"g dm\u207B\u00B3", 1}, {"g L-1", 1}, {"mg/dm3", 1e-3},
        {"mg/L", 1e-3}, {"mg/l", 1e-3},    {"mg/dm\u00B3", 1e-3},   {"%w/v", 10}, {"% w/v", 10},
        {"%", 10},      {"ppm", 1e-3}};
    return ParseMeasure(text, kMassConcentrations, "a mass concentration",
                        "20.0g/dm3, 0.9%w/v, 25ppm");
}

Result<Measure> ParseMass(std::string_view text) {
    static const std::pair<std::string_view, double> kMasses[] = {
        {"g", 1}, {"mg", 1e-3}, {"kg", 1000}};
    return ParseMeasure(text, kMasses, "a mass", "0.255g, 255mg");
}

Result<Measure> ParsePercent(std::string_view text) {
    // The result stays a percentage: 40.00% gives 40, not 0.4.
    static const std::pair<std::string_view, double> kPercent[] = {{"%", 1}};
    return ParseMeasure(text, kPercent, "a percentage", "40.00%");
}

Result<Measure> ParseMolarMass(std::string_view text) {
    // The empty name lets a bare 180.16 stand for g/mol.
    static const std::pair<std::string_view, double> kMolarMass[] = {{"", 1}, {"g/mol", 1}};
    return ParseMeasure(text, kMolarMass, "a molar mass", "180.16, 180.16g/mol");
}

Result<Measure> ParseCurrent(std::string_view text) {
    static const std::pair<std::string_view, double> kCurrents[] = {{"A", 1}, {"mA", 1e-3}};
    return ParseMeasure(text, kCurrents, "a current", "2.00A, 250mA");
}

Result<Measure> ParseDuration(std::string_view text) {
    // The result is in seconds: 1.5h gives 5400.
    static const std::pair<std::string_view, double> kTimes[] = {
        {"s", 1}, {"min", 60}, {"h", 3600}};
    return ParseMeasure(text, kTimes, "a time", "90s, 30min, 1.5h");
}

}  // namespace portalix::chem
