// A simulated machine that also keeps every write into the colour text
// page, so a test can see drawings that later ones cover.
#pragma once

#include <vector>

#include "platform/sim_machine.h"

namespace portalix::test {

class PokeLogMachine : public SimMachine {
  public:
    using SimMachine::SimMachine;
    struct Poke {
        int offset;
        uint8_t value;
    };
    std::vector<Poke> pokes;

    void poke(uint16_t segment, uint16_t offset, uint8_t value) override {
        if (segment == hardware().pageSegment()) pokes.push_back({offset, value});
        SimMachine::poke(segment, offset, value);
    }
};

}  // namespace portalix::test
