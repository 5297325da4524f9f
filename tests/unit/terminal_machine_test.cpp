// The terminal machine on a pseudo-terminal: what it sends, what it makes
// of the keys and reports it receives, how it waits and how it ends.
#include "platform/terminal_machine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/terminal_sequences.h"
#include "platform/typed_ahead.h"
#include "test_support.h"
#include "vt_decoder.h"

namespace portalix {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class TerminalMachineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(master_, 0);
        ASSERT_EQ(grantpt(master_), 0);
        ASSERT_EQ(unlockpt(master_), 0);
        slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(slave_, 0);
        resize(25, 80);
        // No echo of what the tests type before the machine takes over.
        tcgetattr(slave_, &before_);
        before_.c_lflag &= ~ECHO;
        tcsetattr(slave_, TCSANOW, &before_);
    }
    void TearDown() override {
        machine_.reset();
        if (master_ >= 0) ::close(master_);
    }

    void resize(int rows, int columns) {
        winsize ws{};
        ws.ws_row = static_cast<unsigned short>(rows);
        ws.ws_col = static_cast<unsigned short>(columns);
        ioctl(master_, TIOCSWINSZ, &ws);
    }
    // The machine takes the slave side; `answer` is what the terminal has
    // typed or answered before the machine starts.
    // Returns what the machine sent while starting.
    std::string start(const std::string& answer = "\x1b[5;7R", bool mouse = false,
                      bool alternateScreen = true) {
        type(answer);
        TerminalCaps caps;
        caps.colours = ColourDepth::Ansi16;
        caps.mouse = mouse;
        caps.alternateScreen = alternateScreen;
        machine_ = TerminalMachine::openOn(slave_, caps);
        CursorState hidden = machine_->cursor();
        hidden.visible = false;
        machine_->setCursor(hidden);
        machine_->idle(0.05);
        return received(0.1);
    }
    // Bytes typed and not read yet by anyone.
    int waiting() {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        int n = -1;
        ioctl(slave_, FIONREAD, &n);
        return n;
    }
    void type(const std::string& bytes) {
        if (bytes.empty()) return;
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    // What the terminal received within `seconds` of quiet.
    std::string received(double seconds = 0.05) {
        std::string got;
        char buffer[65536];
        pollfd pfd{master_, POLLIN, 0};
        while (poll(&pfd, 1, static_cast<int>(seconds * 1000)) > 0) {
            ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            got.append(buffer, static_cast<size_t>(n));
        }
        return got;
    }
    void poke(int row, int column, uint8_t ch, uint8_t attr) {
        uint16_t offset = static_cast<uint16_t>(2 * ((row - 1) * 80 + column - 1));
        machine_->poke(0xB800, offset, ch);
        machine_->poke(0xB800, static_cast<uint16_t>(offset + 1), attr);
    }
    Registers mouse(uint16_t function, uint16_t bx = 0) {
        Registers r;
        r.ax = function;
        r.bx = bx;
        machine_->int33(r);
        return r;
    }

    int master_ = -1, slave_ = -1;
    termios before_{};
    std::unique_ptr<TerminalMachine> machine_;
};

TEST_F(TerminalMachineTest, StartsFromTheReportedCursorOnTheAlternateScreen) {
    type("\x1b[40;100R");
    TerminalCaps caps;
    caps.colours = ColourDepth::Ansi16;
    machine_ = TerminalMachine::openOn(slave_, caps);
    machine_->idle(0.01);  // a wait shows the screen, drawn or not
    std::string sent = received(0.1);
    EXPECT_EQ(sent.rfind("\x1b[6n", 0), 0u);
    EXPECT_NE(sent.find("\x1b[?1049h"), std::string::npos);
    EXPECT_NE(sent.find("\x1b[?25l"), std::string::npos);
    EXPECT_EQ(machine_->cursor().row, 25);  // clamped to the page
    EXPECT_EQ(machine_->cursor().column, 80);
    termios raw;
    tcgetattr(slave_, &raw);
    EXPECT_FALSE(raw.c_lflag & (ICANON | ECHO));
    EXPECT_TRUE(raw.c_lflag & ISIG);
    Registers r;
    r.ax = 0x1200;
    r.bx = 0x0032;
    machine_->int10(r);
    EXPECT_EQ(r.al(), 0x12);  // a colour terminal answers as a VGA
    EXPECT_EQ(machine_->peekWord(0, 0xCC) | machine_->peekWord(0, 0xCE), 0);  // no mouse
}

TEST_F(TerminalMachineTest, OnALargerTerminalTheCursorIsTakenAndLeftWhereItStandsOnTheScreen) {
    resize(31, 100);  // the page three rows and ten columns in
    start("\x1b[10;20R");
    EXPECT_EQ(machine_->cursor().row, 7);
    EXPECT_EQ(machine_->cursor().column, 10);
    CursorState c = machine_->cursor();
    c.row = 25;
    c.column = 1;
    machine_->setCursor(c);
    test::TempDir dir;
    dir.write("COMMAND.COM", "#!/bin/sh\nexit 0\n");
    chmod(dir.file("COMMAND.COM").c_str(), 0755);
    received();
    machine_->runCommand(dir.file("COMMAND.COM"), "X");
    EXPECT_NE(received().find("\x1b[28;11H"), std::string::npos);
}

