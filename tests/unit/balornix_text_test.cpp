// The pieces of balornix's answers for people and programs: tables with
// numbers on one decimal point, input echoed harmlessly.
#include <gtest/gtest.h>

#include <string>

#include "balornix/text_columns.h"
#include "balornix/text_table.h"

namespace portalix {
namespace {

TEST(BalornixText, TableColumnsAndDecimalPoints) {
    TextTable table{{Align::Left, Align::Right, Align::Decimal},
                    {{"Element", "Atoms", "g/mol"},
                     {"H\u2082", "10", "10.080"},
                     {"Cu", "1", "63.546"},
                     {"S", "1", "32.06"},
                     {"Tc", "1", "98"}}};
    std::string out;
    table.appendTo(out);
    // H₂ takes two columns; trailing spaces are cut.
    EXPECT_EQ(out,
              "  Element  Atoms   g/mol\n"
              "  H\u2082          10  10.080\n"
              "  Cu           1  63.546\n"
              "  S            1  32.06\n"
              "  Tc           1  98\n");
}

TEST(BalornixText, EchoedInputIsMadeHarmless) {
    struct Case {
        std::string input, shown;
    };
    const Case cases[] = {
        {"H2O", "H2O"},
        {"SO\u2084\u00b2\u207b", "SO\u2084\u00b2\u207b"},  // UTF-8 kept
        {"\x1b[2JXx", "?[2JXx"},                           // ESC
        {"a\x7f"
         "b",
         "a?b"},              // DEL
        {"a\u009bb", "a?b"},  // C1 CSI as UTF-8
        {"a\x9b"
         "b",
         "a?b"},                                               // a lone C1 byte
        {"\xc0\xaf", "??"},                                    // overlong
        {"\xed\xa0\x80", "???"},                               // a surrogate
        {"\xe2\x82", "??"},                                    // cut short
        {std::string(70, 'C'), std::string(60, 'C') + "..."},  // long
    };
    for (const Case& k : cases) {
        std::string out;
        AppendShownInput(out, k.input);
        EXPECT_EQ(out, k.shown) << k.input;
    }
}

}  // namespace
}  // namespace portalix
