/*
 * Turns a typed chemical formula or substance name into atom counts in Hill order, charge, state,
 * molar mass and a normalised plain text. FormulaReader::Read tries the notation first, then a
 * name, then looks for a spelling to suggest. Parser moves one cursor from left to right and fills
 * terms_ and out_.plain side by side: parts with their brackets and counts, then the charge, then
 * the state label. A charge written without ^ may take digits back from the last count, which is
 * why LastCount remembers where that count went. Finish merges the terms only after a reading
 * without faults.
 */
#include "chem/formula.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "chem/case_suggestion.h"
#include "chem/oxidation_elements.h"
#include "chem/substance_names.h"
#include "chem/text_cursor.h"

namespace portalix::chem {

namespace {

// Alphabetical rank of each symbol, D and T sorting right after H (as if
// they were "H1" and "H2"), for Hill order.
using RankTable = std::array<int, kElementIds>;

// A symbol's rank is the number of symbols that sort before it, found by comparing all pairs. The
// keys "H\x01" and "H\x02" come after "H" because they are longer and before "He" because 1 and 2
// are below 'e', so H, D and T end up next to each other. Entry 0 stays 0, as both loops begin at
// id 1.
RankTable MakeAlphabeticalRanks() {
    auto key = [](ElementId id) -> std::string_view {
        if (id == kDeuterium) return "H\x01";
        if (id == kTritium) return "H\x02";
        return ElementById(id).symbol;
    };
    RankTable ranks{};
    for (int a = 1; a < kElementIds; ++a)
        for (int b = 1; b < kElementIds; ++b)
            if (key(static_cast<ElementId>(b)) < key(static_cast<ElementId>(a))) ++ranks[a];
    return ranks;
}

bool IsHydrogen(ElementId id) {
    return id == kHydrogen || id == kDeuterium || id == kTritium;
}

const RankTable& AlphabeticalRanks() {
    static const RankTable ranks = MakeAlphabeticalRanks();
    return ranks;
}

// Taken with the table in hand: a sort looks it up once, not its
// initialisation guard at every comparison.
int HillRank(const RankTable& alphabetical, ElementId id, bool hasCarbon) {
    // Without carbon, Hill order is purely alphabetical, hydrogen included, so H2SO4 lists H, O,
    // S. With carbon, the offsets -2000 and -1000 put C first and the hydrogens second, as long as
    // alphabetical ranks stay below 1000: NaHCO3 gives C, H, Na, O.
    if (!hasCarbon) return alphabetical[id];
    if (id == kCarbon) return -2000;
    if (IsHydrogen(id)) return alphabetical[id] - 1000;  // H, D, T keep their order
    return alphabetical[id];
}

bool IsSign(char32_t c) {
    return c == '+' || c == '-' || c == kMinusSign;
}
// Whatever is not one of the two plus characters counts as minus, so callers check that the
// character is a sign before asking.
int SignOf(char32_t c) {
    return c == '+' || c == kSuperscriptPlus ? 1 : -1;
}
bool IsOpen(char32_t c) {
    return c == '(' || c == '[' || c == '{';
}
bool IsClose(char32_t c) {
    return c == ')' || c == ']' || c == '}';
}
char32_t Partner(char32_t open) {
    return open == '(' ? ')' : open == '[' ? ']' : '}';
}
bool IsJoin(char32_t c) {
    return c == '.' || c == '*' || c == kMiddleDot;
}

struct StateLabel {
    std::string_view text;
    State state;
};
constexpr StateLabel kStates[] = {
    {"(s)", State::Solid}, {"(l)", State::Liquid}, {"(g)", State::Gas}, {"(aq)", State::Aqueous}};

const StateLabel* StateAt(std::string_view rest) {
    for (const StateLabel& label : kStates)
        if (rest.substr(0, label.text.size()) == label.text) return &label;
    return nullptr;
}

// Blanks and then a charge that ends the text (or comes before a state
// label): " 2-", " 3+", " +3", " ++"; the bytes, or 0 when there is none.
size_t LooseChargeBytes(std::string_view rest) {
    size_t i = 0;
    while (i < rest.size() && rest[i] == ' ') ++i;
    if (i == 0) return 0;
    const size_t leading = i;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') ++i;
    const bool digitsFirst = i > leading;
    const size_t signAt = i;
    while (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) ++i;
    const size_t signs = i - signAt;
    // Digits may stand before a single sign or after it, but not before repeated signs: " 2-", "
    // +3" and " ++" pass, " 2++" does not. After the charge only a state label may follow, so "
    // 3+(aq)" returns 3.
    if (signs == 0 || (digitsFirst && signs > 1)) return 0;
    if (!digitsFirst && signs == 1)
        while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') ++i;
    if (i < rest.size() && !StateAt(rest.substr(i))) return 0;
    return i;
}

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

void AppendNumber(std::string& out, int64_t value) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Reads one formula once: the cursor, the bracket stack and the flags start fresh with each
// object, while the formula, the terms and the error belong to the caller and are written through
// references. The text is a view, so it must outlive Run. After Run returns false the formula may
// be partly filled and is not to be used.
class Parser {
  public:
    Parser(std::string_view text, int firstColumn, Formula& out,
           std::vector<FormulaReader::Term>& terms, ChemError& error)
        : text_(text), cur_(text, firstColumn), out_(out), terms_(terms), error_(error) {}

