/*
 * Works out the pH at 298 K of one acid or base, or of a two-solute buffer, and writes out the
 * steps. PlanOf looks the solutes up and settles which is the acid or base and which its salt;
 * SolutionPh then computes the answer at full precision and fills the result. Only after that does
 * it build the working, which goes through the same chemistry again in numbers that keep a shown
 * and an exact value side by side. The result's pH comes from the first pass, so a change to a
 * formula has to be made in both.
 */
#include "chem/ph.h"

#include <algorithm>
#include <cmath>

#include "chem/number_format.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

namespace {

using K = AcidBase::Kind;

// x^2 + b x - b c = 0 for x = [H+] (or [OH-]) of a weak acid (or base).
double Ionised(double k, double c) {
    // The positive root, the other being negative and no concentration. With k = 1.8e-5 and c =
    // 0.100 the square root is 2.683e-3, so x = 1.33e-3, a little under the 1.34e-3 of sqrt(k c).
    return (-k + std::sqrt(k * k + 4 * k * c)) / 2;
}

// The pointers go into the request's solutes, so the request must outlive the plan; the table
// entry is held by value.
struct Plan {
    AcidBase entry;
    const PhSolute* solute = nullptr;
    const PhSolute* salt = nullptr;  // a buffer's conjugate
};

// Reads s[0] unchecked, so the caller must have refused an empty list first.
Result<Plan> PlanOf(const PhRequest& request) {
    const auto& s = request.solutes;
    auto entryOf = [&](const PhSolute& solute) -> Result<AcidBase> {
        if (auto entry = FindAcidBase(solute.formula)) return *entry;
        // A formula outside the table passes only when it stands alone with a Ka, and is then
        // taken as a weak acid. One in the table keeps its own kind whatever Ka is given.
        if (request.ka && s.size() == 1) return AcidBase{K::WeakAcid, "", 1, *request.ka, 2, ""};
        return ChemError{solute.formula +
                             " is in no table of acids and bases here: for a weak acid give "
                             "its Ka (--ka 1.8e-5) or pKa (--pka 4.74)",
                         0};
    };
    auto first = entryOf(s[0]);
    if (!first) return first.error();
    Plan plan{*first, &s[0]};
    if (s.size() == 1) {
        if (plan.entry.kind == K::ConjugateBase || plan.entry.kind == K::ConjugateAcid)
            return ChemError{s[0].formula + " alone is a salt: give it with " +
                                 std::string(plan.entry.pairedWith) + " for a buffer",
                             0};
        return plan;
    }
    if (s.size() > 2) return ChemError{"give one acid or base, or a buffer's two solutes", 0};
    auto second = entryOf(s[1]);
    if (!second) return second.error();
    Plan other{*second, &s[1]};
    // Buffer solutes may come in either order: after the swap the plan holds the acid or base and
    // `other` the salt.
    if (plan.entry.kind == K::ConjugateBase || plan.entry.kind == K::ConjugateAcid)
        std::swap(plan, other);
    const bool pair =
        (other.entry.kind == K::ConjugateBase || other.entry.kind == K::ConjugateAcid) &&
        other.entry.pairedWith == plan.entry.formula;
    if (!pair)
        return ChemError{
            "a buffer is a weak acid and its salt (CH3COOH and CH3COONa) or a weak "
            "base and its salt (NH3 and NH4Cl): " +
                s[0].formula + " and " + s[1].formula + " are not",
            0};
    // Only the salt's concentration, figures and formula matter from here on; the constant comes
    // from the acid's or base's entry.
    plan.salt = other.solute;
    return plan;
}

}  // namespace

