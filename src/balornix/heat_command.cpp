/*
 * Turns a heated mass and its temperature change into q, and adds the molar enthalpy change when
 * the result has one. The two words and three options are read together into one question,
 * chem::Heat does the arithmetic, and a WorksheetAnswer prints the outcome as text or JSON along
 * with the working. Reading and calculating can each fail, and either failure ends the command
 * before anything is answered.
 */
#include "balornix/heat_command.h"

#include "balornix/worksheet_answer.h"
#include "chem/heat_question.h"
#include "chem/number_format.h"

namespace portalix {

const char* const kHeatUsage =
    "Usage: balornix heat [--json] [--ascii] [--steps] [--table T] [--c C]\n"
    "                     [--moles N | --of SUBSTANCE=MASS] MASS CHANGE\n"
    "\n"
    "The heat a mass of water takes in as its temperature changes, q = m c dT,\n"
    "and with the amount that reacted, the molar enthalpy change: a rise in\n"
    "temperature means the reaction gave out heat, so dH is negative.\n"
    "  balornix heat 50.0g +6.5K                      q = 1.36 kJ\n"
    "  balornix heat 50.0g +6.5K --moles 0.0250       dH = -54.3 kJ/mol\n"
    "  balornix heat 50.0g +6.5K --of NaOH=1.00g      dH = -54.3 kJ/mol\n"
    "\n"
    "  --c C                 the specific heat capacity in J/(g K) (4.18, water's,\n"
    "                        when not given)\n"
    "  --moles N             the moles that reacted\n"
    "  --of SUBSTANCE=MASS   the substance that reacted and its mass\n"
    "  --steps               the working, step by step\n"
    "\n"
    "A fall in temperature is written with its sign, after -- (-- 50.0g -3.0K).\n"
    "\n"
    "Exit status: 0 answered, 2 bad input.\n";

int RunHeat(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    WorksheetAnswer a(c, out, err);
    if (a.needWords(2, "give the mass heated and the temperature change: 50.0g +6.5K")) return 2;
    // Options left out are passed on as empty text; no default, not even the heat capacity, is
    // filled in here.
    const std::string capacity = c.value("--c").value_or("");
    const std::string moles = c.value("--moles").value_or("");
    const std::string of = c.value("--of").value_or("");
    auto question = chem::ReadHeatQuestion({c.texts[0], c.texts[1], capacity, moles, of, c.table});
    if (!question) {
        const int field = question.error().field;
        // Each branch is a string that outlives this block, so a reference serves without a copy.
        // The last branch, --of, also catches a field not listed, so a new field needs a branch of
        // its own.
        const std::string& shown = field == chem::kHeatMass       ? c.texts[0]
                                   : field == chem::kHeatChange   ? c.texts[1]
                                   : field == chem::kHeatCapacity ? capacity
                                   : field == chem::kHeatMoles    ? moles
                                                                  : of;
        return a.bad(shown, question.error().error);
    }
    auto result = chem::Heat(*question);
    // A failed calculation is quoted against the temperature change, whichever input led to it.
    if (!result) return a.bad(c.texts[1], result.error());
    const chem::HeatResult& r = *result;
    const int f = r.figures;
    if (a.json()) {
        a.answer(
            [&](JsonWriter& json) {
                // Kilojoules are derived from the joules and not rounded to `figures`: 50.0 g x
                // 4.18 x 6.5 K = 1358.5 J gives 1.3585 here, while the text form shows 1.36.
                json.field("heat_j", r.joules).field("heat_kj", r.joules / 1000);
                json.field("specific_heat", question->specificHeat);
                if (r.moles) json.field("moles", *r.moles);
                if (r.kilojoulesPerMole) json.field("enthalpy_kj_per_mol", *r.kilojoulesPerMole);
            },
            r.working);
        return 0;
    }
    std::string o = "q = " + chem::FormatSignificant(r.joules / 1000, f) + " kJ";
    // Without a molar value the line ends after q. With 0.0250 mol, 1.3585 kJ / 0.0250 mol gives
    // 54.3, shown as -54.3 kJ/mol for a rise in temperature, and the minus sign selects
    // "exothermic".
    if (r.kilojoulesPerMole)
        o.append(", dH = ")
            .append(chem::FormatSignificant(*r.kilojoulesPerMole, f))
            .append(" kJ/mol (")
            .append(*r.kilojoulesPerMole < 0 ? "exothermic" : "endothermic")
            .append(")");
    o.push_back('\n');
    a.answer(std::move(o), r.working);
    return 0;
}

}  // namespace portalix