TEST_F(TerminalMachineTest, WithoutAReportTheCursorStartsAtTheTopLeft) {
    auto started = Clock::now();
    start("");
    EXPECT_LT(SecondsSince(started), 1.0);
    EXPECT_EQ(machine_->cursor().row, 1);
    EXPECT_EQ(machine_->cursor().column, 1);
}

TEST_F(TerminalMachineTest, WithoutTheQuestionTheScreenIsTakenAtOnce) {
    type("\x1b[5;7R");  // not asked for: left unread as typed input
    machine_ = TerminalMachine::openOn(slave_, TerminalCaps{}, TerminalOptions{.askCursor = false});
    machine_->idle(0.01);
    std::string sent = received(0.1);
    EXPECT_EQ(sent.find("\x1b[6n"), std::string::npos);
    EXPECT_EQ(sent.rfind("\x1b[?1049h", 0), 0u);
    EXPECT_EQ(machine_->cursor().row, 1);
    EXPECT_EQ(machine_->cursor().column, 1);
}

TEST_F(TerminalMachineTest, TheFirstScreenComesWhole) {
    TerminalCaps caps;
    caps.colours = ColourDepth::Ansi16;
    machine_ = TerminalMachine::openOn(slave_, caps, TerminalOptions{.askCursor = false});
    // Nothing goes out until the program has drawn its page and waits.
    machine_->readKey();
    machine_->timeOfDay();
    Registers reset;
    machine_->int33(reset);
    EXPECT_EQ(received(0.02), "");
    poke(12, 40, 'A', 0x07);
    machine_->readKey();  // one wait, at once: no frame interval to sit out
    std::string sent = received();
    EXPECT_EQ(sent.rfind("\x1b[?1049h", 0), 0u);
    EXPECT_NE(sent.find('A'), std::string::npos);
}

TEST_F(TerminalMachineTest, AProgramThatEndsBeforeDrawingLeavesNoScreenItNeverEntered) {
    machine_ = TerminalMachine::openOn(slave_, TerminalCaps{}, TerminalOptions{.askCursor = false});
    machine_->finish();
    EXPECT_EQ(received(), "");
    termios after;
    tcgetattr(slave_, &after);
    EXPECT_EQ(after.c_lflag, before_.c_lflag);
}

TEST_F(TerminalMachineTest, MonochromeTerminalIsAMonochromeAdapter) {
    type("\x1b[1;1R");
    machine_ = TerminalMachine::openOn(slave_, TerminalCaps{});
    Registers r;
    r.ax = 0x0F00;
    r.bx = 0x0010;
    machine_->int10(r);
    EXPECT_EQ(r.al(), 7);
    EXPECT_EQ(machine_->peek(0x40, 0x63), 0xB4);
    EXPECT_NE(machine_->in(0x3BA), 0xFF);
}

TEST_F(TerminalMachineTest, AChangeAfterAQuietSpellGoesOutAtOnce) {
    EXPECT_NE(start().find("\x1b[?25l"), std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    poke(3, 4, 'A', 0x1E);
    machine_->readKey();
    EXPECT_EQ(received(), "\x1b[3;4H\x1b[93;44mA");
    // A burst of writes becomes one frame.
    for (int c = 1; c <= 80; ++c) poke(10, c, '#', 0x1E);
    auto started = Clock::now();
    while (SecondsSince(started) < 0.1) machine_->readKey();
    std::string frame = received();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), '#'), 80);
    EXPECT_LT(frame.size(), 100u);
}

TEST_F(TerminalMachineTest, KeysComeDecodedAndALoneEscAfterAMoment) {
    start();
    type("\x1b[Aa\r");
    machine_->idle(0.5);
    EXPECT_EQ(machine_->readKey(), std::string("\0H", 2));
    EXPECT_EQ(machine_->readKey(), "a");
    EXPECT_EQ(machine_->readKey(), "\r");
    EXPECT_EQ(machine_->readKey(), "");
    type("\x1b");
    auto started = Clock::now();
    machine_->idle(2);
    EXPECT_LT(SecondsSince(started), 0.5);
    EXPECT_EQ(machine_->readKey(), "\x1b");
}

TEST_F(TerminalMachineTest, IdleLastsItsTimeUnlessInputComes) {
    start();
    auto started = Clock::now();
    machine_->idle(0.15);
    double waited = SecondsSince(started);
    EXPECT_GE(waited, 0.15);
    EXPECT_LT(waited, 0.5);
    std::thread typist([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        type("x");
    });
    started = Clock::now();
    machine_->idle(5);
    typist.join();
    EXPECT_LT(SecondsSince(started), 1.0);
    EXPECT_EQ(machine_->readKey(), "x");
}

TEST_F(TerminalMachineTest, AKeyLeftInTheBufferDoesNotCutAnIdleShort) {
    start();
    type("y");
    machine_->idle(0.05);  // the key arrives and stays unread
    auto started = Clock::now();
    machine_->idle(0.15);
    EXPECT_GE(SecondsSince(started), 0.15);
    EXPECT_EQ(machine_->readKey(), "y");
}

