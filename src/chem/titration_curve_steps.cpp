/*
 * Writes the working of a titration curve's key points as a student would do it by hand, and
 * checks it against the computed curve. CurveSteps makes one line for each key point and one for
 * the end point's volume; its numbers pass from step to step as pairs of a shown and an exact
 * value. EndPointVolume must run before Half, EndPoint and Twice, which read the moles and volume
 * it stores. Each pH passes through Ph, which leaves it in ph_ for Write to collect. CurveWorking
 * then warns where a shortcut strays from the balance of charges and adds notes on the constants
 * used.
 */
#include "chem/titration_curve_steps.h"

#include <algorithm>
#include <cmath>

#include "chem/number_format.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

namespace {

// One object serves one run of the working, because equivalents_, endPoint_ and ph_ change as the
// steps are written. It borrows the curve, the number keeper and the list of steps, which must
// outlive it.
class CurveSteps {
  public:
    CurveSteps(const TitrationCurve& c, const Amount& titrant, const Amount& analyte,
               WorkingNumbers& w, std::vector<std::string>& steps)
        : c_(c), w_(w), steps_(steps) {
        // The amounts keep the figures they were typed with. Only the titrant's concentration is
        // read, as its volume is what the working finds.
        va_ = w.Given(analyte.quantity, analyte.quantityFigures);
        ca_ = w.Given(analyte.concentration, analyte.concentrationFigures);
        ct_ = w.Given(titrant.concentration, titrant.concentrationFigures);
    }

    // The pH each key point's working ends on, in order.
    std::vector<double> Write() {
        std::vector<double> phs;
        Initial();
        phs.push_back(ph_);
        // Pushes no pH, since this line ends in a volume. The three steps after it depend on what
        // it stores.
        EndPointVolume();
        Half();
        phs.push_back(ph_);
        EndPoint();
        phs.push_back(ph_);
        Twice();
        phs.push_back(ph_);
        return phs;
    }

  private:
    static std::string Mol(const ShownNumber& n) { return n.text + " mol"; }
    static std::string Molar(const ShownNumber& n) { return n.text + " mol/dm3"; }
    // A count of ions is a whole number and must not limit the figures of a product.
    static ShownNumber Count(int count) {
        return WorkingNumbers::Exact(std::to_string(count), count);
    }

    // The pair's Ka: a weak acid's, or a weak base's conjugate acid's.
    static ShownNumber K(const CurveSpecies& s) {
        // The shown value is read back from the rounded text, so the arithmetic on the page starts
        // from the Ka the reader sees, while the exact one keeps full precision.
        const std::string text = FormatSignificant(s.ka, s.kaFigures);
        return {text, {ShownValue(text), s.ka}};
    }
    static ShownNumber Kw() { return WorkingNumbers::Exact("1.00e-14", kWaterIonicProduct); }
    static const char* Ion(bool acid) { return acid ? "[H+]" : "[OH-]"; }

    // "pH = -log10(0.03333) = 1.48", or by pOH for [OH-].
    std::string PhFrom(const ShownNumber& molar, bool hydrogen) {
        // [H+] gives pH directly, but [OH-] goes by pOH: 0.0333 mol/dm3 gives pOH 1.48 and pH
        // 14.00 - 1.48 = 12.52.
        if (hydrogen) return "pH = -log10(" + molar.text + ") = " + Ph(MinusLog(molar));
        const ShownNumber poh = w_.Fixed(MinusLog(molar), 2, true);
        return "pOH = -log10(" + molar.text + ") = " + poh.text + "; " + PhFromPoh(poh);
    }
    std::string PhFromPoh(const ShownNumber& poh) {
        // The shown pOH is already rounded, so the printed subtraction comes out right to the last
        // digit.
        const Worked ph{14 - poh.worked.shown, 14 - poh.worked.exact};
        return "pH = 14.00 - " + poh.text + " = " + Ph(ph);
    }
    // A buffer of equal parts: pH = pKa of the pair.
    std::string PhFromPk(const CurveSpecies& s) {
        // Holds for a weak base too, because its ka is that of the conjugate acid: NH4+ at 5.6e-10
        // gives pH 9.25 with no detour by pOH.
        const ShownNumber k = K(s);
        return "pH = pKa = -log10(" + k.text + ") = " + Ph(MinusLog(k));
    }
    // A key point's pH, the working's last figure for it.
    std::string Ph(Worked ph) {
        // Stores the rounded pH as well as returning its text. A key point that skipped this call
        // would leave the previous point's value for Write to collect.
        const ShownNumber shown = w_.Fixed(ph, 2);
        ph_ = shown.worked.shown;
        return shown.text;
    }
    std::string Volume(const ShownNumber& dm3) const { return VolumeText(dm3); }
    // Appends its sum to the caller's line as well as returning it, so it must be called at the
    // place where the text belongs.
    ShownNumber Total(const ShownNumber& added, std::string& line) {
        const ShownNumber total = w_.Carried(va_.worked + added.worked);
        line += "total volume = " + va_.text + " dm3 + " + added.text + " dm3 = " + Volume(total) +
                "; ";
        return total;
    }
    // "2 x 0.0125 dm3 x 0.100 mol/dm3": H+ or OH- of a species' moles.
    std::string Times(int count) const { return count > 1 ? std::to_string(count) + " x " : ""; }

