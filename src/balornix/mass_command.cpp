#include "balornix/mass_command.h"

#include "balornix/input_errors.h"
#include "balornix/line_reader.h"
#include "balornix/mass_output.h"
#include "balornix/text_style.h"

namespace portalix {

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
