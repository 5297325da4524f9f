// The items of a menu, a radio list and a check list: each a tag, which is
// what the script is told, and a text that says what it stands for.  They
// show as a column of tags and a column of texts, in the lists with a mark
// in front of each, "[X]" or "(*)" when it is on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pxbox/list_items.h"
#include "toolkit/text_array.h"

namespace portalix {

class TaggedItems : public TextSource {
  public:
    enum class Marks { None, One, Many };  // a menu, a radio list, a check list
    // The columns a mark and the blank after it take.
    static constexpr int kMarkColumns = 4;

    TaggedItems() = default;
    // Rows wider than `widest` are cut, as a list's items are.
    explicit TaggedItems(Marks marks, size_t widest = ListItems::kWidest)
        : marks_(marks), widest_(widest) {}

    // Texts in UTF-8 as a script gave them.
    void add(std::string_view tag, std::string_view text);
    Marks marks() const { return marks_; }

    int size() const override { return static_cast<int>(tags_.size()); }
    bool empty() const { return tags_.empty(); }
    // Row `k` (from 0) as the screen shows it, in code page 437.
    std::string_view text(int k) const override;
    const std::string& tag(int k) const { return tags_.at(static_cast<size_t>(k)); }
    // The first item whose tag is `tag`, or -1.
    int find(std::string_view tag) const;

    bool on(int k) const { return on_.at(static_cast<size_t>(k)); }
    // A check list's mark changes; a radio list's goes to `k` alone.
    void toggle(int k);
    void setOn(int k);

  private:
    void layOut() const;
    void showMark(size_t k) const;

    Marks marks_ = Marks::None;
    size_t widest_ = ListItems::kWidest;
    std::vector<std::string> tags_, shownTags_, shownTexts_;
    std::vector<bool> on_;
    // Laid out on the first look: the tag column is as wide as the widest tag.
    mutable std::vector<std::string> rows_;
};

}  // namespace portalix
