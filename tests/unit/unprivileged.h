// Runs a scenario in a child process under an unprivileged user, so that
// file permissions hold even when the tests themselves run as root.
#pragma once

#include <grp.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <type_traits>

namespace portalix::test {

inline constexpr uid_t kNobody = 65534;

// The scenario's result comes back through shared memory; nullopt when the
// child could not drop its privileges or did not finish.
template <class Scenario>
auto RunUnprivileged(Scenario scenario) -> std::optional<decltype(scenario())> {
    using Result = decltype(scenario());
    static_assert(std::is_trivially_copyable_v<Result>);
    void* shared =
        mmap(nullptr, sizeof(Result), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return std::nullopt;
    pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(2);
        try {
            *static_cast<Result*>(shared) = scenario();
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    bool finished = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                    WEXITSTATUS(status) == 0;
    std::optional<Result> result;
    if (finished) result = *static_cast<Result*>(shared);
    munmap(shared, sizeof(Result));
    return result;
}

}  // namespace portalix::test