// A wait on a followed file ends when the file changes, long before its
// time is up, and with no news when a key comes.
TEST_F(TerminalMachineTest, AWaitOnAFollowedFileEndsWhenItChangesOrAKeyComes) {
    start();
    test::TempDir dir;
    dir.write("log", "first\n");
    EXPECT_EQ(machine_->idleWatching(dir.file("log"), 0), FileNews::None);
    std::thread writer([&dir] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ofstream(dir.file("log"), std::ios::app) << "second\n";
    });
    const auto started = Clock::now();
    EXPECT_EQ(machine_->idleWatching(dir.file("log"), 30), FileNews::Changed);
    writer.join();
    EXPECT_LT(SecondsSince(started), 10.0);
    machine_->idleWatching(dir.file("log"), 0);  // the file's closing, told after the write
    type("x");
    EXPECT_EQ(machine_->idleWatching(dir.file("log"), 30), FileNews::None);
    EXPECT_EQ(machine_->readKey(), "x");
}

// A follow begun with no wait (before the file is first read) sends
// nothing: the screen being drawn comes whole at the next wait.
TEST_F(TerminalMachineTest, AFollowBegunWithoutAWaitDrawsNothing) {
    start();
    test::TempDir dir;
    dir.write("log", "first\n");
    poke(3, 3, 'A', 0x1F);
    EXPECT_EQ(machine_->idleWatching(dir.file("log"), 0), FileNews::None);
    EXPECT_EQ(received(), "");
    poke(3, 4, 'B', 0x1F);
    machine_->idle(0.05);
    EXPECT_NE(received().find("AB"), std::string::npos);
}

TEST_F(TerminalMachineTest, ToneTakesItsTicksAndRingsOncePerSequence) {
    start();
    auto started = Clock::now();
    machine_->tone(800, 2);
    machine_->tone(400, 2);
    double took = SecondsSince(started);
    EXPECT_GE(took, 4 / 18.2);
    EXPECT_LT(took, 0.6);
    std::string sent = received();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), '\a'), 1);
    machine_->bell();
    EXPECT_EQ(received(), "\a");
}

TEST_F(TerminalMachineTest, EachTuneBetweenLooksAtTheInputRingsOnce) {
    start("\x1b[1;1R", true);
    auto tune = [this] {
        machine_->tone(1000, 1);
        machine_->tone(1500, 1);
    };
    tune();
    machine_->readKey();
    tune();
    Registers r;
    r.ax = 3;
    machine_->int33(r);
    tune();
    std::string sent = received();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), '\a'), 3);
}

// Queued tones never hold the program up: a key typed meanwhile is read
// at once.  Elsewhere the sound is one bell; the Linux console is sent
// each tone when the one before has ended.
TEST_F(TerminalMachineTest, QueuedTonesSoundWhileKeysAreTakenAtOnce) {
    for (bool console : {false, true}) {
        SCOPED_TRACE(console ? "the Linux console" : "a terminal with a bell");
        machine_.reset();
        type("\x1b[1;1R");
        TerminalCaps caps;
        caps.colours = ColourDepth::Ansi16;
        caps.bellTones = console;
        const int fd = ::open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        machine_ = TerminalMachine::openOn(fd, caps);
        machine_->idle(0.05);
        received();
        type("x");
        const auto started = Clock::now();
        machine_->queueTone(1000, 1);
        machine_->queueTone(1500, 2);
        machine_->queueTone(500, 1);
        EXPECT_TRUE(machine_->sounding());
        std::string key;
        while (key.empty() && SecondsSince(started) < 1) key = machine_->readKey();
        EXPECT_EQ(key, "x");
        EXPECT_LT(SecondsSince(started), 0.1);
        machine_->idle(0.4);
        EXPECT_FALSE(machine_->sounding());
        const std::string sent = received();
        if (console) {
            const size_t first = sent.find(seq::ConsoleTone(1000, 55));
            const size_t second = sent.find(seq::ConsoleTone(1500, 110));
            const size_t third = sent.find(seq::ConsoleTone(500, 55));
            EXPECT_LT(first, second);
            EXPECT_LT(second, third);
            EXPECT_NE(third, std::string::npos);
        } else {
            EXPECT_EQ(std::count(sent.begin(), sent.end(), '\a'), 1);
        }
    }
}

TEST_F(TerminalMachineTest, BellsInQuickSuccessionRingOnce) {
    start();
    for (int i = 0; i < 1000; ++i) machine_->bell();
    std::string sent = received();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), '\a'), 1);
}

