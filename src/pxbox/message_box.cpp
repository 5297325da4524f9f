#include "pxbox/message_box.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <optional>
#include <string_view>

#include "text/video_write.h"
#include "toolkit/key_texts.h"
#include "toolkit/makewind.h"
#include "toolkit/mouse_services.h"
#include "toolkit/placement.h"
#include "toolkit/reject_sound.h"
#include "toolkit/setquad.h"
#include "toolkit/text_value.h"

namespace portalix {

namespace {

// A key or a mouse report ends an idle: the box sleeps until one comes.
constexpr double kIdleSeconds = 3600;
// Since the last wait, long enough for the terminal to be free to send a
// frame (it sends one a frame time at most), counted on a clock of
// hundredths.
constexpr double kFrameSeconds = 0.03;
// Rule, title, rule and a blank row; without a title only the blank row.
int HeaderRows(const std::string& title) {
    return title.empty() ? 1 : 4;
}
constexpr char kRule = static_cast<char>(205), kShade = static_cast<char>(176);
// The longest gauge line read: a screen line.
constexpr size_t kLongestGaugeLine = 80;
// Characters read between two drawings while more keeps coming.
constexpr size_t kMostReadAtOnce = 64 * 1024;

// Background in bits 4 to 6, foreground below it; the mask keeps the background to 0-7. Attr(15,
// 4) is 4 * 16 + 15 = 79.
int16_t Attr(int foreground, int background) {
    return static_cast<int16_t>((background & 7) * 16 + foreground);
}

struct Colours {
    int16_t foreground = 0, background = 6;
    int16_t box = 0, title = 0, line = 0, button = Attr(0, 7);
};

// No scheme is refused: any number but 0 and 1, a negative one too, takes the last branch. The
// button's colours stay at their default.
Colours SchemeColours(int16_t scheme) {
    Colours c;
    if (scheme == 0) {
        c.foreground = 0, c.background = 4;
        c.title = c.line = Attr(0, 4);
    } else if (scheme == 1) {
        c.foreground = 15, c.background = 4;
        c.title = Attr(15, 4), c.line = Attr(7, 4);
    } else {
        c.foreground = 0, c.background = 6;
        c.title = c.line = Attr(0, 6);
    }
    c.box = Attr(c.foreground, c.background);
    return c;
}

void Write(Machine& m, const std::string& text, int row, int column, int16_t attribute) {
    int16_t status = 0;
    VideoWrite(m, text, static_cast<int16_t>(row), static_cast<int16_t>(column), attribute, status);
}

void Window(Machine& m, int top, int left, int bottom, int right, int16_t foreground,
            int16_t background, int16_t shadow) {
    WindowRequest w{.top = static_cast<int16_t>(top),
                    .left = static_cast<int16_t>(left),
                    .bottom = static_cast<int16_t>(bottom),
                    .right = static_cast<int16_t>(right),
                    .style = FrameStyle::Single,
                    .foreground = foreground,
                    .background = background,
                    .shadow = shadow,
                    .title = "",
                    .status = 0};
    MAKEWIND(m, w);
}

// The result is exactly `width` long: a longer text loses its end, and an odd blank goes to the
// right. "Yes" in 8 columns gets two blanks before it and three after.
std::string Centred(const std::string& text, size_t width) {
    if (text.size() >= width) return text.substr(0, width);
    std::string line((width - text.size()) / 2, ' ');
    line += text;
    line.resize(width, ' ');
    return line;
}

// The frame, the rules, the title and the lines.
void DrawBox(Machine& m, const MessageBoxLayout& b, const Colours& c,
             const std::vector<std::string>& lines, const std::string& title) {
    Window(m, b.top, b.left, b.bottom, b.right, c.foreground, c.background, 1);
    if (!title.empty()) {
        const std::string rule(static_cast<size_t>(b.width), kRule);
        Write(m, rule, b.top, b.left, c.box);
        Write(m, Centred(title, static_cast<size_t>(b.width)), b.top + 1, b.left, c.title);
        Write(m, rule, b.top + 2, b.left, c.box);
    }
    for (size_t i = 0; i < lines.size(); ++i)
        Write(m, lines[i], b.top + HeaderRows(title) + static_cast<int>(i), b.left + 1, c.line);
}

// At least 8 columns, so "OK" gets three blanks either side. The layout and the drawing both size
// the button through here and so agree.
std::string ButtonCaption(const std::string& button) {
    return Centred(button, std::max<size_t>(button.size(), 8));
}

bool Pressed(Machine& m) {
    int16_t left = 0, right = 0;
    MouseGetPressCounts(m, left, right);
    return left + right != 0;
}

// A line of the gauge's input: a whole number with blanks around it.
std::optional<int16_t> Percentage(const std::string& line) {
    // On a line of blanks alone the search gives npos, which min turns into the line's end;
    // from_chars then finds no digits and the line is refused.
    const size_t start = std::min(line.find_first_not_of(' '), line.size());
    long value = 0;
    const char* end = line.data() + line.size();
    auto [stop, ec] = std::from_chars(line.data() + start, end, value);
    if (ec != std::errc() && ec != std::errc::result_out_of_range) return std::nullopt;
    if (std::string_view(stop, static_cast<size_t>(end - stop)).find_first_not_of(" \r") !=
        std::string_view::npos)
        return std::nullopt;
    // On overflow from_chars leaves `value` as it was, so the sign decides which end of the range
    // the number is held to.
    if (ec == std::errc::result_out_of_range) value = *(line.data() + start) == '-' ? 0 : 100;
    return static_cast<int16_t>(std::clamp(value, 0L, 100L));
}

// The gauge's input taken a character at a time: each line no longer than
// a screen line is given to `value` without its line end; a longer one
// (an endless line of zeros too) is passed over as it is read, never held.
class GaugeLines {
  public:
    explicit GaugeLines(std::istream& input) : input_(*input.rdbuf()) {}

