// Reading a stream as its data comes: what is there, up to a limit, waiting
// only while nothing is.  A terminal gives each line as it is typed, a pipe
// or a file a buffer full, so a filter can answer line by line and still
// read large pieces.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <streambuf>

namespace portalix {

// Bytes read into `into` (at most `most`); 0 at the end; -1 on an error.
// Streams without a descriptor (in memory) are read with fread.
long ReadAvailable(std::FILE* in, char* into, std::size_t most);

// A stream buffer over an open descriptor that knows whether more input is
// at hand: in_avail() is positive while a read would not wait (data, or
// the end), so a reader can take all that is waiting before it pauses,
// on a pipe or a terminal as on a file.
class DescriptorInput : public std::streambuf {
  public:
    explicit DescriptorInput(int fd) : fd_(fd) {}

  protected:
    int_type underflow() override;
    std::streamsize showmanyc() override;

  private:
    int fd_;
    std::array<char, 4096> buffer_{};
};

}  // namespace portalix
