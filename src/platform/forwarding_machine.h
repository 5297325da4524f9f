// A machine that passes every call to another one: the base of wrappers
// that change a few services (the keys a box takes, a count of page writes)
// and leave the rest as the inner machine does them.  A new service of the
// machine is forwarded here once, for every wrapper.
#pragma once

#include <exception>

#include "platform/machine.h"

namespace portalix {

class ForwardingMachine : public Machine {
  public:
    explicit ForwardingMachine(Machine& inner) : inner_(inner) {}

    uint8_t peek(uint16_t segment, uint16_t offset) override {
        return inner_.peek(segment, offset);
    }
    void poke(uint16_t segment, uint16_t offset, uint8_t value) override {
        inner_.poke(segment, offset, value);
    }
    void copyWithin(uint16_t segment, uint16_t to, uint16_t from, uint16_t count) override {
        inner_.copyWithin(segment, to, from, count);
    }
    void fillWords(uint16_t segment, uint16_t offset, uint16_t words, uint16_t value) override {
        inner_.fillWords(segment, offset, words, value);
    }
    uint8_t in(uint16_t port) override { return inner_.in(port); }
    void int10(Registers& r) override { inner_.int10(r); }
    void loadGlyphs(uint8_t firstCode, const std::vector<UserGlyph>& glyphs) override {
        inner_.loadGlyphs(firstCode, glyphs);
    }
    void resetGlyphs() override { inner_.resetGlyphs(); }
    bool showsUserGlyphs() override { return inner_.showsUserGlyphs(); }
    void int33(Registers& r) override { inner_.int33(r); }
    CursorState cursor() override { return inner_.cursor(); }
    void setCursor(const CursorState& c) override { inner_.setCursor(c); }
    std::string readKey() override { return inner_.readKey(); }
    TimeOfDay timeOfDay() override { return inner_.timeOfDay(); }
    void idle(double seconds) override { inner_.idle(seconds); }
    void bell() override { inner_.bell(); }
    void tone(int hertz, int ticks) override { inner_.tone(hertz, ticks); }
    void queueTone(int hertz, int ticks) override { inner_.queueTone(hertz, ticks); }
    bool sounding() override { return inner_.sounding(); }
    bool copyToClipboard(const std::string& utf8) override { return inner_.copyToClipboard(utf8); }
    void setMouseReporting(bool on) override { inner_.setMouseReporting(on); }
    bool mouseReporting() override { return inner_.mouseReporting(); }
    DosFiles& files() override { return inner_.files(); }
    FileNews idleWatching(const std::string& path, double seconds) override {
        return inner_.idleWatching(path, seconds);
    }
    std::optional<std::string> environment(const std::string& name) override {
        return inner_.environment(name);
    }
    [[noreturn]] void startProgram(const std::string& path,
                                   const std::vector<std::string>& args) override {
        inner_.startProgram(path, args);
        std::terminate();  // not reached: the inner machine never returns from it
    }
    int runCommand(const std::optional<std::string>& comspec, const std::string& command) override {
        return inner_.runCommand(comspec, command);
    }

  protected:
    Machine& inner_;
};

}  // namespace portalix
