/*
 * Turns the typed fields of an empirical-formula question into one of three kinds of problem and
 * hands it to the matching solver. The parts field is first cut into blank-free pieces that
 * remember their place in the field, so that faults found in a piece can point back at the typed
 * text. Names among the pieces, or filled fields, then decide the kind: a heating is tested for
 * first, next a combustion analysis, and otherwise the pieces are plain shares. AnswerEmpirical
 * expects a question already read this way and tests the kinds in the same order.
 */
#include "chem/empirical_question.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "chem/field_words.h"

namespace portalix::chem {
namespace {

// "burnt=0.255g" or "Burnt 0.255g": a mass named `name` (any case); the
// length of its name and "=", or 0 for another part.
size_t MassName(std::string_view part, std::string_view name) {
    // The length is checked first so that part[k] stays in range. Only the part is lowered, so
    // `name` must be given in lower case.
    if (part.size() < name.size()) return 0;
    for (size_t k = 0; k < name.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(part[k])) != name[k]) return 0;
    // "burnt=0.255g" gives 6 and "Burnt0.255g" gives 5, so the mass starts at the returned index
    // either way. Only the beginning is matched; whatever follows is left for ParseMass to judge.
    return part.size() > name.size() && part[name.size()] == '=' ? name.size() + 1 : name.size();
}

// The mass of a combustion analysis's sample.
size_t BurntName(std::string_view part) {
    return MassName(part, "burnt");
}

// A hydrate's masses before and after heating ("hydrated=2.50g").
size_t HeatingName(std::string_view part) {
    // No text begins with both names, so at least one length is 0 and the larger is the match: 9
    // for "hydrated=", 10 for "anhydrous=".
    return std::max(MassName(part, "hydrated"), MassName(part, "anhydrous"));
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
            // The first character alone decides for symbols, so a lower-case "h=6.71%" does not
            // begin a part and is joined to the one before.
            const bool begins = std::isupper(static_cast<unsigned char>(word[0])) != 0 ||
                                BurntName(word) > 0 || HeatingName(word) > 0;
            // The first word opens a part whatever it is, which also keeps parts.back() valid. The
            // offset passed on with each word is what later lets fieldColumn lead back to the
            // field.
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
    // Each name includes its "=", so "N=" cannot match the start of "N2=" and the order does not
    // matter. Unlike "burnt", these are matched in capitals only.
    for (std::string_view name : {"CO2=", "H2O=", "NH3=", "N2=", "N="})
        if (text.starts_with(name)) return name.size();
    return 0;
}

// Gathers the faults of all the parts before returning, rather than stopping at the first. A
// `burnt` passed in fills its slot beforehand, so another "burnt=" among the parts counts as given
// twice.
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
            // N=, N2= and NH3= share one slot, so N=0.1g beside NH3=0.2g is refused as nitrogen
            // given twice.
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
        // The name without its "=" ("NH3") is the form NitrogenMass::as takes.
        if (slot == &nitrogen) nitrogenAs = std::string(text.substr(0, name - 1));
        auto mass = ParseMass(text.substr(name));
        if (!mass) {
            // The fault's column counts within the value, so the name's length is added before
            // mapping to the field: column 4 of "0.5x" is column 8 of "CO2=0.5x". A column of 0 is
            // taken as the value's first character.
            faults.add(
                any, mass.error().message,
                typed.fieldColumn(static_cast<int>(name) + std::max(mass.error().column, 1)));
            continue;
        }
        *slot = *mass;
    }
    // Reported only when nothing else is wrong, so a mass that failed to parse is not also called
    // missing. Past the next return all three are set and can be dereferenced.
    if (!any && !(burnt && co2 && h2o))
        faults.add(
            any, "a combustion analysis needs all three: the mass burnt, CO2=MASS and H2O=MASS", 0);
    if (any) return faults;
    Burning burning{*burnt, *co2, *h2o, std::nullopt};
    if (nitrogen) burning.nitrogen = NitrogenMass{nitrogen->value, nitrogenAs};
    return burning;
}

// One of a heating's masses and where a fault about it points.
struct HeatingMass {
    std::optional<Measure> mass;
    int field = kEmpiricalParts;
    int column = 0;
};

