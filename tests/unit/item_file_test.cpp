#include "pxbox/item_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "pxbox/pxbox_args.h"
#include "test_support.h"

namespace portalix {
namespace {

using test::TempDir;

struct Item {
    std::string shown, given;
    bool operator==(const Item&) const = default;
};

std::vector<Item> Items(const ListItems& items) {
    std::vector<Item> all;
    for (int k = 0; k < items.size(); ++k)
        all.push_back({std::string(items.shown(k)), items.given(k)});
    return all;
}

// `text` given to the line splitter in pieces of `piece` bytes.
ListItems InPieces(std::string_view text, size_t piece) {
    ListItems items;
    ItemLines lines(items);
    for (size_t at = 0; at < text.size(); at += piece) lines.take(text.substr(at, piece));
    lines.finish();
    return items;
}

// However the bytes come, whole or a byte at a time (a line end split from
// its CR, a character from its last byte), they are the same items as those
// added one by one: the shown text, and the given text however the shown
// one lost it.
TEST(ItemLines, ItemsAreTheLinesHoweverTheBytesCome) {
    const std::string cut(80, 'c');
    struct Case {
        std::string text;
        std::vector<Item> items;
    } cases[] = {
        {"", {}},
        {"one", {{"one", "one"}}},
        {"one\n", {{"one", "one"}}},
        {"\n", {{"", ""}}},
        {"one\r\ntwo\n\nthree\r", {{"one", "one"}, {"two", "two"}, {"", ""}, {"three", "three"}}},
        {"Caf\xC3\xA9\n\xE2\x82\xAC 5\ntab\there\n",
         {{"Caf\x82", "Caf\xC3\xA9"}, {"? 5", "\xE2\x82\xAC 5"}, {"tab here", "tab\there"}}},
        {cut + "\nx\n", {{std::string(77, 'c') + ListItems::kCutMark, cut}, {"x", "x"}}},
        {"\xE2\x98\xBA\xE2\x98\xBA\nz", {{"\x01\x01", "\xE2\x98\xBA\xE2\x98\xBA"}, {"z", "z"}}},
    };
    for (const auto& c : cases) {
        for (size_t piece : {size_t{1}, size_t{2}, size_t{3}, size_t{1000}})
            EXPECT_EQ(Items(InPieces(c.text, piece)), c.items) << c.text << " in " << piece;
        ListItems added;
        for (const auto& item : c.items) added.add(item.given);
        EXPECT_EQ(Items(added), c.items) << c.text;
    }
}

class ItemFile : public ::testing::Test {
  protected:
    std::optional<std::string> Read(const std::string& name, uint64_t limit = kDefaultMaxInput) {
        items = ListItems();
        return ReadItemFile(name, limit, items);
    }
    std::vector<std::string> Shown() const { return items.shownTexts(); }

    TempDir dir;
    ListItems items;
};

// A pipe, a FIFO and a character device have no size to seek to: they are
// read as they come, until their end.
TEST_F(ItemFile, StreamsWithoutASizeAreReadToTheirEnd) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::thread writer([&] {
        for (const char* part : {"alpha\nbe", "ta\r", "\ngamma"}) {
            EXPECT_GT(write(ends[1], part, std::strlen(part)), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        close(ends[1]);
    });
    EXPECT_EQ(Read("/dev/fd/" + std::to_string(ends[0])), std::nullopt);
    writer.join();
    close(ends[0]);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"alpha", "beta", "gamma"}));

    const std::string fifo = dir.file("items");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::thread feeder([&] {
        const int fd = open(fifo.c_str(), O_WRONLY);
        EXPECT_EQ(write(fd, "one\ntwo\n", 8), 8);
        close(fd);
    });
    EXPECT_EQ(Read(fifo), std::nullopt);
    feeder.join();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"one", "two"}));

    EXPECT_EQ(Read("/dev/null"), std::nullopt);
    EXPECT_TRUE(items.empty());
}

// The limit is the items' bytes, line ends counted: a file of exactly that
// many is read, one more byte is refused, and an endless stream is stopped
// there.  A file whose size is beyond it (sparse: nothing on disk) is
// refused before it is read.
TEST_F(ItemFile, NoMoreThanTheLimitIsRead) {
    dir.write("ten", "abcd\nefgh\n");
    EXPECT_EQ(Read(dir.file("ten"), 10), std::nullopt);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"abcd", "efgh"}));
    EXPECT_EQ(Read(dir.file("ten"), 9), TooMuchInput(9));

    EXPECT_EQ(Read("/dev/zero", 3 << 20),
              "more than 3 MiB of items (--max-input raises the limit)");
    EXPECT_TRUE(items.empty());

    const std::string sparse = dir.file("sparse");
    const int fd = open(sparse.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, off_t{1} << 40), 0);  // a terabyte
    close(fd);
    EXPECT_EQ(Read(sparse), TooMuchInput(kDefaultMaxInput));
    EXPECT_TRUE(items.empty());
}

TEST_F(ItemFile, ADirectoryOrAMissingFileIsRefused) {
    EXPECT_EQ(Read(dir.path()), std::strerror(EISDIR));
    EXPECT_EQ(Read(dir.file("missing")), std::strerror(ENOENT));
    // A directory handed over as a stream is refused by its first read.
    std::FILE* directory = std::fopen(dir.path().c_str(), "rb");
    ASSERT_NE(directory, nullptr);
    EXPECT_EQ(ReadItemStream(directory, kDefaultMaxInput, items), std::strerror(EISDIR));
    std::fclose(directory);
}

}  // namespace
}  // namespace portalix
