#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace portalix {
namespace {

using Events = std::vector<std::string>;

std::string Describe(const InputEvent& e) {
    auto cell = [&] { return std::to_string(e.row) + "," + std::to_string(e.column); };
    switch (e.kind) {
        case InputEvent::Kind::Key:
            if (e.key.size() == 2 && e.key[0] == '\0') {
                return "ext " + std::to_string(static_cast<unsigned char>(e.key[1]));
            }
            if (e.key.size() == 1)
                return "char " + std::to_string(static_cast<unsigned char>(e.key[0]));
            return "key of " + std::to_string(e.key.size()) + " characters";
        case InputEvent::Kind::MouseMove:
            return "move " + cell();
        case InputEvent::Kind::MousePress:
            return "press " + std::to_string(e.button) + " " + cell();
        case InputEvent::Kind::MouseRelease:
            return "release " + std::to_string(e.button) + " " + cell();
        case InputEvent::Kind::CursorReport:
            return "report " + cell();
    }
    return "?";
}

Events Drain(KeyDecoder& d) {
    Events out;
    while (auto e = d.next()) out.push_back(Describe(*e));
    return out;
}

// Feeds the pieces a millisecond apart (well inside the Esc timeout), then
// lets any pending sequence expire.
Events Decode(const std::vector<std::string>& pieces) {
    KeyDecoder d;
    double t = 0;
    for (const auto& piece : pieces) {
        d.feed(piece, t);
        t += 0.001;
    }
    d.expire(t + 1);
    return Drain(d);
}

std::string Ext(int scan) {
    return "ext " + std::to_string(scan);
}
std::string Ch(int code) {
    return "char " + std::to_string(code);
}

struct Case {
    std::string bytes;
    Events expected;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> all = {
        // Ordinary characters and control keys.
        {"a", {Ch('a')}},
        {"Z~", {Ch('Z'), Ch('~')}},
        {"\r", {Ch(13)}},
        {"\n", {Ch(13)}},
        {"\x7f", {Ch(8)}},
        {"\b", {Ch(8)}},
        {"\t", {Ch(9)}},
        {"\x01\x0c\x1a", {Ch(1), Ch(12), Ch(26)}},
        {std::string(1, '\0'), {Ext(3)}},
        // UTF-8: code page 437 where it has the character, else nothing.
        {"\xC3\xA9", {Ch(130)}},
        {"\xE2\x96\x91", {Ch(176)}},
        {"\xC2\xA0", {Ch(255)}},
        {"\xE2\x82\xAC", {}},
        {"\xF0\x9F\x98\x80x", {Ch('x')}},
        {"\xC0\x80\xFFx", {Ch('x')}},
        {"\xE9x", {Ch('x')}},
        {"\xED\xA0\x80x", {Ch('x')}},
        // Chemistry that code page 437 lacks: the keys of its ASCII spelling.
        // H₂O, Fe³⁺ (the charge's "^" once), SO₄²⁻ (² too: a charge of
        // superscripts reads whole), Na⁺, →, ⇌, the minus sign.
        {"H\xE2\x82\x82O", {Ch('H'), Ch('2'), Ch('O')}},
        {"Fe\xC2\xB3\xE2\x81\xBA", {Ch('F'), Ch('e'), Ch('^'), Ch('3'), Ch('+')}},
        {"SO\xE2\x82\x84\xC2\xB2\xE2\x81\xBB",
         {Ch('S'), Ch('O'), Ch('4'), Ch('^'), Ch('2'), Ch('-')}},
        {"Na\xE2\x81\xBA Cl\xE2\x81\xBB",
         {Ch('N'), Ch('a'), Ch('^'), Ch('+'), Ch(' '), Ch('C'), Ch('l'), Ch('^'), Ch('-')}},
        {"\xE2\x86\x92\xE2\x87\x8C\xE2\x88\x92",
         {Ch('-'), Ch('>'), Ch('<'), Ch('='), Ch('>'), Ch('-')}},
        // A superscript after another key starts a charge of its own.
        {"\xC2\xB2\x1b[C\xC2\xB2", {Ch('^'), Ch('2'), Ext(77), Ch('^'), Ch('2')}},
        // Cursor and editing keys, CSI and SS3.
        {"\x1b[A\x1b[B\x1b[C\x1b[D", {Ext(72), Ext(80), Ext(77), Ext(75)}},
        {"\x1bOA\x1bOB\x1bOC\x1bOD", {Ext(72), Ext(80), Ext(77), Ext(75)}},
        {"\x1b[H\x1b[F\x1bOH\x1bOF", {Ext(71), Ext(79), Ext(71), Ext(79)}},
        {"\x1b[1~\x1b[2~\x1b[3~\x1b[4~", {Ext(71), Ext(82), Ext(83), Ext(79)}},
        {"\x1b[5~\x1b[6~\x1b[7~\x1b[8~", {Ext(73), Ext(81), Ext(71), Ext(79)}},
        // Function keys.
        {"\x1bOP\x1bOQ\x1bOR\x1bOS", {Ext(59), Ext(60), Ext(61), Ext(62)}},
        {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63)}},
        {"\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {Ext(64), Ext(65), Ext(66), Ext(67), Ext(68)}},
        {"\x1b[23~\x1b[24~", {Ext(133), Ext(134)}},
        {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63)}},
        // xterm modifiers: Shift 2, Alt 3, Ctrl 5, Meta 9.
        {"\x1b[1;5A\x1b[1;5B\x1b[1;5D\x1b[1;5C", {Ext(141), Ext(145), Ext(115), Ext(116)}},
        {"\x1b[1;3A\x1b[1;9A\x1b[1;7A\x1b[1;2A", {Ext(152), Ext(152), Ext(152), Ext(72)}},
        {"\x1b[1;5H\x1b[1;5F\x1b[1;3H\x1b[1;3F", {Ext(119), Ext(117), Ext(151), Ext(159)}},
        {"\x1b[1;2P\x1b[1;5P\x1b[1;3P\x1b[1;5S", {Ext(84), Ext(94), Ext(104), Ext(97)}},
        {"\x1b[15;2~\x1b[5;5~\x1b[6;3~\x1b[3;5~", {Ext(88), Ext(132), Ext(161), Ext(147)}},
        {"\x1b[23;2~\x1b[24;5~\x1b[23;3~", {Ext(135), Ext(138), Ext(139)}},
        {"\x1bO5P\x1bO1;2Q", {Ext(94), Ext(85)}},
        {"\x1b[1;5R", {Ext(96)}},
        {"\x1b[Z", {Ext(15)}},
        // rxvt and the Linux console.
        {"\x1b[11^\x1b[2$\x1b[3^\x1b[7^\x1b[11@", {Ext(94), Ext(82), Ext(147), Ext(119), Ext(94)}},
        {"\x1b[a\x1bOa\x1bOd\x1bOc", {Ext(72), Ext(141), Ext(115), Ext(116)}},
        {"\x1b[25~\x1b[26~\x1b[28~\x1b[34~", {Ext(86), Ext(87), Ext(88), Ext(93)}},
        // Application keypad.
        {"\x1bOp\x1bOy\x1bOM\x1bOk", {Ch('0'), Ch('9'), Ch(13), Ch('+')}},
        // Esc and a key at once: Esc, then the key (never Alt, whose prefix
        // form looks the same).
        {"\x1b"
         "a\x1b"
         "A\x1b"
         "1",
         {Ch(27), Ch('a'), Ch(27), Ch('A'), Ch(27), Ch('1')}},
        {"\x1b\x7f\x1b\r\x1b\t\x1b!",
         {Ch(27), Ch(8), Ch(27), Ch(13), Ch(27), Ch(9), Ch(27), Ch('!')}},
        {"\x1b\xC3\xA9\x1b\x01", {Ch(27), Ch(130), Ch(27), Ch(1)}},
        // Alt, Ctrl and Shift with a typing key in the forms that say so:
        // modifyOtherKeys and CSI u.
        {"\x1b[27;3;97~\x1b[27;3;49~\x1b[27;5;108~\x1b[27;2;9~",
         {Ext(30), Ext(120), Ch(12), Ext(15)}},
        {"\x1b[97;3u\x1b[61;3u\x1b[127;3u\x1b[13;3u\x1b[97;9u",
         {Ext(30), Ext(131), Ext(14), Ext(28), Ext(30)}},
        {"\x1b[27u\x1b[108;5u\x1b[64;5u\x1b[97;2u\x1b[13;5u\x1b[33;3u",
         {Ch(27), Ch(12), Ext(3), Ch('A'), Ch(13), Ch('!')}},
        // Esc alone and Esc before a sequence.
        {"\x1b", {Ch(27)}},
        {"\x1b\x1b[A", {Ch(27), Ext(72)}},
        {"\x1b\x1b", {Ch(27), Ch(27)}},
        // Mouse, SGR 1006: code; column; row.
        {"\x1b[<0;10;5M\x1b[<0;10;5m", {"press 0 5,10", "release 0 5,10"}},
        {"\x1b[<2;1;1M\x1b[<1;3;4M", {"press 1 1,1", "press 2 4,3"}},
        {"\x1b[<4;2;2M", {"press 0 2,2"}},
        {"\x1b[<35;7;8M\x1b[<32;9;8M", {"move 8,7", "move 8,9"}},
        // The wheel pages: away PgUp, towards PgDn (with Ctrl too); other
        // extra buttons are nothing.
        {"\x1b[<64;1;1M\x1b[<65;1;1M\x1b[<80;1;1M", {Ext(73), Ext(81), Ext(73)}},
        {"\x1b[<128;1;1M\x1b[<66;1;1M\x1b[<64;1;1m", {}},
        {"\x1b[<0;200;60M", {"press 0 60,200"}},
        // Mouse, X10 / normal: three bytes, each 32 more than the value.
        {"\x1b[M *%\x1b[M#*%", {"press 0 5,10", "release 0 5,10"}},
        {"\x1b[M\"!!\x1b[M!!!\x1b[M#!!",
         {"press 1 1,1", "press 2 1,1", "release 1 1,1", "release 2 1,1"}},
        {"\x1b[MC,-\x1b[M@,-", {"move 13,12", "move 13,12"}},
        {"\x1b[M`!!\x1b[Ma!!", {Ext(73), Ext(81)}},
        {"\x1b[M \xff\xff", {"press 0 223,223"}},
        {"\x1b[M#!!", {}},
        // Mouse, urxvt 1015.
        {"\x1b[32;10;5M\x1b[35;10;5M", {"press 0 5,10", "release 0 5,10"}},
        {"\x1b[67;4;3M\x1b[96;4;3M", {"move 3,4", Ext(73)}},
        // Bracketed paste.
        {"\x1b[200~ab\r\nc\n\t\x03\x1b[Ad\xC3\xA9\x1b[201~\x1b[A",
         {Ch('a'), Ch('b'), Ch(13), Ch('c'), Ch(13), Ch(9), Ch('d'), Ch(130), Ext(72)}},
        {"\x1b[200~\x1b"
         "a\x1b[201~x",
         {Ch('a'), Ch('x')}},
        // Focus reports, answers to queries and unknown sequences.
        {"\x1b[I\x1b[Ox", {Ch('x')}},
        {"\x1b[?1;2c\x1b[>41;320;0c\x1b[99~\x1b[1;2;3A\x1b[1;2;3u\x1b[2 qx", {Ch('x')}},
        {"\x1b[24;80Rx", {Ch('x')}},
        {"\x1b[?24;80Rx", {Ch('x')}},
        {"\x1b]0;title\x07x\x1b]11;rgb:0000/0000/0000\x1b\\y", {Ch('x'), Ch('y')}},
        {"\x1bP1$r0m\x1b\\\x1b_apc\x1b\\x", {Ch('x')}},
        {"\x1bOzx\x1b[[Zy", {Ch('x'), Ch('y')}},
        // A control character or Esc cuts a sequence short and counts itself.
        {"\x1b[1;5\rx", {Ch(13), Ch('x')}},
        {"\x1b[1;5\x1b[B", {Ext(80)}},
        {"\x1b]0;tit\x1b[A", {Ext(72)}},
    };
    return all;
}

