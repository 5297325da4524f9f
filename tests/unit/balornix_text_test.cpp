// The pieces of balornix's text output: the locale's choice of Unicode
// formulas, and reading standard input a line at a time.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "balornix/line_reader.h"
#include "balornix/text_style.h"

namespace portalix {
namespace {

TEST(TextStyle, UnicodeOnlyWhereTheLocaleIsUtf8) {
    EXPECT_TRUE(LocaleIsUtf8(nullptr, nullptr, "en_GB.UTF-8"));
    EXPECT_TRUE(LocaleIsUtf8(nullptr, "C.utf8", "C"));
    EXPECT_TRUE(LocaleIsUtf8("de_DE.utf-8@euro", nullptr, nullptr));
    EXPECT_FALSE(LocaleIsUtf8(nullptr, nullptr, nullptr));
    EXPECT_FALSE(LocaleIsUtf8("", "", "POSIX"));
    EXPECT_FALSE(LocaleIsUtf8(nullptr, nullptr, "en_US.ISO-8859-1"));
    // LC_ALL overrides the others, even when it names a plain set.
    EXPECT_FALSE(LocaleIsUtf8("C", "en_GB.UTF-8", "en_GB.UTF-8"));
}

std::vector<InputLine> ReadAll(const std::string& input, size_t longest,
                               std::vector<std::string>& texts) {
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    LineReader reader(in, longest);
    std::vector<InputLine> lines;
    InputLine line;
    while (reader.next(line)) {
        lines.push_back(line);
        texts.emplace_back(line.text);
    }
    std::fclose(in);
    return lines;
}

TEST(LineReader, LinesEndsAndLinesTooLong) {
    std::vector<std::string> texts;
    auto lines = ReadAll("H2O\r\n\nNaCl\nlast", 16, texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"H2O", "", "NaCl", "last"}));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3].number, 4u);

    // A line longer than the reader holds is reported, not cut: the lines
    // around it are read whole.
    texts.clear();
    lines =
        ReadAll("H2O\n" + std::string(100000, 'C') + "\nNaCl\n" + std::string(20, 'O'), 16, texts);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(texts[0], "H2O");
    EXPECT_TRUE(lines[1].tooLong);
    EXPECT_EQ(texts[2], "NaCl");
    EXPECT_EQ(lines[2].number, 3u);
    EXPECT_TRUE(lines[3].tooLong);

    texts.clear();
    EXPECT_TRUE(ReadAll("", 16, texts).empty());
}

}  // namespace
}  // namespace portalix
