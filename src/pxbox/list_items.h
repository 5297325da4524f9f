// The items of a list as pxbox holds them: their shown texts (code page
// 437, cut to the widest item a list can show) packed one after another in
// one buffer, and, only for the few whose shown text is not the text given
// (a character code page 437 lacks, a control character, a cut), the text
// as given.  So a long list costs little more than its own bytes.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/machine.h"
#include "toolkit/text_array.h"

namespace portalix {

class ListItems : public TextSource {
  public:
    // The widest item a list shows: the interior of a frame that spans the
    // page, 78 on the 80 columns.  A longer one is cut, its last shown
    // character a mark.
    static constexpr size_t kWidest = 78;
    static size_t WidestOn(PageSize page) { return static_cast<size_t>(page.columns - 2); }
    static constexpr char kCutMark = static_cast<char>(175);  // >>
    // The most items a list holds: it counts them in ints.
    static constexpr int kMost = std::numeric_limits<int>::max();

    ListItems() = default;
    explicit ListItems(size_t widest) : widest_(widest) {}
    ListItems(std::initializer_list<std::string_view> texts) {
        for (auto t : texts) add(t);
    }

    // `utf8` as a script gave it.
    void add(std::string_view utf8);
    // Room for shown texts of `bytes` in all, so that a long list read from
    // a file of known size is held in one piece, not grown and copied.
    void reserve(size_t bytes) { shown_.reserve(bytes); }

    int size() const override { return static_cast<int>(ends_.size()); }
    bool empty() const { return ends_.empty(); }
    // Item `k`, counted from 0.
    std::string_view shown(int k) const;
    std::string_view text(int k) const override { return shown(k); }
    std::string given(int k) const;
    // The first item whose given text is `utf8`, or -1.
    int find(std::string_view utf8) const;
    std::vector<std::string> shownTexts() const;

    bool operator==(const ListItems& other) const { return shownTexts() == other.shownTexts(); }

  private:
    // The shown form of `utf8`, and whether it was lost in the making.
    bool Shown(std::string_view utf8, std::string& shown) const;

    size_t widest_ = kWidest;
    std::string shown_;
    std::vector<uint32_t> ends_;
    std::unordered_map<uint32_t, std::string> given_;
};

}  // namespace portalix
