/*
 * Turns the typed formula, sample and part into one question, stopping at the first field that
 * fails and filing the error under it. The formula comes first because the sample's grams and the
 * part's percentage are both worked out from it; an unfilled sample or part is skipped.
 */
#include "chem/composition_question.h"

#include "chem/amount.h"
#include "chem/field_words.h"

namespace portalix::chem {

Question<CompositionQuestion> ReadCompositionQuestion(const CompositionFields& fields) {
    auto parsed = ParseFormula(fields.formula);
    if (!parsed) return InField(kCompositionFormula, parsed.error());
    UseWeightTable(parsed.value(), fields.table);
    CompositionQuestion q{*parsed, 0, std::nullopt, std::nullopt};
    const Formula& f = q.formula;
    if (f.IsElectron()) return InField(kCompositionFormula, {"the electron has no composition", 1});
    if (Filled(fields.sample)) {
        auto amount = ParseAmount(fields.sample);
        if (!amount) return InField(kCompositionSample, amount.error());
        if (!amount->quantityGiven)
            return InField(kCompositionSample,
                           {"give the sample as a quantity, such as 25g or 0.5mol", 1});
        // Grams whichever unit was typed: 0.5mol of a formula of mass 18 is kept as 9 g.
        q.sampleGrams = amount->Moles(f.mass) * f.mass;
    }
    if (Filled(fields.part)) {
        auto part = ParseFormula(fields.part);
        if (!part) return InField(kCompositionPart, part.error());
        UseWeightTable(part.value(), fields.table);
        auto percent = PercentOfPart(f, *part);
        if (!percent) return InField(kCompositionPart, percent.error());
        q.part = *part;
        q.partPercent = *percent;
    }
    return q;
}

}  // namespace portalix::chem
