#include "pxbox/list_items.h"

#include <gtest/gtest.h>

namespace portalix {
namespace {

struct Item {
    std::string shown, given;
};

std::vector<Item> Items(const ListItems& items) {
    std::vector<Item> all;
    for (int k = 0; k < items.size(); ++k)
        all.push_back({std::string(items.shown(k)), items.given(k)});
    return all;
}

bool operator==(const Item& a, const Item& b) {
    return a.shown == b.shown && a.given == b.given;
}

// Lines taken over in place read as the same items as lines added one by
// one: the shown text, and the given text however the shown one lost it.
TEST(ListItems, LinesTakenInPlaceAreTheItemsGiven) {
    const std::string cut(80, 'c');
    struct Case {
        std::string text;
        std::vector<Item> items;
    } cases[] = {
        {"", {}},
        {"one", {{"one", "one"}}},
        {"one\n", {{"one", "one"}}},
        {"one\r\ntwo\n\nthree", {{"one", "one"}, {"two", "two"}, {"", ""}, {"three", "three"}}},
        {"Caf\xC3\xA9\n\xE2\x82\xAC 5\ntab\there\n",
         {{"Caf\x82", "Caf\xC3\xA9"}, {"? 5", "\xE2\x82\xAC 5"}, {"tab here", "tab\there"}}},
        // A long line before a short one: its cut text is written over the
        // text while the next line is still to be read.
        {cut + "\nx\n", {{std::string(77, 'c') + ListItems::kCutMark, cut}, {"x", "x"}}},
        {"\xE2\x98\xBA\xE2\x98\xBA\nz", {{"\x01\x01", "\xE2\x98\xBA\xE2\x98\xBA"}, {"z", "z"}}},
    };
    for (const auto& c : cases) {
        ListItems taken;
        taken.takeLines(std::string(c.text));
        EXPECT_EQ(Items(taken), c.items) << c.text;
        ListItems added;
        for (const auto& item : c.items) added.add(item.given);
        EXPECT_EQ(Items(added), c.items) << c.text;
    }
}

TEST(ListItems, FindsAnItemByItsGivenText) {
    ListItems items{"Tea", "Caf\xC3\xA9", "Caf?"};
    EXPECT_EQ(items.find("Caf\xC3\xA9"), 1);
    EXPECT_EQ(items.find("Caf?"), 2);
    EXPECT_EQ(items.find("Cafe"), -1);
    EXPECT_EQ(items.shown(3), "");  // beyond the last item
}

}  // namespace
}  // namespace portalix
