// Oxidation states against the values textbooks give (Housecroft & Sharpe,
// Inorganic Chemistry; Atkins, Chemical Principles; worked by hand from the
// ions each compound is made of), beside the rules' own small cases in
// chem_worksheet_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chem/oxidation.h"
#include "chem/oxidation_ions.h"

using namespace portalix::chem;

namespace {

// An element and every state its atoms have in the compound.
struct Expected {
    const char* symbol;
    std::vector<const char*> states;
};

struct TextbookCase {
    const char* formula;
    std::vector<Expected> elements;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

void ExpectStates(const TextbookCase& c) {
    auto formula = ParseFormula(c.formula);
    ASSERT_TRUE(formula.ok()) << c.formula;
    const OxidationResult r = OxidationStates(*formula);
    ASSERT_TRUE(r.assigned) << c.formula << ": " << r.reason;
    ASSERT_EQ(r.states.size(), c.elements.size()) << c.formula << ": " << StatesText(r);
    for (const Expected& e : c.elements) {
        const Element* element = FindElement(e.symbol);
        ASSERT_NE(element, nullptr);
        std::vector<std::string> found;
        for (const ElementState& s : r.StatesOf(element->id)) found.push_back(s.state.Text());
        std::vector<std::string> expected(e.states.begin(), e.states.end());
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected) << c.formula << " " << e.symbol << ": " << StatesText(r);
    }
}

}  // namespace

TEST(ChemOxidationTextbook, PeroxoSpeciesStayWithinTheGroupLimit) {
    // CrO(O2)2: Cr +6, one oxo O -2, two peroxo groups O -1.  Caro's acid
    // HO-O-SO3H and peroxodisulfate O3S-O-O-SO3: S +6 with one O-O.
    const TextbookCase cases[] = {
        {"CrO5", {{"Cr", {"+6"}}, {"O", {"-2", "-1"}}}},
        {"H2SO5", {{"H", {"+1"}}, {"S", {"+6"}}, {"O", {"-2", "-1"}}}},
        {"Na2S2O8", {{"Na", {"+1"}}, {"S", {"+6"}}, {"O", {"-2", "-1"}}}},
        {"K2S2O8", {{"K", {"+1"}}, {"S", {"+6"}}, {"O", {"-2", "-1"}}}},
    };
    for (const TextbookCase& c : cases) ExpectStates(c);
    // Counted: CrO5 has 1 O at -2 and 4 at -1; Na2S2O8 6 and 2.
    const OxidationResult cro5 = OxidationStates(*ParseFormula("CrO5"));
    for (const ElementState& s : cro5.StatesOf(8))
        EXPECT_EQ(s.atoms, s.state.numerator == -2 ? 1 : 4) << s.state.Text();
    const OxidationResult s2o8 = OxidationStates(*ParseFormula("Na2S2O8"));
    for (const ElementState& s : s2o8.StatesOf(8))
        EXPECT_EQ(s.atoms, s.state.numerator == -2 ? 6 : 2) << s.state.Text();
}

TEST(ChemOxidationTextbook, HydrogenAndElectronegativity) {
    const TextbookCase cases[] = {
        // H bonded to a less electronegative element is -1.
        {"NaBH4", {{"Na", {"+1"}}, {"B", {"+3"}}, {"H", {"-1"}}}},
        {"SiH4", {{"Si", {"+4"}}, {"H", {"-1"}}}},
        {"CaH2", {{"Ca", {"+2"}}, {"H", {"-1"}}}},
        // P and As are as electronegative as H: PH3 is P -3.
        {"PH3", {{"P", {"-3"}}, {"H", {"+1"}}}},
        {"SbH3", {{"Sb", {"-3"}}, {"H", {"+1"}}}},
        {"B2H6", {{"B", {"+3"}}, {"H", {"-1"}}}},
        // HD is the element: both 0.
        {"HD", {{"H", {"0"}}, {"D", {"0"}}}},
        {"NH3", {{"N", {"-3"}}, {"H", {"+1"}}}},
        // Interhalogens: the more electronegative halogen is -1.
        {"ICl", {{"I", {"+1"}}, {"Cl", {"-1"}}}},
        {"ICl3", {{"I", {"+3"}}, {"Cl", {"-1"}}}},
        {"BrCl", {{"Br", {"+1"}}, {"Cl", {"-1"}}}},
        {"IF5", {{"I", {"+5"}}, {"F", {"-1"}}}},
        // Between two non-metals: CS2 S -2, NCl3 Cl -1 (Cl 3.16 > N 3.04).
        {"CS2", {{"C", {"+4"}}, {"S", {"-2"}}}},
        {"NCl3", {{"N", {"+3"}}, {"Cl", {"-1"}}}},
        {"SOCl2", {{"S", {"+4"}}, {"O", {"-2"}}, {"Cl", {"-1"}}}},
    };
    for (const TextbookCase& c : cases) ExpectStates(c);
}

