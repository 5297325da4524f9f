// The one UTF-8 decoder, checked against Python's strict decoder's verdicts
// (written out by hand below), and every reader and counter that stands on
// it taking the same bytes for the same characters.
#include "unicode/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "balornix/json_writer.h"
#include "balornix/text_columns.h"
#include "chem/text_cursor.h"
#include "command_line/shown_input.h"

namespace portalix {
namespace {

struct Case {
    std::string bytes;
    std::vector<char32_t> characters;  // kNotUtf8 for each bad byte
};

// Well formed at both ends of each length, and each way of being ill formed.
const Case kCases[] = {
    {"H\xe2\x82\x82O", {'H', 0x2082, 'O'}},                     // H₂O: three bytes in the middle
    {"\xc2\x80\xdf\xbf", {0x80, 0x7FF}},                        // two bytes, first and last
    {"\xe0\xa0\x80\xef\xbf\xbf", {0x800, 0xFFFF}},              // three bytes
    {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", {0x10000, 0x10FFFF}},  // four bytes
    {"\xef\xbf\xbd", {0xFFFD}},                                 // U+FFFD itself is well formed
    {"\x80", {kNotUtf8}},                                       // a stray continuation byte
    {"\xc0\xaf", {kNotUtf8, kNotUtf8}},                         // overlong
    {"\xe0\x9f\xbf", {kNotUtf8, kNotUtf8, kNotUtf8}},           // overlong three bytes
    {"\xed\xa0\x80", {kNotUtf8, kNotUtf8, kNotUtf8}},           // a surrogate
    {"\xf4\x90\x80\x80", {kNotUtf8, kNotUtf8, kNotUtf8, kNotUtf8}},  // past U+10FFFF
    {"\xe2\x82", {kNotUtf8, kNotUtf8}},                              // cut short at the end
    {"\xe2\x82O", {kNotUtf8, kNotUtf8, 'O'}},                        // cut short before ASCII
    {"\xf5\xff", {kNotUtf8, kNotUtf8}},  // bytes no character starts with
};

TEST(Utf8, DecodesWellFormedCharactersAndEachBadByteAsOne) {
    for (const Case& k : kCases) {
        std::vector<char32_t> read;
        for (size_t at = 0; at < k.bytes.size();) {
            const Utf8Char c = DecodeUtf8(k.bytes, at);
            EXPECT_EQ(c.wellFormed, c.code != kNotUtf8 || k.bytes == "\xef\xbf\xbd") << k.bytes;
            read.push_back(c.code);
            at += c.length;
        }
        EXPECT_EQ(read, k.characters) << k.bytes;
        EXPECT_EQ(Utf8Characters(k.bytes), k.characters.size()) << k.bytes;
    }
    for (char32_t c : {char32_t{0x41}, char32_t{0xE9}, char32_t{0x2192}, char32_t{0x1F600}}) {
        const std::string bytes = Utf8Encode(c);
        EXPECT_EQ(DecodeUtf8(bytes, 0).code, c);
        EXPECT_EQ(DecodeUtf8(bytes, 0).length, bytes.size());
    }
}

// The readers and counters count the same characters the decoder reads, and
// show each bad byte as one mark: a column found by one is the column
// another shows.
TEST(Utf8, EveryReaderAndCounterCountsTheSameCharacters) {
    for (const Case& k : kCases) {
        const std::string text = k.bytes + "X";
        const size_t characters = k.characters.size() + 1;
        EXPECT_EQ(DisplayWidth(text), characters) << k.bytes;
        EXPECT_EQ(chem::ColumnAt(text, text.size() - 1), static_cast<int>(characters)) << k.bytes;
        chem::TextCursor cursor(text, 1);
        while (!cursor.AtEnd()) cursor.Advance();
        EXPECT_EQ(cursor.Column(), static_cast<int>(characters) + 1) << k.bytes;
        EXPECT_EQ(Utf8Characters(ShownInput(text)), characters) << k.bytes;
        std::string json;
        JsonWriter(json).value(text);
        size_t marks = 0;  // U+FFFD in the JSON: one for each bad byte
        for (size_t at = 0; at < json.size(); at += DecodeUtf8(json, at).length)
            marks += DecodeUtf8(json, at).code == kNotUtf8;
        EXPECT_EQ(marks, static_cast<size_t>(
                             std::count(k.characters.begin(), k.characters.end(), kNotUtf8)))
            << k.bytes;
    }
}

TEST(Utf8, ControlCharactersAreC0DelAndC1) {
    for (char32_t c = 0; c < 0x100; ++c)
        EXPECT_EQ(IsControlCharacter(c), c < 0x20 || (c >= 0x7F && c <= 0x9F))
            << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace portalix
