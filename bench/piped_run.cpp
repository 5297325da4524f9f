/*
 * Launches programs with posix_spawn and measures them from outside. The two timed runs share a
 * pattern: set up the child's descriptors, read the clock just before the spawn, and let Reap fill
 * in time, usage and success. The checkpoint run instead talks to the child over two pipes and
 * reads its memory from /proc while it is alive. The first argument has to be a path, as
 * posix_spawn does not search PATH.
 */
#include "piped_run.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

extern char** environ;

namespace bench {

namespace {

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The pointers refer into the caller's strings, so `argv` must outlive the result and stay
// unchanged. The closing null is what marks the end of the list for the spawn.
std::vector<char*> Argv(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    for (const auto& a : argv) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

// Blocks until the child ends. A child killed by a signal leaves ok false, just like one with a
// nonzero status.
void Reap(pid_t pid, double start, PipedRun& run) {
    int status = 0;
    while (wait4(pid, &status, 0, &run.usage) < 0) {
    }
    run.seconds = Now() - start;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

long OwnPeakKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, 6, "VmHWM:") == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

std::vector<long> PeakAtCheckpoints(const std::vector<std::string>& argv,
                                    const std::string& inputPath,
                                    const std::vector<long>& checkpoints) {
    std::ifstream file(inputPath, std::ios::binary);
    const std::string input((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0) return {};
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // These closes come after the dup2 actions, which still need the descriptors. If the child
    // kept its copy of toChild[1], it would never see the end of its own input.
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    auto args = Argv(argv);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copies of the child's ends gone, read() can report end of file once the
    // child has closed its output.
    close(toChild[0]);
    close(fromChild[1]);
    // A write of what poll() found room for must not wait for all of it:
    // the filter may be waiting for us to read its answers.
    fcntl(toChild[1], F_SETFL, fcntl(toChild[1], F_GETFL) | O_NONBLOCK);
    std::vector<long> peaks;
    if (!failed) {
        size_t sent = 0;  // bytes of input written
        long answered = 0;
        char buffer[65536];
        for (long checkpoint : checkpoints) {
            // Input up to the end of line `checkpoint`, and no further, so
            // that the filter waits for more when it has answered them all.
            size_t until = sent;
            // Lines already answered count towards the checkpoint: for checkpoints 10 and 30, the
            // first pass stops after 10 newlines, and the second, with 10 answered, after 20 more.
            // Input that runs out earlier is sent whole.
            for (long lines = 0; until < input.size();)
                if (input[until++] == '\n' && ++lines + answered >= checkpoint) break;
            while (answered < checkpoint) {
                pollfd fds[2] = {{fromChild[0], POLLIN, 0}, {toChild[1], POLLOUT, 0}};
                // The input pipe is polled only while there is something to send; an idle writable
                // pipe would make every poll return at once. Ten seconds without any event gives
                // up, and the check after the loop then ends the run.
                if (poll(fds, sent < until ? 2 : 1, 10000) <= 0) break;
                if (fds[1].revents & POLLOUT) {
                    const ssize_t n = write(toChild[1], input.data() + sent, until - sent);
                    if (n > 0) sent += static_cast<size_t>(n);
                }
                if (fds[0].revents & (POLLIN | POLLHUP)) {
                    const ssize_t n = read(fromChild[0], buffer, sizeof buffer);
                    if (n <= 0) break;
                    for (ssize_t i = 0; i < n; ++i) answered += buffer[i] == '\n';
                }
            }
            if (answered < checkpoint) break;
            peaks.push_back(OwnPeakKb(pid));
        }
    }
    // Closing the input lets a filter that reads to end of file finish, so this has to precede the
    // waitpid below.
    close(toChild[1]);
    close(fromChild[0]);
    if (!failed) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    // A partial list would not show which checkpoint failed, so it is dropped whole.
    if (peaks.size() != checkpoints.size()) return {};
    return peaks;
}

PipedRun RunToFile(const std::vector<std::string>& argv, const std::string& inputPath,
                   const std::string& outputPath, const std::string& errorPath) {
    PipedRun run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    auto args = Argv(argv);
    pid_t pid = -1;
    const double start = Now();
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A failed launch returns the defaults: ok false and seconds 0.
    if (failed) return run;
    Reap(pid, start, run);
    return run;
}

PipedRun RunToFirstOutput(const std::vector<std::string>& argv) {
    PipedRun run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    auto args = Argv(argv);
    pid_t pid = -1;
    const double start = Now();
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed) {
        close(fds[0]);
        return run;
    }
    char buffer[4096];
    bool first = true;
    // Reading goes on after the first output has been timed, since a child facing a full pipe
    // would block and never exit. Only end of file or a real error ends the loop; an interrupted
    // read is retried. Without any output firstOutput stays -1.
    for (;;) {
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got > 0 && first) {
            run.firstOutput = Now() - start;
            first = false;
        }
        if (got == 0 || (got < 0 && errno != EINTR)) break;
    }
    close(fds[0]);
    Reap(pid, start, run);
    return run;
}

}  // namespace bench