TEST(ChemOxidationTextbook, AtomsInDifferentPlacesKeepTheirStates) {
    const TextbookCase cases[] = {
        {"NH4NO3", {{"N", {"-3", "+5"}}, {"H", {"+1"}}, {"O", {"-2"}}}},
        {"NH4NO2", {{"N", {"-3", "+3"}}, {"H", {"+1"}}, {"O", {"-2"}}}},
        {"CH3COOH", {{"C", {"-3", "+3"}}, {"H", {"+1"}}, {"O", {"-2"}}}},
        {"CH3COONa", {{"C", {"-3", "+3"}}, {"H", {"+1"}}, {"O", {"-2"}}, {"Na", {"+1"}}}},
        {"CH3COO^-", {{"C", {"-3", "+3"}}, {"H", {"+1"}}, {"O", {"-2"}}}},
        {"CH3CO2H", {{"C", {"-3", "+3"}}, {"H", {"+1"}}, {"O", {"-2"}}}},
        // Methyl methanoate has the atoms of ethanoic acid, not its carbons
        // (they are +2 and -2): only their average 0 is given.
        {"HCOOCH3", {{"H", {"+1"}}, {"C", {"0"}}, {"O", {"-2"}}}},
    };
    for (const TextbookCase& c : cases) ExpectStates(c);
    // The mean is said to be only an average.
    const OxidationResult r = OxidationStates(*ParseFormula("NH4NO3"));
    EXPECT_EQ(r.states[0].state.Text(), "+1");
    EXPECT_NE(Joined(r.working.notes).find("-3 in NH4^+ and +5 in NO3^-; +1 is only their average"),
              std::string::npos)
        << Joined(r.working.notes);
}

TEST(ChemOxidationTextbook, WholeNumberAveragesAreCalledAverages) {
    // Ethanol CH3 -3 and CH2OH -1: average -2; glucose +1, 0 x4, -1: 0;
    // thiosulfate: two unlike S, average +2.
    const struct {
        const char* formula;
        const char* symbol;
        const char* average;
    } cases[] = {
        {"C2H5OH", "C", "C -2 is the average over its 2 C atoms"},
        {"C6H12O6", "C", "C 0 is the average over its 6 C atoms"},
        {"Na2S2O3", "S", "S +2 in thiosulfate is an average"},
        {"Fe3O4", "Fe", "Fe +8/3 is the average over its 3 Fe atoms"},
    };
    for (const auto& c : cases) {
        const OxidationResult r = OxidationStates(*ParseFormula(c.formula));
        ASSERT_TRUE(r.assigned) << c.formula;
        EXPECT_NE(Joined(r.working.notes).find(c.average), std::string::npos)
            << c.formula << ":\n"
            << Joined(r.working.notes);
    }
    // KO2: both O are -1/2, and the note says they are alike, not that they differ.
    const OxidationResult ko2 = OxidationStates(*ParseFormula("KO2"));
    ASSERT_TRUE(ko2.assigned);
    ASSERT_EQ(ko2.StatesOf(8).size(), 1u);
    EXPECT_EQ(ko2.StatesOf(8)[0].state.Text(), "-1/2");
    const std::string notes = Joined(ko2.working.notes);
    EXPECT_NE(notes.find("alike"), std::string::npos) << notes;
    EXPECT_EQ(notes.find("do not all"), std::string::npos) << notes;
    // H2O2 and BaO2: peroxide, O -1 each; alike, so no average is claimed.
    for (const char* peroxide : {"H2O2", "BaO2", "Na2O2"}) {
        const OxidationResult r = OxidationStates(*ParseFormula(peroxide));
        ASSERT_TRUE(r.assigned) << peroxide;
        EXPECT_EQ(r.StatesOf(8).at(0).state.Text(), "-1") << peroxide;
        EXPECT_EQ(Joined(r.working.notes).find("average"), std::string::npos) << peroxide;
    }
}

