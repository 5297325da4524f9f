/*
 * Turns the text fields of a pH question into a PhRequest, or into an error tied to the field at
 * fault. The solutes are read first, word by word, then at most one acid constant, which may come
 * from the Ka field, the pKa field or a combined field that takes either. The number of solutes
 * and whether they belong together are left to SolutionPh.
 */
#include "chem/ph_question.h"

#include <cmath>

#include "chem/amount.h"
#include "chem/field_words.h"
#include "chem/given_amounts.h"
#include "chem/number_format.h"

namespace portalix::chem {

namespace {

// One entry with factor 1, shared by Ka and pKa, since neither is scaled.
constexpr std::pair<std::string_view, double> kPlain[] = {{"", 1}};

}  // namespace

Result<AcidConstant> ReadKa(std::string_view text) {
    auto ka = ParseMeasure(text, kPlain, "Ka", "1.8e-5");
    if (!ka) return ka.error();
    return AcidConstant{ka->value, ka->figures, false};
}

// The decimals of a pKa become the figures of its Ka: 4.74 gives 1.8e-5 to two. A whole number
// such as 5 counts as one figure.
Result<AcidConstant> ReadPka(std::string_view text) {
    auto pka = ParseMeasure(text, kPlain, "pKa", "4.74", true);
    if (!pka) return pka.error();
    return AcidConstant{std::pow(10.0, -pka->value), std::max(1, DecimalsOf(Trimmed(text))), true};
}

Question<PhRequest> ReadPhQuestion(const PhFields& fields) {
    PhRequest request;
    if (!Filled(fields.solutes))
        return InField(kPhSolutes, {"give the solute and its concentration: HCl=0.0100M", 0});
    // The callback cannot end the loop, so the first fault is kept and later words are passed
    // over.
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
        // Tested before parsing, so that a minus sign gets its own message.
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
    // Counts the filled fields, each giving 0 or 1.
    const int given = Filled(fields.ka) + Filled(fields.pka) + Filled(fields.constant);
    // Without the combined field, two filled ones can only be Ka and pKa, and the pKa is blamed.
    if (given > 1)
        return InField(Filled(fields.constant) ? kPhConstant : kPhPka,
                       {"give Ka or pKa, not both", 0});
    // Sets value, figures and origin together, since SolutionPh reads the figures according to the
    // origin.
    auto take = [&](Result<AcidConstant> read) -> std::optional<ChemError> {
        if (!read) return read.error();
        request.ka = read->ka;
        request.kaFigures = read->figures;
        request.kaFromPka = read->fromPka;
        return std::nullopt;
    };
    if (Filled(fields.ka))
        if (auto bad = take(ReadKa(fields.ka))) return InField(kPhKa, *bad);
    if (Filled(fields.pka))
        if (auto bad = take(ReadPka(fields.pka))) return InField(kPhPka, *bad);
    if (Filled(fields.constant)) {
        // The value read from where it stands, its columns counted in the field.
        constexpr std::string_view kPka = "pKa=";
        size_t start = fields.constant.find_first_not_of(' ');
        // Without this exact prefix the value is read as a Ka.
        const bool pka = fields.constant.substr(start).starts_with(kPka);
        if (pka) start += kPka.size();
        const std::string_view value = fields.constant.substr(start);
        if (!Filled(value))
            return InField(kPhConstant, {"give the pKa after \"pKa=\": pKa=4.74", 0});
        // `start` covers the leading spaces and the prefix: two spaces and "pKa=" make 6, which
        // places the error within the whole field.
        if (auto bad = take(pka ? ReadPka(value) : ReadKa(value)))
            return InField(kPhConstant, Within(*bad, start));
    }
    return request;
}

}  // namespace portalix::chem
