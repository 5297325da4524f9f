/*
 * Unscrambles the credit into a local string just before it is shown, so the stored bytes stay
 * scrambled. ShowCredit then clears the screen, writes two texts from row 12, column 2, and waits.
 */
#include "startup/credit.h"

#include "startup/waits.h"
#include "text/text_screen.h"

namespace portalix {

// The credit as ScrambleText leaves it with CreditKey.
const std::array<unsigned char, 58> ScrambledCredit = {
    0x95, 0xA4, 0xAA, 0xAA, 0xEE, 0xAF, 0xAC, 0xBA, 0xA7, 0xEE, 0xA8, 0xA4, 0xBA, 0xA6, 0xAB,
    0xB6, 0xA6, 0xAB, 0xEF, 0xAF, 0xB6, 0xA1, 0xEE, 0xBC, 0xBA, 0xAA, 0xAA, 0xA0, 0xA8, 0xEE,
    0xBB, 0xAA, 0xA8, 0xA9, 0xAB, 0xBD, 0xE5, 0xAC, 0xB6, 0xEE, 0xAC, 0xAD, 0xAB, 0xEF, 0x9E,
    0x97, 0x97, 0x9A, 0x8E, 0x82, 0x91, 0x9D, 0xEE, 0xBB, 0xAB, 0xB9, 0xA8, 0xE0,
};
const std::string CreditKey = "XENON";
const std::string CreditDateAndPlace = " Thursday 17 March 1994, Science Block, Room 4";

void ScrambleText(std::string& text, const std::string& key) {
    // An empty key must stop here, since the loop takes i modulo the key's size; with a
    // five-letter key, byte 5 meets key[0] again.
    if (text.empty() || key.empty()) return;
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(text[i] ^ key[i % key.size()] ^ 0x80);
}

void ShowCredit(Machine& m, ProgramState& state) {
    std::string credit(ScrambledCredit.begin(), ScrambledCredit.end());
    ScrambleText(credit, CreditKey);
    ClearScreen(m);
    MoveCursor(m, 12, 2);
    WriteLine(m, credit);
    WriteText(m, CreditDateAndPlace);
    // WaitOrKey takes the delay by reference and may correct it, hence a variable.
    float seconds = 10;
    WaitOrKey(m, seconds, state.KeyCode);
}

}  // namespace portalix
