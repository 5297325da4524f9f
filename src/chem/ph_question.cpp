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
    const int given = Filled(fields.ka) + Filled(fields.pka) + Filled(fields.constant);
    if (given > 1)
        return InField(Filled(fields.constant) ? kPhConstant : kPhPka,
                       {"give Ka or pKa, not both", 0});
    auto readKa = [&](std::string_view text) -> std::optional<ChemError> {
        auto ka = ParseMeasure(text, kPlain, "Ka", "1.8e-5");
        if (!ka) return ka.error();
        request.ka = ka->value;
        request.kaFigures = ka->figures;
        return std::nullopt;
    };
    auto readPka = [&](std::string_view text) -> std::optional<ChemError> {
        auto pka = ParseMeasure(text, kPlain, "pKa", "4.74", true);
        if (!pka) return pka.error();
        request.ka = std::pow(10.0, -pka->value);
        // A logarithm's decimals are the figures of the number it stands for.
        request.kaFigures = std::max(1, DecimalsOf(Trimmed(text)));
        request.kaFromPka = true;
        return std::nullopt;
    };
    if (Filled(fields.ka))
        if (auto bad = readKa(fields.ka)) return InField(kPhKa, *bad);
    if (Filled(fields.pka))
        if (auto bad = readPka(fields.pka)) return InField(kPhPka, *bad);
    if (Filled(fields.constant)) {
        // The value read from where it stands, its columns counted in the field.
        constexpr std::string_view kPka = "pKa=";
        size_t start = fields.constant.find_first_not_of(' ');
        const bool pka = fields.constant.substr(start).starts_with(kPka);
        if (pka) start += kPka.size();
        const std::string_view value = fields.constant.substr(start);
        if (!Filled(value))
            return InField(kPhConstant, {"give the pKa after \"pKa=\": pKa=4.74", 0});
        if (auto bad = pka ? readPka(value) : readKa(value))
            return InField(kPhConstant, Within(*bad, start));
    }
    return request;
}

}  // namespace portalix::chem