    void Initial() {
        const CurveSpecies& a = c_.analyteKind;
        std::string line = "At 0 cm3, " + c_.analyte + " alone, " + KindText(a) + ": ";
        // A strong analyte is wholly ionised, so its ion concentration is its own times the count:
        // Ba(OH)2 at 0.0500 mol/dm3 gives 0.100 of OH-, pOH 1.00, pH 13.00.
        if (!a.Weak()) {
            ShownNumber ion = ca_;
            if (a.count > 1) {
                ion = w_.Carried(Count(a.count).worked * ca_.worked);
                line += std::string(Ion(a.Acid())) + " = " + Times(a.count) + Molar(ca_) + " = " +
                        Molar(ion) + "; ";
            } else {
                line += std::string(Ion(a.Acid())) + " = " + Molar(ion) + "; ";
            }
            steps_.push_back(line + PhFrom(ion, a.Acid()));
            return;
        }
        ShownNumber k = K(a);
        if (!a.Acid()) {
            // The stored constant is the conjugate acid's, so a base needs Kb first: 1.00e-14 /
            // 5.6e-10 = 1.8e-05. From here k holds whichever constant belongs to the ion being
            // found.
            const ShownNumber kb = w_.Carried(Kw().worked / k.worked);
            line += "Kb = Kw" + std::string(kDivide) + "Ka = " + Kw().text + kDivide + k.text +
                    " = " + kb.text + "; ";
            k = kb;
        } else {
            line += "Ka = " + k.text + "; ";
        }
        const char* name = a.Acid() ? "Ka" : "Kb";
        // The positive root of x^2 + Kx - Kc = 0, with no assumption that x is small beside c. For
        // K = 1.8e-5 and c = 0.100 it gives 1.33e-03 mol/dm3, which for an acid is pH 2.88.
        const auto root = [](double kv, double cv) {
            return (-kv + std::sqrt(kv * kv + 4 * kv * cv)) / 2;
        };
        // The root is taken once from the rounded figures and once from the exact ones, to keep
        // the two tracks of the pair apart.
        const ShownNumber ion = w_.Carried(
            {root(k.worked.shown, ca_.worked.shown), root(k.worked.exact, ca_.worked.exact)});
        const std::string i = Ion(a.Acid());
        line += std::string(name) + " = " + i + "^2 / (" + ca_.text + " - " + i + "), so " + i +
                " = (-" + name + " + sqrt(" + name + "^2 + 4 " + name + " c))" + kDivide +
                "2 = " + Molar(ion) + "; ";
        steps_.push_back(line + PhFrom(ion, a.Acid()));
    }

