/*
 * Finds an empirical formula, and where asked a molecular formula or a hydrate's water, from
 * measured amounts. The command's words and options are gathered into CommandTexts, which feeds
 * the reader and later supplies the text to quote in an error. The result goes to the output
 * buffer as JSON or as lines of text. Data that fit no formula still get their ratios written, and
 * only then does the command complain and return 1, whereas unreadable input returns 2 with no
 * answer.
 */
#include "balornix/empirical_command.h"

#include <cmath>

#include "balornix/input_errors.h"
#include "balornix/json_writer.h"
#include "balornix/text_style.h"
#include "balornix/working_output.h"
#include "chem/amount.h"
#include "chem/empirical.h"
#include "chem/empirical_question.h"
#include "chem/number_format.h"

namespace portalix {

const char* const kEmpiricalUsage =
    "Usage: balornix empirical [--json] [--ascii] [--steps] [--table T] [--molar-mass M] "
    "ELEMENT=AMOUNT...\n"
    "       balornix empirical [--json] [--ascii] [--steps] [--molar-mass M] --burnt MASS\n"
    "                          CO2=MASS H2O=MASS [N=MASS|N2=MASS|NH3=MASS]\n"
    "       balornix empirical [--json] [--ascii] [--steps] FORMULA=AMOUNT...\n"
    "       balornix empirical [--json] [--ascii] [--steps] --hydrated MASS\n"
    "                          --anhydrous MASS SALT\n"
    "\n"
    "The empirical formula from the percentage or mass of each element:\n"
    "  balornix empirical C=40.00% H=6.71% O=53.29% --molar-mass 180.16   CH2O, C6H12O6\n"
    "  balornix empirical Mg=2.40g O=1.60g                                 MgO\n"
    "or from burning a mass of a compound of C, H (N and O) to CO2 and water,\n"
    "the nitrogen weighed as N, N2 or NH3 (the oxygen is what is left of the mass):\n"
    "  balornix empirical --burnt 0.255g CO2=0.561g H2O=0.306g           C3H8O\n"
    "  balornix empirical --burnt 0.2252g CO2=0.2641g H2O=0.1351g N=0.0420g  C2H5NO2\n"
    "or, with formulas for parts, a hydrate's water of crystallisation, from the\n"
    "masses of salt and water or from the masses before and after heating:\n"
    "  balornix empirical CuSO4=1.60g H2O=0.90g                          CuSO4.5H2O\n"
    "  balornix empirical --hydrated 2.50g --anhydrous 1.60g CuSO4       CuSO4.5H2O\n"
    "\n"
    "The moles of each element are divided by the smallest; the ratios are made\n"
    "whole by the first multiplier of 1 to 8 that brings every one within 0.1 of a\n"
    "whole number (x2 for 1.5, x3 for 1.33, x4 for 1.25, x7 for heptane's 2.29).\n"
    "Data that no multiplier fits are said to fit no simple ratio, never rounded\n"
    "into a formula.  A fit needing x4 or more, or 1 % or more off, is told with\n"
    "how far it is off and the nearest simpler formulas, and warned of where the\n"
    "data's figures cannot carry the multiplier.\n"
    "\n"
    "  --molar-mass M  the molar mass in g/mol: the molecular formula too, from the\n"
    "                  nearest whole multiple within 5 % (and a quarter of the way\n"
    "                  to the next); a warning says how far off from 1 %\n"
    "  --burnt MASS    the mass burnt, for a combustion analysis (or burnt=MASS\n"
    "                  among CO2=MASS and H2O=MASS)\n"
    "  --hydrated MASS   the salt with its water, before heating\n"
    "  --anhydrous MASS  the salt after heating, less than the hydrated mass; the\n"
    "                    water is the difference, and SALT names the salt (or\n"
    "                    hydrated=MASS anhydrous=MASS among the words)\n"
    "  --steps         the working, step by step\n"
    "\n"
    "Exit status: 0 answered, 1 the data fit no simple ratio or the molar mass is\n"
    "no whole multiple of the empirical formula's, 2 bad input.\n";

namespace {

// The texts of the question's fields as the command line gives them: the
// parts (its words, one blank between, as the faults' columns count them),
// --molar-mass and --burnt.
struct CommandTexts {
    // An option that was not given becomes an empty text, so the reader gets a string for every
    // field. The words are joined without a leading blank: C=40.00% and H=6.71% become "C=40.00%
    // H=6.71%".
    explicit CommandTexts(const BalornixCommand& c)
        : molarMass(c.value("--molar-mass").value_or("")),
          burnt(c.value("--burnt").value_or("")),
          hydrated(c.value("--hydrated").value_or("")),
          anhydrous(c.value("--anhydrous").value_or("")) {
        for (const std::string& text : c.texts) parts.append(parts.empty() ? "" : " ").append(text);
    }
    // Every field without an option of its own falls through to the joined words. The reference
    // points into this object, which must outlive its use.
    const std::string& of(int field) const {
        return field == chem::kEmpiricalMolarMass   ? molarMass
               : field == chem::kEmpiricalBurnt     ? burnt
               : field == chem::kEmpiricalHydrated  ? hydrated
               : field == chem::kEmpiricalAnhydrous ? anhydrous
                                                    : parts;
    }
    std::string parts, molarMass, burnt, hydrated, anhydrous;
};

// A hydrate's x as a whole number: the water's count to one of the salt.
double WaterWhole(const chem::EmpiricalResult& r) {
    // The counts hold the salt first and the water second: 1 and 5 give 5, while 2 and 1 give 0.5,
    // so the result need not be whole. Without a fit the measured x is rounded instead, which
    // needs r.water to be set; both callers test it first.
    return r.fits ? static_cast<double>(r.counts[1]) / static_cast<double>(r.counts[0])
                  : std::round(*r.water);
}

// Whole values print without decimals and others with two: 5 gives "5" and 0.5 gives "0.50".
std::string WholeText(double x) {
    return x == std::round(x) ? std::to_string(std::llround(x)) : chem::FormatFixed(x, 2);
}

// Names and ratios are parallel lists, matched by index. Mg and O at 1 and 1.0127 give "Mg 1.000 :
// O 1.013".
std::string RatiosText(const chem::EmpiricalResult& r) {
    std::string text;
    for (size_t i = 0; i < r.names.size(); ++i)
        text += (i ? " : " : "") + r.names[i] + " " + chem::FormatFixed(r.ratios[i], 3);
    return text;
}

// The "empirical" key is present in every object, null when nothing fits, so a reader can test
// that one key. The molecular formula, the water and the empirical mass appear only when the
// result has them.
void WriteJson(std::string& out, const chem::EmpiricalResult& r, bool steps) {
    JsonWriter json(out);
    json.beginObject().key("empirical");
    if (r.fits)
        json.value(r.empirical);
    else
        json.null();
    if (r.factor) json.field("molecular", r.molecular);
    json.key("ratios").beginObject();
    for (size_t i = 0; i < r.names.size(); ++i) json.field(r.names[i], r.ratios[i]);
    json.endObject().field("multiplier", r.multiplier);
    if (r.water) json.field("water_x", *r.water).field("water_whole", WaterWhole(r));
    if (r.fits) json.field("empirical_mass", r.empiricalMass);
    // A status is written only for a failure. The two conditions exclude each other, so the key
    // cannot appear twice, and they match the two cases in which RunEmpirical returns 1.
    if (!r.fits) json.field("status", "no-simple-ratio");
    if (r.fits && !r.multipleFits) json.field("status", "no-whole-multiple");
    WriteWorking(json, r.working, steps);
    json.endObject().endLine();
}

}  // namespace

int RunEmpirical(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    const bool steps = c.given("--steps");
    const CommandTexts texts(c);
    auto question = chem::ReadEmpiricalQuestion(
        {texts.parts, texts.molarMass, texts.burnt, texts.hydrated, texts.anhydrous, c.table});
    if (!question) {
        const chem::FieldError& bad = question.error();
        // The field number in the error selects the text to quote, so a bad --molar-mass is shown
        // as such and not as part of the amounts.
        ReportInputError(out, err, c.json, "amount", texts.of(bad.field), bad.error, 0);
        return 2;
    }
    const auto result = chem::AnswerEmpirical(*question);
    if (!result) {
        // A fault found in the calculation has no field number, so the joined words are quoted.
        ReportInputError(out, err, c.json, "amount", texts.parts, result.error(), 0);
        return 2;
    }
    const chem::EmpiricalResult& r = *result;
    const FormulaStyle style{UnicodeFormulas(c.ascii)};
    if (c.json) {
        WriteJson(out.text(), r, steps);
    } else {
        std::string& text = out.text();
        text.append("Mole ratio: ").append(RatiosText(r)).push_back('\n');
        if (r.water) {
            // The measured x is shown even when nothing fits; the nearest value and its error are
            // added only for a fit. CuSO4=1.60g H2O=0.90g gives about 0.0100 and 0.0500 mol, so x
            // is near 5.
            text.append("Water of crystallisation: x = ").append(chem::FormatFixed(*r.water, 2));
            if (r.fits)
                text.append(", nearest ")
                    .append(WholeText(WaterWhole(r)))
                    .append(" (")
                    .append(chem::FormatSignificant(r.offPercent, 2))
                    .append(" % off)");
            text.push_back('\n');
        }
        if (r.fits) {
            text.append("Empirical formula: ").append(FormulaText(r.empirical, style));
            text.append("  (")
                .append(chem::FormatFixed(r.empiricalMass, r.massDecimals))
                .append(" g/mol)\n");
        }
        // The factor is set only when a molecular formula was found. A molar mass of 180.16 over
        // CH2O's 30.03 gives 6, printed as "C6H12O6  (6 x CH2O)", with subscripts where the style
        // allows.
        if (r.factor)
            text.append("Molecular formula: ")
                .append(FormulaText(r.molecular, style))
                .append("  (")
                .append(std::to_string(*r.factor))
                .append(" x ")
                .append(FormulaText(r.empirical, style))
                .append(")\n");
        AppendWorkingText(text, r.working, steps);
    }
    out.done();
    // The fit is tested before the multiple, since a molar mass can only be compared with an
    // empirical formula that exists. Each branch flushes first so that the ratios come out ahead
    // of the message on err.
    if (!r.fits) {
        out.flush();
        // The %d and %.1f must match the types of the two constants. A tolerance finer than a
        // tenth would be shown rounded.
        std::fprintf(err,
                     "balornix: the data fit no simple ratio: no multiplier up to x%d brings "
                     "every ratio within %.1f of a whole number\n",
                     chem::kMaxMultiplier, chem::kRatioTolerance);
        return 1;
    }
    if (!r.multipleFits) {
        out.flush();
        std::fputs("balornix: the molar mass is no whole multiple of the empirical formula's\n",
                   err);
        return 1;
    }
    return 0;
}

}  // namespace portalix
