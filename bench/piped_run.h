// A program run without a terminal: standard input from a file, standard
// output to a file or read back through a pipe, with its wall time and its
// own resource usage (wait4).
#pragma once

#include <sys/resource.h>

#include <string>
#include <vector>

namespace bench {

struct PipedRun {
    bool ok = false;          // started and ended with status 0
    double seconds = 0;       // launch to exit
    double firstOutput = -1;  // launch to the first byte on a pipe
    rusage usage{};
};

// Standard output to `outputPath` (such as /dev/null), standard error to
// `errorPath`.
PipedRun RunToFile(const std::vector<std::string>& argv, const std::string& inputPath,
                   const std::string& outputPath, const std::string& errorPath = "/dev/null");

// Standard output through a pipe, timed to its first byte.
PipedRun RunToFirstOutput(const std::vector<std::string>& argv);

// A filter fed `input` line by line through a pipe, its answers counted
// from another: at each checkpoint (a number of lines answered, one answer
// a line) the peak resident memory of its own image (VmHWM, kB), read
// while it waits for more input.  wait4's figure would count the bench's
// image the child was spawned from.  Empty when the run failed.
std::vector<long> PeakAtCheckpoints(const std::vector<std::string>& argv,
                                    const std::string& inputPath,
                                    const std::vector<long>& checkpoints);

}  // namespace bench
