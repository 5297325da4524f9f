// Acids and bases as a first-year course meets them: the strong ones,
// fully ionised, with the H+ or OH- each gives; the common weak acids with
// their Ka at 25 C, and the salts that hold their conjugate bases (for a
// buffer); ammonia, the weak base.
#pragma once

#include <optional>
#include <string_view>

namespace portalix::chem {

// The ionic product of water at 298 K, mol^2 dm^-6.
inline constexpr double kWaterIonicProduct = 1.00e-14;

struct AcidBase {
    enum class Kind { StrongAcid, StrongBase, WeakAcid, WeakBase, ConjugateBase, ConjugateAcid };
    Kind kind = Kind::StrongAcid;
    std::string_view formula;  // plain, no state: "CH3COOH"
    int ions = 1;              // H+ or OH- a strong one gives per formula
    double ka = 0;             // weak acid (of the pair, for the others): Ka at 25 C
    int kaFigures = 2;
    std::string_view pairedWith;  // a conjugate's weak acid or base ("CH3COOH")
};

// The entry for a formula written plainly (no state), or none.
std::optional<AcidBase> FindAcidBase(std::string_view formula);

}  // namespace portalix::chem
