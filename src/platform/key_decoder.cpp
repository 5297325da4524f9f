#include "platform/key_decoder.h"

#include <algorithm>
#include <vector>

#include "platform/cp437.h"
#include "platform/dos_keys.h"
#include "unicode/typed_spelling.h"
#include "unicode/utf8.h"

namespace portalix {
namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kBel = 0x07;
// Parameter bytes kept of one sequence; a longer one is still read to its
// end, and dropped.
constexpr std::size_t kMaxParams = 32;
// Bytes of one event kept to be given back unused; a longer sequence is no
// key anyone typed.
constexpr std::size_t kMaxBytes = 64;

bool IsParam(unsigned char b) {
    return b >= 0x30 && b <= 0x3F;
}
bool IsIntermediate(unsigned char b) {
    return b >= 0x20 && b <= 0x2F;
}
bool IsFinal(unsigned char b) {
    return b >= 0x40 && b <= 0x7E;
}
bool IsPrivateMarker(unsigned char b) {
    return b >= '<' && b <= '?';
}

// xterm's modifier parameter (1 + bits) as bits.
int ModifierBits(int param) {
    return param >= 2 ? param - 1 : 0;
}

// --- the tables of the sequence families ---------------------------------------

struct FinalKey {
    char final;
    NamedKey key;
};

// Final bytes shared by the CSI and SS3 forms of the cursor and F1-F4 keys.
constexpr FinalKey kLetterKeys[] = {
    {'A', NamedKey::Up},   {'B', NamedKey::Down}, {'C', NamedKey::Right}, {'D', NamedKey::Left},
    {'H', NamedKey::Home}, {'F', NamedKey::End},  {'P', NamedKey::F1},    {'Q', NamedKey::F2},
    {'R', NamedKey::F3},   {'S', NamedKey::F4},
};

// rxvt's lower-case arrows: ESC[a.. with Shift, ESC Oa.. with Ctrl.
constexpr FinalKey kRxvtArrows[] = {
    {'a', NamedKey::Up},
    {'b', NamedKey::Down},
    {'c', NamedKey::Right},
    {'d', NamedKey::Left},
};

// The keys of ESC[n~ (and rxvt's ESC[n^, ESC[n$, ESC[n@), with any Shift
// the number itself implies.
struct NumberKey {
    int number;
    NamedKey key;
    int modifiers;
};
constexpr int kShift = modifier::kShift;
constexpr NumberKey kTildeKeys[] = {
    {1, NamedKey::Home, 0},      {7, NamedKey::Home, 0},     {2, NamedKey::Insert, 0},
    {3, NamedKey::Delete, 0},    {4, NamedKey::End, 0},      {8, NamedKey::End, 0},
    {5, NamedKey::PageUp, 0},    {6, NamedKey::PageDown, 0}, {11, NamedKey::F1, 0},
    {12, NamedKey::F2, 0},       {13, NamedKey::F3, 0},      {14, NamedKey::F4, 0},
    {15, NamedKey::F5, 0},       {17, NamedKey::F6, 0},      {18, NamedKey::F7, 0},
    {19, NamedKey::F8, 0},       {20, NamedKey::F9, 0},      {21, NamedKey::F10, 0},
    {23, NamedKey::F11, 0},      {24, NamedKey::F12, 0},     {25, NamedKey::F3, kShift},
    {26, NamedKey::F4, kShift},  {28, NamedKey::F5, kShift}, {29, NamedKey::F6, kShift},
    {31, NamedKey::F7, kShift},  {32, NamedKey::F8, kShift}, {33, NamedKey::F9, kShift},
    {34, NamedKey::F10, kShift},
};

// The final bytes of the ESC[n~ family and the modifiers rxvt says by them.
struct FinalModifiers {
    char final;
    int modifiers;
};
constexpr FinalModifiers kTildeFinals[] = {
    {'~', 0},
    {'^', modifier::kCtrl},
    {'$', modifier::kShift},
    {'@', modifier::kCtrl | modifier::kShift},
};

// The application keypad (ESC Op .. ESC Oy and friends) as the characters
// on its keys.
struct FinalCharacter {
    char final;
    char c;
};
constexpr FinalCharacter kKeypad[] = {
    {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'},  {'u', '5'},
    {'v', '6'}, {'w', '7'}, {'x', '8'}, {'y', '9'}, {'M', '\r'}, {'j', '*'},
    {'k', '+'}, {'l', ','}, {'m', '-'}, {'n', '.'}, {'o', '/'},  {'X', '='},
};

// Mouse buttons by the low two bits of a report's button code (3: the
// X10 release, which names none).
constexpr int kMouseButtons[] = {0, 2, 1, -1};
constexpr int kWheelOrExtra = 64 | 128;
constexpr int kMotion = 32;

template <typename Entry, std::size_t N, typename Key, typename Field>
const Entry* LookUp(const Entry (&table)[N], Field Entry::*field, Key key) {
    auto* found = std::find_if(table, table + N, [&](const Entry& e) { return e.*field == key; });
    return found == table + N ? nullptr : found;
}

// Ctrl with a typing key as the control character the PC gives for it.
std::optional<char> ControlCharacter(char32_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 1);
    if (c >= '@' && c <= '_') return static_cast<char>(c - '@');
    return std::nullopt;
}

}  // namespace