TEST_F(TerminalMachineTest, MouseReportsFeedTheDriverOnceReset) {
    start("\x1b[1;1R", true);
    EXPECT_NE(machine_->peekWord(0, 0xCE), 0);
    Registers reset = mouse(0);
    EXPECT_EQ(reset.ax, 0xFFFF);
    EXPECT_EQ(reset.bx, 2);
    std::string sent = received();
    for (const char* mode : {"\x1b[?1000h", "\x1b[?1002h", "\x1b[?1003h", "\x1b[?1006h"})
        EXPECT_NE(sent.find(mode), std::string::npos) << mode + 1;
    // The pointer stays hidden until the terminal says where the mouse is.
    mouse(1);
    poke(3, 11, 'P', 0x1F);
    machine_->idle(0.05);
    EXPECT_EQ(received().find("\x1b[90;43m"), std::string::npos);
    mouse(2);
    type("\x1b[<0;11;3M\x1b[<0;11;3m");
    machine_->idle(0.2);
    Registers pos = mouse(3);
    EXPECT_EQ(pos.cx, 80);
    EXPECT_EQ(pos.dx, 16);
    EXPECT_EQ(mouse(5, 0).bx, 1);
    // The pointer shows as the cell under it with its colours inverted.
    mouse(1);
    machine_->idle(0.05);
    EXPECT_NE(received().find("\x1b[90;43mP"), std::string::npos);
    machine_->finish();
    std::string end = received();
    EXPECT_NE(end.find("\x1b[?1000l"), std::string::npos);
    EXPECT_NE(end.find("\x1b[?1006l"), std::string::npos);
}

// F4 of the calculator: reporting off lets the terminal select, and a
// later reset of the driver does not turn it on behind the user's back.
TEST_F(TerminalMachineTest, MouseReportingTurnsOffAndOnAsAsked) {
    start("\x1b[1;1R", true);
    mouse(0);
    received();
    machine_->setMouseReporting(false);
    EXPECT_FALSE(machine_->mouseReporting());
    const std::string off = received();
    for (const char* mode : {"\x1b[?1000l", "\x1b[?1002l", "\x1b[?1003l", "\x1b[?1006l"})
        EXPECT_NE(off.find(mode), std::string::npos) << mode + 1;
    mouse(0);
    EXPECT_EQ(received().find("\x1b[?1000h"), std::string::npos);
    machine_->setMouseReporting(true);
    EXPECT_TRUE(machine_->mouseReporting());
    const std::string on = received();
    for (const char* mode : {"\x1b[?1000h", "\x1b[?1002h", "\x1b[?1003h", "\x1b[?1006h"})
        EXPECT_NE(on.find(mode), std::string::npos) << mode + 1;
}

// OSC 52 with the text in base64 (RFC 4648's examples: "foob" is Zm9vYg==,
// "fooba" Zm9vYmE=, "foobar" Zm9vYmFy).
TEST_F(TerminalMachineTest, AClipboardCopyIsOsc52InBase64) {
    TerminalCaps caps;
    caps.colours = ColourDepth::Ansi16;
    caps.clipboard = true;
    machine_ = TerminalMachine::openOn(slave_, caps, TerminalOptions{.askCursor = false});
    received();
    for (const auto& [text, sent] :
         std::vector<std::pair<std::string, std::string>>{{"foob", "Zm9vYg=="},
                                                          {"fooba", "Zm9vYmE="},
                                                          {"foobar", "Zm9vYmFy"},
                                                          {"H\xe2\x82\x82O\n", "SOKCgk8K"}}) {
        EXPECT_TRUE(machine_->copyToClipboard(text));
        EXPECT_NE(received().find("\x1b]52;c;" + sent + "\a"), std::string::npos) << sent;
    }
}

TEST_F(TerminalMachineTest, AResetPointerWaitsForTheNextReport) {
    start("\x1b[1;1R", true);
    mouse(0);
    type("\x1b[<35;11;3M");
    machine_->idle(0.2);
    // A reset puts the driver's pointer in the middle (column 41, row 13),
    // where the terminal's mouse is not: nothing is drawn there until the
    // terminal reports the mouse again.
    poke(13, 41, 'C', 0x1F);
    mouse(0);
    mouse(1);
    machine_->idle(0.05);
    EXPECT_EQ(received().find("\x1b[90;43mC"), std::string::npos);
    type("\x1b[<35;41;13M");
    machine_->idle(0.2);  // takes the report
    machine_->idle(0.05);
    EXPECT_NE(received().find("\x1b[90;43mC"), std::string::npos);
}

TEST_F(TerminalMachineTest, OrderlyEndGivesTheTerminalBackAndLeavesThePageBelow) {
    start();
    const std::string text = "Sorry";
    for (size_t i = 0; i < text.size(); ++i) poke(2, 3 + static_cast<int>(i), text[i], 0x07);
    machine_->finish();
    std::string sent = received();
    size_t leave = sent.find("\x1b[?1049l");
    ASSERT_NE(leave, std::string::npos);
    EXPECT_NE(sent.find("\x1b[?25h"), std::string::npos);
    EXPECT_EQ(sent.substr(leave + 8), "  Sorry\r\n");  // the terminal adds the CR
    termios after;
    tcgetattr(slave_, &after);
    EXPECT_EQ(after.c_lflag, before_.c_lflag);
    EXPECT_EQ(after.c_iflag, before_.c_iflag);
    EXPECT_EQ(after.c_oflag, before_.c_oflag);
}

