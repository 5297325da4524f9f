// Standard electrode potentials: the couples a first-year course uses, each
// with its half-equation written as a reduction and its E° at 298 K.
#pragma once

#include <span>

namespace portalix::chem {

struct ElectrodeCouple {
    const char* couple;        // "Zn2+/Zn": the oxidised form, then the reduced
    const char* names;         // the short names that stand for it, blank-separated: "Zn"
    const char* halfEquation;  // the reduction, balanced: "Zn^2+ + 2e^- -> Zn"
    const char* volts;         // E° as the data book gives it: "-0.76"
};

std::span<const ElectrodeCouple> ElectrodePotentials();

}  // namespace portalix::chem
