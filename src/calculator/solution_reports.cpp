/*
 * Turns the two typed fields of a solution or gas question into a finished report or an error tied
 * to one field. Each path reads the first field, then the second, hands the parsed values to the
 * engine, and lays out its result with the answer on top and the working last. The readers return
 * at the first failure, so a report is only built once the engine has answered. Errors found in a
 * trimmed or squeezed piece of a field have their columns moved back to the field as typed.
 */
#include <string>

#include "calculator/field_words.h"
#include "calculator/working_lines.h"
#include "calculator/worksheet_reports.h"
#include "chem/gas_volume.h"
#include "chem/given_amounts.h"
#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"
#include "chem/solution.h"

namespace portalix {
namespace {

using namespace chem;

// Trims blanks at both ends and keeps those inside; a text of blanks alone gives an empty string.
// Callers that report errors must add the trimmed lead back through Within.
std::string Blanks(std::string_view text) {
    const size_t start = text.find_first_not_of(' ');
    const size_t end = text.find_last_not_of(' ');
    return start == std::string_view::npos ? "" : std::string(text.substr(start, end - start + 1));
}

// An error of a reader of part of a field, its column moved to count in
// the whole field from `offset` on.
ChemError Within(ChemError e, size_t offset) {
    // Columns start at 1, so one below that is raised to 1 first: with two leading blanks, an
    // error at column 1 moves to column 3.
    e.column = static_cast<int>(offset) + std::max(e.column, 1);
    return e;
}

// A number and its unit, blanks between them allowed ("250 cm3"); an
// error's column counts in `text`.
Result<Measure> ReadMeasure(Result<Measure> (*read)(std::string_view), std::string_view text) {
    // The reader sees the text without its blanks, so its error column counts there, and
    // fieldColumn maps it back to the text as typed.
    const Squeezed squeezed = WithoutBlanks(text);
    auto measure = read(squeezed.text);
    if (measure) return measure;
    ChemError e = measure.error();
    e.column = squeezed.fieldColumn(e.column);
    return e;
}

std::string Header(const Formula& f, const ScriptCodes& codes) {
    return ChemCells(f.plain, codes) + "   " + MolarMassShown(f.mass) + " g/mol";
}

// Field 0 holds the solute and its amount, field 1 the volume. The solute is checked completely
// before the volume is looked at, so with both wrong the error stands in the first field.
Report Concentration(std::string_view first, std::string_view second, const ScriptCodes& codes) {
    auto named = ReadNamedQuantity(first);
    if (!named) return Report::Failed(named.error(), 0);
    if (!named->species)
        return Report::Failed({"write the formula, \"=\" and the amount, such as NaCl=5.85g", 1},
                              0);
    const Formula& solute = *named->species;
    // The amount is parsed apart from its formula, so its error column counts within the quantity
    // and InQuantity has to place it in the field.
    auto given = ParseAmount(named->quantity);
    if (!given) return Report::Failed(InQuantity(*named, given.error()), 0);
    if (!Filled(second))
        return Report::Failed({"give the volume of the solution, such as 250cm3", 0}, 1);
    auto volume = ReadMeasure(ParseVolume, second);
    if (!volume) return Report::Failed(volume.error(), 1);
    auto answer = MakeSolution(solute, *given, *volume);
    if (!answer) return Report::Failed(answer.error(), 0);
    const SolutionResult& s = *answer;
    // One count of figures from the engine serves every number shown, the volume included, so the
    // lines agree in precision.
    const int fig = s.figures;
    Report r;
    r.title = "Solutions and dilution";
    r.add(Header(solute, codes), report::kHeading);
    AddReadings(r, solute);
    r.add("Concentration  " + FormatSignificant(s.molPerDm3, fig) +
              " mol/dm3 = " + FormatSignificant(s.gramsPerDm3, fig) + " g/dm3",
          report::kHeading);
    r.add("Solute         " + FormatSignificant(s.moles, fig) +
          " mol = " + FormatSignificant(s.grams, fig) + " g");
    r.add("Volume         " + VolumeShown(volume->value, fig));
    AddWorking(r, s.working);
    return r;
}

Report Dilution(std::string_view first, std::string_view second) {
    // ParseAmount gets the stock without its outer blanks; Within adds the leading ones back to an
    // error's column.
    auto stock = ParseAmount(Blanks(first));
    if (!stock) return Report::Failed(Within(stock.error(), first.find_first_not_of(' ')), 0);
    if (!Filled(second))
        return Report::Failed({"give the concentration wanted, such as 0.100M", 0}, 1);
    auto wanted = ReadMeasure(ParseConcentration, second);
    if (!wanted) return Report::Failed(wanted.error(), 1);
    // Both values are already in dm3 and mol/dm3 here, since the parsers have applied the unit
    // factors. When the engine refuses the pair, the error is put on the stock's field.
    auto answer = Dilute(*stock, *wanted);
    if (!answer) return Report::Failed(answer.error(), 0);
    const DilutionResult& d = *answer;
    const int fig = d.figures;
    Report r;
    r.title = "Solutions and dilution";
    r.add("Make up to     " + VolumeShown(d.finalDm3, fig) + " in all", report::kHeading);
    r.add("Water to add   " + VolumeShown(d.waterDm3, fig), report::kHeading);
    r.add("Stock          " + VolumeShown(stock->quantity, fig) + " at " +
          FormatSignificant(stock->concentration, fig) + " mol/dm3 (" +
          FormatSignificant(d.moles, fig) + " mol of solute)");
    r.add("Wanted         " + FormatSignificant(wanted->value, fig) + " mol/dm3");
    AddWorking(r, d.working);
    return r;
}

}  // namespace

Report SolutionReport(std::string_view first, std::string_view second, const ScriptCodes& codes) {
    if (!Filled(first))
        return Report::Failed(
            {"give a solute and its amount (NaCl=5.85g) or a stock (25.0cm3@2.00M)", 0}, 0);
    // A formula before "=" names a solute; a volume at a concentration alone
    // is a stock to dilute.
    if (first.find('=') != std::string_view::npos) return Concentration(first, second, codes);
    return Dilution(first, second);
}

Report GasReport(std::string_view amountText, std::string_view conditions,
                 const ScriptCodes& codes) {
    if (!Filled(amountText))
        return Report::Failed({"give the gas's amount: 1.00mol, CO2=4.40g or CO2=2.40dm3", 0}, 0);
    GasRequest request;
    auto named = ReadNamedQuantity(amountText);
    if (!named) return Report::Failed(named.error(), 0);
    // The species is optional: "1.00mol" names none, and the report then leaves out the heading
    // with formula and molar mass.
    request.substance = named->species;
    const std::string_view quantity = named->quantity;
    const size_t lead = quantity.find_first_not_of(' ');
    const std::string trimmed = Blanks(quantity);
    // Blank conditions leave `request.at` as GasRequest sets it up; only filled ones are parsed
    // and replace it.
    if (Filled(conditions)) {
        auto at = ParseGasConditions(Blanks(conditions));
        if (!at) return Report::Failed(Within(at.error(), conditions.find_first_not_of(' ')), 1);
        request.at = *at;
    }
    // A volume with no conditions of its own is measured at those asked.
    if (trimmed.find('@') == std::string::npos) {
        // Failing here is no error, only a sign that the quantity is not a bare volume. "2.40dm3"
        // is taken as 2.40 at the conditions asked, while "4.40g" falls through to ParseAmount.
        if (auto volume = ReadMeasure(ParseVolume, quantity)) {
            request.plainVolumeDm3 = volume->value;
            request.plainVolumeFigures = volume->figures;
        }
    }
    // ParseAmount refuses a volume without "@", so bare volumes must have been taken before this.
    // If it fails, the column is moved twice: over the blanks leading the quantity, then to the
    // quantity's place in the field.
    if (!request.plainVolumeDm3) {
        auto amount = ParseAmount(trimmed);
        if (!amount)
            return Report::Failed(
                InQuantity(*named,
                           Within(amount.error(), lead == std::string_view::npos ? 0 : lead)),
                0);
        request.amount = *amount;
    }
    auto answer = GasVolume(request);
    if (!answer) return Report::Failed(answer.error(), 0);
    const GasResult& g = *answer;
    const int fig = g.figures;
    Report r;
    r.title = "Gas volumes";
    if (request.substance) {
        r.add(Header(*request.substance, codes), report::kHeading);
        AddReadings(r, *request.substance);
    }
    // The conditions may hold a degree sign in UTF-8, which PcText turns into its PC code.
    r.add("Volume    " + VolumeShown(g.volumeDm3, fig) + " at " + PcText(request.at.Described()),
          report::kHeading);
    r.add("Amount    " + FormatSignificant(g.moles, fig) + " mol");
    // The mass line appears only when the engine gives one.
    if (g.grams) r.add("Mass      " + FormatSignificant(*g.grams, fig) + " g");
    AddWorking(r, g.working);
    return r;
}

}  // namespace portalix
