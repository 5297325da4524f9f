#include "chem/empirical_question.h"

#include <algorithm>
#include <cctype>

#include "chem/field_words.h"

namespace portalix::chem {
namespace {

// "burnt=0.255g" or "Burnt 0.255g": the mass of a combustion analysis's
// sample; the length of its name, or 0 for another part.
size_t BurntName(std::string_view part) {
    constexpr std::string_view kName = "burnt";
    if (part.size() < kName.size()) return 0;
    for (size_t k = 0; k < kName.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(part[k])) != kName[k]) return 0;
    return part.size() > kName.size() && part[kName.size()] == '=' ? kName.size() + 1
                                                                   : kName.size();
}

// The parts of the field, separated by blanks or commas, each with its
// blanks taken out ("C = 40.00 %" is C=40.00%).  A word that begins with a
// capital letter, or "burnt", begins a part (symbols do; numbers and units
// do not), unless the part before still waits for its value after "=".
std::vector<Squeezed> SplitParts(std::string_view field) {
    std::vector<Squeezed> parts;
    ForEachWord(
        field,
        [&](std::string_view word, size_t offset) {
            const bool begins =
                std::isupper(static_cast<unsigned char>(word[0])) != 0 || BurntName(word) > 0;
            if (parts.empty() || (begins && parts.back().text.back() != '=')) parts.emplace_back();
            parts.back().append(word, offset);
        },
        " ,");
    return parts;
}

// A combustion analysis's parts; `burnt` already known when it had a field
// of its own.
// The name of a combustion product weighed ("CO2=", "NH3="), or 0.
size_t ProductName(std::string_view text) {
    for (std::string_view name : {"CO2=", "H2O=", "NH3=", "N2=", "N="})
        if (text.starts_with(name)) return name.size();
    return 0;
}

Result<Burning> ReadBurning(const std::vector<Squeezed>& parts, std::optional<Measure> burnt) {
    std::optional<Measure> co2, h2o, nitrogen;
    std::string nitrogenAs;
    ChemError faults;
    bool any = false;
    for (const Squeezed& typed : parts) {
        const std::string_view text = typed.text;
        std::optional<Measure>* slot = nullptr;
        size_t name = BurntName(text);
        if (name > 0) {
            slot = &burnt;
        } else if ((name = ProductName(text)) > 0) {
            slot = text.starts_with("CO2") ? &co2 : text.starts_with("H2O") ? &h2o : &nitrogen;
        } else {
            faults.add(any,
                       "a combustion analysis is burnt=MASS CO2=MASS H2O=MASS (and N=, N2= or "
                       "NH3=MASS), such as burnt=0.255g CO2=0.561g H2O=0.306g",
                       typed.fieldColumn(1));
            continue;
        }
        if (*slot) {
            const std::string what =
                slot == &nitrogen ? "the nitrogen" : std::string(text.substr(0, name));
            faults.add(any, what + " is given twice", typed.fieldColumn(1));
            continue;
        }
        if (slot == &nitrogen) nitrogenAs = std::string(text.substr(0, name - 1));
        auto mass = ParseMass(text.substr(name));
        if (!mass) {
            faults.add(
                any, mass.error().message,
                typed.fieldColumn(static_cast<int>(name) + std::max(mass.error().column, 1)));
            continue;
        }
        *slot = *mass;
    }
    if (!any && !(burnt && co2 && h2o))
        faults.add(
            any, "a combustion analysis needs all three: the mass burnt, CO2=MASS and H2O=MASS", 0);
    if (any) return faults;
    Burning burning{*burnt, *co2, *h2o, std::nullopt};
    if (nitrogen) burning.nitrogen = NitrogenMass{nitrogen->value, nitrogenAs};
    return burning;
}

// A heating: the salt named alone, its hydrated and anhydrous masses.
Question<Heating> ReadHeating(const EmpiricalFields& fields, const std::vector<Squeezed>& typed) {
    if (!Filled(fields.hydrated))
        return InField(kEmpiricalHydrated, {"give the hydrated mass too, such as 2.50g", 0});
    if (!Filled(fields.anhydrous))
        return InField(kEmpiricalAnhydrous,
                       {"give the anhydrous mass too, the mass after heating, such as 1.60g", 0});
    auto hydrated = ReadMeasure(ParseMass, fields.hydrated);
    if (!hydrated) return InField(kEmpiricalHydrated, hydrated.error());
    auto anhydrous = ReadMeasure(ParseMass, fields.anhydrous);
    if (!anhydrous) return InField(kEmpiricalAnhydrous, anhydrous.error());
    const int start = static_cast<int>(fields.anhydrous.find_first_not_of(' ')) + 1;
    if (!(anhydrous->value < hydrated->value))
        return InField(
            kEmpiricalAnhydrous,
            {"the anhydrous mass must be less than the hydrated: no water was lost", start});
    if (typed.size() != 1 || typed[0].text.find('=') != std::string::npos)
        return InField(kEmpiricalParts,
                       {"with the hydrated and anhydrous masses, name the salt alone, such as "
                        "CuSO4",
                        typed.size() > 1
                            ? typed[1].fieldColumn(1)
                            : typed[0].fieldColumn(static_cast<int>(typed[0].text.find('=')) + 1)});
    auto salt = ParseFormula(typed[0].text);
    if (!salt) {
        ChemError e = salt.error();
        e.column = typed[0].fieldColumn(std::max(e.column, 1));
        return InField(kEmpiricalParts, e);
    }
    if (salt->IsElectron() || salt->charge != 0)
        return InField(kEmpiricalParts,
                       {"the salt is a neutral formula, such as CuSO4", typed[0].fieldColumn(1)});
    return Heating{*salt, *hydrated, *anhydrous};
}

}  // namespace

