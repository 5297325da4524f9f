// The items --file names, one a line, read as they come through a bounded
// buffer: a file, a pipe, a FIFO, a device or standard input ("-"), and
// never more than a limit in all, so that an endless stream (/dev/zero,
// `yes`) is stopped with a message instead of filling the memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "pxbox/list_items.h"

namespace portalix {

// Bytes made into items as they come, in pieces of any size: LF or CR LF
// ends an item, and the end of the input ends the last one.
class ItemLines {
  public:
    explicit ItemLines(ListItems& items) : items_(items) {}

    void take(std::string_view bytes);
    // The last line, when the input does not end with a line end.
    void finish();
    // Whether items were left out: the list already held the most it can.
    bool full() const { return full_; }

  private:
    void add(std::string_view line);

    ListItems& items_;
    std::string pending_;  // a line begun in an earlier piece
    bool full_ = false;
};

// Why more than `limit` bytes cannot be taken.
std::string TooMuchInput(uint64_t limit);

// Adds the lines of `in` to `items`; the reason when they could not all be
// read, or when there are more than `limit` bytes of them.
std::optional<std::string> ReadItemStream(std::FILE* in, uint64_t limit, ListItems& items);

// The same for a named file ("-" standard input).  A directory is refused;
// a file known to be longer than `limit` is refused before it is read.
std::optional<std::string> ReadItemFile(const std::string& name, uint64_t limit, ListItems& items);

}  // namespace portalix
