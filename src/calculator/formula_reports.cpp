/*
 * Builds the text reports for molar mass and percentage composition. MassReport takes one answer
 * from AnswerMass and sends it to the layout for a formula or for an equation. CompositionReport
 * reads its own fields and shares the table of elements with the single-formula layout. Input that
 * cannot be read leaves early as a failed Report with the reader's error. Lines are added in the
 * order they are shown, and the working comes last.
 */
#include "calculator/formula_reports.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "calculator/working_lines.h"
#include "chem/equation.h"
#include "chem/formula.h"
#include "chem/mass_question.h"
#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"
#include "chem/part_percent.h"

namespace portalix {
namespace {

using namespace chem;

constexpr char kFullBlock = static_cast<char>(219);
constexpr char kHalfBlock = static_cast<char>(221);

// A bar of `width` cells for 100%, in half cells.
std::string Bar(double percent, int width) {
    // Counted in half cells, so a width of 24 has 48 steps: 11.19 % gives 5.37, rounded to 5,
    // which is two full cells and a half one. The percentage must not be negative, as the count
    // becomes a string length.
    const long halves = std::lround(percent / 100.0 * width * 2);
    std::string bar(static_cast<size_t>(halves / 2), kFullBlock);
    if (halves % 2) bar += kHalfBlock;
    return bar;
}

// "Co cobalt": the symbol and the element's name, as a sentence has it.
std::string ElementNamed(const Element& e) {
    std::string name(e.name);
    // Only the first letter changes. The test keeps name[0] off an empty name, and the cast to
    // unsigned char is needed because tolower is undefined for negative values.
    if (!name.empty())
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return std::string(e.symbol) + " " + name;
}

// The number of decimals travels with the formula, so its mass reads the same in each report that
// prints it this way.
std::string MassText(const Formula& f) {
    return FormatFixed(f.mass, f.massDecimals) + " g/mol";
}

void AddEstimatedNote(Report& r, const std::vector<std::string_view>& estimatedSymbols) {
    if (estimatedSymbols.empty()) return;
    std::string symbols;
    for (auto s : estimatedSymbols) symbols += (symbols.empty() ? "" : ", ") + std::string(s);
    r.add("* No standard atomic weight for " + symbols + ": the mass number of the",
          report::kMarked);
    r.add("  longest-lived isotope is used.", report::kMarked);
}

// A sample of 0 grams means none was given: its column then goes from the heading and the rows
// alike. The row widths 16, 6, 11 and 9 end the columns at 22, 33 and 42, under the heading's
// words, so change both together.
void AddComposition(Report& r, const Formula& f, const std::vector<CompositionPart>& parts,
                    int barWidth, double sampleGrams) {
    const bool sample = sampleGrams > 0;
    r.add(
        std::string("Element          Atoms      g/mol   Mass %") + (sample ? "   in sample" : ""),
        report::kHeading);
    for (const auto& part : parts) {
        const Element& e = ElementById(part.element);
        std::string line = Fit(ElementNamed(e), 16) + RightIn(std::to_string(part.count), 6) +
                           RightIn(FormatFixed(part.mass, f.massDecimals), 11) +
                           RightIn(FormatFixed(part.percent, 2), 9) + "  ";
        // With a 25 g sample, an element of 11.19 % has 25 * 11.19 / 100 = 2.7975 g, shown as 2.80
        // g.
        if (sample)
            line +=
                RightIn(FormatSignificant(sampleGrams * part.percent / 100, 3) + " g", 10) + "  ";
        r.add(line + Bar(part.percent, barWidth));
    }
}

// Takes the first species as the formula, so the answer must hold at least one.
Report FormulaMass(const MassAnswer& a, const ScriptCodes& codes) {
    const Formula& f = a.species.front().formula;
    Report r;
    r.title = "Molecular mass";
    r.add(ChemCells(f.plain, codes), report::kHeading);
    AddNotes(r, a.working);
    AddTableNote(r, a.table);
    // An electron weighs about 0.00055 g/mol, which a few fixed decimals would show as zero, hence
    // significant figures. It has no elements to list, so the report ends here.
    if (f.IsElectron()) {
        r.add("Molar mass    " + FormatSignificant(f.mass, 6) + " g/mol (electrons)");
        return r;
    }
    r.add("Molar mass    " + MassText(f));
    // In plain digits the counts run together (CuH10O9S reads H1009): apart.
    r.add("Hill formula  " + (codes.shown ? ChemCells(a.hill, codes) : SeparatedHillText(f)));
    // The chemist's form, as balornix writes it: 2+, 2-.
    if (f.charge != 0)
        r.add("Charge        " + std::to_string(f.charge < 0 ? -f.charge : f.charge) +
              (f.charge < 0 ? "-" : "+"));
    r.add("");
    AddComposition(r, f, a.composition, 24, 0);
    AddEstimatedNote(r, a.estimatedSymbols);
    AddSteps(r, a.working.steps);
    return r;
}

Report EquationMasses(const MassAnswer& a, const ScriptCodes& codes) {
    Report r;
    r.title = "Molecular masses";
    AddNotes(r, a.working);
    AddTableNote(r, a.table);
    r.add("Species                          Side          Molar mass", report::kHeading);
    for (const Species& s : a.species) {
        const Formula& f = s.formula;
        r.addRow(ChemCells(f.plain, codes), 32,
                 " " + Fit(s.side == Side::Reactant ? "reactant" : "product", 10) +
                     RightIn(f.IsElectron() ? FormatSignificant(f.mass, 6) + " g/mol" : MassText(f),
                             16));
    }
    // The rows are species and not elements, so one note covers the whole equation and names no
    // symbols.
    if (a.estimated)
        r.add("* some weights are mass numbers (no standard atomic weight)", report::kMarked);
    AddSteps(r, a.working.steps);
    return r;
}

}  // namespace

Report MassReport(std::string_view text, const ScriptCodes& codes, WeightTable table) {
    const auto answer = AnswerMass(text, table);
    if (!answer) return Report::Failed(answer.error());
    return answer->equation ? EquationMasses(*answer, codes) : FormulaMass(*answer, codes);
}

Report CompositionReport(const chem::CompositionFields& fields, const ScriptCodes& codes) {
    auto question = ReadCompositionQuestion(fields);
    if (!question) return Report::Failed(question.error());
    const Formula& f = question->formula;
    const double grams = question->sampleGrams;
    const std::optional<PartPercent>& part = question->partPercent;
    // The part's formula is read only when its percentage is there, so the question must fill in
    // the two together.
    const std::string partText = part ? ChemCells(question->part->plain, codes) : "";
    Report r;
    r.title = "Percentage composition";
    r.add(ChemCells(f.plain, codes) + "   " + MassText(f), report::kHeading);
    AddReadings(r, f);
    AddTableNote(r, fields.table);
    if (part)
        r.add(std::to_string(part->count) + " " + partText + ": " + FormatFixed(part->percent, 2) +
                  " % of the mass",
              report::kHeading);
    if (grams > 0) r.add("Sample: " + FormatSignificant(grams, 3) + " g");
    r.add("");
    // The sample column takes 12 cells, so the bars give up 12: a full bar ends at 72 either way
    // (44 + 28 or 56 + 16).
    AddComposition(r, f, Composition(f), grams > 0 ? 16 : 28, grams);
    AddEstimatedNote(r, EstimatedSymbols(f));
    // A list of its own, because the part's steps are merged into it before anything is printed.
    // Steps count as equal only when their whole text is.
    std::vector<std::string> steps = CompositionSteps(f);
    if (part) {
        AddNotes(r, part->working);
        // The part's working repeats the formula's molar mass: shown once.
        for (const std::string& step : part->working.steps)
            if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
    }
    AddSteps(r, steps);
    return r;
}

}  // namespace portalix
