/*
 * Turns the typed fields of a cell question into a CellQuestion, or into an error tied to the
 * field at fault. Couples are read first and reduced to a key of two Hill texts, by which they are
 * looked up in the table, matched with the user's own E° values and compared with each other.
 * HalfCellOf() then joins each couple with its E° and half-equation, from the table or found by
 * balancing. Concentrations come last, because an ion is accepted only if one of the finished
 * half-equations contains it.
 */
#include "chem/cell_question.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "chem/balance.h"
#include "chem/electrode_potentials.h"
#include "chem/field_words.h"
#include "chem/formula.h"

namespace portalix::chem {

namespace {

// A couple as its oxidised and reduced forms' Hill texts, which name it
// however it was typed.
struct CoupleKey {
    // The order counts: Cu2+/Cu and Cu/Cu2+ are different keys.
    std::string oxidised, reduced;
    bool operator==(const CoupleKey&) const = default;
};

// A couple without `entry` is still accepted, but HalfCellOf() then needs the user's E° for it and
// has ReductionOf() find its half-equation.
struct Couple {
    CoupleKey key;
    std::string text;             // as the table or the user writes it
    std::optional<size_t> entry;  // in the table
};

// `offset` is where `text` starts in the field, counted from 0, while the columns in errors count
// from 1, hence the + 1 here and in the functions below.
Result<std::string> HillOf(std::string_view text, size_t offset) {
    auto formula = ParseFormula(text);
    if (!formula) return Within(formula.error(), offset);
    if (formula->IsElectron())
        return ChemError{"a couple is of two species, not the electron",
                         static_cast<int>(offset) + 1};
    return HillText(*formula);
}

// The results are used without a check, so each couple in the table must be two formulas that
// parse, neither of them the electron, with a slash between.
CoupleKey KeyOf(const ElectrodeCouple& entry) {
    const std::string_view couple = entry.couple;
    const size_t slash = couple.find('/');
    return {*HillOf(couple.substr(0, slash), 0), *HillOf(couple.substr(slash + 1), 0)};
}

// Keys are compared instead of spellings, and the first entry that matches wins.
std::optional<size_t> EntryOf(const CoupleKey& key) {
    const auto table = ElectrodePotentials();
    for (size_t i = 0; i < table.size(); ++i)
        if (KeyOf(table[i]) == key) return i;
    return std::nullopt;
}

// "Cu2+/Cu" (any couple), or a short name of the table's ("Cu", "Cl2").
Result<Couple> ReadCouple(std::string_view field) {
    const std::string text = Trimmed(field);
    // `text` has lost its leading blanks; adding `lead` to a position in it gives the position in
    // the field, where errors must point.
    const size_t lead = field.find_first_not_of(' ');
    const size_t slash = text.find('/');
    const auto table = ElectrodePotentials();
    if (slash != std::string::npos) {
        if (text.find('/', slash + 1) != std::string::npos)
            return ChemError{"a couple is OXIDISED/REDUCED, such as Cu2+/Cu",
                             static_cast<int>(lead + text.find('/', slash + 1)) + 1};
        auto oxidised = HillOf(std::string_view(text).substr(0, slash), lead);
        if (!oxidised) return oxidised.error();
        auto reduced = HillOf(std::string_view(text).substr(slash + 1), lead + slash + 1);
        if (!reduced) return reduced.error();
        Couple couple{{*oxidised, *reduced}, text, std::nullopt};
        if (couple.key.oxidised == couple.key.reduced)
            return ChemError{"a couple is two different species, such as Cu2+/Cu",
                             static_cast<int>(lead) + 1};
        couple.entry = EntryOf(couple.key);
        // The table's spelling replaces the typed one, so later messages and the answer name the
        // couple in one way.
        if (couple.entry) couple.text = table[*couple.entry].couple;
        return couple;
    }
    auto hill = HillOf(text, lead);
    if (!hill) return hill.error();
    // A short name is matched by Hill text too. If several entries bear the name, the first in the
    // table is taken, so the table's order decides.
    for (size_t i = 0; i < table.size(); ++i) {
        bool named = false;
        ForEachWord(table[i].names, [&](std::string_view name, size_t) {
            named = named || *HillOf(name, 0) == *hill;
        });
        if (named) return Couple{KeyOf(table[i]), table[i].couple, i};
    }
    return ChemError{"the table has no couple of " + text +
                         ": write the couple with its E\u00B0, such as Zr4+/Zr=-1.45",
                     static_cast<int>(lead) + 1};
}

// "+0.34", "-0.76V", "0.80 V": the sign and decimals kept as typed.
Result<std::string> ReadVolts(std::string_view text, size_t offset) {
    // For "0.80 V" the V goes first and then the blank before it. A lone "V" is kept, so that it
    // fails as a number below.
    std::string value = Trimmed(text);
    if (value.size() > 1 && (value.back() == 'V' || value.back() == 'v')) value.pop_back();
    while (!value.empty() && value.back() == ' ') value.pop_back();
    // `digits` is where the number starts after an optional sign. The loop stops at a second point
    // or any other character, which leaves `i` short of the end.
    size_t i = value.empty() || (value[0] != '+' && value[0] != '-') ? 0 : 1;
    const size_t digits = i;
    bool point = false;
    for (; i < value.size(); ++i) {
        if (value[i] == '.' && !point)
            point = true;
        else if (value[i] < '0' || value[i] > '9')
            break;
    }
    // The tests also turn away a sign alone, a point alone and anything over 12 characters.
    // Exponents fail as well, since "e" stops the loop.
    if (value.empty() || i != value.size() || value.size() == digits ||
        value.find_first_of("0123456789") == std::string::npos || value.size() > 12)
        return ChemError{"an E\u00B0 is a number of volts, such as -0.76 or +0.34V",
                         static_cast<int>(offset) + 1};
    if (std::abs(std::strtod(value.c_str(), nullptr)) > 10)
        return ChemError{"an E\u00B0 lies within 10 V of the hydrogen electrode's 0 V",
                         static_cast<int>(offset) + 1};
    // Only a number other than zero gets the plus: "0.80" becomes "+0.80", and "0.00" stays as it
    // is.
    if (value[0] != '+' && value[0] != '-' && std::strtod(value.c_str(), nullptr) != 0)
        value.insert(0, "+");
    return value;
}

// OXIDISED + e- (+ H+ -> H2O) -> REDUCED, balanced, for a couple the table
// lacks: the couple's own species and the electrons must all take part.
Result<BalancedEquation> ReductionOf(const Couple& couple) {
    const std::string_view text = couple.text;
    const size_t slash = text.find('/');
    const std::string ox(text.substr(0, slash)), red(text.substr(slash + 1));
    // The plain form is tried first; H+ and water are brought in only if it fails. MnO4-/Mn2+
    // needs them for its oxygen: 1 MnO4-, 8 H+ and 5 electrons give 1 Mn2+ and 4 H2O, with a
    // charge of -1 + 8 - 5 = +2 on both sides.
    for (const std::string& written :
         {ox + " + e^- -> " + red, ox + " + H^+ + e^- -> " + red + " + H2O"}) {
        auto equation = ParseEquation(written);
        if (!equation) continue;
        BalanceResult balanced = Balance(*equation);
        if (balanced.status != BalanceStatus::Balanced) continue;
        // ox, e^-, red: the first two and the product after them.
        const std::vector<std::string>& c = balanced.coefficients;
        // Three species are ox, e^-, red at 0, 1, 2. Five are ox, H^+, e^-, red, H2O, which puts
        // the electron at 2 and red at 3; the comparison in the next line adds that extra 1.
        // Reordering the texts above would break these places.
        const size_t reduced = equation->species.size() == 3 ? 2 : 3;
        // A 0 means the species cancelled against the other side, so the equation would not be a
        // reduction of this couple.
        if (c[0] == "0" || c[1 + (reduced == 3)] == "0" || c[reduced] == "0") continue;
        return BalancedEquation{*equation, balanced.coefficients};
    }
    return ChemError{"no half-equation balances " + couple.text +
                         " with electrons, H+ and H2O: write it as OXIDISED/REDUCED",
                     0};
}

// The coefficient times the electrons its formula stands for, or 0 if the equation has none.
// CellWith() divides by this number.
int ElectronsOf(const BalancedEquation& reduction) {
    for (size_t i = 0; i < reduction.equation.species.size(); ++i)
        if (reduction.equation.species[i].formula.IsElectron())
            return std::atoi(reduction.coefficients[i].c_str()) *
                   static_cast<int>(reduction.equation.species[i].formula.electrons);
    return 0;
}

// An E° supplied by the user, with its couple already resolved so that it can be matched by key.
struct OwnValue {
    Couple couple;
    std::string volts;
};

// Each NAME=VALUE item of a field (blanks or commas between), given to
// `each(name, value, offset of name, offset of value)`, until the first
// fault: an item without "=" (`example` says what to write), or `each`'s.
template <class Each>
std::optional<ChemError> EachItem(std::string_view field, const char* example, Each each) {
    std::optional<ChemError> fault;
    ForEachWord(
        field,
        [&](std::string_view word, size_t offset) {
            // After a fault the remaining words are passed over, so the first one is what gets
            // reported.
            if (fault) return;
            const size_t equals = word.find('=');
            if (equals == std::string_view::npos) {
                // Points just past the word, where the "=" was expected.
                fault = ChemError{example, static_cast<int>(offset + word.size()) + 1};
                return;
            }
            fault =
                each(word.substr(0, equals), word.substr(equals + 1), offset, offset + equals + 1);
        },
        " ,");
    return fault;
}

Result<std::vector<OwnValue>> ReadOwnValues(std::string_view field) {
    std::vector<OwnValue> values;
    auto fault = EachItem(field, "give the couple and its E\u00B0: Cu2+/Cu=+0.34",
                          [&](std::string_view name, std::string_view value, size_t offset,
                              size_t valueOffset) -> std::optional<ChemError> {
                              auto couple = ReadCouple(name);
                              // ReadCouple() counts from the start of the name, so its error is
                              // shifted to the field. ReadVolts() is given its offset and its
                              // error goes back unchanged.
                              if (!couple) return Within(couple.error(), offset);
                              auto volts = ReadVolts(value, valueOffset);
                              if (!volts) return volts.error();
                              values.push_back({*couple, *volts});
                              return std::nullopt;
                          });
    if (fault) return *fault;
    return values;
}

Result<HalfCell> HalfCellOf(const Couple& couple, const std::vector<OwnValue>& own) {
    HalfCell cell;
    cell.couple = couple.text;
    const auto table = ElectrodePotentials();
    // There is no break, so if a couple is given twice the later value holds. The user's value
    // goes before the table's.
    for (const OwnValue& value : own)
        if (value.couple.key == couple.key) {
            cell.volts = value.volts;
            cell.given = true;
        }
    if (couple.entry) {
        const ElectrodeCouple& entry = table[*couple.entry];
        // The table's half-equation is used without a check and must parse. Its coefficients are
        // kept as written and not balanced again, so `electrons` belongs to that form of the
        // equation.
        auto equation = ParseEquation(entry.halfEquation);
        std::vector<std::string> coefficients;
        for (const Species& s : equation->species)
            coefficients.push_back(CoefficientText(s.coefficient));
        cell.reduction = {*equation, coefficients};
        // Compared as text, so the same E° with another number of decimals counts as different.
        // `tableVolts` stays empty if the two agree, and CellWith() then leaves the table's value
        // out of its note.
        if (cell.given && cell.volts != entry.volts) cell.tableVolts = entry.volts;
        if (!cell.given) cell.volts = entry.volts;
    } else {
        if (!cell.given)
            return ChemError{"the table has no E\u00B0 for " + couple.text + ": give it as " +
                                 couple.text + "=VALUE (volts)",
                             0};
        auto reduction = ReductionOf(couple);
        if (!reduction) return reduction.error();
        cell.reduction = *reduction;
    }
    cell.electrons = ElectronsOf(cell.reduction);
    return cell;
}

// "Zn2+=0.10M": each an ion of one of the two half-equations.
Result<std::vector<IonConcentration>> ReadConcentrations(std::string_view field,
                                                         const CellQuestion& cell) {
    std::vector<IonConcentration> read;
    auto fault = EachItem(
        field, "give the ion and its concentration: Zn2+=0.10M",
        [&](std::string_view name, std::string_view value, size_t offset,
            size_t valueOffset) -> std::optional<ChemError> {
            auto ion = ParseFormula(name);
            if (!ion) return Within(ion.error(), offset);
            const std::string hill = HillText(*ion);
            bool inCell = false;
            // Both half-cells must be filled in before this runs. The electron carries charge but
            // is no ion, so it is excluded by name.
            for (const HalfCell* half : {&cell.first, &cell.second})
                for (const Species& s : half->reduction.equation.species)
                    inCell = inCell || (s.formula.charge != 0 && !s.formula.IsElectron() &&
                                        HillText(s.formula) == hill);
            const int column = static_cast<int>(offset) + 1;
            if (!inCell)
                return ChemError{std::string(name) + " is no ion of the two half-equations",
                                 column};
            // Hill texts are compared, so two spellings of one ion count as the same, and the
            // message shows the spelling that came first.
            for (const IonConcentration& c : read)
                if (c.ion == hill) return ChemError{c.written + " is given twice", column};
            auto molar = ParseConcentration(value);
            if (!molar) return Within(molar.error(), valueOffset);
            // Keeps the leading number as typed, without its unit: "0.10M" gives "0.10", which
            // CellWith() puts into the text of Q.
            const std::string number(value.substr(0, value.find_first_not_of("0123456789.eE+-")));
            read.push_back({hill, std::string(name), molar->value, number});
            return std::nullopt;
        });
    if (fault) return *fault;
    return read;
}

}  // namespace

Question<CellQuestion> ReadCellQuestion(const CellFields& fields) {
    const std::string_view texts[] = {fields.first, fields.second};
    const CellField which[] = {kCellFirst, kCellSecond};
    // Both fields are tested before anything is read, so a missing half-cell is reported ahead of
    // faults in the other fields.
    for (int i = 0; i < 2; ++i)
        if (!Filled(texts[i]))
            return InField(which[i],
                           {"give the two half-cells: Zn and Cu, or Zn2+/Zn and Cu2+/Cu", 0});
    auto own = ReadOwnValues(fields.own);
    if (!own) return InField(kCellOwn, own.error());
    std::vector<Couple> couples;
    for (int i = 0; i < 2; ++i) {
        auto couple = ReadCouple(texts[i]);
        if (!couple) return InField(which[i], couple.error());
        couples.push_back(*couple);
    }
    // Compared by key, so one couple typed in two ways is still caught.
    if (couples[0].key == couples[1].key)
        return InField(
            kCellSecond,
            {"both half-cells are " + couples[0].text + ": a cell needs two different couples", 0});
    // An E° for a couple outside the cell is an error instead of being ignored, so that a mistyped
    // couple does not quietly leave the table's value in use.
    for (const OwnValue& value : *own)
        if (!(value.couple.key == couples[0].key) && !(value.couple.key == couples[1].key))
            return InField(kCellOwn,
                           {value.couple.text + " is not one of the cell's half-cells", 0});
    CellQuestion question;
    HalfCell* cells[] = {&question.first, &question.second};
    for (int i = 0; i < 2; ++i) {
        auto cell = HalfCellOf(couples[i], *own);
        if (!cell) return InField(which[i], cell.error());
        *cells[i] = *cell;
    }
    // `question` already holds both half-cells here, which the check of the ions relies on.
    auto concentrations = ReadConcentrations(fields.concentrations, question);
    if (!concentrations) return InField(kCellConcentrations, concentrations.error());
    question.concentrations = *concentrations;
    return question;
}

}  // namespace portalix::chem