Result<PhResult> SolutionPh(const PhRequest& request) {
    if (request.solutes.empty()) return ChemError{"give the solution: HCl=0.0100M", 0};
    auto planned = PlanOf(request);
    if (!planned) return planned.error();
    Plan plan = *planned;
    const bool weak = plan.entry.kind == K::WeakAcid || plan.entry.kind == K::WeakBase;
    int figures = plan.solute->figures;
    if (plan.salt) figures = std::min(figures, plan.salt->figures);
    double ka = plan.entry.ka;
    int kaFigures = plan.entry.kaFigures;
    // A given Ka replaces the table's together with its figures, for weak entries only. For a weak
    // base it is still read as the Ka of the conjugate acid, as the division of Kw by it below
    // shows.
    if (weak && request.ka) {
        ka = *request.ka;
        kaFigures = request.kaFigures;
    }
    if (weak) figures = std::min(figures, kaFigures);
    PhResult r;
    // A logarithm has as many decimals as its number has figures; school
    // answers give pH to 2 decimals, so no more than that is shown.
    r.decimals = std::clamp(figures, 1, 2);
    // Data of one figure give one decimal of pH, but the ions still get two figures.
    r.figures = std::max(2, figures);
    const double kw = kWaterIonicProduct;
    const double c = plan.solute->concentration;
    const bool base = plan.entry.kind == K::StrongBase || plan.entry.kind == K::WeakBase;
    if (plan.salt) {
        // Henderson-Hasselbalch: pH = pKa + log([base] / [acid]).
        r.kind = "buffer";
        // For a base the solute is the [base] on top and the salt the acid below; for an acid it
        // is the reverse. 0.10 CH3COOH with 0.20 CH3COONa gives 2, so with Ka 1.8e-5 the pH is
        // 4.74 + 0.30 = 5.05 after rounding.
        const double ratio = base ? c / plan.salt->concentration : plan.salt->concentration / c;
        r.ph = -std::log10(ka) + std::log10(ratio);
    }
    // Stays 0 for a buffer, which is why the dilution check below has to leave buffers out.
    double ions = 0;  // [H+] or [OH-], the ion the solute gives
    if (!plan.salt) {
        if (plan.entry.kind == K::StrongAcid || plan.entry.kind == K::StrongBase) {
            r.kind = base ? "strong base" : "strong acid";
            ions = c * plan.entry.ions;
        } else {
            r.kind = base ? "weak base" : "weak acid";
            // Entries hold a Ka even for a base, so Kb is derived: 1.00e-14 / 5.6e-10 = 1.8e-5.
            const double k = base ? kw / ka : ka;
            ions = Ionised(k, c);
            const double approx = std::sqrt(k * c);
            r.approximatePh = base ? 14 + std::log10(approx) : -std::log10(approx);
        }
        // A base's ion is OH-, so its pH is 14 - pOH: [OH-] = 0.0100 gives 12.
        r.ph = base ? 14 + std::log10(ions) : -std::log10(ions);
    }
    // A concentration of zero ends here too, before its infinite logarithm can reach the result.
    if (!plan.salt && ions < 1e-6)
        return ChemError{
            "so dilute (its ions below 1e-6 mol/dm3) that water's own H+ and OH- "
            "decide the pH: not answered here",
            0};
    // Left unset for a strong acid or base, where no constant enters the answer.
    if (weak || plan.salt) r.ka = ka;
    r.poh = 14 - r.ph;
    // Both ions are taken back from the pH, so one path serves every kind and their product stays
    // Kw.
    r.hydrogen = std::pow(10.0, -r.ph);
    r.hydroxide = kw / r.hydrogen;
    // Catches a buffer with a zero concentration, whose ratio is 0, infinite or not a number.
    if (!std::isfinite(r.ph)) return ChemError{"the pH is not a finite number", 0};

    const int d = r.decimals;
    r.working.steps = BuildWorking(std::max(3, figures), [&](WorkingNumbers& n,
                                                             std::vector<std::string>& steps) {
        const ShownNumber conc = n.Given(c, plan.solute->figures);
        const std::string name = plan.solute->formula;
        ShownNumber kaShown = WorkingNumbers::Exact(FormatSignificant(ka, kaFigures), ka);
        ShownNumber ph;
        if (plan.salt) {
            const ShownNumber salt = n.Given(plan.salt->concentration, plan.salt->figures);
            ShownNumber pka;
            // For a pKa that was typed in, kaFigures is its number of decimals, so 4.74 is printed
            // back as 4.74 and not worked out again from a rounded Ka.
            if (request.kaFromPka && weak) {
                const double given = -std::log10(ka);
                pka = WorkingNumbers::Exact(FormatFixed(given, kaFigures), given);
                steps.push_back("pKa = " + pka.text + " (given)");
            } else {
                pka = n.Fixed(MinusLog(kaShown), d, true);
                steps.push_back("pKa = -log10 Ka = -log10(" + kaShown.text + ") = " + pka.text);
            }
            // The same base over acid as in the ratio above; the names and numbers printed below
            // must follow the same order.
            const Worked ratio = base ? conc / salt : salt / conc;
            const ShownNumber logRatio =
                n.Fixed(Worked{std::log10(ratio.shown), std::log10(ratio.exact)}, d, true);
            const std::string top = base ? name : plan.salt->formula;
            const std::string bottom = base ? plan.salt->formula : name;
            steps.push_back("buffer: pH = pKa + log10([" + top + "] / [" + bottom +
                            "]) = " + pka.text + " + log10(" + (base ? conc.text : salt.text) +
                            " / " + (base ? salt.text : conc.text) + ")");
            ph = n.Fixed(pka + logRatio, d);
            // A negative logarithm is printed as a subtraction: a ratio of 0.5 reads "4.74 -
            // 0.30", not "4.74 + -0.30".
            const bool below = logRatio.text[0] == '-';
            steps.push_back("pH = " + pka.text + (below ? " - " : " + ") +
                            (below ? logRatio.text.substr(1) : logRatio.text) + " = " + ph.text);
        } else if (!weak) {
            const ShownNumber count =
                WorkingNumbers::Exact(std::to_string(plan.entry.ions), plan.entry.ions);
            // With one ion per formula the concentration is used as it stands and no product is
            // shown. With two, 0.0100 becomes 2 x 0.0100 = 0.0200.
            const ShownNumber ion = plan.entry.ions == 1 ? conc : n.Carried(conc * count);
            const std::string label = base ? "[OH-]" : "[H+]";
            if (plan.entry.ions == 1)
                steps.push_back(name + " is a strong " + (base ? "base" : "acid") +
                                ", fully ionised: " + label + " = " + conc.text + " mol/dm3");
            else
                steps.push_back(name + " is a strong " + (base ? "base" : "acid") +
                                ", fully ionised, giving " + count.text + " each: " + label +
                                " = " + count.text + " x " + conc.text + " = " + ion.text +
                                " mol/dm3");
            if (base) {
                const ShownNumber poh = n.Fixed(MinusLog(ion), d, true);
                steps.push_back("pOH = -log10[OH-] = -log10(" + ion.text + ") = " + poh.text);
                const ShownNumber fourteen = WorkingNumbers::Exact("14.00", 14);
                ph = n.Fixed(fourteen - poh, d);
                steps.push_back("pH = pKw - pOH = " + fourteen.text + " - " + poh.text + " = " +
                                ph.text + " (Kw = 1.00e-14 at 298 K)");
            } else {
                ph = n.Fixed(MinusLog(ion), d);
                steps.push_back("pH = -log10[H+] = -log10(" + ion.text + ") = " + ph.text);
            }
        } else {
            const std::string label = base ? "[OH-]" : "[H+]";
            ShownNumber k = kaShown;
            std::string kName = "Ka";
            if (base) {
                // The text is written by hand while the value is the constant, so a change to Kw
                // must also reach this text and each 14 in this function.
                const ShownNumber kwShown = WorkingNumbers::Exact("1.00e-14", kw);
                k = n.Carried(kwShown / kaShown);
                kName = "Kb";
                steps.push_back("Kb = Kw / Ka(NH4+) = " + kwShown.text + " / " + kaShown.text +
                                " = " + k.text);
            }
            steps.push_back(kName + " = x^2 / (c - x) with x = " + label + ": x^2 + " + kName +
                            " x - " + kName + " c = 0");
            const ShownNumber four = WorkingNumbers::Exact("4", 4);
            const ShownNumber two = WorkingNumbers::Exact("2", 2);
            // The square root's content gets a step of its own: for Ka 1.8e-5 and c 0.100 it is
            // 7.2e-6.
            const ShownNumber disc = n.Carried(k * k + four * k * conc);
            steps.push_back(kName + "^2 + 4 " + kName + " c = " + k.text + " x " + k.text +
                            " + 4 x " + k.text + " x " + conc.text + " = " + disc.text);
            // The root is taken of the shown and the exact value separately, so rounding in the
            // printed steps does not enter the exact one.
            const ShownNumber root =
                n.Carried(Worked{std::sqrt(disc.worked.shown), std::sqrt(disc.worked.exact)});
            const ShownNumber x = n.Carried((root - k) / two);
            steps.push_back("x = (-" + kName + " + sqrt(" + disc.text + ")) / 2 = (" + root.text +
                            " - " + k.text + ") / 2 = " + x.text + " mol/dm3");
            if (base) {
                const ShownNumber poh = n.Fixed(MinusLog(x), d, true);
                steps.push_back("pOH = -log10(" + x.text + ") = " + poh.text);
                const ShownNumber fourteen = WorkingNumbers::Exact("14.00", 14);
                ph = n.Fixed(fourteen - poh, d);
                steps.push_back("pH = 14.00 - pOH = " + fourteen.text + " - " + poh.text + " = " +
                                ph.text);
            } else {
                ph = n.Fixed(MinusLog(x), d);
                steps.push_back("pH = -log10(" + x.text + ") = " + ph.text);
            }
        }
    });
    // Set only for a weak acid or base on its own, so a buffer never gets this note.
    if (r.approximatePh)
        r.working.notes.push_back(
            "the usual approximation, c - x taken as c ([ion] = sqrt(K c)), "
            "gives pH " +
            FormatFixed(*r.approximatePh, d) +
            "; the quadratic is solved "
            "here");
    if (request.ka && !weak)
        r.working.notes.push_back(
            "a strong acid or base is fully ionised: the Ka given is not used");
    // The steps of a weak acid or base start from Ka, so this tells where it came from: a pKa of
    // 4.74 gives 1.8e-5.
    if (request.kaFromPka && weak)
        r.working.notes.push_back("Ka = 10^-pKa = " + FormatSignificant(ka, kaFigures));
    return r;
}

}  // namespace portalix::chem
