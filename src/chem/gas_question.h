// The question of a gas's volume, read from its fields as typed: the
// amount of gas ("1.00mol", "CO2=4.40g", "CO2=2.40dm3", "CO2=2.40dm3@STP")
// and the conditions asked ("RTP", "STP", "25C,100kPa"; empty for RTP).
// balornix gas and the calculator's gas screen read it here.
#pragma once

#include <string_view>

#include "chem/gas_volume.h"
#include "chem/question.h"

namespace portalix::chem {

enum GasField : int { kGasAmount, kGasAt };

struct GasFields {
    std::string_view amount, at;
};

// A volume with no conditions of its own is measured at those asked.
Question<GasRequest> ReadGasQuestion(const GasFields& fields);

}  // namespace portalix::chem
