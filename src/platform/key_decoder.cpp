#include "platform/key_decoder.h"

#include <vector>

#include "platform/cp437.h"
#include "platform/dos_keys.h"

namespace portalix {
namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kBel = 0x07;
// Parameter bytes kept of one sequence; a longer one is still read to its
// end, and dropped.
constexpr std::size_t kMaxParams = 32;

bool isParam(unsigned char b) {
    return b >= 0x30 && b <= 0x3F;
}
bool isIntermediate(unsigned char b) {
    return b >= 0x20 && b <= 0x2F;
}
bool isFinal(unsigned char b) {
    return b >= 0x40 && b <= 0x7E;
}

// The parameters of a control sequence: an optional private marker, then
// numbers separated by ";" (sub-parameters after ":" are ignored).
struct Params {
    char marker = 0;
    std::vector<int> values;
    bool intermediates = false;

    int at(std::size_t i, int fallback = 0) const {
        return i < values.size() ? values[i] : fallback;
    }
};

Params parseParams(const std::string& raw) {
    Params p;
    std::size_t i = 0;
    if (!raw.empty() && raw[0] >= '<' && raw[0] <= '?') p.marker = raw[i++];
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
        } else if (isIntermediate(static_cast<unsigned char>(c))) {
            p.intermediates = true;
        }
    }
    p.values.push_back(value);
    return p;
}

// xterm's modifier parameter (1 + bits) as bits.
int modifierBits(int param) {
    return param >= 2 ? param - 1 : 0;
}

// The keys of ESC[n~ (and rxvt's ESC[n^, ESC[n$, ESC[n@): the key and any
// Shift the number itself implies.
struct TildeKey {
    NamedKey key;
    int modifiers;
};
std::optional<TildeKey> tildeKey(int n) {
    switch (n) {
        case 1:
        case 7:
            return TildeKey{NamedKey::Home, 0};
        case 2:
            return TildeKey{NamedKey::Insert, 0};
        case 3:
            return TildeKey{NamedKey::Delete, 0};
        case 4:
        case 8:
            return TildeKey{NamedKey::End, 0};
        case 5:
            return TildeKey{NamedKey::PageUp, 0};
        case 6:
            return TildeKey{NamedKey::PageDown, 0};
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return TildeKey{functionKey(n - 10), 0};
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return TildeKey{functionKey(n - 11), 0};
        case 23:
            return TildeKey{NamedKey::F11, 0};
        case 24:
            return TildeKey{NamedKey::F12, 0};
        case 25:
        case 26:
            return TildeKey{functionKey(n - 22), modifier::kShift};
        case 28:
        case 29:
            return TildeKey{functionKey(n - 23), modifier::kShift};
        case 31:
        case 32:
        case 33:
        case 34:
            return TildeKey{functionKey(n - 24), modifier::kShift};
        default:
            return std::nullopt;
    }
}

// Final bytes shared by the CSI and SS3 forms of the cursor and F1-F4 keys.
std::optional<NamedKey> letterKey(char final) {
    switch (final) {
        case 'A':
            return NamedKey::Up;
        case 'B':
            return NamedKey::Down;
        case 'C':
            return NamedKey::Right;
        case 'D':
            return NamedKey::Left;
        case 'H':
            return NamedKey::Home;
        case 'F':
            return NamedKey::End;
        case 'P':
            return NamedKey::F1;
        case 'Q':
            return NamedKey::F2;
        case 'R':
            return NamedKey::F3;
        case 'S':
            return NamedKey::F4;
        default:
            return std::nullopt;
    }
}

// rxvt's lower-case arrows: ESC[a.. with Shift, ESC Oa.. with Ctrl.
std::optional<NamedKey> rxvtArrow(char final) {
    switch (final) {
        case 'a':
            return NamedKey::Up;
        case 'b':
            return NamedKey::Down;
        case 'c':
            return NamedKey::Right;
        case 'd':
            return NamedKey::Left;
        default:
            return std::nullopt;
    }
}

// The application keypad (ESC Op .. ESC Oy and friends) as the characters
// on its keys.
std::optional<char> keypadCharacter(char final) {
    if (final >= 'p' && final <= 'y') return static_cast<char>('0' + (final - 'p'));
    switch (final) {
        case 'M':
            return '\r';
        case 'j':
            return '*';
        case 'k':
            return '+';
        case 'l':
            return ',';
        case 'm':
            return '-';
        case 'n':
            return '.';
        case 'o':
            return '/';
        case 'X':
            return '=';
        default:
            return std::nullopt;
    }
}

}  // namespace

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

