// The machine a pxbox box runs on: the terminal's, with the keys a script's
// user expects of a dialog added to the toolkit's own, and a time limit.
// Everything else passes straight through.
#pragma once

#include <exception>
#include <optional>

#include "platform/machine.h"

namespace portalix {

class BoxMachine : public Machine {
  public:
    struct Options {
        // Tab and Shift+Tab move between buttons, Space presses one.
        bool buttonKeys = false;
        // Seconds without a key after which the box is cancelled; 0 never.
        double timeout = 0;
    };
    BoxMachine(Machine& inner, const Options& options);

    // True once the time limit ended the box.
    bool timedOut() const { return timedOut_; }

    uint8_t peek(uint16_t segment, uint16_t offset) override { return m_.peek(segment, offset); }
    void poke(uint16_t segment, uint16_t offset, uint8_t value) override {
        m_.poke(segment, offset, value);
    }
    void copyWithin(uint16_t segment, uint16_t to, uint16_t from, uint16_t count) override {
        m_.copyWithin(segment, to, from, count);
    }
    void fillWords(uint16_t segment, uint16_t offset, uint16_t words, uint16_t value) override {
        m_.fillWords(segment, offset, words, value);
    }
    uint8_t in(uint16_t port) override { return m_.in(port); }
    void int10(Registers& r) override { m_.int10(r); }
    void loadGlyphs(uint8_t firstCode, const std::vector<UserGlyph>& glyphs) override {
        m_.loadGlyphs(firstCode, glyphs);
    }
    void resetGlyphs() override { m_.resetGlyphs(); }
    void int33(Registers& r) override { m_.int33(r); }
    CursorState cursor() override { return m_.cursor(); }
    void setCursor(const CursorState& c) override { m_.setCursor(c); }
    std::string readKey() override;
    TimeOfDay timeOfDay() override { return m_.timeOfDay(); }
    void idle(double seconds) override;
    void bell() override { m_.bell(); }
    void tone(int hertz, int ticks) override { m_.tone(hertz, ticks); }
    DosFiles& files() override { return m_.files(); }
    std::optional<std::string> environment(const std::string& name) override {
        return m_.environment(name);
    }
    [[noreturn]] void startProgram(const std::string& path,
                                   const std::vector<std::string>& args) override {
        m_.startProgram(path, args);
        std::terminate();  // the inner machine never returns from it
    }
    int runCommand(const std::optional<std::string>& comspec, const std::string& command) override {
        return m_.runCommand(comspec, command);
    }

  private:
    // Seconds since the box began, from the time of day (across midnight).
    double elapsed();

    Machine& m_;
    Options options_;
    double lastReading_ = -1, elapsed_ = 0, lastKeyAt_ = 0;
    bool timedOut_ = false;
};

}  // namespace portalix
