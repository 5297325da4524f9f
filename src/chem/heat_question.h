// The question of a calorimetry experiment, read from its fields as typed:
// the mass heated ("50.0g"), the temperature change ("+6.5K", "-3.0C"),
// the specific heat capacity (empty for water's 4.18 J/(g K)), and the
// amount that reacted, optional: moles ("0.0250", "0.0250mol") or a
// substance's mass ("NaOH=1.00g").  balornix heat reads it here.
#pragma once

#include <string_view>

#include "chem/heat.h"
#include "chem/question.h"
#include "chem/weight_table.h"

namespace portalix::chem {

enum HeatField : int { kHeatMass, kHeatChange, kHeatCapacity, kHeatMoles, kHeatOf };

struct HeatFields {
    std::string_view mass, change, capacity, moles, of;
    WeightTable table = WeightTable::Standard;  // for the substance's molar mass
};

Question<HeatRequest> ReadHeatQuestion(const HeatFields& fields);

}  // namespace portalix::chem
