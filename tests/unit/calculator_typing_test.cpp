// Chemistry typed in Unicode (subscripts, superscripts, arrows, the minus
// sign), as a terminal sends it, into every field of every task: the keys
// come through the terminal's key decoder, and the calculator answers just
// as it answers the same question typed in ASCII, which the task tests
// check against hand-worked values.  Nothing typed is dropped.
#include <gtest/gtest.h>

#include "calculator_support.h"
#include "platform/key_decoder.h"

namespace portalix {
namespace {

using namespace test;

// The keys a terminal's bytes decode to.
std::vector<std::string> TerminalKeys(const std::string& bytes) {
    KeyDecoder decoder;
    decoder.feed(bytes, 0);
    decoder.expire(1);
    std::vector<std::string> keys;
    while (auto event = decoder.next()) keys.push_back(event->key);
    return keys;
}

// The screen after the task `letter` with each field typed, Tab between
// them and Enter after the last.
std::string ScreenAfter(const std::string& letter, const std::vector<std::string>& fields,
                        bool throughTerminal) {
    std::vector<std::string> keys{letter, keys::kEnter};
    for (size_t k = 0; k < fields.size(); ++k) {
        const auto typed = throughTerminal ? TerminalKeys(fields[k]) : Typed(fields[k]);
        keys.insert(keys.end(), typed.begin(), typed.end());
        keys.push_back(k + 1 < fields.size() ? keys::kTab : keys::kEnter);
    }
    SimMachine m;
    RunScript(m, keys);
    return ScreenText(m);
}

const std::string kDot = "\xFA";  // the PC's middle dot, which the keyboard gives

struct TypingCase {
    std::string letter;
    std::vector<std::string> unicode, ascii;
    std::string answer;  // on the screen of both
};

TEST(CalculatorTyping, UnicodeChemistryInEveryFieldIsReadAsItsAsciiSpelling) {
    const TypingCase cases[] = {
        {"M", {"H₂O"}, {"H2O"}, "18.015 g/mol"},
        {"M", {"CuSO₄·5H₂O"}, {"CuSO4" + kDot + "5H2O"}, "249.68"},
        {"M", {"SO₄²⁻"}, {"SO4^2-"}, "96.06"},
        {"M", {"Fe³⁺"}, {"Fe^3+"}, "55.845"},
        {"B", {"H₂ + O₂ → H₂O"}, {"H2 + O2 -> H2O"}, "2H"},
        {"B", {"Fe³⁺ + Fe → Fe²⁺"}, {"Fe^3+ + Fe -> Fe^2+"}, "Balanced"},
        {"B", {"N₂ + 3H₂ ⇌ 2NH₃"}, {"N2 + 3H2 <=> 2NH3"}, "coefficients given balance"},
        {"R",
         {"2H₂ + O₂ → 2H₂O", "H₂=4.0g O₂=16.0g"},
         {"2H2 + O2 -> 2H2O", "H2=4.0g O2=16.0g"},
         "given g"},
        {"Y", {"CaCO₃ → CaO + CO₂", "", "CaO"}, {"CaCO3 -> CaO + CO2", "", "CaO"}, "56.0 %"},
        {"A", {"CO₂=1.2dm3@RTP"}, {"CO2=1.2dm3@RTP"}, "0.0500 mol"},
        {"P", {"CuSO₄·5H₂O", "", "H₂O"}, {"CuSO4" + kDot + "5H2O", "", "H2O"}, "36.08 %"},
        {"E",
         {"C=40.00% H=6.71% O=53.29%", "180.16"},
         {"C=40.00% H=6.71% O=53.29%", "180.16"},
         "x 6"},
        {"E",
         {"burnt=0.255g CO₂=0.561g H₂O=0.306g", ""},
         {"burnt=0.255g CO2=0.561g H2O=0.306g", ""},
         "Empirical formula"},
        {"S", {"NaCl=5.85g", "250cm3"}, {"NaCl=5.85g", "250cm3"}, "0.400 mol/dm3"},
        {"S", {"Na₂CO₃=5.30g", "250cm³"}, {"Na2CO3=5.30g", "250cm^3"}, "0.200 mol/dm3"},
        {"S", {"25.0cm³@2.00M", "0.100M"}, {"25.0cm^3@2.00M", "0.100M"}, "0.475 dm3"},
        {"G", {"CO₂=2.40dm3", ""}, {"CO2=2.40dm3", ""}, "0.100 mol"},
        {"G", {"1.00mol", "−10C,100kPa"}, {"1.00mol", "-10C,100kPa"}, "21.9 dm3"},
        {"O", {"MnO₄⁻"}, {"MnO4^-"}, "+7"},
        {"O", {"Fe₂O₃ + 3CO → 2Fe + 3CO₂"}, {"Fe2O3 + 3CO -> 2Fe + 3CO2"}, "Oxidised:"},
    };
    for (const TypingCase& c : cases) {
        const std::string typed = ScreenAfter(c.letter, c.unicode, true);
        const std::string ascii = ScreenAfter(c.letter, c.ascii, false);
        EXPECT_NE(ascii.find(c.answer), std::string::npos) << c.ascii[0] << "\n" << ascii;
        // Row by row: the first that differs says what was read otherwise.
        for (size_t at = 0, row = 1; at < ascii.size(); ++row) {
            const size_t end = ascii.find('\n', at) + 1;
            if (typed.compare(at, end - at, ascii, at, end - at) != 0) {
                ADD_FAILURE() << c.unicode[0] << ": row " << row << " is\n"
                              << typed.substr(at, end - at) << "instead of\n"
                              << ascii.substr(at, end - at);
                break;
            }
            at = end;
        }
    }
}

}  // namespace
}  // namespace portalix