std::string Printable(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x21 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "<%02X>", c);
            out += buffer;
        }
    }
    return out;
}

TEST(KeyDecoder, DecodesEverySequenceInOneRead) {
    for (const auto& c : Cases()) {
        EXPECT_EQ(Decode({c.bytes}), c.expected) << Printable(c.bytes);
    }
}

TEST(KeyDecoder, DecodesEverySequenceSplitAtEveryByteBoundary) {
    for (const auto& c : Cases()) {
        for (std::size_t i = 1; i < c.bytes.size(); ++i) {
            EXPECT_EQ(Decode({c.bytes.substr(0, i), c.bytes.substr(i)}), c.expected)
                << Printable(c.bytes) << " split at " << i;
        }
        std::vector<std::string> bytes;
        for (char b : c.bytes) bytes.emplace_back(1, b);
        EXPECT_EQ(Decode(bytes), c.expected) << Printable(c.bytes) << " byte by byte";
    }
}

// The PC's scan codes of every extended key alone and with Shift, Ctrl and
// Alt (the enhanced keyboard's INT 16h codes), against xterm's sequences
// with each modifier parameter.  Shift with a grey cursor or editing key
// gives the plain code, as on the PC.
TEST(KeyDecoder, EveryModifiedExtendedKeyHasThePcScanCode) {
    struct Row {
        const char* name;
        std::string prefix, final;  // xterm: prefix + ";" + modifier + final
        int plain, shift, ctrl, alt;
    } rows[] = {
        {"Up", "\x1b[1", "A", 72, 72, 141, 152},     {"Down", "\x1b[1", "B", 80, 80, 145, 160},
        {"Left", "\x1b[1", "D", 75, 75, 115, 155},   {"Right", "\x1b[1", "C", 77, 77, 116, 157},
        {"Home", "\x1b[1", "H", 71, 71, 119, 151},   {"End", "\x1b[1", "F", 79, 79, 117, 159},
        {"PgUp", "\x1b[5", "~", 73, 73, 132, 153},   {"PgDn", "\x1b[6", "~", 81, 81, 118, 161},
        {"Insert", "\x1b[2", "~", 82, 82, 146, 162}, {"Delete", "\x1b[3", "~", 83, 83, 147, 163},
        {"F1", "\x1b[1", "P", 59, 84, 94, 104},      {"F2", "\x1b[1", "Q", 60, 85, 95, 105},
        {"F3", "\x1b[1", "R", 61, 86, 96, 106},      {"F4", "\x1b[1", "S", 62, 87, 97, 107},
        {"F5", "\x1b[15", "~", 63, 88, 98, 108},     {"F6", "\x1b[17", "~", 64, 89, 99, 109},
        {"F7", "\x1b[18", "~", 65, 90, 100, 110},    {"F8", "\x1b[19", "~", 66, 91, 101, 111},
        {"F9", "\x1b[20", "~", 67, 92, 102, 112},    {"F10", "\x1b[21", "~", 68, 93, 103, 113},
        {"F11", "\x1b[23", "~", 133, 135, 137, 139}, {"F12", "\x1b[24", "~", 134, 136, 138, 140},
    };
    // xterm's parameter is 1 + Shift 1, Alt 2, Ctrl 4, Meta 8.  With several
    // held the PC's order decides: Alt (Meta counts as Alt), Ctrl, Shift.
    enum Column { kPlain, kShift, kCtrl, kAlt };
    const struct {
        int parameter;
        Column column;
    } modifiers[] = {
        {1, kPlain}, {2, kShift}, {3, kAlt},  {4, kAlt},  {5, kCtrl}, {6, kCtrl},
        {7, kAlt},   {8, kAlt},   {9, kAlt},  {10, kAlt}, {11, kAlt}, {12, kAlt},
        {13, kAlt},  {14, kAlt},  {15, kAlt}, {16, kAlt},
    };
    for (const Row& r : rows) {
        const int codes[] = {r.plain, r.shift, r.ctrl, r.alt};
        for (const auto& m : modifiers) {
            std::string bytes = r.prefix + ";" + std::to_string(m.parameter) + r.final;
            EXPECT_EQ(Decode({bytes}), Events{Ext(codes[m.column])})
                << r.name << " with parameter " << m.parameter;
        }
        // Unmodified, as the terminal sends it without a parameter.
        std::string bare = r.prefix == "\x1b[1" ? "\x1b[" + r.final : r.prefix + r.final;
        EXPECT_EQ(Decode({bare}), Events{Ext(r.plain)}) << r.name;
    }
    // rxvt says Ctrl with "^", Shift with "$", both with "@".
    EXPECT_EQ(Decode({"\x1b[6^\x1b[5^\x1b[6$\x1b[3@\x1b[2^"}),
              (Events{Ext(118), Ext(132), Ext(81), Ext(147), Ext(146)}));
}

