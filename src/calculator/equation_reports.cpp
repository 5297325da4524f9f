/*
 * Turns typed equations and amounts into finished reports: a balance, an experiment's reacting
 * quantities, or one substance's amount and volumes. Each report function reads its text first and
 * returns Report::Failed at once if that fails, then lets the chem engine calculate and lays out
 * the answer, notes and working. Formulas and equations go through ChemCells before they are
 * measured or wrapped, so that widths count screen cells. The order of the add calls is the order
 * of the lines in the report.
 */
#include "calculator/equation_reports.h"

#include <cmath>

#include "calculator/working_lines.h"
#include "chem/amount_question.h"
#include "chem/balance.h"
#include "chem/balance_steps.h"
#include "chem/equation.h"
#include "chem/gas_table.h"
#include "chem/number_format.h"
#include "chem/react_question.h"
#include "chem/reacting.h"
#include "chem/reacting_steps.h"

namespace portalix {
namespace {

using namespace chem;

constexpr size_t kWidth = 74;  // the results window's text width

void AddEquation(Report& r, const std::string& cells, int16_t attribute = 0) {
    for (auto& line : WrapEquation(cells, kWidth)) r.add(line, attribute);
}

// Balance totals are sums in floating point, so 3.9999999999 is shown as 4, while 2.5 goes on to
// FormatSignificant with four figures.
std::string Quantity(double value) {
    // Within rounding of a whole number of atoms, show it whole.
    if (std::abs(value - std::round(value)) < 1e-9) return std::to_string(std::llround(value));
    return FormatSignificant(value, 4);
}

// The balance check lists the charge beside the elements under id 0, which must not reach
// ElementById.
std::string SymbolOf(ElementId id) {
    return id == 0 ? "charge" : std::string(ElementById(id).symbol);
}

std::string Figures(double value, int figures) {
    return FormatSignificant(value, figures);
}

// A volume in a table's cell: in cm3 below 1 dm3, as textbooks show it.
std::string VolumeCell(double dm3, int figures) {
    // 0.25 dm3 is shown as 250 cm3, while exactly 1 stays in dm3. The factor 1000 is applied
    // before rounding, so both units show the same number of figures.
    return dm3 < 1 ? Figures(dm3 * 1000, figures) + " cm3" : Figures(dm3, figures) + " dm3";
}

// The atom economy alone of the product with index `product`.
Report EconomyReport(const Equation& eq, size_t product, const ScriptCodes& codes) {
    // ExperimentReport comes here when a product was named but no amounts were typed, so no
    // quantities are needed. A failure is put down to field 0, the equation.
    auto economy = AtomEconomy(eq, product);
    if (!economy) return Report::Failed(economy.error(), 0);
    Report r;
    r.title = "Atom economy";
    AddEquation(r, ChemCells(EquationText(eq, economy->coefficients, false), codes),
                report::kHeading);
    AddReadings(r, eq);
    r.add("Atom economy for " + ChemCells(eq.species[product].formula.plain, codes) + ": " +
              FormatSignificant(economy->percent, 3) + " %",
          report::kHeading);
    AddWorking(r, economy->working);
    return r;
}

// The screen's field of each of the question's fields.
int ScreenField(int field) {
    // The question reader numbers its fields in its own way, while Report::Failed takes the
    // screen's numbers: 1 for the amounts, 2 for the product obtained and 0 for the rest.
    switch (field) {
        case kReactAmounts:
            return 1;
        case kReactObtained:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

// Cuts one line at a time from the front of `rest` until what remains fits. Later lines start with
// four blanks, which count towards their width, so `width` has to be well above four.
std::vector<std::string> WrapEquation(const std::string& cells, size_t width) {
    std::vector<std::string> lines;
    std::string rest = cells;
    while (rest.size() > width) {
        // The search starts at width - 2 because the blank and the "+" stay on this line. With a
        // width of 74, a match at 72 gives a cut at 74, which just fills the line.
        size_t cut = rest.rfind(" + ", width - 2);
        const size_t arrow = rest.find_first_of("\x1a\x1d=");
        // The arrow wins only if it lies further right than the last usual break, which fills the
        // line better. With " + " at 60 and the arrow at 70, 69 is greater than 62, so the line
        // ends before the arrow.
        if (arrow != std::string::npos && arrow > 1 && arrow < width &&
            (cut == std::string::npos || arrow - 1 > cut + 2))
            cut = arrow - 1;  // break before the arrow
        else if (cut != std::string::npos)
            cut += 2;  // keep the "+" at the end of the line
        // With no place to break, the text is cut at the full width, even inside a formula.
        if (cut == std::string::npos || cut == 0) cut = width;
        lines.push_back(rest.substr(0, cut));
        // Skipping the blanks at the cut keeps them from adding to the indent of the next line.
        rest = "    " + rest.substr(rest.find_first_not_of(' ', cut));
    }
    lines.push_back(rest);
    return lines;
}

// Coefficients typed by the user are checked first. If they balance, the report ends there; if
// not, it shows which elements are off and goes on to work out a balance as for an equation
// without coefficients.
Report BalanceReport(std::string_view text, const ScriptCodes& codes) {
    auto parsed = ParseEquation(text);
    if (!parsed) return Report::Failed(parsed.error());
    const Equation& eq = *parsed;
    Report r;
    r.title = "Balance an equation";
    AddReadings(r, eq);
    if (eq.CoefficientsGiven()) {
        const BalanceCheck check = CheckBalance(eq);
        if (check.balanced) {
            r.add("The coefficients given balance every element and the charge:", report::kHeading);
            std::vector<std::string> given;
            // EquationText and BalanceSteps take coefficients as text, the form in which Balance
            // gives its own, so the typed ones are converted to share the same code.
            for (const auto& s : eq.species) given.push_back(CoefficientText(s.coefficient));
            AddEquation(r, ChemCells(EquationText(eq, given, false), codes));
            AddSteps(r, BalanceSteps(eq, given));
            return r;
        }
        r.add("The coefficients given do not balance:", report::kMarked);
        // One line for each element, or the charge, whose totals differ, with the sum on either
        // side so that the user can see where the mistake is.
        for (const auto& off : check.off)
            r.add("  " + Fit(SymbolOf(off.element), 7) + Quantity(off.reactants) +
                  " on the left, " + Quantity(off.products) + " on the right");
        r.add("");
    }
    const BalanceResult balance = Balance(eq);
    // Only Balanced has coefficients and steps to show; the other two outcomes give the engine's
    // reason, and NotUnique adds the basis as well.
    switch (balance.status) {
        case BalanceStatus::Balanced:
            r.add("Balanced:", report::kHeading);
            AddEquation(r, ChemCells(EquationText(eq, balance.coefficients, false), codes));
            AddSteps(r, BalanceSteps(eq, balance.coefficients));
            break;
        case BalanceStatus::Impossible:
            r.add("This equation cannot be balanced.", report::kMarked);
            r.add(PcText(balance.reason));
            break;
        case BalanceStatus::NotUnique:
            r.add("This equation has more than one independent balance.", report::kMarked);
            r.add(PcText(balance.reason));
            r.add("Every balance is a combination of these (a negative number moves a");
            r.add("species to the other side):");
            // Each as its species that take part, broken between them.
            for (const auto& basis : balance.basis) {
                std::string line = "  ";
                bool first = true;
                for (size_t k = 0; k < basis.size(); ++k) {
                    // A basis has an entry for every species, in the equation's order; "0" means
                    // the species takes no part in this one. The index k therefore still matches
                    // eq.species after a skip.
                    if (basis[k] == "0") continue;
                    const std::string term =
                        ChemCells(basis[k] + " " + eq.species[k].formula.plain, codes);
                    // The 2 allows for the ", " before the term. A term that would pass kWidth
                    // starts a new line, indented by four blanks instead of two to show that it
                    // continues the same combination.
                    if (!first && line.size() + 2 + term.size() > kWidth) {
                        r.add(line + ",");
                        line = "    ";
                    } else if (!first) {
                        line += ", ";
                    }
                    line += term;
                    first = false;
                }
                r.add(line);
            }
            break;
    }
    return r;
}

// Text that does not parse counts as having no gas, and its error is dropped here; a caller that
// needs the error has to read the equation itself.
bool HasGas(std::string_view equation) {
    auto parsed = ParseEquation(equation);
    if (!parsed) return false;
    for (const auto& s : parsed->species)
        if (s.formula.state == State::Gas) return true;
    return false;
}

// Reads all the fields as one question, lets React work out the quantities and then builds the
// table, the notes, the yield and the working. React is reached only when at least one amount was
// given.
Report ExperimentReport(const ExperimentFields& fields, const ScriptCodes& codes) {
    ReactFields asked;
    asked.equation = fields.equation;
    asked.amounts = fields.amounts;
    asked.obtained = fields.obtained;
    asked.gas = fields.gas;
    asked.table = fields.table;
    auto question = ReadReactQuestion(asked);
    if (!question)
        return Report::Failed(question.error().error, ScreenField(question.error().field));
    const Equation& eq = question->equation;
    const ReactRequest& request = question->request;
    // This test must come before the one for missing amounts: a product alone, such as "CaO", is a
    // full question about atom economy and would otherwise be refused.
    if (request.amounts.empty() && request.economyProduct)
        return EconomyReport(eq, *request.economyProduct, codes);
    if (request.amounts.empty()) return Report::Failed({kNoAmountGiven, 0}, 1);

    auto result = React(eq, request);
    if (!result) return Report::Failed(result.error(), 0);
    const ReactResult& q = *result;
    // The engine chooses the number of figures, and the table and the yield both use it so that
    // they agree.
    const int fig = q.figures;
    Report r;
    r.title = "Reacting quantities";
    AddEquation(r, ChemCells(EquationText(eq, q.coefficients, false), codes), report::kHeading);
    AddReadings(r, eq);
    // For each species what was given, what reacts (or forms) and what is
    // left, each in a column of its own.
    constexpr size_t kName = 12, kCoef = 4, kMass = 9, kMol = 10, kGiven = 9, kReacts = 10,
                     kLeft = 9, kVolume = 10;
    // The header and the rows share the same width constants, so they stay aligned. The widths add
    // up to 73, one less than kWidth, so a wider column has to take its space from another.
    r.add(Fit("Species", kName) + RightIn("Coef", kCoef) + RightIn("g/mol", kMass) +
              RightIn("mol", kMol) + RightIn("given g", kGiven) + RightIn("reacts g", kReacts) +
              RightIn("left g", kLeft) + RightIn("volume", kVolume),
          report::kHeading);
    for (size_t k = 0; k < eq.species.size(); ++k) {
        const Formula& f = eq.species[k].formula;
        const SpeciesQuantity& s = q.species[k];
        std::string given;
        // What was given is what reacts plus what is left: 8 g reacting and 2 g left show as 10 g
        // given. The cell stays blank for a species without an amount, or with one that states no
        // quantity, such as a bare concentration.
        for (const auto& g : request.amounts)
            if (g.species == k && g.amount.quantityGiven)
                given = Figures(s.grams + s.leftGrams.value_or(0), fig);
        const std::string numbers =
            RightIn(q.coefficients[k], kCoef) +
            RightIn(FormatFixed(f.mass, f.massDecimals), kMass) +
            RightIn(Figures(s.moles, fig), kMol) + RightIn(given, kGiven) +
            RightIn(Figures(s.grams, fig), kReacts) +
            RightIn(s.leftGrams ? Figures(*s.leftGrams, fig) : "", kLeft) +
            RightIn(s.volumeDm3 ? VolumeCell(*s.volumeDm3, fig) : "", kVolume);
        // The name is passed apart from the numbers because it holds formula cells, while the
        // numbers are already padded to their columns. The limiting reactant's row gets an
        // attribute of its own.
        r.addRow(ChemCells(f.plain, codes), kName, numbers,
                 s.limiting ? report::kLimiting : int16_t{0});
    }
    if (q.limiting) {
        // Others are spoken of only when some are really left over: a
        // titrant given as a bare concentration is all used up.
        bool othersLeft = false;
        // What is left counts only above a billionth of the species' total, so rounding is not
        // reported as a remainder. Of 0.1 mol in all, 1e-10 mol or less left over counts as none.
        for (size_t k = 0; k < q.species.size(); ++k) {
            const SpeciesQuantity& s = q.species[k];
            othersLeft = othersLeft || (k != *q.limiting && s.leftMoles &&
                                        *s.leftMoles > 1e-9 * (s.moles + *s.leftMoles));
        }
        r.add("Limiting reactant: " + ChemCells(eq.species[*q.limiting].formula.plain, codes) +
                  kInRed + (othersLeft ? "; the others given are left over as shown." : "."),
              report::kMarked);
    }
    bool excess = false;
    for (const auto& s : q.species) excess = excess || s.excess;
    if (excess) r.add("Reactants without an amount are taken to be in excess.");
    if (request.gas) r.add("Gas volumes at " + request.gas->Text() + ".");
    // The theoretical and actual grams are read without a test of their own, so the engine must
    // set both whenever it sets the percentage yield. In the same way, an atom economy below
    // relies on request.economyProduct being set.
    if (q.percentageYield) {
        r.add("");
        r.add("Theoretical yield " + Figures(*q.theoreticalGrams, fig) + " g, obtained " +
                  Figures(*q.actualGrams, fig) + " g: percentage yield " +
                  FormatSignificant(*q.percentageYield, fig) + " %",
              report::kHeading);
    }
    if (q.atomEconomy)
        r.add("Atom economy for " +
                  ChemCells(eq.species[*request.economyProduct].formula.plain, codes) + ": " +
                  FormatSignificant(*q.atomEconomy, 3) + " %",
              report::kHeading);
    AddWorking(r, q.working);
    return r;
}

// Everything is worked out from the moles, whatever form the amount was typed in. Moles and mass
// are shown for every substance; after that a solution, a substance that is no gas and a gas each
// take their own way out, and each must add the steps before returning.
Report VolumeReport(std::string_view text, const ScriptCodes& codes, WeightTable table) {
    auto question = ReadAmountQuestion(text, table);
    if (!question) return Report::Failed(question.error());
    const Amount* amount = &question->amount;
    const Formula& f = question->species;
    // At least three figures are shown, so an amount typed as "2" is not rounded to one figure; a
    // more precise entry keeps its own figures.
    const int fig = std::max(amount->figures, 3);
    const double moles = amount->Moles(f.mass);
    Report r;
    r.title = "Solution and gas volumes";
    r.add(ChemCells(f.plain, codes) + "   " + FormatFixed(f.mass, f.massDecimals) + " g/mol",
          report::kHeading);
    AddReadings(r, f);
    AddTableNote(r, table);
    r.add("Amount       " + Figures(moles, fig) + " mol");
    r.add("Mass         " + Figures(moles * f.mass, fig) + " g");
    // The steps are gathered here, before the cases part, but added last, so that the working
    // follows the answer and its notes.
    std::vector<std::string> steps;
    AppendMolesSteps(steps, f, *amount, fig);
    if (amount->kind == Amount::Kind::Solution) {
        // Multiplying by the molar mass turns mol/dm3 into g/dm3: 0.100 mol/dm3 at 40.0 g/mol is
        // 4.00 g/dm3.
        r.add("Solution     " + VolumeShown(amount->quantity, fig) + " at " +
              Figures(amount->concentration, fig) +
              " mol/dm3 = " + Figures(amount->concentration * f.mass, fig) + " g/dm3");
        AddSteps(r, steps);
        return r;  // a dissolved substance has no gas volume to speak of
    }
    // Only a gas has a gas volume: one given as a volume, marked (g), or
    // unmarked and among the usual gases, which the screen says.
    const bool givenAsGas = amount->kind == Amount::Kind::Gas;
    // An amount given as a gas volume skips this test, so it gets its volumes even if the species
    // is unmarked and not among the usual gases.
    if (!givenAsGas && !TakenAsGas(f)) {
        if (f.state != State::None)
            r.add(std::string("No gas volume: a species marked ") + StateLabel(f.state) +
                  " is no gas.");
        else
            r.add("No gas volume: unmarked, and not among the usual gases; write (g) for a gas.");
        AddSteps(r, steps);
        return r;
    }
    if (!givenAsGas && f.state == State::None)
        r.add("Unmarked, and among the usual gases: taken as a gas.");
    r.add("");
    r.add("As a gas:", report::kHeading);
    // `rtp` keeps the defaults of GasConditions, so its row depends on them being RTP; only `stp`
    // has its kind set.
    GasConditions rtp, stp;
    stp.kind = GasConditions::Kind::Stp;
    for (const GasConditions& c : {rtp, stp})
        r.add("  " + Fit(c.Text(), 22) + VolumeShown(moles * c.MolarVolume(), fig));
    // A volume typed with its own conditions gets a third row, showing the volume as typed instead
    // of one worked back from the moles. RTP and STP already have their rows above.
    if (amount->kind == Amount::Kind::Gas && amount->gas.kind == GasConditions::Kind::Custom)
        r.add("  " + Fit(amount->gas.Text(), 22) + VolumeShown(amount->quantity, fig));
    AddSteps(r, steps);
    return r;
}

}  // namespace portalix
