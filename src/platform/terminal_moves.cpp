/*
 * Builds the bytes for a cursor move by composing several candidates and keeping the shortest.
 * CursorMove starts with the absolute form, which needs no known starting cell, and lets relative
 * forms compete once the start is known. Nothing is sent or remembered here: the caller supplies
 * both places.
 */
#include "platform/terminal_moves.h"

namespace portalix {
namespace {

std::string Csi(int n, char final) {
    std::string s = "\x1b[";
    // A missing parameter counts as 1, so one row up is ESC [ A, a byte shorter.
    if (n != 1) s += std::to_string(n);
    return s + final;
}

void KeepShorter(std::string& best, std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
}

std::string Vertical(int from, int to) {
    if (to == from) return "";
    if (to < from) return Csi(from - to, 'A');
    const int n = to - from;
    return n <= 3 ? std::string(static_cast<size_t>(n), '\n') : Csi(n, 'B');
}

// Along a row, from a column the cursor really stands in.
std::string Horizontal(int from, int to) {
    if (to == from) return "";
    std::string best = "\x1b[" + std::to_string(to) + "G";
    KeepShorter(best, "\r" + (to > 1 ? Csi(to - 1, 'C') : std::string()));
    if (to > from) KeepShorter(best, Csi(to - from, 'C'));
    if (to < from) {
        KeepShorter(best, Csi(from - to, 'D'));
        if (from - to <= 3) KeepShorter(best, std::string(static_cast<size_t>(from - to), '\b'));
    }
    return best;
}

}  // namespace

std::string CursorMove(CursorPlace from, CursorPlace to) {
    if (from == to) return "";
    std::string best = "\x1b[";
    if (to.row != 1 || to.column != 1) best += std::to_string(to.row);
    if (to.column != 1) best += ";" + std::to_string(to.column);
    best += "H";
    if (from.row <= 0 || from.column <= 0) return best;
    const bool pastEnd = from.column >= CursorPlace::kPastLastColumn;
    // From row 5, column 10 to row 6, column 1, a line feed and a carriage return take 2 bytes
    // against 4 for the absolute move.
    if (!pastEnd)
        KeepShorter(best, Vertical(from.row, to.row) + Horizontal(from.column, to.column));
    // A carriage return first is right from anywhere on the row.
    KeepShorter(best, "\r" + Vertical(from.row, to.row) +
                          (to.column > 1 ? Csi(to.column - 1, 'C') : std::string()));
    return best;
}

}  // namespace portalix
