// Helpers for the toolkit tests: machines with or without a mouse, a
// recorder of driver calls, key texts and screen reads.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/sim_machine.h"
#include "toolkit/key_texts.h"

namespace portalix::test {

inline SimMachine::Options WithMouse(SimMouse mouse) {
    SimMachine::Options o;
    o.mouse = mouse;
    return o;
}

// Records every driver call with its registers on the way in and out.
class RecordingMachine : public SimMachine {
  public:
    using SimMachine::SimMachine;
    struct Call {
        Registers in, out;
    };
    std::vector<Call> calls;
    void int33(Registers& r) override {
        Registers in = r;
        SimMachine::int33(r);
        calls.push_back({in, r});
    }
    // The show (1) and hide (2) calls, in order.
    std::string pointerCalls() const {
        std::string s;
        for (const auto& c : calls)
            if (c.in.ax == 1 || c.in.ax == 2) s += c.in.ax == 1 ? 'S' : 'H';
        return s;
    }
};

// The key texts, by the names the toolkit gives them.
using keys::kDown;
using keys::kEnd;
using keys::kEnter;
using keys::kEsc;
using keys::kHome;
using keys::kLeft;
using keys::kPageDown;
using keys::kPageUp;
using keys::kRight;
using keys::kUp;

// Keys typed one after another, a second apart from `start` on.
inline void TypeKeys(SimMachine& m, const std::vector<std::string>& keys, double start = 1) {
    for (size_t i = 0; i < keys.size(); ++i) m.typeKey(keys[i], start + static_cast<double>(i));
}

inline void ClickCell(SimMachine& m, int row, int column, double at) {
    m.moveMouseToCell(row, column, at);
    m.clickMouse(0, at + 0.1);
}

// Row and column where `text` first stands on the screen, or 0, 0.
inline std::pair<int, int> FindOnScreen(const SimMachine& m, const std::string& text) {
    for (int row = 1; row <= 25; ++row)
        if (size_t at = m.rowText(row).find(text); at != std::string::npos)
            return {row, static_cast<int>(at) + 1};
    return {0, 0};
}

inline std::string Cells(const SimMachine& m, int row, int column, int count) {
    return m.rowText(row).substr(static_cast<size_t>(column - 1), static_cast<size_t>(count));
}

// How many times the three reject tones were played, checking their order.
inline int RejectSounds(const SimMachine& m) {
    const int pattern[][2] = {{1000, 1}, {1500, 2}, {500, 1}};
    for (size_t i = 0; i < m.tones.size(); ++i) {
        const auto& p = pattern[i % 3];
        if (m.tones[i].hertz != p[0] || m.tones[i].ticks != p[1]) return -1;
    }
    return m.tones.size() % 3 == 0 ? static_cast<int>(m.tones.size() / 3) : -1;
}

}  // namespace portalix::test
