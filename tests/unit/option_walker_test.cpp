/*
 * Checks how command line words are sorted into options, values and plain texts, and how mistakes
 * are reported. Filled supplies a table bound to its own members; WalkOptions writes through that
 * table and returns the texts or an error, which OptionErrorMessage turns into words.
 */
#include "command_line/option_walker.h"

#include <gtest/gtest.h>

namespace portalix {
namespace {

using Args = std::vector<std::string>;
using Kind = OptionError::Kind;

struct Filled {
    bool flag = false;
    std::optional<std::string> once;
    std::vector<std::string> handled;
    // The table points into this object and its handler captures this, so the object must outlive
    // the walk.
    OptionTable table() {
        return {{"--flag", &flag},
                {"--once", &once},
                {"--any", Option::Takes::Value,
                 [this](const std::string& name, const std::string& value) {
                     handled.push_back(name + "=" + value);
                 }}};
    }
};

TEST(OptionWalker, FillsTheTableAndKeepsTheTexts) {
    Filled f;
    // "x" and "-" are taken as values. "-5" is in no table and counts as a text under AreTexts.
    // The last --flag follows "--", so it is a text too and not a repeated option.
    const Args words = {"a", "--flag", "--once", "x", "--any=", "--any", "-", "-5", "--", "--flag"};
    const WalkedWords w = WalkOptions(words, f.table(), DashWords::AreTexts);
    ASSERT_FALSE(w.error);
    EXPECT_TRUE(f.flag);
    EXPECT_EQ(f.once, "x");
    // A handler takes an empty value and the next word whatever it looks like.
    EXPECT_EQ(f.handled, (Args{"--any=", "--any=-"}));
    EXPECT_EQ(w.texts, (Args{"a", "-5", "--flag"}));
}

TEST(OptionWalker, ErrorsNameTheOptionAsTyped) {
    struct Case {
        Args words;
        Kind kind;
        std::string option, message;
    };
    // An empty value is refused for --once, though the handler option accepts one. The error keeps
    // the escape byte as typed; only the message shows it as a question mark.
    const Case cases[] = {
        {{"--nope=1"}, Kind::Unknown, "--nope", "unknown option --nope"},
        {{"-x"}, Kind::Unknown, "-x", "unknown option -x"},
        {{"--\x1b[2J"}, Kind::Unknown, "--\x1b[2J", "unknown option --?[2J"},
        {{"--flag=1"}, Kind::TakesNoValue, "--flag", "--flag takes no value"},
        {{"--once"}, Kind::NeedsValue, "--once", "--once needs a value"},
        {{"--once="}, Kind::NeedsValue, "--once", "--once needs a value"},
        {{"--any"}, Kind::NeedsValue, "--any", "--any needs a value"},
        {{"--once=a", "--once", "b"}, Kind::GivenTwice, "--once", "--once is given twice"},
    };
    for (const Case& k : cases) {
        Filled f;
        const WalkedWords w = WalkOptions(k.words, f.table(), DashWords::AreOptions);
        ASSERT_TRUE(w.error) << k.message;
        EXPECT_EQ(w.error->kind, k.kind) << k.message;
        EXPECT_EQ(w.error->option, k.option) << k.message;
        EXPECT_EQ(OptionErrorMessage(*w.error), k.message);
    }
}

TEST(OptionWalker, HelpAndVersionBeforeTheEndOfOptions) {
    // The first such word on the line wins, not a fixed preference.
    EXPECT_EQ(FirstAsked(Args{"a", "--version", "--help"}), "--version");
    EXPECT_EQ(FirstAsked(Args{"a", "-h"}), "-h");
    EXPECT_EQ(FirstAsked(Args{"a", "--", "--help"}), std::nullopt);
}

}  // namespace
}  // namespace portalix
