#include "pxbox/list_items.h"

#include "platform/cp437.h"
#include "pxbox/argument_text.h"

namespace portalix {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The UTF-8 text whose shown form is `shown`, when nothing was lost.
std::string GivenFromShown(std::string_view shown) {
    std::string text;
    text.reserve(shown.size());
    for (char c : shown) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80)
            text += c;
        else
            AppendUtf8(text, cp437ToUnicode(code));
    }
    return text;
}

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            return false;
    return true;
}

}  // namespace

void ListItems::add(std::string_view utf8) {
    const auto k = static_cast<uint32_t>(ends_.size());
    if (IsAscii(utf8) && utf8.size() <= kWidest) {
        // The common case: shown as given.
        shown_ += utf8;
    } else {
        std::string shown = ArgumentText(utf8);
        if (shown.size() > kWidest) {
            shown.resize(kWidest);
            shown.back() = kCutMark;
        }
        if (GivenFromShown(shown) != utf8) given_.emplace(k, utf8);
        shown_ += shown;
    }
    ends_.push_back(static_cast<uint32_t>(shown_.size()));
}

std::string_view ListItems::shown(int k) const {
    if (k < 0 || k >= size()) return {};
    const auto i = static_cast<size_t>(k);
    const uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(shown_).substr(begin, ends_[i] - begin);
}

std::string ListItems::given(int k) const {
    if (auto found = given_.find(static_cast<uint32_t>(k)); found != given_.end())
        return found->second;
    return GivenFromShown(shown(k));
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

void AddLines(ListItems& items, std::string_view text) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        items.add(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

}  // namespace portalix
