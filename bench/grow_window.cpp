// Times the growth of the title window on the terminal machine and counts
// the bytes it writes into the text page:
//   grow_window RESULT_FILE
// writes "BYTES SECONDS" into RESULT_FILE (the terminal is the pty).
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/terminal_machine.h"
#include "settle.h"
#include "toolkit/makewind.h"

namespace {

// The terminal machine with every byte written into the text page counted.
class CountingMachine : public portalix::Machine {
  public:
    explicit CountingMachine(portalix::Machine& inner) : inner_(inner) {}
    long pageBytes = 0;

    uint8_t peek(uint16_t segment, uint16_t offset) override {
        return inner_.peek(segment, offset);
    }
    void poke(uint16_t segment, uint16_t offset, uint8_t value) override {
        if (segment == portalix::pc::kColourSegment && offset < portalix::pc::kPageBytes)
            ++pageBytes;
        inner_.poke(segment, offset, value);
    }
    void copyWithin(uint16_t segment, uint16_t to, uint16_t from, uint16_t count) override {
        inner_.copyWithin(segment, to, from, count);
    }
    void fillWords(uint16_t segment, uint16_t offset, uint16_t words, uint16_t value) override {
        inner_.fillWords(segment, offset, words, value);
    }
    uint8_t in(uint16_t port) override { return inner_.in(port); }
    void int10(portalix::Registers& r) override { inner_.int10(r); }
    void loadGlyphs(uint8_t firstCode, const std::vector<portalix::UserGlyph>& glyphs) override {
        inner_.loadGlyphs(firstCode, glyphs);
    }
    void resetGlyphs() override { inner_.resetGlyphs(); }
    void int33(portalix::Registers& r) override { inner_.int33(r); }
    portalix::CursorState cursor() override { return inner_.cursor(); }
    void setCursor(const portalix::CursorState& c) override { inner_.setCursor(c); }
    std::string readKey() override { return inner_.readKey(); }
    portalix::TimeOfDay timeOfDay() override { return inner_.timeOfDay(); }
    void idle(double seconds) override { inner_.idle(seconds); }
    void bell() override { inner_.bell(); }
    void tone(int hertz, int ticks) override { inner_.tone(hertz, ticks); }
    portalix::DosFiles& files() override { return inner_.files(); }
    std::optional<std::string> environment(const std::string& name) override {
        return inner_.environment(name);
    }
    [[noreturn]] void startProgram(const std::string& path,
                                   const std::vector<std::string>& args) override {
        inner_.startProgram(path, args);
        std::abort();  // not reached: the inner machine never returns either
    }
    int runCommand(const std::optional<std::string>& comspec, const std::string& command) override {
        return inner_.runCommand(comspec, command);
    }

  private:
    portalix::Machine& inner_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: grow_window RESULT_FILE\n");
        return 2;
    }
    try {
        auto terminal = portalix::TerminalMachine::open();
        CountingMachine m(*terminal);
        portalix::WindowRequest background{1, 1, 25, 80, 0, 7, 1, 0, 0, "", 0};
        portalix::MAKEWIND(m, background);
        bench::Settle(m, 0.3);
        // The title screen's window, exploding out of its centre.
        portalix::WindowRequest title{13, 10, 23, 70, 3, 0, 4, 1, 0, "Z Y N T H A R", 0};
        m.pageBytes = 0;
        auto start = std::chrono::steady_clock::now();
        portalix::MAKEWIND(m, title);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        bench::Settle(m, 0.3);
        terminal->finish();
        FILE* f = std::fopen(argv[1], "w");
        if (!f) return 1;
        std::fprintf(f, "%ld %.6f\n", m.pageBytes, took.count());
        std::fclose(f);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "grow_window: %s\n", e.what());
        return 1;
    }
    return 0;
}
