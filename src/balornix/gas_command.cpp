/*
 * Answers one question about a single gas, as a line of text or a JSON object. The words and
 * options are read into a chem::GasRequest, chem::GasVolume works out the result, and a
 * WorksheetAnswer prints it with the working. Each stage runs only if the one before it succeeded,
 * and failures go out through the same WorksheetAnswer, which is why it is built first. What is
 * decided here is which input an error is pinned on and which figures are shown.
 */
#include "balornix/gas_command.h"

#include "balornix/text_style.h"
#include "balornix/worksheet_answer.h"
#include "chem/gas_question.h"
#include "chem/gas_volume.h"
#include "chem/given_amounts.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"

namespace portalix {

const char* const kGasUsage =
    "Usage: balornix gas [--json] [--ascii] [--steps] [--table T] [--at RTP|STP|T,P] "
    "[GAS=]QUANTITY\n"
    "       balornix gas [--json] [--ascii] [--steps] [--table T] [--at RTP|STP|T,P] "
    "MASS VOLUME\n"
    "\n"
    "One gas: its moles, its volume at the conditions asked (RTP unless --at\n"
    "says otherwise) and, for a named gas, its mass.  QUANTITY is a mass (of a\n"
    "named gas), moles, a volume at the conditions asked, or a volume at its own\n"
    "conditions (1.2dm3@STP).  A mass and the volume it fills, of a gas not\n"
    "named, give its molar mass (M = m / n, n = pV / RT, p in Pa and V in m3).\n"
    "  balornix gas 1.00mol --at 298K,100kPa          24.8 dm3\n"
    "  balornix gas CO2=2.40dm3 --at RTP               0.100 mol, 4.40 g\n"
    "  balornix gas O2=8.00g --at STP                  5.60 dm3\n"
    "  balornix gas --at 25C,100kPa 500cm3             0.0202 mol\n"
    "  balornix gas --at 20C,98kPa 0.641g 0.250dm3     63.8 g/mol\n"
    "\n"
    "  --at RTP|STP|T,P  RTP (24.0 dm3/mol); STP or STP1atm: 0 C and 1 atm (22.4\n"
    "                    dm3/mol); STP100kPa: 273.15 K and 100 kPa (22.7 dm3/mol,\n"
    "                    IUPAC's); or a temperature and pressure (25C,100kPa\n"
    "                    298K,1atm): pV = nRT, R = 8.314 J/(mol K), 1 atm = 101325 Pa\n"
    "  --steps           the working, step by step\n"
    "\n"
    "A substance marked (s), (l) or (aq) has no gas volume.\n"
    "\n"
    "Exit status: 0 answered, 2 bad input.\n";

int RunGas(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    WorksheetAnswer a(c, out, err);
    // The number asked for follows the number given: 2 for two or more words, otherwise 1. One or
    // two words therefore match it, while none or three do not.
    if (a.needWords(c.texts.size() >= 2 ? 2 : 1,
                    "give one gas and its quantity (1.00mol, CO2=2.40dm3 or O2=8.00g), or a "
                    "mass and its volume (0.641g 0.250dm3)"))
        return 2;
    const std::string& text = c.texts[0];
    const std::string volume = c.texts.size() == 2 ? c.texts[1] : "";
    // No default conditions are filled in here: an absent --at is passed on as empty text, as is
    // the volume when there is only one word.
    const std::string at = c.value("--at").value_or("");
    auto question = chem::ReadGasQuestion({text, at, volume, c.table});
    if (!question) {
        // The message quotes the input the reader stopped at; a field other than these two falls
        // to the first word.
        const int field = question.error().field;
        return a.bad(field == chem::kGasAt       ? at
                     : field == chem::kGasVolume ? volume
                                                 : text,
                     question.error().error);
    }
    const chem::GasRequest& request = *question;
    auto result = chem::GasVolume(request);
    // No field is consulted here, so the first word is quoted whatever the cause.
    if (!result) return a.bad(text, result.error());
    const chem::GasResult& r = *result;
    const int f = r.figures;
    if (a.json()) {
        a.answer(
            [&](JsonWriter& json) {
                // A value the result lacks leaves its key out instead of showing as null. Numbers
                // are not rounded to `figures` here; only the text form does that.
                if (request.substance) json.field("formula", request.substance->plain);
                if (r.molarMass) json.field("molar_mass", *r.molarMass);
                json.field("moles", r.moles);
                if (r.grams) json.field("grams", *r.grams);
                json.field("volume_dm3", r.volumeDm3).field("molar_volume", r.molarVolume);
                json.field("conditions", request.at.Described());
            },
            r.working);
        return 0;
    }
    std::string o;
    // For 0.641 g in 0.250 dm3 at 20C and 98 kPa, n = 98000 x 0.000250 / (8.314 x 293.15) =
    // 0.01005 mol, so M = 0.641 / 0.01005 = 63.8 g/mol.
    if (r.molarMass)
        o.append("Molar mass: ")
            .append(chem::FormatSignificant(*r.molarMass, f))
            .append(" g/mol; ");
    // Assigned, not appended: for a named gas the formula replaces a molar mass written just
    // above.
    if (request.substance)
        o = FormulaText(request.substance->plain, FormulaStyle{UnicodeFormulas(c.ascii)}) + ": ";
    o.append(chem::FormatSignificant(r.moles, f)).append(" mol");
    if (r.grams) o.append(", ").append(chem::FormatSignificant(*r.grams, f)).append(" g");
    o.append(", ")
        .append(chem::VolumeShown(r.volumeDm3, f))
        .append(" at ")
        .append(request.at.Described())
        .push_back('\n');
    a.answer(std::move(o), r.working);
    return 0;
}

}  // namespace portalix