// A person expects Esc to act at once: a lone Esc is delivered within a
// bound near the wait for the rest of a sequence (a few hundredths of a
// second), never before the few milliseconds a terminal takes to send one.
TEST(KeyDecoder, ALoneEscComesWithinAFewHundredthsOfASecond) {
    KeyDecoder d;
    d.feed("\x1b", 100.0);
    ASSERT_TRUE(d.pendingDeadline());
    EXPECT_LE(*d.pendingDeadline() - 100.0, 0.09);
    d.expire(100.005);
    EXPECT_EQ(Drain(d), Events{});
    d.expire(100.09);
    EXPECT_EQ(Drain(d), Events{Ch(27)});
}

TEST(KeyDecoder, LoneEscIsDeliveredOnlyWhenItsTimeoutHasPassed) {
    KeyDecoder d;
    EXPECT_EQ(d.pendingDeadline(), std::nullopt);
    d.feed("\x1b", 5.0);
    EXPECT_EQ(Drain(d), Events{});
    ASSERT_TRUE(d.pendingDeadline());
    EXPECT_NEAR(*d.pendingDeadline(), 5.0 + KeyDecoder::kEscTimeout, 1e-9);
    d.expire(5.01);
    EXPECT_EQ(Drain(d), Events{});
    d.expire(5.0 + KeyDecoder::kEscTimeout);
    EXPECT_EQ(Drain(d), Events{Ch(27)});
    EXPECT_EQ(d.pendingDeadline(), std::nullopt);
}

