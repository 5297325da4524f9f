/*
 * Answers a titration with its pH curve, as text with a table and a plot or as one JSON object,
 * and on request as an SVG file too. RunTitrationCurve reads the acid constant, has
 * chem::TitrationCurveOf compute the curve, writes the SVG and only then fills the output buffer.
 * Because of that order a failure at any step leaves an error report and no partial answer. Both
 * forms are drawn from the same TitrationCurve, so the figures in them come from one calculation.
 */
#include "balornix/curve_output.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "balornix/equation_output.h"
#include "balornix/input_errors.h"
#include "balornix/json_writer.h"
#include "balornix/text_style.h"
#include "balornix/text_table.h"
#include "balornix/titration_output.h"
#include "balornix/working_output.h"
#include "chem/amount.h"
#include "chem/curve_plot.h"
#include "chem/curve_svg.h"
#include "chem/number_format.h"
#include "chem/ph_question.h"
#include "chem/titration_curve.h"
#include "command_line/shown_input.h"
#include "platform/new_file.h"

namespace portalix {

namespace {

// --ka 1.8e-5 or --pka 4.74, as balornix ph reads them.
std::optional<std::pair<std::string, chem::ChemError>> ReadAcidConstant(const BalornixCommand& c,
                                                                        chem::CurveConstants& k) {
    // Returns the offending text with its error, or nullopt when all is well. With neither option
    // given `k` is left untouched, which is no error here: whether a constant is needed is for the
    // curve calculation to say.
    const auto ka = c.value("--ka"), pka = c.value("--pka");
    // Refused even if the two agree; the pKa is the text quoted in the report.
    if (ka && pka) return std::pair{*pka, chem::ChemError{"give Ka or pKa, not both", 0}};
    if (ka || pka) {
        auto read = ka ? chem::ReadKa(*ka) : chem::ReadPka(*pka);
        if (!read) return std::pair{ka ? *ka : *pka, read.error()};
        k.ka = read->ka;
        k.kaFigures = read->figures;
    }
    return std::nullopt;
}

std::string Cm3(bool unicode) {
    return unicode ? " cm\u00B3" : " cm3";
}

// Appends the whole answer for people: the equation, both solutions, the table of points, the four
// key points, the plot and the working. `svg` is the path of a picture already written, or
// nullopt.
void AppendText(std::string& out, const chem::TitrationCurve& curve, const std::string& equation,
                FormulaStyle style, bool steps, const std::optional<std::string>& svg) {
    const bool u = style.unicode;
    const auto name = [&](const std::string& f) { return FormulaText(f, style); };
    out.append(equation).append("\n\n");
    out.append("Titrant: " + name(curve.titrant) + ", " +
               ConcentrationText(curve.titrantConcentration, curve.figures, u) + ", " +
               chem::KindText(curve.titrantKind) + "\n");
    out.append("Analyte: " + name(curve.analyte) + ", " +
               chem::CurveVolumeText(curve, curve.analyteVolumeDm3) + Cm3(u) + " of " +
               ConcentrationText(curve.analyteConcentration, curve.figures, u) + ", " +
               chem::KindText(curve.analyteKind) + "\n\n");
    TextTable table;
    // Both columns line up on the decimal point, so volumes with different numbers of digits still
    // read straight down.
    table.align = {Align::Decimal, Align::Decimal};
    table.rows.push_back({"V(" + name(curve.titrant) + ") /" + Cm3(u), "pH"});
    for (const chem::CurvePoint& p : curve.points)
        table.rows.push_back(
            {chem::CurveVolumeText(curve, p.volumeDm3, 1), chem::FormatFixed(p.ph, 2)});
    table.appendTo(out);
    out.push_back('\n');
    const auto key = [&](const char* what, const chem::CurvePoint& p, std::string aside) {
        // Half of 12.5 cm3 is 6.25, not 6.3: a place more where it needs one.
        std::string v = chem::CurveVolumeText(curve, p.volumeDm3);
        // Reads the shown text back and compares it with the true volume in cm3. For 0.00625 dm3
        // the text 6.3 is 0.05 away from 6.25, so one more place is used. The tolerance grows with
        // the volume to absorb floating-point error, and the 1 in it keeps it above zero at volume
        // 0.
        if (std::fabs(chem::ShownValue(v) - p.volumeDm3 * 1000) > 1e-9 * (1 + p.volumeDm3 * 1000))
            v = chem::CurveVolumeText(curve, p.volumeDm3, 1);
        out.append(std::string(what) + v + Cm3(u) + ": pH " + chem::FormatFixed(p.ph, 2) + aside +
                   "\n");
    };
    const chem::CurveSpecies& a = curve.analyteKind;
    key("Start, ", curve.initial, "");
    // At half the end point the pH of a weak acid lies close to its pKa, so the pKa is put beside
    // it for comparison; a Ka of 1.8e-5 shows as 4.74. The test also keeps log10 away from a
    // species that is not weak.
    key("Half the end point, ", curve.half,
        a.Weak() ? " (pKa " + chem::FormatFixed(-std::log10(a.ka), 2) + ")" : "");
    key("End point, ", curve.endPoint, "");
    key("Twice the end point, ", curve.twice, "");
    out.push_back('\n');
    for (const std::string& line : chem::CurvePlot(curve, u)) out.append(line).push_back('\n');
    if (svg) out.append("\nThe curve drawn as an SVG picture in " + ShownInput(*svg, 200) + "\n");
    AppendWorkingText(out, curve.working, steps);
}

void WritePoint(JsonWriter& json, const chem::CurvePoint& p) {
    json.beginObject().field("volume_dm3", p.volumeDm3).field("ph", p.ph).endObject();
}

// Leaves the object open so that the caller can add fields of its own, as the analyte does with
// its volume; each call must be followed by an endObject(). The kind is KindText without its first
// two characters, so that text must be at least two long or substr throws.
void WriteSpecies(JsonWriter& json, const char* key, const std::string& formula,
                  const chem::CurveSpecies& kind, double concentration) {
    json.key(key)
        .beginObject()
        .field("formula", formula)
        .field("kind", chem::KindText(kind).substr(2));
    json.field("concentration_mol_dm3", concentration);
    if (kind.Weak()) json.field("ka", kind.ka);
}

// Writes one object and ends the line, which keeps the output at one JSON object a line. Volumes
// stay in dm3 and unrounded here, while the text form shows cm3.
void AppendJson(std::string& out, const chem::TitrationCurve& curve, const std::string& equation,
                bool steps, const std::optional<std::string>& svg) {
    JsonWriter json(out);
    json.beginObject().field("equation", equation);
    WriteSpecies(json, "titrant", curve.titrant, curve.titrantKind, curve.titrantConcentration);
    json.endObject();
    WriteSpecies(json, "analyte", curve.analyte, curve.analyteKind, curve.analyteConcentration);
    json.field("volume_dm3", curve.analyteVolumeDm3).endObject();
    json.field("end_point_dm3", curve.endPointDm3);
    json.key("points").beginArray();
    for (const chem::CurvePoint& p : curve.points) WritePoint(json, p);
    json.endArray();
    json.key("key_points").beginObject();
    // The names are part of the JSON that scripts read, so renaming one changes the output format.
    for (const auto& [name, p] : {std::pair{"initial", curve.initial},
                                  {"half", curve.half},
                                  {"end_point", curve.endPoint},
                                  {"twice", curve.twice}}) {
        json.key(name);
        WritePoint(json, p);
    }
    json.endObject();
    if (svg) json.field("svg", *svg);
    WriteWorking(json, curve.working, steps);
    json.endObject().endLine();
}

}  // namespace

// Returns 0 when answered, 2 for bad input and 3 when the picture could not be written. `amounts`
// serves only to be quoted if the curve cannot be computed.
int RunTitrationCurve(const BalornixCommand& c, const chem::TitrationQuestion& question,
                      const std::string& amounts, OutputBuffer& out, std::FILE* err) {
    chem::CurveConstants constants;
    if (auto bad = ReadAcidConstant(c, constants)) {
        ReportInputError(out, err, c.json, "amount", bad->first, bad->second, 0);
        return 2;
    }
    auto curve = chem::TitrationCurveOf(question, constants);
    if (!curve) {
        ReportInputError(out, err, c.json, "amount", amounts, curve.error(), 0);
        return 2;
    }
    const std::optional<std::string> svg = c.value("--svg");
    if (svg) {
        // Written before any of the answer, since both forms name the file as done. A failure
        // marked `taken` counts as bad input and gives 2; other failures give 3, the status for an
        // answer that could not be written.
        if (auto failed = WriteNewFile(*svg, chem::CurveSvg(*curve))) {
            ReportInputError(out, err, c.json, "file", *svg,
                             {"the SVG picture is not written: " + failed->message, 0}, 0);
            return failed->taken ? 2 : 3;
        }
    }
    const bool steps = c.given("--steps");
    const FormulaStyle style{UnicodeFormulas(c.ascii)};
    const chem::Equation& eq = question.direct.equation;
    // JSON gets the equation in plain ASCII whatever the locale; the text form follows --ascii and
    // the locale through `style`.
    if (c.json)
        AppendJson(out.text(), *curve, chem::EquationText(eq, curve->coefficients, false), steps,
                   svg);
    else
        AppendText(out.text(), *curve, chem::EquationText(eq, curve->coefficients, style.unicode),
                   style, steps, svg);
    out.done();
    return 0;
}

}  // namespace portalix