// The parameters of a control sequence: an optional private marker, then
// numbers separated by ";" (sub-parameters after ":" are ignored).
struct KeyDecoder::Params {
    char marker = 0;
    std::vector<int> values;
    bool intermediates = false;

    int at(std::size_t i, int fallback = 0) const {
        return i < values.size() ? values[i] : fallback;
    }
};

KeyDecoder::Params KeyDecoder::parseParams(const std::string& raw) {
    Params p;
    std::size_t i = 0;
    if (!raw.empty() && IsPrivateMarker(static_cast<unsigned char>(raw[0]))) p.marker = raw[i++];
    if (i == raw.size()) return p;
    int value = 0;
    bool sub = false;
    for (; i < raw.size(); ++i) {
        char c = raw[i];
        if (c >= '0' && c <= '9') {
            if (!sub && value < 100000) value = value * 10 + (c - '0');
        } else if (c == ':') {
            sub = true;
        } else if (c == ';') {
            p.values.push_back(value);
            value = 0;
            sub = false;
        } else if (IsIntermediate(static_cast<unsigned char>(c))) {
            p.intermediates = true;
        }
    }
    p.values.push_back(value);
    return p;
}

// The CSI sequences by private marker and final byte (0: any final), first
// match wins.
const KeyDecoder::CsiRoute KeyDecoder::kCsiRoutes[] = {
    {'<', 'M', &KeyDecoder::sgrMouse},     {'<', 'm', &KeyDecoder::sgrMouse},
    {'?', 'R', &KeyDecoder::cursorReport}, {0, 'R', &KeyDecoder::cursorReportOrF3},
    {0, 'Z', &KeyDecoder::backTab},        {0, 'M', &KeyDecoder::urxvtMouse},
    {0, 'u', &KeyDecoder::textKey},        {0, '~', &KeyDecoder::tildeKey},
    {0, '^', &KeyDecoder::tildeKey},       {0, '$', &KeyDecoder::tildeKey},
    {0, '@', &KeyDecoder::tildeKey},       {0, 0, &KeyDecoder::letterKey},
};

void KeyDecoder::feed(std::string_view bytes, double now) {
    if (bytes.empty()) return;
    expire(now);
    for (char c : bytes) step(static_cast<unsigned char>(c));
    lastByteAt_ = now;
}

std::optional<InputEvent> KeyDecoder::next() {
    if (events_.empty()) return std::nullopt;
    InputEvent e = std::move(events_.front());
    events_.pop_front();
    return e;
}

std::optional<double> KeyDecoder::pendingDeadline() const {
    if (state_ == State::Ground) return std::nullopt;
    return lastByteAt_ + escTimeout_;
}

std::string KeyDecoder::pendingBytes() const {
    if (state_ == State::Ground || bytesCut_) return "";
    return bytes_;
}

void KeyDecoder::expire(double now) {
    if (state_ == State::Ground || now < lastByteAt_ + escTimeout_) return;
    // A terminal sends a sequence whole, so what a pause cuts short was
    // typed: an Esc and the keys after it, which may start anew.
    while (state_ != State::Ground) {
        std::string typed = std::move(bytes_);
        bool cut = bytesCut_ || ((state_ == State::Csi || state_ == State::Ss3) && overlong_);
        bool whole = !pasting_ && !cut && state_ != State::Utf8;
        state_ = State::Ground;
        bytes_.clear();
        bytesCut_ = false;
        if (!whole) return;
        key("\x1B", "\x1B");
        for (std::size_t i = 1; i < typed.size(); ++i) step(static_cast<unsigned char>(typed[i]));
    }
}