TEST(KeyDecoder, BytesAfterTheTimeoutAreNotPartOfTheEscape) {
    // The caller did not expire in between: the feed settles the Esc first.
    KeyDecoder d;
    d.feed("\x1b", 0);
    d.feed("a", 0.5);
    d.feed("\x1b", 1.0);
    d.feed("[A", 1.5);
    EXPECT_EQ(Drain(d), (Events{Ch(27), Ch('a'), Ch(27), Ch('['), Ch('A')}));
}

TEST(KeyDecoder, PendingSequencesCutShortByAPause) {
    struct Pending {
        std::string bytes;
        Events expected;
    } pending[] = {
        {"\x1b[", {Ch(27), Ch('[')}},
        {"\x1bO", {Ch(27), Ch('O')}},
        {"\x1b[1;", {Ch(27), Ch('['), Ch('1'), Ch(';')}},
        {"\x1b[M!", {Ch(27), Ch('['), Ch('M'), Ch('!')}},
        {"\x1b[[", {Ch(27), Ch('['), Ch('[')}},
        {"\x1b]0;", {Ch(27), Ch(']'), Ch('0'), Ch(';')}},
        {"\x1bPx\x1b", {Ch(27), Ch('P'), Ch('x'), Ch(27)}},
        {"\xE2\x96", {}},
        {"\x1b[200~\x1b", {}},
        {"\x1b[" + std::string(40, '1'), {}},
    };
    for (const auto& p : pending) {
        KeyDecoder d;
        d.feed(p.bytes, 0);
        EXPECT_EQ(Drain(d), Events{}) << Printable(p.bytes);
        ASSERT_TRUE(d.pendingDeadline()) << Printable(p.bytes);
        d.feed("x", 1.0);
        Events expected = p.expected;
        expected.push_back(Ch('x'));
        EXPECT_EQ(Drain(d), expected) << Printable(p.bytes);
    }
}