// The Linux console keeps no screen aside: the last frame is what stays,
// written in full before the terminal is given back, and not again below.
TEST_F(TerminalMachineTest, WithoutAnAlternateScreenTheLastFrameStaysAndTheShellGoesOnBelow) {
    EXPECT_EQ(start("\x1b[5;7R", false, false).find("\x1b[?1049h"), std::string::npos);
    for (int row = 1; row <= 25; ++row) poke(row, 1, 'N', 0x07);  // the notes
    machine_->idle(0.05);
    received();
    for (int row = 1; row <= 25; ++row) poke(row, 1, ' ', 0x07);  // the reveal, not yet drawn
    const std::string text = "Sorry";
    for (size_t i = 0; i < text.size(); ++i) poke(2, 3 + static_cast<int>(i), text[i], 0x07);
    machine_->finish();
    std::string sent = received();
    EXPECT_EQ(sent.find("\x1b[?1049"), std::string::npos);
    const size_t sorry = sent.find("Sorry");
    ASSERT_NE(sorry, std::string::npos);
    EXPECT_EQ(sent.find("Sorry", sorry + 1), std::string::npos);
    EXPECT_EQ(sent.find('N'), std::string::npos);
    EXPECT_NE(sent.find("\x1b[?25h"), std::string::npos);
    EXPECT_EQ(sent.substr(sent.size() - 4), "\x1b[3H");  // below the last text
    termios after;
    tcgetattr(slave_, &after);
    EXPECT_EQ(after.c_lflag, before_.c_lflag);
}

TEST_F(TerminalMachineTest, ARedefinedCodeShowsAsTheCharacterItsGlyphDepicts) {
    start();
    poke(1, 1, 'H', 0x07);
    poke(1, 2, 0x80, 0x07);
    machine_->idle(0.05);
    EXPECT_NE(received().find("H\xc3\x87"), std::string::npos);  // Ç
    machine_->loadGlyphs(0x80, {UserGlyph{.depicts = 0x2082, .plain = '2'}});
    machine_->idle(0.05);
    EXPECT_NE(received().find("\xe2\x82\x82"), std::string::npos);  // ₂
    EXPECT_TRUE(machine_->showsUserGlyphs());
    Registers reset{.ax = 0x1114};
    machine_->int10(reset);
    machine_->idle(0.05);
    EXPECT_NE(received().find("\xc3\x87"), std::string::npos);
}

// LANG=C: the terminal gets the glyph's plain stand-in, and the machine says
// so, for the program to write what must stay readable in plain text.
TEST_F(TerminalMachineTest, WhereTheCharactersAreNotUtf8ARedefinedCodeShowsItsPlainStandIn) {
    TerminalCaps caps;
    caps.colours = ColourDepth::Ansi16;
    caps.unicode = false;
    machine_ = TerminalMachine::openOn(slave_, caps, TerminalOptions{.askCursor = false});
    EXPECT_FALSE(machine_->showsUserGlyphs());
    machine_->loadGlyphs(0x80, {UserGlyph{.depicts = 0x2082, .plain = '2'}});
    poke(1, 1, 'H', 0x07);
    poke(1, 2, 0x80, 0x07);
    poke(1, 3, 'O', 0x07);
    machine_->idle(0.05);
    const std::string sent = received();
    EXPECT_NE(sent.find("H2O"), std::string::npos);
    EXPECT_EQ(sent.find("\xe2\x82\x82"), std::string::npos);
}

// A program that can spare the page's top row works on 24 rows: the rest
// of the page is in view, keys count, and only below that the notice shows.
TEST_F(TerminalMachineTest, AProgramNeedingRowsTwoToTwentyFiveWorksOnTwentyFourRows) {
    resize(24, 80);
    TerminalCaps caps;
    caps.colours = ColourDepth::Ansi16;
    machine_ = TerminalMachine::openOn(slave_, caps, TerminalOptions{.firstNeededRow = 2});
    poke(25, 1, '%', 0x70);
    poke(1, 1, '&', 0x70);
    type("x");
    machine_->idle(0.1);
    const std::string shown = received(0.1);
    EXPECT_EQ(shown.find("Terminal too small"), std::string::npos);
    EXPECT_NE(shown.find('%'), std::string::npos) << "page row 25 in view";
    EXPECT_EQ(shown.find('&'), std::string::npos) << "page row 1 above the terminal";
    EXPECT_EQ(machine_->readKey(), "x");
    resize(23, 80);
    raise(SIGWINCH);
    machine_->idle(0.05);
    EXPECT_NE(received().find("Terminal too small: needs 80x24, has 80x23"), std::string::npos);
}

TEST_F(TerminalMachineTest, SmallTerminalShowsTheNoticeAndAResizeRedraws) {
    resize(20, 70);
    EXPECT_NE(start().find("Terminal too small: needs 80x25, has 70x20"), std::string::npos);
    resize(30, 100);
    raise(SIGWINCH);
    machine_->idle(0.05);
    std::string redraw = received();
    EXPECT_NE(redraw.find("\x1b[2J"), std::string::npos);
    EXPECT_EQ(redraw.find("Terminal too small"), std::string::npos);
}

