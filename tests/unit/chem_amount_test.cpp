// Amounts as written for an experiment, and how numbers are shown.
#include <gtest/gtest.h>

#include "chem/amount.h"
#include "chem/number_format.h"
#include "chem/text_cursor.h"

using namespace portalix::chem;

namespace {

TEST(ChemAmount, ReadsEachKindInItsBaseUnit) {
    struct Case {
        const char* text;
        Amount::Kind kind;
        double quantity;  // g, mol or dm3
        // In mol/dm3, and 0 for whatever is not a solution.
        double concentration;
        // A solution takes the smaller count of its two numbers: 25.0 with 0.1 gives 1, and 1.5
        // with 0.2500 gives 2.
        int figures;
    };
    // The quantity is scaled to the base unit of its kind: 1.25 kg becomes 1250 g, 250 mmol
    // becomes 0.25 mol and 448 cm3 becomes 0.448 dm3. M, mol/dm³ and mol/L mean the same
    // concentration.
    const Case cases[] = {
        {"4.0g", Amount::Kind::Mass, 4.0, 0, 2},
        {"1.25kg", Amount::Kind::Mass, 1250, 0, 3},
        {"500mg", Amount::Kind::Mass, 0.5, 0, 3},
        {"2mol", Amount::Kind::Moles, 2, 0, 1},
        {"250mmol", Amount::Kind::Moles, 0.25, 0, 3},
        {"2.5e-3mol", Amount::Kind::Moles, 0.0025, 0, 2},
        {"25.0cm3@0.100M", Amount::Kind::Solution, 0.025, 0.1, 3},
        {"25.0cm³@0.1mol/dm³", Amount::Kind::Solution, 0.025, 0.1, 1},
        {"10mL@2.00mol/L", Amount::Kind::Solution, 0.01, 2, 2},
        {"1.5L@0.2500M", Amount::Kind::Solution, 1.5, 0.25, 2},
        {"1.2dm3@RTP", Amount::Kind::Gas, 1.2, 0, 2},
        {"448cm3@STP", Amount::Kind::Gas, 0.448, 0, 3},
    };
    for (const Case& c : cases) {
        auto a = ParseAmount(c.text);
        ASSERT_TRUE(a.ok()) << c.text << ": " << a.error().message;
        EXPECT_EQ(a->kind, c.kind) << c.text;
        // Scaling by a unit can round the last bits, so this compares within a few units in the
        // last place instead of exactly.
        EXPECT_DOUBLE_EQ(a->quantity, c.quantity) << c.text;
        EXPECT_DOUBLE_EQ(a->concentration, c.concentration) << c.text;
        EXPECT_EQ(a->figures, c.figures) << c.text;
        EXPECT_TRUE(a->quantityGiven) << c.text;
    }
}

TEST(ChemAmount, ConvertsToMoles) {
    // 4.0 g of H2 (2.016 g/mol); 25.0 cm3 of 0.100 M; 1.2 dm3 at RTP; 448 cm3 at STP.
    EXPECT_NEAR(ParseAmount("4.0g")->Moles(2.016), 1.984127, 1e-6);
    // 0.025 dm3 x 0.100 mol/dm3 = 0.0025 mol. The molar mass passed in has no part in the result
    // for a solution, nor for the gases below: 1.2 / 24.0 = 0.05 and 0.448 / 22.4 = 0.02.
    EXPECT_NEAR(ParseAmount("25.0cm3@0.100M")->Moles(40.0), 0.0025, 1e-15);
    EXPECT_NEAR(ParseAmount("1.2dm3@RTP")->Moles(44.0), 0.05, 1e-15);
    EXPECT_NEAR(ParseAmount("448cm3@STP")->Moles(2.0), 0.02, 1e-15);
}

// pV = nRT: 1 mol at 298 K and 100 kPa fills 8.314462618 x 298 / 100000 m3.
TEST(ChemAmount, GasConditionsFromTemperatureAndPressure) {
    // The formula gives 0.024777 m3; MolarVolume answers in dm3, hence 24.777.
    auto room = ParseGasConditions("298K,100kPa");
    ASSERT_TRUE(room.ok()) << room.error().message;
    EXPECT_NEAR(room->MolarVolume(), 24.777, 0.001);
    auto stp = ParseGasConditions("0C,1atm");
    ASSERT_TRUE(stp.ok());
    EXPECT_NEAR(stp->MolarVolume(), 22.414, 0.001);
    // 1.01325 bar is 1 atm, so this is 8.314462618 x 298.15 / 101325 m3, about 24.465 dm3.
    auto celsius = ParseGasConditions("25°C,1.01325bar");
    ASSERT_TRUE(celsius.ok()) << celsius.error().message;
    EXPECT_NEAR(celsius->MolarVolume(), 24.466, 0.001);
    // The two names stand for fixed volumes and are not worked out from pV = nRT, so they compare
    // exactly. That is why STP gives 22.4 where "0C,1atm" above gives 22.414.
    EXPECT_EQ(ParseGasConditions("RTP")->MolarVolume(), 24.0);
    EXPECT_EQ(ParseGasConditions("STP")->MolarVolume(), 22.4);
    // An amount accepts the same temperature and pressure after the @ as ParseGasConditions does,
    // and keeps them for Moles to divide by.
    auto gas = ParseAmount("500cm3@25C,100kPa");
    ASSERT_TRUE(gas.ok()) << gas.error().message;
    EXPECT_EQ(gas->kind, Amount::Kind::Gas);
    EXPECT_NEAR(gas->Moles(1), 0.5 / 24.79, 1e-4);
}

// A Celsius temperature is the kelvin less 273.15, exactly: the step the
// molar volume rests on, read directly.
TEST(ChemAmount, CelsiusIsKelvinLess27315) {
    // A value in C gains 273.15 and one in K is taken as it stands. -273 C gives 0.15 K, just
    // above absolute zero, and must still be accepted.
    const struct {
        const char* text;
        double kelvin;
    } cases[] = {
        {"0C,1atm", 273.15},        {"25C,100kPa", 298.15}, {"25\u00B0C,1bar", 298.15},
        {"-40C,100kPa", 233.15},    {"100C,1atm", 373.15},  {"-273C,1atm", 0.15},
        {"20.5C,101325Pa", 293.65}, {"298K,100kPa", 298},   {"273.15K,1atm", 273.15},
    };
    for (const auto& c : cases) {
        // Adds the text being read to any failure reported in this pass of the loop.
        SCOPED_TRACE(c.text);
        auto gas = ParseGasConditions(c.text);
        ASSERT_TRUE(gas.ok()) << gas.error().message;
        // The tolerance only covers binary rounding of the sum. It is far tighter than the volume
        // checks, where a slip of 0.01 K would move the result by less than 0.001.
        EXPECT_NEAR(gas->kelvin, c.kelvin, 1e-9);
    }
    // 25 C and 100 kPa: 8.314462618 x 298.15 / 100000 m3 = 24.7896 dm3.
    EXPECT_NEAR(ParseGasConditions("25C,100kPa")->MolarVolume(), 24.7896, 1e-4);
}

// With nothing before the @ the amount is still valid: its kind and concentration are filled in,
// and quantityGiven tells the caller that the volume is the unknown.
TEST(ChemAmount, AnAtSignAloneAsksForTheVolume) {
    auto solution = ParseAmount("@0.200M");
    ASSERT_TRUE(solution.ok());
    EXPECT_FALSE(solution->quantityGiven);
    EXPECT_EQ(solution->kind, Amount::Kind::Solution);
    EXPECT_EQ(solution->concentration, 0.2);
    auto gas = ParseAmount("@STP");
    ASSERT_TRUE(gas.ok());
    EXPECT_FALSE(gas->quantityGiven);
    EXPECT_EQ(gas->kind, Amount::Kind::Gas);
}

TEST(ChemAmount, RefusesAmountsItCannotReadAndPointsAtTheFault) {
    // The column of the character at which the text stops making sense
    // (one past the end when something is missing).
    struct Case {
        const char* text;
        // Counts characters from 1, not bytes: in the last case the degree sign takes two bytes,
        // yet the semicolon after it is in column 10.
        int column;
    };
    // A bad value is reported where its number starts ("0g" and "1e999g", which is too large for a
    // double, at 1), a bad unit where the unit starts ("4.0G" at 4, as case matters). Conditions
    // on a mass are reported at the @, and a missing part one past the end, as in "25cm3@" at 7.
    const Case cases[] = {
        {"", 1},
        {"g", 1},
        {"4.0", 4},
        {"4.0 g x", 7},
        {"25 cm3 @ 0.1 N", 14},
        {"1 dm3 @ 300 K 100 kPa", 15},
        {"4.0G", 4},
        {"-4g", 1},
        {"0g", 1},
        {"4.0g@RTP", 5},
        {"25cm3", 6},
        {"25cm3@", 7},
        {"25cm3@0.1", 10},
        {"25cm3@0.1N", 10},
        {"25cm3@0M", 7},
        {"1dm3@300,100kPa", 9},
        {"1dm3@300K,100", 14},
        {"1dm3@-300K,100kPa", 6},
        {"1dm3@300K,0kPa", 11},
        {"1e999g", 1},
        {"4.0gg", 4},
        {"1dm3@25\u00B0C;1atm", 10},
    };
    for (const auto& c : cases) {
        auto a = ParseAmount(c.text);
        ASSERT_FALSE(a.ok()) << c.text;
        EXPECT_FALSE(a.error().message.empty()) << c.text;
        EXPECT_EQ(a.error().column, c.column) << c.text << ": " << a.error().message;
    }
}

// Numbers that cannot be computed with as typed are refused with what is
// wrong with them, at the number (or the comma), never "must be more than 0"
// for a number that is not 0 nor "starts with a number" for one that does.
TEST(ChemAmount, SaysWhatIsWrongWithANumberAsTyped) {
    struct Case {
        const char* text;
        const char* says;
        int column;
    };
    const Case cases[] = {
        {"0x10g", "\"0x10\" is a hexadecimal number: write the number in decimal digits", 1},
        {"1e400g", "\"1e400\" is larger than any measurement (at most 1e100)", 1},
        {"1e101g", "\"1e101\" is larger than any measurement", 1},
        {"4.9e-324g", "\"4.9e-324\" is smaller than any measurement (at least 1e-100)", 1},
        {"1e-320 g", "\"1e-320\" is smaller than any measurement", 1},
        {"1e-320cm3@0.1M", "\"1e-320\" is smaller than any measurement", 1},
        {"1e-101mol", "\"1e-101\" is smaller than any measurement", 1},
        {"0.1000000000000001g",
         "has more significant figures than can be computed with (at most 15)", 1},
        {"25cm3@0.1000000000000001M", "has more significant figures", 7},
        {"0,250g", "write 0.250: a comma separates amounts", 2},
        {"25cm3@0,100M", "write 0.100: a comma separates amounts", 8},
        {"1dm3@25,5C,1atm", "write 25.5: a comma separates amounts", 8},
        {"1dm3@25C,1,5atm", "write 1.5: a comma separates amounts", 11},
        {"1dm3@1e-320K,1e308atm", "\"1e-320\" is smaller than any measurement", 6},
        {"1dm3@300K,1e308atm", "\"1e308\" is larger than any measurement", 11},
        {"0g", "an amount must be more than 0", 1},
        {"25cm3@0M", "a concentration must be more than 0", 7},
    };
    for (const Case& c : cases) {
        auto a = ParseAmount(c.text);
        ASSERT_FALSE(a.ok()) << c.text;
        EXPECT_NE(a.error().message.find(c.says), std::string::npos)
            << c.text << ": " << a.error().message;
        EXPECT_EQ(a.error().column, c.column) << c.text << ": " << a.error().message;
    }
    // Both sides of each bound, and 15 figures, are read.
    for (const char* text : {"1e100g", "1e-100g", "0.100000000000001g", "123456789012345mg",
                             "100000000000000000000g", "0.000000000000000000001g"})
        EXPECT_TRUE(ParseAmount(text).ok()) << text;
    // The one-quantity readers say the same.
    EXPECT_EQ(ParseVolume("0,250dm3").error().message, "write 0.250: a comma separates amounts");
    EXPECT_EQ(ParseVolume("0,250dm3").error().column, 2);
    EXPECT_NE(ParseConcentration("0.1000000000000001M").error().message.find("significant"),
              std::string::npos);
    EXPECT_NE(ParseMass("4.9e-324g").error().message.find("smaller than any measurement"),
              std::string::npos);
    EXPECT_NE(ParseGasConditions("1e-320K,1e308atm").error().message.find("\"1e-320\""),
              std::string::npos);
}

// The units as students write them, each against the value in the base
// unit worked by hand (1 cm3 = 1 mL = 1 cc = 1e-3 dm3; 1 mM = 1e-3 mol/dm3).
TEST(ChemAmount, UnitsAsStudentsWriteThem) {
    struct Case {
        const char* text;
        double quantity;       // dm3
        double concentration;  // mol/dm3
    };
    const Case cases[] = {
        {"25cm^3@0.1M", 0.025, 0.1},        {"2dm^3@0.1M", 2, 0.1},
        {"25cc@0.1M", 0.025, 0.1},          {"25cm3@100mM", 0.025, 0.1},
        {"25cm3@0.1mol/L", 0.025, 0.1},     {"25cm3@0.1mol dm-3", 0.025, 0.1},
        {"25cm3@0.1 mol dm-3", 0.025, 0.1}, {"25cm3@0.1mol/dm3", 0.025, 0.1},
        {"25cm3@0.1mol dm^-3", 0.025, 0.1}, {"25cm3@0.1mol dm⁻³", 0.025, 0.1},
        {"25cm3@0.1mol/dm^3", 0.025, 0.1},  {"25cm3@0.1mol L-1", 0.025, 0.1},
        {"25 cm^3 @ 250 mM", 0.025, 0.25},  {"25cm3@0.1mol dm-3 ", 0.025, 0.1},
    };
    for (const Case& c : cases) {
        auto a = ParseAmount(c.text);
        ASSERT_TRUE(a.ok()) << c.text << ": " << a.error().message;
        EXPECT_EQ(a->kind, Amount::Kind::Solution) << c.text;
        EXPECT_DOUBLE_EQ(a->quantity, c.quantity) << c.text;
        EXPECT_DOUBLE_EQ(a->concentration, c.concentration) << c.text;
    }
    EXPECT_DOUBLE_EQ(ParseVolume("250cm^3")->value, 0.25);
    EXPECT_DOUBLE_EQ(ParseVolume("250cc")->value, 0.25);
    EXPECT_DOUBLE_EQ(ParseVolume("2dm^3")->value, 2);
    EXPECT_DOUBLE_EQ(ParseConcentration("50mM")->value, 0.05);
    EXPECT_DOUBLE_EQ(ParseConcentration("0.05mol dm-3")->value, 0.05);
    EXPECT_DOUBLE_EQ(ParseConcentration("0.05mol/dm3")->value, 0.05);
    EXPECT_DOUBLE_EQ(ParseConcentration("0.05mol/L")->value, 0.05);
    // "mol dm-3" is one unit; what follows it is not part of it.
    EXPECT_FALSE(ParseAmount("25cm3@0.1mol dm-3x").ok());
}

// Blanks between the parts read as the compact form does.
TEST(ChemAmount, BlanksAroundThePartsReadAsTheCompactForm) {
    struct Case {
        const char* spaced;
        const char* compact;
    };
    const Case cases[] = {
        {"25 g", "25g"},
        {" 1.00 mol ", "1.00mol"},
        {"25.0 cm3 @ 0.100 M", "25.0cm3@0.100M"},
        {"25.0 cm³ @ 0.1 mol/dm³", "25.0cm³@0.1mol/dm³"},
        {"1.2 dm3 @ RTP", "1.2dm3@RTP"},
        {"500 cm3 @ 25 C, 100 kPa", "500cm3@25C,100kPa"},
        {"500 cm3 @ 25 °C , 1 atm", "500cm3@25°C,1atm"},
        {"@ 0.200 M", "@0.200M"},
    };
    for (const Case& c : cases) {
        auto spaced = ParseAmount(c.spaced);
        auto compact = ParseAmount(c.compact);
        ASSERT_TRUE(spaced.ok()) << c.spaced << ": " << spaced.error().message;
        ASSERT_TRUE(compact.ok()) << c.compact;
        EXPECT_EQ(spaced->kind, compact->kind) << c.spaced;
        // Exact comparison is right here: both forms hold the same digits and units, so they must
        // give the same double.
        EXPECT_EQ(spaced->quantity, compact->quantity) << c.spaced;
        EXPECT_EQ(spaced->concentration, compact->concentration) << c.spaced;
        EXPECT_EQ(spaced->figures, compact->figures) << c.spaced;
        // Compared for masses and solutions too, so the gas member must give a volume equal to
        // itself even when the amount is no gas.
        EXPECT_EQ(spaced->gas.MolarVolume(), compact->gas.MolarVolume()) << c.spaced;
    }
    auto gas = ParseGasConditions("298 K, 100 kPa");
    ASSERT_TRUE(gas.ok()) << gas.error().message;
    EXPECT_NEAR(gas->MolarVolume(), 24.777, 0.001);
    // The description keeps the units that were typed and puts one blank before each: 25 °C below
    // is not turned into kelvin.
    EXPECT_EQ(gas->Described(), "298 K and 100 kPa");
    EXPECT_EQ(ParseGasConditions(" 25 °C , 1 atm ")->Described(), "25 °C and 1 atm");
}

// What the user typed is echoed with its control characters made visible.
TEST(ChemAmount, UnitsEchoedInMessagesCannotDriveATerminal) {
    // ESC ] 2 ; up to BEL is the sequence that sets a terminal's title. The echo must spell out
    // both controls and leave the harmless text between them readable.
    auto unit = ParseAmount("4.0\x1b]2;INJECTED\x07");
    ASSERT_FALSE(unit.ok());
    EXPECT_EQ(unit.error().message.find('\x1b'), std::string::npos);
    EXPECT_EQ(unit.error().message.find('\x07'), std::string::npos);
    EXPECT_NE(unit.error().message.find("unknown unit \"U+001B]2;INJECTEDU+0007\""),
              std::string::npos)
        << unit.error().message;
    // The last two bytes are U+009B in UTF-8, a CSI in one character. It lies above the ASCII
    // controls, so a test for codes below 20h alone would let it through.
    auto concentration = ParseAmount("25cm3@0.1\x1b[2J\xc2\x9b");
    ASSERT_FALSE(concentration.ok());
    EXPECT_NE(concentration.error().message.find("unknown concentration unit \"U+001B[2JU+009B\""),
              std::string::npos)
        << concentration.error().message;
    // A byte that is not valid UTF-8 is shown as \xFF and counts as one character. It uses up one
    // place of the limit, which leaves kMaxQuotedCharacters - 1 letters before the dots.
    EXPECT_EQ(QuotedText("\xff" + std::string(50, 'g')),
              "\"\\xFF" + std::string(kMaxQuotedCharacters - 1, 'g') + "...\"");
}

TEST(ChemNumbers, CountsSignificantFigures) {
    struct Case {
        const char* number;
        int figures;
    };
    // Leading zeros do not count (0.0025 has 2), but trailing ones do, even with no decimal point
    // (100 has 3). The exponent adds nothing, and a bare 0 counts as one figure.
    const Case cases[] = {{"4.0", 2},    {"0.100", 3}, {"25", 2}, {"100", 3},    {"0.0025", 2},
                          {"1.50e3", 3}, {"2", 1},     {"0", 1},  {"12.000", 5}, {".5", 1}};
    for (const Case& c : cases) EXPECT_EQ(SignificantFigures(c.number), c.figures) << c.number;
}

TEST(ChemNumbers, FormatsToSignificantFiguresAndDecimals) {
    struct Case {
        double value;
        int figures;
        const char* shown;
    };
    const Case cases[] = {
        {35.744, 3, "35.7"},
        {0.0125, 3, "0.0125"},
        {9.996, 3, "10.0"},
        {12345, 3, "1.23e+04"},
        {1.0, 3, "1.00"},
        {0, 3, "0.00"},
        {2.5e-6, 3, "2.50e-06"},
        {1.2e7, 2, "1.2e+07"},
        {-4.567, 2, "-4.6"},
        {56.03, 4, "56.03"},
        {999999, 3, "1.00e+06"},
        // Halves as the decimal value has them, whatever the nearest double:
        // 0.245 / 2 is 0.1225 exactly (the double lies below it), 9998.99 to
        // 3 figures is 1.00 x 10^4 (never 9990 or 10000, whose zeros count).
        {0.245 / 2, 3, "0.123"},
        {0.0125 / 2, 2, "0.0063"},
        {9998.99, 3, "1.00e+04"},
        {1000, 3, "1.00e+03"},
        {100, 3, "100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSignificant(c.value, c.figures), c.shown) << c.value;
    EXPECT_EQ(FormatFixed(18.01528, 3), "18.015");
    EXPECT_EQ(FormatFixed(161.996, 0), "162");
    // Fixed decimals are rounded from the decimal value, halves away from
    // zero as people round (0.125, 2.5; 2.675, 1.005 and Mg's 24.305 are
    // halves although their doubles lie just below), and what the quick
    // scaling cannot decide (negative, huge) still comes out right.
    const Case fixed[] = {
        {0.125, 2, "0.13"},
        {0.375, 2, "0.38"},
        {2.5, 0, "3"},
        {3.5, 0, "4"},
        {2.675, 2, "2.68"},
        {1.005, 2, "1.01"},
        {24.305, 2, "24.31"},
        {24.304999, 2, "24.30"},
        {-2.5, 0, "-3"},
        {0.0004, 3, "0.000"},
        {0.0005, 3, "0.001"},
        {0.07, 4, "0.0700"},
        {-0.001, 2, "0.00"},
        {-18.015, 1, "-18.0"},
        {1e15, 1, "1000000000000000.0"},
        {249.6850000001, 2, "249.69"},
    };
    for (const Case& c : fixed) EXPECT_EQ(FormatFixed(c.value, c.figures), c.shown) << c.value;
}

}  // namespace
