/*
 * Compares the process's real and effective IDs and, where they differ, prints why the program
 * will not run. An empty reason from BorrowedRights is what lets RefuseBorrowedRights return
 * false.
 */
#include "platform/borrowed_rights.h"

#include <unistd.h>

#include <cstdio>

namespace portalix {

ProcessIds CurrentProcessIds() {
    return {getuid(), geteuid(), getgid(), getegid()};
}

std::string BorrowedRights(const ProcessIds& ids) {
    // Only a difference counts, not which user it is: 0 for both IDs passes. The user is tested
    // first, so a differing group is named only when the users match.
    if (ids.effectiveUser != ids.realUser)
        return "the effective user ID " + std::to_string(ids.effectiveUser) +
               " is not the real one, " + std::to_string(ids.realUser);
    if (ids.effectiveGroup != ids.realGroup)
        return "the effective group ID " + std::to_string(ids.effectiveGroup) +
               " is not the real one, " + std::to_string(ids.realGroup);
    return "";
}

bool RefuseBorrowedRights(const char* program) {
    const std::string why = BorrowedRights(CurrentProcessIds());
    if (why.empty()) return false;
    std::fprintf(stderr,
                 "%s: refusing to run with borrowed rights: %s, as a set-user-ID or "
                 "set-group-ID file makes it (chmod ug-s takes the bit away)\n",
                 program, why.c_str());
    // Nothing here ends the process; the caller has to stop on true.
    return true;
}

}  // namespace portalix
