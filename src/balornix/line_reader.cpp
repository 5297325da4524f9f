/*
 * Splits a stream into numbered lines using one buffer that is reused throughout. next() looks for
 * a line end in the bytes held and calls fill() when there is none; fill() first moves the
 * unfinished line to the front. The text handed out is a view into that buffer, so it holds good
 * only until next() is called again.
 */
#include "balornix/line_reader.h"

#include <cerrno>
#include <cstring>

#include "platform/stream_input.h"

namespace portalix {

namespace {

constexpr size_t kChunk = 64 * 1024;

std::string_view WithoutLineEnd(const char* first, size_t size) {
    if (size > 0 && first[size - 1] == '\r') --size;
    return {first, size};
}

}  // namespace

// The extra kChunk guarantees room: next() calls fill() with at most longest_ bytes held, so at
// least 64 KiB are free for each read.
LineReader::LineReader(std::FILE* in, size_t longestLine)
    : in_(in), longest_(longestLine), buffer_(longestLine + kChunk) {}

bool LineReader::fill() {
    if (eof_) return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (beforeWait) beforeWait();
    const long got = ReadAvailable(in_, buffer_.data() + end_, buffer_.size() - end_);
    // Zero is the end and a negative count a failure. errno is read at once, before another call
    // can change it.
    if (got <= 0) {
        eof_ = true;
        failed_ = got < 0;
        error_ = failed_ ? errno : 0;
        return false;
    }
    end_ += static_cast<size_t>(got);
    return true;
}

std::string LineReader::failure() const {
    const std::string what = "standard input could not be read";
    return error_ != 0 ? what + ": " + std::strerror(error_) : what;
}

bool LineReader::next(InputLine& line) {
    bool skipping = false;  // the rest of a line that is too long
    size_t scanned = begin_;
    for (;;) {
        const char* data = buffer_.data();
        const void* found = std::memchr(data + scanned, '\n', end_ - scanned);
        if (found) {
            const size_t at = static_cast<const char*>(found) - data;
            line.number = ++number_;
            line.tooLong = skipping;
            line.text = skipping ? std::string_view{} : WithoutLineEnd(data + begin_, at - begin_);
            begin_ = at + 1;
            return true;
        }
        // The bytes held are dropped and reading goes on to the line end; the line is still
        // counted and returned, with empty text.
        if (end_ - begin_ > longest_) {
            skipping = true;
            begin_ = end_ = 0;
        }
        const size_t held = end_ - begin_;
        if (!fill()) {
            // Input that ends with a line end leaves nothing held, so no empty line is added:
            // "a\nb\n" and "a\nb" both give two lines.
            if (held == 0 && !skipping) return false;
            // The last line had no line end.
            line.number = ++number_;
            line.tooLong = skipping;
            line.text =
                skipping ? std::string_view{} : WithoutLineEnd(buffer_.data() + begin_, held);
            begin_ = end_;
            return true;
        }
        scanned = held;  // fill() moved the held part to the front
        if (skipping) scanned = 0;
    }
}

}  // namespace portalix
