/*
 * Turns text and control codes into character and attribute bytes on the text page, scrolling rows
 * 1-24 as needed. An operation that touches the cursor builds a `Cursor` from the hardware
 * position, works on that copy and calls `commit` once; without `commit`, as in the two position
 * queries, nothing is handed back. The colours and the past-the-end flag live in the single
 * `screen` object, shared by all calls whichever `Machine` they get. Writing takes its attribute
 * from there once, so one text has one attribute throughout.
 */
#include "text/text_screen.h"

#include <array>

#include "platform/platform_error.h"
#include "text/page_segment.h"

namespace portalix {
namespace {

constexpr int kWindowRows = 24;  // rows 1-24 scroll, row 25 stays
constexpr int kRowBytes = pc::kColumns * 2;

// The colours and the past-the-end state outlive a single write.  The
// hardware cursor cannot stand in column 81, so it waits in column 80 and
// the flag remembers that the next character belongs on the next row; the
// flag only counts while the hardware cursor is still where it was left.
struct ScreenState {
    int foreground = 7;
    int background = 0;
    bool pastEnd = false;
    int pastEndRow = 0;
};
ScreenState screen;

[[noreturn]] void IllegalFunctionCall() {
    throw PlatformError(errors::kIllegalFunctionCall);
}

// The character is the low byte and the attribute the high one, matching the order in which `put`
// pokes them: attribute 07h gives 0720h.
uint16_t BlankCell(uint8_t attribute) {
    return static_cast<uint16_t>(attribute << 8 | ' ');
}

// Takes 1-based positions that are already in range. Row 2, column 1 gives 160; row 25, column 80
// gives 3998.
uint16_t CellOffset(int row, int column) {
    return static_cast<uint16_t>(((row - 1) * pc::kColumns + (column - 1)) * 2);
}

// The cursor of one operation: read once from the hardware, worked on
// locally, handed back once at the end.
class Cursor {
  public:
    explicit Cursor(Machine& m)
        : m_(m), segment_(SegmentByVideoMode(m)), original_(m.cursor()), hw_(original_) {
        // A position outside the page falls back to 1, so that `CellOffset` stays on the page.
        // `original_` keeps the raw position, which makes `commit` write the corrected one back.
        if (hw_.row < 1 || hw_.row > pc::kRows) hw_.row = 1;
        if (hw_.column < 1 || hw_.column > pc::kColumns) hw_.column = 1;
        row_ = hw_.row;
        column_ = hw_.column;
        pastEnd_ = screen.pastEnd && row_ == screen.pastEndRow && column_ == pc::kColumns;
    }

    int row() const { return row_; }
    int column() const { return column_; }
    bool pastEnd() const { return pastEnd_; }
    void moveTo(int row, int column) {
        row_ = row;
        column_ = column;
        pastEnd_ = false;
    }
    void setVisible(bool visible) { hw_.visible = visible; }

    // The flag is saved even when the hardware cursor has not moved: a character put in column 80
    // leaves the cursor there and changes only the flag.
    void commit() {
        screen.pastEnd = pastEnd_;
        screen.pastEndRow = row_;
        hw_.row = row_;
        hw_.column = column_;
        if (hw_.row != original_.row || hw_.column != original_.column ||
            hw_.visible != original_.visible)
            m_.setCursor(hw_);
    }

    void put(uint8_t code, uint8_t attribute) {
        // The line end owed by a full row happens only when another character comes, so filling
        // row 24 up to column 80 does not scroll yet.
        if (pastEnd_) lineEnd(attribute);
        uint16_t offset = CellOffset(row_, column_);
        m_.poke(segment_, offset, code);
        m_.poke(segment_, static_cast<uint16_t>(offset + 1), attribute);
        if (column_ == pc::kColumns)
            pastEnd_ = true;
        else
            ++column_;
    }

    // Column 1 of the next row; from row 24 or 25 the window scrolls and
    // the cursor stays on row 24.
    void lineEnd(uint8_t attribute) {
        if (row_ >= kWindowRows) {
            scrollWindow(attribute);
            row_ = kWindowRows;
        } else {
            ++row_;
        }
        column_ = 1;
        pastEnd_ = false;
    }

    void tab(uint8_t attribute) {
        // Writes at least one blank, then goes on to column 9, 17 and so on: column 1 and column 8
        // both lead to column 9. From column 73 on there is no further stop, and it ends past the
        // end of the row.
        do put(' ', attribute);
        while (!pastEnd_ && (column_ - 1) % 8 != 0);
    }

    void clearWindow(uint8_t attribute) {
        m_.fillWords(segment_, 0, kWindowRows * pc::kColumns, BlankCell(attribute));
        moveTo(1, 1);
    }