// No blind answers: what is typed or clicked while the page is not in view
// is dropped with a bell, also when the page comes into view in the same
// instant as the key is read.
TEST_F(TerminalMachineTest, WhileThePageIsNotInViewKeysAndClicksAreDropped) {
    resize(20, 70);
    start("\x1b[1;1R", true);
    mouse(0);
    type("\r\x1b[<0;11;3M\x1b[<0;11;3m");
    machine_->idle(0.1);
    EXPECT_EQ(machine_->readKey(), "");
    EXPECT_EQ(mouse(5, 0).bx, 0);
    EXPECT_NE(received().find('\a'), std::string::npos);
    type("y");  // typed, not read yet, as the terminal grows
    EXPECT_EQ(waiting(), 1);
    resize(25, 80);
    raise(SIGWINCH);
    machine_->idle(0.1);
    EXPECT_EQ(machine_->readKey(), "");
    EXPECT_EQ(mouse(5, 0).bx, 0);
    type("n");  // with the page in view
    machine_->idle(0.1);
    EXPECT_EQ(machine_->readKey(), "n");
}

// Keys handed over by the program before were typed with its page in view:
// they wait for this one's page.
TEST_F(TerminalMachineTest, KeysHandedOverWaitForThePage) {
    setenv(kTypedAheadVariable, EncodeTypedAhead("\r").c_str(), 1);
    resize(20, 70);
    start("\x1b[1;1R");
    EXPECT_EQ(machine_->readKey(), "");
    resize(25, 80);
    raise(SIGWINCH);
    auto started = Clock::now();
    machine_->idle(5);  // the page in view ends the idle: the key can be read
    EXPECT_LT(SecondsSince(started), 1.0);
    EXPECT_EQ(machine_->readKey(), "\r");
}

TEST_F(TerminalMachineTest, OnALargerTerminalThePageIsCentredAndAClickBeyondItIsOffThePage) {
    resize(31, 100);  // three rows and ten columns around the page
    start("\x1b[1;1R", true);
    mouse(0);
    poke(1, 1, 'Q', 0x1E);
    machine_->idle(0.05);
    EXPECT_NE(received().find("\x1b[4;11H\x1b[93;44mQ"), std::string::npos);
    type("\x1b[<0;21;6M\x1b[<0;21;6m");  // page cell 3,11
    machine_->idle(0.1);
    Registers press = mouse(5, 0);
    EXPECT_EQ(press.bx, 1);
    EXPECT_EQ(press.cx, 80);
    EXPECT_EQ(press.dx, 16);
    for (auto [row, column] : {std::pair{31, 50}, {1, 50}, {15, 100}, {15, 5}}) {
        type("\x1b[<0;" + std::to_string(column) + ";" + std::to_string(row) + "M");
        machine_->idle(0.1);
        Registers at = mouse(5, 0);
        const int16_t x = static_cast<int16_t>(at.cx), y = static_cast<int16_t>(at.dx);
        EXPECT_EQ(at.bx, 1);
        EXPECT_TRUE(x < 0 || x >= 640 || y < 0 || y >= 200) << row << "," << column;
    }
}

// A program that lays itself out on the page it finds gets one as large
// as the terminal it starts on, kept as it is when the terminal changes.
TEST_F(TerminalMachineTest, APageAsLargeAsTheTerminalIsDrawnCellForCell) {
    resize(50, 200);
    TerminalCaps caps;
    caps.colours = ColourDepth::Ansi16;
    machine_ = TerminalMachine::openOn(slave_, caps, {.askCursor = false, .page = {50, 200}});
    EXPECT_EQ(machine_->pageSize(), (PageSize{50, 200}));
    const auto last = static_cast<uint16_t>(2 * (50 * 200 - 1));
    machine_->poke(0xB800, last, 'Q');
    machine_->poke(0xB800, static_cast<uint16_t>(last + 1), 0x1E);
    machine_->idle(0.05);
    vt::VtDecoder screen(50, 200);
    screen.feed(received());
    EXPECT_EQ(screen.at(50, 200).glyph, uint32_t{'Q'});
    EXPECT_EQ(screen.at(50, 200).background, 4);  // blue
    resize(40, 150);
    raise(SIGWINCH);
    machine_->idle(0.05);
    EXPECT_NE(received().find("Terminal too small: needs 200x50, has 150x40"), std::string::npos);
    EXPECT_EQ(machine_->pageSize(), (PageSize{50, 200}));
}

// TerminalPage asks the controlling terminal, here the pseudo-terminal in
// a session of its own, as a script's pxbox has it.
TEST_F(TerminalMachineTest, TheTerminalPageIsTheControllingTerminalsSizeWithinBounds) {
    struct Case {
        int rows, columns;
        const char* term;
        PageSize page;
    } cases[] = {
        {50, 200, "xterm-256color", {50, 200}},
        {100, 300, "xterm-256color", {64, 255}},  // 32 KB of text memory
        {20, 70, "xterm-256color", {25, 80}},
        {50, 200, "vt100", {25, 80}},  // no colours: a monochrome adapter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.columns << "x" << c.rows << " " << c.term);
        resize(c.rows, c.columns);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        if (child == 0) {
            setsid();
            const int tty = ::open(ptsname(master_), O_RDWR);  // the session's terminal now
            setenv("TERM", c.term, 1);
            unsetenv("COLORTERM");
            const PageSize page = TerminalPage();
            const int sizes[2] = {page.rows, page.columns};
            _exit(tty >= 0 && ::write(fds[1], sizes, sizeof sizes) == sizeof sizes ? 0 : 1);
        }
        ::close(fds[1]);
        int sizes[2] = {0, 0};
        EXPECT_EQ(::read(fds[0], sizes, sizeof sizes), ssize_t(sizeof sizes));
        ::close(fds[0]);
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
        EXPECT_EQ((PageSize{sizes[0], sizes[1]}), c.page);
    }
}

