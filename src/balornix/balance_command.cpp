/*
 * Answers the balance command by turning each equation text into one answer, written as a species
 * table, a single text line or a JSON line. RunBalance takes the texts from the command's
 * arguments or line by line from standard input and hands each to BalanceRun::take. That parses
 * the text, balances it, checks any given coefficients and passes the resulting Answer to one of
 * the three Append functions. They share one output buffer, and the exit status builds up in
 * BalanceRun across all the equations of a run.
 */
#include "balornix/balance_command.h"

#include <cctype>
#include <optional>

#include "balornix/equation_output.h"
#include "balornix/input_errors.h"
#include "balornix/json_writer.h"
#include "balornix/line_reader.h"
#include "balornix/notes_output.h"
#include "balornix/text_table.h"
#include "balornix/working_output.h"
#include "chem/balance.h"
#include "chem/balance_steps.h"

namespace portalix {

const char* const kBalanceUsage =
    "Usage: balornix balance [--json] [--ascii] [--steps] [--table T] EQUATION...\n"
    "       balornix balance [--json] [--ascii] [--steps] -\n"
    "                                  (one equation a line from standard input)\n"
    "\n"
    "Balances an equation with the smallest whole coefficients, atoms and charge\n"
    "both conserved; given coefficients are checked first.  Sides are separated by\n"
    "->, -->, =>, =, <=>, <-> or the Unicode arrows, species by +; quote each\n"
    "equation (an equation given as several words, such as  balance H2 + O2 = H2O,\n"
    "is read as one).  Ions may be written without ^ (Fe2+, MnO4-: see\n"
    "balornix mass --help); every such reading is said.  A species on both\n"
    "sides cancels (Fe^3+ + Fe -> Fe^2+ + Fe^3+ is 2Fe^3+ + Fe -> 3Fe^2+), one\n"
    "written twice on a side is one species, and a number against a hydrate\n"
    "counts its first part where that balances or nothing else is given\n"
    "(2CaSO4.H2O is (CaSO4)2.H2O; 2 CaSO4.H2O is two units): each is said.\n"
    "\n"
    "  balornix balance 'Fe^2+ + MnO4^- + H^+ -> Fe^3+ + Mn^2+ + H2O'\n"
    "  balornix balance 'MnO4- + Fe2+ + H+ -> Mn2+ + Fe3+ + H2O'\n"
    "  balornix balance 'Zn^2+ + e^- -> Zn'\n"
    "\n"
    "  --steps   the working: a letter for each coefficient, an equation for each\n"
    "            element and the charge, the smallest whole numbers, the check\n"
    "\n"
    "Exit status: 0 balanced, 1 no balance exists or it is not unique (one basis\n"
    "of the balances is shown), 2 bad input, 3 the answer could not be written.\n";

namespace {

// Holds the equation by reference, so the parsed equation must outlive it; take keeps both as
// locals of the same call.
struct Answer {
    const chem::Equation& equation;
    std::optional<chem::BalanceCheck> check;  // when coefficients were given
    chem::BalanceResult result;
    chem::AnswerWorking said;

