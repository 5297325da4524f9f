// The questions of a solution's concentration and of a dilution, read from
// their fields as typed: a solute and its amount with the volume made up
// to ("NaCl=5.85g", "250cm3"), or a stock and the concentration wanted
// ("25.0cm3@2.00M", "0.100M").  balornix solution and dilute and the
// calculator's solutions screen read them here.
#pragma once

#include <optional>
#include <string_view>

#include "chem/amount.h"
#include "chem/formula.h"
#include "chem/question.h"
#include "chem/weight_table.h"

namespace portalix::chem {

enum SolutionField : int { kSolutionSolute, kSolutionVolume };

// A concentration given for a solution to be made up ("250cm3@0.100M"):
// the solute's mass to weigh out follows.
struct SolutionStrength {
    enum class Unit { MolPerDm3, GramsPerDm3, PercentWV, Ppm };
    Unit unit = Unit::MolPerDm3;
    Measure value;  // mol/dm3 for MolPerDm3, else g/dm3
    Measure typed;  // the number as typed, in its own unit (0.9 for 0.9 % w/v)
};

struct SolutionQuestion {
    Formula solute;
    Amount given;    // the solute's mass or moles; none with a strength
    Measure volume;  // dm3
    std::optional<SolutionStrength> strength;
};

// `table`: the one the solute is weighed with.
Question<SolutionQuestion> ReadSolutionQuestion(std::string_view solute, std::string_view volume,
                                                WeightTable table = WeightTable::Standard);

enum DilutionField : int { kDilutionStock, kDilutionWanted };

struct DilutionQuestion {
    enum class Find { FinalVolume, StockVolume, Concentration };
    Find find = Find::FinalVolume;
    Amount stock;    // a volume at a concentration; "?@2.00M" for StockVolume
    Measure wanted;  // mol/dm3: FinalVolume and StockVolume
    Measure made;    // dm3, the volume made up to: StockVolume and Concentration
};

Question<DilutionQuestion> ReadDilutionQuestion(std::string_view stock, std::string_view wanted);

// Which of the two a first field asks: a formula (with "=" and its amount,
// or alone) names a solute; a volume at a concentration alone ("25.0cm3@2.00M",
// "?@2.00M") is a stock to dilute.
bool NamesASolute(std::string_view first);

}  // namespace portalix::chem
