// Balancing against hand-checked balanced equations.
#include <gtest/gtest.h>

#include "chem/balance.h"

using namespace portalix::chem;

namespace {

// The balanced text is in the plain form that EquationText writes: charges after a ^, so "Na+"
// comes back as "Na^+", and no coefficient where it is 1.
struct BalanceCase {
    const char* equation;
    const char* balanced;
};

TEST(ChemBalance, FindsTheSmallestWholeCoefficients) {
    const BalanceCase cases[] = {
        {"H2 + O2 -> H2O", "2H2 + O2 -> 2H2O"},
        {"C3H8 + O2 -> CO2 + H2O", "C3H8 + 5O2 -> 3CO2 + 4H2O"},
        {"Na+ + Cl- -> NaCl", "Na^+ + Cl^- -> NaCl"},
        {"H2+O2->H2O", "2H2 + O2 -> 2H2O"},
        {"Zn^2+ + e^- -> Zn", "Zn^2+ + 2e^- -> Zn"},
        {"MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O",
         "MnO4^- + 5Fe^2+ + 8H^+ -> Mn^2+ + 5Fe^3+ + 4H2O"},
        {"K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O",
         "10K4Fe(CN)6 + 122KMnO4 + 299H2SO4 -> 162KHSO4 + 5Fe2(SO4)3 + 122MnSO4 + 60HNO3 + "
         "60CO2 + 188H2O"},
        {"H2O2 + MnO2 -> H2O + O2 + MnO2", "2H2O2 -> 2H2O + O2"},  // the catalyst cancels
        {"Cu + HNO3 -> Cu(NO3)2 + NO + H2O", "3Cu + 8HNO3 -> 3Cu(NO3)2 + 2NO + 4H2O"},
        {"Fe^2+ + Cr2O7^2- + H^+ -> Fe^3+ + Cr^3+ + H2O",
         "6Fe^2+ + Cr2O7^2- + 14H^+ -> 6Fe^3+ + 2Cr^3+ + 7H2O"},
        {"MnO4^- + e^- + H^+ -> Mn^2+ + H2O", "MnO4^- + 5e^- + 8H^+ -> Mn^2+ + 4H2O"},
        {"Cl2 + e^- -> Cl^-", "Cl2 + 2e^- -> 2Cl^-"},
        {"NaOH + HCl = NaCl + H2O", "NaOH + HCl = NaCl + H2O"},
        {"N2 + H2 <=> NH3", "N2 + 3H2 <=> 2NH3"},
        {"N₂ + H₂ ⇌ NH₃", "N2 + 3H2 <=> 2NH3"},
        {"Ca3(PO4)2 + SiO2 + C → CaSiO3 + P4 + CO",
         "2Ca3(PO4)2 + 6SiO2 + 10C -> 6CaSiO3 + P4 + 10CO"},
        {"CuSO4.5H2O -> CuSO4 + H2O", "CuSO4.5H2O -> CuSO4 + 5H2O"},
        {"D2 + O2 -> D2O", "2D2 + O2 -> 2D2O"},
        {"H2O(l) -> H2O(g)", "H2O(l) -> H2O(g)"},
    };
    for (const BalanceCase& c : cases) {
        auto eq = ParseEquation(c.equation);
        ASSERT_TRUE(eq.ok()) << c.equation << ": " << eq.error().message << " at "
                             << eq.error().column;
        BalanceResult r = Balance(*eq);
        ASSERT_EQ(r.status, BalanceStatus::Balanced) << c.equation << ": " << r.reason;
        EXPECT_EQ(EquationText(*eq, r.coefficients, false), c.balanced);
    }
}

TEST(ChemBalance, SaysWhenNoBalanceExists) {
    struct Case {
        const char* equation;
        const char* reason;
    };
    // Xe is on one side only, so its coefficient could only be 0, and the same holds for a lone
    // charge carrier such as e^-. For H2O2 -> H2O + H2 with a, b and c, O gives b = 2a and H gives
    // c = a - b = -a: the negative sign means that H2 belongs on the left.
    const Case cases[] = {
        {"H2 + O2 -> H2O + Xe", "Xe cannot take part"},
        {"Na + Cl2 -> KCl", "no balance exists"},
        {"H2O -> H2 + O2 + e^-", "e^- cannot take part"},
        {"H2 -> H^+", "no balance exists"},
        {"H2O2 -> H2O + H2", "H2 would have to be on the other side"},
        // Two independent balances, but each needs H2 made from nothing.
        {"H2O2 + O2 -> H2O + H2", "no balance with every species on its side"},
    };
    for (const Case& c : cases) {
        auto eq = ParseEquation(c.equation);
        ASSERT_TRUE(eq.ok()) << c.equation << ": " << eq.error().message;
        BalanceResult r = Balance(*eq);
        EXPECT_EQ(r.status, BalanceStatus::Impossible) << c.equation;
        // The reason is searched for as a part of the message, so words around it may change
        // freely.
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.equation << ": " << r.reason;
        EXPECT_TRUE(r.coefficients.empty());
    }
}

// Every balance of H2 + O2 -> H2O2 + H2O is a combination of making H2O2
// (H2 + O2 -> H2O2) and making water (2H2 + O2 -> 2H2O).
TEST(ChemBalance, SaysWhenThereIsMoreThanOneBalance) {
    auto eq = ParseEquation("H2 + O2 -> H2O2 + H2O");
    BalanceResult r = Balance(*eq);
    ASSERT_EQ(r.status, BalanceStatus::NotUnique);
    EXPECT_TRUE(r.coefficients.empty());
    using Basis = std::vector<std::vector<std::string>>;
    // Each row gives the coefficients in the order of the species, H2, O2, H2O2, H2O. The 0 marks
    // the species that a reaction leaves out.
    EXPECT_EQ(r.basis, (Basis{{"1", "1", "1", "0"}, {"2", "1", "0", "2"}}));

    // Four species under two conditions, one for C and one for O, leave two free choices, hence
    // two balances in the basis.
    auto carbon = ParseEquation("C + O2 -> CO + CO2");
    BalanceResult both = Balance(*carbon);
    EXPECT_EQ(both.status, BalanceStatus::NotUnique);
    EXPECT_EQ(both.basis.size(), 2u);
}

// The basis shown reads forward: each balance uses species only on their
// own side, and each really balances.
TEST(ChemBalance, ShowsABasisOfForwardReactions) {
    for (const char* text : {"NH3 + O2 -> NO + NO2 + H2O", "H2O2 -> H2O + O2 + H2",
                             "Fe + O2 -> FeO + Fe2O3 + Fe3O4"}) {
        auto eq = ParseEquation(text);
        BalanceResult r = Balance(*eq);
        ASSERT_EQ(r.status, BalanceStatus::NotUnique) << text;
        for (const std::vector<std::string>& v : r.basis) {
            // Works on a copy, so that each balance is put into the equation as it was parsed.
            Equation with = *eq;
            for (size_t i = 0; i < v.size(); ++i) {
                // Zero is allowed, since a balance need not use every species. A negative number
                // would mean a species used on the wrong side.
                EXPECT_GE(std::stoll(v[i]), 0) << text;
                with.species[i].coefficient = {std::stoll(v[i]), 0};
            }
            // CheckBalance counts the atoms and charges from these coefficients, so the basis is
            // tested against the formulas and not against a stored answer.
            EXPECT_TRUE(CheckBalance(with).balanced) << text;
        }
    }
}

// Large counts: the elimination multiplies counts of about 1e12, beyond 64
// bits, and the answer must still be exact.  A hydrocarbon CnH2 burns as
// 2 CnH2 + (2n+1) O2 -> 2n CO2 + 2 H2O.
TEST(ChemBalance, StaysExactBeyondSixtyFourBits) {
    // With this n, 2n is 1999999999978 and 2n + 1 is 1999999999979. Oxygen then agrees: 2(2n + 1)
    // on the left, and 2 x 2n + 2 on the right.
    const std::string n = "999999999989";
    auto eq = ParseEquation("C" + n + "H2 + O2 -> CO2 + H2O");
    ASSERT_TRUE(eq.ok()) << eq.error().message;
    BalanceResult r = Balance(*eq);
    ASSERT_EQ(r.status, BalanceStatus::Balanced) << r.reason;
    // Coefficients come back as decimal strings, which lets them grow past any built-in integer,
    // as the next case needs.
    EXPECT_EQ(r.coefficients,
              (std::vector<std::string>{"2", "1999999999979", "1999999999978", "2"}));

    // Fe_p + O_q -> Fe_q O_p needs q^2, p^2 and pq: coefficients past 2^63.
    const std::string p = "999999999989", q = "999999999959";
    // With coefficients a, b and c, Fe gives a x p = c x q and O gives b x q = c x p. As p and q
    // have no common factor, the smallest c is pq, which makes a = q^2 and b = p^2. The expected
    // strings are in that order.
    auto big = ParseEquation("Fe" + p + " + O" + q + " -> Fe" + q + "O" + p);
    ASSERT_TRUE(big.ok()) << big.error().message;
    BalanceResult rb = Balance(*big);
    ASSERT_EQ(rb.status, BalanceStatus::Balanced) << rb.reason;
    EXPECT_EQ(rb.coefficients,
              (std::vector<std::string>{"999999999918000000001681", "999999999978000000000121",
                                        "999999999948000000000451"}));
}

// Thirty elements as atoms and hydrogen as H2 make one compound holding the
// k-th element k times: coefficients 2k, then 1 for H2 and 2 for the compound.
TEST(ChemBalance, HandlesThirtyTwoSpecies) {
    // The position sets the count: Li is taken once, Be twice, and so on to Zr thirty times. H is
    // left out because it enters as H2.
    const char* elements[] = {"Li", "Be", "B",  "C",  "Na", "Mg", "Al", "Si", "P",  "S",
                              "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni",
                              "Cu", "Zn", "Ga", "Ge", "As", "Se", "Rb", "Sr", "Y",  "Zr"};
    // The compound starts with a single H, so one H2 makes two of it. That doubles every other
    // coefficient to 2k.
    std::string left, compound = "H", expected;
    for (int k = 1; k <= 30; ++k) {
        left += std::string(elements[k - 1]) + " + ";
        compound += std::string(elements[k - 1]) + std::to_string(k);
        // 2k is at least 2, so a number is written before each element; the H2 added at the end
        // has coefficient 1 and gets none.
        expected += std::to_string(2 * k) + elements[k - 1] + " + ";
    }
    auto eq = ParseEquation(left + "H2 -> " + compound);
    ASSERT_TRUE(eq.ok()) << eq.error().message;
    // Thirty elements, H2 and the compound.
    ASSERT_EQ(eq->species.size(), 32u);
    BalanceResult r = Balance(*eq);
    ASSERT_EQ(r.status, BalanceStatus::Balanced) << r.reason;
    // The formula is written as it was typed, so the "Li1" in the compound keeps its 1.
    EXPECT_EQ(EquationText(*eq, r.coefficients, false), expected + "H2 -> 2" + compound);
}

TEST(ChemBalance, ChecksGivenCoefficients) {
    auto good = ParseEquation("2H2 + O2 -> 2H2O");
    EXPECT_TRUE(CheckBalance(*good).balanced);
    // Half an O2 gives one O, as many as the one H2O holds: decimals are accepted and need not be
    // scaled to whole numbers first.
    auto decimal = ParseEquation("H2 + 0.5 O2 -> H2O");
    EXPECT_TRUE(CheckBalance(*decimal).balanced);
    auto ionic = ParseEquation("Zn^2+ + 2e^- -> Zn");
    EXPECT_TRUE(CheckBalance(*ionic).balanced);

    // O: 2 on the left, 1 on the right; H: 2 and 2.
    auto bad = ParseEquation("H2 + O2 -> H2O");
    // A species with no coefficient counts once.
    BalanceCheck check = CheckBalance(*bad);
    EXPECT_FALSE(check.balanced);
    // Only what differs is listed: H agrees with 2 and 2, so O is the single entry.
    ASSERT_EQ(check.off.size(), 1u);
    EXPECT_EQ(ElementById(check.off[0].element).symbol, "O");
    EXPECT_EQ(check.off[0].reactants, 2);
    EXPECT_EQ(check.off[0].products, 1);

    // Atoms balance but the charge does not: 2+ on the left, 0 on the right.
    auto charge = ParseEquation("Zn^2+ + e^- -> Zn");
    BalanceCheck off = CheckBalance(*charge);
    EXPECT_FALSE(off.balanced);
    ASSERT_EQ(off.off.size(), 1u);
    // Element 0 stands for the charge. The totals are net: 2 for the zinc ion less 1 for the
    // electron leaves 1 on the left.
    EXPECT_EQ(off.off[0].element, 0);
    EXPECT_EQ(off.off[0].reactants, 1);
    EXPECT_EQ(off.off[0].products, 0);

    // 1.5 x 2 = 3 atoms of O on each side.
    auto fractional = ParseEquation("1.5 O2 -> O3");
    EXPECT_TRUE(CheckBalance(*fractional).balanced);
    EXPECT_DOUBLE_EQ(fractional->species[0].coefficient.Value(), 1.5);
}

TEST(ChemEquation, ReadsSidesSpeciesAndCoefficients) {
    auto eq = ParseEquation("  2 H2(g) +1.5O2(g)→2H2O(l)");
    ASSERT_TRUE(eq.ok()) << eq.error().message;
    ASSERT_EQ(eq->species.size(), 3u);
    EXPECT_EQ(eq->arrow, Arrow::Forward);
    EXPECT_EQ(eq->species[0].formula.plain, "H2(g)");
    // The column is where the species starts with its coefficient, after the two leading blanks.
    EXPECT_EQ(eq->species[0].column, 3);
    EXPECT_EQ(CoefficientText(eq->species[1].coefficient), "1.5");
    EXPECT_EQ(eq->species[2].side, Side::Product);
    // Columns count characters: the arrow before this species takes three bytes but moves the
    // column by one.
    EXPECT_EQ(eq->species[2].column, 21);
    EXPECT_TRUE(eq->CoefficientsGiven());
    // With an empty list the equation's own coefficients are written. A decimal one is set off by
    // a blank (1.5 O₂), a whole one is not (2H₂).
    EXPECT_EQ(EquationText(*eq, {}, true), "2H₂(g) + 1.5 O₂(g) → 2H₂O(l)");

    // A sign joined to the formula is its charge; the plus standing between blanks separates the
    // species.
    auto ions = ParseEquation("Na+ + Cl- = NaCl");
    ASSERT_TRUE(ions.ok()) << ions.error().message;
    EXPECT_EQ(ions->species[0].formula.charge, 1);
    EXPECT_EQ(ions->species[1].formula.charge, -1);
    EXPECT_FALSE(ions->CoefficientsGiven());

    // In an equation a leading number is the coefficient of the whole species.
    auto hydrate = ParseEquation("2CuSO4.5H2O -> 2CuSO4 + 10H2O");
    ASSERT_TRUE(hydrate.ok()) << hydrate.error().message;
    EXPECT_EQ(hydrate->species[0].coefficient.numerator, 2);
    EXPECT_EQ(hydrate->species[0].formula.plain, "CuSO4.5H2O");
    EXPECT_TRUE(CheckBalance(*hydrate).balanced);

    // No blanks here: the braces mark which plus is a charge and which one separates species.
    auto braced = ParseEquation("Fe^{3+}+e^{-}->Fe^{2+}");
    ASSERT_TRUE(braced.ok()) << braced.error().message;
    EXPECT_EQ(braced->species.size(), 3u);

    auto found = FindSpecies(*eq, "H2O");
    ASSERT_TRUE(found.ok());
    // The result is an index into species, counted from 0 across both sides.
    EXPECT_EQ(*found, 2u);
    EXPECT_FALSE(FindSpecies(*eq, "CO2").ok());
    auto both = ParseEquation("H2O2 + MnO2 -> H2O + O2 + MnO2");
    // MnO2 is on both sides, so the name fits two species, and the search fails instead of picking
    // one.
    EXPECT_FALSE(FindSpecies(*both, "MnO2").ok());
}

TEST(ChemEquation, BadEquationsNameTheColumn) {
    struct Case {
        const char* text;
        int column;
        const char* says;
    };
    // Column 0 means that the fault lies in the text as a whole, as with no arrow. A missing
    // species is reported where it should have begun: at the arrow or plus found in its place, or
    // one past the end (11 for "H2 + O2 ->"). Characters are counted, so H₂ and H2 lead to the
    // same column 6.
    const Case cases[] = {
        {"H2 + O2", 0, "no arrow"},
        {"H2 -> H2 -> H2", 10, "more than one arrow"},
        {"-> H2O", 1, "a reactant is missing"},
        {"H2 + -> H2O", 6, "a reactant is missing"},
        {"H2 + O2 ->", 11, "a product is missing"},
        {"H2 + + O2 -> H2O", 6, "a reactant is missing"},
        {"0 H2 -> H2", 1, "coefficient 0"},
        {"2 -> H2", 1, "a coefficient with no formula"},
        {"H2 + Xx -> H2Xx", 6, "unknown element symbol \"Xx\""},
        {"H₂ + Q → H₂Q", 6, "unknown element symbol \"Q\""},
        {"1234567890123456 H2 -> H2", 1, "coefficient too long"},
        {"1.0000000001 H2 -> H2", 1, "too many decimals"},
    };
    for (const Case& c : cases) {
        auto eq = ParseEquation(c.text);
        ASSERT_FALSE(eq.ok()) << c.text;
        EXPECT_EQ(eq.error().column, c.column) << c.text << ": " << eq.error().message;
        EXPECT_NE(eq.error().message.find(c.says), std::string::npos)
            << c.text << ": " << eq.error().message;
    }
}

}  // namespace

