// Draws a recorded sequence of pages with ncurses, so that what ncurses sends
// to the terminal for the same pages can be measured beside our own output.
//   ncurses_replay PAGES --step   one page, then the next page after each key;
//                                 the key after the last page ends the program
//   ncurses_replay PAGES --play   all pages one after another, then a key ends it
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <clocale>
#include <cstdio>
#include <cstring>

#include "page_frames.h"

namespace {

int CursesColour(int32_t colour) {
    if (colour == bench::kDefaultColour) return -1;
    if (colour & bench::kDirect) {
        // Nearest entry of the 6x6x6 colour cube of a 256-colour terminal.
        auto level = [](int v) { return v < 48 ? 0 : v < 115 ? 1 : (v - 35) / 40; };
        int r = level(colour >> 16 & 255), g = level(colour >> 8 & 255), b = level(colour & 255);
        return 16 + 36 * r + 6 * g + b;
    }
    return colour < COLORS ? colour : colour % 8;
}

void Draw(const bench::Page& page) {
    for (int row = 0; row < page.rows && row < LINES; ++row) {
        for (int col = 0; col < page.columns && col < COLS; ++col) {
            const bench::Cell& c = page.at(row, col);
            attr_t attrs = A_NORMAL;
            if (c.flags & bench::kBold) attrs |= A_BOLD;
            if (c.flags & bench::kBlink) attrs |= A_BLINK;
            if (c.flags & bench::kReverse) attrs |= A_REVERSE;
            if (c.flags & bench::kUnderline) attrs |= A_UNDERLINE;
            int pair = alloc_pair(CursesColour(c.foreground), CursesColour(c.background));
            wchar_t text[2] = {static_cast<wchar_t>(c.glyph), 0};
            cchar_t cell;
            setcchar(&cell, text, attrs, 0, &pair);
            // The bottom-right cell is set even though the cursor cannot move on.
            mvadd_wch(row, col, &cell);
        }
    }
    refresh();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[2], "--step") != 0 && std::strcmp(argv[2], "--play") != 0)) {
        std::fprintf(stderr, "usage: ncurses_replay PAGES --step|--play\n");
        return 2;
    }
    std::vector<bench::Page> pages;
    if (!bench::ReadPages(argv[1], pages) || pages.empty()) {
        std::fprintf(stderr, "ncurses_replay: cannot read pages from %s\n", argv[1]);
        return 2;
    }
    bool step = std::strcmp(argv[2], "--step") == 0;
    std::setlocale(LC_ALL, "");
    initscr();
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    curs_set(0);
    start_color();
    use_default_colors();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (step && i > 0) getch();
        Draw(pages[i]);
        if (!step) napms(2);
    }
    getch();
    endwin();
    return 0;
}
