// Rights a program was given by its file's set-user-ID or set-group-ID bit
// rather than by the user who started it.  These programs run commands
// and start other programs on the user's behalf (COMSPEC, BALORNIX.EXE)
// and write and delete files in the current directory: with borrowed
// rights they would do so as the file's owner, so they refuse to run.
#pragma once

#include <sys/types.h>

#include <string>

namespace portalix {

struct ProcessIds {
    uid_t realUser = 0, effectiveUser = 0;
    gid_t realGroup = 0, effectiveGroup = 0;
};

ProcessIds CurrentProcessIds();

// Why `ids` are not the user's own, for the refusal ("the effective user
// ID 0 is not the real one, 1000"); empty when they are.
std::string BorrowedRights(const ProcessIds& ids);

// The refusal for `program`, on standard error, when this process runs
// with borrowed rights: true when it must stop (status as its table says).
bool RefuseBorrowedRights(const char* program);

}  // namespace portalix