// What was read and not used can be given back byte for byte.
TEST(KeyDecoder, EachEventCarriesTheBytesItWasMadeOf) {
    KeyDecoder d;
    d.feed("\x1b[Aa\x1bx\xC3\xA9\x1b\x1b[<0;1;1M\x1b[1", 0);
    std::vector<std::string> bytes;
    while (auto e = d.next()) bytes.push_back(e->bytes);
    EXPECT_EQ(bytes, (std::vector<std::string>{"\x1b[A", "a", "\x1b", "x", "\xC3\xA9", "\x1b",
                                               "\x1b[<0;1;1M"}));
    EXPECT_EQ(d.pendingBytes(), "\x1b[1");
    d.feed("~", 0.001);
    EXPECT_EQ(d.next()->bytes, "\x1b[1~");
    EXPECT_EQ(d.pendingBytes(), "");
}

TEST(KeyDecoder, CursorReportOnlyWhenOneIsExpected) {
    KeyDecoder d;
    d.expectCursorReport();
    d.feed("\x1b[1;5R\x1b[1;5R\x1b[24;80R", 0);
    EXPECT_EQ(Drain(d), (Events{"report 1,5", Ext(96)}));
    d.expectCursorReport();
    d.feed("\x1b[?24;80;1R", 0);
    EXPECT_EQ(Drain(d), Events{"report 24,80"});
}

