#include "pxbox/text_box.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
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
// The most of a file read: far more than anyone scrolls through.
constexpr uintmax_t kMostBytes = 64 * 1024 * 1024;
// How often a followed file is looked at while nothing else happens.
constexpr double kFollowSeconds = 0.5;

// The lines of a file as the screen shows them, read on as the file grows.
class FileLines {
  public:
    explicit FileLines(std::string path) : path_(std::move(path)) {}

    // Reads what was added since the last time; true when lines changed.
    bool readOn() {
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(path_, error);
        if (error || size == read_) return false;
        if (size < read_) {  // cut short: read again from the start
            lines_.clear();
            read_ = 0;
            partial_ = false;
        }
        std::ifstream in(path_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(read_));
        std::string piece(static_cast<size_t>(std::min(size, kMostBytes) - std::min(read_, size)),
                          '\0');
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        piece.resize(static_cast<size_t>(in.gcount()));
        read_ += piece.size();
        take(piece);
        return !piece.empty();
    }

    int count() const { return static_cast<int>(lines_.size()); }
    const std::string& line(int k) const { return lines_[static_cast<size_t>(k)]; }

  private:
    // Tabs to the next stop, the line cut at the window's width.
    void take(const std::string& piece) {
        size_t start = 0;
        while (start < piece.size()) {
            const size_t end = std::min(piece.find('\n', start), piece.size());
            std::string text = piece.substr(start, end - start);
            if (!text.empty() && text.back() == '\r') text.pop_back();
            if (partial_) {
                text = raw_.back() + text;
                raw_.pop_back();
                lines_.pop_back();
            }
            raw_.push_back(text);
            lines_.push_back(Shown(text));
            partial_ = end == piece.size();
            start = end + 1;
        }
    }

    static std::string Shown(const std::string& raw) {
        std::string expanded;
        for (char c : raw) {
            if (c == '\t')
                expanded.resize((expanded.size() / kTabStop + 1) * kTabStop, ' ');
            else
                expanded += c;
            if (expanded.size() > 4 * kColumns) break;  // past any width shown
        }
        std::string shown = ArgumentText(expanded);
        if (shown.size() > kColumns) shown.resize(kColumns);
        return shown;
    }

    std::string path_;
    uintmax_t read_ = 0;
    std::vector<std::string> raw_, lines_;  // the last raw line may go on
    bool partial_ = false;                  // the last line has no line end yet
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
            std::string text = first + row < file.count() ? file.line(first + row) : "";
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
