// Text collected in one buffer and written in large pieces, so that a
// stream of short answers costs few writes; a failed write is remembered.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace portalix {

class OutputBuffer {
  public:
    explicit OutputBuffer(std::FILE* out);
    ~OutputBuffer() { flush(); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // The buffer itself, for formatting in place; call done() after.
    std::string& text() { return text_; }
    void done() {
        if (text_.size() >= kFlushAt) flush();
    }
    void put(std::string_view s) {
        text_.append(s);
        done();
    }
    // False once anything failed to be written.
    bool flush();
    // A write failed: nothing more is written, and a command stops there.
    bool failed() const { return failed_; }
    int error() const { return error_; }  // errno of the failed write

  private:
    static constexpr size_t kFlushAt = 32 * 1024;
    std::FILE* out_;
    std::string text_;
    bool failed_ = false;
    int error_ = 0;
};

}  // namespace portalix