    // Given coefficients that balance count as an answer even where the balance is not unique, so
    // such an equation leaves the exit status at 0.
    bool answered() const {
        return result.status == chem::BalanceStatus::Balanced || (check && check->balanced);
    }
};

// Whatever is neither Balanced nor Impossible reads as not-unique, so a further status would need
// its own case here.
const char* StatusName(chem::BalanceStatus status) {
    switch (status) {
        case chem::BalanceStatus::Balanced:
            return "balanced";
        case chem::BalanceStatus::Impossible:
            return "impossible";
        default:
            return "not-unique";
    }
}

// Id 0 marks the charge row of a check and is caught before the element lookup.
std::string ElementName(chem::ElementId id) {
    return id == 0 ? "charge" : std::string(chem::ElementById(id).symbol);
}

// "The given coefficients do not balance: H 4 -> 2, charge 0 -> 1."
std::string CheckText(const chem::BalanceCheck& check) {
    if (check.balanced) return "The given coefficients balance.";
    std::string text = "The given coefficients do not balance (reactants -> products):";
    bool first = true;
    // Entries of H with 4 and 2 and O with 2 and 1 come out as " H 4 -> 2, O 2 -> 1"; the first
    // one takes a space instead of a comma.
    for (const auto& off : check.off) {
        text.append(first ? " " : ", ").append(ElementName(off.element)).append(" ");
        text.append(ShortestNumber(off.reactants))
            .append(" -> ")
            .append(ShortestNumber(off.products));
        first = false;
    }
    return text + ".";
}

// The coefficient check comes first whatever the outcome. The two outcomes without a unique
// balance return early, so the code after them may rely on one coefficient for each species.
void AppendBlock(std::string& out, const Answer& a, FormulaStyle style) {
    if (a.check) out.append(CheckText(*a.check)).push_back('\n');
    const auto& r = a.result;
    if (r.status == chem::BalanceStatus::Impossible) {
        // A copy, because the answer is const and only this sentence form wants a capital; an
        // empty reason has no first character to change.
        std::string reason = r.reason;
        if (!reason.empty())
            reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
        out.append(reason).push_back('\n');
        AppendNoteLines(out, a.said);
        return;
    }
    if (r.status == chem::BalanceStatus::NotUnique) {
        out.append("No unique balance: ").append(r.reason).push_back('\n');
        out.append("Every balance is a combination of:\n");
        for (const auto& b : r.basis)
            out.append("  ").append(CombinationText(a.equation, b, style)).push_back('\n');
        AppendNoteLines(out, a.said);
        return;
    }
    out.append(chem::EquationText(a.equation, r.coefficients, style.unicode)).append("\n\n");
    TextTable table{{Align::Left, Align::Left, Align::Right, Align::Decimal},
                    {{"Species", "Side", "Coefficient", "g/mol"}}};
    for (size_t i = 0; i < a.equation.species.size(); ++i)
        table.rows.push_back(SpeciesCells(a.equation.species[i], r.coefficients[i], style));
    table.appendTo(out);
    // The blank line parts the table from the notes, so it is written only when there are notes or
    // warnings to follow.
    if (!a.said.notes.empty() || !a.said.warnings.empty()) out.push_back('\n');
    AppendNoteLines(out, a.said);
}

// Everything goes on one line, so that several equations give one line of output each. Without a
// balance the equation is shown as given, followed by the reason.
void AppendLine(std::string& out, const Answer& a, FormulaStyle style) {
    const auto& r = a.result;
    if (r.status == chem::BalanceStatus::Balanced) {
        out.append(chem::EquationText(a.equation, r.coefficients, style.unicode));
    } else {
        out.append(GivenEquationText(a.equation, style));
        out.append(r.status == chem::BalanceStatus::Impossible ? ": " : ": no unique balance: ");
        out.append(r.reason);
    }
    if (a.check)
        out.append(a.check->balanced ? "  (the given coefficients balance)"
                                     : "  (the given coefficients do not balance)");
    AppendInlineNotes(out, a.said);
    out.push_back('\n');
}

// Formulas are written in plain ASCII here whatever style was chosen, and the whole object stays
// on one line.
void AppendAnswerJson(std::string& out, const Answer& a) {
    const auto& r = a.result;
    const bool balanced = r.status == chem::BalanceStatus::Balanced;
    JsonWriter json(out);
    json.beginObject();
    json.field("equation", balanced ? chem::EquationText(a.equation, r.coefficients, false)
                                    : GivenEquationText(a.equation, FormulaStyle{}));
    json.field("status", StatusName(r.status));
    json.key("species").beginArray();
    for (size_t i = 0; i < a.equation.species.size(); ++i) {
        json.beginObject();
        // The coefficients are indexed only when balanced; otherwise each species is written with
        // an empty coefficient.
        WriteSpeciesFields(json, a.equation.species[i], balanced ? r.coefficients[i] : "");
        json.endObject();
    }
    json.endArray();
    if (a.check) {
        json.field("given_balanced", a.check->balanced);
        if (!a.check->balanced) {
            json.key("off").beginArray();
            for (const auto& o : a.check->off) {
                json.beginObject().field("element", ElementName(o.element));
                json.field("reactants", o.reactants).field("products", o.products).endObject();
            }
            json.endArray();
        }
    }
    if (!balanced) json.field("reason", r.reason);
    if (r.status == chem::BalanceStatus::NotUnique) {
        json.key("basis").beginArray();
        for (const auto& b : r.basis) json.value(CombinationText(a.equation, b, FormulaStyle{}));
        json.endArray();
    }
    WriteNotes(json, a.said);
    json.endObject().endLine();
}

struct BalanceRun {
    const BalornixCommand& command;
    FormulaStyle style;
    OutputBuffer& out;
    std::FILE* err;
    bool block = false;  // one equation alone: with its species table
    int status = 0;
    bool steps = false;  // --steps: the working of each balance found

