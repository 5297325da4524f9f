/*
 * Answers with oxidation states: the words are joined into one text, an arrow or "=" in it decides
 * whether it is parsed as an equation or as a formula, and the engine's result is written as JSON
 * or as text. Both branches append to the shared OutputBuffer and call done() once their answer is
 * complete. A formula without assigned states ends in 1, while an equation is answered with 0 even
 * if some of its species have none.
 */
#include "balornix/oxidation_command.h"

#include "balornix/input_errors.h"
#include "balornix/json_writer.h"
#include "balornix/text_style.h"
#include "balornix/working_output.h"
#include "chem/oxidation.h"

namespace portalix {

const char* const kOxidationUsage =
    "Usage: balornix oxidation [--json] [--ascii] [--steps] FORMULA|EQUATION\n"
    "\n"
    "Oxidation states by the rules taught at school, in order: an element alone\n"
    "is 0 and a simple ion has its charge; F is -1; group 1 +1, group 2 +2; H +1\n"
    "(-1 in metal hydrides); O -2 (except in peroxides, superoxides and with F,\n"
    "where the sum decides); Cl, Br, I -1 without O or F; the sum equals the\n"
    "charge.  Atoms of one element share one state, an average where they\n"
    "differ (Fe3O4: Fe +8/3).  For an equation: every species, and what is\n"
    "oxidised and what is reduced.\n"
    "  balornix oxidation KMnO4                     K +1, Mn +7, O -2\n"
    "  balornix oxidation 'Fe^2+ + MnO4^- + H^+ -> Fe^3+ + Mn^2+ + H2O'\n"
    "\n"
    "  --steps   the rule behind each state\n"
    "\n"
    "Exit status: 0 answered, 1 the states cannot be assigned by the rules,\n"
    "2 bad input.\n";

namespace {

// One of these anywhere in the text is enough. A "+" is not: "H2 + O2" without an arrow goes to
// the formula parser.
bool LooksLikeEquation(const std::string& text) {
    for (const char* arrow : {"->", "=", "\u2192", "\u21cc", "<=>"})
        if (text.find(arrow) != std::string::npos) return true;
    return false;
}

// For KMnO4 this gives "K +1, Mn +7, O -2". The separator goes before each state but the first,
// which is recognised by the text still being empty.
std::string StatesText(const chem::OxidationResult& r) {
    std::string text;
    for (const chem::ElementState& s : r.states)
        text += (text.empty() ? "" : ", ") + std::string(chem::ElementById(s.element).symbol) +
                " " + s.state.Text();
    return text;
}

// {symbol: state}: a whole number, or the average as a fraction's value.
void WriteStates(JsonWriter& json, const chem::OxidationResult& r) {
    json.beginObject();
    for (const chem::ElementState& s : r.states) {
        json.key(chem::ElementById(s.element).symbol);
        // Only a denominator of exactly 1 gives an integer; Fe in Fe3O4, with 8/3, takes the other
        // branch and goes out as about 2.667.
        if (s.state.denominator == 1)
            json.value(static_cast<long long>(s.state.numerator));
        else
            json.value(s.state.Value());
    }
    json.endObject();
}

// The reactant and product of a change are indexes into eq.species, so eq must be the equation the
// changes were computed from. Unlike in WriteStates, both states go through Value() even when they
// are whole.
void WriteChanges(JsonWriter& json, const chem::Equation& eq,
                  const std::vector<chem::StateChange>& changes) {
    json.beginArray();
    for (const chem::StateChange& c : changes) {
        json.beginObject().field("element", chem::ElementById(c.element).symbol);
        json.field("from", c.from.Value()).field("to", c.to.Value());
        json.field("reactant", eq.species[c.reactant].formula.plain);
        json.field("product", eq.species[c.product].formula.plain).endObject();
    }
    json.endArray();
}

// With --json an object is written either way, holding the states or else a status and reason. As
// text, an unassigned formula adds nothing to out, and its reason appears on err alone.
int Formula(const BalornixCommand& c, const chem::Formula& formula, OutputBuffer& out,
            std::FILE* err, bool steps) {
    const chem::OxidationResult r = chem::OxidationStates(formula);
    if (c.json) {
        JsonWriter json(out.text());
        json.beginObject().field("formula", formula.plain);
        if (r.assigned) {
            json.key("states");
            WriteStates(json, r);
        } else {
            json.field("status", "not-assigned").field("reason", r.reason);
        }
        WriteWorking(json, r.working, steps);
        json.endObject().endLine();
    } else if (r.assigned) {
        AppendFormula(out.text(), formula.plain, FormulaStyle{UnicodeFormulas(c.ascii)});
        out.text().append(": ").append(StatesText(r)).push_back('\n');
        AppendWorkingText(out.text(), r.working, steps);
    }
    out.done();
    if (r.assigned) return 0;
    // Flushed first so that what is buffered, the JSON object of this formula included, is written
    // before the message on err.
    out.flush();
    std::fprintf(err, "balornix: %s: %s\n", formula.plain.c_str(), r.reason.c_str());
    return 1;
}

// r.species runs parallel to eq.species, one result for each index. A species the rules cannot
// settle does not fail the command: JSON gives it null states, text leaves it out, and the status
// is 0 in both.
int Equation(const BalornixCommand& c, const chem::Equation& eq, OutputBuffer& out, bool steps) {
    const chem::RedoxResult r = chem::RedoxChanges(eq);
    const FormulaStyle style{UnicodeFormulas(c.ascii)};
    if (c.json) {
        JsonWriter json(out.text());
        json.beginObject().key("species").beginArray();
        for (size_t i = 0; i < eq.species.size(); ++i) {
            json.beginObject().field("formula", eq.species[i].formula.plain).key("states");
            if (r.species[i].assigned)
                WriteStates(json, r.species[i]);
            else
                json.null();
            json.endObject();
        }
        json.endArray().key("oxidised");
        WriteChanges(json, eq, r.oxidised);
        json.key("reduced");
        WriteChanges(json, eq, r.reduced);
        WriteWorking(json, r.working, steps);
        json.endObject().endLine();
        out.done();
        return 0;
    }
    // This refers to the buffer itself, which done() may write out and clear, so done() waits
    // until the last append.
    std::string& o = out.text();
    for (size_t i = 0; i < eq.species.size(); ++i) {
        if (!r.species[i].assigned) continue;
        AppendFormula(o, eq.species[i].formula.plain, style);
        o.append(": ").append(StatesText(r.species[i])).push_back('\n');
    }
    // Each change makes one line, heading first: "Oxidised: Fe, +2 in ... to +3 in ...", with the
    // two species in the chosen style. An empty list prints no heading.
    auto changes = [&](const char* heading, const std::vector<chem::StateChange>& list) {
        for (const chem::StateChange& ch : list) {
            o.append(heading).append(chem::ElementById(ch.element).symbol).append(", ");
            o.append(ch.from.Text()).append(" in ");
            AppendFormula(o, eq.species[ch.reactant].formula.plain, style);
            o.append(" to ").append(ch.to.Text()).append(" in ");
            AppendFormula(o, eq.species[ch.product].formula.plain, style);
            o.push_back('\n');
        }
    };
    changes("Oxidised: ", r.oxidised);
    changes("Reduced: ", r.reduced);
    AppendWorkingText(o, r.working, steps);
    out.done();
    return 0;
}

}  // namespace

int RunOxidation(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    const bool steps = c.given("--steps");
    std::string text;
    // Joined with single blanks, so an equation split over several arguments is read as one text;
    // errors below are reported against this joined text.
    for (const std::string& word : c.texts) text += (text.empty() ? "" : " ") + word;
    if (!LooksLikeEquation(text)) {
        auto formula = chem::ParseFormula(text);
        if (!formula) {
            ReportInputError(out, err, c.json, "formula", text, formula.error(), 0);
            return 2;
        }
        return Formula(c, *formula, out, err, steps);
    }
    auto equation = chem::ParseEquation(text);
    if (!equation) {
        ReportInputError(out, err, c.json, "equation", text, equation.error(), 0);
        return 2;
    }
    return Equation(c, *equation, out, steps);
}

}  // namespace portalix
