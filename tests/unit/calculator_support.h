// Helpers for the calculator's tests: keys typed into a run on the
// simulated machine, and the screen's rows read back as the calculator
// shows chemistry (counts lowered, charges raised).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/script_cells.h"
#include "toolkit_support.h"

namespace portalix::test {

// Runs the calculator until the script is used up and leaves the machine
// with the screen as it then stood.
inline void RunScript(SimMachine& m, const std::vector<std::string>& keys) {
    TypeKeys(m, keys);
    EXPECT_THROW(RunCalculator(m), SimulationStalled);
}

inline std::vector<std::string> Typed(const std::string& text) {
    std::vector<std::string> keys;
    for (char c : text) keys.emplace_back(1, c);
    return keys;
}

inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Texts as the calculator shows them, with the glyphs it loads.
inline std::string Shown(const std::string& plain) {
    return ChemCells(plain, CodesOf(ScriptGlyphs()));
}
inline std::string AsTyped(const std::string& typed) {
    return FieldCells(typed, CodesOf(ScriptGlyphs()));
}

// The row that holds `text`, or 0.
inline int RowWith(const SimMachine& m, const std::string& text) {
    for (int row = 1; row <= 25; ++row)
        if (m.rowText(row).find(text) != std::string::npos) return row;
    return 0;
}

// The whole screen, one row a line, for a failure's message.
inline std::string ScreenText(const SimMachine& m) {
    std::string all;
    for (int row = 1; row <= 25; ++row) all += m.rowText(row) + "\n";
    return all;
}

// Each field's text typed, Tab after each but the last and Enter after
// that.
inline std::vector<std::string> FieldKeys(const std::vector<std::string>& fields) {
    std::vector<std::string> keys;
    for (size_t k = 0; k < fields.size(); ++k) {
        const auto typed = Typed(fields[k]);
        keys.insert(keys.end(), typed.begin(), typed.end());
        keys.push_back(k + 1 < fields.size() ? keys::kTab : keys::kEnter);
    }
    return keys;
}

// After the keys `choose` (which pick a task on the menu) the fields typed
// as FieldKeys types them; then the texts the screen must hold (each on
// some row, as the screen shows it) and must not.
inline void ExpectFieldsGive(std::vector<std::string> keys, const std::vector<std::string>& fields,
                             const std::vector<std::string>& expected,
                             const std::vector<std::string>& absent) {
    const auto typed = FieldKeys(fields);
    keys.insert(keys.end(), typed.begin(), typed.end());
    SimMachine m;
    RunScript(m, keys);
    const std::string first = fields.empty() ? "" : fields[0];
    for (const auto& text : expected)
        EXPECT_GT(RowWith(m, text), 0) << first << ": " << text << "\n" << ScreenText(m);
    for (const auto& text : absent)
        EXPECT_EQ(RowWith(m, text), 0) << first << ": " << text << "\n" << ScreenText(m);
}

}  // namespace portalix::test
