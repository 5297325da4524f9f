/*
 * Launches a program on the slave side of a pseudo-terminal and records its output, read from the
 * master side, as timed chunks. The constructor opens the terminal and spawns the program; the
 * waiting methods and finish() then do their reading through pump(), which also answers cursor
 * position requests and notices the program's end. Nothing is read between calls, so a chunk's
 * time is when pump() fetched it. Times count from start_, taken just before the launch. The free
 * functions at the end sum recorded chunks, add up CPU time and locate programs.
 */
#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <initializer_list>
#include <string_view>

namespace bench {

namespace {

double Monotonic() {
    // The monotonic clock is not stepped when the wall clock is set, so differences between two
    // readings stay valid.
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The same environment for every program measured: a UTF-8 locale, the
// terminal type fixed, no colour announcement of the emulator.
std::vector<std::string> Environment(const LaunchOptions& options) {
    std::vector<std::string> env = {"TERM=xterm-256color", "LANG=C.UTF-8"};
    // posix_spawn passes on just the list built here, so a variable of the bench reaches the
    // program only if named here, and only if it is set.
    for (const char* name : {"PATH", "HOME", "USER", "COMSPEC"}) {
        if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    }
    for (const auto& extra : options.extraEnv) env.push_back(extra);
    return env;
}

// The program started by posix_spawn, as the piped runs are, rather than by
// fork(): a fork copies the bench's own large image first, milliseconds
// that would count as the program's start-up.  It leads a session of its
// own, and opening the terminal without O_NOCTTY makes it the controlling one.
pid_t Spawn(const LaunchOptions& options, const char* slaveName, int resultWrite) {
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The new session is made before the file actions run; only a session leader without a
    // terminal can gain one by opening it.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order they are added: descriptor 0 must be open on the terminal
    // before it is duplicated to 1 and 2.
    posix_spawn_file_actions_addopen(&actions, 0, slaveName,
                                     options.controllingTerminal ? O_RDWR : O_RDWR | O_NOCTTY, 0);
    if (options.stdoutToPipe)
        posix_spawn_file_actions_adddup2(&actions, resultWrite, 1);
    else
        posix_spawn_file_actions_adddup2(&actions, 0, 1);
    if (options.stderrToPipe)
        posix_spawn_file_actions_adddup2(&actions, resultWrite, 2);
    else
        posix_spawn_file_actions_adddup2(&actions, 0, 2);
    // The spare copy is closed so that the pipe reaches end-of-file once the standard streams
    // using it close. The test skips -1 (no pipe) and a number that is itself a standard stream.
    if (resultWrite > 2) posix_spawn_file_actions_addclose(&actions, resultWrite);
    if (!options.directory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, options.directory.c_str());
    std::vector<std::string> env = Environment(options);
    std::vector<char*> envp, argv;
    // The pointers refer to strings in local vectors that no longer grow, and these must live
    // until posix_spawn returns.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = options.argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // argv[0] must be a path, as posix_spawn does not search PATH; FindInPath can supply one.
    // Errors come back as the return value, and -1 makes started() false.
    if (posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return pid;
}

}  // namespace

// Any failure returns early with pid_ still -1, so callers learn of it through started(); the
// destructor closes a master that was already opened.
PtySession::PtySession(const LaunchOptions& options) {
    if (options.argv.empty()) return;
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    winsize size{};
    size.ws_row = static_cast<unsigned short>(options.rows);
    size.ws_col = static_cast<unsigned short>(options.columns);
    // Set before the launch, so the program finds the right size when it first asks.
    ioctl(master_, TIOCSWINSZ, &size);
    std::string slaveName = ptsname(master_);
    int pipeFds[2] = {-1, -1};
    bool wantPipe = options.stdoutToPipe || options.stderrToPipe;
    if (wantPipe && pipe(pipeFds) != 0) return;
    // Keeps the program from inheriting the master and the pipe's read end.
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    if (wantPipe) fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    start_ = Monotonic();
    pid_ = Spawn(options, slaveName.c_str(), pipeFds[1]);
    if (wantPipe) {
        // While this process held a write end, reading the pipe could never report end-of-file.
        close(pipeFds[1]);
        resultFd_ = pipeFds[0];
    }
}

PtySession::~PtySession() {
    // A limit of 0 goes straight to SIGTERM. This precedes the closes because finish() still reads
    // from both descriptors.
    if (pid_ > 0 && !exited_) finish(0);
    if (master_ >= 0) close(master_);
    if (resultFd_ >= 0) close(resultFd_);
}

namespace {

// The sum of the named numeric fields of /proc/PID/status, -1 when absent.
long StatusFields(pid_t pid, std::initializer_list<std::string_view> names) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    long sum = 0;
    int found = 0;
    for (std::string line; std::getline(in, line);) {
        for (std::string_view name : names) {
            // The match starts at the line's beginning and needs the colon, so
            // "voluntary_ctxt_switches" does not also match the "nonvoluntary_ctxt_switches" line.
            if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
                line[name.size()] == ':') {
                sum += std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
                ++found;
            }
        }
    }
    return found == static_cast<int>(names.size()) ? sum : -1;
}

}  // namespace

long PtySession::peakKb() const {
    // Once reaped, the process id may belong to another process, so /proc is no longer consulted.
    if (!started() || exited_) return -1;
    return StatusFields(pid_, {"VmHWM"});
}

long PtySession::wakeups() const {
    if (!started() || exited_) return -1;
    return StatusFields(pid_, {"voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"});
}

double PtySession::now() const {
    return Monotonic() - start_;
}

void PtySession::send(std::string_view keys) {
    while (!keys.empty()) {
        // A write may take only part of the keys; the rest follows in the next round. Errors other
        // than an interruption end the sending.
        ssize_t n = write(master_, keys.data(), keys.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        keys.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string PtySession::cursorKey(char direction) const {
    return std::string(applicationCursorKeys_ ? "\x1bO" : "\x1b[") + direction;
}

void PtySession::answerQueries(const std::string& data) {
    // With a 5-byte tail ending in ESC [ and new data "6n", the request starts at 3 and 3 + 4 > 5,
    // so it is answered; one starting at 1 ends at 5, inside the tail, and is skipped.
    std::string window = tail_ + data;
    for (std::size_t at = window.find("\x1b[6n"); at != std::string::npos;
         at = window.find("\x1b[6n", at + 1)) {
        // Only requests that end in this chunk; those wholly in the tail were answered.
        if (at + 4 > tail_.size()) send("\x1b[1;1R");
    }
    // The later of the two switches decides the mode; with neither in the window it stays as it
    // was.
    size_t set = window.rfind("\x1b[?1h"), reset = window.rfind("\x1b[?1l");
    if (set != std::string::npos || reset != std::string::npos) {
        applicationCursorKeys_ =
            set != std::string::npos && (reset == std::string::npos || set > reset);
    }
    tail_ = window.substr(window.size() - std::min<std::size_t>(5, window.size()));
}

bool PtySession::pump(double timeout) {
    if (!started()) return false;
    pollfd fds[2] = {{master_, POLLIN, 0}, {resultFd_, POLLIN, 0}};
    int count = resultFd_ >= 0 ? 2 : 1;
    // Short slices so an ended child is noticed even when its pty stays open.
    int ms = static_cast<int>(std::clamp(timeout, 0.0, 0.01) * 1000 + 0.999);
    // The wait is rounded up and capped: 0.0004 s gives 1 ms instead of a spinning 0, 5 s gives 10
    // ms, and 0 stays 0 for draining.
    int ready = poll(fds, static_cast<nfds_t>(count), ms);
    bool got = false;
    if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
        char buffer[65536];
        ssize_t n = read(master_, buffer, sizeof buffer);
        if (n > 0) {
            Chunk chunk{now(), std::string(buffer, static_cast<std::size_t>(n))};
            // Must come before the chunk is moved into chunks_.
            answerQueries(chunk.data);
            total_ += chunk.data.size();
            chunks_.push_back(std::move(chunk));
            got = true;
        }
    }
    // Piped bytes do not set `got`, so they neither restart a quiet spell nor count in total_.
    if (ready > 0 && count == 2 && (fds[1].revents & (POLLIN | POLLHUP))) {
        char buffer[4096];
        ssize_t n = read(resultFd_, buffer, sizeof buffer);
        if (n > 0) {
            result_.append(buffer, static_cast<std::size_t>(n));
        } else {
            // Dropping the descriptor keeps a hung-up pipe from waking every later poll at once.
            close(resultFd_);
            resultFd_ = -1;
        }
    }
    // The end is looked for only when the terminal gave nothing, so pending output is read first.
    if (!got) reap(false);
    return got;
}

void PtySession::reap(bool block) {
    if (exited_ || pid_ <= 0) return;
    int status = 0;
    rusage usage{};
    // A child can be waited for once; exited_ guards against a second call. exitTime_ is therefore
    // the moment the end was noticed.
    pid_t r = wait4(pid_, &status, block ? 0 : WNOHANG, &usage);
    if (r == pid_) {
        exited_ = true;
        status_ = status;
        usage_ = usage;
        exitTime_ = now();
    }
}

bool PtySession::waitQuiet(double quiet, double limit) {
    double deadline = now() + limit;
    double lastOutput = now();
    while (true) {
        double t = now();
        if (t >= deadline) return false;
        if (t - lastOutput >= quiet) return true;
        // Sleeps towards the nearer of the limit and the end of the quiet spell; each new output
        // restarts the spell.
        if (pump(std::min(deadline, lastOutput + quiet) - t)) {
            lastOutput = now();
        } else if (exited_) {
            // Output still buffered in the terminal is collected before the end is reported.
            while (pump(0)) {
            }
            return false;
        }
    }
}

bool PtySession::waitBytes(std::size_t bytes, double limit) {
    double deadline = now() + limit;
    // The count runs from the launch, so a caller waiting for n more bytes passes totalBytes() +
    // n.
    while (total_ < bytes) {
        double t = now();
        if (t >= deadline) return false;
        if (!pump(deadline - t) && exited_) {
            while (pump(0)) {
            }
            return total_ >= bytes;
        }
    }
    return true;
}

int PtySession::finish(double limit) {
    if (!started()) return -1;
    // Reading goes on while waiting, since a program blocked on a full terminal buffer could not
    // exit.
    double deadline = now() + limit;
    while (!exited_ && now() < deadline) pump(deadline - now());
    for (int signal : {SIGTERM, SIGKILL}) {
        if (exited_) break;
        // The program leads its own session, so its process group has the number pid_, and the
        // negative form reaches children still in that group.
        kill(-pid_, signal);
        kill(pid_, signal);
        double grace = now() + 2.0;
        while (!exited_ && now() < grace) pump(grace - now());
    }
    reap(true);
    while (pump(0)) {
    }
    // Whatever the program left running in its session goes too.
    kill(-pid_, SIGKILL);
    return status_;
}

Traffic TrafficBetween(const std::vector<Chunk>& chunks, double from, double to) {
    Traffic t;
    for (const auto& c : chunks) {
        // The half-open interval puts a chunk on a shared boundary into the later span only.
        if (c.time < from || c.time >= to) continue;
        t.bytes += c.data.size();
        ++t.writes;
        if (t.first < 0) t.first = c.time;
        t.last = c.time;
    }
    return t;
}

double CpuSeconds(const rusage& usage) {
    auto seconds = [](const timeval& tv) {
        return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool ProgramExists(const std::string& path) {
    struct stat st {};
    // Directories can carry the execute permission too, hence the regular file test.
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

std::string FindInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t begin = 0;
    // For "/a:/b", begin goes 0, 3, 6 and the loop ends past the length 5; the last entry needs no
    // colon.
    while (begin <= dirs.size()) {
        std::size_t end = dirs.find(':', begin);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(begin, end - begin) + "/" + name;
        if (ProgramExists(candidate)) return candidate;
        begin = end + 1;
    }
    return {};
}

}  // namespace bench
