/*
 * Plays the part of a terminal: it takes the bytes a program writes and keeps the page of cells
 * they would show, noting as faults such things as moves off the screen, writing past the last
 * column and unknown sequences. `feed` runs a state machine that sends each byte to printing, to a
 * control or to an escape sequence. The state outlives the call, so a sequence or a character may
 * be split between two feeds. Printing and erasing both take their colours from the pen that `sgr`
 * sets, and share the cursor with the moves.
 */
#include "vt_decoder.h"

#include <algorithm>

namespace portalix::vt {

namespace {

// DEC special graphics for the codes 60h-7Eh, as curses draws its lines.
constexpr char32_t kLineDrawing[] = U"◆▒␉␌␍␊°±␤␋┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│≤≥π≠£·";

}  // namespace

VtDecoder::VtDecoder(int rows, int columns) : scrollBottom_(rows - 1) {
    page_.rows = rows;
    page_.columns = columns;
    page_.cells.assign(static_cast<size_t>(rows * columns), Cell{});
    // The second screen starts as a blank page of the same size, ready to be swapped in.
    saved_ = page_;
}

// A parameter that is missing or 0 takes the fallback, so a move by 0 is a move by 1.
int VtDecoder::param(size_t i, int fallback) const {
    return i < params_.size() && params_[i] > 0 ? params_[i] : fallback;
}

// Brings the cursor back onto the page. With `moved` set, a position that had to be corrected is a
// fault: 99 rows down on a page of 24 ends on row 23 and is noted. A wait to wrap is dropped even
// when the cursor stays put.
void VtDecoder::clampCursor(bool moved) {
    const int row = std::clamp(row_, 0, page_.rows - 1);
    const int column = std::clamp(column_, 0, page_.columns - 1);
    if (moved && (row != row_ || column != column_)) faults.push_back("moved off the screen");
    row_ = row, column_ = column;
    pendingWrap_ = false;
}

void VtDecoder::feed(std::string_view bytes) {
    for (unsigned char c : bytes) {
        if (state_ == State::Ground && utf8Left_ > 0) {
            if ((c & 0xC0) == 0x80) {
                utf8_ = (utf8_ << 6) | (c & 0x3F);
                if (--utf8Left_ == 0) print(utf8_);
                continue;
            }
            // The character was cut short: a replacement is printed for it, and the byte that
            // broke it off is then handled below in its own right, so an escape is not lost.
            utf8Left_ = 0;
            print(0xFFFD);
        }
        switch (state_) {
            case State::Ground:
                if (c == 0x1B) {
                    state_ = State::Escape;
                    // Remembers whether a character came directly before this escape, for the
                    // repeat sequence. Any control or other sequence in between clears it.
                    repeatable_ = justPrinted_;
                    justPrinted_ = false;
                } else if (c < 0x20 || c == 0x7F) {
                    justPrinted_ = false;
                    control(c);
                } else if (c < 0x80) {
                    print(c);
                } else if ((c & 0xE0) == 0xC0) {
                    utf8_ = c & 0x1F, utf8Left_ = 1;
                } else if ((c & 0xF0) == 0xE0) {
                    utf8_ = c & 0x0F, utf8Left_ = 2;
                } else if ((c & 0xF8) == 0xF0) {
                    utf8_ = c & 0x07, utf8Left_ = 3;
                } else {
                    print(0xFFFD);
                }
                break;
            case State::Escape:
                escape(c);
                break;
            case State::EscapeIntermediate:
                if (designating_ == '(' || designating_ == ')') {
                    // The index is 0 for '(' and 1 for ')'. The code '0' turns line drawing on for
                    // that set and any other turns it off; after the other introducers the byte is
                    // just swallowed.
                    lineDrawing_[designating_ == ')'] = c == '0';
                }
                state_ = State::Ground;
                break;
            case State::Csi:
                if (c >= '0' && c <= '9') {
                    if (params_.empty()) params_.push_back(0);
                    // The cap keeps a long run of digits from overflowing: the largest step is
                    // 100000 x 10 + 9.
                    params_.back() = std::min(params_.back() * 10 + (c - '0'), 100000);
                } else if (c == ';' || c == ':') {
                    if (params_.empty()) params_.push_back(0);
                    params_.push_back(0);
                } else if (c >= '<' && c <= '?') {
                    privateMarker_ = static_cast<char>(c);
                } else if (c >= 0x20 && c <= 0x2F) {
                    intermediates_ += static_cast<char>(c);
                } else if (c >= 0x40 && c <= 0x7E) {
                    csi(c);
                    state_ = State::Ground;
                } else if (c == 0x1B) {
                    state_ = State::Escape;
                } else if (c < 0x20) {
                    control(c);
                }
                break;
            case State::String:  // OSC, DCS and the like: skipped up to BEL or ST
                if (c == 0x07) state_ = State::Ground;
                if (c == 0x1B) state_ = State::StringEscape;
                break;
            case State::StringEscape:
                state_ = c == '\\' ? State::Ground : State::String;
                break;
        }
    }
}

void VtDecoder::control(unsigned char c) {
    switch (c) {
        case '\r':
            column_ = 0, pendingWrap_ = false;
            break;
        case '\n':
        case 0x0B:
        case 0x0C:
            lineFeed();
            break;
        case '\b':
            // After the last column is filled the cursor still stands on it, so on 80 columns a
            // backspace here goes to column 78, not 79.
            if (pendingWrap_) faults.push_back("backspace while waiting to wrap");
            if (column_ > 0) --column_;
            pendingWrap_ = false;
            break;
        case '\t':
            // Stops stand every 8 columns: column 10 goes to 16, and the last column is the limit.
            column_ = std::min(page_.columns - 1, (column_ / 8 + 1) * 8);
            break;
        case 0x0E:
            // Selects which of the two designated sets `print` looks at, the ')' one here and the
            // '(' one below.
            shift_ = 1;
            break;
        case 0x0F:
            shift_ = 0;
            break;
        case 0x07:
            break;
        default:
            faults.push_back("control " + std::to_string(c));
            break;
    }
}

void VtDecoder::escape(unsigned char c) {
    // Most sequences end with this byte; those that need more bytes set another state below.
    state_ = State::Ground;
    switch (c) {
        case '[':
            params_.clear(), intermediates_.clear(), privateMarker_ = 0;
            state_ = State::Csi;
            break;
        case ']':
        case 'P':
        case '_':
        case '^':
            state_ = State::String;
            break;
        case '(':
        case ')':
        case '*':
        case '+':
        case '#':
        case '%':
            designating_ = static_cast<char>(c);
            state_ = State::EscapeIntermediate;
            break;
        case '7':
            // Only the position is kept, not the pen or the character sets. The CSI forms 's' and
            // 'u' use the same place.
            savedRow_ = row_, savedColumn_ = column_;
            break;
        case '8':
            row_ = savedRow_, column_ = savedColumn_;
            clampCursor();
            break;
        case 'D':
            lineFeed();
            break;
        case 'E':
            column_ = 0;
            lineFeed();
            break;
        case 'M':
            // The mirror of a line feed: on the top row of the scroll region the region moves
            // down, elsewhere the cursor moves up and stops at row 0.
            if (row_ == scrollTop_) {
                scrollDown(scrollTop_, scrollBottom_, 1);
            } else if (row_ > 0) {
                --row_;
            }
            pendingWrap_ = false;
            break;
        // A fresh decoder of the same size takes the place of this one, so modes, pen and both
        // screens start again, and the faults noted so far go too.
        case 'c':
            *this = VtDecoder(page_.rows, page_.columns);
            break;
        default:
            break;
    }
}

void VtDecoder::print(uint32_t glyph) {
    // 'q' (71h) is entry 17 of the table, the horizontal line.
    if (lineDrawing_[shift_] && glyph >= 0x60 && glyph <= 0x7E) glyph = kLineDrawing[glyph - 0x60];
    // Filling the last column only sets the wait; the wrap comes with the next character. Without
    // autowrap that character overwrites the last column, and it is a fault either way.
    if (pendingWrap_) faults.push_back("wrote past the last column");
    if (pendingWrap_ && autowrap_) {
        column_ = 0;
        lineFeed();
    }
    pendingWrap_ = false;
    Cell cell = pen_;
    cell.glyph = glyph;
    page_.at(row_, column_) = cell;
    // Kept after translation. A repeat sends it through `print` again, where the table's glyphs
    // all lie above 7Eh and are not translated twice.
    lastPrinted_ = glyph;
    justPrinted_ = true;
    if (column_ + 1 < page_.columns) {
        ++column_;
    } else {
        pendingWrap_ = true;
    }
}

void VtDecoder::lineFeed() {
    pendingWrap_ = false;
    // Only the bottom row of the region scrolls. Below the region the cursor goes down as far as
    // the last row and then stays there. The column is left alone.
    if (row_ == scrollBottom_) {
        faults.push_back("line feed scrolled");
        scrollUp(scrollTop_, scrollBottom_, 1);
    } else if (row_ + 1 < page_.rows) {
        ++row_;
    }
}

void VtDecoder::scrollUp(int top, int bottom, int count) {
    for (int n = 0; n < count; ++n) {
        // Runs from the top so that each row is read before it is overwritten; `scrollDown` runs
        // from the bottom for the same reason.
        for (int r = top; r < bottom; ++r) {
            for (int col = 0; col < page_.columns; ++col) page_.at(r, col) = page_.at(r + 1, col);
        }
        erase(bottom, 0, page_.columns);
    }
}

void VtDecoder::scrollDown(int top, int bottom, int count) {
    for (int n = 0; n < count; ++n) {
        for (int r = bottom; r > top; --r) {
            for (int col = 0; col < page_.columns; ++col) page_.at(r, col) = page_.at(r - 1, col);
        }
        erase(top, 0, page_.columns);
    }
}

// Blanks the columns from `from` up to but not including `to`, cut to the page. Blanks take the
// pen's background and nothing else of the pen.
void VtDecoder::erase(int row, int from, int to) {
    Cell blank;
    blank.background = pen_.background;
    for (int col = std::max(0, from); col < std::min(to, page_.columns); ++col) {
        page_.at(row, col) = blank;
    }
}

void VtDecoder::csi(unsigned char final) {
    if (!intermediates_.empty()) return;  // DECSCUSR and the like change no cells
    if (privateMarker_ == '?') {
        // Of the private sequences only setting and resetting modes matters here. One sequence may
        // carry several modes, taken in order.
        if (final != 'h' && final != 'l') return;
        bool set = final == 'h';
        for (int mode : params_) {
            if (mode == 7) autowrap_ = set;
            if (mode == 25) cursorVisible_ = set;
            if (mode == 1049 || mode == 1047 || mode == 47) {
                // The two screens: what the main one showed comes back on leaving.
                std::swap(page_, saved_);
                if (set) page_.cells.assign(page_.cells.size(), Cell{});
            }
        }
        return;
    }
    if (privateMarker_ != 0) return;
    int n = param(0, 1);
    // Cases that place the cursor leave by `break`, to be clamped and checked at the end. Those
    // that return leave the cursor to whatever they did themselves, and a wait to wrap is not
    // dropped for them.
    switch (final) {
        case 'A':
            row_ -= n;
            break;
        case 'B':
        case 'e':
            row_ += n;
            break;
        case 'C':
        case 'a':
            column_ += n;
            break;
        case 'D':
            column_ -= n;
            break;
        case 'E':
            row_ += n, column_ = 0;
            break;
        case 'F':
            row_ -= n, column_ = 0;
            break;
        case 'G':
        case '`':
            column_ = n - 1;
            break;
        case 'd':
            row_ = n - 1;
            break;
        case 'H':
        case 'f':
            // Positions arrive counted from 1: "5;10" is row 4, column 9, and no parameters at all
            // mean the top left cell.
            row_ = param(0, 1) - 1, column_ = param(1, 1) - 1;
            break;
        case 'J': {
            int mode = params_.empty() ? 0 : params_[0];
            // Cells are numbered along the rows: on 80 columns, row 2 column 5 is 165. Mode 0
            // clears from there to the end, mode 1 from the start through 165 itself, and any
            // other mode the whole page.
            int from = mode == 0 ? row_ * page_.columns + column_ : 0;
            int to = mode == 1 ? row_ * page_.columns + column_ + 1 : page_.rows * page_.columns;
            for (int k = from; k < to; ++k)
                erase(k / page_.columns, k % page_.columns, k % page_.columns + 1);
            return;
        }
        case 'K': {
            int mode = params_.empty() ? 0 : params_[0];
            if (mode == 0) erase(row_, column_, page_.columns);
            if (mode == 1) erase(row_, 0, column_ + 1);
            if (mode == 2) erase(row_, 0, page_.columns);
            return;
        }
        case 'X':
            erase(row_, column_, column_ + n);
            return;
        case 'P':
            // Goes left to right, since each cell takes the one `n` further on before that is
            // overwritten. Deleting 3 at column 70 of 80 moves 73-79 to 70-76; columns 77-79
            // become default cells, without the pen's background.
            for (int col = column_; col < page_.columns; ++col) {
                page_.at(row_, col) = col + n < page_.columns ? page_.at(row_, col + n) : Cell{};
            }
            return;
        case '@':
            // Goes right to left, so that no cell is overwritten before it has been moved.
            for (int col = page_.columns - 1; col >= column_; --col) {
                page_.at(row_, col) = col - n >= column_ ? page_.at(row_, col - n) : Cell{};
            }
            return;
        case 'L':
            // Lines are inserted by scrolling only the part of the region from the cursor down;
            // with the cursor outside the region nothing happens.
            if (row_ >= scrollTop_ && row_ <= scrollBottom_) scrollDown(row_, scrollBottom_, n);
            return;
        case 'M':
            if (row_ >= scrollTop_ && row_ <= scrollBottom_) scrollUp(row_, scrollBottom_, n);
            return;
        case 'S':
            scrollUp(scrollTop_, scrollBottom_, n);
            return;
        case 'T':
            scrollDown(scrollTop_, scrollBottom_, n);
            return;
        case 'b':
            if (!repeatable_) faults.push_back("repeat not right after a character");
            // Goes through `print`, so repeats wrap and are checked as if they had been sent one
            // by one.
            for (int i = 0; i < n; ++i) print(lastPrinted_);
            return;
        case 'r':
            scrollTop_ = param(0, 1) - 1;
            scrollBottom_ = std::min(param(1, page_.rows), page_.rows) - 1;
            // "5;20" gives rows 4 to 19. A region of fewer than two rows falls back to the whole
            // page; the cursor goes to the top left in either case.
            if (scrollTop_ >= scrollBottom_) scrollTop_ = 0, scrollBottom_ = page_.rows - 1;
            row_ = 0, column_ = 0;
            break;
        case 's':
            savedRow_ = row_, savedColumn_ = column_;
            return;
        case 'u':
            row_ = savedRow_, column_ = savedColumn_;
            break;
        case 'm':
            sgr();
            return;
        default:
            faults.push_back(std::string("sequence ") + static_cast<char>(final));
            return;
    }
    clampCursor(true);
}

void VtDecoder::sgr() {
    // A sequence without parameters is a full reset, the same as 0.
    if (params_.empty()) params_.push_back(0);
    for (size_t i = 0; i < params_.size(); ++i) {
        int p = params_[i];
        // Reads a colour of more than one parameter and moves `i` past it, so that in "38;5;196;1"
        // the 196 is not taken for an attribute and the 1 still sets bold. In the direct form 255,
        // 128, 0 packs to FF8000h beside `kDirect`. When parameters are lacking, the colour and
        // `i` stay as they were.
        auto extended = [&](int32_t& colour) {
            if (i + 2 < params_.size() && params_[i + 1] == 5) {
                colour = params_[i + 2], i += 2;
            } else if (i + 4 < params_.size() && params_[i + 1] == 2) {
                colour = kDirect | (params_[i + 2] & 255) << 16 | (params_[i + 3] & 255) << 8 |
                         (params_[i + 4] & 255);
                i += 4;
            }
        };
        if (p == 0) {
            pen_ = Cell{};
        } else if (p == 1) {
            pen_.flags |= kBold;
        } else if (p == 22) {
            pen_.flags &= ~kBold;
        } else if (p == 4) {
            pen_.flags |= kUnderline;
        } else if (p == 24) {
            pen_.flags &= ~kUnderline;
        } else if (p == 5 || p == 6) {
            pen_.flags |= kBlink;
        } else if (p == 25) {
            pen_.flags &= ~kBlink;
        } else if (p == 7) {
            pen_.flags |= kReverse;
        } else if (p == 27) {
            pen_.flags &= ~kReverse;
        } else if (p >= 30 && p <= 37) {
            pen_.foreground = p - 30;
        } else if (p == 38) {
            extended(pen_.foreground);
        } else if (p == 39) {
            pen_.foreground = kDefaultColour;
        } else if (p >= 40 && p <= 47) {
            pen_.background = p - 40;
        } else if (p == 48) {
            extended(pen_.background);
        } else if (p == 49) {
            pen_.background = kDefaultColour;
        } else if (p >= 90 && p <= 97) {
            // The bright colours follow the first eight, so 91 is colour 9.
            pen_.foreground = p - 90 + 8;
        } else if (p >= 100 && p <= 107) {
            pen_.background = p - 100 + 8;
        }
    }
}

}  // namespace portalix::vt