TEST(ChemOxidationTextbook, SaltsOfOxoanionsHydratesCyanidesAndComplexes) {
    const TextbookCase cases[] = {
        {"CuSO4", {{"Cu", {"+2"}}, {"S", {"+6"}}, {"O", {"-2"}}}},
        {"FeSO4", {{"Fe", {"+2"}}, {"S", {"+6"}}, {"O", {"-2"}}}},
        {"Fe2(SO4)3", {{"Fe", {"+3"}}, {"S", {"+6"}}, {"O", {"-2"}}}},
        {"Al2(SO4)3", {{"Al", {"+3"}}, {"S", {"+6"}}, {"O", {"-2"}}}},
        {"ZnSO4", {{"Zn", {"+2"}}, {"S", {"+6"}}, {"O", {"-2"}}}},
        {"AgNO3", {{"Ag", {"+1"}}, {"N", {"+5"}}, {"O", {"-2"}}}},
        {"Pb(NO3)2", {{"Pb", {"+2"}}, {"N", {"+5"}}, {"O", {"-2"}}}},
        {"MnSO4", {{"Mn", {"+2"}}, {"S", {"+6"}}, {"O", {"-2"}}}},
        {"(NH4)2SO4", {{"N", {"-3"}}, {"H", {"+1"}}, {"S", {"+6"}}, {"O", {"-2"}}}},
        {"KSCN", {{"K", {"+1"}}, {"S", {"-2"}}, {"C", {"+4"}}, {"N", {"-3"}}}},
        {"Cu(NO3)2", {{"Cu", {"+2"}}, {"N", {"+5"}}, {"O", {"-2"}}}},
        {"FePO4", {{"Fe", {"+3"}}, {"P", {"+5"}}, {"O", {"-2"}}}},
        {"Cu2(OH)2CO3", {{"Cu", {"+2"}}, {"O", {"-2"}}, {"H", {"+1"}}, {"C", {"+4"}}}},
        {"CuSO4.5H2O", {{"Cu", {"+2"}}, {"S", {"+6"}}, {"O", {"-2"}}, {"H", {"+1"}}}},
        {"FeSO4.7H2O", {{"Fe", {"+2"}}, {"S", {"+6"}}, {"O", {"-2"}}, {"H", {"+1"}}}},
        {"KCN", {{"K", {"+1"}}, {"C", {"+2"}}, {"N", {"-3"}}}},
        {"HCN", {{"H", {"+1"}}, {"C", {"+2"}}, {"N", {"-3"}}}},
        {"K4[Fe(CN)6]", {{"K", {"+1"}}, {"Fe", {"+2"}}, {"C", {"+2"}}, {"N", {"-3"}}}},
        {"K3[Fe(CN)6]", {{"K", {"+1"}}, {"Fe", {"+3"}}, {"C", {"+2"}}, {"N", {"-3"}}}},
        {"[Fe(CN)6]^3-", {{"Fe", {"+3"}}, {"C", {"+2"}}, {"N", {"-3"}}}},
        {"[Cu(NH3)4]^2+", {{"Cu", {"+2"}}, {"N", {"-3"}}, {"H", {"+1"}}}},
        {"[Co(NH3)5Cl]^2+", {{"Co", {"+3"}}, {"N", {"-3"}}, {"H", {"+1"}}, {"Cl", {"-1"}}}},
        {"[Co(NH3)5Cl]Cl2", {{"Co", {"+3"}}, {"N", {"-3"}}, {"H", {"+1"}}, {"Cl", {"-1"}}}},
        {"[Cu(NH3)4]SO4",
         {{"Cu", {"+2"}}, {"N", {"-3"}}, {"H", {"+1"}}, {"S", {"+6"}}, {"O", {"-2"}}}},
        {"[Ni(CO)4]", {{"Ni", {"0"}}, {"C", {"+2"}}, {"O", {"-2"}}}},
        {"FeS2", {{"Fe", {"+2"}}, {"S", {"-1"}}}},
        {"MnS2", {{"Mn", {"+2"}}, {"S", {"-1"}}}},
        // Carbonyls without brackets: the metal is 0.
        {"Fe(CO)5", {{"Fe", {"0"}}, {"C", {"+2"}}, {"O", {"-2"}}}},
        {"Hg2Cl2", {{"Hg", {"+1"}}, {"Cl", {"-1"}}}},
        {"Pb3O4", {{"Pb", {"+8/3"}}, {"O", {"-2"}}}},
        // Not disulfides: tin(IV) and lead(IV), manganese(IV) oxide, ferrate(VI).
        {"SnS2", {{"Sn", {"+4"}}, {"S", {"-2"}}}},
        {"PbO2", {{"Pb", {"+4"}}, {"O", {"-2"}}}},
        {"MnO2", {{"Mn", {"+4"}}, {"O", {"-2"}}}},
        {"K2FeO4", {{"K", {"+1"}}, {"Fe", {"+6"}}, {"O", {"-2"}}}},
        {"KMnO4", {{"K", {"+1"}}, {"Mn", {"+7"}}, {"O", {"-2"}}}},
        {"K2Cr2O7", {{"K", {"+1"}}, {"Cr", {"+6"}}, {"O", {"-2"}}}},
        {"NaHCO3", {{"Na", {"+1"}}, {"H", {"+1"}}, {"C", {"+4"}}, {"O", {"-2"}}}},
        {"Na2C2O4", {{"Na", {"+1"}}, {"C", {"+3"}}, {"O", {"-2"}}}},
    };
    for (const TextbookCase& c : cases) ExpectStates(c);
}

