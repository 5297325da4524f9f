/*
 * Finds and words the parts of a titration answer that more than one command shows.
 */
#include "balornix/titration_output.h"

#include "chem/number_format.h"

namespace portalix {

const chem::Amount* AmountGivenFor(const chem::ReactRequest& request, size_t species) {
    // The first match wins. The pointer leads into the request itself, so it must not outlive it.
    for (const chem::GivenAmount& g : request.amounts)
        if (g.species == species) return &g.amount;
    return nullptr;
}

std::string ConcentrationText(double molPerDm3, int figures, bool unicode) {
    return chem::FormatSignificant(molPerDm3, figures) + (unicode ? " mol/dm\u00b3" : " mol/dm3");
}

void AppendPurityText(std::string& out, const chem::Equation& eq, const chem::ReactResult& r,
                      const chem::ReactRequest& request, FormulaStyle style) {
    // Both optional numbers and the sample are read below, so all three must be present; otherwise
    // nothing is appended and callers need no test.
    if (!r.purity || !r.sampleGrams || !request.sample) return;
    const size_t i = request.sample->species;
    out.append(FormulaText(eq.species[i].formula.plain, style))
        .append(" in the ")
        .append(chem::FormatSignificant(*r.sampleGrams, r.figures))
        .append(" g sample: ")
        .append(chem::FormatSignificant(r.species[i].grams, r.figures))
        .append(" g, ")
        .append(chem::FormatSignificant(*r.purity, r.figures))
        .append(" % pure\n");
}

}  // namespace portalix
