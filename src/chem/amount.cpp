#include "chem/amount.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "chem/number_format.h"

namespace portalix::chem {

namespace {

struct Number {
    double value = 0;
    int figures = 0;
};

// A number at the start of `text` (moving past it), or false when there is none.
bool TakeNumber(std::string_view& text, Number& number) {
    size_t i = 0;
    auto digits = [&] {
        size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i > start;
    };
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
    auto result = std::from_chars(written.data(), written.data() + written.size(), number.value);
    if (result.ec != std::errc() || !std::isfinite(number.value)) return false;
    number.figures = SignificantFigures(text.substr(0, mantissaEnd));
    text.remove_prefix(i);
    return true;
}

struct Unit {
    std::string_view name;
    Amount::Kind kind;  // Solution stands for any volume
    double factor;      // to grams, mol or dm3
};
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

constexpr std::string_view kConcentrationUnits[] = {"M", "mol/dm3", "mol/dm\u00B3", "mol/L",
                                                    "mol/l"};

// The column (1-based, in characters) at which `at`, a view into `text`,
// starts.
int ColumnOf(std::string_view text, std::string_view at) {
    const auto end = static_cast<size_t>(std::max<std::ptrdiff_t>(0, at.data() - text.data()));
    int column = 1;
    for (size_t i = 0; i < end && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
    return column;
}

bool Positive(const Number& n) {
    return n.value > 0;
}

}  // namespace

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
    std::string_view rest = text;
    // Errors point at what is being read when they are found.
    auto Error = [&](std::string message) {
        return ChemError{std::move(message), ColumnOf(text, rest)};
    };
    if (text == "RTP" || text == "rtp") return gas;
    if (text == "STP" || text == "stp") {
        gas.kind = GasConditions::Kind::Stp;
        return gas;
    }
    Number t, p;
    bool negative = !rest.empty() && rest[0] == '-';
    if (negative) rest.remove_prefix(1);
    if (!TakeNumber(rest, t))
        return Error(
            "gas conditions are RTP, STP or a temperature and pressure such as 25C,100kPa");
    if (negative) t.value = -t.value;
    const std::string_view temperatureNumber =
        text.substr(0, static_cast<size_t>(rest.data() - text.data()));
    if (rest.substr(0, 2) == "\u00B0" || rest.substr(0, 3) == "\u00B0C") rest.remove_prefix(2);
    if (!rest.empty() && rest[0] == 'K') {
        gas.kelvin = t.value;
        gas.temperatureText = std::string(temperatureNumber) + " K";
    } else if (!rest.empty() && rest[0] == 'C') {
        gas.kelvin = t.value + 273.15;
        gas.temperatureText = std::string(temperatureNumber) + " \u00B0C";
    } else {
        return Error("the temperature needs its unit: K or C (298K, 25C)");
    }
    rest.remove_prefix(1);
    if (rest.empty() || rest[0] != ',')
        return Error("write the temperature and the pressure as T,P (25C,100kPa)");
    rest.remove_prefix(1);
    const std::string_view pressureNumber = rest;
    if (!TakeNumber(rest, p)) return Error("the pressure is a number with its unit (100kPa, 1atm)");
    gas.pressureText = std::string(pressureNumber.substr(0, pressureNumber.size() - rest.size())) +
                       " " + std::string(rest);
    if (rest == "Pa") {
        gas.pascals = p.value;
    } else if (rest == "kPa") {
        gas.pascals = p.value * 1000;
    } else if (rest == "atm") {
        gas.pascals = p.value * 101325;
    } else if (rest == "bar") {
        gas.pascals = p.value * 100000;
    } else {
        return Error("the pressure needs its unit: Pa, kPa, atm or bar");
    }
    if (!(gas.kelvin > 0) || !std::isfinite(gas.kelvin)) {
        rest = text;
        return Error("the temperature must be above absolute zero");
    }
    if (!(gas.pascals > 0) || !std::isfinite(gas.pascals)) {
        rest = text.substr(text.find(',') + 1);
        return Error("the pressure must be more than 0");
    }
    gas.kind = GasConditions::Kind::Custom;
    gas.figures = std::min(t.figures, p.figures);
    return gas;
}

Result<Amount> ParseAmount(std::string_view text) {
    Amount amount;
    std::string_view rest = text;
    auto Error = [&](std::string message) {
        return ChemError{std::move(message), ColumnOf(text, rest)};
    };
    Number quantity;
    const Unit* unit = nullptr;
    if (!rest.empty() && rest[0] == '@') {
        amount.quantityGiven = false;
    } else {
        if (!TakeNumber(rest, quantity))
            return Error("an amount starts with a number (4.0g, 2mol, 25.0cm3@0.100M, 1.2dm3@RTP)");
        if (!Positive(quantity)) {
            rest = text;
            return Error("an amount must be more than 0");
        }
        size_t unitEnd = rest.find('@');
        std::string_view name = rest.substr(0, unitEnd);
        for (const Unit& u : kUnits)
            if (u.name == name) unit = &u;
        if (!unit)
            return Error("unknown unit \"" + std::string(name) +
                         "\": use g, kg, mg, mol, mmol, cm3, mL, dm3 or L");
        rest.remove_prefix(name.size());
        amount.kind = unit->kind;
        amount.quantity = quantity.value * unit->factor;
        amount.figures = quantity.figures;
        if (amount.kind != Amount::Kind::Solution) {
            if (!rest.empty()) return Error("only a volume takes @ (25.0cm3@0.100M, 1.2dm3@RTP)");
            return amount;
        }
    }
    if (rest.empty())
        return Error(
            "a volume needs @ and a concentration or gas conditions (25.0cm3@0.100M, 1.2dm3@RTP)");
    rest.remove_prefix(1);  // the @
    std::string_view condition = rest;
    Number concentration;
    if (TakeNumber(rest, concentration)) {
        bool known = false;
        for (std::string_view u : kConcentrationUnits) known = known || rest == u;
        if (known) {
            if (!Positive(concentration)) {
                rest = condition;
                return Error("a concentration must be more than 0");
            }
            amount.kind = Amount::Kind::Solution;
            amount.concentration = concentration.value;
            amount.figures = amount.quantityGiven ? std::min(amount.figures, concentration.figures)
                                                  : concentration.figures;
            return amount;
        }
    }
    auto gas = ParseGasConditions(condition);
    if (!gas) {
        if (rest.empty() && condition.size() != 0)
            return Error("a concentration needs its unit: M or mol/dm3 (0.100M)");
        if (!rest.empty() && rest.find(',') == std::string_view::npos &&
            rest.find('K') == std::string_view::npos && rest.find('C') == std::string_view::npos)
            return Error("unknown concentration unit \"" + std::string(rest) +
                         "\": use M or mol/dm3");
        ChemError e = gas.error();
        e.column += ColumnOf(text, condition) - 1;
        return e;
    }
    amount.kind = Amount::Kind::Gas;
    amount.gas = *gas;
    if (gas->figures && amount.quantityGiven)
        amount.figures = std::min(amount.figures, gas->figures);
    return amount;
}

namespace {

// NUMBER UNIT for one of `units` (name and factor to the measure's unit).
template <size_t N>
Result<Measure> ParseMeasure(std::string_view text,
                             const std::pair<std::string_view, double> (&units)[N],
                             const char* what, const char* example) {
    std::string_view rest = text;
    Number number;
    if (!TakeNumber(rest, number))
        return ChemError{std::string(what) + " is a number with its unit (" + example + ")", 1};
    if (!Positive(number)) return ChemError{std::string(what) + " must be more than 0", 1};
    for (const auto& [name, factor] : units) {
        if (rest != name) continue;
        const double value = number.value * factor;
        if (!std::isfinite(value)) return ChemError{std::string(what) + " is too large", 1};
        return Measure{value, number.figures};
    }
    return ChemError{std::string(what) + " needs its unit (" + example + ")", ColumnOf(text, rest)};
}

}  // namespace

Result<Measure> ParseVolume(std::string_view text) {
    static const std::pair<std::string_view, double> kVolumes[] = {
        {"cm3", 1e-3},   {"cm\u00B3", 1e-3}, {"mL", 1e-3}, {"ml", 1e-3}, {"dm3", 1},
        {"dm\u00B3", 1}, {"L", 1},           {"l", 1},     {"m3", 1000}, {"m\u00B3", 1000}};
    return ParseMeasure(text, kVolumes, "a volume", "250cm3, 0.250dm3, 25mL");
}

Result<Measure> ParseConcentration(std::string_view text) {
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
    static const std::pair<std::string_view, double> kPercent[] = {{"%", 1}};
    return ParseMeasure(text, kPercent, "a percentage", "40.00%");
}

}  // namespace portalix::chem