TEST(KeyDecoder, LongAndGarbageSequencesAreBoundedAndSwallowed) {
    std::string longCsi = "\x1b[" + std::string(100000, '1') + "A";
    std::string longOsc = "\x1b]" + std::string(100000, 'z') + "\x07";
    std::string longDcs = "\x1bP" + std::string(100000, '\x80') + "\x1b\\";
    for (const auto& garbage : {longCsi, longOsc, longDcs}) {
        EXPECT_EQ(Decode({garbage + "x"}), Events{Ch('x')});
    }
    // A sequence that never ends swallows only until a pause in the input.
    KeyDecoder d;
    d.feed("\x1b[" + std::string(5000, ';'), 0);
    d.feed("ab", 1.0);
    EXPECT_EQ(Drain(d), (Events{Ch('a'), Ch('b')}));
}

TEST(KeyDecoder, PasteEndsOnlyAtItsEndMarker) {
    KeyDecoder d;
    d.feed("\x1b[200~\r", 0);
    d.feed("\nx\x1b[201", 1.0);  // the CR LF pair spans reads
    d.feed("~\x1b[B", 1.001);
    EXPECT_EQ(Drain(d), (Events{Ch(13), Ch('x'), Ext(80)}));
}

}  // namespace
}  // namespace portalix