void KeyDecoder::step(unsigned char byte) {
    if (state_ == State::Ground) {
        bytes_.clear();
        bytesCut_ = false;
    }
    if (bytes_.size() < kMaxBytes) {
        bytes_ += static_cast<char>(byte);
    } else {
        bytesCut_ = true;
    }
    switch (state_) {
        case State::Ground:
            return ground(byte);
        case State::Utf8:
            return utf8(byte);
        case State::Escape:
            return escape(byte);
        case State::Csi:
            return csi(byte);
        case State::Ss3:
            return ss3(byte);
        case State::LinuxFunction:
            return linuxFunction(byte);
        case State::X10Mouse:
            return x10Mouse(byte);
        case State::String:
            return string(byte);
        case State::StringEscape:
            return stringEscape(byte);
    }
}

void KeyDecoder::restartAt(unsigned char byte) {
    state_ = State::Ground;
    bytes_.assign(1, static_cast<char>(byte));
    bytesCut_ = false;
    ground(byte);
}

void KeyDecoder::startSequence(State state) {
    state_ = state;
    params_.clear();
    overlong_ = false;
}

void KeyDecoder::ground(unsigned char byte) {
    if (byte == kEsc) {
        state_ = State::Escape;
    } else if (byte >= 0x80 && Utf8SequenceLength(byte) > 1) {
        state_ = State::Utf8;
        utf8Bytes_.assign(1, static_cast<char>(byte));
    } else if (byte < 0x80) {
        character(byte);
    }
    // Other bytes cannot start a UTF-8 character: dropped.
}

void KeyDecoder::utf8(unsigned char byte) {
    if ((byte & 0xC0) != 0x80) return restartAt(byte);
    utf8Bytes_ += static_cast<char>(byte);
    const auto lead = static_cast<unsigned char>(utf8Bytes_[0]);
    if (utf8Bytes_.size() < Utf8SequenceLength(lead)) return;
    state_ = State::Ground;
    // Read by the one decoder: overlong forms and surrogates are dropped.
    if (const Utf8Char c = DecodeUtf8(utf8Bytes_, 0); c.wellFormed) character(c.code);
}

void KeyDecoder::escape(unsigned char byte) {
    switch (byte) {
        case '[':
            return startSequence(State::Csi);
        case 'O':
            return startSequence(State::Ss3);
        case ']':
        case 'P':
        case '_':
        case '^':
        case 'X':
            state_ = State::String;
            return;
        default:
            break;
    }
    // Esc and a key at once is Esc, then the key: a terminal's Alt prefix
    // and a person's quick Esc look the same, and the Esc must not be lost.
    if (!pasting_) key("\x1B", "\x1B");
    restartAt(byte);
}

bool KeyDecoder::collect(unsigned char byte, bool intermediates) {
    if (IsParam(byte) || (intermediates && IsIntermediate(byte))) {
        if (params_.size() < kMaxParams) {
            params_ += static_cast<char>(byte);
        } else {
            overlong_ = true;
        }
        return true;
    }
    if (IsFinal(byte)) return false;
    // A control character or a non-ASCII byte cuts the sequence short; the
    // byte itself is input of its own.
    restartAt(byte);
    return true;
}

void KeyDecoder::csi(unsigned char byte) {
    // rxvt ends Shift+key sequences with "$", an intermediate byte to everyone
    // else; no terminal sends intermediates in input otherwise.
    if (byte == '$' && !params_.empty() && IsParam(params_.back()) &&
        !IsPrivateMarker(params_[0])) {
        dispatchCsi('$');
        return;
    }
    if (collect(byte, true)) return;
    if (byte == 'M' && params_.empty()) {
        state_ = State::X10Mouse;
        mouseBytes_.clear();
    } else if (byte == '[' && params_.empty()) {
        state_ = State::LinuxFunction;
    } else {
        dispatchCsi(static_cast<char>(byte));
    }
}

void KeyDecoder::ss3(unsigned char byte) {
    if (!collect(byte, false)) dispatchSs3(static_cast<char>(byte));
}

void KeyDecoder::linuxFunction(unsigned char byte) {
    if (!IsFinal(byte)) return restartAt(byte);
    state_ = State::Ground;
    if (byte >= 'A' && byte <= 'E' && !pasting_) key(DosKeyText(FunctionKey(byte - 'A' + 1), 0));
}

void KeyDecoder::x10Mouse(unsigned char byte) {
    mouseBytes_ += static_cast<char>(byte);
    if (mouseBytes_.size() < 3) return;
    state_ = State::Ground;
    auto value = [&](int i) { return static_cast<unsigned char>(mouseBytes_[i]) - 32; };
    if (!pasting_) legacyMouse(value(0), value(1), value(2));
}

void KeyDecoder::string(unsigned char byte) {
    if (byte == kBel) {
        state_ = State::Ground;
    } else if (byte == kEsc) {
        state_ = State::StringEscape;
    } else if (byte == 0x18 || byte == 0x1A) {
        state_ = State::Ground;  // CAN and SUB cancel the string
    }
}

