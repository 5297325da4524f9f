#include "calculator/hand_back.h"

#include "platform/platform_error.h"
#include "screen/snapshots.h"
#include "screen/wipes.h"

namespace portalix {

bool StartedByHandOver(Machine& m) {
    return m.environment(kStartedInPlaceVariable) == "1";
}

void GiveBackUsersScreen(Machine& m) {
    if (!StartedByHandOver(m)) return;
    // A missing screen file reads as black cells, as at the closing.
    SavedScreen saved;
    LoadSavedScreen(m, saved);
    RevealWipe(m, saved);
    int16_t row = 1, column = 1;
    bool cursorFile = true;
    try {
        ReadCursorFile(m, kCursorFile, row, column);
    } catch (const PlatformError&) {
        cursorFile = false;  // the cursor at the top left, as its numbers would be
    }
    SetCursor(m, row, column);
    if (cursorFile) m.files().remove(kCursorFile);
    m.files().remove(kScreenFile);
}

}  // namespace portalix
