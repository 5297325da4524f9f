// The question of a percentage composition, read from its fields as typed:
// the formula, a sample of it ("25g", "0.5mol"; empty for percentages
// alone) and a part of it ("H2O" of CuSO4.5H2O; empty for none).  The
// calculator's composition screen reads it here; balornix mass --part
// reads its part with the same formula reader and PercentOfPart.
#pragma once

#include <optional>
#include <string_view>

#include "chem/formula.h"
#include "chem/part_percent.h"
#include "chem/question.h"
#include "chem/weight_table.h"

namespace portalix::chem {

enum CompositionField : int { kCompositionFormula, kCompositionSample, kCompositionPart };

struct CompositionFields {
    std::string_view formula, sample, part;
    WeightTable table = WeightTable::Standard;  // the formula's and the part's masses
};

struct CompositionQuestion {
    Formula formula;
    double sampleGrams = 0;  // 0: no sample
    std::optional<Formula> part;
    std::optional<PartPercent> partPercent;  // with the part
};

Question<CompositionQuestion> ReadCompositionQuestion(const CompositionFields& fields);

}  // namespace portalix::chem