    // Bad input sets 2 over an earlier 1, and take never lowers it again.
    void reject(std::string_view text, const chem::ChemError& error, size_t line) {
        status = 2;
        ReportInputError(out, err, command.json, "equation", text, error, line);
    }

    void take(std::string_view text, size_t line) {
        auto equation = chem::ParseEquation(text);
        if (!equation) {
            reject(text, equation.error(), line);
            return;
        }
        // The notes use Unicode formulas only in text output, to match the ASCII equations of the
        // JSON.
        Answer a{*equation,
                 std::nullopt,
                 chem::Balance(*equation),
                 {chem::ReadingNotes(*equation, !command.json && style.unicode), {}, {}}};
        // Has to come before answered() is asked, since a passing check alone can make the
        // equation answered.
        if (equation->CoefficientsGiven()) a.check = chem::CheckBalance(*equation);
        // Only a status of 0 becomes 1: an impossible equation after a malformed one leaves 2.
        if (!a.answered() && status == 0) status = 1;
        if (command.json)
            AppendAnswerJson(out.text(), a);
        else if (block)
            AppendBlock(out.text(), a, style);
        else
            AppendLine(out.text(), a, style);
        // The working needs the unique coefficients, so given coefficients that balance a
        // not-unique equation get none.
        if (steps && a.result.status == chem::BalanceStatus::Balanced) {
            chem::AnswerWorking working;
            working.steps = chem::BalanceSteps(a.equation, a.result.coefficients);
            // The steps are added to the JSON line just appended, so this must follow
            // AppendAnswerJson and come before done().
            if (command.json)
                AddStepsToJsonLine(out.text(), working.steps);
            else
                AppendWorkingText(out.text(), working, true);
        }
        out.done();
    }
};

}  // namespace

int RunBalance(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err) {
    BalanceRun run{command, FormulaStyle{UnicodeFormulas(command.ascii)}, out, err};
    run.steps = command.given("--steps");
    if (!command.fromStdin) {
        // The table form is for a single argument; several arguments, or standard input even with
        // one equation, use the line form.
        run.block = command.texts.size() == 1;
        for (const std::string& text : command.texts)
            if (!out.failed()) run.take(text, 0);
        return run.status;
    }
    LineReader reader(in, chem::kMaxEquationBytes);
    // Flushing before a wait lets a user or program that sends one equation at a time see its
    // answer before sending the next.
    reader.beforeWait = [&out] { out.flush(); };
    InputLine line;
    while (!out.failed() && reader.next(line)) {
        // An overlong line is reported and sets 2, but the lines after it are still answered.
        if (line.tooLong) {
            run.status = 2;
            ReportLineTooLong(out, err, command.json, line.number, chem::kMaxEquationBytes);
        } else {
            run.take(line.text, line.number);
        }
    }
    // A read failure gives 2 whatever the equations before it gave; their answers stay in the
    // output.
    if (reader.failed()) {
        std::fprintf(err, "balornix: %s\n", reader.failure().c_str());
        return 2;
    }
    return run.status;
}

}  // namespace portalix
