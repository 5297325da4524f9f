#include "startup/hand_over.h"

#include "screen/file_channel.h"
#include "screen/wipes.h"
#include "text/positioned_writers.h"

namespace portalix {

bool LooksExecutable(std::string_view header) {
    return header.starts_with(
               "\x7F"
               "ELF") ||
           header.starts_with("#!");
}

void StartCalculator(Machine& m, const ProgramState& state) {
    CoverWipe(m, state.coverFill.text, state.coverFill.attribute);
    PrintAt(m, "", 1, 1, 0x17);
    // The header is tested before anything is started, so a file that is no
    // program gives a clear error here instead of a failed start.
    char header[4] = {};
    FileChannel file(m.files(), kCalculatorFile, OpenMode::Input);
    std::size_t got = file.read(header, sizeof header);
    file.close();
    if (!LooksExecutable(std::string_view(header, got)))
        throw PlatformError(kNotAProgram, kCalculatorFile);
    m.startProgram(m.files().pathOf(kCalculatorFile), {});
}

}  // namespace portalix
