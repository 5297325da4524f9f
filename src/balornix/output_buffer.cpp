#include "balornix/output_buffer.h"

namespace portalix {

OutputBuffer::OutputBuffer(std::FILE* out) : out_(out) {
    text_.reserve(2 * kFlushAt);
}

bool OutputBuffer::flush() {
    if (!text_.empty() && !failed_) {
        failed_ = std::fwrite(text_.data(), 1, text_.size(), out_) != text_.size();
    }
    text_.clear();
    if (!failed_) failed_ = std::fflush(out_) != 0;
    return !failed_;
}

}  // namespace portalix
