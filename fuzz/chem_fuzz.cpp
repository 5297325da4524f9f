// The chemistry engine over arbitrary text: the first byte picks what the
// rest is read as (a formula, an equation, an amount, the parts of an
// empirical formula, a dilution, or a formula's oxidation states).  Besides crashes
// and hangs it checks that an accepted formula has a finite positive mass
// and reads back the same from each of its printed forms, that an error
// points inside the text, and that every balance found really conserves
// each element and the charge.
#include <gmpxx.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chem/amount.h"
#include "chem/balance.h"
#include "chem/empirical.h"
#include "chem/equation.h"
#include "chem/formula.h"
#include "chem/given_amounts.h"
#include "chem/oxidation.h"
#include "chem/oxidation_elements.h"
#include "chem/reacting.h"
#include "chem/solution.h"
#include "fuzz_check.h"

using namespace portalix::chem;

namespace {

void CheckError(const ChemError& error, std::string_view text) {
    FUZZ_CHECK(!error.message.empty());
    // Invalid UTF-8 may count a stray continuation byte as a character.
    FUZZ_CHECK(error.column >= 0 && static_cast<size_t>(error.column) <= text.size() + 1);
    // The further faults of the same reading point inside the text too.
    for (const ChemFault& fault : error.more) {
        FUZZ_CHECK(!fault.message.empty());
        FUZZ_CHECK(fault.column >= 0 && static_cast<size_t>(fault.column) <= text.size() + 1);
    }
}

bool SameAtoms(const Formula& a, const Formula& b) {
    if (a.atoms.size() != b.atoms.size() || a.charge != b.charge || a.electrons != b.electrons)
        return false;
    for (size_t i = 0; i < a.atoms.size(); ++i)
        if (a.atoms[i].element != b.atoms[i].element || a.atoms[i].count != b.atoms[i].count)
            return false;
    return true;
}

void CheckFormula(std::string_view text) {
    auto formula = ParseFormula(text);
    if (!formula) {
        CheckError(formula.error(), text);
        return;
    }
    const Formula& f = *formula;
    FUZZ_CHECK(std::isfinite(f.mass) && f.mass > 0);
    // A formula read by a rule says so; its plain form needs no rule.
    FUZZ_CHECK(f.written.empty() || !ReadingNote(f, true).empty());
    FUZZ_CHECK(f.IsElectron() || !f.atoms.empty());
    // The printed forms read back the same, where they fit the length limit
    // (subscripts take three bytes each).
    auto again = ParseFormula(f.plain);
    FUZZ_CHECK(
        f.plain.size() > kMaxFormulaBytes ||
        (again.ok() && again->plain == f.plain && SameAtoms(*again, f) && again->written.empty()));
    std::string unicode = UnicodeText(f.plain);
    auto unicodeAgain = ParseFormula(unicode);
    FUZZ_CHECK(unicode.size() > kMaxFormulaBytes ||
               (unicodeAgain.ok() && unicodeAgain->plain == f.plain));
    std::string hill = HillText(f);
    auto hillAgain = ParseFormula(hill);
    FUZZ_CHECK(hill.size() > kMaxFormulaBytes || (hillAgain.ok() && SameAtoms(*hillAgain, f)));
    double percent = 0;
    for (const CompositionPart& part : Composition(f)) percent += part.percent;
    FUZZ_CHECK(f.IsElectron() || std::fabs(percent - 100) < 1e-6);
}

// Every element and the charge sum to zero with reactants + and products -.
bool Conserves(const Equation& equation, const std::vector<std::string>& coefficients) {
    std::array<mpz_class, kElementIds> net;
    for (size_t i = 0; i < equation.species.size(); ++i) {
        mpz_class c(coefficients[i]);
        if (equation.species[i].side == Side::Product) c = -c;
        const Formula& f = equation.species[i].formula;
        for (const AtomCount& atom : f.atoms)
            net[atom.element] += c * mpz_class(static_cast<long>(atom.count));
        net[0] += c * f.charge;
    }
    for (const mpz_class& z : net)
        if (z != 0) return false;
    return true;
}

void CheckEquation(std::string_view text) {
    auto equation = ParseEquation(text);
    if (!equation) {
        CheckError(equation.error(), text);
        return;
    }
    CheckBalance(*equation);
    BalanceResult result = Balance(*equation);
    switch (result.status) {
        case BalanceStatus::Balanced:
            FUZZ_CHECK(result.coefficients.size() == equation->species.size());
            // Positive, except 0 where a species on both sides cancels.
            for (size_t i = 0; i < result.coefficients.size(); ++i) {
                const mpz_class c(result.coefficients[i]);
                bool bothSides = false;
                for (const Species& other : equation->species)
                    bothSides =
                        bothSides || (other.side != equation->species[i].side &&
                                      SameSpecies(other.formula, equation->species[i].formula));
                FUZZ_CHECK(c > 0 || (c == 0 && bothSides));
            }
            FUZZ_CHECK(Conserves(*equation, result.coefficients));
            break;
        case BalanceStatus::NotUnique:
            FUZZ_CHECK(result.basis.size() > 1);
            for (const auto& v : result.basis) FUZZ_CHECK(Conserves(*equation, v));
            break;
        case BalanceStatus::Impossible:
            FUZZ_CHECK(!result.reason.empty());
            break;
    }
    ReactRequest request;
    request.amounts.push_back({0, *ParseAmount("1.5mol")});
    auto reacted = React(*equation, request);
    if (reacted)
        for (const SpeciesQuantity& q : reacted->species)
            FUZZ_CHECK(std::isfinite(q.moles) && q.moles >= 0);
}

// A list of SPECIES=QUANTITY: every item's species is inside the text and
// its amount is as good as one read alone.
void CheckNamedAmounts(std::string_view text) {
    auto items = ParseNamedAmounts(text);
    if (!items) {
        CheckError(items.error(), text);
        return;
    }
    for (const NamedAmount& item : *items) {
        FUZZ_CHECK(!item.species.empty());
        FUZZ_CHECK(item.species.data() >= text.data() &&
                   item.species.data() + item.species.size() <= text.data() + text.size());
        FUZZ_CHECK(item.column >= 1 && static_cast<size_t>(item.column) <= text.size());
        if (item.amount.quantityGiven)
            FUZZ_CHECK(std::isfinite(item.amount.quantity) && item.amount.quantity > 0);
    }
}

void CheckAmount(std::string_view text) {
    CheckNamedAmounts(text);
    auto amount = ParseAmount(text);
    if (!amount) {
        CheckError(amount.error(), text);
        return;
    }
    if (amount->quantityGiven) FUZZ_CHECK(std::isfinite(amount->quantity) && amount->quantity > 0);
    if (amount->kind == Amount::Kind::Gas) {
        double volume = amount->gas.MolarVolume();
        FUZZ_CHECK(volume > 0);
    }
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t space = text.find(' ');
        if (space != 0) words.push_back(text.substr(0, space));
        if (space == std::string_view::npos) break;
        text.remove_prefix(space + 1);
    }
    return words;
}