    void EndPointVolume() {
        // Moles of H+ (or OH-) the analyte holds, and the titrant's volume
        // that gives as many.
        equivalents_ = w_.Carried(Count(c_.analyteKind.count).worked * va_.worked * ca_.worked);
        // A titrant giving one ion uses its concentration as it stands, which avoids a needless
        // rounding and an extra clause in the line.
        const ShownNumber per = c_.titrantKind.count > 1
                                    ? w_.Carried(Count(c_.titrantKind.count).worked * ct_.worked)
                                    : ct_;
        // For 25.0 cm3 of 0.100 M NaOH against 0.0500 M H2SO4: 0.00250 mol over 2 x 0.0500 = 0.100
        // mol/dm3 gives 0.0250 dm3. It is worked afresh, not copied from the curve, and agrees
        // because TitrationCurveOf has checked the equation's ratio.
        endPoint_ = w_.Carried(equivalents_.worked / per.worked);
        const bool acid = c_.analyteKind.Acid();
        std::string line = std::string("The end point: ") + (acid ? "H+" : "OH-") + " from " +
                           c_.analyte + " = " + Times(c_.analyteKind.count) + va_.text + " dm3 x " +
                           Molar(ca_) + " = " + Mol(equivalents_) + "; ";
        if (c_.titrantKind.count > 1)
            line += std::string(acid ? "OH-" : "H+") + " per dm3 of " + c_.titrant + " = " +
                    Times(c_.titrantKind.count) + Molar(ct_) + " = " + Molar(per) + "; ";
        steps_.push_back(line + "V(" + c_.titrant + ") = " + Mol(equivalents_) + kDivide +
                         Molar(per) + " = " + Volume(endPoint_));
    }

    void Half() {
        const CurveSpecies& a = c_.analyteKind;
        const ShownNumber v = w_.Carried(endPoint_.worked / WorkingNumbers::Exact("2", 2).worked);
        std::string line = "At half the end point, " + endPoint_.text + " dm3" + kDivide +
                           "2 = " + Volume(v) + ": ";
        // Only the analyte's strength matters here: with half of it neutralised, acid and
        // conjugate base are equal and the ratio in Ka cancels, whatever the titrant.
        if (a.Weak()) {
            line += "half the " + c_.analyte + " is turned to its salt, as much salt as " +
                    c_.analyte + " left, so ";
            steps_.push_back(line + PhFromPk(a));
            return;
        }
        // What has been added is taken as wholly used up, which suits a weak titrant as well,
        // since the strong analyte is still in excess.
        const ShownNumber added =
            w_.Carried(Count(c_.titrantKind.count).worked * v.worked * ct_.worked);
        // About half of equivalents_ remains, so the concentration below stays above zero and its
        // logarithm exists.
        const ShownNumber left = w_.Carried(equivalents_.worked - added.worked);
        const char* own = a.Acid() ? "H+" : "OH-";
        line += std::string(a.Acid() ? "OH-" : "H+") + " added = " + Times(c_.titrantKind.count) +
                v.text + " dm3 x " + Molar(ct_) + " = " + Mol(added) + "; " + own +
                " left = " + Mol(equivalents_) + " - " + Mol(added) + " = " + Mol(left) + "; ";
        const ShownNumber total = Total(v, line);
        const ShownNumber ion = w_.Carried(left.worked / total.worked);
        line += std::string(Ion(a.Acid())) + " = " + Mol(left) + kDivide + total.text +
                " dm3 = " + Molar(ion) + "; ";
        steps_.push_back(line + PhFrom(ion, a.Acid()));
    }

