// A small xterm-like terminal: enough of the control sequences that curses
// programs and the terminal machine send to know what each screen looked
// like.  The one terminal model of the unit tests and the benchmarks; it
// also notes what a real terminal may take otherwise (a line feed that
// scrolls, a write past the last column, a move off the screen, a control
// or sequence it does not know), which the terminal machine never sends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vt_page.h"

namespace portalix::vt {

class VtDecoder {
  public:
    VtDecoder(int rows = 25, int columns = 80);
    void feed(std::string_view bytes);
    const Page& page() const { return page_; }
    // 1-based.
    const Cell& at(int row, int column) const { return page_.at(row - 1, column - 1); }
    bool cursorVisible() const { return cursorVisible_; }
    int cursorRow() const { return row_ + 1; }
    int cursorColumn() const { return column_ + 1; }
    // Between sequences, not part way through one.
    bool atRest() const { return state_ == State::Ground && utf8Left_ == 0; }

    std::vector<std::string> faults;  // what a real terminal may take otherwise

  private:
    void print(uint32_t glyph);
    void control(unsigned char c);
    void escape(unsigned char c);
    void csi(unsigned char final);
    void sgr();
    void lineFeed();
    void scrollUp(int top, int bottom, int count);
    void scrollDown(int top, int bottom, int count);
    void erase(int row, int from, int to);
    int param(size_t i, int fallback) const;
    void clampCursor(bool moved = false);

    enum class State { Ground, Escape, EscapeIntermediate, Csi, String, StringEscape };
    State state_ = State::Ground;
    Page page_, saved_;
    int row_ = 0, column_ = 0, savedRow_ = 0, savedColumn_ = 0;
    bool pendingWrap_ = false, autowrap_ = true, cursorVisible_ = true;
    int scrollTop_ = 0, scrollBottom_;
    Cell pen_;
    std::vector<int> params_;
    std::string intermediates_;
    char privateMarker_ = 0;
    char designating_ = 0;
    bool lineDrawing_[2] = {false, false};
    int shift_ = 0;
    uint32_t utf8_ = 0;
    int utf8Left_ = 0;
    uint32_t lastPrinted_ = ' ';
    // A repeat (REP) follows a character directly: tmux, for one, ignores
    // it after a control or another sequence.
    bool justPrinted_ = false, repeatable_ = false;
};

}  // namespace portalix::vt