TEST(ChemOxidationTextbook, WhatTheRulesCannotDecideIsRefused) {
    // Chalcopyrite (Cu and Fe both variable), Prussian blue (Fe in two
    // places), the NO3 radical (N +6 is beyond N's +5, and no O-O fits),
    // hydrogen's isotopes sharing a charge beyond H's +1.
    for (const char* formula : {"CuFeS2", "Fe4[Fe(CN)6]3", "NO3", "HD^3+", "HD2^93+"}) {
        const OxidationResult r = OxidationStates(*ParseFormula(formula));
        EXPECT_FALSE(r.assigned) << formula << ": " << StatesText(r);
        EXPECT_TRUE(r.reason.starts_with("cannot be assigned by the rules")) << r.reason;
    }
}

TEST(ChemOxidationTextbook, EveryKnownIonAddsUpToItsCharge) {
    for (const KnownIon& ion : KnownIons()) {
        int64_t sum = 0, atoms = 0, formulaAtoms = 0;
        for (const IonSite& s : ion.sites) {
            ASSERT_EQ(s.atoms % s.denominator, 0) << ion.plain;
            sum += s.atoms / s.denominator * s.numerator;
            atoms += s.atoms;
        }
        for (const AtomCount& a : ion.atoms) formulaAtoms += a.count;
        EXPECT_EQ(sum, ion.charge) << ion.plain;
        EXPECT_EQ(atoms, formulaAtoms) << ion.plain;
    }
}

