// The question of a gas's volume, read from its fields as typed: the
// amount of gas ("1.00mol", "CO2=4.40g", "CO2=2.40dm3", "CO2=2.40dm3@STP")
// and the conditions asked ("RTP", "STP", "STP100kPa", "25C,100kPa"; empty
// for RTP), and for the mass of a gas not named the volume it fills
// ("0.250dm3"; empty otherwise), which asks for its molar mass.
// balornix gas and the calculator's gas screen read it here.
#pragma once

#include <string_view>

#include "chem/gas_volume.h"
#include "chem/question.h"
#include "chem/weight_table.h"

namespace portalix::chem {

enum GasField : int { kGasAmount, kGasAt, kGasVolume };

struct GasFields {
    std::string_view amount, at, volume = {};
    WeightTable table = WeightTable::Standard;  // for the gas's molar mass
};

// A volume with no conditions of its own is measured at those asked.
Question<GasRequest> ReadGasQuestion(const GasFields& fields);

}  // namespace portalix::chem
