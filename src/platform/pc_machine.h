// A machine over the modelled PC hardware: its memory, block moves and
// video BIOS are the adapter's, whatever the machine does with the rest.
#pragma once

#include "platform/machine.h"
#include "platform/pc_hardware.h"

namespace portalix {

class PcMachine : public Machine {
  public:
    explicit PcMachine(AdapterKind kind, PageSize page = {}) : hw_(kind, page) {}

    uint8_t peek(uint16_t segment, uint16_t offset) override { return hw_.peek(segment, offset); }
    void poke(uint16_t segment, uint16_t offset, uint8_t value) override {
        hw_.poke(segment, offset, value);
    }
    void copyWithin(uint16_t segment, uint16_t to, uint16_t from, uint16_t count) override {
        hw_.copyWithin(segment, to, from, count);
    }
    void fillWords(uint16_t segment, uint16_t offset, uint16_t words, uint16_t value) override {
        hw_.fillWords(segment, offset, words, value);
    }
    void int10(Registers& r) override { hw_.int10(r); }
    void loadGlyphs(uint8_t firstCode, const std::vector<UserGlyph>& glyphs) override {
        hw_.loadGlyphs(firstCode, glyphs);
    }
    void resetGlyphs() override { hw_.resetGlyphs(); }

  protected:
    PcHardware hw_;
};

}  // namespace portalix
