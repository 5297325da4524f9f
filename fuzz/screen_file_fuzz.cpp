// The two screen snapshot readers over arbitrary file contents (an empty
// input stands for a missing file).  LoadSavedScreen must always fill rows
// 1-25 of both tables with 80 bytes each, from the file or 0 where it is
// short; LoadScreen must copy exactly what its length field and the file
// allow, never more than the page, on colour and monochrome adapters.
#include <algorithm>
#include <string>

#include "fuzz_check.h"
#include "platform/platform_error.h"
#include "platform/sim_machine.h"
#include "scratch_dir.h"
#include "screen/snapshots.h"
#include "text/text_screen.h"

using namespace portalix;

namespace {

constexpr size_t kHeader = 7;

uint8_t FileByte(const uint8_t* data, size_t size, size_t at) {
    return at < size ? data[at] : 0;
}

void CheckSavedScreen(const SavedScreen& saved, const uint8_t* data, size_t size) {
    const auto& [ScreenChars, ScreenAttrs] = saved;
    FUZZ_CHECK(ScreenChars[0].empty() && ScreenAttrs[0].empty());
    for (int r = 1; r <= pc::kRows; ++r) {
        FUZZ_CHECK(ScreenChars[r].size() == pc::kColumns && ScreenAttrs[r].size() == pc::kColumns);
        for (int c = 1; c <= pc::kColumns; ++c) {
            const size_t at = kHeader + 2 * static_cast<size_t>((r - 1) * pc::kColumns + c - 1);
            FUZZ_CHECK(static_cast<uint8_t>(ScreenChars[r][c - 1]) == FileByte(data, size, at));
            FUZZ_CHECK(static_cast<uint8_t>(ScreenAttrs[r][c - 1]) == FileByte(data, size, at + 1));
        }
    }
}

void CheckLoadScreen(const fuzz::ScratchDir& dir, AdapterKind adapter, const uint8_t* data,
                     size_t size) {
    SimMachine m(SimMachine::Options{.adapter = adapter, .directory = dir.path()});
    ResetTextScreen();
    const uint16_t segment = m.hardware().pageSegment();
    for (uint16_t i = 0; i < pc::kPageBytes; ++i) m.poke(segment, i, static_cast<uint8_t>(i * 7));
    LoadScreen(m, kScreenFile);
    const size_t length = size >= kHeader ? (data[5] | data[6] << 8) : 0;
    const size_t copied =
        std::min({length, size_t{pc::kPageBytes}, size - std::min(size, kHeader)});
    for (size_t i = 0; i < pc::kPageBytes; ++i) {
        const uint8_t expected = i < copied ? data[kHeader + i] : static_cast<uint8_t>(i * 7);
        FUZZ_CHECK(m.peek(segment, static_cast<uint16_t>(i)) == expected);
    }
    FUZZ_CHECK(m.cursor().row == 1 && m.cursor().column == 1 && !m.cursor().visible);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchDir dir;
    if (size == 0)
        dir.remove(kScreenFile);
    else
        dir.write(kScreenFile, data, size);
    try {
        SimMachine m(SimMachine::Options{.directory = dir.path()});
        SavedScreen saved;
        LoadSavedScreen(m, saved);
        CheckSavedScreen(saved, data, size);
        // LoadSavedScreen leaves an empty file where there was none.
        CheckLoadScreen(dir, AdapterKind::Vga, data, size);
        CheckLoadScreen(dir, AdapterKind::Monochrome, data, size);
    } catch (const PlatformError& e) {
        std::fprintf(stderr, "screen file not read: %s\n", e.what());
        std::abort();
    }
    return 0;
}
