/*
 * Appends the engine's remarks to a report, below whatever lines it already holds, so the order of
 * calls is the order on the screen. Text from the engine passes through PcText before it is added;
 * the prefixes and headings are put on here.
 */
#include "calculator/working_lines.h"

#include "calculator/script_cells.h"

namespace portalix {

void AddNotes(Report& r, const chem::AnswerWorking& working) {
    for (const std::string& note : working.notes) r.add("Note: " + PcText(note));
    for (const std::string& warning : working.warnings)
        r.add("Warning: " + PcText(warning), report::kMarked);
}

void AddSteps(Report& r, const std::vector<std::string>& steps) {
    // Leaving before the blank line keeps a bare "Working" heading out of the report.
    if (steps.empty()) return;
    r.add("");
    r.add("Working", report::kHeading);
    for (const std::string& step : steps) r.add("  " + PcText(step));
}

void AddReadings(Report& r, const chem::Formula& formula) {
    const std::string note = chem::ReadingNote(formula, false);
    if (!note.empty()) r.add("Note: " + PcText(note));
}

void AddReadings(Report& r, const chem::Equation& equation) {
    for (const std::string& note : chem::ReadingNotes(equation, false))
        r.add("Note: " + PcText(note));
}

void AddWorking(Report& r, const chem::AnswerWorking& working) {
    // Notes and warnings stay next to the answer because the steps can be long.
    AddNotes(r, working);
    AddSteps(r, working.steps);
}

void AddTableNote(Report& r, chem::WeightTable table) {
    if (table == chem::WeightTable::School)
        r.add(std::string("Molar masses from the ") + chem::kSchoolTableNote + ".");
}

}  // namespace portalix
