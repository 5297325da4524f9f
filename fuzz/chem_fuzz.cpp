// The chemistry engine over arbitrary text: the first byte picks what the
// rest is read as (a formula, an equation, or an amount).  Besides crashes
// and hangs it checks that an accepted formula has a finite positive mass
// and reads back the same from each of its printed forms, that an error
// points inside the text, and that every balance found really conserves
// each element and the charge.
#include <gmpxx.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "chem/amount.h"
#include "chem/balance.h"
#include "chem/equation.h"
#include "chem/formula.h"
#include "chem/given_amounts.h"
#include "chem/reacting.h"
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
            for (const std::string& c : result.coefficients) FUZZ_CHECK(mpz_class(c) > 0);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0:
            CheckFormula(text);
            break;
        case 1:
            CheckEquation(text);
            break;
        case 2:
            CheckAmount(text);
            break;
    }
    return 0;
}
