// The question of a solution's pH, read from its fields as typed: the
// solutes with their concentrations ("HCl=0.0100M", a buffer's two
// "CH3COOH=0.100M CH3COONa=0.100M"), and optionally the weak acid's Ka
// ("1.8e-5") or pKa ("4.74"), which stand over the table's; or both in one
// field, as the calculator asks: "1.8e-5" or "pKa=4.74".  balornix ph
// reads it here.
#pragma once

#include <string_view>

#include "chem/ph.h"
#include "chem/question.h"

namespace portalix::chem {

enum PhField : int { kPhSolutes, kPhKa, kPhPka, kPhConstant };

struct PhFields {
    std::string_view solutes, ka, pka;
    std::string_view constant = {};  // a Ka, or "pKa=" and a pKa
};

Question<PhRequest> ReadPhQuestion(const PhFields& fields);

// A weak acid's constant as typed: its Ka ("1.8e-5") or its pKa ("4.74"),
// whose decimals are the figures of the Ka it stands for.
struct AcidConstant {
    double ka = 0;
    int figures = 0;
    bool fromPka = false;
};
Result<AcidConstant> ReadKa(std::string_view text);
Result<AcidConstant> ReadPka(std::string_view text);

}  // namespace portalix::chem