// A heating: the salt named alone, its hydrated and anhydrous masses, in
// fields of their own or among the parts (hydrated=2.50g anhydrous=1.60g).
Question<Heating> ReadHeating(const EmpiricalFields& fields, const std::vector<Squeezed>& typed) {
    // Stops at the first fault, since each one must name the field it belongs to. Masses from
    // their own fields are read first, then those among the parts; what remains must be the salt.
    HeatingMass hydrated, anhydrous;
    for (auto [slot, text, field] :
         {std::tuple{&hydrated, fields.hydrated, kEmpiricalHydrated},
          std::tuple{&anhydrous, fields.anhydrous, kEmpiricalAnhydrous}}) {
        if (!Filled(text)) continue;
        auto mass = ReadMeasure(ParseMass, text);
        if (!mass) return InField(field, mass.error());
        *slot = {*mass, field, static_cast<int>(text.find_first_not_of(' ')) + 1};
    }
    std::vector<const Squeezed*> rest;
    bool inParts = false;
    for (const Squeezed& part : typed) {
        const size_t name = HeatingName(part.text);
        if (name == 0) {
            rest.push_back(&part);
            continue;
        }
        inParts = true;
        HeatingMass& slot = MassName(part.text, "hydrated") > 0 ? hydrated : anhydrous;
        // The slot may have been filled by the mass's own field as well as by an earlier part;
        // either way the fault points at this part.
        if (slot.mass)
            return InField(
                kEmpiricalParts,
                {std::string(part.text.substr(0, name)) + " is given twice", part.fieldColumn(1)});
        auto mass = ParseMass(part.text.substr(name));
        if (!mass)
            return InField(kEmpiricalParts, {mass.error().message,
                                             part.fieldColumn(static_cast<int>(name) +
                                                              std::max(mass.error().column, 1))});
        slot = {*mass, kEmpiricalParts, part.fieldColumn(static_cast<int>(name) + 1)};
    }
    // The hints follow the way the masses were typed: with "hydrated=" among the parts, the bare
    // value for a separate field.
    const std::string hydratedName = inParts ? "hydrated=" : "";
    const std::string anhydrousName = inParts ? "anhydrous=" : "";
    if (!hydrated.mass)
        return InField(inParts ? kEmpiricalParts : kEmpiricalHydrated,
                       {"give the hydrated mass too, such as " + hydratedName + "2.50g", 0});
    if (!anhydrous.mass)
        return InField(inParts ? kEmpiricalParts : kEmpiricalAnhydrous,
                       {"give the anhydrous mass too, the mass after heating, such as " +
                            anhydrousName + "1.60g",
                        0});
    // Equal masses are refused too, because HydrateFromHeating needs a positive difference: 2.50 g
    // down to 1.60 g leaves 0.90 g of water.
    if (!(anhydrous.mass->value < hydrated.mass->value))
        return InField(anhydrous.field,
                       {"the anhydrous mass must be less than the hydrated: no water was lost",
                        anhydrous.column});
    // The column depends on what is wrong: the second part when there are several, 0 when there is
    // none, and the "=" when the only one has a value (column 6 of "CuSO4=1.60g").
    if (rest.size() != 1 || rest[0]->text.find('=') != std::string::npos)
        return InField(
            kEmpiricalParts,
            {"with the hydrated and anhydrous masses, name the salt alone, such as "
             "CuSO4",
             rest.size() > 1 ? rest[1]->fieldColumn(1)
             : rest.empty()  ? 0
                            : rest[0]->fieldColumn(static_cast<int>(rest[0]->text.find('=')) + 1)});
    auto salt = ParseFormula(rest[0]->text);
    if (!salt) {
        ChemError e = salt.error();
        e.column = rest[0]->fieldColumn(std::max(e.column, 1));
        return InField(kEmpiricalParts, e);
    }
    if (salt->IsElectron() || salt->charge != 0)
        return InField(kEmpiricalParts,
                       {"the salt is a neutral formula, such as CuSO4", rest[0]->fieldColumn(1)});
    Heating heating{*salt, *hydrated.mass, *anhydrous.mass};
    // HydrateFromHeating takes no table and weighs both salt and water from the salt's, so the
    // chosen table has to be set here.
    UseWeightTable(heating.salt, fields.table);
    return heating;
}

}  // namespace

// Returns the question with either `heating`, `burning` or `parts` filled, or a fault tied to its
// field.
Question<EmpiricalQuestion> ReadEmpiricalQuestion(const EmpiricalFields& fields) {
    const std::vector<Squeezed> typed = SplitParts(fields.parts);
    // The parts are needed even when the masses have fields of their own, since the salt or the
    // combustion products are named there.
    if (typed.empty())
        return InField(kEmpiricalParts,
                       {"give each element and its share, such as C=40.00% H=6.71%", 1});
    EmpiricalQuestion q;
    q.table = fields.table;
    // One heating name is enough to choose this kind, so a missing partner is reported as such
    // instead of the part being read as an element.
    if (Filled(fields.hydrated) || Filled(fields.anhydrous) ||
        std::any_of(typed.begin(), typed.end(),
                    [](const Squeezed& p) { return HeatingName(p.text) > 0; })) {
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
    // The burnt mass alone marks a combustion analysis; without it, CO2= and H2O= go to
    // ParseElementPart like other parts.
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
            if (q.parts.back().formula) UseWeightTable(*q.parts.back().formula, fields.table);
            // ParseElementPart counts columns in the squeezed text, while Empirical reports faults
            // at the columns stored here. In "C = 40.00 %" the value is at 3 squeezed but at 5 in
            // the field.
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

// A heating passes on the figures of the anhydrous mass and a combustion those of the burnt mass;
// plain parts each carry their own. The heating gets no table because its salt already holds it.
Result<EmpiricalResult> AnswerEmpirical(const EmpiricalQuestion& q) {
    if (q.heating)
        return HydrateFromHeating(q.heating->salt, q.heating->hydrated.value,
                                  q.heating->anhydrous.value, q.heating->anhydrous.figures);
    if (q.burning)
        return CombustionAnalysis(q.burning->burnt.value, q.burning->co2.value,
                                  q.burning->h2o.value, q.burning->burnt.figures, q.molarMass,
                                  q.burning->nitrogen, q.table);
    return Empirical(q.parts, q.molarMass, q.table);
}

}  // namespace portalix::chem
