#include "chem/given_amounts.h"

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
        if (at == text.size()) return items;
        const size_t start = at;
        const size_t equals = text.find('=', at);
        if (equals == std::string_view::npos)
            return ChemError{"an amount is SPECIES=QUANTITY, such as H2=4.0g or O2=2mol",
                             ColumnAt(text, start, firstColumn)};
        size_t end = equals;
        while (end > start && IsSeparator(text[end - 1])) --end;
        if (end == start)
            return ChemError{"name the species before \"=\", such as H2=4.0g",
                             ColumnAt(text, equals, firstColumn)};
        NamedAmount item;
        item.species = text.substr(start, end - start);
        item.column = ColumnAt(text, start, firstColumn);
        at = equals + 1;
        ChemError error;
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

}  // namespace portalix::chem
