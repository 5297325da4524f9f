#include "balornix/empirical_command.h"

#include "balornix/input_errors.h"
#include "balornix/json_writer.h"
#include "balornix/text_style.h"
#include "balornix/working_output.h"
#include "chem/amount.h"
#include "chem/empirical.h"
#include "chem/number_format.h"
#include "unicode/utf8.h"

namespace portalix {

const char* const kEmpiricalUsage =
    "Usage: balornix empirical [--json] [--ascii] [--steps] [--molar-mass M] ELEMENT=AMOUNT...\n"
    "       balornix empirical [--json] [--ascii] [--steps] [--molar-mass M] --burnt MASS\n"
    "                          CO2=MASS H2O=MASS\n"
    "\n"
    "The empirical formula from the percentage or mass of each element:\n"
    "  balornix empirical C=40.00% H=6.71% O=53.29% --molar-mass 180.16   CH2O, C6H12O6\n"
    "  balornix empirical Mg=2.40g O=1.60g                                 MgO\n"
    "or from burning a mass of a compound of C, H (and O) to CO2 and water\n"
    "(the oxygen is what is left of the mass):\n"
    "  balornix empirical --burnt 0.255g CO2=0.561g H2O=0.306g           C3H8O\n"
    "\n"
    "The moles of each element are divided by the smallest; the ratios are made\n"
    "whole by the first multiplier of 1 to 6 that brings every one within 0.1 of a\n"
    "whole number (x2 for 1.5, x3 for 1.33, x4 for 1.25).  Data that no multiplier\n"
    "fits are said to fit no simple ratio, never rounded into a formula.\n"
    "\n"
    "  --molar-mass M  the molar mass in g/mol: the molecular formula too\n"
    "  --burnt MASS    the mass burnt, for a combustion analysis\n"
    "  --steps         the working, step by step\n"
    "\n"
    "Exit status: 0 answered, 1 the data fit no simple ratio or the molar mass is\n"
    "no whole multiple of the empirical formula's, 2 bad input.\n";

namespace {

struct BadText {
    std::string text;
    chem::ChemError error;
};

// CO2=MASS or H2O=MASS of a combustion analysis.
double ProductMass(const std::string& text, const char* name) {
    const std::string prefix = std::string(name) + "=";
    if (!text.starts_with(prefix))
        throw BadText{text, {"a combustion analysis gives CO2=MASS and H2O=MASS", 1}};
    auto mass = chem::ParseMass(std::string_view(text).substr(prefix.size()));
    if (!mass) {
        chem::ChemError e = mass.error();
        e.column += static_cast<int>(prefix.size());
        throw BadText{text, e};
    }
    return mass->value;
}

chem::Result<chem::EmpiricalResult> Compute(const BalornixCommand& c) {
    std::optional<double> molarMass;
    if (const auto m = c.value("--molar-mass")) {
        auto parsed = chem::ParseMolarMass(*m);
        if (!parsed) throw BadText{*m, parsed.error()};
        molarMass = parsed->value;
    }
    if (const auto burnt = c.value("--burnt")) {
        auto mass = chem::ParseMass(*burnt);
        if (!mass) throw BadText{*burnt, mass.error()};
        std::optional<double> co2, h2o;
        for (const std::string& text : c.texts) {
            std::optional<double>& target = text.starts_with("H2O") ? h2o : co2;
            if (target) throw BadText{text, {"given twice", 1}};
            target = ProductMass(text, text.starts_with("H2O") ? "H2O" : "CO2");
        }
        if (!co2 || !h2o)
            throw BadText{*burnt, {"a combustion analysis needs CO2=MASS and H2O=MASS", 0}};
        return chem::CombustionAnalysis(mass->value, *co2, *h2o, mass->figures, molarMass);
    }
    // A fault of one part points into that argument; a fault between parts
    // (C given twice) into all of them as typed, one blank between.
    std::vector<chem::ElementPart> parts;
    std::string typed;
    int column = 0;  // the characters of `typed` so far
    for (const std::string& text : c.texts) {
        auto part = chem::ParseElementPart(text);
        if (!part) throw BadText{text, part.error()};
        parts.push_back(*part);
        parts.back().column += column;
        parts.back().valueColumn += column;
        typed.append(typed.empty() ? "" : " ").append(text);
        column = static_cast<int>(Utf8Characters(typed)) + 1;
    }
    auto result = chem::Empirical(parts, molarMass);
    if (!result && !parts.empty()) throw BadText{typed, result.error()};
    return result;
}

std::string RatiosText(const chem::EmpiricalResult& r) {
    std::string text;
    for (size_t i = 0; i < r.elements.size(); ++i)
        text += (i ? " : " : "") + std::string(chem::ElementById(r.elements[i]).symbol) + " " +
                chem::FormatFixed(r.ratios[i], 3);
    return text;
}

void WriteJson(std::string& out, const chem::EmpiricalResult& r, bool steps) {
    JsonWriter json(out);
    json.beginObject().key("empirical");
    if (r.fits)
        json.value(r.empirical);
    else
        json.null();
    if (r.factor) json.field("molecular", r.molecular);
    json.key("ratios").beginObject();
    for (size_t i = 0; i < r.elements.size(); ++i)
        json.field(chem::ElementById(r.elements[i]).symbol, r.ratios[i]);
    json.endObject().field("multiplier", r.multiplier);
    if (r.fits) json.field("empirical_mass", r.empiricalMass);
    if (!r.fits) json.field("status", "no-simple-ratio");
    if (r.fits && !r.multipleFits) json.field("status", "no-whole-multiple");
    WriteWorking(json, r.working, steps);
    json.endObject().endLine();
}

}  // namespace

int RunEmpirical(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    const bool steps = c.given("--steps");
    chem::Result<chem::EmpiricalResult> result = chem::ChemError{};
    try {
        result = Compute(c);
    } catch (const BadText& bad) {
        ReportInputError(out, err, c.json, "amount", bad.text, bad.error, 0);
        return 2;
    }
    if (!result) {
        ReportInputError(out, err, c.json, "amount", c.texts.empty() ? "" : c.texts[0],
                         result.error(), 0);
        return 2;
    }
    const chem::EmpiricalResult& r = *result;
    const FormulaStyle style{UnicodeFormulas(c.ascii)};
    if (c.json) {
        WriteJson(out.text(), r, steps);
    } else {
        std::string& text = out.text();
        text.append("Mole ratio: ").append(RatiosText(r)).push_back('\n');
        if (r.fits) {
            text.append("Empirical formula: ").append(FormulaText(r.empirical, style));
            text.append("  (").append(chem::FormatFixed(r.empiricalMass, 2)).append(" g/mol)\n");
        }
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
    if (!r.fits) {
        out.flush();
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
