// Amounts of a substance as people write them for an experiment, and the
// conditions a gas volume is measured at.
//
//   amount     := number unit ("@" condition)?  |  "@" condition
//                 blanks allowed between the parts: "25.0 cm3 @ 0.100 M", "25 g"
//   number     := digits ("." digits)? (("e"|"E") sign? digits)?   e.g. 4.0, 2.5e-3
//                 between 1e-100 and 1e100 (or 0), at most 15 significant
//                 figures; a hexadecimal number or a decimal comma (0,250)
//                 is refused with what to write instead
//   unit       := g | kg | mg                      a mass
//               | mol | mmol                       an amount of substance
//               | cm3 | cm³ | cm^3 | cc | mL | ml | dm3 | dm³ | dm^3 | L | l
//                 a volume, which needs "@" a concentration (solution) or gas
//                 conditions
//   condition  := number ("M" | "mM" | "mol/dm3" | "mol/dm³" | "mol/dm^3" | "mol/L"
//                        | "mol dm-3" | "mol dm^-3" | "mol dm⁻³" | "mol L-1")  solution
//               | "RTP" | "STP" | temperature "," pressure           gas
//                 ("298 K, 100 kPa": the comma belongs to the conditions)
//   temperature:= number ("K" | "C" | "°C")
//   pressure   := number ("Pa" | "kPa" | "atm" | "bar")
//   "@" with no quantity before it ("?@" the same) asks for the volume of
//   that solution or gas in the results (HCl=@0.200M, HCl=?@0.100M: how
//   much of it reacts); a volume "@?" asks for its concentration (the
//   analyte of a titration: NaOH=25.0cm3@?).
//
// Examples: 4.0g  2mol  250mmol  25.0cm3@0.100M  1.2dm3@RTP  500cm3@25C,100kPa
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "chem/chem_result.h"

namespace portalix::chem {

// Molar gas volumes (dm3/mol) and the gas constant.
inline constexpr double kRtpMolarVolume = 24.0;  // room temperature and pressure
inline constexpr double kStpMolarVolume = 22.4;  // 0 °C and 1 atm
inline constexpr double kStp100kPaMolarVolume =
    22.7;                                            // 273.15 K and 100 kPa, as data books give it
inline constexpr double kGasConstant = 8.314462618;  // J/(mol K)

struct GasConditions {
    // Stp: 0 °C and 1 atm (22.4 dm3/mol), as most school books; Stp100kPa:
    // 273.15 K and 100 kPa (22.7 dm3/mol), as IUPAC has it since 1982.
    enum class Kind { Rtp, Stp, Stp100kPa, Custom };
    Kind kind = Kind::Rtp;
    double kelvin = 0;   // Custom only
    double pascals = 0;  // Custom only
    int figures = 0;     // significant figures of the numbers written (0 for RTP/STP)
    // Custom only: the numbers as typed, with their units ("25 °C", "1 atm"),
    // so that answers say the conditions in the user's own terms.
    std::string temperatureText, pressureText;
    // dm3/mol: 24.0, 22.4, 22.7, or 1000 R T / p.
    double MolarVolume() const;
    std::string Text() const;  // "RTP", "STP", "STP (100 kPa)", "298.15 K, 101325 Pa"
    // "298 K and 100 kPa", "RTP (24.0 dm3/mol)", "STP (273.15 K, 1 atm: 22.4 dm3/mol)".
    std::string Described() const;
};

struct Amount {
    enum class Kind { Mass, Moles, Solution, Gas };
    Kind kind = Kind::Moles;
    // Mass: grams; Moles: mol; Solution and Gas: volume in dm3.  When
    // quantityGiven is false (an "@" alone) the volume is to be found.
    double quantity = 0;
    bool quantityGiven = true;
    double concentration = 0;  // mol/dm3, Solution only
    // Solution only: false for "@?", the concentration to be found.
    bool concentrationGiven = true;
    GasConditions gas;  // Gas only
    // The fewest significant figures among the numbers written (4.0g: 2,
    // 25.0cm3@0.100M: 3); 0 when no number was written.  Trailing zeros of a
    // whole number count as significant (100g: 3).
    int figures = 0;
    // Each number's own, for showing it as typed (25.0cm3@0.1M: 3 and 1).
    int quantityFigures = 0;
    int concentrationFigures = 0;

    // Its moles follow from what was written: neither part is to be found.
    bool Known() const { return quantityGiven && concentrationGiven; }
    // The moles this amount stands for, for a species of this molar mass;
    // needs Known().
    double Moles(double molarMass) const;
};

Result<Amount> ParseAmount(std::string_view text);
Result<GasConditions> ParseGasConditions(std::string_view text);

// One amount that starts at `text[at]` (after any blanks) within a longer
// text, such as a list; on success `at` is just past it.  Error columns
// count from `firstColumn`, the column of text[0].
bool ReadAmountAt(std::string_view text, size_t& at, int firstColumn, Amount& amount,
                  ChemError& error);

// A number with its unit alone: a volume ("250cm3", "0.250dm3", in dm3), a
// concentration ("0.100M", in mol/dm3), a mass or a percentage.
struct Measure {
    double value = 0;
    int figures = 0;
};
// NUMBER UNIT for one of `units` (its name and factor to the measure's
// unit); `what` and `example` name it in errors.  A signed value may carry
// a sign and be 0; any other must be more than 0.
using MeasureUnits = std::span<const std::pair<std::string_view, double>>;
Result<Measure> ParseMeasure(std::string_view text, MeasureUnits units, const char* what,
                             const char* example, bool signedValue = false);
Result<Measure> ParseVolume(std::string_view text);
Result<Measure> ParseConcentration(std::string_view text);
// A mass concentration, in g/dm3: "20.0g/dm3", "20.0g/L", "20.0 g dm-3",
// "500mg/dm3", "0.9%w/v" (g in 100 cm3), "25ppm" (taken as mg/dm3, as for
// a dilute aqueous solution).
Result<Measure> ParseMassConcentration(std::string_view text);
Result<Measure> ParseMass(std::string_view text);       // "0.255g", "255mg": grams
Result<Measure> ParsePercent(std::string_view text);    // "40.00%"
Result<Measure> ParseMolarMass(std::string_view text);  // "180.16" or "180.16g/mol"
Result<Measure> ParseCurrent(std::string_view text);    // "2.00A", "250mA": amperes
Result<Measure> ParseDuration(std::string_view text);   // "30min", "90s", "1.5h": seconds

}  // namespace portalix::chem