#include "chem/balance_steps.h"

namespace {

// 2H2 + O2 -> 2H2O: H 2a = 2c, O 2b = c; and the permanganate half-cell
// with its charges.
TEST(ChemBalance, StepsOfABalance) {
    auto water = ParseEquation("H2 + O2 -> H2O");
    ASSERT_TRUE(water.ok());
    // The coefficients are handed in, not worked out here. The species get the letters a, b and c
    // in order, then come one line for each element, the result, and a check with the numbers put
    // in.
    EXPECT_EQ(BalanceSteps(*water, {"2", "1", "2"}),
              (std::vector<std::string>{"a H2 + b O2 -> c H2O", "H: 2a = 2c", "O: 2b = c",
                                        "smallest whole numbers: a = 2, b = 1, c = 2",
                                        "check: H 4 = 4, O 2 = 2"}));
    auto ions = ParseEquation("MnO4^- + H^+ + e^- -> Mn^2+ + H2O");
    ASSERT_TRUE(ions.ok());
    const auto steps = BalanceSteps(*ions, {"1", "8", "5", "1", "4"});
    EXPECT_EQ(steps[4], "charge: -a + b - c = 2d");
    EXPECT_EQ(steps.back(), "check: Mn 1 = 1, O 4 = 4, H 8 = 8, charge 2 = 2");
}

}  // namespace

