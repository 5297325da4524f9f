// Rights borrowed from a set-user-ID or set-group-ID file: told apart from
// the user's own, and nothing started with them.
#include "platform/borrowed_rights.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/terminal_process.h"
#include "unprivileged.h"

namespace portalix {
namespace {

TEST(BorrowedRights, OnlyTheUsersOwnIDsPass) {
    struct Case {
        ProcessIds ids;
        const char* why;
    } cases[] = {
        {{1000, 1000, 100, 100}, ""},
        {{0, 0, 0, 0}, ""},  // root running a file of root's own
        {{1000, 0, 100, 100}, "the effective user ID 0 is not the real one, 1000"},
        {{0, 1000, 0, 0}, "the effective user ID 1000 is not the real one, 0"},
        {{1000, 1000, 100, 0}, "the effective group ID 0 is not the real one, 100"},
        {{1000, 1000, 100, 5}, "the effective group ID 5 is not the real one, 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(BorrowedRights(c.ids), c.why);
    }
}

// As a setuid-root file run by another user: real ID nobody, effective
// root.  The check sees it, and no program or command is started.
TEST(BorrowedRights, WithADifferentEffectiveIDNothingIsStarted) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can take on another real user ID";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setresuid(test::kNobody, 0, 0) != 0) _exit(10);
        if (BorrowedRights(CurrentProcessIds()).empty()) _exit(11);
        if (RunChild({"/bin/true"}).startError != EPERM) _exit(12);
        if (ExecInPlace({"/bin/true"}) != EPERM) _exit(13);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no such IDs, 11: not seen, 12/13: started";
}

}  // namespace
}  // namespace portalix