Question<EmpiricalQuestion> ReadEmpiricalQuestion(const EmpiricalFields& fields) {
    const std::vector<Squeezed> typed = SplitParts(fields.parts);
    if (typed.empty())
        return InField(kEmpiricalParts,
                       {"give each element and its share, such as C=40.00% H=6.71%", 1});
    EmpiricalQuestion q;
    if (Filled(fields.hydrated) || Filled(fields.anhydrous)) {
        auto heating = ReadHeating(fields, typed);
        if (!heating) return heating.error();
        if (Filled(fields.molarMass))
            return InField(kEmpiricalMolarMass,
                           {"a molar mass is for a formula from elements, not a hydrate", 1});
        q.heating = *heating;
        return q;
    }
    std::optional<Measure> burnt;
    if (Filled(fields.burnt)) {
        auto mass = ReadMeasure(ParseMass, fields.burnt);
        if (!mass) return InField(kEmpiricalBurnt, mass.error());
        burnt = *mass;
    }
    if (burnt || std::any_of(typed.begin(), typed.end(),
                             [](const Squeezed& p) { return BurntName(p.text) > 0; })) {
        auto burning = ReadBurning(typed, burnt);
        if (!burning) return InField(kEmpiricalParts, burning.error());
        q.burning = *burning;
    } else {
        for (const Squeezed& part : typed) {
            auto read = ParseElementPart(part.text);
            if (!read) {
                ChemError e = read.error();
                e.column = part.fieldColumn(e.column);
                return InField(kEmpiricalParts, e);
            }
            q.parts.push_back(*read);
            q.parts.back().column = part.fieldColumn(read->column);
            q.parts.back().valueColumn = part.fieldColumn(read->valueColumn);
        }
    }
    if (Filled(fields.molarMass)) {
        auto molarMass = ReadMeasure(ParseMolarMass, fields.molarMass);
        if (!molarMass) return InField(kEmpiricalMolarMass, molarMass.error());
        q.molarMass = molarMass->value;
    }
    return q;
}

}  // namespace portalix::chem
