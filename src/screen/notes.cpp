#include "screen/notes.h"

#include <cstring>
#include <deque>
#include <vector>

#include "screen/file_channel.h"
#include "screen/frame_pace.h"
#include "text/text_screen.h"

namespace portalix {
namespace {

constexpr char kEndOfText = 0x1A;
constexpr std::size_t kReadSize = 1 << 20;
// Rows of typing kept back before older lines are dropped: more than the 24
// rows of the scrolling window, so what is dropped would have scrolled away.
constexpr long kKeptRows = 26;
// A line longer than this is handed on in whole rows.
constexpr std::size_t kLongLine = 64 * pc::kColumns;
// Each line typed is shown as a frame of its own, for a second of the
// display at most: after that the rest comes at once.
constexpr long kPacedFrames = 70;

// Codes that act instead of showing a glyph; lines holding them move the
// cursor in ways that cannot be foreseen, so they are always typed.
bool Acts(char c) {
    switch (c) {
        case 7:
        case 11:
        case 12:
        case 28:
        case 29:
        case 30:
        case 31:
            return true;
        default:
            return false;
    }
}

// Types lines the way WriteLine would, but leaves out lines that are
// certain to scroll off the window before the end: a huge notes file shows
// its last rows at once instead of at the speed of the screen.
//
// Only plain typing is left out: text of glyphs and tabs that starts at
// the bottom row, column 1.  Each such row pushes everything above it up by
// one row, so a piece followed by more than a window's height of rows
// cannot be seen at the end, and the rows written after it do not depend
// on it.
class Typist {
  public:
    explicit Typist(Machine& m) : m_(m), pace_(m, kPacedFrames) {}

    void add(const char* bytes, std::size_t n) {
        if (n == 0) return;
        pending_ = true;
        if (!direct_) {
            for (std::size_t i = 0; i < n && !direct_; ++i) direct_ = Acts(bytes[i]);
            if (direct_) {
                flush();
                WriteText(m_, line_);
                line_.clear();
            }
        }
        if (direct_) {
            WriteText(m_, std::string_view(bytes, n));
            return;
        }
        tabs_ = tabs_ || std::memchr(bytes, '\t', n) != nullptr;
        line_.append(bytes, n);
        if (line_.size() > kLongLine) splitLongLine();
    }

    void endLine() {
        if (direct_) {
            WriteLine(m_, "");
            pace_.step();
        } else {
            long rows = std::max<long>(
                1, (static_cast<long>(line_.size()) + pc::kColumns - 1) / pc::kColumns);
            push({std::move(line_), true, rows});
        }
        line_.clear();
        tabs_ = direct_ = pending_ = false;
    }

    void finish() {
        if (pending_) endLine();
        flush();
    }

  private:
    struct Piece {
        std::string text;
        bool lineEnd;
        long rows;  // rows the piece moves the cursor on by, at least
    };

    void splitLongLine() {
        if (tabs_) {
            // Where tabs fall cannot be counted in whole rows: type it all.
            flush();
            WriteText(m_, line_);
            line_.clear();
            direct_ = true;
            return;
        }
        std::size_t rows = line_.size() / pc::kColumns;
        push({line_.substr(0, rows * pc::kColumns), false, static_cast<long>(rows) - 1});
        line_.erase(0, rows * pc::kColumns);
    }

    void push(Piece piece) {
        if (queue_.empty() && !(CursorRow(m_) == pc::kRows - 1 && CursorColumn(m_) == 1)) {
            type(piece);
            return;
        }
        queuedRows_ += piece.rows;
        queue_.push_back(std::move(piece));
        while (queuedRows_ - queue_.front().rows >= kKeptRows) {
            queuedRows_ -= queue_.front().rows;
            queue_.pop_front();
        }
    }

    void flush() {
        for (const Piece& piece : queue_) type(piece);
        queue_.clear();
        queuedRows_ = 0;
    }

    void type(const Piece& piece) {
        if (piece.lineEnd)
            WriteLine(m_, piece.text);
        else
            WriteText(m_, piece.text);
        pace_.step();
    }

    Machine& m_;
    FramePace pace_;
    std::deque<Piece> queue_;
    long queuedRows_ = 0;
    std::string line_;
    bool tabs_ = false;
    bool direct_ = false;   // the line is typed as it comes
    bool pending_ = false;  // bytes seen since the last line end
};

}  // namespace

void ShowNotes(Machine& m) {
    FileChannel file(m.files(), kNotesFile, OpenMode::Input);
    Typist typist(m);
    std::vector<char> buffer(kReadSize);
    bool afterCr = false;
    for (bool end = false; !end;) {
        std::size_t got = file.read(buffer.data(), buffer.size());
        if (got < buffer.size()) end = true;
        if (const void* stop = std::memchr(buffer.data(), kEndOfText, got)) {
            got = static_cast<std::size_t>(static_cast<const char*>(stop) - buffer.data());
            end = true;
        }
        const char* p = buffer.data();
        const char* last = p + got;
        while (p < last) {
            const char* lineEnd = p;
            while (lineEnd < last && *lineEnd != '\r' && *lineEnd != '\n') ++lineEnd;
            typist.add(p, static_cast<std::size_t>(lineEnd - p));
            if (lineEnd > p) afterCr = false;
            if (lineEnd == last) break;
            // The LF of a CR LF pair was ended with its CR.
            if (!(*lineEnd == '\n' && afterCr)) typist.endLine();
            afterCr = *lineEnd == '\r';
            p = lineEnd + 1;
        }
    }
    typist.finish();
    file.close();
}

}  // namespace portalix
