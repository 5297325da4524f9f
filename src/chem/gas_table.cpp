/*
 * Decides whether a species counts as a gas, by its state label first and otherwise by looking up
 * its Hill text in a fixed table.
 */
#include "chem/gas_table.h"

#include <algorithm>

namespace portalix::chem {

namespace {

// Hill order puts SO2 as O2S.
constexpr std::string_view kUsualGases[] = {
    "H2",   "O2",   "N2",    "Cl2",  "F2",   "CO2", "CO", "O2S", "NO", "NO2", "N2O", "CH4",
    "C2H6", "C3H8", "C4H10", "C2H4", "C2H2", "O3",  "He", "Ne",  "Ar", "Kr",  "Xe",  "Rn",
};

}  // namespace

std::span<const std::string_view> UsualGases() {
    return kUsualGases;
}

// Ignores the state label, which the Hill text does not hold, so "CO2(aq)" matches here too;
// TakenAsGas checks the label first. A new table entry must be spelt exactly as HillText writes
// it, or it is never found.
bool IsUsualGas(const Formula& formula) {
    if (formula.charge != 0 || formula.IsElectron() || formula.atoms.empty()) return false;
    const std::string hill = HillText(formula);
    return std::find(std::begin(kUsualGases), std::end(kUsualGases), hill) != std::end(kUsualGases);
}

bool TakenAsGas(const Formula& formula) {
    if (formula.state == State::Gas) return true;
    return formula.state == State::None && IsUsualGas(formula);
}

const char* StateLabel(State state) {
    switch (state) {
        case State::Solid:
            return "(s)";
        case State::Liquid:
            return "(l)";
        case State::Gas:
            return "(g)";
        case State::Aqueous:
            return "(aq)";
        case State::None:
            break;
    }
    return "";
}

}  // namespace portalix::chem
