// Turns the bytes a terminal sends into DOS key texts and mouse events.
//
// Keys come out as the BIOS keyboard buffer gives them: an ordinary key as
// one character (code page 437), an extended key as character 0 and the scan
// code.  The decoder is pure: the caller feeds bytes with the time they
// arrived and asks for expiry when a lone Esc may be due.
//
// Choices where terminals and DOS do not meet one to one:
// - Enter is 13 whether the terminal sends CR or LF; Backspace is 8 for both
//   DEL and ^H; a NUL byte (Ctrl+Space, Ctrl+@) is Ctrl+2, "\0" + 3.
// - Modified extended keys take the DOS scan code of the combination: Alt
//   before Ctrl before Shift when several are held, Meta counting as Alt
//   (Shift+F1 84, Ctrl+F1 94, Alt+F1 104, Ctrl+Left 115, Alt+Up 152).  Shift
//   with a cursor or editing key gives the plain key, as on the PC.
// - Esc followed at once by another key is Esc, then that key: a person's
//   quick Esc and a terminal's Alt prefix (ESC x) cannot be told apart, and
//   the Esc must never be lost.  Alt with a typing key comes only from the
//   forms that say it (xterm's modifyOtherKeys ESC[27;3;120~, the CSI u form
//   ESC[120;3u), as "\0" + its DOS scan code where DOS has one.
// - Shift+F1..F10 also arrive as F11..F20 on rxvt and the Linux console
//   (ESC[23~ is F11, not Shift+F1); ESC[25~..ESC[34~ are Shift+F3..F10.
// - ESC[1;<mod>R is F3 with modifiers unless a cursor position report is
//   expected (`expectCursorReport`); then any ESC[row;colR is the report.
// - Pasted text (bracketed paste) comes as ordinary keys; line ends (CR, LF,
//   CR LF) are Enter, tabs are Tab, other control characters and any escape
//   sequence inside the paste are dropped.
// - A turn of the mouse wheel is PgUp (away) or PgDn (towards), a page a
//   notch, as the keys would page.
// - Characters of chemistry that code page 437 lacks come as the keys of
//   their ASCII spelling (unicode/typed_spelling.h): H₂O typed or pasted is
//   H 2 O, Fe³⁺ F e ^ 3 +, → - >.  The superscript digits the code page has
//   (²) are spelled too, so that a charge typed in superscripts reads as one.
// - Other characters without a code page 437 code, focus reports and
//   every sequence not listed here are dropped whole.  A terminal sends a
//   sequence whole, so one cut off by a pause was typed: it comes out as Esc
//   and the keys after it (a pause in a paste drops it; so does one within a
//   UTF-8 character).
// - Each event carries the bytes it was made of, so that what was read and
//   not used can be given back.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace portalix {

struct InputEvent {
    enum class Kind { Key, MouseMove, MousePress, MouseRelease, CursorReport } kind;
    std::string key;          // Key: the DOS key text
    int row = 0, column = 0;  // mouse and cursor report: 1-based cell
    int button = 0;           // press and release: 0 left, 1 right, 2 middle
    std::string bytes;        // what the terminal sent for it (empty if too long to keep)
};

class KeyDecoder {
  public:
    // How long a lone Esc waits for the rest of a sequence.
    static constexpr double kEscTimeout = 0.03;

    explicit KeyDecoder(double escTimeout = kEscTimeout) : escTimeout_(escTimeout) {}

    // Bytes that arrived at time `now` (seconds, any steady origin).  A
    // sequence left pending by an earlier feed is expired first when its
    // deadline has passed.
    void feed(std::string_view bytes, double now);
    // The next decoded event, in order of arrival.
    std::optional<InputEvent> next();
    // When an incomplete sequence (a lone Esc, say) is due to be settled.
    std::optional<double> pendingDeadline() const;
    // Settles a pending incomplete sequence whose deadline has passed.
    void expire(double now);
    // The next ESC[row;colR is the answer to a cursor position query.
    void expectCursorReport() { ++expectedReports_; }
    // The bytes of a sequence still incomplete.
    std::string pendingBytes() const;

  private:
    enum class State {
        Ground,
        Utf8,
        Escape,
        Csi,
        Ss3,
        LinuxFunction,
        X10Mouse,
        String,
        StringEscape
    };

    struct Params;
    // A family of CSI sequences, by private marker and final byte.
    struct CsiRoute {
        char marker, final;
        void (KeyDecoder::*handle)(const Params&, char final);
    };
    static const CsiRoute kCsiRoutes[];
    static Params parseParams(const std::string& raw);

    void step(unsigned char byte);
    // The sequence so far is over; `byte` starts input of its own.
    void restartAt(unsigned char byte);
    void ground(unsigned char byte);
    void utf8(unsigned char byte);
    void escape(unsigned char byte);
    void csi(unsigned char byte);
    void ss3(unsigned char byte);
    void linuxFunction(unsigned char byte);
    void x10Mouse(unsigned char byte);
    void string(unsigned char byte);
    void stringEscape(unsigned char byte);

    void startSequence(State state);
    // Keeps a parameter byte, or ends the sequence at a byte that has no
    // place in it; false for a final byte.
    bool collect(unsigned char byte, bool intermediates);
    void dispatchCsi(char final);
    void sgrMouse(const Params& p, char final);
    void urxvtMouse(const Params& p, char final);
    bool takeCursorReport(const Params& p);  // false when none is expected
    void cursorReport(const Params& p, char final);
    void cursorReportOrF3(const Params& p, char final);
    void backTab(const Params& p, char final);
    void letterKey(const Params& p, char final);
    void tildeKey(const Params& p, char final);
    void textKey(const Params& p, char final);
    void typedWithModifiers(char32_t code, int bits);
    void dispatchSs3(char final);
    void legacyMouse(int code, int column, int row);
    bool wheel(int code);
    void mouse(InputEvent::Kind kind, int button, int column, int row);
    void key(std::string text);  // made of the bytes of the sequence so far
    void key(std::string text, std::string bytes);
    void character(char32_t c);

    double escTimeout_;
    State state_ = State::Ground;
    double lastByteAt_ = 0;
    bool pasting_ = false;
    bool pastedCr_ = false;  // a CR LF in a paste is one Enter
    int expectedReports_ = 0;
    int heldButtons_ = 0;    // bits by button number, for reports that do not name the button
    std::string utf8Bytes_;  // the UTF-8 character being read, its lead first
    std::string params_;     // parameter and intermediate bytes of a sequence, capped
    bool overlong_ = false;
    std::string mouseBytes_;
    std::string bytes_;  // the bytes of the event in progress, capped
    bool bytesCut_ = false;
    // The last character decoded was a superscript: a charge typed in them
    // is spelled with one "^".
    bool afterSuperscript_ = false;
    std::deque<InputEvent> events_;
};

}  // namespace portalix
