#include "pxbox/text_box.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "pxbox/argument_text.h"
#include "text/colours.h"
#include "toolkit/key_texts.h"
#include "toolkit/mouse_services.h"
#include "toolkit/reject_sound.h"
#include "toolkit/toolkit_base.h"

namespace portalix {

namespace {

// The window: the page less a row and a column of the backdrop around it.
constexpr int kTop = 3, kLeft = 3, kBottom = pc::kRows - 2, kRight = pc::kColumns - 2;
constexpr int kRows = kBottom - kTop + 1;
constexpr size_t kColumns = kRight - kLeft + 1;
constexpr size_t kTabStop = 8;
// The most of a file read: far more than anyone scrolls through, little
// enough to hold in memory however short its lines.
constexpr uintmax_t kMostBytes = 16 * 1024 * 1024;
// How often a followed file is looked at while nothing else happens.
constexpr double kFollowSeconds = 0.5;

// The lines of a file as the screen shows them, read on as the file grows:
// the shown texts one after another in one buffer, and where each ends.
class FileLines {
  public:
    explicit FileLines(std::string path) : path_(std::move(path)) {}

    // Reads what was added since the last time; true when lines changed.
    bool readOn() {
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(path_, error);
        if (error || size == read_ || cut_) return false;
        if (size < read_) {  // cut short: read again from the start
            shown_.clear();
            ends_.clear();
            tail_.clear();
            read_ = 0;
        }
        const uintmax_t wanted = std::min(size, kMostBytes) - std::min(read_, kMostBytes);
        std::ifstream in(path_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(read_));
        std::string piece(static_cast<size_t>(wanted), '\0');
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        piece.resize(static_cast<size_t>(in.gcount()));
        read_ += piece.size();
        take(piece);
        if (size > kMostBytes) {
            cut_ = true;
            add("... (the rest of the file, past 16 MiB, is not shown)");
        }
        return !piece.empty() || cut_;
    }

    int count() const { return static_cast<int>(ends_.size()); }
    std::string_view line(int k) const {
        const auto i = static_cast<size_t>(k);
        const size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(shown_).substr(begin, ends_[i] - begin);
    }

  private:
    // Lines end at a line feed; the last one, without one yet, may go on
    // in the next piece.  Of a long line only what can show is kept.
    void take(const std::string& piece) {
        const size_t keep = 4 * kColumns;  // tabs may take it below the width
        size_t start = 0;
        while (start < piece.size()) {
            const size_t end = std::min(piece.find('\n', start), piece.size());
            if (partial_) {
                ends_.pop_back();  // the last line goes on: it is shown again whole
                shown_.resize(ends_.empty() ? 0 : ends_.back());
            } else {
                tail_.clear();
            }
            if (tail_.size() < keep)
                tail_ += piece.substr(start, std::min(end - start, keep - tail_.size()));
            add(tail_);
            partial_ = end == piece.size();
            start = end + 1;
        }
    }

    // Tabs to the next stop, a line end's CR dropped, cut at the window's width.
    void add(std::string_view raw) {
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        std::string expanded;
        for (char c : raw) {
            if (c == '\t')
                expanded.resize((expanded.size() / kTabStop + 1) * kTabStop, ' ');
            else
                expanded += c;
        }
        std::string shown = ArgumentText(expanded);
        if (shown.size() > kColumns) shown.resize(kColumns);
        shown_ += shown;
        ends_.push_back(static_cast<uint32_t>(shown_.size()));
    }

    std::string path_;
    uintmax_t read_ = 0;
    std::string shown_;
    std::vector<uint32_t> ends_;
    std::string tail_;      // the last line as read, while it has no line end
    bool partial_ = false;  // the last line has no line end yet
    bool cut_ = false;      // the file was longer than is read
};

}  // namespace

std::optional<std::string> TextFileProblem(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) return error.message();
    if (!std::filesystem::is_regular_file(status)) return "not a plain file";
    if (!std::ifstream(path)) return "cannot be read";
    return std::nullopt;
}

bool TextBox(Machine& m, const TextRequest& r) {
    const int16_t attribute = WindowAttribute(kColourNumbers[0], kColourNumbers[7]);
    DrawWindow(m, kTop, kLeft, kBottom, kRight, 1, kColourNumbers[0], kColourNumbers[7], 1,
               r.title);
    FileLines file(r.file);
    file.readOn();
    int first = 0;
    const auto lastFirst = [&] { return std::max(file.count() - kRows, 0); };
    const auto draw = [&] {
        for (int row = 0; row < kRows; ++row) {
            std::string text(first + row < file.count() ? file.line(first + row) : "");
            text.resize(kColumns, ' ');
            WriteAt(m, text, kTop + row, kLeft, attribute);
        }
    };
    int16_t mouse = 0;
    MouseReset(m, mouse);
    draw();
    MouseShow(m);
    bool accepted = false;
    for (;;) {
        if (mouse != 0 && PressesPending(m)) {
            const TextCell at = PointerCell(m);
            if (!Zone{kTop - 1, kLeft - 1, kBottom + 1, kRight + 1}.contains(at.row, at.column))
                break;
        }
        const std::string key = m.readKey();
        const int before = first;
        if (key.empty()) {
            m.idle(r.follow ? kFollowSeconds : kInputIdleSeconds);
            // At the end the view stays at the end as lines come.
            const bool atEnd = first == lastFirst();
            if (r.follow && file.readOn()) {
                if (atEnd) first = lastFirst();
                draw();
            }
            continue;
        }
        if (key == keys::kEnter) {
            accepted = true;
            break;
        }
        if (key == keys::kEsc) break;
        if (key == keys::kDown)
            first = std::min(first + 1, lastFirst());
        else if (key == keys::kUp)
            first = std::max(first - 1, 0);
        else if (key == keys::kPageDown || key == " ")
            first = std::min(first + kRows, lastFirst());
        else if (key == keys::kPageUp)
            first = std::max(first - kRows, 0);
        else if (key == keys::kHome)
            first = 0;
        else if (key == keys::kEnd)
            first = lastFirst();
        if (first == before) {
            RejectSound(m);
            continue;
        }
        MouseHide(m);
        draw();
        MouseShow(m);
    }
    MouseHide(m);
    return accepted;
}

}  // namespace portalix