void KeyDecoder::stringEscape(unsigned char byte) {
    if (byte == '\\') {
        state_ = State::Ground;  // the string terminator
        return;
    }
    // An Esc that does not end the string starts a new sequence.
    state_ = State::Escape;
    bytes_ = std::string(1, static_cast<char>(kEsc)) + static_cast<char>(byte);
    bytesCut_ = false;
    escape(byte);
}

void KeyDecoder::dispatchCsi(char final) {
    state_ = State::Ground;
    if (overlong_) return;
    Params p = parseParams(params_);
    if (pasting_) {
        if (final == '~' && p.marker == 0 && p.at(0) == 201) pasting_ = false;
        return;
    }
    if (p.intermediates && final != '$') return;
    for (const CsiRoute& r : kCsiRoutes) {
        if (r.marker == p.marker && (r.final == 0 || r.final == final)) {
            return (this->*r.handle)(p, final);
        }
    }
    // Focus reports and everything unknown.
}

// SGR mouse: button code; column; row, "M" press or motion, "m" release.
void KeyDecoder::sgrMouse(const Params& p, char final) {
    if (p.values.size() != 3) return;
    int code = p.at(0), column = p.at(1), row = p.at(2);
    if (final == 'M' && wheel(code)) return;
    if (code & kWheelOrExtra) return;
    int button = kMouseButtons[code & 3];
    if (code & kMotion) {
        mouse(InputEvent::Kind::MouseMove, 0, column, row);
    } else if (button >= 0) {
        mouse(final == 'M' ? InputEvent::Kind::MousePress : InputEvent::Kind::MouseRelease, button,
              column, row);
    }
}

// urxvt mouse: the X10 button code in decimal; column; row.
void KeyDecoder::urxvtMouse(const Params& p, char) {
    if (p.values.size() == 3) legacyMouse(p.at(0) - 32, p.at(1), p.at(2));
}

bool KeyDecoder::takeCursorReport(const Params& p) {
    if (expectedReports_ == 0) return false;
    --expectedReports_;
    events_.push_back({InputEvent::Kind::CursorReport, "", p.at(0), p.at(1), 0, bytes_});
    return true;
}

// DEC's form ESC[?row;colR is only ever a report.
void KeyDecoder::cursorReport(const Params& p, char) {
    if (p.values.size() >= 2) takeCursorReport(p);
}

// ESC[row;colR is a report while one is expected, else F3 with modifiers.
void KeyDecoder::cursorReportOrF3(const Params& p, char final) {
    if (p.values.size() == 2 && takeCursorReport(p)) return;
    letterKey(p, final);
}

void KeyDecoder::backTab(const Params&, char) {
    key(ExtendedKey(15));
}

// ESC[1;5A: the first number is 1, the second the modifiers.  Anything else
// (a stray cursor report ESC[24;80R) is not a key; nor is an unknown final.
void KeyDecoder::letterKey(const Params& p, char final) {
    if (auto* arrow = LookUp(kRxvtArrows, &FinalKey::final, final)) {
        return key(DosKeyText(arrow->key, modifier::kShift));
    }
    auto* letter = LookUp(kLetterKeys, &FinalKey::final, final);
    if (!letter) return;
    bool plain = p.values.empty() || (p.values.size() == 1 && p.at(0) <= 1);
    bool modified = p.values.size() == 2 && p.at(0) <= 1;
    if (plain || modified) key(DosKeyText(letter->key, ModifierBits(p.at(1))));
}

void KeyDecoder::tildeKey(const Params& p, char final) {
    int number = p.at(0);
    if (number == 200) {
        pasting_ = true;
        pastedCr_ = false;
        return;
    }
    // xterm's modifyOtherKeys form of a typing key: ESC[27;mod;code~.
    if (number == 27 && final == '~' && p.values.size() == 3) {
        return typedWithModifiers(static_cast<char32_t>(p.at(2)), ModifierBits(p.at(1)));
    }
    auto* named = LookUp(kTildeKeys, &NumberKey::number, number);
    if (!named || p.values.size() > 2) return;
    int bits = named->modifiers | ModifierBits(p.at(1)) |
               LookUp(kTildeFinals, &FinalModifiers::final, final)->modifiers;
    key(DosKeyText(named->key, bits));
}

// The CSI u form of a typing key: ESC[code;mod u.
void KeyDecoder::textKey(const Params& p, char) {
    if (p.values.empty() || p.values.size() > 2) return;
    typedWithModifiers(static_cast<char32_t>(p.at(0)), ModifierBits(p.at(1)));
}

