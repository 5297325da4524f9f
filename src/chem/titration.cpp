/*
 * Decides which side of a direct titration is the titrant, and finds the purity of a sample by
 * back titration. TitrationRolesOf only sorts the request's amounts into known and unknown and
 * reads the roles from that. BackTitrate runs React twice: on the second equation, from the titre
 * to the reagent left over, then on the first, from the reagent that reacted to the pure sample.
 * The result's numbers are computed first; the written working then follows the same path again
 * with the figures a reader sees. Requests that cannot be answered come back as errors naming the
 * species concerned.
 */
#include "chem/titration.h"

#include <algorithm>
#include <cmath>

#include "chem/number_format.h"
#include "chem/reacting_steps.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

namespace {

ChemError Error(std::string message) {
    return {std::move(message), 0};
}

std::string Name(const Equation& equation, size_t index) {
    return equation.species[index].formula.plain;
}

// True for NaOH=25.0cm3@? and false for HCl=?@0.100M, whose quantity is the missing part. A
// solution lacking both parts is false too.
bool ConcentrationAsked(const Amount& a) {
    return a.kind == Amount::Kind::Solution && a.quantityGiven && !a.concentrationGiven;
}

// The reagent's index in the titration's equation: the same species.
std::optional<size_t> SameIn(const Equation& equation, const Formula& formula) {
    // The first match wins, so the order of the equation's species decides if two entries should
    // count as the same.
    for (size_t i = 0; i < equation.species.size(); ++i)
        if (SameSpecies(equation.species[i].formula, formula)) return i;
    return std::nullopt;
}

}  // namespace

Result<TitrationRoles> TitrationRolesOf(const Equation& equation, const ReactRequest& request) {
    // Pointers into request.amounts, kept in the order given, so the messages below name the
    // species in the user's order.
    std::vector<const GivenAmount*> known, unknown;
    for (const GivenAmount& g : request.amounts) (g.amount.Known() ? known : unknown).push_back(&g);
    if (unknown.size() > 1) {
        // Two volumes with no concentration at all get a hint of their own; other pairs of
        // unknowns get the general message.
        const bool concentrations =
            std::all_of(unknown.begin(), unknown.end(),
                        [](const GivenAmount* g) { return ConcentrationAsked(g->amount); });
        if (concentrations && known.empty())
            return Error(
                "a titre without a concentration on either side: give the titrant's concentration "
                "(H2SO4=21.35cm3@0.100M) to find the analyte's (NaOH=25.0cm3@?)");
        return Error("two unknowns: " + Name(equation, unknown[0]->species) + " and " +
                     Name(equation, unknown[1]->species) +
                     " are both to be found; a titration finds one, from a solution whose volume "
                     "and concentration are known");
    }
    if (known.size() > 1)
        return Error(
            "a titration starts from one known amount: " + Name(equation, known[0]->species) +
            " and " + Name(equation, known[1]->species) +
            " are both given; mark the one to be found with ? (NaOH=25.0cm3@?, "
            "HCl=?@0.100M)");
    if (known.empty())
        return Error(
            "no titrant given: give the volume and concentration of the solution run from the "
            "burette (H2SO4=21.35cm3@0.100M)");
    // From here there is exactly one known amount and at most one unknown.
    const GivenAmount& from = *known.front();
    // With no unknown among the amounts, the sample is what gets measured, so it takes the
    // analyte's place, and the known amount must be a solution to serve as the titrant.
    if (unknown.empty()) {
        if (!request.sample)
            return Error(
                "nothing to find: mark the unknown with ? (NaOH=25.0cm3@? for its concentration, "
                "HCl=?@0.100M for the volume at the end point), or give --sample for a purity");
        if (from.amount.kind != Amount::Kind::Solution)
            return Error("the titrant is a solution: give its volume and concentration (" +
                         Name(equation, from.species) + "=21.35cm3@0.100M)");
        return TitrationRoles{from.species, request.sample->species};
    }
    const GivenAmount& sought = *unknown.front();
    if (sought.amount.kind != Amount::Kind::Solution)
        return Error("a titration finds a solution's volume or concentration: " +
                     Name(equation, sought.species) + " is given as a gas");
    if (from.amount.kind == Amount::Kind::Solution && ConcentrationAsked(sought.amount))
        return TitrationRoles{from.species, sought.species};
    // A volume asked for is the burette's; so is any unknown titrated
    // against a weighed standard.
    return TitrationRoles{sought.species, from.species};
}

