#include "balornix/subcommands.h"

#include "balornix/balance_command.h"
#include "balornix/mass_command.h"
#include "balornix/react_command.h"

namespace portalix {

const std::vector<BalornixSubcommand>& BalornixSubcommands() {
    using Texts = SubcommandTexts;
    static const std::vector<BalornixSubcommand> kTable = {
        {"mass", kMassUsage, {}, {Texts::From::WordsOrLines, "formula"}, RunMass},
        {"balance",
         kBalanceUsage,
         {},
         {Texts::From::WordsOrLines, "equation", "", true},
         RunBalance},
        {"react",
         kReactUsage,
         {{"--actual"}, {"--economy"}, {"--gas"}},
         {Texts::From::Words, "an equation", "the equation and amounts"},
         RunReact},
    };
    return kTable;
}

}  // namespace portalix
