// Keeping an answer beyond the screen: its working as a text file in the
// directory the calculator was started from, or a copy on the terminal's
// clipboard; and mouse reporting off and on, so that the terminal's own
// selection works.  Each gives the line the status bar says of it.
#pragma once

#include <string>
#include <vector>

#include "calculator/report.h"
#include "calculator/script_cells.h"
#include "platform/machine.h"

namespace portalix {

// The answer as plain UTF-8 text: the task, each question asked
// ("Formula: H2O"), then the report's title and lines, counts and charges
// as the Unicode characters the screen shows.
std::string AnswerText(const std::string& task, const std::vector<std::string>& questions,
                       const Report& report, const ScriptCodes& codes);

// The first of the names that is not taken yet, made new: a file that
// stands there is never written.
inline constexpr const char* kAnswerFilePrefix = "balornix-answer-";
inline constexpr int kAnswerFileNames = 999;  // balornix-answer-001.txt ... -999.txt
std::string SaveAnswer(Machine& m, const std::string& text);
std::string CopyAnswer(Machine& m, const std::string& text);
std::string ToggleMouse(Machine& m);

}  // namespace portalix
