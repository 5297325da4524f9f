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
struct TextWindow {
    int top = 3, left = 3, bottom, right;
    explicit TextWindow(PageSize page) : bottom(page.rows - 2), right(page.columns - 2) {}
    int rows() const { return bottom - top + 1; }
    size_t columns() const { return static_cast<size_t>(right - left + 1); }
};
constexpr size_t kTabStop = 8;
// The most read, of a file and of those that take its name while it is
// followed: far more than anyone scrolls through, little enough to hold in
// memory however short its lines.
constexpr uintmax_t kMostBytes = 16 * 1024 * 1024;

// The lines of a file as the screen shows them, read on as the file grows:
// the shown texts one after another in one buffer, and where each ends.
// The file is followed by its name: when another file takes the name (a
// log turned over) or the file is cut short, a line says so and what the
// name holds now follows from its start; the lines before stay.
class FileLines {
  public:
    // Lines are cut to `columns`, the window's width.
    FileLines(std::string path, size_t columns) : path_(std::move(path)), columns_(columns) {}

    // Reads what was added since the last time; true when lines changed.
    bool readOn() {
        if (cut_) return false;
        if (!in_.is_open()) in_.open(path_, std::ios::binary);
        in_.clear();
        in_.seekg(0, std::ios::end);
        const std::streamoff end = in_.tellg();
        if (end < 0) return false;
        const auto size = static_cast<uintmax_t>(end);
        const bool shorter = size < read_;
        if (shorter) restart("... (the file was cut short: read again from its start)");
        if (size == read_) return shorter;
        const uintmax_t wanted = std::min(size - read_, kMostBytes - taken_);
        in_.seekg(static_cast<std::streamoff>(read_));
        std::string piece(static_cast<size_t>(wanted), '\0');
        in_.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        piece.resize(static_cast<size_t>(in_.gcount()));
        read_ += piece.size();
        taken_ += piece.size();
        take(piece);
        if (size > read_ && taken_ == kMostBytes) {
            cut_ = true;
            add("... (the rest of the file, past 16 MiB, is not shown)");
        }
        return shorter || !piece.empty() || cut_;
    }

    // Takes in what became of the file; true when lines changed.
    bool follow(FileNews news) {
        if (cut_) return false;
        switch (news) {
            case FileNews::None:
                return false;
            case FileNews::Changed:
                return readOn();
            case FileNews::Gone:
                if (gone_) return false;
                leave();
                gone_ = true;
                restart("... (the file was moved or removed)");
                return true;
            case FileNews::Replaced:
                leave();
                if (TextFileProblem(path_)) {
                    gone_ = true;
                    restart("... (the name stands for no plain file now)");
                    return true;
                }
                restart(gone_ ? "... (a new file of the name, from its start)"
                              : "... (the file was replaced: the new one from its start)");
                gone_ = false;
                readOn();
                return true;
        }
        return false;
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
        const size_t keep = 4 * columns_;  // tabs may take it below the width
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
        if (shown.size() > columns_) shown.resize(columns_);
        shown_ += shown;
        ends_.push_back(static_cast<uint32_t>(shown_.size()));
    }

    // The file that had the name is done with, its last lines read: they
    // were written before it was moved, removed or replaced.
    void leave() {
        if (in_.is_open()) readOn();
        in_.close();
    }

    // A line that says what became of the file; what is read next is
    // read from the start.
    void restart(std::string_view why) {
        add(why);
        partial_ = false;
        read_ = 0;
    }

    std::string path_;
    size_t columns_;
    std::ifstream in_;     // the file that has the name, or had it
    uintmax_t read_ = 0;   // of the file that has the name now
    uintmax_t taken_ = 0;  // of all files read
    bool gone_ = false;    // the name stands for no plain file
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
    const TextWindow w(m.pageSize());
    DrawWindow(m, w.top, w.left, w.bottom, w.right, 1, kColourNumbers[0], kColourNumbers[7], 1,
               r.title);
    // Followed from before the first read: no change after it goes unseen.
    if (r.follow) m.idleWatching(r.file, 0);
    FileLines file(r.file, w.columns());
    file.readOn();
    int first = 0;
    const auto lastFirst = [&] { return std::max(file.count() - w.rows(), 0); };
    const auto draw = [&] {
        for (int row = 0; row < w.rows(); ++row) {
            std::string text(first + row < file.count() ? file.line(first + row) : "");
            text.resize(w.columns(), ' ');
            WriteAt(m, text, w.top + row, w.left, attribute);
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
            if (!Zone{w.top - 1, w.left - 1, w.bottom + 1, w.right + 1}.contains(at.row, at.column))
                break;
        }
        const std::string key = m.readKey();
        const int before = first;
        if (key.empty()) {
            if (!r.follow) {
                m.idle(kInputIdleSeconds);
                continue;
            }
            // Nothing to do until a key, a click or a change to the file.
            const FileNews news = m.idleWatching(r.file, kInputIdleSeconds);
            // At the end the view stays at the end as lines come.
            const bool atEnd = first == lastFirst();
            if (file.follow(news)) {
                if (atEnd) first = lastFirst();
                MouseHide(m);
                draw();
                MouseShow(m);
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
            first = std::min(first + w.rows(), lastFirst());
        else if (key == keys::kPageUp)
            first = std::max(first - w.rows(), 0);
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
