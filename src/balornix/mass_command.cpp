/*
 * Turns formulas into molar masses, compositions or a part's percentage. Each text, from the
 * arguments or from standard input, goes through MassRun::take, which reads it as a formula or,
 * failing that, as an equation, and passes it to answer, which appends the result to the shared
 * output buffer. A bad text goes to reject and the run continues; the flag set there becomes exit
 * status 2 at the end. RunMass sets the options and the parsed part before the first text is
 * taken, because answer depends on them.
 */
#include "balornix/mass_command.h"

#include <optional>

#include "balornix/composition_bar.h"
#include "balornix/input_errors.h"
#include "balornix/json_writer.h"
#include "balornix/line_reader.h"
#include "balornix/mass_output.h"
#include "balornix/text_style.h"
#include "balornix/working_output.h"
#include "chem/equation.h"
#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"
#include "chem/part_percent.h"

namespace portalix {

const char* const kMassUsage =
    "Usage: balornix mass [--json] [--ascii] [--steps] [--table T] [--part PART] [--bar]\n"
    "                     FORMULA...\n"
    "       balornix mass [--json] [--ascii] [--steps] [--part PART] [--bar] -\n"
    "                                           (one formula a line from standard input)\n"
    "\n"
    "Molar mass (g/mol), charge, Hill formula and composition by mass.\n"
    "One formula: its composition table; several: one line each.\n"
    "\n"
    "  --part PART  the percentage by mass of a part instead: the water of a\n"
    "               hydrate (CuSO4.5H2O --part H2O: 36.08 %), a group, an element\n"
    "  --bar        the composition drawn: a bar an element, 40 columns to 100 %\n"
    "  --steps      the working: the molar mass and each element's share\n"
    "\n"
    "Formulas: element symbols with counts, case as written (Co cobalt, CO carbon\n"
    "monoxide); groups in (), [] or {} with counts; hydrates joined by . * or the\n"
    "middle dot, each part with a leading count (CuSO4.5H2O, 2CaSO4*H2O); a leading\n"
    "count multiplies the whole formula (2H2O); D and T are hydrogen's isotopes;\n"
    "e or e^- is the electron; a state (s), (l), (g) or (aq) may end a formula.\n"
    "\n"
    "Charges: SO4^2-, NH4^+, Fe^{3+}, Unicode superscripts, or in brackets:\n"
    "Fe(3+), SO4(2-).  Without ^ a sign after digits is read as school books\n"
    "write ions: after two or more digits the last is the charge and the rest the\n"
    "count (SO42- is SO4^2-, Cr2O72- Cr2O7^2-, Hg22+ Hg2^2+); after one digit a\n"
    "lone element symbol takes it as its charge (Fe2+, Al3+, S2-) and a group of\n"
    "symbols as its count with charge 1 (MnO4-, NH4+, H3O+), unless one atom\n"
    "cannot take that charge and the count makes a known ion (I3- is I3^-, H2+\n"
    "H2^+); a text that could be either (N3-) or neither (Na2+) is refused with\n"
    "the ^ forms to type.  A charge after its sign (Fe+3, SO4-2), as repeated\n"
    "signs (Fe++) or after a blank (SO4 2-) is the charge, digits before it a\n"
    "count.  ^ forms are read as written.  A charge read without ^ is always said\n"
    "(Fe2+ read as Fe^2+; in JSON the \"notes\").\n"
    "\n"
    "Names: the substances taught at school may be written in English words\n"
    "(water, glucose, sulfuric or sulphuric acid, iron(III) oxide), said as read\n"
    "(glucose read as C6H12O6); a formula is never taken for a name.  A formula\n"
    "typed in the wrong letter case is an error that says what was meant (NaCL:\n"
    "did you mean NaCl?); words that are no known name are said to be an\n"
    "unknown substance name.  An equation gives the molar mass of each species.\n"
    "\n"
    "Numbers: a molar mass is shown to the decimals of the least precise atomic\n"
    "weight in it (H2O 18.015, NaCl 58.44, CuSO4.5H2O 249.68), percentages to 2\n"
    "decimals; --json gives every number at full precision.  Elements with\n"
    "no standard atomic weight use the mass number of their longest-lived isotope\n"
    "and are marked * (in JSON: \"estimated\").\n"
    "\n"
    "Exit status: 0 every formula answered, 2 a formula was bad (each bad one is\n"
    "reported with its column on standard error, every fault of a line found; the\n"
    "others are still answered), 3 the answer could not be written.\n";

namespace {

// Built as an aggregate: RunMass gives the first four members by position, so they must stay first
// and in this order.
struct MassRun {
    const BalornixCommand& command;
    FormulaStyle style;
    OutputBuffer& out;
    std::FILE* err;
    bool table = false;  // one formula alone: its composition
    // Not cleared once set, so one bad line among a thousand good ones still ends the run with 2.
    bool bad = false;
    bool steps = false;
    bool bar = false;                     // --bar: the composition drawn
    std::optional<chem::Formula> part{};  // --part: its percentage instead

    // --part replaces the whole answer, so it is settled first and no bar is drawn for it. `input`
    // and `line` serve only the error answerPart may report; `alone` has no effect in JSON.
    void answer(const chem::Formula& formula, bool alone, std::string_view input, size_t line) {
        if (part) return answerPart(formula, input, line);
        if (command.json)
            AppendMassJson(out.text(), formula, hill);
        else if (alone)
            AppendMassTable(out.text(), formula, style);
        else
            AppendMassLine(out.text(), formula, style);
        if (bar && !command.json) AppendCompositionBar(out.text(), formula, style);
        // AppendMassJson has already closed the object and ended its line, so the steps go into a
        // finished line. That must happen before done(), which may flush the buffer once it holds
        // 32 KiB.
        if (steps) {
            chem::AnswerWorking working;
            if (formula.table == chem::WeightTable::School)
                working.notes.push_back(std::string("molar masses from the ") +
                                        chem::kSchoolTableNote);
            working.steps = chem::CompositionSteps(formula);
            if (command.json)
                AddStepsToJsonLine(out.text(), working.steps);
            else
                AppendWorkingText(out.text(), working, true);
        }
        out.done();
    }

