/*
 * Finds an equilibrium constant from an equation and a list of amounts, either those at
 * equilibrium or those at the start with one known at equilibrium. The words after the equation
 * are joined into one text and read together with the two options. EquilibriumConstant then gives
 * the value, its units and, where one was needed, a table of initial, change and equilibrium rows.
 * That table is written ahead of the constant in text and left out of both outputs when it has no
 * rows.
 */
#include "balornix/equilibrium_command.h"

#include "balornix/input_errors.h"
#include "balornix/text_style.h"
#include "balornix/worksheet_answer.h"
#include "chem/equilibrium_question.h"
#include "chem/number_format.h"

namespace portalix {

const char* const kEquilibriumUsage =
    "Usage: balornix equilibrium [--json] [--ascii] [--steps] [--table T]\n"
    "                            [--at-equilibrium SPECIES=AMOUNT [--volume V]] EQUATION "
    "AMOUNT...\n"
    "\n"
    "An equilibrium constant with its units: Kc from the concentrations at\n"
    "equilibrium, Kp from partial pressures (atm, kPa, Pa or bar), or, with\n"
    "--at-equilibrium, Kc from the amounts at the start and one at equilibrium\n"
    "by the ICE table.  Solids and liquids marked (s) or (l) are left out of K.\n"
    "  balornix equilibrium 'N2 + 3H2 <=> 2NH3' N2=0.50M H2=1.5M NH3=0.20M\n"
    "                                            Kc = 0.0237 mol^-2 dm^6\n"
    "  balornix equilibrium 'H2 + I2 <=> 2HI' H2=1.00mol I2=1.00mol\n"
    "      --at-equilibrium HI=1.56mol --volume 1.00dm3        Kc = 50.3\n"
    "\n"
    "  --at-equilibrium SPECIES=AMOUNT  the one amount known at equilibrium; the\n"
    "                                   AMOUNTs are then those at the start\n"
    "  --volume V                       the volume, for amounts in mol\n"
    "  --steps                          the working, step by step\n"
    "\n"
    "Exit status: 0 answered, 2 bad input.\n";

int RunEquilibrium(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    WorksheetAnswer a(c, out, err);
    if (c.texts.size() < 2)
        return a.needWords(2,
                           "give the equation and the amounts: "
                           "'N2 + 3H2 <=> 2NH3' N2=0.50M H2=1.5M NH3=0.20M");
    // The first word is the equation and all the others are amounts, however many there are. They
    // are joined with single blanks so that the reader sees one text, which is also the text
    // quoted in an error.
    std::string amounts;
    for (size_t i = 1; i < c.texts.size(); ++i)
        amounts.append(amounts.empty() ? "" : " ").append(c.texts[i]);
    const std::string known = c.value("--at-equilibrium").value_or("");
    const std::string volume = c.value("--volume").value_or("");
    auto question = chem::ReadEquilibriumQuestion({c.texts[0], amounts, known, volume});
    if (!question) {
        // Equation faults are labelled as such and return at once. The rest go through the
        // worksheet with the text they came from, and a field that is neither the amounts nor the
        // known one counts as the volume.
        const int field = question.error().field;
        if (field == chem::kEquilibriumEquation) {
            ReportInputError(out, err, c.json, "equation", c.texts[0], question.error().error, 0);
            return 2;
        }
        return a.bad(field == chem::kEquilibriumAmounts ? amounts
                     : field == chem::kEquilibriumKnown ? known
                                                        : volume,
                     question.error().error);
    }
    auto result = chem::EquilibriumConstant(*question);
    if (!result) {
        // The calculation's errors name no field, so the equation is quoted.
        ReportInputError(out, err, c.json, "equation", c.texts[0], result.error(), 0);
        return 2;
    }
    const chem::EquilibriumResult& r = *result;
    if (a.json()) {
        a.answer(
            [&](JsonWriter& json) {
                json.field("equation", r.equation).field("constant", r.symbol);
                json.field("value", r.value).field("units", r.units).field("delta_n", r.deltaN);
                if (!r.ice.empty()) {
                    json.key("ice").beginArray();
                    for (const chem::IceRow& row : r.ice)
                        json.beginObject()
                            .field("formula", row.formula)
                            .field("initial", row.initial)
                            .field("change", row.change)
                            .field("equilibrium", row.equilibrium)
                            .endObject();
                    json.endArray();
                }
            },
            r.working);
        return 0;
    }
    const FormulaStyle style{UnicodeFormulas(c.ascii)};
    std::string o;
    if (!r.ice.empty()) {
        o += "ICE (mol/dm3)   initial     change      equilibrium\n";
        for (const chem::IceRow& row : r.ice) {
            std::string name = FormulaText(row.formula, style);
            std::string line = "  " + name;
            // The width is taken from the plain formula because size() counts bytes: H2 with a
            // subscript takes 4 bytes in UTF-8 but 2 cells. Here 2 + 2 leaves 12 blanks to reach
            // column 16, where the heading has "initial". A formula of 14 characters or more gets
            // one blank and shifts its row right.
            const size_t shownWidth = 2 + row.formula.size();  // subscripts are one cell each
            line.append(shownWidth < 16 ? 16 - shownWidth : 1, ' ');
            // Pads each number to the 12 cells of its heading, or by one blank if it is too long.
            // Only the change column asks for a plus sign, as a negative number brings its own,
            // and zero is written as a bare "0" whatever the figures.
            auto cell = [&](double v, bool sign) {
                std::string t = (sign && v > 0 ? "+" : "") + chem::FormatSignificant(v, r.figures);
                if (v == 0) t = "0";
                t.append(t.size() < 12 ? 12 - t.size() : 1, ' ');
                return t;
            };
            // The last cell is padded like the others, so the loop below strips the blanks from
            // the end of the row.
            line +=
                cell(row.initial, false) + cell(row.change, true) + cell(row.equilibrium, false);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            o += line + "\n";
        }
    }
    // Empty units mean that the powers cancel. For H2 + I2 <=> 2HI from 1.00 mol each in 1.00 dm3,
    // with 1.56 mol of HI formed, 0.22 of each element is left, and 1.56^2 / 0.22^2 = 50.3 with no
    // units.
    o += r.symbol + " = " + chem::FormatSignificant(r.value, r.figures) +
         (r.units.empty() ? " (no units)" : " " + r.units) + " for " +
         FormulaText(r.equation, style) + "\n";
    a.answer(std::move(o), r.working);
    return 0;
}

}  // namespace portalix
