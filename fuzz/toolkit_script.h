// Fuzz input turned into what a user does to a modal toolkit routine: keys
// (ordinary, extended, hot keys) and mouse moves and clicks at virtual
// times, always followed by Esc so that every run must end.  The machine
// stops the run as a finding when the routine is still reading keys long
// after that Esc.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "platform/sim_machine.h"
#include "toolkit/key_texts.h"

namespace portalix::fuzz {

// Virtual seconds a routine may keep running after the closing Esc.
inline constexpr double kGraceSeconds = 60;

class ScriptedMachine : public SimMachine {
  public:
    using SimMachine::SimMachine;
    double mustEndBy = 1e9;
    double closingEscAt = 1e9;
    // True when the routine read the closing Esc: a routine that reads Esc
    // returns at once, cancelled.
    bool readClosingEsc() { return elapsed() >= closingEscAt && SimMachine::readKey().empty(); }
    std::string readKey() override {
        if (elapsed() > mustEndBy) {
            std::fprintf(stderr, "the routine did not end after the closing Esc\n");
            std::abort();
        }
        return SimMachine::readKey();
    }
};

// Runs one fuzz input through `run`; a routine that waits for input the
// script never gives (it ignored the closing Esc) is a finding.
template <class Run>
int RunScript(const char* routine, const uint8_t* data, size_t size, Run run) {
    FuzzedDataProvider in(data, size);
    try {
        run(in);
    } catch (const SimulationStalled& e) {
        std::fprintf(stderr, "%s never returned: %s\n", routine, e.what());
        std::abort();
    }
    return 0;
}

// The machine the routine runs on: colour or monochrome adapter, a mouse
// driver mostly, sometimes none or one that fails its reset.
inline SimMachine::Options ConsumeMachine(FuzzedDataProvider& in) {
    SimMachine::Options options;
    options.adapter =
        in.ConsumeIntegralInRange(0, 3) == 0 ? AdapterKind::Monochrome : AdapterKind::Vga;
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0:
            options.mouse = SimMouse::None;
            break;
        case 1:
            options.mouse = SimMouse::ResetFails;
            break;
        default:
            options.mouse = SimMouse::Present;
    }
    return options;
}

// A placement text: mostly a quadrant number or row:column with numbers
// around the screen's range, sometimes blanks, decimals or anything at all.
inline std::string ConsumePlacement(FuzzedDataProvider& in) {
    auto number = [&] {
        switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0:
                return std::string();
            case 1:
                return std::to_string(in.ConsumeIntegralInRange(-5, 100)) + ".5";
            default:
                return std::to_string(in.ConsumeIntegralInRange(-5, 100));
        }
    };
    auto blanks = [&] { return std::string(in.ConsumeIntegralInRange(0, 2), ' '); };
    switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0:
            return in.ConsumeRandomLengthString(8);
        case 1:
        case 2:
            return blanks() + number() + blanks();
        default:
            return blanks() + number() + ":" + number() + blanks();
    }
}

// Fills the screen with a pattern so that cells drawn outside the window
// show up.
inline void FillScreen(SimMachine& m) {
    const uint16_t segment = m.hardware().pageSegment();
    for (uint16_t offset = 0; offset < pc::kPageBytes; ++offset)
        m.poke(segment, offset, static_cast<uint8_t>(offset % 2 ? 0x17 : 'a' + offset / 2 % 26));
}

struct Area {
    int top, left, bottom, right;
    bool contains(int row, int column) const {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
};

// Every cell outside the areas is as it was.
inline void CheckUntouchedOutside(SimMachine& m, const std::vector<std::string>& before,
                                  const std::vector<Area>& areas) {
    for (int row = 1; row <= pc::kRows; ++row) {
        const std::string now = m.rowText(row) + m.rowAttrs(row);
        const std::string& was = before[static_cast<size_t>(row - 1)];
        for (int column = 1; column <= pc::kColumns; ++column) {
            bool inside = false;
            for (const Area& a : areas) inside = inside || a.contains(row, column);
            const size_t c = static_cast<size_t>(column - 1);
            if (inside || (now[c] == was[c] && now[c + pc::kColumns] == was[c + pc::kColumns]))
                continue;
            std::fprintf(stderr, "cell %d,%d changed outside the window\n", row, column);
            std::abort();
        }
    }
}

inline std::vector<std::string> Screen(SimMachine& m) {
    std::vector<std::string> rows;
    for (int row = 1; row <= pc::kRows; ++row) rows.push_back(m.rowText(row) + m.rowAttrs(row));
    return rows;
}

// Schedules up to 64 actions from the rest of the input, then Esc, and
// sets the machine's deadline from it.
inline void ScheduleScript(FuzzedDataProvider& in, ScriptedMachine& m, const std::string& hotKeys) {
    static const int kScanCodes[] = {scan::kHome,   scan::kUp,    scan::kPageUp, scan::kLeft,
                                     scan::kRight,  scan::kEnd,   scan::kDown,   scan::kPageDown,
                                     scan::kInsert, scan::kDelete};
    double at = 0.5;
    for (int n = 0; n < 64 && in.remaining_bytes() > 0; ++n) {
        at += in.ConsumeIntegralInRange(0, 20) / 10.0;
        switch (in.ConsumeIntegralInRange(0, 8)) {
            case 0:
            case 1:
                m.typeKey(keys::Extended(in.PickValueInArray(kScanCodes)), at);
                break;
            case 2:
                m.typeKey(keys::Extended(in.ConsumeIntegral<uint8_t>()), at);
                break;
            case 3:
                m.typeKey(std::string(1, in.ConsumeIntegral<char>()), at);
                break;
            case 4:
                if (!hotKeys.empty())
                    m.typeKey(
                        std::string(
                            1, hotKeys[in.ConsumeIntegralInRange<size_t>(0, hotKeys.size() - 1)]),
                        at);
                break;
            case 5:
                m.moveMouseToCell(in.ConsumeIntegralInRange(1, pc::kRows),
                                  in.ConsumeIntegralInRange(1, pc::kColumns), at);
                break;
            case 6:
                m.moveMouse(in.ConsumeIntegralInRange(0, 639), in.ConsumeIntegralInRange(0, 199),
                            at);
                break;
            case 7:
                m.clickMouse(in.ConsumeIntegralInRange(0, 1), at);
                break;
            case 8:
                m.moveMouseToCell(in.ConsumeIntegralInRange(1, pc::kRows),
                                  in.ConsumeIntegralInRange(1, pc::kColumns), at);
                m.clickMouse(in.ConsumeIntegralInRange(0, 1), at + 0.01);
                break;
        }
    }
    at += 1;
    m.typeKey(keys::kEsc, at);
    m.closingEscAt = at;
    m.mustEndBy = at + kGraceSeconds;
}

}  // namespace portalix::fuzz
