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
        // The channel is not left open behind the failure.
        try {
            files.close(channel);
        } catch (const PlatformError&) {
        }
        files.discard(kScratchFile);
        throw;
    }
    try {
        files.close(channel);
    } catch (const PlatformError&) {
        files.discard(kScratchFile);
        throw;
    }
}

}  // namespace

void CheckDiskWritable(Machine& m) {
    try {
        WriteScratchFile(m.files());
        m.files().remove(kScratchFile);
    } catch (const PlatformError& e) {
        // Says nothing about the disk: the program ran short of files of
        // its own, which an error stop names as it is.
        if (e.error() == errors::kTooManyFiles) throw;
        DiskErrorScreen(m, m.files().directoryWritable() ? "" : kCopyAdvice);
    }
}

void DiskErrorScreen(Machine& m, const std::string& advice) {
    SetColours(m, kColourNumbers[7], kColourNumbers[0]);
    ClearScreen(m);
    m.bell();
    MoveCursor(m, 5, 15);
    WriteLine(m, "Disk is full or write-ptotected.");  // the message's own spelling, kept
    MoveCursor(m, 7, 15);
    WriteLine(m, "Please restart after correcting the problem.");
    MoveCursor(m, 9, 15);
    WriteLine(m, "Thank you.");
    throw ProgramEnd{.exitCode = 0, .advice = advice};
}

}  // namespace portalix
