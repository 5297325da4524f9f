#include "chem/formation_enthalpies.h"

#include "chem/elements.h"

namespace portalix::chem {

namespace {

using S = State;

// Values from the CODATA Key Values for Thermodynamics (Cox, Wagman and
// Medvedev, 1989) where it lists the substance, otherwise from the NBS
// Tables of Chemical Thermodynamic Properties (Wagman et al., J. Phys.
// Chem. Ref. Data 11, suppl. 2, 1982); kJ/mol at 298.15 K and 1 bar.
constexpr FormationEnthalpy kTable[] = {
    {"H2O", S::Liquid, -285.83, 2},
    {"H2O", S::Gas, -241.83, 2},
    {"H2O2", S::Liquid, -187.78, 2},
    {"CO2", S::Gas, -393.51, 2},
    {"CO", S::Gas, -110.53, 2},
    {"CH4", S::Gas, -74.81, 2},
    {"C2H6", S::Gas, -84.68, 2},
    {"C3H8", S::Gas, -103.85, 2},
    {"C4H10", S::Gas, -126.15, 2},
    {"C2H4", S::Gas, 52.26, 2},
    {"C2H2", S::Gas, 226.73, 2},
    {"C6H6", S::Liquid, 49.0, 1},
    {"CH3OH", S::Liquid, -238.66, 2},
    {"C2H5OH", S::Liquid, -277.69, 2},
    {"CH3COOH", S::Liquid, -484.5, 1},
    {"C6H12O6", S::Solid, -1274.4, 1},
    {"C12H22O11", S::Solid, -2222.1, 1},
    {"NH3", S::Gas, -46.11, 2},
    {"NO", S::Gas, 90.25, 2},
    {"NO2", S::Gas, 33.18, 2},
    {"N2O", S::Gas, 82.05, 2},
    {"N2O4", S::Gas, 9.16, 2},
    {"HNO3", S::Liquid, -174.10, 2},
    {"SO2", S::Gas, -296.81, 2},
    {"SO3", S::Gas, -395.72, 2},
    {"H2SO4", S::Liquid, -813.99, 2},
    {"H2S", S::Gas, -20.6, 1},
    {"HCl", S::Gas, -92.31, 2},
    {"HF", S::Gas, -273.30, 2},
    {"HBr", S::Gas, -36.29, 2},
    {"HI", S::Gas, 26.50, 2},
    {"O3", S::Gas, 142.7, 1},
    {"Br2", S::Gas, 30.91, 2},
    {"I2", S::Gas, 62.42, 2},
    {"NaCl", S::Solid, -411.15, 2},
    {"NaOH", S::Solid, -425.61, 2},
    {"KCl", S::Solid, -436.75, 2},
    {"CaCO3", S::Solid, -1206.92, 2},
    {"CaO", S::Solid, -634.92, 2},
    {"Ca(OH)2", S::Solid, -986.09, 2},
    {"MgO", S::Solid, -601.60, 2},
    {"MgCO3", S::Solid, -1095.8, 1},
    {"Al2O3", S::Solid, -1675.7, 1},
    {"Fe2O3", S::Solid, -824.2, 1},
    {"Fe3O4", S::Solid, -1118.4, 1},
    {"CuO", S::Solid, -157.3, 1},
    {"ZnO", S::Solid, -350.46, 2},
    {"SiO2", S::Solid, -910.7, 1},
    {"NH4Cl", S::Solid, -314.43, 2},
    {"NH4NO3", S::Solid, -365.56, 2},
    {"KNO3", S::Solid, -494.63, 2},
    {"Na2CO3", S::Solid, -1130.68, 2},
    {"NaHCO3", S::Solid, -950.81, 2},
    {"CuSO4", S::Solid, -771.36, 2},
    {"PbO", S::Solid, -217.32, 2},
};

// Elements whose standard state is not the solid.
struct ElementState {
    std::string_view formula;
    State state;
};
constexpr ElementState kNotSolid[] = {
    {"H2", S::Gas},     {"N2", S::Gas},    {"O2", S::Gas}, {"F2", S::Gas}, {"Cl2", S::Gas},
    {"Br2", S::Liquid}, {"Hg", S::Liquid}, {"He", S::Gas}, {"Ne", S::Gas}, {"Ar", S::Gas},
    {"Kr", S::Gas},     {"Xe", S::Gas},    {"Rn", S::Gas},
};
// Elements written as molecules: their atoms alone are not the element's
// standard state (H is no H2).
constexpr std::string_view kDiatomic[] = {"H", "N", "O", "F", "Cl", "Br", "I"};

}  // namespace

std::optional<FormationEnthalpy> FindFormationEnthalpy(std::string_view formula, State state) {
    for (const FormationEnthalpy& entry : kTable)
        if (entry.formula == formula && entry.state == state) return entry;
    return std::nullopt;
}

std::vector<State> FormationStates(std::string_view formula) {
    std::vector<State> states;
    for (const FormationEnthalpy& entry : kTable)
        if (entry.formula == formula) states.push_back(entry.state);
    return states;
}

std::optional<State> StandardElementState(const Formula& formula) {
    if (formula.atoms.size() != 1 || formula.charge != 0 || formula.IsElectron())
        return std::nullopt;
    const std::string_view symbol = Elements()[formula.atoms[0].element].symbol;
    const int64_t count = formula.atoms[0].count;
    std::string bare(symbol);
    if (count != 1) bare += std::to_string(count);
    for (const ElementState& e : kNotSolid)
        if (e.formula == bare) return e.state;
    for (std::string_view d : kDiatomic)
        if (d == symbol)
            return count == 2 && symbol == "I" ? std::optional(S::Solid) : std::nullopt;
    if (symbol == "O" && count == 3) return std::nullopt;  // ozone
    if (count != 1) return std::nullopt;                   // S8, P4 written as atoms: C, S, P
    return S::Solid;
}

}  // namespace portalix::chem