    bool Run();

  private:
    // An open bracket waiting for its partner. firstTerm marks where its contents begin in terms_,
    // so that the count after the closing bracket multiplies just those; plainSize marks where the
    // bracket itself begins in out_.plain, which tells ReadBareCharge whether it opens the
    // formula.
    struct Group {
        char32_t open;
        size_t firstTerm;
        int column;
        size_t plainSize;
    };

    // Returns false so that a reading method can report and stop in one statement. ReadSymbol
    // ignores the result to read on; faulted_ then keeps Run from accepting the formula.
    bool Fail(std::string message, int column) {
        error_.add(faulted_, std::move(message), column);
        return false;
    }
    bool FailHere(std::string message) { return Fail(std::move(message), cur_.Column()); }
    bool Unexpected(std::string_view after) {
        std::string message = cur_.AtEnd() ? "the formula ends too early"
                                           : DescribeCharacter(cur_.Peek()) + " is not expected";
        if (!after.empty()) message += " " + std::string(after);
        return FailHere(std::move(message));
    }

    // A run of digits of one kind (ASCII or subscript), or 0 when there is
    // none; fails on 0 and on counts beyond kMaxAtoms.
    bool ReadCount(bool subscriptAllowed, int64_t& count, bool& written);
    bool ReadElectron(int64_t count);
    bool ReadPart();
    bool ReadSymbol();
    bool Multiply(size_t firstTerm, int64_t by, int column);
    bool ReadCharge();
    bool ReadCaretCharge();
    bool ReadSuperscriptCharge();
    bool ReadBracketCharge();
    bool ReadBareCharge();
    bool ReadLooseCharge();
    bool TakeSchoolCharge(int& magnitude, int64_t& count, int sign);
    bool Finish();

    // The count written last, kept so that a sign after it can take its
    // digits as a charge (SO42-, Fe2+).
    struct LastCount {
        bool ascii = false;
        int digits = 0;
        int64_t value = 1;
        int column = 0;
        size_t firstTerm = 0, endTerm = 0;  // the terms it multiplied
        size_t plainAt = 0;                 // where its digits start in out_.plain
        size_t unitAt = 0;                  // where the symbol or bracket it counts starts
    };
    // Completes the record that ReadCount began. Call it once the counted terms are in place,
    // because endTerm is taken from the current size of terms_.
    void NoteCount(size_t firstTerm, size_t plainAt, size_t unitAt) {
        count_.firstTerm = firstTerm;
        count_.endTerm = terms_.size();
        count_.plainAt = plainAt;
        count_.unitAt = unitAt;
    }

