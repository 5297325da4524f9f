// A small xterm-like screen: enough of the control sequences that curses
// programs and the terminal machine send to know what each page looked like.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "page_frames.h"

namespace bench {

class VtDecoder {
  public:
    VtDecoder(int rows = 25, int columns = 80);
    void feed(std::string_view bytes);
    const Page& page() const { return page_; }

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
    void clampCursor();

    enum class State { Ground, Escape, EscapeIntermediate, Csi, String, StringEscape };
    State state_ = State::Ground;
    Page page_, saved_;
    int row_ = 0, column_ = 0, savedRow_ = 0, savedColumn_ = 0;
    bool pendingWrap_ = false, autowrap_ = true;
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
};

}  // namespace bench