void KeyDecoder::expire(double now) {
    if (state_ == State::Ground || now < lastByteAt_ + escTimeout_) return;
    // Esc, Esc "[" and Esc "O" alone are what the user typed; anything
    // longer is a sequence cut short, which is dropped.
    bool typed = !pasting_;
    if (typed && state_ == State::Escape) {
        key("\x1B");
    } else if (typed && (state_ == State::Csi || state_ == State::Ss3) && params_.empty()) {
        if (auto alt = dosAltKeyText(state_ == State::Csi ? '[' : 'O')) key(*alt);
    }
    state_ = State::Ground;
}

void KeyDecoder::step(unsigned char byte) {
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

void KeyDecoder::startSequence(State state) {
    state_ = state;
    params_.clear();
    overlong_ = false;
}

void KeyDecoder::ground(unsigned char byte) {
    if (byte == kEsc) {
        state_ = State::Escape;
    } else if (byte >= 0xC2 && byte <= 0xF4) {
        state_ = State::Utf8;
        utf8Length_ = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        utf8Needed_ = utf8Length_ - 1;
        utf8Char_ = byte & (0x7F >> utf8Length_);
    } else if (byte < 0x80) {
        character(byte);
    }
    // Other bytes cannot start a UTF-8 character: dropped.
}

void KeyDecoder::utf8(unsigned char byte) {
    if ((byte & 0xC0) != 0x80) {
        state_ = State::Ground;
        ground(byte);
        return;
    }
    utf8Char_ = utf8Char_ << 6 | (byte & 0x3F);
    if (--utf8Needed_ > 0) return;
    state_ = State::Ground;
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool overlong = utf8Char_ < kSmallest[utf8Length_];
    bool surrogate = utf8Char_ >= 0xD800 && utf8Char_ <= 0xDFFF;
    if (!overlong && !surrogate && utf8Char_ <= 0x10FFFF) character(utf8Char_);
}

void KeyDecoder::escape(unsigned char byte) {
    switch (byte) {
        case '[':
            startSequence(State::Csi);
            return;
        case 'O':
            startSequence(State::Ss3);
            return;
        case ']':
        case 'P':
        case '_':
        case '^':
        case 'X':
            state_ = State::String;
            return;
        case kEsc:
            if (!pasting_) key("\x1B");
            return;  // the second Esc starts anew
        default:
            break;
    }
    state_ = State::Ground;
    if (pasting_) {
        ground(byte);
        return;
    }
    char c = byte == 0x7F ? '\b' : static_cast<char>(byte);
    if (auto alt = dosAltKeyText(c)) {
        key(*alt);
    } else {
        ground(byte);  // no Alt code: the key as typed
    }
}

bool KeyDecoder::collect(unsigned char byte, bool intermediates) {
    if (isParam(byte) || (intermediates && isIntermediate(byte))) {
        if (params_.size() < kMaxParams) {
            params_ += static_cast<char>(byte);
        } else {
            overlong_ = true;
        }
        return true;
    }
    if (isFinal(byte)) return false;
    // A control character or a non-ASCII byte cuts the sequence short; the
    // byte itself is input of its own.
    state_ = State::Ground;
    ground(byte);
    return true;
}

void KeyDecoder::csi(unsigned char byte) {
    // rxvt ends Shift+key sequences with "$", an intermediate byte to everyone
    // else; no terminal sends intermediates in input otherwise.
    if (byte == '$' && !params_.empty() && isParam(params_.back()) &&
        !(params_[0] >= '<' && params_[0] <= '?')) {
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
    state_ = State::Ground;
    if (byte >= 'A' && byte <= 'E') {
        if (!pasting_) key(dosKeyText(functionKey(byte - 'A' + 1), 0));
    } else if (!isFinal(byte)) {
        ground(byte);
    }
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
    } else {
        // An Esc that does not end the string starts a new sequence.
        state_ = State::Escape;
        escape(byte);
    }
}

void KeyDecoder::dispatchCsi(char final) {
    state_ = State::Ground;
    if (overlong_) return;
    Params p = parseParams(params_);
    if (pasting_) {
        if (final == '~' && p.marker == 0 && p.at(0) == 201) pasting_ = false;
        return;
    }
    if (p.marker == '<') {
        // SGR mouse: button code; column; row, "M" press or motion, "m" release.
        if ((final == 'M' || final == 'm') && p.values.size() == 3) {
            int code = p.at(0), column = p.at(1), row = p.at(2);
            if (code & (64 | 128)) return;  // wheel and extra buttons
            static constexpr int kButton[] = {0, 2, 1, -1};
            int button = kButton[code & 3];
            if (code & 32) {
                mouse(InputEvent::Kind::MouseMove, 0, column, row);
            } else if (button >= 0) {
                auto kind =
                    final == 'M' ? InputEvent::Kind::MousePress : InputEvent::Kind::MouseRelease;
                mouse(kind, button, column, row);
            }
        }
        return;
    }
    if (p.marker == '?') {
        if (final == 'R' && p.values.size() >= 2 && expectedReports_ > 0) {
            --expectedReports_;
            events_.push_back({InputEvent::Kind::CursorReport, "", p.at(0), p.at(1), 0});
        }
        return;
    }
    if (p.marker != 0) return;
    if (p.intermediates && final != '$') return;
    if (final == 'R' && expectedReports_ > 0 && p.values.size() == 2) {
        --expectedReports_;
        events_.push_back({InputEvent::Kind::CursorReport, "", p.at(0), p.at(1), 0});
        return;
    }
    if (auto named = letterKey(final)) {
        // ESC[1;5A: the first number is 1, the second the modifiers.  Anything
        // else (a stray cursor report ESC[24;80R) is not a key.
        bool plain = p.values.empty() || (p.values.size() == 1 && p.at(0) <= 1);
        bool modified = p.values.size() == 2 && p.at(0) <= 1;
        if (plain || modified) key(dosKeyText(*named, modifierBits(p.at(1))));
        return;
    }
    if (auto arrow = rxvtArrow(final)) {
        key(dosKeyText(*arrow, modifier::kShift));
        return;
    }
    switch (final) {
        case 'Z':
            key(extendedKey(15));
            return;  // Shift+Tab
        case '~':
        case '^':
        case '$':
        case '@': {
            if (p.at(0) == 200) {
                pasting_ = true;
                pastedCr_ = false;
                return;
            }
            auto t = tildeKey(p.at(0));
            if (!t || p.values.size() > 2) return;
            int bits = t->modifiers | modifierBits(p.at(1));
            if (final == '^') bits |= modifier::kCtrl;
            if (final == '$') bits |= modifier::kShift;
            if (final == '@') bits |= modifier::kCtrl | modifier::kShift;
            key(dosKeyText(t->key, bits));
            return;
        }
        case 'M':
            // urxvt mouse: the X10 button code in decimal; column; row.
            if (p.values.size() == 3) legacyMouse(p.at(0) - 32, p.at(1), p.at(2));
            return;
        default:
            return;  // focus reports and everything unknown
    }
}

void KeyDecoder::dispatchSs3(char final) {
    state_ = State::Ground;
    if (overlong_ || pasting_) return;
    Params p = parseParams(params_);
    if (p.marker != 0 || p.values.size() > 2) return;
    // Old xterms put the modifiers alone after the O (ESC O5P).
    int bits = modifierBits(p.values.size() == 2 ? p.at(1) : p.at(0));
    if (auto named = letterKey(final)) {
        key(dosKeyText(*named, bits));
    } else if (auto arrow = rxvtArrow(final)) {
        key(dosKeyText(*arrow, modifier::kCtrl));
    } else if (auto c = keypadCharacter(final)) {
        character(static_cast<unsigned char>(*c));
    }
}

void KeyDecoder::legacyMouse(int code, int column, int row) {
    if (code < 0 || (code & (64 | 128))) return;  // wheel and extra buttons
    if (code & 32) {
        mouse(InputEvent::Kind::MouseMove, 0, column, row);
        return;
    }
    static constexpr int kButton[] = {0, 2, 1};
    if ((code & 3) != 3) {
        mouse(InputEvent::Kind::MousePress, kButton[code & 3], column, row);
        return;
    }
    // The release does not say which button: every button held goes up.
    for (int button = 0; button < 3; ++button) {
        if (heldButtons_ & (1 << button))
            mouse(InputEvent::Kind::MouseRelease, button, column, row);
    }
}

void KeyDecoder::mouse(InputEvent::Kind kind, int button, int column, int row) {
    if (column < 1 || row < 1) return;  // beyond what the encoding can say
    if (kind == InputEvent::Kind::MousePress) heldButtons_ |= 1 << button;
    if (kind == InputEvent::Kind::MouseRelease) heldButtons_ &= ~(1 << button);
    events_.push_back({kind, "", row, column, button});
}

void KeyDecoder::key(std::string text) {
    events_.push_back({InputEvent::Kind::Key, std::move(text)});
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
        key(extendedKey(3));  // Ctrl+2
    } else if (c < 0x80) {
        key(std::string(1, static_cast<char>(c)));
    } else if (auto code = unicodeToCp437(c); code && *code >= 0x80) {
        key(std::string(1, static_cast<char>(*code)));
    }
}

}  // namespace portalix
