#include "piped_run.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::vector<char*> Argv(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    for (const auto& a : argv) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

void Reap(pid_t pid, double start, PipedRun& run) {
    int status = 0;
    while (wait4(pid, &status, 0, &run.usage) < 0) {
    }
    run.seconds = Now() - start;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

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