struct RedoxCase {
    const char* equation;
    std::vector<std::pair<const char*, const char*>> oxidised, reduced;  // from, to
};

TEST(ChemOxidationTextbook, RedoxIsJudgedPerSite) {
    const RedoxCase cases[] = {
        // Comproportionation of NH4NO3: N -3 -> +1 and +5 -> +1.
        {"NH4NO3 -> N2O + H2O", {{"-3", "+1"}}, {{"+5", "+1"}}},
        // Displacement: Zn 0 -> +2, Cu +2 -> 0; sulfate unchanged.
        {"Zn + CuSO4 -> ZnSO4 + Cu", {{"0", "+2"}}, {{"+2", "0"}}},
        // Copper and nitric acid: the nitrate that stays nitrate is no change.
        {"Cu + HNO3 -> Cu(NO3)2 + NO + H2O", {{"0", "+2"}}, {{"+5", "+2"}}},
        // Chlorine in alkali: 0 -> -1 and 0 -> +5.
        {"Cl2 + NaOH -> NaCl + NaClO3 + H2O", {{"0", "+5"}}, {{"0", "-1"}}},
        // No change: N -3 and +5 on both sides.
        {"NH4Cl + NaNO3 -> NH4NO3 + NaCl", {}, {}},
    };
    for (const RedoxCase& c : cases) {
        auto eq = ParseEquation(c.equation);
        ASSERT_TRUE(eq.ok()) << c.equation;
        const RedoxResult r = RedoxChanges(*eq);
        EXPECT_TRUE(r.judged) << c.equation;
        auto texts = [](const std::vector<StateChange>& changes) {
            std::vector<std::pair<std::string, std::string>> out;
            for (const StateChange& ch : changes) out.push_back({ch.from.Text(), ch.to.Text()});
            return out;
        };
        std::vector<std::pair<std::string, std::string>> oxidised(c.oxidised.begin(),
                                                                  c.oxidised.end());
        std::vector<std::pair<std::string, std::string>> reduced(c.reduced.begin(),
                                                                 c.reduced.end());
        EXPECT_EQ(texts(r.oxidised), oxidised) << c.equation;
        EXPECT_EQ(texts(r.reduced), reduced) << c.equation;
        const bool saysNotRedox =
            Joined(r.working.notes).find("not a redox reaction") != std::string::npos;
        EXPECT_EQ(saysNotRedox, oxidised.empty() && reduced.empty()) << c.equation;
    }
}

TEST(ChemOxidationTextbook, AnUnassignedSpeciesMeansRedoxCannotBeJudged) {
    // Prussian blue cannot be assigned, and no other species shares its Fe.
    auto eq = ParseEquation("Fe4[Fe(CN)6]3 + KOH -> K4[Fe(CN)6] + Fe(OH)3");
    ASSERT_TRUE(eq.ok());
    const RedoxResult r = RedoxChanges(*eq);
    EXPECT_FALSE(r.judged);
    const std::string notes = Joined(r.working.notes);
    EXPECT_EQ(notes.find("not a redox reaction"), std::string::npos) << notes;
    EXPECT_NE(notes.find("cannot be judged: the states of Fe4[Fe(CN)6]3 could not be assigned"),
              std::string::npos)
        << notes;
}

TEST(ChemOxidationTextbook, TrillionAtomAveragesAreSummedExactly) {
    // 999999999989 S and 999999999988 O: S +1999999999976/999999999989, a
    // numerator that times the atom count passes 64 bits.
    const OxidationResult r = OxidationStates(*ParseFormula("S999999999989O999999999988"));
    ASSERT_TRUE(r.assigned) << r.reason;
    const ElementState sulfur = r.StatesOf(16).front();
    EXPECT_EQ(sulfur.state.numerator, 1999999999976);
    EXPECT_EQ(sulfur.state.denominator, 999999999989);
    EXPECT_NE(Joined(r.working.steps).find("999999999989 x (+1999999999976/999999999989)"),
              std::string::npos)
        << Joined(r.working.steps);
}
