/*
 * Cuts a formula's text into parts and nested pieces, and turns pieces back into atom counts or
 * text. WrittenParts removes label and charge, splits at the dots and hands each part to Pieces,
 * which calls itself for every bracket group. The read position is passed by reference, so each
 * level goes on where the inner one stopped. AtomsOf flattens the pieces again, and PieceText and
 * PiecesText call each other to write them back.
 */
#include "chem/oxidation_parts.h"

#include <string_view>

#include "chem/oxidation_ions.h"

namespace portalix::chem {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads digits at `at` (1 when there are none).
int64_t Count(std::string_view text, size_t& at) {
    int64_t value = 0;
    // Tells a missing count, which means 1, from a written 0.
    bool any = false;
    while (at < text.size() && IsDigit(text[at])) {
        value = value * 10 + (text[at++] - '0');
        any = true;
    }
    return any ? value : 1;
}

// Pieces up to the bracket that closes this level; the text was read by
// the formula reader, so brackets match and every symbol is known.
std::vector<WrittenPiece> Pieces(std::string_view text, size_t& at) {
    // A nested call stops at its closing bracket without consuming it; the caller steps over it
    // and reads the count. "Fe(CN)6" gives the symbol Fe and a group of C and N with count 6.
    std::vector<WrittenPiece> pieces;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '(' || c == '[' || c == '{') {
            WrittenPiece group;
            group.open = c;
            ++at;
            group.inside = Pieces(text, at);
            ++at;  // the closing bracket
            group.count = Count(text, at);
            pieces.push_back(std::move(group));
        } else if (c >= 'A' && c <= 'Z') {
            // The two-letter symbol is tried first, so "Co" is cobalt while "CO" is C and O.
            size_t end = at + 1;
            if (end < text.size() && text[end] >= 'a' && text[end] <= 'z' &&
                FindElement(text.substr(at, 2)))
                ++end;
            const Element* e = FindElement(text.substr(at, end - at));
            at = end;
            WrittenPiece symbol;
            // A symbol must not keep element 0, or IsGroup would take it for a bracket group.
            symbol.element = e ? e->id : kHydrogen;
            symbol.count = Count(text, at);
            pieces.push_back(symbol);
        } else {
            break;  // a closing bracket, or the end of the part
        }
    }
    return pieces;
}

// Counts multiply on the way down: in (NH4)2 the group passes on 2, so N adds 1 x 2 and H 4 x 2 =
// 8. An element met again is added to its entry, so each is listed once.
void AddAtoms(std::vector<AtomCount>& atoms, const WrittenPiece& piece, int64_t times) {
    if (!piece.IsGroup()) {
        for (AtomCount& a : atoms)
            if (a.element == piece.element) {
                a.count += piece.count * times;
                return;
            }
        atoms.push_back({piece.element, piece.count * times});
        return;
    }
    for (const WrittenPiece& inner : piece.inside) AddAtoms(atoms, inner, times * piece.count);
}

}  // namespace

std::vector<WrittenPart> WrittenParts(const Formula& formula) {
    std::string_view plain = formula.plain;
    // Has to go before the pieces are read, where "(s)" would open a bracket group.
    for (std::string_view label : {"(s)", "(l)", "(g)", "(aq)"})
        if (plain.ends_with(label)) plain.remove_suffix(label.size());
    plain = plain.substr(0, plain.find('^'));
    std::vector<WrittenPart> parts;
    size_t at = 0;
    // An empty text still gives one part without pieces; after the last part `at` is one past the
    // size and the loop ends.
    while (at <= plain.size()) {
        const size_t end = std::min(plain.find('.', at), plain.size());
        std::string_view text = plain.substr(at, end - at);
        WrittenPart part;
        size_t i = 0;
        part.multiplier = Count(text, i);
        // Taken before Pieces moves `i` on from the end of the multiplier.
        part.text = std::string(text.substr(i));
        part.pieces = Pieces(text, i);
        parts.push_back(std::move(part));
        at = end + 1;
    }
    return parts;
}

std::vector<AtomCount> AtomsOf(const std::vector<WrittenPiece>& pieces, int64_t times) {
    std::vector<AtomCount> atoms;
    for (const WrittenPiece& p : pieces) AddAtoms(atoms, p, times);
    return SortedAtoms(std::move(atoms));
}

std::vector<AtomCount> AtomsOf(const WrittenPiece& piece, int64_t times) {
    std::vector<AtomCount> atoms;
    AddAtoms(atoms, piece, times);
    return SortedAtoms(std::move(atoms));
}

std::string PieceText(const WrittenPiece& piece) {
    std::string text;
    if (piece.IsGroup()) {
        text += piece.open;
        text += PiecesText(piece.inside);
        text += piece.open == '(' ? ')' : piece.open == '[' ? ']' : '}';
    } else {
        text += ElementById(piece.element).symbol;
    }
    if (piece.count != 1) text += std::to_string(piece.count);
    return text;
}

std::string PiecesText(const std::vector<WrittenPiece>& pieces) {
    std::string text;
    for (const WrittenPiece& p : pieces) text += PieceText(p);
    return text;
}

}  // namespace portalix::chem
