#include "chem/ph_question.h"

#include <cmath>

#include "chem/amount.h"
#include "chem/field_words.h"
#include "chem/given_amounts.h"
#include "chem/number_format.h"

namespace portalix::chem {

namespace {

constexpr std::pair<std::string_view, double> kPlain[] = {{"", 1}};

}  // namespace

Question<PhRequest> ReadPhQuestion(const PhFields& fields) {
    PhRequest request;
    if (!Filled(fields.solutes))
        return InField(kPhSolutes, {"give the solute and its concentration: HCl=0.0100M", 0});
    std::optional<FieldError> fault;
    ForEachWord(fields.solutes, [&](std::string_view word, size_t offset) {
        if (fault) return;
        auto named = ReadNamedQuantity(word, static_cast<int>(offset) + 1);
        if (!named) {
            fault = InField(kPhSolutes, named.error());
            return;
        }
        if (!named->species) {
            fault =
                InField(kPhSolutes, {"name the solute: HCl=0.0100M", static_cast<int>(offset) + 1});
            return;
        }
        const std::string quantity = Trimmed(named->quantity);
        if (quantity.starts_with('-')) {
            fault =
                InField(kPhSolutes, InQuantity(*named, {"a concentration cannot be negative", 0}));
            return;
        }
        auto conc = ParseConcentration(named->quantity);
        if (!conc) {
            fault = InField(kPhSolutes, InQuantity(*named, conc.error()));
            return;
        }
        request.solutes.push_back(
            {WithoutState(named->species->plain), conc->value, conc->figures});
    });
    if (fault) return *fault;
    if (Filled(fields.ka) && Filled(fields.pka))
        return InField(kPhPka, {"give Ka or pKa, not both", 0});
    if (Filled(fields.ka)) {
        auto ka = ParseMeasure(fields.ka, kPlain, "Ka", "1.8e-5");
        if (!ka) return InField(kPhKa, ka.error());
        request.ka = ka->value;
        request.kaFigures = ka->figures;
    }
    if (Filled(fields.pka)) {
        auto pka = ParseMeasure(fields.pka, kPlain, "pKa", "4.74", true);
        if (!pka) return InField(kPhPka, pka.error());
        request.ka = std::pow(10.0, -pka->value);
        // A logarithm's decimals are the figures of the number it stands for.
        request.kaFigures = std::max(1, DecimalsOf(Trimmed(fields.pka)));
        request.kaFromPka = true;
    }
    return request;
}

}  // namespace portalix::chem
