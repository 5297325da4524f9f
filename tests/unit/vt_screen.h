// A small terminal model for the renderer's tests: the control sequences
// the terminal machine sends, decoded into cells as an xterm-like terminal
// with back-colour erase shows them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace portalix::test {

// One screen position as shown. The defaults are a blank in default colours, which is also the
// pen's state after a reset.
struct VtCell {
    std::string glyph = " ";
    int fg = -1, bg = -1;  // -1 default; 0-15 the ANSI colours; 0x1000000|rgb direct
    bool bold = false, underline = false, reverse = false, blink = false;
};

class VtScreen {
  public:
    VtScreen(int rows, int columns)
        : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows * columns)) {}

    // Consumes the bytes left to right, changing cells, cursor and pen. Only those carry over
    // between calls, not a half-read sequence, so a control sequence or a multi-byte character has
    // to arrive whole in one call.
    void feed(std::string_view bytes) {
        for (size_t i = 0; i < bytes.size();) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c == 0x1b && i + 1 < bytes.size() && bytes[i + 1] == '[') {
                i = csi(bytes, i + 2);
            } else if (c == '\r') {
                column_ = 0, wrap_ = false, ++i;
            } else if (c == '\n') {
                // A line feed keeps the column. The model never scrolls: below the last row it
                // records a fault, and print then stores nothing while the cursor stays there.
                ++row_, wrap_ = false, ++i;
                if (row_ >= rows_) faults.push_back("line feed scrolled");
            } else if (c == '\b') {
                if (wrap_) faults.push_back("backspace while waiting to wrap");
                if (column_ > 0) --column_;
                wrap_ = false, ++i;
            } else if (c < 0x20) {
                faults.push_back("control " + std::to_string(c)), ++i;
            } else {
                // The lead byte gives the length of the UTF-8 character: 0xE2, for example, starts
                // one of 3 bytes. Whatever its length, a character fills one cell and advances one
                // column.
                size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                print(std::string(bytes.substr(i, n)));
                i += n;
            }
        }
    }
    const VtCell& at(int row, int column) const {  // 1-based
        return cells_[static_cast<size_t>((row - 1) * columns_ + column - 1)];
    }
    bool cursorVisible = true;
    int cursorRow() const { return row_ + 1; }
    int cursorColumn() const { return column_ + 1; }
    std::vector<std::string> faults;  // sequences a real terminal may take otherwise

  private:
    VtCell& cell(int row, int column) {
        return cells_[static_cast<size_t>(row * columns_ + column)];
    }
    // Stores the glyph with the pen's current look. On the last column the cursor stays put and
    // wrap_ is set; another glyph before a cursor move is a fault and overwrites that same cell
    // instead of starting a new row.
    void print(const std::string& glyph) {
        if (wrap_) faults.push_back("wrote past the last column");
        VtCell c = pen_;
        c.glyph = glyph;
        if (row_ < rows_) cell(row_, column_) = c;
        if (column_ + 1 < columns_) {
            ++column_;
        } else {
            wrap_ = true;
        }
    }
    // Blanks the 0-based columns from up to but not including to, clipped at the right edge. Only
    // the pen's background survives into the blanks; bold, underline and the rest do not.
    void erase(int row, int from, int to) {
        VtCell blank;
        blank.bg = pen_.bg;
        for (int c = from; c < to && c < columns_; ++c) cell(row, c) = blank;
    }
    // Runs one control sequence. On entry i is just past the opening bracket; the result is the
    // index after the final byte, where feed goes on reading.
    size_t csi(std::string_view b, size_t i) {
        bool priv = i < b.size() && b[i] == '?';
        if (priv) ++i;
        // Starts with one zero so that p[0] exists even without parameters. "5;10" becomes {5,
        // 10}, and ";10" becomes {0, 10}.
        std::vector<int> p{0};
        bool given = false;
        for (; i < b.size() && ((b[i] >= '0' && b[i] <= '9') || b[i] == ';'); ++i) {
            if (b[i] == ';') {
                p.push_back(0);
            } else {
                p.back() = p.back() * 10 + (b[i] - '0');
                given = true;
            }
        }
        if (i >= b.size()) {
            faults.push_back("cut sequence");
            return i;
        }
        const char final = b[i];
        // A missing or zero parameter counts as 1, so a bare H goes to the top left corner and
        // ";10H" to row 1, column 10.
        auto n = [&](size_t k) { return k < p.size() && p[k] > 0 ? p[k] : 1; };
        // Colour changes and erasures leave a pending wrap in place, so a glyph written after them
        // at the right edge still counts as a fault.
        const bool moves = final != 'm' && final != 'X' && final != 'K' && final != 'J';
        if (moves) wrap_ = false;
        if (priv) {
            // Mode 25 is cursor visibility: h shows it, any other final byte hides it. Other
            // private modes are ignored without a fault.
            if (p[0] == 25) cursorVisible = final == 'h';
        } else if (final == 'H') {
            row_ = n(0) - 1, column_ = n(1) - 1;
        } else if (final == 'A') {
            row_ -= n(0);
        } else if (final == 'B') {
            row_ += n(0);
        } else if (final == 'C') {
            column_ += n(0);
        } else if (final == 'D') {
            column_ -= n(0);
        } else if (final == 'G') {
            column_ = n(0) - 1;
        } else if (final == 'X') {
            erase(row_, column_, column_ + n(0));
        } else if (final == 'K' && p[0] == 0) {
            erase(row_, column_, columns_);
        } else if (final == 'J' && p[0] == 2) {
            for (int r = 0; r < rows_; ++r) erase(r, 0, columns_);
        } else if (final == 'm') {
            sgr(p, given);
        } else {
            faults.push_back(std::string("sequence ") + final);
        }
        // Checked after every sequence. Positions are not clamped, so a move past an edge is
        // reported rather than hidden.
        if (row_ < 0 || row_ >= rows_ || column_ < 0 || column_ >= columns_)
            faults.push_back("moved off the screen");
        return i + 1;
    }
    // Applies the codes in order, so "0;1;31" resets the pen, then adds bold and red. A code with
    // no test here changes nothing and records no fault.
    void sgr(const std::vector<int>& p, bool given) {
        if (!given) pen_ = VtCell{};
        for (size_t k = 0; k < p.size(); ++k) {
            const int v = p[k];
            if (v == 0) pen_ = VtCell{};
            if (v == 1) pen_.bold = true;
            if (v == 22) pen_.bold = false;
            if (v == 4) pen_.underline = true;
            if (v == 24) pen_.underline = false;
            if (v == 5) pen_.blink = true;
            if (v == 25) pen_.blink = false;
            if (v == 7) pen_.reverse = true;
            if (v == 27) pen_.reverse = false;
            if (v >= 30 && v <= 37) pen_.fg = v - 30;
            if (v >= 90 && v <= 97) pen_.fg = v - 90 + 8;
            if (v >= 40 && v <= 47) pen_.bg = v - 40;
            // Direct colour takes five parameters: 38;2;255;128;0 gives 0x1FF8000. The extra high
            // bit keeps direct black apart from palette colour 0.
            if ((v == 38 || v == 48) && k + 4 < p.size() && p[k + 1] == 2) {
                const int rgb = 0x1000000 | p[k + 2] << 16 | p[k + 3] << 8 | p[k + 4];
                (v == 38 ? pen_.fg : pen_.bg) = rgb;
                // Skips the colour's own numbers; otherwise a red value of 4 would switch on
                // underline.
                k += 4;
            }
        }
    }

    int rows_, columns_;
    std::vector<VtCell> cells_;
    // 0-based, unlike at() and the cursor getters, which count from 1.
    int row_ = 0, column_ = 0;
    // Set while the cursor rests on a last column that has just been written.
    bool wrap_ = false;
    VtCell pen_;
};

}  // namespace portalix::test