    std::string_view text_;
    TextCursor cur_;
    Formula& out_;
    std::vector<FormulaReader::Term>& terms_;
    ChemError& error_;
    Group groups_[kMaxNesting];
    int depth_ = 0;
    bool lastWasDigit_ = false;  // the character before a bare sign was a count
    bool faulted_ = false;
    bool joined_ = false;  // more than one part
    LastCount count_;
};

bool Parser::ReadCount(bool subscriptAllowed, int64_t& count, bool& written) {
    count = 1;
    written = false;
    char32_t first = cur_.Peek();
    bool subscript = SubscriptDigit(first) >= 0;
    if (!(first >= '0' && first <= '9') && !(subscript && subscriptAllowed)) return true;
    int column = cur_.Column();
    int64_t value = 0;
    bool tooLarge = false;
    int digits = 0;
    for (;;) {
        char32_t c = cur_.Peek();
        int digit = subscript ? SubscriptDigit(c) : (c >= '0' && c <= '9' ? int(c - '0') : -1);
        if (digit < 0) break;
        // Testing before the multiplication keeps value at no more than ten times kMaxAtoms plus
        // 9, so a long run of digits cannot overflow it.
        if (value > kMaxAtoms) tooLarge = true;  // keep reading: one message for the whole count
        if (!tooLarge) value = value * 10 + digit;
        ++digits;
        if (subscript)
            cur_.Advance();
        else
            cur_.AdvanceAscii();
    }
    if (tooLarge || value > kMaxAtoms)
        return Fail("count too large (at most " + std::to_string(kMaxAtoms) + ")", column);
    if (value == 0) return Fail("count 0: a count is 1 or more", column);
    count = value;
    written = true;
    lastWasDigit_ = true;
    count_.ascii = !subscript;
    count_.digits = digits;
    count_.value = value;
    count_.column = column;
    return true;
}

bool Parser::Multiply(size_t firstTerm, int64_t by, int column) {
    if (by == 1) return true;
    for (size_t i = firstTerm; i < terms_.size(); ++i) {
        int64_t product;
        // The builtin catches a product outside int64_t, the second test one that fits but passes
        // the limit. Only the terms from firstTerm on change: in Ca3(PO4)2 the group turns P 1 and
        // O 4 into P 2 and O 8 and leaves Ca 3.
        if (__builtin_mul_overflow(terms_[i].count, by, &product) || product > kMaxAtoms)
            return Fail("count too large: more than " + std::to_string(kMaxAtoms) + " atoms of " +
                            std::string(ElementById(terms_[i].element).symbol),
                        column);
        terms_[i].count = product;
        terms_[i].column = column;
    }
    return true;
}

bool Parser::ReadSymbol() {
    int column = cur_.Column();
    char first = cur_.PeekAscii();
    cur_.AdvanceAscii();
    char symbol[2] = {first, 0};
    size_t length = 1;
    char next = cur_.PeekAscii();
    // A small letter is taken into the symbol whenever one follows the capital, with no second try
    // at a one-letter symbol: "Co" is cobalt, and "CO" gives C and then O.
    if (next >= 'a' && next <= 'z') {
        symbol[1] = next;
        length = 2;
        cur_.AdvanceAscii();
    }
    const Element* element = FindElement(std::string_view(symbol, length));
    // An unknown symbol is reported and the reading goes on, so that one
    // pass finds every other fault too; hydrogen stands in for it.
    if (!element) Fail("unknown element symbol " + Quote({symbol, length}), column);
    const size_t unitAt = out_.plain.size();
    out_.plain.append(symbol, length);
    lastWasDigit_ = false;
    int64_t count;
    bool written;
    int countColumn = cur_.Column();
    if (!ReadCount(true, count, written)) return false;
    const size_t plainAt = out_.plain.size();
    if (written) AppendNumber(out_.plain, count);
    terms_.push_back({element ? element->id : kHydrogen, count, written ? countColumn : column});
    if (written) NoteCount(terms_.size() - 1, plainAt, unitAt);
    return true;
}

// Reads one part between joins: an optional leading count, then symbols and bracket groups until a
// character that fits neither. The leading count multiplies the terms of this part alone, so
// CuSO4.5H2O adds H 10 and O 5 in its second part and leaves the O 4 of the first.
bool Parser::ReadPart() {
    int64_t partCount;
    bool written;
    int countColumn = cur_.Column();
    if (SubscriptDigit(cur_.Peek()) >= 0)
        return Unexpected("here: a subscript count follows an element symbol or a bracket");
    if (!ReadCount(false, partCount, written)) return false;
    if (written) AppendNumber(out_.plain, partCount);
    size_t firstTerm = terms_.size();
    for (;;) {
        // State labels and bracketed charges also begin with "(", so the branch for them has to
        // come before the one for opening brackets; otherwise "(aq)" would open a group and fail
        // at its small letter.
        char32_t c = cur_.Peek();
        if (c >= 'A' && c <= 'Z') {
            if (!ReadSymbol()) return false;
        } else if (c == '(' && (StateAt(cur_.Rest()) || ChargeInBracketsBytes(cur_.Rest()))) {
            break;  // a state label or a charge, which end the formula
        } else if (IsOpen(c)) {
            if (depth_ == kMaxNesting)
                return FailHere("brackets nested deeper than " + std::to_string(kMaxNesting) +
                                " levels");
            // The position is noted before the bracket goes into out_.plain, so plainSize is the
            // bracket's own place: 0 for the outer bracket of [Fe(CN)6]4- and 3 for the inner one.
            groups_[depth_++] = {c, terms_.size(), cur_.Column(), out_.plain.size()};
            AppendUtf8(out_.plain, c);
            cur_.Advance();
            lastWasDigit_ = false;
        } else if (IsClose(c)) {
            if (depth_ == 0) return FailHere(DescribeCharacter(c) + " has no opening bracket");
            const Group& group = groups_[depth_ - 1];
            if (Partner(group.open) != c)
                return FailHere(DescribeCharacter(c) + " does not match " +
                                DescribeCharacter(group.open) + " at column " +
                                std::to_string(group.column));
            if (group.firstTerm == terms_.size()) return FailHere("empty brackets");
            AppendUtf8(out_.plain, c);
            cur_.Advance();
            lastWasDigit_ = false;
            int64_t count;
            int column = cur_.Column();
            if (!ReadCount(true, count, written)) return false;
            const size_t plainAt = out_.plain.size();
            if (written) AppendNumber(out_.plain, count);
            if (!Multiply(group.firstTerm, count, column)) return false;
            if (written) NoteCount(group.firstTerm, plainAt, group.plainSize);
            --depth_;
        } else if (c >= 'a' && c <= 'z') {
            // The electron may stand only at the very start, after at most a count: 2e^- arrives
            // here with partCount 2. Anywhere else a small e is refused like other small letters.
            if (c == 'e' && terms_.empty() && depth_ == 0 && firstTerm == 0)
                return ReadElectron(partCount);
            return FailHere(
                DescribeCharacter(c) +
                " cannot begin an element symbol (symbols begin with a capital letter)");
        } else {
            break;
        }
    }
    // No term was added. The tests run from the more specific causes to the general one, so "("
    // alone is reported as never closed and not as an empty formula, and "CuSO4." as a missing
    // part.
    if (terms_.size() == firstTerm) {
        if (StateAt(cur_.Rest())) return FailHere("a state label goes at the end of the formula");
        if (!cur_.AtEnd()) return Unexpected("here: expected an element symbol or a bracket");
        if (depth_ > 0)
            return Fail(DescribeCharacter(groups_[depth_ - 1].open) + " is never closed",
                        groups_[depth_ - 1].column);
        if (written) return FailHere("a count with no formula after it");
        return FailHere(firstTerm > 0 ? "the formula ends after a join: a part is missing"
                                      : "empty formula");
    }
    return Multiply(firstTerm, partCount, countColumn);
}

// Has to reach the end of the text, so neither ReadCharge nor the state label comes into play;
// "e", "e-", "e^-" and "e^{1-}" are accepted alike. The charge is minus the count, and
// out_.electrons, at least 1 because ReadCount refuses 0, tells Run that this was an electron.
bool Parser::ReadElectron(int64_t count) {
    cur_.Advance();  // the e
    char32_t c = cur_.Peek();
    int column = cur_.Column();
    if (c == '^') {
        cur_.Advance();
        bool braced = cur_.Take("{");
        cur_.Take("1");
        if (!IsSign(cur_.Peek()) || SignOf(cur_.Peek()) > 0)
            return Fail("the electron's charge is written e^- (or e-, e⁻, or just e)", column);
        cur_.Advance();
        if (braced && !cur_.Take("}")) return Unexpected("here: expected \"}\"");
    } else if (c == kSuperscriptMinus || c == '-' || c == kMinusSign) {
        cur_.Advance();
    } else if (c == '+' || c == kSuperscriptPlus || SuperscriptDigit(c) >= 0) {
        return Fail("the electron's charge is written e^- (or e-, e⁻, or just e)", column);
    }
    if (!cur_.AtEnd()) return Unexpected("after the electron e");
    if (count > kMaxCharge)
        return Fail("too many electrons (at most " + std::to_string(kMaxCharge) + ")", column - 1);
    out_.electrons = count;
    out_.charge = static_cast<int>(-count);
    out_.plain += "e^-";
    return true;
}

bool Parser::ReadCaretCharge() {
    cur_.Advance();  // the ^
    bool braced = cur_.Take("{");
    int column = cur_.Column();
    int magnitude = 1;
    if (cur_.PeekAscii() >= '0' && cur_.PeekAscii() <= '9') {
        int value = 0;
        while (cur_.PeekAscii() >= '0' && cur_.PeekAscii() <= '9') {
            if (value <= kMaxCharge) value = value * 10 + (cur_.PeekAscii() - '0');
            cur_.Advance();
        }
        if (value == 0) return Fail("charge 0: leave the charge out", column);
        if (value > kMaxCharge)
            return Fail("charge too large (at most " + std::to_string(kMaxCharge) + ")", column);
        magnitude = value;
    }
    if (!IsSign(cur_.Peek())) return Unexpected("here: a charge ends with + or - (SO4^2-, Na^+)");
    // Only a magnitude before the sign is taken here. For Fe^+3 the charge becomes 1 and the 3 is
    // left over, which ReadCharge then refuses.
    out_.charge = magnitude * SignOf(cur_.Peek());
    cur_.Advance();
    if (braced && !cur_.Take("}")) return Unexpected("here: expected \"}\" to close the charge");
    return true;
}

bool Parser::ReadSuperscriptCharge() {
    int column = cur_.Column();
    int magnitude = 0;
    bool digits = false;
    while (SuperscriptDigit(cur_.Peek()) >= 0) {
        if (magnitude <= kMaxCharge) magnitude = magnitude * 10 + SuperscriptDigit(cur_.Peek());
        digits = true;
        cur_.Advance();
    }
    if (digits && magnitude == 0) return Fail("charge 0: leave the charge out", column);
    if (magnitude > kMaxCharge)
        return Fail("charge too large (at most " + std::to_string(kMaxCharge) + ")", column);
    char32_t sign = cur_.Peek();
    if (sign != kSuperscriptPlus && sign != kSuperscriptMinus)
        return Unexpected("here: a superscript charge ends with ⁺ or ⁻");
    out_.charge = (digits ? magnitude : 1) * SignOf(sign);
    cur_.Advance();
    return true;
}

// The ions of one element whose atoms a school rule would misread, with
// the count and charge they have: I3- is triiodide I3^-, not I^3-.
struct HomonuclearIon {
    ElementId element;
    int count;
    int charge;
};
constexpr HomonuclearIon kHomonuclearIons[] = {
    {53, 3, -1},  // I3^- triiodide
    {35, 3, -1},  // Br3^- tribromide
    {1, 2, 1},    // H2^+ dihydrogen cation
    {7, 3, -1},   // N3^- azide
    {8, 3, -1},   // O3^- ozonide
};

bool IsHomonuclearIon(ElementId element, int64_t count, int charge) {
    for (const HomonuclearIon& ion : kHomonuclearIons)
        if (ion.element == element && ion.count == count && ion.charge == charge) return true;
    return false;
}

// Whether one atom of `element` can carry `charge` as an ion: within the
// states its group allows, and negative only for a non-metal.
bool CanBeMonatomicIon(ElementId element, int charge) {
    if (charge > 0) return charge <= HighestState(element);
    return !IsMetal(element) && charge >= LowestState(element);
}

std::string SignedCharge(int charge) {
    const int magnitude = charge < 0 ? -charge : charge;
    return "^" + (magnitude == 1 ? std::string() : std::to_string(magnitude)) +
           (charge < 0 ? "-" : "+");
}

// The one-digit school rule for a lone element symbol (Fe2+ is Fe^2+),
// unless that charge is impossible for one atom and the digit's other
// reading, a count, is a known ion (I3- is I3^-, H2+ is H2^+).  Where both
// readings are real ions the text cannot tell them apart and is refused
// (N3-: nitride N^3- or azide N3^-); where neither is, too (Na2+).
bool Parser::TakeSchoolCharge(int& magnitude, int64_t& count, int sign) {
    // The caller passes magnitude and count already set for the charge reading, to the digit and
    // 1, so only the count reading has to change them: I3- ends with magnitude 1 and count 3. The
    // digit lies between 1 and 9, since the caller comes here for a single digit and ReadCount
    // refuses 0.
    const ElementId element = terms_[count_.firstTerm].element;
    const int digit = static_cast<int>(count_.value);
    const std::string symbol(ElementById(element).symbol);
    const std::string typed = symbol + std::to_string(digit) + (sign > 0 ? "+" : "-");
    const bool asCharge = CanBeMonatomicIon(element, sign * digit);
    const bool asCount = IsHomonuclearIon(element, digit, sign);
    const std::string chargeForm = symbol + SignedCharge(sign * digit);
    const std::string countForm = symbol + std::to_string(digit) + SignedCharge(sign);
    if (asCharge && asCount)
        return Fail(typed + " can be two ions: write " + chargeForm + " for one atom of charge " +
                        std::to_string(digit) + (sign > 0 ? "+" : "-") + " or " + countForm +
                        " for " + std::to_string(digit) + " atoms of charge " +
                        (sign > 0 ? "1+" : "1-"),
                    count_.column);
    if (!asCharge && !asCount)
        return Fail(typed + " is no ion: " + symbol + " takes no charge " + std::to_string(digit) +
                        (sign > 0 ? "+" : "-") + " (" + chargeForm +
                        "); write the charge with ^ (" + countForm + " for " +
                        std::to_string(digit) + " atoms of charge " + (sign > 0 ? "1+)" : "1-)"),
                    count_.column);
    if (!asCharge) {
        magnitude = 1;
        count = digit;
    }
    return true;
}

// A sign without "^", read the way school books mean it: after two or more
// digits the last digit is the charge and the rest the count (SO42- is
// SO4^2-, Hg22+ Hg2^2+); after one digit, a lone element symbol (or a
// bracket around the whole formula) takes it as the charge (Fe2+ is Fe^2+,
// [Fe(CN)6]4- is [Fe(CN)6]^4-) and a group of symbols keeps it as its count
// (MnO4- is MnO4^-).  Digits written as subscripts are always a count.
// Signs repeated (Fe++) or digits after the sign (Fe+3, SO4-2) are the
// charge, and the digits before it stay a count.
bool Parser::ReadBareCharge() {
    const char32_t sign = cur_.Peek();
    const int signColumn = cur_.Column();
    cur_.Advance();
    int signs = 1;
    // Only the same sign repeats, and digits are read after a single sign only. The minus of
    // "Fe+-" and the 3 of "Fe++3" therefore stay behind, and ReadCharge refuses them.
    while (cur_.Peek() == sign) {
        ++signs;
        cur_.Advance();
    }
    int after = 0;
    bool digitsAfter = false;
    if (signs == 1) {
        while (cur_.PeekAscii() >= '0' && cur_.PeekAscii() <= '9') {
            if (after <= kMaxCharge) after = after * 10 + (cur_.PeekAscii() - '0');
            digitsAfter = true;
            cur_.AdvanceAscii();
        }
    }
    int magnitude = 1;
    // True when the text so far is one symbol, or one bracket around a single term, with an ASCII
    // count: unitAt 0 means the counted unit opens the formula, and lastWasDigit_ that nothing
    // stands between count and sign. A charge after the sign then competes with that digit, so
    // Fe2+3 is refused with both spellings offered, Fe^2+ and Fe2^3+.
    const bool loneCounted = lastWasDigit_ && count_.ascii && count_.unitAt == 0 && !joined_ &&
                             count_.endTerm == count_.firstTerm + 1;
    if ((signs > 1 || digitsAfter) && loneCounted)
        return Fail(std::string(text_) + ": write the charge once, with ^ (" +
                        std::string(ElementById(terms_[count_.firstTerm].element).symbol) +
                        SignedCharge(static_cast<int>(count_.value) * SignOf(sign)) + ", or " +
                        out_.plain + SignedCharge((digitsAfter ? after : signs) * SignOf(sign)) +
                        ")",
                    signColumn);
    if (signs > 1 || digitsAfter) {
        magnitude = digitsAfter ? after : signs;
        if (magnitude == 0) return Fail("charge 0: leave the charge out", signColumn + 1);
        if (magnitude > kMaxCharge)
            return Fail("charge too large (at most " + std::to_string(kMaxCharge) + ")",
                        signColumn);
    } else if (lastWasDigit_ && count_.ascii) {
        // In SO42- the count is 42, so magnitude becomes 2 and count 4, and the O term goes from
        // 42 to 4. In [Fe(CN)6]4- the bracket starts at 0, so magnitude is 4 and count 1, and the
        // terms 4, 24, 24 fall back to 1, 6, 6.
        int64_t count = count_.value;
        if (count_.digits >= 2) {
            magnitude = static_cast<int>(count % 10);
            count /= 10;
        } else if (count_.unitAt == 0 && !joined_) {
            magnitude = static_cast<int>(count);
            count = 1;
            // After an unknown symbol the term holds hydrogen instead, so judging the ion would
            // only add a misleading second message.
            if (!faulted_ && count_.endTerm == count_.firstTerm + 1 &&
                !TakeSchoolCharge(magnitude, count, SignOf(sign)))
                return false;
        }
        const int chargeColumn = count_.column + count_.digits - 1;
        // Splitting the digits can bring out a zero that ReadCount did not refuse: SO40- gives
        // charge 0, and a count written as 02 gives magnitude 2 and count 0.
        if (magnitude == 0) return Fail("charge 0: leave the charge out", chargeColumn);
        if (count == 0) return Fail("count 0: a count is 1 or more", count_.column);
        // The division is exact because these terms were multiplied by count_.value before, and it
        // keeps the factor of a leading count: in 2SO42- the O term is 84, and 84 / 42 * 4 gives
        // 8.
        for (size_t i = count_.firstTerm; i < count_.endTerm; ++i)
            terms_[i].count = terms_[i].count / count_.value * count;
        out_.plain.resize(count_.plainAt);
        if (count > 1) AppendNumber(out_.plain, count);
    }
    out_.charge = magnitude * SignOf(sign);
    // A written text that is not empty makes ReadingNote show how the input was understood, here
    // "SO42- read as SO4^2-". Charges typed with ^ or in superscripts leave it empty.
    out_.written.assign(text_);
    return true;
}

// A charge after a blank, as typed from a book's superscript: "SO4 2-",
// "Fe 3+", "Fe +3", "Cu ++".  The digits before the blank stay a count.
bool Parser::ReadLooseCharge() {
    while (cur_.Peek() == ' ') cur_.AdvanceAscii();
    const int column = cur_.Column();
    int before = 0;
    bool digits = false;
    while (cur_.PeekAscii() >= '0' && cur_.PeekAscii() <= '9') {
        if (before <= kMaxCharge) before = before * 10 + (cur_.PeekAscii() - '0');
        digits = true;
        cur_.AdvanceAscii();
    }
    // A blank cuts the tie between count and sign, so ReadBareCharge leaves the 4 of "SO4 -" as a
    // count and reads the charge 1-.
    lastWasDigit_ = false;
    if (!digits) return ReadBareCharge();
    if (before == 0) return Fail("charge 0: leave the charge out", column);
    if (before > kMaxCharge)
        return Fail("charge too large (at most " + std::to_string(kMaxCharge) + ")", column);
    out_.charge = before * SignOf(cur_.Peek());
    cur_.Advance();
    out_.written.assign(text_);
    return true;
}

// "(2+)", "(3-)", "(+)" at the end of a formula: Fe(3+) is Fe^3+.
bool Parser::ReadBracketCharge() {
    cur_.Advance();  // the (
    const int column = cur_.Column();
    int magnitude = 1;
    if (cur_.PeekAscii() >= '0' && cur_.PeekAscii() <= '9') {
        int value = 0;
        while (cur_.PeekAscii() >= '0' && cur_.PeekAscii() <= '9') {
            if (value <= kMaxCharge) value = value * 10 + (cur_.PeekAscii() - '0');
            cur_.AdvanceAscii();
        }
        if (value == 0) return Fail("charge 0: leave the charge out", column);
        if (value > kMaxCharge)
            return Fail("charge too large (at most " + std::to_string(kMaxCharge) + ")", column);
        magnitude = value;
    }
    // ReadCharge comes here only if ChargeInBracketsBytes matched the whole of "(2+)", so the sign
    // and the closing bracket are known to be there.
    out_.charge = magnitude * SignOf(cur_.Peek());
    cur_.Advance();  // the sign
    cur_.Advance();  // the )
    out_.written.assign(text_);
    return true;
}

// The first character picks the reader for the form of charge, and each reader leaves a charge
// other than 0 or fails. The result is then written in one form, so SO42-, SO4²⁻ and "SO4 2-" all
// end as SO4^2- in plain. Without a charge the method returns true and leaves plain as it is.
bool Parser::ReadCharge() {
    char32_t c = cur_.Peek();
    if (c == '^') {
        if (!ReadCaretCharge()) return false;
    } else if (SuperscriptDigit(c) >= 0 || c == kSuperscriptPlus || c == kSuperscriptMinus) {
        if (!ReadSuperscriptCharge()) return false;
    } else if (IsSign(c)) {
        if (!ReadBareCharge()) return false;
    } else if (c == ' ' && LooseChargeBytes(cur_.Rest())) {
        if (!ReadLooseCharge()) return false;
    } else if (c == '(' && ChargeInBracketsBytes(cur_.Rest())) {
        if (!ReadBracketCharge()) return false;
    } else {
        return true;
    }
    out_.plain += '^';
    if (out_.charge != 1 && out_.charge != -1)
        AppendNumber(out_.plain, out_.charge < 0 ? -out_.charge : out_.charge);
    out_.plain += out_.charge > 0 ? '+' : '-';
    if (IsSign(cur_.Peek()) || cur_.Peek() == '^' ||
        (cur_.PeekAscii() >= '0' && cur_.PeekAscii() <= '9'))
        return Unexpected("after the charge: write a charge once, magnitude first (Fe^3+)");
    return true;
}

// Merges the terms into one entry per element, adds up the mass and sorts. In CuSO4.5H2O the O
// terms 4 and 5 become O 9, and the order is Cu, H, O, S. A sum can pass kMaxAtoms although each
// term is within it, hence the second check.
bool Parser::Finish() {
    // One count per element; a formula names few elements, so a search of
    // the short list beats clearing a table of all of them.
    out_.atoms.clear();
    for (const FormulaReader::Term& term : terms_) {
        auto atom = std::find_if(out_.atoms.begin(), out_.atoms.end(),
                                 [&](const AtomCount& a) { return a.element == term.element; });
        if (atom == out_.atoms.end()) {
            out_.atoms.push_back({term.element, term.count});
            continue;
        }
        // Both are within kMaxAtoms: the sum cannot overflow.
        atom->count += term.count;
        if (atom->count > kMaxAtoms)
            return Fail("count too large: more than " + std::to_string(kMaxAtoms) + " atoms of " +
                            std::string(ElementById(term.element).symbol),
                        term.column);
    }
    bool hasCarbon = false;
    double mass = 0;
    // The mass is taken to be only as precise as the element weight with the fewest decimals,
    // hence the minimum. The 99 is just its starting value: ReadPart refuses a part without terms,
    // so at least one atom is there to replace it.
    int decimals = 99;
    for (const AtomCount& atom : out_.atoms) {
        const Element& element = ElementById(atom.element);
        hasCarbon = hasCarbon || atom.element == kCarbon;
        mass += static_cast<double>(atom.count) * element.weight;
        decimals = std::min(decimals, element.decimals);
        out_.estimated = out_.estimated || element.estimated;
    }
    // Insertion sort into Hill order: the lists are short.
    const RankTable& ranks = AlphabeticalRanks();
    for (size_t i = 1; i < out_.atoms.size(); ++i) {
        AtomCount atom = out_.atoms[i];
        int rank = HillRank(ranks, atom.element, hasCarbon);
        size_t j = i;
        for (; j > 0 && HillRank(ranks, out_.atoms[j - 1].element, hasCarbon) > rank; --j)
            out_.atoms[j] = out_.atoms[j - 1];
        out_.atoms[j] = atom;
    }
    out_.mass = mass;
    out_.massDecimals = decimals;
    return true;
}

// Drives the reading in fixed order: parts with their joins, charge, state label, end of text. The
// caller may pass a Formula used before, so its fields are reset first; estimated in particular is
// only or-ed in Finish and would otherwise carry over.
bool Parser::Run() {
    out_.plain.clear();
    out_.atoms.clear();
    out_.charge = 0;
    out_.state = State::None;
    out_.electrons = 0;
    out_.mass = 0;
    out_.massDecimals = 0;
    out_.estimated = false;
    out_.written.clear();
    terms_.clear();
    error_.more.clear();

    if (cur_.AtEnd()) return FailHere("empty formula");
    for (;;) {
        if (!ReadPart()) return false;
        // An electron has no atoms for Finish to weigh, so its mass is set here and the remaining
        // steps are skipped; 2e^- gets twice the molar mass of one.
        if (out_.electrons) {
            out_.mass = static_cast<double>(out_.electrons) * kElectronMolarMass;
            out_.massDecimals = 7;
            return true;
        }
        if (!IsJoin(cur_.Peek())) break;
        if (depth_ > 0)
            return FailHere(DescribeCharacter(cur_.Peek()) +
                            " joins parts of a hydrate or adduct, not inside brackets");
        out_.plain += '.';
        cur_.Advance();
        lastWasDigit_ = false;
        joined_ = true;
    }
    if (depth_ > 0)
        return Fail(DescribeCharacter(groups_[depth_ - 1].open) + " is never closed",
                    groups_[depth_ - 1].column);
    if (!ReadCharge()) return false;
    if (const StateLabel* label = StateAt(cur_.Rest())) {
        out_.state = label->state;
        out_.plain += label->text;
        for (size_t i = 0; i < label->text.size(); ++i) cur_.Advance();
    }
    if (!cur_.AtEnd()) {
        char32_t c = cur_.Peek();
        if (out_.state != State::None)
            return Unexpected("after the state label: it ends the formula");
        if (out_.charge != 0)
            return Unexpected("after the charge: a charge goes at the end of the formula");
        if (IsOpen(c) || IsClose(c)) return Unexpected("here");
        return Unexpected("in a formula");
    }
    // Faults that did not stop the reading are settled here, after the whole text has been read.
    // Finish must not run then, as terms_ holds hydrogen in place of the unknown symbols.
    if (faulted_) return false;
    return Finish();
}

// Whitespace around a formula is not part of it.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

// Looks ahead with a cursor of its own and consumes nothing of the caller's. "(2+)" gives 4 and
// "(+)" gives 3, while "(OH)2" gives 0 because O is no sign, which leaves the bracket to be read
// as a group. Digits have to come before the sign.
size_t ChargeInBracketsBytes(std::string_view text) {
    TextCursor cur(text, 1);
    if (!cur.Take("(")) return 0;
    while (cur.PeekAscii() >= '0' && cur.PeekAscii() <= '9') cur.AdvanceAscii();
    if (!IsSign(cur.Peek())) return 0;
    cur.Advance();
    return cur.Take(")") ? cur.Position() : 0;
}

std::string ReadingNote(const Formula& formula, bool unicode) {
    if (formula.written.empty()) return {};
    return formula.written + " read as " + (unicode ? UnicodeText(formula.plain) : formula.plain);
}

bool FormulaReader::ReadNotation(std::string_view text, Formula& out, ChemError& error,
                                 int firstColumn) {
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    size_t end = text.size();
    while (end > start && IsBlank(text[end - 1])) --end;
    // The length is checked after trimming, so blanks around the formula do not count towards the
    // limit, and the column points at the first character kept. The formula in out is left as it
    // was in this case.
    if (end - start > kMaxFormulaBytes) {
        error = {"formula too long (more than " + std::to_string(kMaxFormulaBytes) + " bytes)",
                 firstColumn + static_cast<int>(start)};
        return false;
    }
    // Leading blanks are ASCII: one column each.
    Parser parser(text.substr(start, end - start), firstColumn + static_cast<int>(start), out,
                  terms_, error);
    return parser.Run();
}

bool FormulaReader::Read(std::string_view text, Formula& out, ChemError& error, int firstColumn) {
    if (ReadNotation(text, out, error, firstColumn)) return true;
    // Only what is not a formula may be a name: a name never shadows one.
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    size_t end = text.size();
    while (end > start && IsBlank(text[end - 1])) --end;
    const std::string_view written = text.substr(start, end - start);
    const std::string_view named = FormulaOfName(written);
    if (!named.empty()) {
        // The name's reading gets an error of its own, so if it fails, the error from the text as
        // typed is still there for the message. On success written holds the name, and ReadingNote
        // can show the formula it stood for.
        ChemError unused;
        if (ReadNotation(named, out, unused)) {
            out.written.assign(written);
            return true;
        }
    }
    const bool words = LooksLikeName(written);
    // Letter case is advised on only where the reading stopped at a letter.
    TextCursor at(text, firstColumn);
    while (!at.AtEnd() && at.Column() < error.column) at.Advance();
    const char stopped = at.PeekAscii();
    const bool atLetter = (stopped >= 'a' && stopped <= 'z') || (stopped >= 'A' && stopped <= 'Z');
    const std::string suggestion = !atLetter && !words
                                       ? std::string()
                                       : CaseSuggestion(
                                             written,
                                             [this](std::string_view candidate) {
                                                 // Candidates are tried with a formula and an error
                                                 // of their own, as the first error is still needed
                                                 // for the message below. They share terms_, which
                                                 // Run clears at its start.
                                                 Formula formula;
                                                 ChemError unused;
                                                 return ReadNotation(candidate, formula, unused);
                                             },
                                             words);
    if (!suggestion.empty()) {
        error.message += ": did you mean " + suggestion + "?";
    } else if (words) {
        // Words are a name, not a formula to advise on letter by letter.
        error = {"unknown substance name " + QuotedText(written),
                 firstColumn + static_cast<int>(start)};
    }
    return false;
}

Result<Formula> ParseFormula(std::string_view text) {
    FormulaReader reader;
    Formula formula;
    ChemError error;
    if (!reader.Read(text, formula, error)) return error;
    return formula;
}

}  // namespace portalix::chem
