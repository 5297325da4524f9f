#include "chem/acid_table.h"

namespace portalix::chem {

namespace {

using K = AcidBase::Kind;

// Ka at 25 C from pKa values in the CRC Handbook of Chemistry and Physics,
// "Dissociation constants of inorganic acids and bases" and "of organic
// acids and bases" in aqueous solution, rounded to 2 figures as data books
// for schools give them.  H2SO4 is taken as giving both its H+ (the usual
// first-year treatment); the strong bases are the group 1 and 2
// hydroxides that dissolve.
constexpr AcidBase kTable[] = {
    {K::StrongAcid, "HCl", 1, 0, 2, ""},
    {K::StrongAcid, "HBr", 1, 0, 2, ""},
    {K::StrongAcid, "HI", 1, 0, 2, ""},
    {K::StrongAcid, "HNO3", 1, 0, 2, ""},
    {K::StrongAcid, "HClO4", 1, 0, 2, ""},
    {K::StrongAcid, "H2SO4", 2, 0, 2, ""},
    {K::StrongBase, "LiOH", 1, 0, 2, ""},
    {K::StrongBase, "NaOH", 1, 0, 2, ""},
    {K::StrongBase, "KOH", 1, 0, 2, ""},
    {K::StrongBase, "Ca(OH)2", 2, 0, 2, ""},
    {K::StrongBase, "Sr(OH)2", 2, 0, 2, ""},
    {K::StrongBase, "Ba(OH)2", 2, 0, 2, ""},
    {K::WeakAcid, "CH3COOH", 1, 1.8e-5, 2, ""},     // pKa 4.756
    {K::WeakAcid, "HCOOH", 1, 1.8e-4, 2, ""},       // pKa 3.75
    {K::WeakAcid, "CH3CH2COOH", 1, 1.3e-5, 2, ""},  // pKa 4.87
    {K::WeakAcid, "C6H5COOH", 1, 6.3e-5, 2, ""},    // pKa 4.20
    {K::WeakAcid, "HF", 1, 6.3e-4, 2, ""},          // pKa 3.20
    {K::WeakAcid, "HNO2", 1, 5.6e-4, 2, ""},        // pKa 3.25
    {K::WeakAcid, "HCN", 1, 6.2e-10, 2, ""},        // pKa 9.21
    {K::WeakAcid, "HClO", 1, 4.0e-8, 2, ""},        // pKa 7.40
    {K::WeakAcid, "H2CO3", 1, 4.5e-7, 2, ""},       // pKa 6.35, the first H+
    {K::ConjugateBase, "CH3COONa", 1, 1.8e-5, 2, "CH3COOH"},
    {K::ConjugateBase, "CH3COOK", 1, 1.8e-5, 2, "CH3COOH"},
    {K::ConjugateBase, "HCOONa", 1, 1.8e-4, 2, "HCOOH"},
    {K::ConjugateBase, "HCOOK", 1, 1.8e-4, 2, "HCOOH"},
    {K::ConjugateBase, "C6H5COONa", 1, 6.3e-5, 2, "C6H5COOH"},
    {K::ConjugateBase, "NaF", 1, 6.3e-4, 2, "HF"},
    {K::ConjugateBase, "KF", 1, 6.3e-4, 2, "HF"},
    {K::ConjugateBase, "NaNO2", 1, 5.6e-4, 2, "HNO2"},
    {K::ConjugateBase, "NaCN", 1, 6.2e-10, 2, "HCN"},
    {K::ConjugateBase, "KCN", 1, 6.2e-10, 2, "HCN"},
    {K::WeakBase, "NH3", 1, 5.6e-10, 2, ""},  // Ka of NH4+, pKa 9.25
    {K::ConjugateAcid, "NH4Cl", 1, 5.6e-10, 2, "NH3"},
};

}  // namespace

std::optional<AcidBase> FindAcidBase(std::string_view formula) {
    for (const AcidBase& entry : kTable)
        if (entry.formula == formula) return entry;
    return std::nullopt;
}

}  // namespace portalix::chem
