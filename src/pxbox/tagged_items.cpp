/*
 * Holds the items in parallel vectors that share one index and turns them into display rows only
 * when a row is asked for. Adding an item drops the finished rows, since a wider tag moves the
 * text column of every row, and the next text() lays all of them out again. A change of mark
 * rewrites one character of a finished row instead.
 */
#include "pxbox/tagged_items.h"

#include <algorithm>

#include "pxbox/argument_text.h"
#include "pxbox/list_items.h"

namespace portalix {

namespace {

constexpr size_t kColumnGap = 2;

}  // namespace

void TaggedItems::add(std::string_view tag, std::string_view text) {
    tags_.emplace_back(tag);
    shownTags_.push_back(ArgumentText(tag));
    shownTexts_.push_back(ArgumentText(text));
    on_.push_back(false);
    rows_.clear();
}

void TaggedItems::layOut() const {
    size_t widest = 0;
    for (const auto& tag : shownTags_) widest = std::max(widest, tag.size());
    rows_.clear();
    rows_.reserve(tags_.size());
    for (size_t k = 0; k < tags_.size(); ++k) {
        std::string row = marks_ == Marks::None ? "" : marks_ == Marks::Many ? "[ ] " : "( ) ";
        row += shownTags_[k];
        if (!shownTexts_[k].empty()) {
            // Pads the tag to the widest one plus the gap: after a 4-column mark, a 2-character
            // tag beside a widest of 5 gives 6 + 5 - 2 + 2 = 11, where every text starts.
            row.resize(row.size() + widest - shownTags_[k].size() + kColumnGap, ' ');
            row += shownTexts_[k];
        }
        if (row.size() > widest_) {
            row.resize(widest_);
            row.back() = ListItems::kCutMark;
        }
        rows_.push_back(std::move(row));
        showMark(k);
    }
}

// Before the layout there is no row to mark; layOut() calls this after pushing each row, so marks
// set earlier still appear.
void TaggedItems::showMark(size_t k) const {
    if (marks_ != Marks::None && k < rows_.size())
        rows_[k][1] = !on_[k] ? ' ' : marks_ == Marks::Many ? 'X' : '*';
}

std::string_view TaggedItems::text(int k) const {
    if (rows_.size() != tags_.size()) layOut();
    if (k < 0 || k >= size()) return {};
    return rows_[static_cast<size_t>(k)];
}

int TaggedItems::find(std::string_view tag) const {
    const auto found = std::find(tags_.begin(), tags_.end(), tag);
    return found == tags_.end() ? -1 : static_cast<int>(found - tags_.begin());
}

void TaggedItems::toggle(int k) {
    // In a radio list this leaves an item that is already on as it is; in a menu setOn() does
    // nothing.
    if (marks_ != Marks::Many) {
        setOn(k);
        return;
    }
    const auto i = static_cast<size_t>(k);
    on_.at(i) = !on_.at(i);
    showMark(i);
}

void TaggedItems::setOn(int k) {
    if (marks_ == Marks::None) return;
    if (marks_ == Marks::One)
        for (size_t i = 0; i < on_.size(); ++i)
            if (on_[i]) {
                on_[i] = false;
                showMark(i);
            }
    const auto i = static_cast<size_t>(k);
    on_.at(i) = true;
    showMark(i);
}

}  // namespace portalix
