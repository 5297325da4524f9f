/*
 * Reads a list's items from a stream in bounded pieces and splits them into lines. A named file is
 * checked first, then goes through the same stream reader as standard input; the reader counts
 * bytes against the limit and hands each piece to the line splitter, which carries an unfinished
 * line over to the next piece. Failures come back as text, and no value means success.
 */
#include "pxbox/item_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/stream_input.h"

namespace portalix {

namespace {

constexpr size_t kPiece = 64 * 1024;

std::string ByteCount(uint64_t bytes) {
    constexpr uint64_t kMiB = 1024 * 1024;
    if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

void ItemLines::take(std::string_view bytes) {
    for (size_t end; (end = bytes.find('\n')) != std::string_view::npos;
         bytes.remove_prefix(end + 1)) {
        if (pending_.empty()) {
            add(bytes.substr(0, end));  // the common case: a whole line in this piece
        } else {
            pending_.append(bytes.substr(0, end));
            add(pending_);
            pending_.clear();
        }
    }
    // What follows the last line end waits here for the next piece or for finish().
    pending_.append(bytes);
}

void ItemLines::finish() {
    if (!pending_.empty()) add(pending_);
    pending_.clear();
}

void ItemLines::add(std::string_view line) {
    // Set only when an item beyond the most arrives, so a list of exactly that many is still
    // accepted.
    if (items_.size() == ListItems::kMost) {
        full_ = true;
        return;
    }
    // Stripped from the joined line, so a CR at the end of one piece and its LF at the start of
    // the next still count as one line end.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    items_.add(line);
}

std::string TooMuchInput(uint64_t limit) {
    return "more than " + ByteCount(limit) + " of items (--max-input raises the limit)";
}

// After a failure `items` may already hold the lines read before it.
std::optional<std::string> ReadItemStream(std::FILE* in, uint64_t limit, ListItems& items) {
    ItemLines lines(items);
    std::string piece(kPiece, '\0');
    uint64_t total = 0;
    for (;;) {
        // One byte beyond the limit tells a stream that goes on from one
        // that ends there.
        const auto most = static_cast<size_t>(std::min<uint64_t>(kPiece, limit - total + 1));
        const long got = ReadAvailable(in, piece.data(), most);
        if (got < 0) return std::strerror(errno);
        if (got == 0) break;
        total += static_cast<uint64_t>(got);
        // With a limit of 10 and 10 bytes read, one more byte is asked for: getting none ends the
        // input normally, getting it makes 11 and is refused.
        if (total > limit) return TooMuchInput(limit);
        lines.take(std::string_view(piece).substr(0, static_cast<size_t>(got)));
        if (lines.full()) break;
    }
    lines.finish();
    if (lines.full())
        return "more than " + std::to_string(ListItems::kMost) + " items, the most a list holds";
    return std::nullopt;
}

std::optional<std::string> ReadItemFile(const std::string& name, uint64_t limit, ListItems& items) {
    if (name == "-") return ReadItemStream(stdin, limit, items);
    std::error_code error;
    // An error here is not reported: a missing file is neither kind below, and fopen then gives
    // the reason.
    const auto status = std::filesystem::status(name, error);
    if (std::filesystem::is_directory(status)) return std::strerror(EISDIR);
    if (std::filesystem::is_regular_file(status)) {
        // A plain file's size is known (a device's or a pipe's is not): a
        // long list is then held in one piece.
        const uint64_t size = std::filesystem::file_size(name, error);
        if (!error && size > limit) return TooMuchInput(limit);
        if (!error) items.reserve(static_cast<size_t>(size));
    }
    errno = 0;
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr) return std::strerror(errno != 0 ? errno : ENOENT);
    auto failure = ReadItemStream(file, limit, items);
    std::fclose(file);
    return failure;
}

}  // namespace portalix
