// Lines of standard input one at a time through one fixed buffer, so reading
// a million formulas takes no more memory than reading one.  Input is taken
// as it comes (a terminal's line as soon as it is typed).
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace portalix {

struct InputLine {
    std::string_view text;  // without its line end; valid until the next read
    size_t number = 0;      // 1-based
    bool tooLong = false;   // longer than the reader holds: text is empty
};

class LineReader {
  public:
    static constexpr size_t kLongestLine = 64 * 1024;

    explicit LineReader(std::FILE* in, size_t longestLine = kLongestLine);

    // False at the end of the input.  A read error ends the input and is
    // told by failed().
    bool next(InputLine& line);
    bool failed() const { return failed_; }
    // What went wrong, for the message: "standard input could not be
    // read: Is a directory".
    std::string failure() const;

    // Called before the reader may have to wait for more input: the place
    // to write out the answers so far.
    std::function<void()> beforeWait;

  private:
    bool fill();  // false when nothing more came

    std::FILE* in_;
    size_t longest_;
    std::vector<char> buffer_;
    size_t begin_ = 0, end_ = 0;
    size_t number_ = 0;
    bool eof_ = false, failed_ = false;
    int error_ = 0;  // errno of the failed read
};

}  // namespace portalix
