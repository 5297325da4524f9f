/*
 * Turns one typed field into a species and its amount, stopping at the first error, which is
 * reported against field 0.
 */
#include "chem/amount_question.h"

#include "chem/given_amounts.h"

namespace portalix::chem {

Question<AmountQuestion> ReadAmountQuestion(std::string_view text, WeightTable table) {
    auto named = ParseNamedAmounts(text);
    if (!named) return InField(0, named.error());
    // With two or more amounts the error points at the second; with none, at column 1.
    if (named->size() != 1)
        return InField(0, {"write the formula, \"=\" and an amount, such as CO2=1.2dm3@RTP",
                           named->empty() ? 1 : (*named)[1].column});
    const NamedAmount& item = named->front();
    FormulaReader reader;
    AmountQuestion q;
    ChemError error;
    if (!reader.Read(item.species, q.species, error, item.column)) return InField(0, error);
    UseWeightTable(q.species, table);
    // "HCl=@0.200M" parses, as a volume to be found, so it has to be refused here: '@' at index 4
    // gives column 5.
    if (!item.amount.quantityGiven)
        return InField(0, {"give a quantity before \"@\"", static_cast<int>(text.find('@')) + 1});
    q.amount = item.amount;
    return q;
}

}  // namespace portalix::chem
