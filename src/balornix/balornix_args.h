// The command line of balornix, the calculator's chemistry for shells:
//   balornix mass FORMULA...     (or - for one formula a line on stdin)
//   balornix balance EQUATION... (or - likewise)
//   balornix react EQUATION AMOUNT... [--actual AMOUNT] [--economy PRODUCT]
//                                     [--gas RTP|STP|T,P]
// The subcommands and their options are the table in subcommands.h.
// Reading it is a pure function, so a bad command line is reported before
// any chemistry is done.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chem/weight_table.h"

namespace portalix {

struct BalornixSubcommand;

struct BalornixCommand {
    enum class Action { Calculator, Help, Version, Run, Error };
    Action action = Action::Error;
    std::string error;  // what is wrong, for Action::Error
    // The subcommand to run; for Help and Error, whose usage (none: the
    // whole command's).
    const BalornixSubcommand* subcommand = nullptr;
    bool json = false;
    bool ascii = false;
    // --table standard|school: the atomic weights molar masses are summed from.
    chem::WeightTable table = chem::WeightTable::Standard;
    bool fromStdin = false;  // `-` given: one text a line from standard input
    // mass: the formulas; balance: the equations; react: the equation
    // first, then the amounts.
    std::vector<std::string> texts;
    // The subcommand's own options, by name ("--gas"): a value given, or
    // none; a flag given holds "".
    std::map<std::string, std::optional<std::string>> values;

    std::optional<std::string> value(std::string_view name) const;
    bool given(std::string_view name) const { return value(name).has_value(); }
};

// `args` without the program name.
BalornixCommand ParseBalornixArgs(const std::vector<std::string>& args);

// The names of the options `subcommand` takes, in the order of its table.
std::vector<std::string> BalornixOptionNames(const BalornixSubcommand& subcommand);

// "mass " for the mass subcommand, "" for none (for messages naming it).
std::string BalornixSubcommandName(const BalornixSubcommand* subcommand);

// The usage of one subcommand (none: the whole command).
const char* BalornixUsage(const BalornixSubcommand* subcommand);

extern const char* const kBalornixUsage;
extern const char* const kBalornixVersion;

}  // namespace portalix