    bool atHand() { return input_.in_avail() > 0; }

    // Reads what is waiting, or waits for something when nothing is, but
    // at most `most` characters, so that an endless feed is drawn now and
    // then all the same.  The last percentage read goes into `percent`.
    // False at the end of the input.
    bool readWaiting(size_t most, int16_t& percent) {
        for (size_t taken = 0; taken < most && (taken == 0 || atHand()); ++taken) {
            const auto c = input_.sbumpc();
            if (c == std::char_traits<char>::eof()) {
                take(percent);  // a last line without its line end
                return false;
            }
            if (c == '\n') {
                take(percent);
            } else if (line_.size() < kLongestGaugeLine) {
                line_ += static_cast<char>(c);
            } else {
                tooLong_ = true;
            }
        }
        return true;
    }

  private:
    void take(int16_t& percent) {
        if (!tooLong_)
            if (auto value = Percentage(line_)) percent = *value;
        line_.clear();
        tooLong_ = false;
    }

    std::streambuf& input_;
    std::string line_;
    bool tooLong_ = false;
};

// Gives the terminal its chance to send what was drawn: a wait of no time
// once a frame time has passed since the last wait (the first one too),
// else a wait until then, never a whole frame more.
class FrameWaits {
  public:
    explicit FrameWaits(Machine& m) : m_(m) {}

    void letOut() { wait(kFrameSeconds); }
    void anyDue() { wait(0); }  // what is due goes out, nothing waits

  private:
    void wait(double frame) {
        double seconds = 0;
        if (last_ >= 0) {
            const double since = Now() - last_;  // below 0 past midnight: long enough
            if (since >= 0 && since < frame) seconds = frame - since;
        }
        m_.idle(seconds);
        last_ = Now();
    }
    double Now() {
        const TimeOfDay t = m_.timeOfDay();
        return t.hour * 3600 + t.minute * 60 + t.second + t.hundredths / 100.0;
    }