TEST_F(TerminalMachineTest, ACommandGetsTheTerminalAndTheScreenIsRedrawnAfter) {
    start();
    test::TempDir dir;
    dir.write("COMMAND.COM", "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$2\" > \"$0.args\"\nexit 4\n");
    chmod(dir.file("COMMAND.COM").c_str(), 0755);
    EXPECT_EQ(machine_->runCommand(dir.file("COMMAND.COM"), "RESTFONT.COM"), 4);
    EXPECT_EQ(dir.read("COMMAND.COM.args"), "/C|RESTFONT.COM");
    std::string sent = received();
    EXPECT_NE(sent.find("\x1b[?25h"), std::string::npos);
    EXPECT_EQ(sent.find("\x1b[?1049l"), std::string::npos);  // the display stays
    EXPECT_NE(sent.find("\x1b[2J"), std::string::npos);      // and is redrawn afterwards
    try {
        machine_->runCommand(std::string("/nonexistent/COMMAND.COM"), "RESTFONT.COM");
        FAIL() << "no error";
    } catch (const PlatformError& e) {
        EXPECT_STREQ(e.what(), "File not found (/nonexistent/COMMAND.COM)");
    }
    EXPECT_THROW(machine_->runCommand(std::string(""), "X"), PlatformError);
    EXPECT_THROW(machine_->runCommand(std::string("/"), "X"), PlatformError);
    termios now;
    tcgetattr(slave_, &now);
    EXPECT_FALSE(now.c_lflag & ICANON);  // taken back
}

TEST_F(TerminalMachineTest, AProgramThatCannotStartIsAnErrorAndTheTerminalIsTakenBack) {
    start();
    try {
        machine_->startProgram("/nonexistent/BALORNIX.EXE", {});
        FAIL() << "no error";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.error(), errors::kFileNotFound);
        EXPECT_EQ(e.subject(), "/nonexistent/BALORNIX.EXE");
    }
    termios now;
    tcgetattr(slave_, &now);
    EXPECT_FALSE(now.c_lflag & ICANON);
}

// The terminal's input queue is the keyboard buffer: a key is read from it
// only when the program asks for one, so what is typed ahead stays there
// for whoever asks next.
TEST_F(TerminalMachineTest, KeysStayInTheTerminalUntilTheProgramAsksForThem) {
    start();
    type("xy");
    machine_->tone(440, 1);  // a wait that does not look at the keyboard
    EXPECT_EQ(waiting(), 2);
    EXPECT_EQ(machine_->readKey(), "x");
    EXPECT_EQ(waiting(), 1);
    type("\x1b[Az");
    machine_->idle(1);  // ends at the first key, which it reads alone
    EXPECT_EQ(waiting(), 4);
    EXPECT_EQ(machine_->readKey(), "y");
    EXPECT_EQ(machine_->readKey(), std::string("\0H", 2));
    EXPECT_EQ(waiting(), 1);
}

TEST_F(TerminalMachineTest, ALongPasteWaitsInTheTerminalInsteadOfOverflowingTheKeyboardBuffer) {
    start("\x1b[1;1R", true);
    mouse(0);
    type(std::string(1000, 'a') + "\r");
    EXPECT_EQ(waiting(), 1001);
    mouse(3);  // the mouse driver reads what the terminal has for it
    std::string keys;
    for (std::string key; !(key = machine_->readKey()).empty();) keys += key;
    EXPECT_EQ(keys, std::string(1000, 'a') + "\r") << "every key, the Enter last";
}

TEST_F(TerminalMachineTest, KeysLeftByTheProgramBeforeComeFirst) {
    setenv(kTypedAheadVariable, EncodeTypedAhead("a\x1b[B").c_str(), 1);
    start("\x1b[5;7Rz");
    EXPECT_EQ(getenv(kTypedAheadVariable), nullptr);  // for this program only
    EXPECT_EQ(machine_->readKey(), "a");
    EXPECT_EQ(machine_->readKey(), std::string("\0P", 2));
    EXPECT_EQ(machine_->readKey(), "z");
}

// The variable comes from outside: a value that is not what this program
// wrote hands on nothing.
TEST(TypedAhead, OnlyAWellFormedValueHandsKeysOn) {
    EXPECT_EQ(DecodeTypedAhead(EncodeTypedAhead(std::string("\0\x1b[A\xff", 5))),
              std::string("\0\x1b[A\xff", 5));
    for (const char* bad : {"7", "7g", "0x41", "41 42", "\xc3\xa9"}) {
        EXPECT_EQ(DecodeTypedAhead(bad), "") << bad;
    }
    EXPECT_EQ(DecodeTypedAhead(std::string(2 * kTypedAheadLimit + 2, 'a')), "");
}