// ELEMENT=NUMBER% or ELEMENT=MASS words, and an optional molar mass last.
void CheckEmpirical(std::string_view text) {
    std::vector<ElementPart> parts;
    std::optional<double> molarMass;
    for (std::string_view word : Words(text)) {
        auto part = ParseElementPart(word);
        if (part) {
            FUZZ_CHECK(std::isfinite(part->value) && part->value > 0);
            parts.push_back(*part);
        } else if (auto m = ParseMolarMass(word)) {
            molarMass = m->value;
        } else {
            CheckError(part.error(), word);
        }
    }
    auto result = Empirical(parts, molarMass);
    if (!result) return;
    for (double ratio : result->ratios) FUZZ_CHECK(std::isfinite(ratio) && ratio >= 1);
    if (!result->fits) return;
    for (int64_t count : result->counts) FUZZ_CHECK(count > 0);
    FUZZ_CHECK(std::isfinite(result->empiricalMass) && result->empiricalMass > 0);
}

// VOLUME@CONC CONC: a dilution; VOLUME alone or a CONC alone: their readers.
void CheckDilution(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.size() != 2) {
        for (std::string_view word : words) {
            auto volume = ParseVolume(word);
            if (volume) FUZZ_CHECK(std::isfinite(volume->value) && volume->value > 0);
            auto concentration = ParseConcentration(word);
            if (!concentration) CheckError(concentration.error(), word);
        }
        return;
    }
    auto stock = ParseAmount(words[0]);
    auto wanted = ParseConcentration(words[1]);
    if (!stock || !wanted) return;
    auto diluted = Dilute(*stock, *wanted);
    if (!diluted) return;
    FUZZ_CHECK(std::isfinite(diluted->finalDm3) && diluted->finalDm3 >= stock->quantity);
    FUZZ_CHECK(std::isfinite(diluted->waterDm3) && diluted->waterDm3 >= 0);
}

// Assigned states always add up to the charge, place by place too, and no
// place holds a state beyond its element's limits.
void CheckOxidation(std::string_view text) {
    auto formula = ParseFormula(text);
    if (!formula) return;
    const OxidationResult r = OxidationStates(*formula);
    FUZZ_CHECK(r.assigned || !r.reason.empty());
    if (!r.assigned) return;
    // Exactly: an average's denominator divides its element's count.
    int64_t sum = 0;
    for (const ElementState& s : r.states) {
        FUZZ_CHECK(s.state.denominator > 0);
        for (const AtomCount& a : formula->atoms) {
            if (a.element != s.element) continue;
            FUZZ_CHECK(a.count % s.state.denominator == 0);
            sum += s.state.numerator * (a.count / s.state.denominator);
        }
    }
    FUZZ_CHECK(sum == formula->charge);
    int64_t siteSum = 0;
    for (const ElementState& s : r.sites) {
        FUZZ_CHECK(s.state.denominator > 0 && s.atoms % s.state.denominator == 0);
        FUZZ_CHECK(s.state.Value() <= HighestState(s.element) &&
                   s.state.Value() >= LowestState(s.element));
        siteSum += s.state.numerator * (s.atoms / s.state.denominator);
    }
    FUZZ_CHECK(siteSum == formula->charge);
    for (const AtomCount& a : formula->atoms) {
        int64_t atoms = 0;
        for (const ElementState& s : r.sites)
            if (s.element == a.element) atoms += s.atoms;
        FUZZ_CHECK(atoms == a.count);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 6) {
        case 0:
            CheckFormula(text);
            break;
        case 1:
            CheckEquation(text);
            break;
        case 2:
            CheckAmount(text);
            break;
        case 3:
            CheckEmpirical(text);
            break;
        case 4:
            CheckDilution(text);
            break;
        case 5:
            CheckOxidation(text);
            break;
    }
    return 0;
}
