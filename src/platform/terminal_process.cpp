#include "platform/terminal_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/borrowed_rights.h"
#include "platform/ending_signals.h"

namespace portalix {
namespace {

std::vector<char*> ArgvOf(const std::vector<std::string>& argv) {
    // The pointers borrow from the strings in argv, which must outlive the result unchanged.
    std::vector<char*> out;
    for (const auto& a : argv) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

// In the child between fork and exec: the parent's handlers must not run
// here, and the program started gets the usual signal set.  `ending` is
// made before the fork: the child only makes system calls.
void PlainSignals(const std::vector<int>& ending) {
    for (int sig : ending) signal(sig, SIG_DFL);
    for (int sig : {SIGTSTP, SIGWINCH, SIGCONT}) signal(sig, SIG_DFL);
    // The signal mask survives exec, so a signal left blocked here would stay blocked in the new
    // program.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// Nothing is started with rights the user does not have: the programs
// refuse to run so, and this holds even for a caller that did not.
bool RightsBorrowed() {
    return !BorrowedRights(CurrentProcessIds()).empty();
}

}  // namespace

PlatformError StartError(int error, const std::string& program) {
    const std::string subject = program.empty() ? "\"\"" : program;
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return PlatformError(errors::kFileNotFound, subject);
        case EACCES:
        case EPERM:
        case EISDIR:
            return PlatformError(errors::kPermissionDenied, subject);
        case ENOEXEC:
        case ELIBBAD:
            return PlatformError(errors::kBadFileName, subject);
        case ENOMEM:
        case EAGAIN:
            return PlatformError("Out of memory", subject);
        case EMFILE:
        case ENFILE:
            return PlatformError(errors::kTooManyFiles, subject);
        default:
            return PlatformError(errors::kPathAccess, subject);
    }
}

int ExecInPlace(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return ENOENT;
    if (RightsBorrowed()) return EPERM;
    auto args = ArgvOf(argv);
    execv(args[0], args.data());
    return errno;
}

ChildResult RunChild(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return {ENOENT, 0};
    if (RightsBorrowed()) return {EPERM, 0};
    auto args = ArgvOf(argv);
    // The child reports a failed exec through this pipe; a successful exec
    // closes it unwritten.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return {errno, 0};
    const std::vector<int> ending = EndingSignals();
    pid_t pid = fork();
    if (pid < 0) {
        int error = errno;
        close(report[0]);
        close(report[1]);
        return {error, 0};
    }
    if (pid == 0) {
        close(report[0]);
        PlainSignals(ending);
        execv(args[0], args.data());
        int error = errno;
        [[maybe_unused]] ssize_t ignored = write(report[1], &error, sizeof error);
        _exit(127);
    }
    close(report[1]);
    ChildResult result;
    int error = 0;
    ssize_t got;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof error)) result.startError = error;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) break;
    }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.status = 128 + WTERMSIG(status);
    return result;
}

}  // namespace portalix