// A typing key reported with its modifiers: these forms are the one way to
// Alt with a typing key that cannot be taken for Esc and the key.
void KeyDecoder::typedWithModifiers(char32_t code, int bits) {
    if (code == '\t' && bits == modifier::kShift) return key(ExtendedKey(15));
    if (bits & (modifier::kAlt | modifier::kMeta)) {
        char c = code == 0x7F ? '\b' : static_cast<char>(code);
        if (code < 0x80) {
            if (auto alt = DosAltKeyText(c)) return key(*alt);
        }
    } else if (bits & modifier::kCtrl) {
        if (auto control = ControlCharacter(code)) return character(*control);
    } else if ((bits & modifier::kShift) && code >= 'a' && code <= 'z') {
        code -= 'a' - 'A';
    }
    character(code);
}

void KeyDecoder::dispatchSs3(char final) {
    state_ = State::Ground;
    if (overlong_ || pasting_) return;
    Params p = parseParams(params_);
    if (p.marker != 0 || p.values.size() > 2) return;
    // Old xterms put the modifiers alone after the O (ESC O5P).
    int bits = ModifierBits(p.values.size() == 2 ? p.at(1) : p.at(0));
    if (auto* letter = LookUp(kLetterKeys, &FinalKey::final, final)) {
        key(DosKeyText(letter->key, bits));
    } else if (auto* arrow = LookUp(kRxvtArrows, &FinalKey::final, final)) {
        key(DosKeyText(arrow->key, modifier::kCtrl));
    } else if (auto* pad = LookUp(kKeypad, &FinalCharacter::final, final)) {
        character(static_cast<unsigned char>(pad->c));
    }
}

void KeyDecoder::legacyMouse(int code, int column, int row) {
    if (code >= 0 && wheel(code)) return;
    if (code < 0 || (code & kWheelOrExtra)) return;
    if (code & kMotion) return mouse(InputEvent::Kind::MouseMove, 0, column, row);
    if (int button = kMouseButtons[code & 3]; button >= 0) {
        return mouse(InputEvent::Kind::MousePress, button, column, row);
    }
    // The release does not say which button: every button held goes up.
    for (int held = 0; held < 3; ++held) {
        if (heldButtons_ & (1 << held)) mouse(InputEvent::Kind::MouseRelease, held, column, row);
    }
}

// A wheel turn (button code 64 up, 65 down, with any modifiers) pages as
// PgUp and PgDn do; other extra buttons are not wheel turns.
bool KeyDecoder::wheel(int code) {
    if ((code & kWheelOrExtra) != 64 || (code & 3) > 1) return false;
    key(ExtendedKey((code & 3) == 0 ? 73 : 81));
    return true;
}

void KeyDecoder::mouse(InputEvent::Kind kind, int button, int column, int row) {
    if (column < 1 || row < 1) return;  // beyond what the encoding can say
    if (kind == InputEvent::Kind::MousePress) heldButtons_ |= 1 << button;
    if (kind == InputEvent::Kind::MouseRelease) heldButtons_ &= ~(1 << button);
    events_.push_back({kind, "", row, column, button, bytes_});
}

void KeyDecoder::key(std::string text) {
    key(std::move(text), bytesCut_ ? std::string() : bytes_);
}

void KeyDecoder::key(std::string text, std::string bytes) {
    afterSuperscript_ = false;
    events_.push_back({InputEvent::Kind::Key, std::move(text), 0, 0, 0, std::move(bytes)});
}

void KeyDecoder::character(char32_t c) {
    if (pasting_) {
        bool crlf = pastedCr_ && c == '\n';
        pastedCr_ = c == '\r';
        // Text, tabs and line ends only: a paste is not a string of commands.
        bool control = (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F;
        if (crlf || control) return;
    }
    if (c == '\r' || c == '\n') {
        key("\r");
    } else if (c == 0x7F || c == '\b') {
        key("\b");
    } else if (c == 0) {
        key(ExtendedKey(3));  // Ctrl+2
    } else if (c < 0x80) {
        key(std::string(1, static_cast<char>(c)));
    } else if (const std::string spelled = TypedSpelling(c, afterSuperscript_); !spelled.empty()) {
        // One key for each character of the spelling; the first carries
        // the bytes the terminal sent.
        key(spelled.substr(0, 1));
        for (size_t i = 1; i < spelled.size(); ++i) key(spelled.substr(i, 1), std::string());
        afterSuperscript_ = IsSuperscript(c);
    } else if (auto code = UnicodeToCp437(c); code && *code >= 0x80) {
        key(std::string(1, static_cast<char>(*code)));
    }
}

}  // namespace portalix