    Machine& m_;
    double last_ = -1;
};

bool Inside(int row, int column, int top, int left, int bottom, int right) {
    return row >= top && row <= bottom && column >= left && column <= right;
}

}  // namespace

MessageBoxShape MessageShape(const std::string& button) {
    // The caption, its frame and a blank column either side of that.
    return {static_cast<int16_t>(ButtonCaption(button).size() + 4), 3};
}

MessageBoxShape GaugeShape() {
    return {20, 3};  // a blank row, the bar, a blank row
}

MessageBoxShape InfoShape() {
    return {0, 1};
}

MessageBoxLayout LayOutMessageBox(const std::vector<std::string>& lines, const std::string& title,
                                  const std::string& placement, const MessageBoxShape& shape,
                                  PageSize page) {
    size_t width = std::max<size_t>(title.size(), static_cast<size_t>(shape.footWidth));
    for (const auto& line : lines) width = std::max(width, line.size() + 2);
    width = std::min<size_t>(width, 32767);
    MessageBoxLayout b;
    b.width = static_cast<int16_t>(width);
    const int height = HeaderRows(title) + static_cast<int>(lines.size()) + shape.footRows;
    const Placement place = ReadPlacement(placement, 1, page);
    if (place.form() != Placement::Form::Quadrant) {
        b.top = static_cast<int16_t>(place.row() + 1);
        b.left = place.columnFor(static_cast<double>(width));
    } else {
        int16_t quadrant = place.quadrant(), row = 0, column = 0, status = 0;
        SETQUAD(quadrant, row, column, static_cast<int16_t>(width + 8),
                static_cast<int16_t>(height + 1), status, place.page());
        b.top = RoundHalfEven(row - (height - 1) / 2.0);
        b.left = RoundHalfEven(column - width / 2.0);
    }
    b.bottom = static_cast<int16_t>(b.top + height - 1);
    b.right = static_cast<int16_t>(b.left + b.width - 1);
    return b;
}

void DrawMessageBox(Machine& m, const MessageBoxLayout& b, int16_t scheme,
                    const std::vector<std::string>& lines, const std::string& title) {
    DrawBox(m, b, SchemeColours(scheme), lines, title);
}

bool MessageBox(Machine& m, const std::vector<std::string>& lines, const std::string& title,
                const std::string& button, int16_t scheme, const std::string& placement) {
    const Colours c = SchemeColours(scheme);
    const MessageBoxLayout b =
        LayOutMessageBox(lines, title, placement, MessageShape(button), m.pageSize());
    int16_t mouse = 0;
    MouseReset(m, mouse);
    DrawBox(m, b, c, lines, title);
    const std::string caption = ButtonCaption(button);
    const int row = b.bottom - 1;
    const int first = b.left + (b.width - static_cast<int>(caption.size())) / 2;
    const int last = first + static_cast<int>(caption.size()) - 1;
    Window(m, row, first, row, last, 0, 7, 0);
    Write(m, caption, row, first, c.button);
    MouseSetPosition(m, static_cast<int16_t>((first + (last - first) / 2 - 1) * 8),
                     static_cast<int16_t>((row - 1) * 8));
    MouseShow(m);
    bool pressed = false;
    for (;;) {
        if (mouse != 0) {
            int16_t x = 0, y = 0;
            MouseGetPosition(m, x, y);
            const int r = y / 8 + 1, col = x / 8 + 1;
            if (Pressed(m)) {
                if (Inside(r, col, row - 1, first - 1, row + 1, last + 1)) {
                    pressed = true;
                    break;
                }
                if (!Inside(r, col, b.top, b.left, b.bottom, b.right)) break;
            }
        }
        const std::string key = m.readKey();
        if (key.empty()) {
            m.idle(kIdleSeconds);
        } else if (key == keys::kEnter || key == " ") {
            pressed = true;
            break;
        } else if (key == keys::kEsc) {
            break;
        } else {
            RejectSound(m);
        }
    }
    MouseHide(m);
    return pressed;
}

void InfoBox(Machine& m, const std::vector<std::string>& lines, const std::string& title,
             int16_t scheme, const std::string& placement) {
    DrawBox(m, LayOutMessageBox(lines, title, placement, InfoShape(), m.pageSize()),
            SchemeColours(scheme), lines, title);
}

void GaugeBox(Machine& m, const std::vector<std::string>& lines, const std::string& title,
              int16_t scheme, const std::string& placement, int16_t percent, std::istream& input) {
    const Colours c = SchemeColours(scheme);
    const MessageBoxLayout b =
        LayOutMessageBox(lines, title, placement, GaugeShape(), m.pageSize());
    DrawBox(m, b, c, lines, title);
    const int row = b.bottom - 1, column = b.left + 1;
    const auto width = static_cast<size_t>(b.width - 2);
    const auto draw = [&] {
        const std::string text = Centred(std::to_string(percent) + "%", width);
        const auto filled = static_cast<size_t>(RoundHalfEven(width * percent / 100.0));
        std::string empty = text.substr(filled);
        std::replace(empty.begin(), empty.end(), ' ', kShade);
        Write(m, text.substr(0, filled), row, column, c.button);
        Write(m, empty, row, column + static_cast<int>(filled), c.box);
    };
    draw();
    GaugeLines feed(input);
    FrameWaits frames(m);
    for (bool more = true; more;) {
        // Nothing at hand: the drawing goes out before the read waits.
        if (!feed.atHand()) frames.letOut();
        // All that is waiting is read first: a fast feed draws its last value.
        const int16_t before = percent;
        more = feed.readWaiting(kMostReadAtOnce, percent);
        if (percent != before) draw();
        if (more)
            frames.anyDue();
        else
            frames.letOut();  // the last value shows before the box ends
    }
}

}  // namespace portalix
