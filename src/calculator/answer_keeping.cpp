/*
 * Turns a report into plain text and saves it to a new numbered file or offers it to the
 * terminal's clipboard, and switches mouse reporting. The three actions on the machine return a
 * sentence for success and failure alike; SaveAnswer turns platform errors into such a sentence.
 */
#include "calculator/answer_keeping.h"

#include <cstdio>

#include "platform/cp437.h"
#include "platform/platform_error.h"
#include "unicode/utf8.h"

namespace portalix {
namespace {

std::string WithoutTrailingBlanks(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

std::string NumberedName(int n) {
    char name[40];
    // The number is padded to three digits, so 7 gives balornix-answer-007.txt and the names sort
    // in order.
    std::snprintf(name, sizeof name, "%s%03d.txt", kAnswerFilePrefix, n);
    return name;
}

}  // namespace

std::string AnswerText(const std::string& task, const std::vector<std::string>& questions,
                       const Report& report, const ScriptCodes& codes) {
    std::string text = "BALORNIX: " + task + "\n";
    for (const std::string& q : questions) text += q + "\n";
    text += "\n" + WithoutTrailingBlanks(CellsAsUtf8(report.title, codes)) + "\n";
    for (const ReportLine& line : report.lines)
        text += WithoutTrailingBlanks(CellsAsUtf8(line.text, codes)) + "\n";
    return text;
}

std::string SaveAnswer(Machine& m, const std::string& text) {
    for (int n = 1; n <= kAnswerFileNames; ++n) {
        const std::string name = NumberedName(n);
        try {
            DosFiles& files = m.files();
            // OpenMode::New makes the open itself the test for a taken name, with no separate
            // check beforehand.
            const int channel = files.open(name, OpenMode::New);
            try {
                files.write(channel, text.data(), text.size());
                files.close(channel);
            } catch (const PlatformError&) {
                // A failed write or close must not leave a partial answer under a taken name; the
                // error then goes on to the outer handler for its message.
                files.discard(name);
                throw;
            }
            return "Saved as " + name + " in the directory the calculator started in";
        } catch (const PlatformError& e) {
            // Only a taken name moves on to the next number; another error ends the search at
            // once.
            if (e.error() == errors::kFileExists) continue;
            return "Not saved: " + e.error() + " (" + name + ")";
        }
    }
    return "Not saved: every name up to " + NumberedName(kAnswerFileNames) + " is taken";
}

std::string CopyAnswer(Machine& m, const std::string& text) {
    if (!m.copyToClipboard(text)) return "This terminal takes no copies: F2 saves to a file";
    return "Copied for the terminal's clipboard (xterm, kitty, tmux with set-clipboard)";
}

std::string ToggleMouse(Machine& m) {
    const bool on = !m.mouseReporting();
    m.setMouseReporting(on);
    return on ? "Mouse on: clicks and the wheel work the calculator"
              : "Mouse off: drag to select with the terminal; F4 turns it on";
}

}  // namespace portalix
