// A cursor over UTF-8 text that knows the column (in characters) it is at,
// shared by the readers of formulas, equations and amounts.  Characters are
// read by the tree's one UTF-8 decoder: bytes that are not UTF-8 read as one
// character each, U+FFFD, so no input stops it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "unicode/utf8.h"

namespace portalix::chem {

inline constexpr char32_t kInvalidCharacter = kNotUtf8;

class TextCursor {
  public:
    TextCursor(std::string_view text, int firstColumn) : text_(text), column_(firstColumn) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    size_t Position() const { return pos_; }
    int Column() const { return column_; }
    std::string_view Rest() const { return text_.substr(pos_); }

    // The character at the cursor (0 at the end) and its length in bytes.
    char32_t Peek(size_t* length = nullptr) const;
    // The ASCII byte at the cursor, or 0 at the end / for a non-ASCII character.
    char PeekAscii() const {
        return !AtEnd() && static_cast<unsigned char>(text_[pos_]) < 0x80 ? text_[pos_] : 0;
    }
    void Advance() {
        size_t length = 1;
        Peek(&length);
        pos_ += length;
        ++column_;
    }
    // Advance() for a character known to be ASCII: the common case, undecoded.
    void AdvanceAscii() {
        ++pos_;
        ++column_;
    }
    // Moves past `literal` (ASCII) when the text continues with it.
    bool Take(std::string_view literal) {
        if (Rest().substr(0, literal.size()) != literal) return false;
        pos_ += literal.size();
        column_ += static_cast<int>(literal.size());
        return true;
    }

  private:
    std::string_view text_;
    size_t pos_ = 0;
    int column_;
};

// The column of text[at], text[0] standing at `firstColumn` (columns count
// characters, not bytes).
int ColumnAt(std::string_view text, size_t at, int firstColumn = 1);

// How an error message names a character: "\"X\"", "a space", "U+0007".
std::string DescribeCharacter(char32_t c);

// User text in a message: quoted, with control characters and bytes that are
// not UTF-8 shown as their code (U+001B), at most kMaxQuotedCharacters
// characters and "..." after them, so that no text can drive a terminal.
inline constexpr size_t kMaxQuotedCharacters = 40;
std::string QuotedText(std::string_view text);

// Unicode subscript and superscript digits: their value 0-9, or -1.
int SubscriptDigit(char32_t c);
int SuperscriptDigit(char32_t c);

inline constexpr char32_t kSuperscriptPlus = 0x207A;
inline constexpr char32_t kSuperscriptMinus = 0x207B;
inline constexpr char32_t kMinusSign = 0x2212;
inline constexpr char32_t kMiddleDot = 0x00B7;

}  // namespace portalix::chem
