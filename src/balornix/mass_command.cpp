#include "balornix/mass_command.h"

#include "balornix/input_errors.h"
#include "balornix/line_reader.h"
#include "balornix/mass_output.h"
#include "balornix/text_style.h"

namespace portalix {

const char* const kMassUsage =
    "Usage: balornix mass [--json] [--ascii] FORMULA...\n"
    "       balornix mass [--json] [--ascii] -      (one formula a line from standard input)\n"
    "\n"
    "Molar mass (g/mol), charge, Hill formula and composition by mass.\n"
    "One formula: its composition table; several: one line each.\n"
    "\n"
    "Formulas: element symbols with counts, case as written (Co cobalt, CO carbon\n"
    "monoxide); groups in (), [] or {} with counts; hydrates joined by . * or the\n"
    "middle dot, each part with a leading count (CuSO4.5H2O, 2CaSO4*H2O); a leading\n"
    "count multiplies the whole formula (2H2O); D and T are hydrogen's isotopes;\n"
    "e or e^- is the electron; a state (s), (l), (g) or (aq) may end a formula.\n"
    "\n"
    "Charges: SO4^2-, NH4^+, Fe^{3+} or Unicode superscripts.\n"
    "Without ^, a sign at the end is a charge only right after a symbol or a\n"
    "closing bracket (Na+, Cl-, OH-, [Fe(CN)6]-).  After a count it is an error,\n"
    "because NH4+ could be NH4 with 1+ or NH with 4+, and SO42- SO4 with 2- or\n"
    "SO42 with 1-: write NH4^+, SO4^2-, Fe^3+.  A charge read without ^ is shown\n"
    "as read (Na+ read as Na^+).\n"
    "\n"
    "Numbers: a molar mass is shown to the decimals of the least precise atomic\n"
    "weight in it (H2O 18.015, NaCl 58.44, CuSO4.5H2O 249.68), percentages to 2\n"
    "decimals; --json gives every number at full precision.  Elements with\n"
    "no standard atomic weight use the mass number of their longest-lived isotope\n"
    "and are marked * (in JSON: \"estimated\").\n"
    "\n"
    "Exit status: 0 every formula answered, 2 a formula was bad (each bad one is\n"
    "reported with its column on standard error; the others are still answered).\n";

namespace {

struct MassRun {
    const BalornixCommand& command;
    FormulaStyle style;
    OutputBuffer& out;
    std::FILE* err;
    MassJsonWriter json;
    bool table = false;  // one formula alone: its composition
    bool bad = false;

    void answer(std::string_view input, const chem::Formula& formula) {
        if (command.json)
            json.append(out.text(), formula);
        else if (table)
            AppendMassTable(out.text(), formula, input, style);
        else
            AppendMassLine(out.text(), formula, input, style);
        out.done();
    }

    void reject(std::string_view input, const chem::ChemError& error, size_t line) {
        bad = true;
        ReportInputError(out, err, command.json, "formula", input, error, line);
    }
};

}  // namespace

int RunMass(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err) {
    MassRun run{command, FormulaStyle{UnicodeFormulas(command.ascii)}, out, err, {}};
    chem::FormulaReader formulas;
    chem::Formula formula;
    chem::ChemError error;
    if (!command.fromStdin) {
        run.table = command.texts.size() == 1;
        for (const std::string& text : command.texts) {
            if (formulas.Read(text, formula, error))
                run.answer(text, formula);
            else
                run.reject(text, error, 0);
        }
        return run.bad ? 2 : 0;
    }
    LineReader reader(in);
    reader.beforeWait = [&out] { out.flush(); };
    InputLine line;
    while (reader.next(line)) {
        if (line.tooLong) {
            run.reject({}, LineTooLong(LineReader::kLongestLine), line.number);
        } else if (formulas.Read(line.text, formula, error)) {
            run.answer(line.text, formula);
        } else {
            run.reject(line.text, error, line.number);
        }
    }
    if (reader.failed()) {
        std::fputs("balornix: standard input could not be read\n", err);
        return 2;
    }
    return run.bad ? 2 : 0;
}

}  // namespace portalix
