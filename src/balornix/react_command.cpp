/*
 * Answers a react command: an equation and amounts become a table of what reacts, forms and is
 * left over, as text or JSON. CommandTexts collects the words and options, chem reads them into an
 * equation and a request, and React computes a result whose species stand in the same order as the
 * equation's, so one index serves both. Questions with no answer leave through NoAnswer with exit
 * status 1, and input errors leave with 2. Only a computed result reaches AppendText or
 * AppendResultJson.
 */
#include "balornix/react_command.h"

#include <algorithm>
#include <optional>

#include "balornix/equation_output.h"
#include "balornix/input_errors.h"
#include "balornix/json_writer.h"
#include "balornix/notes_output.h"
#include "balornix/text_table.h"
#include "balornix/titration_output.h"
#include "balornix/working_output.h"
#include "chem/balance.h"
#include "chem/given_amounts.h"
#include "chem/number_format.h"
#include "chem/react_question.h"
#include "chem/reacting.h"

namespace portalix {

const char* const kReactUsage =
    "Usage: balornix react [--json] [--ascii] [--steps] [--table T] EQUATION AMOUNT... [--actual "
    "AMOUNT]\n"
    "                      [--economy PRODUCT] [--gas RTP|STP|T,P] [--sample SPECIES=MASS]\n"
    "                      [--lost MASS]\n"
    "\n"
    "Reacting quantities: the limiting reactant, the amount of every species that\n"
    "reacts or forms and what is left of reactants in excess.  An equation without\n"
    "coefficients is balanced first; given coefficients must balance.\n"
    "\n"
    "AMOUNT is SPECIES=QUANTITY, the species as written in the equation (or its\n"
    "name); blanks may stand around the parts and several amounts may share one\n"
    "argument, separated by commas or blanks (H2 = 4.0 g, O2 = 16.0 g):\n"
    "  H2=4.0g  Fe=2.5kg  Mg=120mg           a mass\n"
    "  O2=2mol  HCl=15mmol                   an amount\n"
    "  NaOH=25.0cm3@0.100M  HCl=0.5L@2mol/dm3   a solution volume and concentration\n"
    "                                        (cm3 cc mL dm3 L; M mM mol/L mol dm-3)\n"
    "  CO2=1.2dm3@RTP  H2=500cm3@STP         a gas volume (RTP 24.0 dm3/mol,\n"
    "  N2=2.0L@25C,100kPa                    STP 22.4 dm3/mol at 0 C and 1 atm,\n"
    "                                        or pV = nRT)\n"
    "  HCl=@0.125M  HCl=?@0.100M             the volume of this solution that reacts\n"
    "  NaOH=25.0cm3@?                        the concentration of this solution (a\n"
    "                                        titration's analyte)\n"
    "Reactants without an amount are in excess; an amount of a product alone\n"
    "works back to the reactants needed.\n"
    "\n"
    "  --actual AMOUNT    an amount of a product obtained: the percentage yield\n"
    "  --economy PRODUCT  the atom economy for that product\n"
    "  --gas RTP|STP|T,P  volumes of the gases at RTP, STP or a temperature and\n"
    "                     pressure (25C,100kPa  298K,1atm).  The gases are the\n"
    "                     species marked (g), and those with no state label that\n"
    "                     are gases at room conditions and not usually written as\n"
    "                     solutions: H2 O2 N2 Cl2 F2 CO2 CO SO2 NO NO2 N2O O3 CH4\n"
    "                     C2H6 C3H8 C4H10 C2H4 C2H2 and the noble gases (each one\n"
    "                     taken so is said in a note).  (s), (l) and (aq) never are.\n"
    "  --sample SPECIES=MASS  the mass of an impure sample of a species worked\n"
    "                     out (CaCO3=5.00g): how much of it is pure, in percent\n"
    "  --lost MASS        the mass lost on heating, instead of amounts: the\n"
    "                     products marked (g) are what leaves (with --sample, the\n"
    "                     purity of a mixture heated)\n"
    "  --steps            the working: moles, mole ratios, masses and volumes\n"
    "\n"
    "Numbers are shown to the fewest significant figures among the amounts given,\n"
    "and at least 3 (4.0g: 3, 25.00cm3@0.1000M: 4); --json gives full precision.\n"
    "\n"
    "A yield above 100 % is answered with a warning.\n"
    "\n"
    "Exit status: 0 answered, 1 no answer exists (the equation has no unique\n"
    "balance, or no amount is given), 2 bad input (also a number beyond 1e-100 to\n"
    "1e100 or with more than 15 significant figures, or an amount that leads to\n"
    "a result that is not a finite number), 3 the answer could not be written.\n";

namespace {

// The texts of the question's fields as the command line gives them: the
// equation, the amounts (its words after the equation, read as one list,
// so that "H2 = 4.0 g" given unquoted reads as typed) and the options.
struct CommandTexts {
    // Reads texts[0] without a check, so there must be at least one word; the react entry in the
    // subcommand table asks for that with From::Words. An option that was not given becomes an
    // empty text.
    explicit CommandTexts(const BalornixCommand& c)
        : equation(c.texts[0]),
          actual(c.value("--actual").value_or("")),
          economy(c.value("--economy").value_or("")),
          gas(c.value("--gas").value_or("")),
          sample(c.value("--sample").value_or("")),
          lost(c.value("--lost").value_or("")),
          table(c.table) {
        // Starts at 1 because word 0 is the equation. The blank is added only from the second
        // amount on: H2=4.0g and O2=16.0g as separate words give "H2=4.0g O2=16.0g", with no blank
        // in front.
        for (size_t i = 1; i < c.texts.size(); ++i)
            amounts.append(i > 1 ? " " : "").append(c.texts[i]);
    }
    chem::ReactFields fields() const {
        chem::ReactFields f;
        f.equation = equation;
        f.amounts = amounts;
        f.actual = actual;
        f.economy = economy;
        f.gas = gas;
        f.sample = sample;
        f.lost = lost;
        f.table = table;
        return f;
    }
    // Finds the text a field number in an error refers to, so that the message can show what was
    // typed. The equation is the default, which also covers a number not listed here. A new field
    // needs a case here as well as a line in fields(), or its errors would show the equation.
    const std::string& of(int field) const {
        switch (field) {
            case chem::kReactAmounts:
                return amounts;
            case chem::kReactActual:
                return actual;
            case chem::kReactEconomy:
                return economy;
            case chem::kReactGas:
                return gas;
            case chem::kReactSample:
                return sample;
            case chem::kReactLost:
                return lost;
            default:
                return equation;
        }
    }
    std::string equation, amounts, actual, economy, gas, sample, lost;
    chem::WeightTable table;
};

std::string Shown(double value, int figures) {
    return chem::FormatSignificant(value, figures);
}

// A missing value gives an empty cell, so a row keeps its number of cells and the later columns
// stay in place.
std::string Shown(const std::optional<double>& value, int figures) {
    return value ? Shown(*value, figures) : "";
}

// The concentrations found ("@?") and the purity of a sample.
void AppendFoundText(std::string& out, const chem::Equation& eq, const chem::ReactResult& r,
                     const chem::ReactRequest& request, FormulaStyle style) {
    // Only species with a concentration get a line, so nothing is written when none was found. The
    // purity text follows in either case.
    for (size_t i = 0; i < eq.species.size(); ++i)
        if (r.species[i].concentration)
            out.append("Concentration of ")
                .append(FormulaText(eq.species[i].formula.plain, style))
                .append(": ")
                .append(ConcentrationText(*r.species[i].concentration, r.figures, style.unicode))
                .push_back('\n');
    AppendPurityText(out, eq, r, request, style);
}

// Lays out the readable answer: the equation with the result's coefficients, the table, then a
// line for each further figure that the result holds. The values are rounded only here, on their
// way into text.
void AppendText(std::string& out, const chem::Equation& eq, const chem::ReactResult& r,
                const chem::ReactRequest& request, FormulaStyle style, bool steps) {
    out.append(chem::EquationText(eq, r.coefficients, style.unicode)).append("\n\n");
    // The optional columns are settled over all species before the header is built, since the
    // header and each row must hold the same cells in the same order. One species with a value is
    // enough to open the column for the whole table.
    bool volumes = false, lefts = false, small = false;
    for (const auto& q : r.species) {
        volumes = volumes || q.volumeDm3.has_value();
        lefts = lefts || q.leftMoles.has_value();
        // A single volume under 1 dm3 adds the cm3 column. It also implies the dm3 column, because
        // a species that sets this flag has set the other one too.
        small = small || (q.volumeDm3 && *q.volumeDm3 < 1);
    }
    TextTable table{{Align::Left, Align::Left, Align::Right, Align::Decimal, Align::Decimal},
                    {{"Species", "Side", "Coefficient", "Moles", "Grams"}}};
    if (volumes) table.rows[0].push_back(style.unicode ? "Volume/dm\u00b3" : "Volume/dm3");
    // Below 1 dm3 textbooks give cm3 too.
    if (small) table.rows[0].push_back(style.unicode ? "Volume/cm\u00b3" : "Volume/cm3");
    if (lefts) {
        table.rows[0].push_back("Left/mol");
        table.rows[0].push_back("Left/g");
    }
    // The last column holds the role of a species, such as limiting, and has an empty heading.
    table.rows[0].push_back("");
    // Must come after the last heading is added, as the count is taken from the header row. The
    // five alignments set at the start are kept and the optional number columns become Decimal,
    // while the role column gets no entry. With one volume column and both left columns there are
    // 9 headings, so 5 entries grow to 8; with no optional column there are 6 headings and the 5
    // entries stay.
    table.align.resize(table.rows[0].size() - 1, Align::Decimal);
    const int figures = r.figures;
    for (size_t i = 0; i < eq.species.size(); ++i) {
        const auto& q = r.species[i];
        std::vector<std::string> row = {FormulaText(eq.species[i].formula.plain, style),
                                        SideName(eq.species[i].side), r.coefficients[i],
                                        Shown(q.moles, figures), Shown(q.grams, figures)};
        // A volume given keeps the figures it was measured to (a burette's 21.35).
        const chem::Amount* given = AmountGivenFor(request, i);
        // The finer rounding is for a known solution volume from the request. A gas volume, or a
        // volume that was worked out, has the figures of the result.
        const bool volumeGiven =
            given && given->Known() && given->kind == chem::Amount::Kind::Solution;
        // The larger count wins, so a volume is never shown to fewer figures than the rest of the
        // row. If the result has 3 figures and the volume given has 4 digits, as in 21.35, both
        // volume cells use 4.
        const int volumeFigures =
            volumeGiven ? std::max(figures, chem::DigitsOf(given->quantity)) : figures;
        if (volumes) row.push_back(Shown(q.volumeDm3, volumeFigures));
        // There are 1000 cm3 in 1 dm3, so 0.025 dm3 is shown as 25.0 at three figures. Once the
        // column exists, a species of 2 dm3 is converted as well; one without a volume gets an
        // empty cell, which the next columns rely on.
        if (small) row.push_back(q.volumeDm3 ? Shown(*q.volumeDm3 * 1000, volumeFigures) : "");
        if (lefts) {
            row.push_back(Shown(q.leftMoles, figures));
            row.push_back(Shown(q.leftGrams, figures));
        }
        // The first test that holds decides the word, so the order matters: a reactant that was
        // given and limits is called limiting, and one given but left over is in excess. Found is
        // for a species named in the request without being marked as given, or one whose
        // concentration was worked out.
        row.push_back(q.limiting                 ? "limiting"
                      : q.excess                 ? "in excess"
                      : q.given                  ? "given"
                      : given || q.concentration ? "found"
                                                 : "");
        table.rows.push_back(std::move(row));
    }
    table.appendTo(out);
    out.push_back('\n');
    if (request.gas) out.append("Gas volumes at ").append(request.gas->Described()).push_back('\n');
    // The result stores the limiting reactant as an index into the equation's species, not as a
    // name. Without one the line is left out.
    if (r.limiting)
        out.append("Limiting reactant: ")
            .append(FormulaText(eq.species[*r.limiting].formula.plain, style))
            .push_back('\n');
    if (r.percentageYield) {
        out.append("Percentage yield: ").append(Shown(*r.percentageYield, figures)).append(" %");
        // The bracket needs both masses; with either one missing the percentage stands alone.
        if (r.actualGrams && r.theoreticalGrams)
            out.append(" (")
                .append(Shown(*r.actualGrams, figures))
                .append(" g obtained, ")
                .append(Shown(*r.theoreticalGrams, figures))
                .append(" g in theory)");
        out.push_back('\n');
    }
    if (r.atomEconomy)
        out.append("Atom economy: ").append(Shown(*r.atomEconomy, figures)).append(" %\n");
    AppendFoundText(out, eq, r, request, style);
    // The notes on how the equation was read are joined to the working here, so they are passed on
    // whether or not steps were asked for.
    AppendWorkingText(out, WithReadings(chem::ReadingNotes(eq, style.unicode), r.working), steps);
}

// Writes the same result for programs: numbers go out as computed, without rounding to figures,
// and the equation and notes are asked for in their plain, non-Unicode form whatever the terminal
// supports.
void AppendResultJson(std::string& out, const chem::Equation& eq, const chem::ReactResult& r,
                      const chem::ReactRequest& request, bool steps) {
    JsonWriter json(out);
    json.beginObject().field("equation", chem::EquationText(eq, r.coefficients, false));
    json.key("species").beginArray();
    for (size_t i = 0; i < eq.species.size(); ++i) {
        const auto& q = r.species[i];
        json.beginObject();
        WriteSpeciesFields(json, eq.species[i], r.coefficients[i]);
        json.field("moles", q.moles).field("grams", q.grams);
        if (q.volumeDm3) json.field("volume_dm3", *q.volumeDm3);
        if (q.concentration) json.field("concentration_mol_dm3", *q.concentration);
        // What is left and whether there is an excess make sense for a reactant only, so objects
        // for products do not have these three keys.
        if (eq.species[i].side == chem::Side::Reactant) {
            json.field("left_moles", q.leftMoles).field("left_grams", q.leftGrams);
            json.field("excess", q.excess);
        }
        json.endObject();
    }
    json.endArray();
    // Unlike the optional figures that follow, this key is always written, with null when there is
    // no limiting reactant. Its value is the plain formula, not the index.
    json.key("limiting");
    if (r.limiting)
        json.value(eq.species[*r.limiting].formula.plain);
    else
        json.null();
    // The two masses are written whenever there is a yield, even where the text answer would drop
    // its bracket because one of them is missing.
    if (r.percentageYield) {
        json.field("percentage_yield", *r.percentageYield);
        json.field("theoretical_grams", r.theoreticalGrams);
        json.field("actual_grams", r.actualGrams);
    }
    if (r.atomEconomy) json.field("atom_economy", *r.atomEconomy);
    if (request.lost) json.field("lost_grams", request.lost->quantity);
    if (r.purity) {
        json.field("sample_grams", r.sampleGrams);
        json.field("purity_percent", *r.purity);
    }
    if (request.gas) json.field("gas_conditions", request.gas->Described());
    WriteWorking(json, WithReadings(chem::ReadingNotes(eq, false), r.working), steps);
    json.endObject().endLine();
}

// An answer that does not exist: said on standard error, and in JSON where
// the answer would have been.
// How the equation was read is said there too.
int NoAnswer(OutputBuffer& out, std::FILE* err, const BalornixCommand& c, const chem::Equation& eq,
             const char* status, const std::string& reason) {
    // Only JSON puts something on the output here; in text mode the reason goes to the error
    // stream alone. The equation is written as it was given, since there are no worked-out
    // coefficients to show.
    if (c.json) {
        JsonWriter json(out.text());
        json.beginObject()
            .field("equation", GivenEquationText(eq, FormulaStyle{}))
            .field("status", status);
        json.field("reason", reason);
        WriteNotes(json, {chem::ReadingNotes(eq, false), {}, {}});
        json.endObject().endLine();
        // Flushed before the messages, so the object is passed on ahead of what is said on the
        // error stream.
        out.flush();
    }
    std::fprintf(err, "balornix: %s\n", reason.c_str());
    for (const std::string& note : chem::ReadingNotes(eq, UnicodeFormulas(c.ascii)))
        std::fprintf(err, "balornix: %s\n", note.c_str());
    return 1;
}

}  // namespace

// Reads no standard input: the equation and amounts are its words.
int RunReact(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    const CommandTexts texts(c);
    // Reading the fields settles every input error that belongs to one particular text, and
    // nothing is computed until it succeeds.
    auto question = chem::ReadReactQuestion(texts.fields());
    if (!question) {
        const chem::FieldError& bad = question.error();
        // Errors come under two labels only: those outside the equation, including those in
        // options such as --gas, count as an amount. The text shown is still that of the field
        // concerned.
        ReportInputError(out, err, c.json,
                         bad.field == chem::kReactEquation ? "equation" : "amount",
                         texts.of(bad.field), bad.error, 0);
        return 2;
    }
    const chem::Equation& eq = question->equation;
    const chem::ReactRequest& request = question->request;
    // A mass lost on heating can take the place of amounts, so only the absence of both ends here.
    // This is tested before balancing, so an equation that cannot be balanced and has no amounts
    // is reported as no-amount.
    if (request.amounts.empty() && !request.lost)
        return NoAnswer(out, err, c, eq, "no-amount", chem::kNoAmountGiven);
    // Balance is called for its status alone: React takes the equation itself and its result
    // carries the coefficients. A failure of React exits with 2, so an equation with no balance or
    // several has to be caught first to exit with 1. Given coefficients skip the test.
    if (!eq.CoefficientsGiven()) {
        const chem::BalanceResult b = chem::Balance(eq);
        if (b.status == chem::BalanceStatus::Impossible)
            return NoAnswer(out, err, c, eq, "impossible", b.reason);
        if (b.status == chem::BalanceStatus::NotUnique)
            return NoAnswer(out, err, c, eq, "not-unique", "no unique balance: " + b.reason);
    }
    auto result = chem::React(eq, request);
    if (!result) {
        // A failure at this stage has no field of its own, so it is reported against the equation.
        ReportInputError(out, err, c.json, "equation", c.texts[0], result.error(), 0);
        return 2;
    }
    const bool steps = c.given("--steps");
    if (c.json)
        AppendResultJson(out.text(), eq, *result, request, steps);
    else
        AppendText(out.text(), eq, *result, request, FormulaStyle{UnicodeFormulas(c.ascii)}, steps);
    out.done();
    return 0;
}

}  // namespace portalix