    // Stops at column 80 without setting the past-the-end state; only `put` sets that.
    void right() {
        if (!pastEnd_ && column_ < pc::kColumns) ++column_;
    }
    void left() {
        if (pastEnd_)
            pastEnd_ = false;  // from the virtual column 81 back onto column 80
        else if (column_ > 1)
            --column_;
    }
    void up() {
        pastEnd_ = false;
        if (row_ > 1) --row_;
    }
    void down() {
        pastEnd_ = false;
        // Row 24 is the lowest row reached this way, and a cursor already on row 25 stays there.
        if (row_ < kWindowRows) ++row_;
    }

  private:
    // One pass over the window: rows 2-24 move up a row, row 24 comes in
    // blank in the current attribute.
    void scrollWindow(uint8_t attribute) {
        // Moves 23 rows of 160 bytes, 3680 in all, from offset 160 to offset 0. This must come
        // before the fill, which overwrites row 24.
        m_.copyWithin(segment_, 0, kRowBytes, (kWindowRows - 1) * kRowBytes);
        m_.fillWords(segment_, (kWindowRows - 1) * kRowBytes, pc::kColumns, BlankCell(attribute));
    }

    Machine& m_;
    uint16_t segment_;
    CursorState original_;
    CursorState hw_;
    int row_, column_;
    bool pastEnd_;
};

void Write(Machine& m, std::string_view text, bool withLineEnd) {
    const uint8_t attribute = CurrentAttributeByte();
    Cursor cursor(m);
    for (char ch : text) {
        const auto code = static_cast<uint8_t>(ch);
        switch (code) {
            case 7:
                m.bell();
                break;
            case 9:
                cursor.tab(attribute);
                break;
            // Each of the two codes ends a line by itself, so a CR LF pair moves down two rows.
            case 10:
            case 13:
                cursor.lineEnd(attribute);
                break;
            case 11:
                cursor.moveTo(1, 1);
                break;
            case 12:
                cursor.clearWindow(attribute);
                break;
            case 28:
                cursor.right();
                break;
            case 29:
                cursor.left();
                break;
            case 30:
                cursor.up();
                break;
            case 31:
                cursor.down();
                break;
            default:
                cursor.put(code, attribute);
        }
    }
    // After exactly 80 characters from column 1 this is the line end still owed, so no empty row
    // follows.
    if (withLineEnd) cursor.lineEnd(attribute);
    cursor.commit();
}

}  // namespace

void SetColours(Machine&, std::optional<int> foreground, std::optional<int> background) {
    // Both parts are checked before either is stored, so a refused call leaves the colours as they
    // were.
    if (foreground && (*foreground < 0 || *foreground > 31)) IllegalFunctionCall();
    if (background && (*background < 0 || *background > 15)) IllegalFunctionCall();
    if (foreground) screen.foreground = *foreground;
    if (background) screen.background = *background;
}

void MoveCursor(Machine& m, std::optional<int> row, std::optional<int> column,
                std::optional<int> visible) {
    if (row && (*row < 1 || *row > pc::kRows)) IllegalFunctionCall();
    if (column && (*column < 1 || *column > pc::kColumns)) IllegalFunctionCall();
    Cursor cursor(m);
    // Giving either part clears the past-the-end state, while a call that only changes visibility
    // keeps it.
    if (row || column) cursor.moveTo(row.value_or(cursor.row()), column.value_or(cursor.column()));
    if (visible) cursor.setVisible(*visible != 0);
    cursor.commit();
}

void WriteText(Machine& m, std::string_view text) {
    Write(m, text, false);
}

void WriteLine(Machine& m, std::string_view text) {
    Write(m, text, true);
}

int CursorRow(Machine& m) {
    Cursor cursor(m);
    // Past the end, the answer is where the next character would land: the following row, or row
    // 24 after a scroll.
    if (!cursor.pastEnd()) return cursor.row();
    return cursor.row() < kWindowRows ? cursor.row() + 1 : kWindowRows;
}

int CursorColumn(Machine& m) {
    Cursor cursor(m);
    return cursor.pastEnd() ? 1 : cursor.column();
}

void ClearScreen(Machine& m) {
    Cursor cursor(m);
    cursor.clearWindow(CurrentAttributeByte());
    cursor.commit();
}

uint8_t CurrentAttributeByte() {
    // Foreground 31 on background 1 gives 15 + 16 + 128 = 159. Only the low three bits of the
    // background count here, so 9 gives the same byte as 1.
    int blink = screen.foreground >= 16 ? 0x80 : 0;
    return static_cast<uint8_t>((screen.foreground & 15) + 16 * (screen.background & 7) + blink);
}

int CurrentForeground() {
    return screen.foreground;
}

int CurrentBackground() {
    return screen.background;
}

void ResetTextScreen() {
    screen = ScreenState{};
}

}  // namespace portalix