namespace {

// What is on both sides cancels, what is written twice on one side is one
// species, and a number against a hydrate is read as chemists write it; the
// answer is the textbook net equation and the reading is said.
TEST(ChemBalance, SpeciesRepeatedAreCancelledOrCombinedAndSaid) {
    struct Case {
        const char* equation;
        const char* balanced;  // the textbook equation
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"Fe^3+ + Fe -> Fe^2+ + Fe^3+",
         "2Fe^3+ + Fe -> 3Fe^2+",
         {"Fe^3+ is on both sides: it cancels, and only its net change is balanced"}},
        {"NO2 + H2O -> HNO3 + NO + H2O",
         "3NO2 + H2O -> 2HNO3 + NO",
         {"H2O is on both sides: it cancels, and only its net change is balanced"}},
        {"H2 + O2 + H2O -> H2O",
         "2H2 + O2 -> 2H2O",
         {"H2O is on both sides: it cancels, and only its net change is balanced"}},
        {"H2O2 + MnO2 -> H2O + O2 + MnO2",
         "2H2O2 -> 2H2O + O2",
         {"MnO2 is on both sides: it cancels, and only its net change is balanced"}},
        {"H2O + H2O -> H3O^+ + OH^-",
         "2H2O -> H3O^+ + OH^-",
         {"H2O is written twice among the reactants: read as one species"}},
        {"H2 + O2 -> H2O + H2O(l)",
         "2H2 + O2 -> 2H2O(l)",
         {"H2O(l) is written twice among the products: read as one species"}},
        // Plaster of Paris: 2CaSO4.H2O is one unit of (CaSO4)2.H2O.
        {"CaSO4.2H2O -> 2CaSO4.H2O + H2O",
         "2CaSO4.2H2O -> 2CaSO4.H2O + 3H2O",
         {"2CaSO4.H2O read as one unit of (CaSO4)2.H2O, the 2 counting CaSO4 as in a hydrate's "
          "formula; for 2 units write 2 CaSO4.H2O"}},
        {"CaSO4.2H2O -> 2 CaSO4.H2O + H2O", "CaSO4.2H2O -> CaSO4.H2O + H2O", {}},
    };
    for (const Case& c : cases) {
        auto eq = ParseEquation(c.equation);
        ASSERT_TRUE(eq.ok()) << c.equation << ": " << eq.error().message;
        const BalanceResult r = Balance(*eq);
        ASSERT_EQ(r.status, BalanceStatus::Balanced) << c.equation << ": " << r.reason;
        EXPECT_EQ(EquationText(*eq, r.coefficients, false), c.balanced) << c.equation;
        EXPECT_EQ(ReadingNotes(*eq, false), c.notes) << c.equation;
    }
    // The species combined carries the sum of the coefficients given.
    auto given = ParseEquation("2H2 + H2 + O2 -> 3H2O");
    ASSERT_TRUE(given.ok());
    ASSERT_EQ(given->species.size(), 3u);
    EXPECT_EQ(CoefficientText(given->species[0].coefficient), "3");
    EXPECT_EQ(ReadingNotes(*given, false),
              (std::vector<std::string>{
                  "H2 is written twice among the reactants: read as one species, 3H2"}));
    // A change of state is no species on both sides; nothing changing has no balance.
    auto boils = ParseEquation("H2O(l) -> H2O(g)");
    EXPECT_EQ(EquationText(*boils, Balance(*boils).coefficients, false), "H2O(l) -> H2O(g)");
    EXPECT_TRUE(ReadingNotes(*boils, false).empty());
    const BalanceResult still = Balance(*ParseEquation("H2O -> H2O"));
    EXPECT_EQ(still.status, BalanceStatus::Impossible);
    EXPECT_EQ(still.reason, "every species is on both sides: nothing changes");
}

