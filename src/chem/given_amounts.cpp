/*
 * Splits typed amounts into a species and a quantity at the "=" and reports errors at their column
 * in the whole text. A list is read from left to right, with one position handed on between the
 * separator skipping and the amount reader. Matching the species against an equation is a second
 * pass over the items already read. A single quantity takes another path: its species is parsed as
 * a formula at once, while the quantity text is left to the caller, who passes that reader's
 * errors through InQuantity.
 */
#include "chem/given_amounts.h"

#include <algorithm>

#include "chem/text_cursor.h"

namespace portalix::chem {

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',';
}

}  // namespace

Result<std::vector<NamedAmount>> ParseNamedAmounts(std::string_view text, int firstColumn) {
    std::vector<NamedAmount> items;
    size_t at = 0;
    for (;;) {
        while (at < text.size() && IsSeparator(text[at])) ++at;
        // Blank text ends here with no items, and separators after the last amount are accepted.
        if (at == text.size()) return items;
        const size_t start = at;
        const size_t equals = text.find('=', at);
        if (equals == std::string_view::npos)
            return ChemError{"an amount is SPECIES=QUANTITY, such as H2=4.0g or O2=2mol",
                             ColumnAt(text, start, firstColumn)};
        // All the text up to the "=" is the species, less the separators at its end, so a name of
        // several words stays whole.
        size_t end = equals;
        while (end > start && IsSeparator(text[end - 1])) --end;
        if (end == start)
            return ChemError{"name the species before \"=\", such as H2=4.0g",
                             ColumnAt(text, equals, firstColumn)};
        NamedAmount item;
        // This is a view, so the caller's text must outlive the items.
        item.species = text.substr(start, end - start);
        item.column = ColumnAt(text, start, firstColumn);
        at = equals + 1;
        ChemError error;
        // Moves `at` past the amount. The reader decides where the amount ends, which is how a
        // comma inside gas conditions stays out of the separator test below.
        if (!ReadAmountAt(text, at, firstColumn, item.amount, error)) return error;
        items.push_back(item);
        // The next item begins after a separator, never straight after an amount.
        if (at < text.size() && !IsSeparator(text[at])) {
            TextCursor cur(text, firstColumn);
            while (cur.Position() < at) cur.Advance();
            return ChemError{DescribeCharacter(cur.Peek()) +
                                 " is not expected after an amount: separate amounts by a "
                                 "comma or a space",
                             cur.Column()};
        }
    }
}

// A fault in the list itself stops at once, but unknown species are gathered so that one call
// reports each of them. Amounts already matched are dropped if any species failed. A species named
// twice gives two entries; nothing here merges or rejects them.
Result<std::vector<GivenAmount>> ReadGivenAmounts(const Equation& equation, std::string_view text,
                                                  int firstColumn) {
    auto named = ParseNamedAmounts(text, firstColumn);
    if (!named) return named.error();
    std::vector<GivenAmount> given;
    ChemError error;
    bool faulted = false;
    for (const NamedAmount& item : *named) {
        auto species = FindSpecies(equation, item.species);
        if (species)
            given.push_back({*species, item.amount});
        else
            error.add(faulted, species.error().message, item.column);
    }
    if (faulted) return error;
    return given;
}

Result<NamedQuantity> ReadNamedQuantity(std::string_view text, int firstColumn) {
    NamedQuantity read;
    const size_t equals = text.find('=');
    // Without "=" the whole text is the quantity, untrimmed, and `species` stays empty.
    if (equals == std::string_view::npos) {
        read.quantity = text;
        read.quantityColumn = firstColumn;
        return read;
    }
    size_t start = 0, end = equals;
    while (start < end && IsSeparator(text[start])) ++start;
    while (end > start && IsSeparator(text[end - 1])) --end;
    if (end == start)
        return ChemError{"name the species before \"=\", such as CO2=2.40dm3",
                         ColumnAt(text, equals, firstColumn)};
    auto species = ParseFormula(text.substr(start, end - start));
    if (!species) {
        // The formula reader counts from the species' first character.
        ChemError error = species.error();
        // The formula reader counts from 1, hence the -1. In " Xx=1g" with `firstColumn` 1 the
        // species starts at column 2, so `by` is 1 and an error at its column 1 moves to 2. Column
        // 0 means no position and is left alone.
        const int by = ColumnAt(text, start, firstColumn) - 1;
        if (error.column > 0) error.column += by;
        for (ChemFault& f : error.more)
            if (f.column > 0) f.column += by;
        return error;
    }
    read.species = std::move(species).value();
    // May be empty or start with a blank; `quantityColumn` is the column straight after the "="
    // either way.
    read.quantity = text.substr(equals + 1);
    read.quantityColumn = ColumnAt(text, equals + 1, firstColumn);
    return read;
}

ChemError InQuantity(const NamedQuantity& read, ChemError error) {
    // Both columns count from 1, so one is taken off: a quantity at column 5 with an error at its
    // column 3 gives 7. Column 0 is raised to 1 and so lands on the quantity's start.
    error.column = read.quantityColumn + std::max(error.column, 1) - 1;
    return error;
}

}  // namespace portalix::chem
