// The command line of balornix, the calculator's chemistry for shells:
//   balornix mass FORMULA...     (or - for one formula a line on stdin)
//   balornix balance EQUATION... (or - likewise)
//   balornix react EQUATION AMOUNT... [--actual AMOUNT] [--economy PRODUCT]
//                                     [--gas RTP|STP|T,P]
// Reading it is a pure function, so a bad command line is reported before
// any chemistry is done.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace portalix {

struct BalornixCommand {
    enum class Action { Calculator, Help, Mass, Balance, React, Error };
    Action action = Action::Error;
    std::string error;                    // what is wrong, for Action::Error
    Action helpFor = Action::Calculator;  // for Action::Help: which usage
    bool json = false;
    bool ascii = false;
    bool fromStdin = false;  // mass/balance: `-` given
    // mass: the formulas; balance: the equations; react: the equation
    // first, then the amounts.
    std::vector<std::string> texts;
    std::optional<std::string> actual, economy, gas;  // react only
};

// `args` without the program name.
BalornixCommand ParseBalornixArgs(const std::vector<std::string>& args);

// "mass ", "balance ", "react " or "" (for messages naming the subcommand).
const char* BalornixSubcommandName(BalornixCommand::Action action);

// The usage of one subcommand (Action::Calculator: the whole command).
const char* BalornixUsage(BalornixCommand::Action action);

}  // namespace portalix