// With other coefficients given, the number against a hydrate is the
// coefficient unless only the other reading balances; each is said.
TEST(ChemBalance, ANumberAgainstAHydrateIsReadAsTheGivenCoefficientsBalance) {
    auto two = ParseEquation("2CuSO4.5H2O -> 2CuSO4 + 10H2O");
    ASSERT_TRUE(two.ok());
    EXPECT_EQ(CoefficientText(two->species[0].coefficient), "2");
    EXPECT_EQ(two->species[0].formula.plain, "CuSO4.5H2O");
    EXPECT_TRUE(CheckBalance(*two).balanced);
    EXPECT_EQ(ReadingNotes(*two, false),
              (std::vector<std::string>{"2CuSO4.5H2O read as 2 units of CuSO4.5H2O; for one unit "
                                        "of (CuSO4)2.5H2O write (CuSO4)2.5H2O"}));
    // 2CaSO4.2H2O -> (CaSO4)2.H2O + 3H2O: the first a coefficient, the second a count.
    auto plaster = ParseEquation("2CaSO4.2H2O -> 2CaSO4.H2O + 3H2O");
    ASSERT_TRUE(plaster.ok());
    EXPECT_TRUE(plaster->species[0].coefficientGiven);
    EXPECT_FALSE(plaster->species[1].coefficientGiven);
    EXPECT_TRUE(CheckBalance(*plaster).balanced);
    // Ca2H2O9S2 by hand: 2 x (40.078 + 32.06 + 4 x 15.999) + 18.015 = 290.283 g/mol.
    EXPECT_NEAR(plaster->species[1].formula.mass, 290.283, 1e-9);
    EXPECT_EQ(ReadingNotes(*plaster, true).size(), 2u);
    EXPECT_NE(ReadingNotes(*plaster, true)[1].find("one unit of (CaSO₄)₂·H₂O"), std::string::npos)
        << ReadingNotes(*plaster, true)[1];
}

// The working of a net balance has no letter for what cancelled, and each
// line holds for the numbers it shows.
TEST(ChemBalance, StepsOfANetBalanceLeaveOutWhatCancelled) {
    auto eq = ParseEquation("Fe^3+ + Fe -> Fe^2+ + Fe^3+");
    const BalanceResult r = Balance(*eq);
    EXPECT_EQ(r.coefficients, (std::vector<std::string>{"2", "1", "3", "0"}));
    EXPECT_EQ(BalanceSteps(*eq, r.coefficients),
              (std::vector<std::string>{
                  "Fe^3+ on both sides: only its net change is balanced",
                  "a Fe^3+ + b Fe -> c Fe^2+", "Fe: a + b = c", "charge: 3a = 2c",
                  "smallest whole numbers: a = 2, b = 1, c = 3", "check: Fe 3 = 3, charge 6 = 6"}));
}

}  // namespace