    // Three cases: both strong, both weak, and just one weak, whose salt makes the solution basic
    // or acidic. The order of the tests matters, as the last part relies on exactly one side being
    // weak.
    void EndPoint() {
        const CurveSpecies& a = c_.analyteKind;
        const CurveSpecies& t = c_.titrantKind;
        std::string line = "At the end point, " + Volume(endPoint_) + ": ";
        // The neutral 7 still goes through Ph, so that ph_ no longer holds the pH at half the end
        // point.
        if (!a.Weak() && !t.Weak()) {
            steps_.push_back(line +
                             "the salt of a strong acid and a strong base is neutral, [H+] = "
                             "[OH-] = 1.00e-07 mol/dm3 (Kw = 1.00e-14 at 298 K); pH = " +
                             Ph({7, 7}));
            return;
        }
        if (a.Weak() && t.Weak()) {
            // Either side may be the acid. The names in the text below are chosen by the same test
            // on the analyte, so each pKa is printed with its own species.
            const CurveSpecies& acid = a.Acid() ? a : t;
            const CurveSpecies& base = a.Acid() ? t : a;
            const ShownNumber pka = w_.Fixed(MinusLog(K(acid)), 2, true);
            const ShownNumber pkaBase = w_.Fixed(MinusLog(K(base)), 2, true);
            // The mean of the two pKa values, with no concentration in it: 3.75 and 9.25 give
            // 6.50.
            const Worked ph{(pka.worked.shown + pkaBase.worked.shown) / 2,
                            (pka.worked.exact + pkaBase.worked.exact) / 2};
            steps_.push_back(line + "the salt of a weak acid and a weak base: pKa of " +
                             (a.Acid() ? c_.analyte : c_.titrant) + " = -log10(" + K(acid).text +
                             ") = " + pka.text + ", pKa of " +
                             (a.Acid() ? c_.titrant : c_.analyte) + "'s conjugate acid = -log10(" +
                             K(base).text + ") = " + pkaBase.text + "; pH = (" + pka.text + " + " +
                             pkaBase.text + ")" + kDivide + "2 = " + Ph(ph));
            return;
        }
        const CurveSpecies& weak = a.Weak() ? a : t;
        const std::string weakName = a.Weak() ? c_.analyte : c_.titrant;
        const ShownNumber total = Total(endPoint_, line);
        // equivalents_ is the analyte's, yet it serves for a weak titrant too: at the end point
        // both sides have given equal moles, and a weak species gives one per formula. 0.00250 mol
        // in 0.0500 dm3 makes 0.0500 mol/dm3 of salt.
        const ShownNumber salt = w_.Carried(equivalents_.worked / total.worked);
        line += "all the " + weakName + " is turned to its salt, c = " + Mol(equivalents_) +
                kDivide + total.text + " dm3 = " + Molar(salt) + "; ";
        // The salt's ion is the weak one's conjugate: a base for a weak acid,
        // an acid of the pair's Ka for a weak base.
        ShownNumber k = K(weak);
        // Keeps the constant as it stands before it is rounded for the page, for the exact side of
        // the square root below.
        Worked exact = k.worked;
        if (weak.Acid()) {
            exact = Kw().worked / k.worked;
            const ShownNumber kb = w_.Carried(exact);
            line += "its anion is a base, Kb = Kw" + std::string(kDivide) + "Ka = " + Kw().text +
                    kDivide + k.text + " = " + kb.text + "; ";
            k = kb;
        } else {
            line += "its cation is an acid, Ka = " + k.text + "; ";
        }
        const char* kName = weak.Acid() ? "Kb" : "Ka";
        // The ion is the opposite of the weak species' own: a weak acid's salt gives OH-, a weak
        // base's gives H+.
        const std::string ion = Ion(!weak.Acid());
        // The shortcut x = sqrt(Kc) neglects x beside c. For a weak acid of Ka 1.8e-5 and salt at
        // 0.0500 mol/dm3, Kb = 5.56e-10 gives [OH-] = 5.27e-06, pOH 5.28 and pH 8.72.
        const ShownNumber molar = w_.Carried({std::sqrt(k.worked.shown * salt.worked.shown),
                                              std::sqrt(exact.exact * salt.worked.exact)});
        line += ion + " = sqrt(" + kName + " x c) = " + Molar(molar) + "; ";
        steps_.push_back(line + PhFrom(molar, !weak.Acid()));
    }

    void Twice() {
        const CurveSpecies& t = c_.titrantKind;
        const ShownNumber v = w_.Carried(endPoint_.worked * WorkingNumbers::Exact("2", 2).worked);
        std::string line = "At twice the end point, " + Volume(v) + ": ";
        // The mirror of Half, now decided by the titrant: its first half became salt at the end
        // point and its second half stays unreacted, so the pair is equal again.
        if (t.Weak()) {
            line += "as much " + c_.titrant + " is left as has turned to its salt, so ";
            steps_.push_back(line + PhFromPk(t));
            return;
        }
        const ShownNumber added = w_.Carried(Count(t.count).worked * v.worked * ct_.worked);
        // For 0.0500 dm3 of 0.100 M NaOH run into 25.0 cm3 of 0.100 M HCl: 0.00500 - 0.00250 =
        // 0.00250 mol in excess, over 0.0750 dm3 is 0.0333 mol/dm3, pH 12.52. Any weak analyte's
        // salt is left out of this count.
        const ShownNumber excess = w_.Carried(added.worked - equivalents_.worked);
        const char* own = t.Acid() ? "H+" : "OH-";
        line += std::string(own) + " added = " + Times(t.count) + v.text + " dm3 x " + Molar(ct_) +
                " = " + Mol(added) + "; in excess = " + Mol(added) + " - " + Mol(equivalents_) +
                " = " + Mol(excess) + "; ";
        const ShownNumber total = Total(v, line);
        const ShownNumber ion = w_.Carried(excess.worked / total.worked);
        line += std::string(Ion(t.Acid())) + " = " + Mol(excess) + kDivide + total.text +
                " dm3 = " + Molar(ion) + "; ";
        steps_.push_back(line + PhFrom(ion, t.Acid()));
    }

