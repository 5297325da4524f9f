/*
 * Answers a titration question from the command line. The words are sorted into texts,
 * chem::ReadTitrationQuestion turns those into a direct or a back titration, and chem::React or
 * chem::BackTitrate finds the unknown; the result goes out as text lines or as one JSON object. A
 * curve leaves this path once the question has been read and is handed to RunTitrationCurve. Input
 * found bad here is reported with the text it came from and ends with status 2, before the answer
 * is started.
 */
#include "balornix/titrate_command.h"

#include "balornix/curve_output.h"
#include "balornix/equation_output.h"
#include "balornix/input_errors.h"
#include "balornix/json_writer.h"
#include "balornix/text_style.h"
#include "balornix/titration_output.h"
#include "balornix/working_output.h"
#include "chem/number_format.h"
#include "chem/titration_question.h"

namespace portalix {

const char* const kTitrateUsage =
    "Usage: balornix titrate [--json] [--ascii] [--steps] [--table T] EQUATION AMOUNT... [--sample "
    "SPECIES=MASS]\n"
    "       balornix titrate --curve [--json] [--ascii] [--steps] [--ka KA | --pka PKA]\n"
    "                        [--svg FILE] EQUATION ANALYTE=VOLUME@CONC TITRANT=@CONC\n"
    "       balornix titrate --back [--json] [--ascii] [--steps] EQUATION TITRATION\n"
    "                        REAGENT=AMOUNT TITRANT=AMOUNT --sample SPECIES=MASS\n"
    "\n"
    "A titration: the titrant run from the burette reacts with the analyte at\n"
    "the end point, and the one unknown is found.  AMOUNT is as for react, the\n"
    "unknown marked ?:\n"
    "  H2SO4=21.35cm3@0.100M NaOH=25.0cm3@?   the analyte's concentration\n"
    "  HCl=?@0.100M NaOH=25.0cm3@0.120M       the titrant's volume at the end point\n"
    "  HCl=24.50cm3@? Na2CO3=0.265g           a titrant standardised on a weighed\n"
    "                                         standard\n"
    "  HCl=22.40cm3@0.100M --sample Na2CO3=0.125g   the purity of a sample\n"
    "A volume keeps the figures it was read to (21.35 cm3).\n"
    "\n"
    "  --sample SPECIES=MASS  an impure sample of a species: how much of it is\n"
    "                     pure, in percent\n"
    "  --back             a back titration: the sample reacts (first equation)\n"
    "                     with a known excess of a reagent, in both equations\n"
    "                     (HCl=50.0cm3@0.500M); what is left of it is titrated\n"
    "                     (second equation) by the titrant (NaOH=31.0cm3@0.200M)\n"
    "  --curve            the titration curve of an acid against a base: the pH\n"
    "                     against the titrant's volume, from none to twice the\n"
    "                     end point, as a table and a plot\n"
    "  --ka KA, --pka PKA the weak acid's Ka (or a weak base's conjugate acid's)\n"
    "                     over balornix ph's table\n"
    "  --svg FILE         the curve as an SVG picture, in a new file\n"
    "  --steps            the working: moles, mole ratios, the unknown\n"
    "\n"
    "Numbers are shown to the fewest significant figures among the amounts given,\n"
    "and at least 3; --json gives full precision.\n"
    "\n"
    "Exit status: 0 answered, 2 bad input (no titrant, two unknowns, a sample\n"
    "smaller than the pure mass found, an equation that does not balance), 3 the\n"
    "answer could not be written.\n";

namespace {

// Sorts the command's words into the texts the reader wants and keeps them for the whole run,
// because of() has to quote the same text again when a field is reported as bad. At least one word
// is required, as texts[0] is read without a test.
struct CommandTexts {
    explicit CommandTexts(const BalornixCommand& c)
        : back(c.given("--back")),
          equation(c.texts[0]),
          sample(c.value("--sample").value_or("")),
          table(c.table) {
        size_t first = 1;
        // With --back the second word is the titration's equation and the amounts start at the
        // third; otherwise they start at the second. A lone equation with --back leaves
        // backEquation empty, which RunTitrate reports.
        if (back && c.texts.size() > 1) {
            backEquation = c.texts[1];
            first = 2;
        }
        for (size_t i = first; i < c.texts.size(); ++i)
            amounts.append(i > first ? " " : "").append(c.texts[i]);
    }
    chem::TitrationFields fields() const {
        return {equation, amounts, sample, backEquation, table};
    }
    const std::string& of(int field) const {
        switch (field) {
            case chem::kTitrationAmounts:
                return amounts;
            case chem::kTitrationSample:
                return sample;
            case chem::kTitrationBackEquation:
                return backEquation;
            default:
                return equation;
        }
    }
    bool back;
    std::string equation, amounts, sample, backEquation;
    chem::WeightTable table;
};

std::string Shown(double value, int figures) {
    return chem::FormatSignificant(value, figures);
}

// "21.35 cm3" for a volume below 1 dm3, with every figure it was given.
std::string VolumeOf(const chem::Amount& a, double dm3, int figures, bool unicode) {
    // The answer's figures alone could round a reading of 21.35 cm3 to three; taking the larger
    // count keeps the fourth. An amount that is not Known() gets just the answer's figures, so a
    // calculated volume does not trail digits the data cannot support.
    const int shown = a.Known() ? std::max(figures, chem::DigitsOf(dm3)) : figures;
    // The value is held in dm3: 0.025 is shown as 25.0 cm3 at three figures, while exactly 1 stays
    // in dm3.
    if (dm3 < 1) return Shown(dm3 * 1000, shown) + (unicode ? " cm\u00b3" : " cm3");
    return Shown(dm3, shown) + (unicode ? " dm\u00b3" : " dm3");
}

// "Titrant: H2SO4, 21.35 cm3 of 0.100 mol/dm3, 0.00214 mol".
std::string RoleLine(const char* role, const chem::Equation& eq, const chem::ReactResult& r,
                     const chem::ReactRequest& request, size_t i, FormulaStyle style) {
    std::string line = std::string(role) + ": " + FormulaText(eq.species[i].formula.plain, style);
    const chem::Amount* a = AmountGivenFor(request, i);
    const chem::SpeciesQuantity& q = r.species[i];
    // AmountGivenFor gives null for a species with no entry among the amounts, so the pointer is
    // tested before its kind. A solution with a volume in the result is shown by volume and
    // strength, anything else by its mass.
    if (a && a->kind == chem::Amount::Kind::Solution && q.volumeDm3) {
        line += ", " + VolumeOf(*a, *q.volumeDm3, r.figures, style.unicode);
        // A concentration in the result comes before the one written in the request, which is the
        // fallback.
        const double c = q.concentration ? *q.concentration : a->concentration;
        line += " of " + ConcentrationText(c, r.figures, style.unicode);
    } else {
        line += ", " + Shown(q.grams, r.figures) + " g";
    }
    return line + ", " + Shown(q.moles, r.figures) + " mol\n";
}

// Writes the balanced equation, the two roles, their mole ratio, the unknown, and last the notes
// and working. The indices t and a are used on the equation's species, the result's species and
// the coefficients alike, so those three must keep the same order.
void AppendDirectText(std::string& out, const chem::TitrationQuestion& q,
                      const chem::ReactResult& r, FormulaStyle style, bool steps) {
    const chem::Equation& eq = q.direct.equation;
    const chem::ReactRequest& request = q.direct.request;
    const size_t t = q.roles.titrant, a = q.roles.analyte;
    out.append(chem::EquationText(eq, r.coefficients, style.unicode)).append("\n\n");
    out.append(RoleLine("Titrant", eq, r, request, t, style));
    out.append(RoleLine("Analyte", eq, r, request, a, style));
    out.append("At the end point ")
        .append(FormulaText(eq.species[t].formula.plain, style))
        .append(" : ")
        .append(FormulaText(eq.species[a].formula.plain, style))
        .append(" = ")
        .append(r.coefficients[t])
        .append(" : ")
        .append(r.coefficients[a])
        .append(" in moles\n");
    // Picks out the unknown by what the result holds. For 21.35 cm3 of 0.100 mol/dm3 H2SO4 against
    // NaOH=25.0cm3@?, 0.002135 mol of acid takes 0.00427 mol of base, and 0.00427 / 0.0250 is
    // shown as 0.171 mol/dm3.
    for (size_t i : {t, a}) {
        const chem::Amount* given = AmountGivenFor(request, i);
        const std::string name = FormulaText(eq.species[i].formula.plain, style);
        // Failing a concentration, a species written without its quantity has its volume shown:
        // HCl=?@0.100M against 25.0 cm3 of 0.120 mol/dm3 NaOH comes to 0.00300 / 0.100, or 30.0
        // cm3. If neither test holds, nothing is added here, as when a purity is asked for and
        // AppendPurityText gives the answer.
        if (r.species[i].concentration)
            out.append("Concentration of ")
                .append(name)
                .append(": ")
                .append(ConcentrationText(*r.species[i].concentration, r.figures, style.unicode))
                .push_back('\n');
        else if (given && !given->quantityGiven && r.species[i].volumeDm3)
            out.append("Volume of ")
                .append(name)
                .append(" at the end point: ")
                .append(VolumeOf(*given, *r.species[i].volumeDm3, r.figures, style.unicode))
                .push_back('\n');
    }
    AppendPurityText(out, eq, r, request, style);
    AppendWorkingText(out, WithReadings(chem::ReadingNotes(eq, style.unicode), r.working), steps);
}

// A volume or concentration the result lacks is left out of the object, so a reader of the JSON
// has to test for the key. The formula stays plain whatever the locale.
void WriteRole(JsonWriter& json, const char* key, const chem::Equation& eq,
               const chem::ReactResult& r, size_t i) {
    const chem::SpeciesQuantity& q = r.species[i];
    json.key(key).beginObject();
    json.field("formula", eq.species[i].formula.plain).field("moles", q.moles);
    json.field("grams", q.grams);
    if (q.volumeDm3) json.field("volume_dm3", *q.volumeDm3);
    if (q.concentration) json.field("concentration_mol_dm3", *q.concentration);
    json.endObject();
}

void AppendDirectJson(std::string& out, const chem::TitrationQuestion& q,
                      const chem::ReactResult& r, bool steps) {
    const chem::Equation& eq = q.direct.equation;
    JsonWriter json(out);
    json.beginObject().field("equation", chem::EquationText(eq, r.coefficients, false));
    WriteRole(json, "titrant", eq, r, q.roles.titrant);
    WriteRole(json, "analyte", eq, r, q.roles.analyte);
    if (r.purity) {
        json.field("sample_grams", r.sampleGrams);
        json.field("purity_percent", *r.purity);
    }
    WriteWorking(json, WithReadings(chem::ReadingNotes(eq, false), r.working), steps);
    json.endObject().endLine();
}

// How both equations of a back titration were read, the sample's first.
std::vector<std::string> BackReadings(const chem::BackTitration& q, bool unicode) {
    std::vector<std::string> readings = chem::ReadingNotes(q.sampleEquation, unicode);
    for (const std::string& note : chem::ReadingNotes(q.titrationEquation, unicode))
        readings.push_back(note);
    return readings;
}

void AppendBackText(std::string& out, const chem::BackTitration& q,
                    const chem::BackTitrationResult& r, FormulaStyle style, bool steps) {
    const auto name = [&](const chem::Equation& eq, size_t i) {
        return FormulaText(eq.species[i].formula.plain, style);
    };
    // An index has meaning only in its own equation: added and sample belong to sampleEquation,
    // titre to titrationEquation.
    const std::string reagent = name(q.sampleEquation, q.added.species);
    const std::string sample = name(q.sampleEquation, q.sample.species);
    out.append(chem::EquationText(q.sampleEquation, r.sampleCoefficients, style.unicode))
        .append("\n")
        .append(chem::EquationText(q.titrationEquation, r.titrationCoefficients, style.unicode))
        .append("\n\n");
    const int f = r.figures;
    out.append(reagent + " added: " + Shown(r.addedMoles, f) + " mol\n");
    out.append(reagent + " in excess, titrated by " + name(q.titrationEquation, q.titre.species) +
               ": " + Shown(r.excessMoles, f) + " mol\n");
    out.append(reagent + " that reacted with " + sample + ": " + Shown(r.reactedMoles, f) +
               " mol\n");
    out.append(sample + " in the " + Shown(r.sampleGrams, f) +
               " g sample: " + Shown(r.sampleMoles, f) + " mol, " + Shown(r.pureGrams, f) + " g, " +
               Shown(r.purity, f) + " % pure\n");
    AppendWorkingText(out, WithReadings(BackReadings(q, style.unicode), r.working), steps);
}

// The sample's reaction goes under the same key as a direct titration's equation, and the second
// equation gets a key of its own. The titrant's moles are given here though the text form leaves
// them out.
void AppendBackJson(std::string& out, const chem::BackTitration& q,
                    const chem::BackTitrationResult& r, bool steps) {
    JsonWriter json(out);
    json.beginObject()
        .field("equation", chem::EquationText(q.sampleEquation, r.sampleCoefficients, false))
        .field("titration_equation",
               chem::EquationText(q.titrationEquation, r.titrationCoefficients, false));
    json.field("sample", q.sampleEquation.species[q.sample.species].formula.plain);
    json.field("reagent", q.sampleEquation.species[q.added.species].formula.plain);
    json.field("titrant", q.titrationEquation.species[q.titre.species].formula.plain);
    json.field("added_moles", r.addedMoles).field("titre_moles", r.titreMoles);
    json.field("excess_moles", r.excessMoles).field("reacted_moles", r.reactedMoles);
    json.field("sample_moles", r.sampleMoles).field("pure_grams", r.pureGrams);
    json.field("sample_grams", r.sampleGrams).field("purity_percent", r.purity);
    WriteWorking(json, WithReadings(BackReadings(q, false), r.working), steps);
    json.endObject().endLine();
}

// Narrows the reader's field numbers to the two names used in error reports: both equations share
// one, and the amounts and the sample share the other.
const char* FieldName(int field) {
    return field == chem::kTitrationEquation || field == chem::kTitrationBackEquation ? "equation"
                                                                                      : "amount";
}

}  // namespace

// Reads no standard input: the equations and amounts are its words.
int RunTitrate(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    const CommandTexts texts(c);
    // Tested before reading, so that a missing second equation gets a message of its own.
    if (texts.back && texts.backEquation.empty()) {
        ReportInputError(out, err, c.json, "equation", "",
                         {"--back needs two equations: the sample's reaction and the titration "
                          "of the excess",
                          0},
                         0);
        return 2;
    }
    auto question = chem::ReadTitrationQuestion(texts.fields());
    if (!question) {
        // FieldName and of() both work from the reader's field number, so the name reported and
        // the text quoted belong to the same field.
        const chem::FieldError& bad = question.error();
        ReportInputError(out, err, c.json, FieldName(bad.field), texts.of(bad.field), bad.error, 0);
        return 2;
    }
    if (c.given("--curve")) {
        if (texts.back || !texts.sample.empty()) {
            ReportInputError(out, err, c.json, "amount", texts.amounts,
                             {"a curve is drawn for a direct titration: no --sample or --back", 0},
                             0);
            return 2;
        }
        return RunTitrationCurve(c, *question, texts.amounts, out, err);
    }
    // Past this point no curve is drawn and these options would have no effect; refusing them
    // tells the user that --curve was left out.
    for (const char* option : {"--ka", "--pka", "--svg"})
        if (c.given(option)) {
            ReportInputError(out, err, c.json, "amount", texts.amounts,
                             {std::string(option) + " is for the curve: give --curve too", 0}, 0);
            return 2;
        }
    const bool steps = c.given("--steps");
    const FormulaStyle style{UnicodeFormulas(c.ascii)};
    if (question->back) {
        auto result = chem::BackTitrate(*question->back);
        if (!result) {
            ReportInputError(out, err, c.json, "equation", texts.equation, result.error(), 0);
            return 2;
        }
        if (c.json)
            AppendBackJson(out.text(), *question->back, *result, steps);
        else
            AppendBackText(out.text(), *question->back, *result, style, steps);
    } else {
        auto result = chem::React(question->direct.equation, question->direct.request);
        // A failure of the calculation comes without a field number, so it is reported against the
        // equation.
        if (!result) {
            ReportInputError(out, err, c.json, "equation", texts.equation, result.error(), 0);
            return 2;
        }
        if (c.json)
            AppendDirectJson(out.text(), *question, *result, steps);
        else
            AppendDirectText(out.text(), *question, *result, style, steps);
    }
    out.done();
    return 0;
}

}  // namespace portalix
