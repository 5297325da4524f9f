#include "pxbox/pxbox_run.h"

#include "test_support.h"
#include "toolkit_support.h"

namespace portalix {
namespace {

using namespace test;

PxboxOutcome RunWithKeys(const std::vector<std::string>& args,
                         const std::vector<std::string>& keys) {
    SimMachine m;
    TypeKeys(m, keys);
    const PxboxCommand command = ParsePxboxArgs(args);
    EXPECT_NE(command.action, PxboxCommand::Action::Error) << command.error;
    PxboxOutcome outcome = RunPxbox(m, command);
    EXPECT_EQ(m.attrAt(25, 80), 0x17);  // the backdrop
    EXPECT_FALSE(m.cursor().visible);
    return outcome;
}

TEST(PxboxRun, PrintsTheAnswerAndExitsByIt) {
    struct Case {
        std::vector<std::string> args, keys;
        std::string output;
        int status;
    } cases[] = {
        {{"choice", "Save?"}, {kRight, kEnter}, "1\n", 0},
        {{"choice", "Save?"}, {"n", "y", kEnter}, "0\n", 0},
        {{"choice", "--choice", "1", "Save?"}, {kEsc}, "-1\n", 1},
        {{"list", "a", "b", "c"}, {kUp, kEnter}, "3\n", 0},
        {{"list", "--page", "2", "--select", "3", "a", "b", "c"}, {kEnter}, "3\n", 0},
        {{"list", "a"}, {kEsc}, "-1\n", 1},
    };
    for (const auto& c : cases) {
        const PxboxOutcome outcome = RunWithKeys(c.args, c.keys);
        EXPECT_EQ(outcome.output, c.output);
        EXPECT_EQ(outcome.exitStatus, c.status);
    }
}

}  // namespace
}  // namespace portalix