    const TitrationCurve& c_;
    WorkingNumbers& w_;
    std::vector<std::string>& steps_;
    // The first three are set by the constructor; equivalents_, in moles of H+ or OH-, and
    // endPoint_, in dm3, mean nothing until EndPointVolume has run.
    ShownNumber va_, ca_, ct_, equivalents_, endPoint_;
    double ph_ = 0;
};

}  // namespace

// Expects a curve whose key points are already computed, since the working is judged against them.
AnswerWorking CurveWorking(const TitrationCurve& curve, const Amount& titrant,
                           const Amount& analyte) {
    AnswerWorking working;
    std::vector<double> phs;
    working.steps =
        BuildWorking(curve.figures, [&](WorkingNumbers& w, std::vector<std::string>& s) {
            // The list is replaced whole, not appended to, so it holds one run's four values even
            // if the callback is called again.
            phs = CurveSteps(curve, titrant, analyte, w, s).Write();
        });
    // The textbook's shortcuts fail where water's own ions count (a very
    // dilute acid) or an acid is too weak to titrate: said, never hidden.
    const CurvePoint* balanced[] = {&curve.initial, &curve.half, &curve.endPoint, &curve.twice};
    // The order must match the order in which Write collects its values; the loop pairs the three
    // lists by index alone.
    const char* const where[] = {"at the start", "at half the end point", "at the end point",
                                 "at twice the end point"};
    // The shown pH is compared, so rounding to two decimals stays well inside the limit of 0.05.
    // For HCl at 1e-8 mol/dm3 the shortcut gives pH 8.00 at the start, where the balance gives
    // about 6.98, and a warning follows.
    for (size_t i = 0; i < phs.size() && i < 4; ++i)
        if (std::fabs(phs[i] - balanced[i]->ph) > 0.05)
            working.warnings.push_back(std::string(where[i]) + " the working's shortcut gives pH " +
                                       FormatFixed(phs[i], 2) + ", the balance of charges " +
                                       FormatFixed(balanced[i]->ph, 2) +
                                       ": the shortcut does not hold here; the curve is the "
                                       "balance's");
    working.notes.push_back(
        "Kw = 1.00e-14 at 298 K; the curve's every pH solves the balance of "
        "charges exactly, the working's key points as a student works them");
    for (const auto& [s, name] : {std::pair{&curve.analyteKind, &curve.analyte},
                                  std::pair{&curve.titrantKind, &curve.titrant}}) {
        // A strong species has no Ka in the working, so there is none to cite.
        if (!s->Weak()) continue;
        working.notes.push_back(
            std::string("Ka of ") + *name + (s->Acid() ? " " : "'s conjugate acid ") +
            FormatSignificant(s->ka, s->kaFigures) +
            (s->typed ? ", as given" : ", from balornix ph's table (CRC Handbook, 25 \u00B0C)"));
    }
    const CurveSpecies& a = curve.analyteKind;
    if (a.Weak()) {
        const std::string pka = FormatFixed(-std::log10(a.ka), 2);
        const std::string exact = FormatFixed(curve.half.ph, 2);
        // Speaks up only when the two print differently yet lie within 0.05; wider gaps are left
        // to the warnings above. For 0.100 M acid of Ka 1.8e-4 with a strong base of equal
        // concentration, pKa prints as 3.74 and the balance as 3.75.
        if (pka != exact && std::fabs(-std::log10(a.ka) - curve.half.ph) <= 0.05)
            working.notes.push_back("at half the end point the balance of charges gives pH " +
                                    exact + ", pKa " + pka +
                                    ": the acid's own ionisation moves the ratio a little");
    }
    return working;
}

}  // namespace portalix::chem
