// Every frame of every calculator screen stands whole on the page: each
// top-left corner with its top-right on the same row, both sides down to
// bottom corners on one row, nothing past column 80 (which would run on
// into the next row) and nothing in row 1, which an 80x24 terminal does
// not show.
#include <gtest/gtest.h>

#include "calculator/task_table.h"
#include "calculator_support.h"

namespace portalix {
namespace {

using namespace test;

constexpr char kTopLeft = '\xDA', kTopRight = '\xBF', kBottomLeft = '\xC0', kBottomRight = '\xD9',
               kSide = '\xB3', kLine = '\xC4';

char Cell(const SimMachine& m, int row, int column) {
    return m.rowText(row)[static_cast<size_t>(column - 1)];
}

// Each fault of the page's single frames, as "row:column what".
std::vector<std::string> BrokenFrames(const SimMachine& m) {
    std::vector<std::string> faults;
    const auto fault = [&](int row, int column, const std::string& what) {
        faults.push_back(std::to_string(row) + ":" + std::to_string(column) + " " + what);
    };
    int corners = 0;  // each corner belongs to one whole frame
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            const char c = Cell(m, row, column);
            corners += c == kTopLeft || c == kTopRight || c == kBottomLeft || c == kBottomRight;
            if (c != kTopLeft) continue;
            if (row == 1) fault(row, column, "a frame in the top row");
            int right = column + 1;
            while (right <= 80 && Cell(m, row, right) != kTopRight &&
                   Cell(m, row, right) != kTopLeft)
                ++right;
            if (right > 80 || Cell(m, row, right) != kTopRight) {
                fault(row, column, "no top-right corner on its row");
                continue;
            }
            int bottom = row + 1;
            while (bottom <= 25 && Cell(m, bottom, column) == kSide &&
                   Cell(m, bottom, right) == kSide)
                ++bottom;
            if (bottom > 25 || Cell(m, bottom, column) != kBottomLeft ||
                Cell(m, bottom, right) != kBottomRight) {
                fault(row, column, "sides that do not reach two bottom corners");
                continue;
            }
            for (int c2 = column + 1; c2 < right; ++c2)
                if (Cell(m, bottom, c2) != kLine) fault(bottom, c2, "a gap in the bottom line");
            corners -= 4;
        }
    if (corners != 0) fault(0, 0, std::to_string(corners) + " corners of no whole frame");
    return faults;
}

struct ScreenCase {
    std::string letter;
    std::vector<std::string> fields;  // typed with Tab between, Enter after
    std::string within = "";          // the task's letter in the group `letter` opens
};

TEST(CalculatorFramesTest, EveryScreensFramesStandWhole) {
    // An answer, a fault, and the note of what is still needed on each.
    const ScreenCase answers[] = {
        {"M", {"CuSO4.5H2O"}},
        {"B", {"Fe + O2 -> Fe2O3"}},
        {"R", {"2H2 + O2 -> 2H2O", "H2=4.0g O2=16.0g"}},
        {"Y", {"CaCO3 -> CaO + CO2", "CaCO3=10.0g", "CaO=5.0g"}},
        {"A", {"CO2=1.20dm3@RTP"}},
        {"P", {"CuSO4.5H2O", "25g", "H2O"}},
        {"E", {"C=40.00% H=6.71% O=53.29%", "180.16"}},
        {"S", {"NaCl=5.85g", "250cm3"}},
        {"G", {"CO2=4.40g", "25C,100kPa"}},
        {"O", {"Fe2O3 + 3CO -> 2Fe + 3CO2"}},
        {"M", {"Xx2O"}},
        {"R", {"2H2 + O2 -> 2H2O", "Q2=4.0g"}},
        {"E", {"C=40.00% H=6.71%", "abc"}},
        {"S", {"NaCl=5.85g", ""}},
        {"Y", {"CaCO3 -> CaO + CO2", "", ""}},
        {"C", {"Zn", "Cu", ""}, "C"},
        {"C", {"MnO4-/Mn2+", "Cr2O7^2-/Cr3+", "Zn2+/Zn=-0.80"}, "C"},
        {"C", {"Zn", "Zn", ""}, "C"},
        {"C", {"Cu2+", "2.00A", "30min", ""}, "E"},
        {"C", {"Cu2+", "", "", "1.19g"}, "E"},
        {"T", {"H2SO4 + 2NaOH -> Na2SO4 + 2H2O", "H2SO4=21.35cm3@0.100M NaOH=25.0cm3@?", "", ""}},
        {"T",
         {"CaCO3 + 2HCl -> CaCl2 + H2O + CO2", "HCl=50.0cm3@0.500M NaOH=31.0cm3@0.200M",
          "CaCO3=1.00g", "HCl + NaOH -> NaCl + H2O"}},
        {"T", {"HCl + NaOH -> NaCl + H2O", "HCl=?@0.1M NaOH=25.0cm3@?", "", ""}},
        {"H", {"50.0g", "+6.5K", "", "NaOH=1.00g"}, "H"},
        {"H", {"CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)", ""}, "E"},
        {"H", {"H2 + I2 <=> 2HI", "H2=1.00mol I2=1.00mol", "HI=1.56mol", "1.00dm3"}, "K"},
        {"H", {"CH3COOH=0.100M CH3COONa=0.100M", ""}, "P"},
        {"H", {"HCl=-0.1M", ""}, "P"},
    };
    ASSERT_EQ(CalculatorTasks().size(), 17u) << "a new task: add its screen here";
    for (const ScreenCase& c : answers) {
        SimMachine m;
        std::vector<std::string> open{c.letter, keys::kEnter};
        if (!c.within.empty()) open.insert(open.end(), {c.within, keys::kEnter});
        RunScript(m, Join({open, FieldKeys(c.fields)}));
        const std::vector<std::string> faults = BrokenFrames(m);
        EXPECT_TRUE(faults.empty()) << c.fields[0] << ": " << faults.front() << "\n"
                                    << ScreenText(m);
    }
}

// The checker itself: a frame one column too wide for the page, its corner
// run on into the next row, is found.
TEST(CalculatorFramesTest, AFrameRunOnIntoTheNextRowIsFound) {
    SimMachine m;
    RunScript(m, {"E", keys::kEnter});
    ASSERT_TRUE(BrokenFrames(m).empty()) << ScreenText(m);
    const uint16_t segment = 0xB800;
    // Row 2's top-right corner moved to where column 81 falls: row 3, column 1.
    m.poke(segment, static_cast<uint16_t>((2 - 1) * 160 + 78 * 2), static_cast<uint8_t>(kLine));
    m.poke(segment, static_cast<uint16_t>((3 - 1) * 160), static_cast<uint8_t>(kTopRight));
    EXPECT_FALSE(BrokenFrames(m).empty());
}

}  // namespace
}  // namespace portalix