// Esc and "x" at once are two keys, and the second was read to tell the
// first from a sequence; a sequence is begun.  The program started in this
// one's place gets both, as the terminal sent them.
TEST_F(TerminalMachineTest, TheProgramStartedInPlaceGetsTheKeysReadAndNotUsed) {
    test::TempDir dir;
    const std::string report = dir.file("typed");
    type("\x1b[5;7R\x1bx\x1b[1");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TerminalCaps caps;
        caps.colours = ColourDepth::Ansi16;
        auto m = TerminalMachine::openOn(slave_, caps);
        while (m->readKey() != "\x1b") m->idle(0.01);
        try {
            m->startProgram("/bin/sh", {"-c", "printf %s \"$" + std::string(kTypedAheadVariable) +
                                                  "\" > " + report});
        } catch (...) {
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(DecodeTypedAhead(dir.read("typed")), "x\x1b[1");
}

// The program started in place finds the terminal's modes as the user
// had them (a #! script with a line-reading shell in it, say), and the
// page still on the screen it draws over.
TEST_F(TerminalMachineTest, TheProgramStartedInPlaceGetsTheUsersModes) {
    test::TempDir dir;
    const std::string terminal = ptsname(master_);
    const std::string modes = "stty -g < " + terminal + " > ";
    ASSERT_EQ(std::system((modes + dir.file("before")).c_str()), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TerminalCaps caps;
        caps.colours = ColourDepth::Ansi16;
        caps.mouse = true;
        auto m = TerminalMachine::openOn(slave_, caps);
        Registers reset;
        m->int33(reset);  // mouse reporting on
        m->idle(0.01);
        try {
            m->startProgram("/bin/sh", {"-c", modes + dir.file("after")});
        } catch (...) {
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(dir.read("after"), dir.read("before"));
    const std::string sent = received();
    const size_t lastMouseOff = sent.rfind("\x1b[?1000l");
    ASSERT_NE(lastMouseOff, std::string::npos);
    EXPECT_GT(lastMouseOff, sent.rfind("\x1b[?1000h"));
    EXPECT_EQ(sent.find("\x1b[?1049l"), std::string::npos);  // the page stays in view
}

// At the end, keys read and not used go back into the terminal for the
// shell, in front of those not read yet, where the system allows it.
TEST_F(TerminalMachineTest, AtTheEndKeysReadAndNotUsedGoBackToTheTerminal) {
    char probe = '\n';
    if (ioctl(slave_, TIOCSTI, &probe) != 0) GTEST_SKIP() << "no program may put input back here";
    ASSERT_EQ(::read(slave_, &probe, 1), 1);
    start();
    type("\x1bxy");
    EXPECT_EQ(machine_->readKey(), "\x1b");
    EXPECT_EQ(waiting(), 1);
    machine_->finish();
    termios raw = before_;
    raw.c_lflag &= ~ICANON;
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    tcsetattr(slave_, TCSANOW, &raw);
    char buffer[16];
    ssize_t got = ::read(slave_, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<size_t>(got) : 0), "xy");
}

// Every signal that would end the program gives the terminal back first
// and then ends it all the same; one ignored by whoever started the
// program (nohup's SIGHUP) stays ignored.
TEST_F(TerminalMachineTest, ASignalThatEndsTheProgramGivesTheTerminalBackFirst) {
    auto handler = [](int sig) {
        struct sigaction now {};
        sigaction(sig, nullptr, &now);
        return now.sa_handler;
    };
    for (int sig : {SIGUSR1, SIGPIPE, SIGALRM, SIGXFSZ, SIGRTMIN, SIGRTMAX}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            signal(SIGHUP, SIG_IGN);
            start();
            if (handler(SIGHUP) != SIG_IGN || handler(sig) == SIG_DFL) _exit(1);
            raise(sig);
            _exit(2);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig << " " << status;
        const std::string sent = received();
        EXPECT_NE(sent.find("\x1b[?1049l"), std::string::npos) << sig;
        EXPECT_NE(sent.find("\x1b[?25h"), std::string::npos) << sig;
        termios after;
        tcgetattr(slave_, &after);
        EXPECT_EQ(after.c_lflag, before_.c_lflag) << sig;
    }
    start();
    EXPECT_NE(handler(SIGUSR2), SIG_DFL);
    machine_.reset();
    EXPECT_EQ(handler(SIGUSR2), SIG_DFL);  // the machine gone, nothing of it stays
}

TEST_F(TerminalMachineTest, AHungUpTerminalStopsTheWaitWithAnError) {
    start();
    type("k");
    machine_->idle(0.1);
    ::close(master_);
    master_ = -1;
    auto started = Clock::now();
    EXPECT_EQ(machine_->readKey(), "k");  // what came before the hang-up still counts
    EXPECT_THROW(
        {
            for (;;) machine_->idle(3600);
        },
        PlatformError);
    EXPECT_LT(SecondsSince(started), 1.0);
    machine_->finish();  // writes fail quietly
}

}  // namespace
}  // namespace portalix
