/*
 * Prints the oxidation states of one formula, or those of every assignable species of an equation
 * together with what is oxidised and reduced. RunOxidation joins the words of the command line
 * into one text, and an arrow in it decides between Formula and Equation. Both get their result
 * from the chem functions, merge the notes on how the input was read into its working, and write
 * JSON or text to the shared buffer. Their return value is the exit status: 0 answered, 1 not
 * assignable or not judged.
 */
#include "balornix/oxidation_command.h"

#include "balornix/input_errors.h"
#include "balornix/json_writer.h"
#include "balornix/text_style.h"
#include "balornix/working_output.h"
#include "chem/equation.h"
#include "chem/oxidation.h"

namespace portalix {

// The rules told here are applied by chem::OxidationStates and chem::RedoxChanges, not by this
// code, so a change to them has to be made in this text too.
const char* const kOxidationUsage =
    "Usage: balornix oxidation [--json] [--ascii] [--steps] [--table T] FORMULA|EQUATION\n"
    "\n"
    "Oxidation states as chemistry assigns them, by these rules in order:\n"
    "  1. Split the formula into its parts: what follows a dot (CuSO4.5H2O) and\n"
    "     the ligands H2O, NH3, CO are neutral; the common polyatomic ions keep\n"
    "     their states (SO4^2-: S +6; NH4^+: N -3; CN^-: C +2, N -3; CH3COO^-:\n"
    "     C -3 and +3); a complex [...] takes the charge its counter-ions leave,\n"
    "     its metal what its ligands leave; one state left follows from the sum.\n"
    "  2. In what is left: an element alone is 0, a simple ion has its charge;\n"
    "     F -1; group 1 +1, group 2 +2, Al +3, Zn +2; H +1, or -1 where\n"
    "     all else is a metal or less electronegative (NaH, NaBH4); one element\n"
    "     left takes what the sum leaves (H2O2, KO2, OF2); O -2; then the most\n"
    "     electronegative non-metal left (Pauling) takes its negative state\n"
    "     (ICl: Cl -1, I +1; CS2: S -2) and the sum gives the last.\n"
    "  3. No state beyond its group's limit: where O -2 would break it, the\n"
    "     element takes its highest state and O-O pairs are peroxide, O -1\n"
    "     (CrO5: Cr +6; H2SO5: S +6); where nothing fits, the formula is\n"
    "     refused.\n"
    "Atoms of one element in different places keep their own states (NH4NO3:\n"
    "N -3 and +5); a state the sum gives several atoms is called their average\n"
    "(Fe3O4: Fe +8/3).  For an equation: every species, and what is oxidised\n"
    "and what is reduced, or which species could not be assigned.\n"
    "  balornix oxidation KMnO4                     K +1, Mn +7, O -2\n"
    "  balornix oxidation 'Fe^2+ + MnO4^- + H^+ -> Fe^3+ + Mn^2+ + H2O'\n"
    "\n"
    "  --steps   the rule behind each state\n"
    "\n"
    "Exit status: 0 answered, 1 the states cannot be assigned by the rules (for\n"
    "an equation: whether it is a redox reaction cannot be judged), 2 bad input.\n";

namespace {

// A state as a number: whole, or the fraction's value.
void WriteState(JsonWriter& json, const chem::OxidationState& state) {
    // A whole state stays an integer; an average such as the +8/3 of Fe3O4 is written as its
    // quotient, about 2.667.
    if (state.denominator == 1)
        json.value(static_cast<long long>(state.numerator));
    else
        json.value(state.Value());
}

// "states": {symbol: state}, each element's mean over all its atoms (NH4NO3:
// N 1).  "sites": [{"element", "state", "atoms", "place"}], one for each
// place an element's atoms sit, in the order written (NH4NO3: N -3 in
// "NH4^+", H +1, N +5 in "NO3^-", O -2); "place" is the ion or group, or ""
// for the formula as a whole.
void WriteStates(JsonWriter& json, const chem::OxidationResult& r) {
    // Symbols are the keys here, which works because `states` holds one mean per element. The
    // sites need an array instead: N in NH4NO3 occurs twice, at -3 and +5, with the mean (-3 + 5)
    // / 2 = 1.
    json.key("states").beginObject();
    for (const chem::ElementState& s : r.states) {
        json.key(chem::ElementById(s.element).symbol);
        WriteState(json, s.state);
    }
    json.endObject().key("sites").beginArray();
    for (const chem::ElementState& s : r.sites) {
        json.beginObject().field("element", chem::ElementById(s.element).symbol).key("state");
        WriteState(json, s.state);
        json.field("atoms", static_cast<long long>(s.atoms)).field("place", s.place).endObject();
    }
    json.endArray();
}

// `reactant` and `product` are indexes into eq.species, so `eq` must be the equation the changes
// were computed from. No changes give an empty array.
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

// When the states cannot be assigned, JSON still gets an object, with "status" and "reason" in
// place of "states" and "sites", while text output gets nothing. In both modes the reason also
// goes to `err` and the result is 1.
int Formula(const BalornixCommand& c, const chem::Formula& formula, OutputBuffer& out,
            std::FILE* err, bool steps) {
    const chem::OxidationResult r = chem::OxidationStates(formula);
    // JSON keeps the plain notation in its notes, whatever the terminal can show.
    const std::string reading = chem::ReadingNote(formula, !c.json && UnicodeFormulas(c.ascii));
    // An empty reading becomes an empty list, not a list holding one empty note.
    const chem::AnswerWorking working = WithReadings(
        reading.empty() ? std::vector<std::string>{} : std::vector{reading}, r.working);
    if (c.json) {
        JsonWriter json(out.text());
        json.beginObject().field("formula", formula.plain);
        if (r.assigned) {
            WriteStates(json, r);
        } else {
            json.field("status", "not-assigned").field("reason", r.reason);
        }
        WriteWorking(json, working, steps);
        json.endObject().endLine();
    } else if (r.assigned) {
        AppendFormula(out.text(), formula.plain, FormulaStyle{UnicodeFormulas(c.ascii)});
        out.text().append(": ").append(chem::StatesText(r)).push_back('\n');
        AppendWorkingText(out.text(), working, steps);
    }
    out.done();
    if (r.assigned) return 0;
    // Flushed first so that output already collected appears ahead of the message when both
    // streams go to the same place.
    out.flush();
    std::fprintf(err, "balornix: %s: %s\n", formula.plain.c_str(), r.reason.c_str());
    return 1;
}

// r.species runs parallel to eq.species, so one index serves both. The status follows `judged`
// alone: a change found among the assigned species can settle the question even if another species
// has no states.
int Equation(const BalornixCommand& c, const chem::Equation& eq, OutputBuffer& out, bool steps) {
    const chem::RedoxResult r = chem::RedoxChanges(eq);
    const FormulaStyle style{UnicodeFormulas(c.ascii)};
    const chem::AnswerWorking working =
        WithReadings(chem::ReadingNotes(eq, !c.json && style.unicode), r.working);
    if (c.json) {
        JsonWriter json(out.text());
        json.beginObject().key("species").beginArray();
        for (size_t i = 0; i < eq.species.size(); ++i) {
            json.beginObject().field("formula", eq.species[i].formula.plain);
            // An unassigned species keeps its entry, with nulls, so the array still matches the
            // equation species by species. The text form below leaves such a species out.
            if (r.species[i].assigned)
                WriteStates(json, r.species[i]);
            else
                json.key("states").null().key("sites").null();
            json.endObject();
        }
        json.endArray().key("oxidised");
        WriteChanges(json, eq, r.oxidised);
        json.key("reduced");
        WriteChanges(json, eq, r.reduced);
        // "redox": true, false, or null where it cannot be judged (a species
        // whose states could not be assigned, and no change among the rest).
        json.key("redox");
        // Empty lists alone do not prove that nothing changed: they mean false only when the
        // reaction could be judged, and null otherwise.
        if (r.judged)
            json.value(!r.oxidised.empty() || !r.reduced.empty());
        else
            json.null();
        WriteWorking(json, working, steps);
        json.endObject().endLine();
        out.done();
        return r.judged ? 0 : 1;
    }
    std::string& o = out.text();
    for (size_t i = 0; i < eq.species.size(); ++i) {
        if (!r.species[i].assigned) continue;
        AppendFormula(o, eq.species[i].formula.plain, style);
        o.append(": ").append(chem::StatesText(r.species[i])).push_back('\n');
    }
    // One line per change, the same for both lists. In Fe^2+ + MnO4^- + H^+ -> Fe^3+ + Mn^2+ +
    // H2O, iron goes from +2 to +3 and is listed as oxidised, manganese from +7 to +2 as reduced.
    // The place is added only where one is given, to tell apart atoms of one element within a
    // species.
    auto changes = [&](const char* heading, const std::vector<chem::StateChange>& list) {
        for (const chem::StateChange& ch : list) {
            o.append(heading).append(chem::ElementById(ch.element).symbol).append(", ");
            o.append(ch.from.Text()).append(" in ");
            AppendFormula(o, eq.species[ch.reactant].formula.plain, style);
            if (!ch.fromPlace.empty()) o.append(" (").append(ch.fromPlace).append(")");
            o.append(" to ").append(ch.to.Text()).append(" in ");
            AppendFormula(o, eq.species[ch.product].formula.plain, style);
            if (!ch.toPlace.empty()) o.append(" (").append(ch.toPlace).append(")");
            o.push_back('\n');
        }
    };
    changes("Oxidised: ", r.oxidised);
    changes("Reduced: ", r.reduced);
    AppendWorkingText(o, working, steps);
    out.done();
    return r.judged ? 0 : 1;
}

}  // namespace

// Standard input is not read by this command, so its parameter has no name.
int RunOxidation(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    const bool steps = c.given("--steps");
    std::string text;
    // An equation typed without quotes arrives as several words; joining them with blanks restores
    // it. Several formulas are therefore not answered one by one but read as a single text.
    for (const std::string& word : c.texts) text += (text.empty() ? "" : " ") + word;
    // The arrow is looked for before parsing, so a faulty equation is reported as an equation and
    // not as a bad formula.
    if (!chem::ContainsArrow(text)) {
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
