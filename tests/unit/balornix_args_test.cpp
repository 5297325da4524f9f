/*
 * Feeds command lines, already split into words, to the balornix parser and checks the command
 * that comes back. The action says which other members matter: Run goes with a subcommand, texts,
 * flags and option values, Help with an optional subcommand, and Error with a message. Nothing is
 * executed, so formulas and equations are plain strings here and need not make chemical sense.
 */
#include "balornix/balornix_args.h"

#include <gtest/gtest.h>

#include "balornix/subcommands.h"

namespace portalix {
namespace {

using Action = BalornixCommand::Action;
using Args = std::vector<std::string>;

// The subcommand a command line runs or asks the usage of ("" none).
std::string Named(const BalornixCommand& c) {
    // The subcommand pointer is null when none was named, so it is tested before use.
    return c.subcommand ? c.subcommand->name : "";
}

TEST(BalornixArgs, SubcommandsWithTheirTextsAndOptions) {
    // Options may stand between texts; the texts keep their order without them.
    BalornixCommand c = ParseBalornixArgs({"mass", "H2O", "--json", "CuSO4.5H2O"});
    ASSERT_EQ(c.action, Action::Run) << c.error;
    EXPECT_EQ(Named(c), "mass");
    EXPECT_TRUE(c.json);
    EXPECT_FALSE(c.ascii);
    EXPECT_FALSE(c.fromStdin);
    EXPECT_EQ(c.texts, (Args{"H2O", "CuSO4.5H2O"}));

    c = ParseBalornixArgs({"mass", "--ascii", "-"});
    ASSERT_EQ(c.action, Action::Run) << c.error;
    EXPECT_EQ(Named(c), "mass");
    EXPECT_TRUE(c.ascii);
    // A lone - sets fromStdin and is not kept as a text.
    EXPECT_TRUE(c.fromStdin);
    EXPECT_TRUE(c.texts.empty());

    // Only the first = of --actual=H2O=30g separates name from value, leaving H2O=30g. Words
    // without leading dashes, such as H2=4.0g, stay texts even though they hold an =.
    c = ParseBalornixArgs({"react", "H2 + O2 = H2O", "H2=4.0g", "--actual=H2O=30g", "--economy",
                           "H2O", "--gas", "298,100", "O2=2mol"});
    ASSERT_EQ(c.action, Action::Run) << c.error;
    EXPECT_EQ(Named(c), "react");
    EXPECT_EQ(c.texts, (Args{"H2 + O2 = H2O", "H2=4.0g", "O2=2mol"}));
    EXPECT_EQ(c.value("--actual"), "H2O=30g");
    EXPECT_EQ(c.value("--economy"), "H2O");
    EXPECT_EQ(c.value("--gas"), "298,100");

    // After --, a text that looks like an option is a text.
    c = ParseBalornixArgs({"mass", "--", "--json"});
    ASSERT_EQ(c.action, Action::Run) << c.error;
    EXPECT_EQ(Named(c), "mass");
    EXPECT_FALSE(c.json);
    EXPECT_EQ(c.texts, Args{"--json"});
}

TEST(BalornixArgs, AnEquationGivenAsWordsIsOneEquation) {
    // The five words after the subcommand are joined with single spaces into one text.
    BalornixCommand c = ParseBalornixArgs({"balance", "H2", "+", "O2", "=", "H2O"});
    ASSERT_EQ(c.action, Action::Run) << c.error;
    EXPECT_EQ(Named(c), "balance");
    EXPECT_EQ(c.texts, Args{"H2 + O2 = H2O"});
    // Quoted equations stay apart.
    c = ParseBalornixArgs({"balance", "H2 + O2 = H2O", "Zn^2+ + e^- -> Zn"});
    EXPECT_EQ(c.texts, (Args{"H2 + O2 = H2O", "Zn^2+ + e^- -> Zn"}));
}

TEST(BalornixArgs, HelpVersionAndTheCalculator) {
    // An empty command line is no error: it selects the calculator.
    EXPECT_EQ(ParseBalornixArgs({}).action, Action::Calculator);
    for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"help"}}) {
        const BalornixCommand c = ParseBalornixArgs(args);
        EXPECT_EQ(c.action, Action::Help);
        EXPECT_EQ(c.subcommand, nullptr);
    }
    // --gas takes RTP as its value, and the --help after it still turns the whole command into a
    // request for the usage of react.
    BalornixCommand c = ParseBalornixArgs({"react", "x", "--gas", "RTP", "--help"});
    EXPECT_EQ(c.action, Action::Help);
    EXPECT_EQ(Named(c), "react");
    EXPECT_EQ(Named(ParseBalornixArgs({"help", "mass"})), "mass");
    EXPECT_NE(std::string(BalornixUsage(ParseBalornixArgs({"help", "mass"}).subcommand))
                  .find("balornix mass"),
              std::string::npos);
    for (const Args& args : {Args{"--version"}, Args{"mass", "H2O", "--version"}})
        EXPECT_EQ(ParseBalornixArgs(args).action, Action::Version);
    // After --, --help and --version are texts.
    c = ParseBalornixArgs({"mass", "--", "--version"});
    EXPECT_EQ(c.action, Action::Run);
    EXPECT_EQ(c.texts, Args{"--version"});
}

TEST(BalornixArgs, BadCommandLines) {
    struct Case {
        Args args;
        // Only the start of the error is given; more text may follow it.
        std::string message;
    };
    // Each control character comes back as one ?, so ESC ]2;X BEL is shown as ?]2;X?. The \x9b
    // literal is split in two because a hex escape takes in all hex digits that follow, here the
    // 31.
    const Case cases[] = {
        {{"weigh", "H2O"}, "unknown subcommand 'weigh'"},
        {{"--json"}, "unknown option --json"},
        {{"mass"}, "no formula given"},
        {{"balance", "--json"}, "no equation given"},
        {{"mass", "-", "H2O"}, "- reads every formula from standard input"},
        {{"mass", "-x"}, "unknown option -x"},
        {{"mass", "--gas", "RTP", "H2O"}, "unknown option --gas"},
        {{"mass", "--json=yes", "H2O"}, "--json takes no value"},
        {{"react"}, "react needs an equation"},
        {{"react", "-"}, "react reads no standard input"},
        {{"react", "H2 = H", "--actual"}, "--actual needs a value"},
        {{"react", "H2 = H", "--economy="}, "--economy needs a value"},
        {{"react", "H2 = H", "--gas", "RTP", "--gas=STP"}, "--gas is given twice"},
        // What the user typed is echoed with its control characters harmless.
        {{"mass", "--\x1b]2;X\a", "H2O"}, "unknown option --?]2;X?"},
        {{"mass", "-\x1b[2J"}, "unknown option -?[2J"},
        {{"\x1b]2;X\a"}, "unknown subcommand '?]2;X?'"},
        {{"--\x9b"
          "31m"},
         "unknown option --?31m"},
    };
    for (const Case& k : cases) {
        const BalornixCommand c = ParseBalornixArgs(k.args);
        EXPECT_EQ(c.action, Action::Error) << k.message;
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(c.error.rfind(k.message, 0), 0u) << c.error;
    }
    // The subcommand stays set although this line is an error (no formula given). The name comes
    // back with a trailing space.
    EXPECT_EQ(BalornixSubcommandName(ParseBalornixArgs({"mass"}).subcommand), "mass ");
}

}  // namespace
}  // namespace portalix