    void answerPart(const chem::Formula& formula, std::string_view input, size_t line) {
        auto percent = chem::PercentOfPart(formula, *part);
        if (!percent) return reject(input, percent.error(), line);
        const chem::PartPercent& p = *percent;
        if (command.json) {
            JsonWriter json(out.text());
            json.beginObject().field("formula", formula.plain).field("mass", formula.mass);
            json.field("part", part->plain).field("part_count", p.count);
            json.field("part_percent", p.percent);
            WriteWorking(json, p.working, steps);
            json.endObject().endLine();
        } else {
            // With --ascii, CuSO4.5H2O and the part H2O give "H2O: 36.08 % of CuSO4.5H2O  (5 x
            // 18.015 of 249.68 g/mol)": 5 x 18.015 is 90.075, and 90.075 / 249.68 is 0.3608.
            std::string& o = out.text();
            AppendFormula(o, part->plain, style);
            o.append(": ").append(chem::FormatFixed(p.percent, 2)).append(" % of ");
            AppendFormula(o, formula.plain, style);
            o.append("  (").append(std::to_string(p.count)).append(" x ");
            o.append(chem::MolarMassShown(part->mass, part->massDecimals)).append(" of ");
            o.append(chem::MolarMassShown(formula.mass, formula.massDecimals)).append(" g/mol)\n");
            AppendWorkingText(o, p.working, steps);
        }
        out.done();
    }

    // A `line` of 0 means the command line, since lines of input count from 1.
    void reject(std::string_view input, const chem::ChemError& error, size_t line,
                const char* field = "formula") {
        bad = true;
        ReportInputError(out, err, command.json, field, input, error, line);
    }

    // A formula, or an equation: then each of its species, one line each.
    void take(std::string_view text, size_t line) {
        // `read` and `fault` are reused for the next text, so nothing may keep a reference to them
        // after take returns.
        if (reader.Read(text, read, fault)) {
            if (command.table != chem::WeightTable::Standard)
                chem::UseWeightTable(read, command.table);
            return answer(read, table, text, line);
        }
        // Without an arrow the fault already found is the one to report. With one, the equation
        // parser's error takes its place, as the text was not meant as a single formula.
        if (!chem::ContainsArrow(text)) return reject(text, fault, line);
        auto equation = chem::ParseEquation(text);
        if (!equation) return reject(text, equation.error(), line, "equation");
        chem::UseWeightTable(equation.value(), command.table);
        // `alone` is false even for a single equation: H2 + O2 -> H2O gives three lines, not three
        // tables.
        for (const chem::Species& species : equation->species)
            answer(species.formula, false, text, line);
    }

    chem::FormulaReader reader{};
    chem::Formula read{};
    chem::ChemError fault{};
    std::string hill{};  // the JSON's Hill formula, reused line after line
};

}  // namespace

// Returns 2 for a bad text, a bad part or a read error, else 0. A failed write only stops the run;
// the caller learns of it from out.failed().
int RunMass(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err) {
    MassRun run{command, FormulaStyle{UnicodeFormulas(command.ascii)}, out, err};
    run.steps = command.given("--steps");
    run.bar = command.given("--bar");
    // Parsed once, before any text is taken: without a valid part no text could be answered, so a
    // bad one ends the command at once.
    if (const auto partText = command.value("--part")) {
        auto part = chem::ParseFormula(*partText);
        if (!part) {
            ReportInputError(out, err, command.json, "formula", *partText, part.error(), 0);
            return 2;
        }
        run.part = std::move(part).value();
        // The part must use the same weights as the formulas, or its percentage would mix two
        // tables.
        chem::UseWeightTable(*run.part, command.table);
    }
    if (!command.fromStdin) {
        // H2O alone gets the table, H2O and NaCl a line each. For standard input this stays false,
        // even when only one line comes.
        run.table = command.texts.size() == 1;
        for (const std::string& text : command.texts)
            if (!out.failed()) run.take(text, 0);
        return run.bad ? 2 : 0;
    }
    // Built with the default length, so the kLongestLine reported below is the limit that was
    // applied; change both together.
    LineReader reader(in);
    // Short answers would otherwise sit in the buffer, and someone typing formulas at a terminal
    // would see none while the reader waits for the next line.
    reader.beforeWait = [&out] { out.flush(); };
    InputLine line;
    // A failed write ends the run: the rest of the input would be answered
    // for no one.
    while (!out.failed() && reader.next(line)) {
        // The text of such a line is empty, so it must not reach take, which would judge an empty
        // formula instead. Reading goes on with the next line.
        if (line.tooLong) {
            run.bad = true;
            ReportLineTooLong(out, err, command.json, line.number, LineReader::kLongestLine);
        } else {
            run.take(line.text, line.number);
        }
    }
    // next() returns false for a read error just as for the end of the input, so the two are told
    // apart here.
    if (reader.failed()) {
        std::fprintf(err, "balornix: %s\n", reader.failure().c_str());
        return 2;
    }
    return run.bad ? 2 : 0;
}

}  // namespace portalix
