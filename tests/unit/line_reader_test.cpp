// Reading standard input a line at a time.
#include "balornix/line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace portalix {
namespace {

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

// A directory given as standard input (balornix mass - < /tmp): the
// message says what is wrong, as cat does.
TEST(LineReader, AFailedReadSaysWhy) {
    std::FILE* in = std::fopen("/", "r");
    ASSERT_NE(in, nullptr);
    LineReader reader(in);
    InputLine line;
    EXPECT_FALSE(reader.next(line));
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(reader.failure(), "standard input could not be read: Is a directory");
    std::fclose(in);
}

}  // namespace
}  // namespace portalix
