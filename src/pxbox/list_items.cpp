/*
 * Packs the shown texts end to end in one buffer, beside a list of where each ends. A given text
 * is stored, under its item's index, only when converting the shown one back does not yield it.
 * Lookups by given text therefore rebuild most candidates as they go.
 */
#include "pxbox/list_items.h"

#include "pxbox/argument_text.h"

namespace portalix {

namespace {

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            return false;
    return true;
}

}  // namespace

bool ListItems::Shown(std::string_view utf8, std::string& shown) const {
    shown = ArgumentText(utf8);
    if (shown.size() > widest_) {
        shown.resize(widest_);
        shown.back() = kCutMark;
    }
    return ScreenTextUtf8(shown) != utf8;
}

void ListItems::add(std::string_view utf8) {
    if (IsAscii(utf8) && utf8.size() <= widest_) {
        shown_ += utf8;  // the common case, with no text in between
    } else {
        std::string shown;
        // The index is the one this item is about to get, so this must run before its end is
        // pushed.
        if (Shown(utf8, shown)) given_.emplace(static_cast<uint32_t>(ends_.size()), utf8);
        shown_ += shown;
    }
    ends_.push_back(static_cast<uint32_t>(shown_.size()));
}

std::string_view ListItems::shown(int k) const {
    if (k < 0 || k >= size()) return {};
    const auto i = static_cast<size_t>(k);
    // After "ab" and "cde" the ends are 2 and 5, so item 1 is the 3 bytes from 2.
    const uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(shown_).substr(begin, ends_[i] - begin);
}

std::string ListItems::given(int k) const {
    if (auto found = given_.find(static_cast<uint32_t>(k)); found != given_.end())
        return found->second;
    return ScreenTextUtf8(shown(k));
}

int ListItems::find(std::string_view utf8) const {
    for (int k = 0; k < size(); ++k)
        if (given(k) == utf8) return k;
    return -1;
}

std::vector<std::string> ListItems::shownTexts() const {
    std::vector<std::string> texts;
    texts.reserve(ends_.size());
    for (int k = 0; k < size(); ++k) texts.emplace_back(shown(k));
    return texts;
}

}  // namespace portalix
