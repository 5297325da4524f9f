/*
 * Tries a real write in the directory and turns a PlatformError on the way into a message screen
 * and an orderly end with exit code 0. RunStartUp calls it after the directory lock and before the
 * snapshots are saved.
 */
#include "startup/disk_check.h"

#include <string_view>

#include "platform/platform_error.h"
#include "text/colours.h"
#include "text/text_screen.h"

namespace portalix {
namespace {

constexpr std::string_view kScratchLine = "HULLO\r\n";

void WriteScratchFile(DosFiles& files) {
    int channel = files.open(kScratchFile, OpenMode::Output);
    try {
        files.write(channel, kScratchLine.data(), kScratchLine.size());
    } catch (const PlatformError&) {
        // The channel is not left open behind the failure; the file stays.
        try {
            files.close(channel);
        } catch (const PlatformError&) {
        }
        // Passes on the write's own error, even when the close above failed too.
        throw;
    }
    // Stands outside the try, so a failing close is reported without a second close.
    files.close(channel);
}

}  // namespace

void CheckDiskWritable(Machine& m) {
    try {
        WriteScratchFile(m.files());
        m.files().remove(kScratchFile);
    } catch (const PlatformError&) {
        DiskErrorScreen(m);
    }
}

void DiskErrorScreen(Machine& m) {
    SetColours(m, kColourNumbers[7], kColourNumbers[0]);
    ClearScreen(m);
    m.bell();
    MoveCursor(m, 5, 15);
    WriteLine(m, "Disk is full or write-ptotected.");  // the message's own spelling, kept
    MoveCursor(m, 7, 15);
    WriteLine(m, "Please restart after correcting the problem.");
    MoveCursor(m, 9, 15);
    WriteLine(m, "Thank you.");
    throw ProgramEnd{0};
}

}  // namespace portalix
