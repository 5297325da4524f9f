// The options each program's usage text and manual page list are the ones
// its option tables hold: an option added, renamed or removed in a table
// and not in its documents (or the other way round) fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "balornix/balornix_args.h"
#include "balornix/subcommands.h"
#include "command_line/option_walker.h"
#include "pxbox/pxbox_args.h"

namespace portalix {
namespace {

using Names = std::set<std::string>;

// Every long option a text names (--title, --left-keys).
Names OptionsIn(const std::string& text) {
    static const std::regex kOption("--[a-z][a-z0-9-]*");
    Names found;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), kOption);
         m != std::sregex_iterator(); ++m)
        found.insert(m->str());
    return found;
}

// A manual page's text with roff's escaped hyphens (\-) as plain ones.
std::string ManualPage(const std::string& name) {
    std::ifstream file(std::string(PORTALIX_SOURCE_DIR) + "/man/" + name + ".1");
    EXPECT_TRUE(file) << name;
    std::stringstream text;
    text << file.rdbuf();
    return std::regex_replace(text.str(), std::regex(R"(\\-)"), "-");
}

// The long options asked for whatever else is given (--help, --version).
Names AskedOptions() {
    Names asked;
    for (std::string_view name : kAskedOptions)
        if (name.starts_with("--")) asked.emplace(name);
    return asked;
}

Names Joined(Names a, const Names& b) {
    a.insert(b.begin(), b.end());
    return a;
}

TEST(OptionDocs, PxboxUsageAndManualListItsTable) {
    Names table = AskedOptions();
    for (const auto& [box, names] : PxboxOptionNames()) table.insert(names.begin(), names.end());
    EXPECT_EQ(OptionsIn(kPxboxUsage), table);
    EXPECT_EQ(OptionsIn(ManualPage("pxbox")), table);
}

TEST(OptionDocs, BalornixUsagesAndManualListItsTable) {
    Names all;
    for (const BalornixSubcommand& s : BalornixSubcommands()) {
        const std::vector<std::string> names = BalornixOptionNames(s);
        const Names own(names.begin(), names.end());
        // A subcommand's usage: its own options, and it may say --help.
        Names inUsage = OptionsIn(s.usage);
        inUsage.erase("--help");
        EXPECT_EQ(inUsage, own) << s.name;
        all.insert(own.begin(), own.end());
    }
    all = Joined(all, AskedOptions());
    // The whole command's usage names only options that exist, and the
    // ones asked for whatever the subcommand.
    const Names overall = OptionsIn(kBalornixUsage);
    for (const std::string& name : overall) EXPECT_TRUE(all.count(name)) << name;
    for (const std::string& name : AskedOptions()) EXPECT_TRUE(overall.count(name)) << name;
    EXPECT_EQ(OptionsIn(ManualPage("balornix")), all);
}

}  // namespace
}  // namespace portalix
