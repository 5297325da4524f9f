/*
 * Hands the collected text to the stream and remembers the first failure, after which later text
 * is dropped unwritten.
 */
#include "balornix/output_buffer.h"

#include <cerrno>

namespace portalix {

OutputBuffer::OutputBuffer(std::FILE* out) : out_(out) {
    // Room for twice the flush mark, so a text that overshoots the mark by less than that needs no
    // new allocation.
    text_.reserve(2 * kFlushAt);
}

bool OutputBuffer::flush() {
    if (!text_.empty() && !failed_) {
        failed_ = std::fwrite(text_.data(), 1, text_.size(), out_) != text_.size();
    }
    text_.clear();
    if (!failed_) failed_ = std::fflush(out_) != 0;
    if (failed_ && error_ == 0) error_ = errno ? errno : EIO;
    return !failed_;
}

}  // namespace portalix