Result<BackTitrationResult> BackTitrate(const BackTitration& q) {
    const Equation& first = q.sampleEquation;
    const Equation& second = q.titrationEquation;
    // The indices must already be valid for their own equations: sample and added index the first,
    // titre the second.
    const Formula& reagent = first.species[q.added.species].formula;
    const Formula& analyte = first.species[q.sample.species].formula;
    const Formula& titrant = second.species[q.titre.species].formula;
    // The two equations number their species independently, so the reagent's index in the first
    // says nothing about the second and has to be looked up.
    auto inTitration = SameIn(second, reagent);
    if (!inTitration)
        return Error(reagent.plain +
                     ", added in excess, is not in the titration's equation: the "
                     "back titration is of what is left of it");
    if (*inTitration == q.titre.species)
        return Error("the titrant is what titrates " + reagent.plain +
                     ": give its own amount (NaOH=31.0cm3@0.200M)");
    if (q.sample.species == q.added.species)
        return Error("the sample and the reagent added are both " + reagent.plain);
    for (const GivenAmount* g : {&q.sample, &q.added, &q.titre})
        if (!g->amount.Known())
            return Error(
                "a back titration finds the sample's purity: give every amount in full (no ?)");

    // The titre: how much of the reagent was left.
    ReactRequest titration;
    // The titre is the only amount passed, so it alone scales the second equation, and the
    // reagent's moles read from the result are the excess.
    titration.amounts = {q.titre};
    auto back = React(second, titration);
    if (!back) return back.error();
    BackTitrationResult r;
    r.titrationCoefficients = back->coefficients;
    r.reagentInTitration = *inTitration;
    r.titreMoles = q.titre.amount.Moles(titrant.mass);
    r.excessMoles = back->species[*inTitration].moles;
    r.addedMoles = q.added.amount.Moles(reagent.mass);
    r.reactedMoles = r.addedMoles - r.excessMoles;
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // amounts.
    if (!(r.reactedMoles > 0))
        return Error("the titre needs " + FormatSignificant(r.excessMoles, 3) + " mol of " +
                     reagent.plain + ", no less than the " + FormatSignificant(r.addedMoles, 3) +
                     " mol added: none is left to have reacted with the sample");

    // What reacted with the sample: the sample's pure amount.
    ReactRequest sample;
    // The reacted moles go into the first equation under the added reagent's index. Passing
    // q.added itself would count the excess as reacted.
    Amount used;
    used.kind = Amount::Kind::Moles;
    used.quantity = r.reactedMoles;
    sample.amounts = {GivenAmount{q.added.species, used}};
    auto forward = React(first, sample);
    if (!forward) return forward.error();
    r.sampleCoefficients = forward->coefficients;
    r.sampleMoles = forward->species[q.sample.species].moles;
    r.pureGrams = forward->species[q.sample.species].grams;
    // Going through moles and back gives grams whatever kind of amount the sample was given as.
    r.sampleGrams = q.sample.amount.Moles(analyte.mass) * analyte.mass;
    r.purity = 100.0 * r.pureGrams / r.sampleGrams;
    // A sample of zero grams makes the division infinite, and it is caught here before any working
    // is written.
    if (!std::isfinite(r.purity)) return Error("the sample of " + analyte.plain + " is too small");
    // 1000 marks that no amount stated its figures. Otherwise the least of the three counts, but
    // never below 3: a sample of 1.0 g beside three-figure volumes still gives 3.
    int figures = 1000;
    for (const GivenAmount* g : {&q.sample, &q.added, &q.titre})
        if (g->amount.figures > 0) figures = std::min(figures, g->amount.figures);
    r.figures = figures == 1000 ? 3 : std::max(3, figures);
    // The small relative margin lets a sample of exactly 100 % through when rounding in the
    // doubles puts it just above. r.figures must be set by now, as the message uses it.
    if (r.purity > 100.0 * (1 + 1e-9))
        return Error("the sample (" + FormatSignificant(r.sampleGrams, r.figures) +
                     " g) is less than the " + FormatSignificant(r.pureGrams, r.figures) +
                     " g of " + analyte.plain +
                     " found in it: a mass, a volume or an equation is wrong");

    const std::string a = reagent.plain, t = titrant.plain, s = analyte.plain;
    NoteWeightTable(analyte.table, r.working.notes);
    // Each ShownNumber pairs the figure as printed with the unrounded value, so the lines can be
    // checked by hand while full precision is carried beside them. The order of the steps matters,
    // since each uses the numbers of those before.
    r.working.steps =
        BuildWorking(r.figures, [&](WorkingNumbers& n, std::vector<std::string>& steps) {
            // Coefficients are held as text, so they are read back into numbers before they can
            // multiply.
            auto coefficient = [](const std::vector<std::string>& c, size_t i) {
                return WorkingNumbers::Exact(c[i], ShownValue(c[i]));
            };
            const ShownNumber added = AppendMolesSteps(steps, reagent, q.added.amount, n);
            // The label goes on the last line AppendMolesSteps wrote, so it has to be added before
            // anything else is pushed.
            steps.back() += " added";
            const ShownNumber titre = AppendMolesSteps(steps, titrant, q.titre.amount, n);
            steps.back() += " in the titre";
            const std::string& ct = r.titrationCoefficients[q.titre.species];
            const std::string& ca = r.titrationCoefficients[*inTitration];
            steps.push_back("ratio " + t + " : " + a + " = " + ct + " : " + ca);
            ShownNumber excess = titre;
            // Equal coefficients leave the titre's number as it is, with no extra rounding step.
            if (ct != ca)
                excess = n.Carried(titre * coefficient(r.titrationCoefficients, *inTitration) /
                                   coefficient(r.titrationCoefficients, q.titre.species));
            steps.push_back("n(" + a + ") in excess = " + titre.text + " mol x " + ca + kDivide +
                            ct + " = " + excess.text + " mol");
            const ShownNumber reacted = n.Carried(added - excess);
            steps.push_back("n(" + a + ") reacted = " + added.text + " mol - " + excess.text +
                            " mol = " + reacted.text + " mol");
            const std::string& cr = r.sampleCoefficients[q.added.species];
            const std::string& cs = r.sampleCoefficients[q.sample.species];
            steps.push_back("ratio " + a + " : " + s + " = " + cr + " : " + cs);
            // Sample over reagent, the ratio line turned round: 0.0188 mol x 1 / 2 = 0.00940 mol.
            const ShownNumber moles =
                n.Carried(reacted * coefficient(r.sampleCoefficients, q.sample.species) /
                          coefficient(r.sampleCoefficients, q.added.species));
            steps.push_back("n(" + s + ") = " + reacted.text + " mol x " + cs + kDivide + cr +
                            " = " + moles.text + " mol");
            const ShownNumber mass = n.MolarMass(analyte);
            const ShownNumber pure = n.Carried(moles * mass);
            steps.push_back("m(" + s + ") = " + moles.text + " mol x " + mass.text +
                            " g/mol = " + pure.text + " g");
            // A weighed sample is shown with the figures it was given in; any other kind shows the
            // grams worked out above, which serve as both the shown and the exact value.
            const ShownNumber whole =
                q.sample.amount.kind == Amount::Kind::Mass
                    ? n.Given(q.sample.amount.quantity, q.sample.amount.figures)
                    : n.Carried({r.sampleGrams, r.sampleGrams});
            steps.push_back("purity of " + s + " = " + pure.text + " g" + kDivide + whole.text +
                            " g x 100 = " + n.Result(pure / whole * Worked{100, 100}).text + " %");
        });
    return r;
}

}  // namespace portalix::chem
