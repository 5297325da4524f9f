#include <gtest/gtest.h>
#include <unistd.h>

#include <istream>
#include <string>

#include "platform/stream_input.h"

namespace portalix {
namespace {

// A pipe says when a read would not wait: while lines are waiting, not
// once they are read and the writer is still there, again at its end.
TEST(DescriptorInput, KnowsWhetherAReadWouldWaitOnAPipe) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "1\n2\n", 4), 4);
    DescriptorInput buffer(fds[0]);
    std::istream in(&buffer);
    EXPECT_GT(in.rdbuf()->in_avail(), 0);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "1");
    EXPECT_GT(in.rdbuf()->in_avail(), 0);  // the second line, already read in
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "2");
    EXPECT_EQ(in.rdbuf()->in_avail(), 0);
    close(fds[1]);
    EXPECT_GT(in.rdbuf()->in_avail(), 0);  // the end: a read returns at once
    EXPECT_FALSE(std::getline(in, line));
    close(fds[0]);
}

}  // namespace
}  // namespace portalix
