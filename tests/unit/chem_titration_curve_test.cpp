// Titration curves against values worked by hand (Kw 1.00e-14, Ka of
// CH3COOH 1.8e-5, Ka of NH4+ 5.6e-10):
//   25.0 cm3 of 0.100 M HCl by 0.100 M NaOH: pH 1.000 at 0; at 12.5 cm3
//   0.00125 mol H+ in 0.0375 dm3, pH -log(0.03333) = 1.477; 7.000 at 25.0;
//   at 50.0 cm3 0.00250 mol OH- in 0.0750 dm3, pOH 1.477, pH 12.523.
//   25.0 cm3 of 0.100 M CH3COOH: [H+] = (-Ka + sqrt(Ka^2 + 4 Ka 0.100)) / 2
//   = 1.3327e-3, pH 2.875; at half, h + 0.03333 = 0.06667 Ka / (h + Ka)
//   gives h = 1.7981e-5, pH 4.7452 (pKa 4.7447); at the end point 0.0500 M
//   acetate, [OH-] = sqrt(5.556e-10 x 0.0500) = 5.270e-6, pH 8.722.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chem/curve_plot.h"
#include "chem/curve_svg.h"
#include "chem/titration_curve.h"

using namespace portalix::chem;

namespace {

Result<TitrationCurve> Curve(const char* equation, const char* amounts,
                             CurveConstants constants = {}) {
    auto q = ReadTitrationQuestion({equation, amounts, "", ""});
    EXPECT_TRUE(q.ok()) << (q.ok() ? "" : q.error().error.message);
    if (!q.ok()) return ChemError{q.error().error.message, 0};
    return TitrationCurveOf(*q, constants);
}

struct KeyPoints {
    const char* equation;
    const char* amounts;
    double endPointCm3, initial, half, endPoint, twice;
};

TEST(ChemTitrationCurve, TheFourKeyPointsAreTheHandWorkedOnes) {
    const KeyPoints cases[] = {
        {"HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@0.100M NaOH=@0.100M", 25.0, 1.000, 1.477, 7.000,
         12.523},
        {"CH3COOH + NaOH -> CH3COONa + H2O", "CH3COOH=25.0cm3@0.100M NaOH=@0.100M", 25.0, 2.875,
         4.7452, 8.722, 12.523},
        // Ammonia, Kb = 1.00e-14 / 5.6e-10 = 1.786e-5: [OH-] 1.3275e-3, pOH
        // 2.877; at half [NH4+] = 0.03333 + [OH-] = 0.033351 against NH3
        // 0.033315: pH 9.2518 + log(0.033315 / 0.033351) = 9.2513; end
        // 0.0500 M NH4+, [H+] = sqrt(5.6e-10 x 0.0500) = 5.292e-6, pH 5.276;
        // twice 0.03333 M H+, 1.477.
        {"NH3 + HCl -> NH4Cl", "NH3=25.0cm3@0.100M HCl=@0.100M", 25.0, 11.123, 9.2513, 5.276,
         1.477},
        // 0.0500 M Ba(OH)2 gives 0.100 M OH-: 25.0 cm3 of 0.100 M HCl.
        {"Ba(OH)2 + 2HCl -> BaCl2 + 2H2O", "Ba(OH)2=25.0cm3@0.0500M HCl=@0.100M", 25.0, 13.000,
         12.523, 7.000, 1.477},
    };
    for (const KeyPoints& c : cases) {
        SCOPED_TRACE(c.equation);
        auto curve = Curve(c.equation, c.amounts);
        ASSERT_TRUE(curve.ok()) << curve.error().message;
        EXPECT_NEAR(curve->endPointDm3 * 1000, c.endPointCm3, 1e-9);
        EXPECT_NEAR(curve->initial.ph, c.initial, 2e-3);
        EXPECT_NEAR(curve->half.ph, c.half, 2e-3);
        EXPECT_NEAR(curve->endPoint.ph, c.endPoint, 2e-3);
        EXPECT_NEAR(curve->twice.ph, c.twice, 2e-3);
        EXPECT_NEAR(curve->half.volumeDm3 * 2, curve->endPointDm3, 1e-12);
        EXPECT_NEAR(curve->twice.volumeDm3, 2 * curve->endPointDm3, 1e-12);
        // The table runs from none to twice the end point, the pH one way.
        ASSERT_FALSE(curve->points.empty());
        EXPECT_EQ(curve->points.front().volumeDm3, 0);
        EXPECT_NEAR(curve->points.back().volumeDm3, 2 * curve->endPointDm3, 1e-12);
        const bool rises = curve->initial.ph < curve->twice.ph;
        for (size_t i = 1; i < curve->points.size(); ++i)
            EXPECT_EQ(curve->points[i].ph > curve->points[i - 1].ph, rises) << i;
    }
}

// The half-equivalence point of a weak acid is its pKa (to the data's
// 2 decimals, the balance of charges 0.0005 above): 4.74 for 1.8e-5, and
// --pka's own value over the table's.
TEST(ChemTitrationCurve, AWeakAcidsHalfWayIsItsPkaTheUsersKaOverTheTables) {
    auto table = Curve("CH3COOH + NaOH -> CH3COONa + H2O", "CH3COOH=25.0cm3@0.100M NaOH=@0.100M");
    ASSERT_TRUE(table.ok());
    EXPECT_NEAR(table->half.ph, 4.7447, 1e-3);
    auto given =
        Curve("CH3COOH + NaOH -> CH3COONa + H2O", "CH3COOH=25.0cm3@0.100M NaOH=@0.100M", {1e-5, 1});
    ASSERT_TRUE(given.ok());
    EXPECT_NEAR(given->half.ph, 5.000, 2e-3);
    EXPECT_TRUE(given->analyteKind.typed);
    // A weak acid the table lacks, named by its Ka.
    auto lactic =
        Curve("C3H6O3 + NaOH -> NaC3H5O3 + H2O", "C3H6O3=20.0cm3@0.100M NaOH=@0.100M", {1.4e-4, 2});
    ASSERT_TRUE(lactic.ok()) << lactic.error().message;
    EXPECT_EQ(lactic->analyteKind.kind, CurveSpecies::Kind::WeakAcid);
    EXPECT_NEAR(lactic->endPointDm3, 0.0200, 1e-12);
}

TEST(ChemTitrationCurve, ACurveOnlyForAnAcidAgainstABaseWithBothConcentrations) {
    const char* const refused[][2] = {
        {"HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@0.100M NaOH=25.0cm3@?"},
        {"HCl + NaOH -> NaCl + H2O", "HCl=@0.100M NaOH=1.00g"},
        {"C3H6O3 + NaOH -> NaC3H5O3 + H2O", "C3H6O3=20.0cm3@0.100M NaOH=@0.100M"},
        {"HCl + HNO3 -> H2O + NOCl", "HCl=25.0cm3@0.100M HNO3=@0.100M"},
        {"Ba(OH)2 + HCl -> BaOHCl + H2O", "Ba(OH)2=25.0cm3@0.100M HCl=@0.100M"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r[1]);
        auto q = ReadTitrationQuestion({r[0], r[1], "", ""});
        // Refused as a titration already, or as a curve.
        EXPECT_TRUE(!q.ok() || !TitrationCurveOf(*q, {}).ok());
    }
    // --ka where both are strong names neither.
    auto strong = Curve("HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@0.100M NaOH=@0.100M", {1e-5, 1});
    ASSERT_FALSE(strong.ok());
    EXPECT_NE(strong.error().message.find("--ka"), std::string::npos);
}

TEST(ChemTitrationCurve, ChargeBalanceAtItsBoundaries) {
    // Pure water, 1 M strong acid, 1e-8 M strong acid (water's own H+ counts:
    // h^2 - 1e-8 h - 1e-14 = 0, h = 1.051e-7, pH 6.978).
    EXPECT_NEAR(PhOf({}), 7.000, 1e-6);
    EXPECT_NEAR(PhOf({1.0, 0, 0, 0, 0, 0}), 0.000, 1e-6);
    EXPECT_NEAR(PhOf({1e-8, 0, 0, 0, 0, 0}), 6.978, 1e-3);
    EXPECT_NEAR(PhOf({0, 1e-8, 0, 0, 0, 0}), 7.022, 1e-3);
}

// The plot's cells: pH labels up the side, the curve's first point at pH
// 1 (row of 1), the end point marked in the middle column at pH 7, a
// dotted line above and below it, the foot's volumes.
TEST(ChemTitrationCurve, ThePlotsCellsInAscii) {
    auto curve = Curve("HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@0.100M NaOH=@0.100M");
    ASSERT_TRUE(curve.ok());
    const std::vector<std::string> lines = CurvePlot(*curve, false, {57, 15});
    ASSERT_GE(lines.size(), 19u);
    EXPECT_EQ(lines[0], "pH");
    EXPECT_EQ(lines[1].substr(0, 4), "14 +");
    EXPECT_EQ(lines[15].substr(0, 4), " 0 +");
    const size_t plotAt = 4, endColumn = plotAt + 28;
    const auto cell = [&](int ph, size_t column) {
        const std::string& line = lines[static_cast<size_t>(15 - ph)];
        return column < line.size() ? line[column] : ' ';
    };
    EXPECT_EQ(cell(1, plotAt), '*');
    EXPECT_EQ(cell(7, endColumn), 'E');
    EXPECT_EQ(cell(0, endColumn), ':');
    EXPECT_EQ(cell(14, endColumn), ':');
    EXPECT_EQ(cell(13, plotAt + 56), '*');  // 12.52 at 50.0 cm3
    EXPECT_EQ(cell(12, plotAt + 56), ' ');
    EXPECT_NE(lines[17].find("0.0"), std::string::npos);
    EXPECT_NE(lines[17].find("25.0"), std::string::npos);
    EXPECT_NE(lines[17].find("50.0"), std::string::npos);
    EXPECT_NE(lines[18].find("volume of NaOH added / cm3"), std::string::npos);
    for (const std::string& line : lines)
        for (char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << line;
}

TEST(ChemTitrationCurve, ThePlotsCellsInBraille) {
    auto curve = Curve("HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@0.100M NaOH=@0.100M");
    ASSERT_TRUE(curve.ok());
    const std::vector<std::string> lines = CurvePlot(*curve, true, {57, 15});
    // pH 1.00 at 0: dot row 59 x 13/14 = 54.8, the bottom dot of row 13 of
    // 15 (rows of 4 dots): braille dot 7 (U+2840) with the next column's.
    const std::string& start = lines[1 + 13];
    ASSERT_GE(start.size(), 6u + 3);
    EXPECT_EQ(start.substr(6, 3).substr(0, 2), "\xE2\xA3");  // U+28C0..U+28FF: both bottom dots
    // The end point's mark on the curve's row of pH 7 in the middle column.
    bool marked = false;
    for (const std::string& line : lines) marked |= line.find("\u25CF") != std::string::npos;
    EXPECT_TRUE(marked);
}

TEST(ChemTitrationCurve, TheSvgHoldsEveryPointOfTheTable) {
    auto curve = Curve("CH3COOH + NaOH -> CH3COONa + H2O", "CH3COOH=25.0cm3@0.100M NaOH=@0.100M");
    ASSERT_TRUE(curve.ok());
    const std::string svg = CurveSvg(*curve);
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("data-volume-cm3=\"12.50\" data-ph=\"4.75\""), std::string::npos);
    EXPECT_NE(svg.find("data-volume-cm3=\"25.00\" data-ph=\"8.72\""), std::string::npos);
    EXPECT_NE(svg.find("id=\"end-point\""), std::string::npos);
}

}  // namespace

namespace {

// The working's shortcuts ([H+] = c, pH = pKa) fail where water's own ions
// count: 1e-9 M HCl is pH 7.00 (h^2 - 1e-9 h - 1e-14 = 0: h = 1.005e-7,
// pH 6.998), not -log(1e-9) = 9.00, and that is said; 0.100 M is not.
TEST(ChemTitrationCurve, AShortcutThatDoesNotHoldIsSaid) {
    auto dilute = Curve("HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@1e-9M NaOH=@1e-9M");
    ASSERT_TRUE(dilute.ok());
    EXPECT_NEAR(dilute->initial.ph, 6.998, 1e-3);
    ASSERT_FALSE(dilute->working.warnings.empty());
    EXPECT_NE(dilute->working.warnings[0].find("at the start"), std::string::npos);
    auto usual = Curve("HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@0.100M NaOH=@0.100M");
    ASSERT_TRUE(usual.ok());
    EXPECT_TRUE(usual->working.warnings.empty());
    auto weak = Curve("CH3COOH + NaOH -> CH3COONa + H2O", "CH3COOH=25.0cm3@0.100M NaOH=@0.100M");
    ASSERT_TRUE(weak.ok());
    EXPECT_TRUE(weak->working.warnings.empty());
}

}  // namespace
