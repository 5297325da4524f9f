#include "chem/electrode_potentials.h"

namespace portalix::chem {

// Standard reduction potentials at 298 K, 1 mol/dm3 and 100 kPa, from the
// CRC Handbook of Chemistry and Physics ("Electrochemical Series") and
// Bard, Parsons and Jordan, "Standard Potentials in Aqueous Solution"
// (1985), rounded to 0.01 V as school data books print them.  Cr2O7^2-
// is the data books' +1.33 (the CRC's latest edition gives +1.23); a
// user's --e0 overrides any of them.
std::span<const ElectrodeCouple> ElectrodePotentials() {
    static constexpr ElectrodeCouple kTable[] = {
        {"Li+/Li", "Li", "Li^+ + e^- -> Li", "-3.04"},
        {"K+/K", "K", "K^+ + e^- -> K", "-2.93"},
        {"Ba2+/Ba", "Ba", "Ba^2+ + 2e^- -> Ba", "-2.91"},
        {"Ca2+/Ca", "Ca", "Ca^2+ + 2e^- -> Ca", "-2.87"},
        {"Na+/Na", "Na", "Na^+ + e^- -> Na", "-2.71"},
        {"Mg2+/Mg", "Mg", "Mg^2+ + 2e^- -> Mg", "-2.37"},
        {"Al3+/Al", "Al", "Al^3+ + 3e^- -> Al", "-1.66"},
        {"Mn2+/Mn", "Mn", "Mn^2+ + 2e^- -> Mn", "-1.18"},
        {"H2O/H2", "", "2H2O + 2e^- -> H2 + 2OH^-", "-0.83"},
        {"Zn2+/Zn", "Zn", "Zn^2+ + 2e^- -> Zn", "-0.76"},
        {"Cr3+/Cr", "Cr", "Cr^3+ + 3e^- -> Cr", "-0.74"},
        {"Fe2+/Fe", "Fe", "Fe^2+ + 2e^- -> Fe", "-0.44"},
        {"Co2+/Co", "Co", "Co^2+ + 2e^- -> Co", "-0.28"},
        {"Ni2+/Ni", "Ni", "Ni^2+ + 2e^- -> Ni", "-0.25"},
        {"Sn2+/Sn", "Sn", "Sn^2+ + 2e^- -> Sn", "-0.14"},
        {"Pb2+/Pb", "Pb", "Pb^2+ + 2e^- -> Pb", "-0.13"},
        {"H+/H2", "H2 H", "2H^+ + 2e^- -> H2", "0.00"},
        {"Sn4+/Sn2+", "", "Sn^4+ + 2e^- -> Sn^2+", "+0.15"},
        {"Cu2+/Cu+", "", "Cu^2+ + e^- -> Cu^+", "+0.15"},
        {"Cu2+/Cu", "Cu", "Cu^2+ + 2e^- -> Cu", "+0.34"},
        {"O2/OH-", "", "O2 + 2H2O + 4e^- -> 4OH^-", "+0.40"},
        {"Cu+/Cu", "", "Cu^+ + e^- -> Cu", "+0.52"},
        {"I2/I-", "I2 I", "I2 + 2e^- -> 2I^-", "+0.54"},
        {"Fe3+/Fe2+", "", "Fe^3+ + e^- -> Fe^2+", "+0.77"},
        {"Ag+/Ag", "Ag", "Ag^+ + e^- -> Ag", "+0.80"},
        {"Hg2+/Hg", "Hg", "Hg^2+ + 2e^- -> Hg", "+0.85"},
        {"Br2/Br-", "Br2 Br", "Br2 + 2e^- -> 2Br^-", "+1.09"},
        {"Pt2+/Pt", "Pt", "Pt^2+ + 2e^- -> Pt", "+1.18"},
        {"O2/H2O", "O2 O", "O2 + 4H^+ + 4e^- -> 2H2O", "+1.23"},
        {"MnO2/Mn2+", "MnO2", "MnO2 + 4H^+ + 2e^- -> Mn^2+ + 2H2O", "+1.23"},
        {"Cr2O7 2-/Cr3+", "Cr2O7^2-", "Cr2O7^2- + 14H^+ + 6e^- -> 2Cr^3+ + 7H2O", "+1.33"},
        {"Cl2/Cl-", "Cl2 Cl", "Cl2 + 2e^- -> 2Cl^-", "+1.36"},
        {"Au3+/Au", "Au", "Au^3+ + 3e^- -> Au", "+1.50"},
        {"MnO4-/Mn2+", "MnO4-", "MnO4^- + 8H^+ + 5e^- -> Mn^2+ + 4H2O", "+1.51"},
        {"H2O2/H2O", "H2O2", "H2O2 + 2H^+ + 2e^- -> 2H2O", "+1.78"},
        {"F2/F-", "F2 F", "F2 + 2e^- -> 2F^-", "+2.87"},
    };
    return kTable;
}

}  // namespace portalix::chem
