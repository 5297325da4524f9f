// Solutions of the analysis worksheet, worked by hand: dilution either way
// round (c1 V1 = c2 V2), read as typed.
#include <gtest/gtest.h>

#include <string>

#include "chem/solution.h"
#include "chem/solution_question.h"

using namespace portalix::chem;

namespace {

DilutionResult Diluted(const char* stock, const char* second, DilutionQuestion::Find find) {
    auto q = ReadDilutionQuestion(stock, second);
    EXPECT_TRUE(q.ok()) << (q.ok() ? "" : q.error().error.message);
    if (!q.ok()) return {};
    EXPECT_EQ(q->find, find);
    auto r = Dilute(*q);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message);
    return r.ok() ? *r : DilutionResult{};
}

TEST(ChemDilutionEitherWay, EachOfTheThreeUnknowns) {
    using Find = DilutionQuestion::Find;
    // 250 cm3 of 0.100 M from 2.00 M: 0.0250 mol, 12.5 cm3 of stock.
    DilutionResult take = Diluted("?@2.00M", "250cm3@0.100M", Find::StockVolume);
    EXPECT_NEAR(take.stockDm3, 0.0125, 1e-12);
    EXPECT_NEAR(take.finalDm3, 0.250, 1e-12);
    EXPECT_NEAR(take.waterDm3, 0.2375, 1e-12);
    EXPECT_EQ(take.working.steps.back(),
              "c1 V1 = c2 V2, so V1 = c2 V2 / c1 = 0.100 mol/dm3 x 0.250 dm3 (250 cm3) \u00F7 "
              "2.00 mol/dm3 = 0.0125 dm3 (12.5 cm3)");
    // 25.0 cm3 of 2.00 M made up to 250 cm3: 0.0500 mol in 0.250 dm3, 0.200 M.
    DilutionResult made = Diluted("25.0cm3@2.00M", "250cm3", Find::Concentration);
    EXPECT_NEAR(made.molPerDm3, 0.200, 1e-12);
    EXPECT_NEAR(made.waterDm3, 0.225, 1e-12);
    EXPECT_EQ(made.working.steps.back(),
              "c1 V1 = c2 V2, so c2 = c1 V1 / V2 = 2.00 mol/dm3 x 0.0250 dm3 (25.0 cm3) \u00F7 "
              "0.250 dm3 (250 cm3) = 0.200 mol/dm3");
    // The form before: 25.0 cm3 of 2.00 M to 0.100 M is 500 cm3 in all.
    DilutionResult wanted = Diluted("25.0cm3@2.00M", "0.100M", Find::FinalVolume);
    EXPECT_NEAR(wanted.finalDm3, 0.500, 1e-12);
    EXPECT_NEAR(wanted.stockDm3, 0.0250, 1e-12);
}

TEST(ChemDilutionEitherWay, WhatIsNoDilutionIsRefused) {
    struct Case {
        const char *stock, *second, *says;
        bool read;  // the reader passes it, the dilution refuses it
    };
    const Case cases[] = {
        {"?@2.00M", "0.100M", "give the volume made up to with its concentration", false},
        {"25.0cm3@2.00M", "250cm3@0.100M", "not both", false},
        {"25.0cm3@?", "0.100M", "the stock is a volume and its concentration", false},
        {"?@0.100M", "250cm3@2.00M", "2.00 mol/dm3 is more than the 0.100 mol/dm3", true},
        {"25.0cm3@2.00M", "20.0cm3", "is less than the 0.0250 dm3 (25.0 cm3) of stock", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stock) + " " + c.second);
        auto q = ReadDilutionQuestion(c.stock, c.second);
        std::string message;
        if (!c.read) {
            ASSERT_FALSE(q.ok());
            message = q.error().error.message;
        } else {
            ASSERT_TRUE(q.ok()) << q.error().error.message;
            auto r = Dilute(*q);
            ASSERT_FALSE(r.ok());
            message = r.error().message;
        }
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
    // The stock's own volume made up to is no dilution, and no fault.
    auto same = ReadDilutionQuestion("25.0cm3@2.00M", "25cm3");
    ASSERT_TRUE(same.ok());
    auto r = Dilute(*same);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->waterDm3, 0);
    EXPECT_NEAR(r->molPerDm3, 2.00, 1e-12);
}

}  // namespace
