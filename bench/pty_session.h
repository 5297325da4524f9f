// One program run in a pseudo-terminal of a fixed size, with every byte it
// sends recorded as the read() chunks they arrived in, each with its time.
// Keys are written into the terminal on demand; a cursor position request is
// answered so that programs asking for it need not wait out a timeout.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct Chunk {
    double time = 0;  // seconds since the launch
    std::string data;
};

struct LaunchOptions {
    std::vector<std::string> argv;
    std::vector<std::string> extraEnv;  // NAME=VALUE, added to the fixed environment
    std::string directory;              // working directory; empty: the driver's
    int rows = 25, columns = 80;
    bool controllingTerminal = true;  // the pty becomes the child's /dev/tty
    bool stdoutToPipe = false;        // standard output captured as the result
    bool stderrToPipe = false;        // standard error captured as the result
};

class PtySession {
  public:
    explicit PtySession(const LaunchOptions& options);
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    bool started() const { return pid_ > 0; }
    // From /proc while the program runs (-1 when it has ended): the peak
    // resident memory of its own image in kB (wait4's figure counts the
    // harness's image the child was forked from), and how often it has been
    // put to sleep and woken again.
    long peakKb() const;
    long wakeups() const;
    bool exited() const { return exited_; }
    double now() const;  // seconds since the launch

    void send(std::string_view keys);
    // A cursor key (A up, B down, C right, D left) as the terminal sends it
    // in the cursor key mode the program has chosen.
    std::string cursorKey(char direction) const;
    // Reads until `quiet` seconds pass without output (true), or `limit`
    // seconds from now pass or the program ends (false).
    bool waitQuiet(double quiet, double limit);
    // Reads until at least `bytes` bytes have arrived in total.
    bool waitBytes(std::size_t bytes, double limit);
    // Waits up to `limit` seconds for the program to end, then terminates
    // it (SIGTERM, then SIGKILL).  Returns the wait status.
    int finish(double limit);

    const std::vector<Chunk>& chunks() const { return chunks_; }
    std::size_t totalBytes() const { return total_; }
    double firstByteTime() const { return chunks_.empty() ? -1 : chunks_.front().time; }
    const std::string& result() const { return result_; }
    const rusage& usage() const { return usage_; }
    int status() const { return status_; }
    double exitTime() const { return exitTime_; }

  private:
    // Reads what is there or arrives within `timeout` seconds; false when
    // nothing came.
    bool pump(double timeout);
    void answerQueries(const std::string& data);
    void reap(bool block);

    int master_ = -1, resultFd_ = -1;
    pid_t pid_ = -1;
    bool exited_ = false;
    bool applicationCursorKeys_ = false;
    int status_ = 0;
    double exitTime_ = -1;
    rusage usage_{};
    double start_ = 0;
    std::vector<Chunk> chunks_;
    std::size_t total_ = 0;
    std::string tail_;  // end of the previous chunk, for requests split across reads
    std::string result_;
};

// Sums over the chunks whose time lies in [from, to).
struct Traffic {
    std::size_t bytes = 0, writes = 0;
    double first = -1, last = -1;
};
Traffic TrafficBetween(const std::vector<Chunk>& chunks, double from, double to);

double CpuSeconds(const rusage& usage);
bool ProgramExists(const std::string& path);
std::string FindInPath(const std::string& name);

}  // namespace bench
