/*
 * Computes the pH in the flask as an acid and a base are titrated against each other.
 * TitrationCurveOf checks the question, has KindsOf classify both species, takes the end point's
 * volume from React, and then samples PhAt at fixed fractions of that volume. PhAt dilutes both
 * solutions into one FlaskContents through Add, and PhOf solves it for pH. The written working is
 * made last, because CurveWorking compares its own results with the key points computed here.
 */
#include "chem/titration_curve.h"

#include <cmath>

#include "chem/reacting.h"
#include "chem/titration_curve_steps.h"

namespace portalix::chem {

namespace {

using Kind = CurveSpecies::Kind;

// The acid table's entry as a titrant or analyte: a salt is neither.
std::optional<CurveSpecies> TableSpecies(const std::string& plain) {
    // Empty both for a formula the table lacks and for an entry of another kind; the callers treat
    // the two alike.
    const auto entry = FindAcidBase(plain);
    if (!entry) return std::nullopt;
    using T = AcidBase::Kind;
    const auto kind = [&]() -> std::optional<Kind> {
        switch (entry->kind) {
            case T::StrongAcid:
                return Kind::StrongAcid;
            case T::StrongBase:
                return Kind::StrongBase;
            case T::WeakAcid:
                return Kind::WeakAcid;
            case T::WeakBase:
                return Kind::WeakBase;
            default:
                return std::nullopt;
        }
    }();
    if (!kind) return std::nullopt;
    return CurveSpecies{*kind, entry->ka, entry->kaFigures, entry->ions, false};
}

// Null when the request gives no amount for the species; the caller must test for it.
const Amount* GivenFor(const ReactRequest& request, size_t species) {
    for (const GivenAmount& g : request.amounts)
        if (g.species == species) return &g.amount;
    return nullptr;
}

ChemError Error(std::string message) {
    return {std::move(message), 0};
}

const char* const kKnown =
    "the curve takes the strong acids and bases and the weak acids and bases of balornix ph's "
    "table; for another weak monoprotic acid give its Ka (--ka or --pka)";

// The user's Ka goes to the weak acid or base, or, taken as a weak acid,
// to the species the table lacks where its partner is a base.
bool Apply(std::optional<CurveSpecies>& t, std::optional<CurveSpecies>& a,
           const CurveConstants& k) {
    // An existing weak species takes the Ka first, the titrant before the analyte. When both are
    // weak, the titrant gets the user's value and the analyte keeps the table's.
    for (std::optional<CurveSpecies>* s : {&t, &a})
        if (*s && (*s)->Weak()) {
            (*s)->ka = *k.ka;
            (*s)->kaFigures = k.kaFigures;
            (*s)->typed = true;
            return true;
        }
    // Only a gap opposite a known base is filled, as a monoprotic weak acid. If both species are
    // unknown, or the known one is an acid, nothing is changed and the result is false.
    for (auto [s, other] : {std::pair{&t, &a}, std::pair{&a, &t}})
        if (!*s && *other && !(*other)->Acid()) {
            *s = CurveSpecies{Kind::WeakAcid, *k.ka, k.kaFigures, 1, true};
            return true;
        }
    return false;
}

Result<std::pair<CurveSpecies, CurveSpecies>> KindsOf(const std::string& titrant,
                                                      const std::string& analyte,
                                                      const CurveConstants& constants) {
    // The user's Ka is applied before the check for missing species, because Apply may fill the
    // gap that check would refuse.
    std::optional<CurveSpecies> t = TableSpecies(titrant), a = TableSpecies(analyte);
    if (constants.ka && !Apply(t, a, constants))
        return Error("--ka is a weak acid's or weak base's: neither " + titrant + " nor " +
                     analyte + " is taken as one");
    for (auto [s, name] : {std::pair{&t, &titrant}, std::pair{&a, &analyte}})
        if (!*s) return Error(*name + " is no acid or base the curve knows: " + kKnown);
    // Both optionals hold a value from here on. One acid against one base is also what Add relies
    // on, as the flask has room for a single weak acid and a single weak base.
    if (t->Acid() == a->Acid())
        return Error("a titration curve is of an acid against a base: " + titrant + " and " +
                     analyte + " are both " + (t->Acid() ? "acids" : "bases"));
    for (auto [s, name] : {std::pair{&t, &titrant}, std::pair{&a, &analyte}})
        if ((*s)->Weak() && (*s)->count != 1)
            return Error(*name +
                         " gives more than one H+: the curve is drawn for a weak "
                         "monoprotic acid");
    return std::pair{*t, *a};
}

// Expects the concentration after dilution. A strong species adds every H+ or OH- it gives, so
// Ba(OH)2 at 0.0500 mol/dm3 adds 0.100 to strongCation, while a weak one adds its whole
// concentration and leaves the split into ions to PhOf.
void Add(FlaskContents& flask, const CurveSpecies& s, double molar) {
    switch (s.kind) {
        case Kind::StrongAcid:
            flask.strongAnion += s.count * molar;
            break;
        case Kind::StrongBase:
            flask.strongCation += s.count * molar;
            break;
        case Kind::WeakAcid:
            flask.weakAcid += molar;
            flask.ka = s.ka;
            break;
        case Kind::WeakBase:
            flask.weakBase += molar;
            flask.kaOfBase = s.ka;
            break;
    }
}

// From nothing to twice the end point, closer about it, where the pH turns.
constexpr double kTableFractions[] = {0,    0.1, 0.2,  0.3,  0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95,
                                      0.99, 1,   1.01, 1.05, 1.1, 1.2, 1.4, 1.6, 1.8, 2};

}  // namespace

std::string KindText(const CurveSpecies& s) {
    switch (s.kind) {
        case Kind::StrongAcid:
            return "a strong acid";
        case Kind::WeakAcid:
            return "a weak acid";
        case Kind::StrongBase:
            return "a strong base";
        case Kind::WeakBase:
            return "a weak base";
    }
    return "";
}

double PhOf(const FlaskContents& f) {
    // Positive charges less negative ones, which grows with [H+].
    const auto excess = [&](double h) {
        // h stands for [H+], and the Kw / h term is the [OH-] that goes with it.
        double charge = h + f.strongCation - kWaterIonicProduct / h - f.strongAnion;
        // The ionised share of the weak acid is Ka / (h + Ka), one half when h equals Ka. The
        // base's share below is the part that has taken up H+, h / (h + Ka).
        if (f.weakAcid > 0) charge -= f.weakAcid * f.ka / (h + f.ka);
        if (f.weakBase > 0) charge += f.weakBase * h / (h + f.kaOfBase);
        return charge;
    };
    double acid = -3, basic = 17;  // pH bounds: [H+] from 1000 mol/dm3 to 1e-17
    // The interval of 20 halves each time and falls below 1e-12 after 45 rounds, so the limit of
    // 200 is only a backstop.
    for (int i = 0; i < 200 && basic - acid > 1e-12; ++i) {
        // A positive excess means h is too large, so the true pH is higher and mid becomes the
        // acid bound.
        const double mid = (acid + basic) / 2;
        (excess(std::pow(10.0, -mid)) > 0 ? acid : basic) = mid;
    }
    return (acid + basic) / 2;
}

// The total volume dilutes both sides. For 25.0 cm3 of 0.100 M HCl with 12.5 cm3 of 0.100 M NaOH,
// 0.0667 of strong acid against 0.0333 of strong base leaves [H+] = 0.0333 mol/dm3, pH 1.48.
double TitrationCurve::PhAt(double titrantDm3) const {
    const double total = analyteVolumeDm3 + titrantDm3;
    FlaskContents flask;
    Add(flask, analyteKind, analyteVolumeDm3 * analyteConcentration / total);
    Add(flask, titrantKind, titrantDm3 * titrantConcentration / total);
    return PhOf(flask);
}

Result<TitrationCurve> TitrationCurveOf(const TitrationQuestion& q,
                                        const CurveConstants& constants) {
    if (q.back) return Error("a curve is drawn for a direct titration, not a back titration");
    const Equation& eq = q.direct.equation;
    const Amount* titrant = GivenFor(q.direct.request, q.roles.titrant);
    const Amount* analyte = GivenFor(q.direct.request, q.roles.analyte);
    // The null test comes first, so once both calls have passed, the pointers may be dereferenced
    // in the rest of the condition and below.
    const auto solution = [](const Amount* a) { return a && a->kind == Amount::Kind::Solution; };
    if (!solution(titrant) || !solution(analyte) || titrant->quantityGiven ||
        !titrant->concentrationGiven || !analyte->Known())
        return Error(
            "a curve needs the analyte's volume and concentration (HCl=25.0cm3@0.100M) and the "
            "titrant's concentration alone, its volume left to run (NaOH=@0.100M)");
    // Written so that NaN and infinity are refused as well as zero and negative values.
    if (constants.ka && !(*constants.ka > 0 && std::isfinite(*constants.ka)))
        return Error("--ka must be above 0");
    TitrationCurve curve;
    curve.titrant = WithoutState(eq.species[q.roles.titrant].formula.plain);
    curve.analyte = WithoutState(eq.species[q.roles.analyte].formula.plain);
    auto kinds = KindsOf(curve.titrant, curve.analyte, constants);
    if (!kinds) return kinds.error();
    curve.titrantKind = kinds->first;
    curve.analyteKind = kinds->second;
    // The analyte is the one full amount in the request, so React scales the equation from it and
    // turns the titrant's moles into a volume through its concentration.
    auto reacted = React(eq, q.direct.request);
    if (!reacted) return reacted.error();
    const SpeciesQuantity& run = reacted->species[q.roles.titrant];
    if (!run.volumeDm3) return Error("the end point's volume could not be found");
    curve.titrantConcentration = titrant->concentration;
    curve.analyteVolumeDm3 = analyte->quantity;
    curve.analyteConcentration = analyte->concentration;
    curve.endPointDm3 = *run.volumeDm3;
    curve.figures = reacted->figures;
    curve.coefficients = reacted->coefficients;
    // The equation's ratio must be the one of H+ to OH-: else the pH
    // would be drawn for a reaction the equation does not say.
    const double analyteEquivalents =
        curve.analyteVolumeDm3 * curve.analyteConcentration * curve.analyteKind.count;
    // For 25.0 cm3 of 0.100 M H2SO4 the analyte holds 0.00500 mol of H+. An equation that stops at
    // NaHSO4 would need only 0.00250 mol of NaOH, so the two differ and it is refused.
    const double titrantEquivalents =
        curve.endPointDm3 * curve.titrantConcentration * curve.titrantKind.count;
    // The tolerance is relative to the analyte's amount, so it absorbs rounding in the doubles at
    // any scale of titration.
    if (std::fabs(analyteEquivalents - titrantEquivalents) > 1e-9 * analyteEquivalents)
        return Error("the equation does not react " + curve.titrant + " and " + curve.analyte +
                     " H+ for OH-, one for one: give the neutralisation's equation (HCl + NaOH "
                     "-> NaCl + H2O)");
    // The fractions rise from 0 to 2, so the points come out in order of volume and their ends are
    // the initial and twice points below.
    for (double f : kTableFractions) {
        const double v = f * curve.endPointDm3;
        curve.points.push_back({v, curve.PhAt(v)});
    }
    curve.initial = {0, curve.PhAt(0)};
    curve.half = {curve.endPointDm3 / 2, curve.PhAt(curve.endPointDm3 / 2)};
    curve.endPoint = {curve.endPointDm3, curve.PhAt(curve.endPointDm3)};
    curve.twice = {2 * curve.endPointDm3, curve.PhAt(2 * curve.endPointDm3)};
    // Needs the four key points, the end point, the figures and both kinds already set, since it
    // reads them from the curve.
    curve.working = CurveWorking(curve, *titrant, *analyte);
    // React's own notes go in front, ahead of those on Kw and Ka.
    curve.working.notes.insert(curve.working.notes.begin(), reacted->working.notes.begin(),
                               reacted->working.notes.end());
    return curve;
}

}  // namespace portalix::chem
