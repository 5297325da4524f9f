// Every note and warning the engine gives with an answer shows on the
// calculator's screen with it, on every screen that has them: a screen that
// dropped one would let a doubtful answer pass as a sure one.
#include <gtest/gtest.h>

#include "calculator_support.h"

namespace portalix {
namespace {

using namespace test;

struct NoteCase {
    std::vector<std::string> keys;  // to the screen and the fields typed
    std::string shown;              // the line, or its start
};

std::vector<std::string> On(const std::string& letter, const std::vector<std::string>& fields) {
    return Join({{letter, keys::kEnter}, FieldKeys(fields)});
}

TEST(CalculatorNotesTest, EveryScreenShowsTheEnginesNotesAndWarnings) {
    const NoteCase cases[] = {
        // 40.00 + 6.71 + 50.00 = 96.71.
        {On("E", {"C=40.00% H=6.71% O=50.00%"}),
         "Warning: the percentages add up to 96.71 %, not 100 %"},
        // 10.0 g CaCO3 gives 5.60 g CaO at most: 6.0 g is 107 %.
        {On("Y", {"CaCO3 -> CaO + CO2", "CaCO3=10.0g", "CaO=6.0g"}),
         "Warning: more than the theoretical yield"},
        // Unmarked H2 beside a marked gas, at RTP from the list.
        {Join({On("R", {"2H2 + O2(g) -> 2H2O(l)", "H2=4.0g"}), {keys::kEnter}}),
         "Note: H2 taken as a gas (no state label given)"},
        {On("O", {"Fe3O4"}), "Note: Fe +8/3 is the average over its 3 Fe atoms"},
        {On("M", {"glucose"}), "Note: glucose read as"},
        {On("A", {"glucose=1.80g"}), "Note: glucose read as"},
        {On("B", {"glucose + O2 -> CO2 + H2O"}), "Note: glucose read as"},
        {On("P", {"glucose", "", ""}), "Note: glucose read as"},
        {On("S", {"NaCl(s)=5.85g", "250cm3"}), "Note: NaCl(s) is not marked (aq): taken as"},
        {On("G", {"NaCl=5.85g"}), "Note: NaCl is not a gas at room conditions"},
    };
    for (const NoteCase& c : cases) {
        SimMachine m;
        RunScript(m, c.keys);
        EXPECT_GT(RowWith(m, c.shown), 0) << c.shown << "\n" << ScreenText(m);
    }
}

}  // namespace
}  // namespace portalix
