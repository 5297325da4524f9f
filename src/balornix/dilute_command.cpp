/*
 * Answers one dilution problem from two command-line words. The words become a question in
 * ReadDilutionQuestion, the question becomes volumes and concentrations in Dilute, and a
 * WorksheetAnswer writes the outcome as JSON or as a sentence. A fault at any stage returns 2
 * before an answer is written. The question's find value records which quantity was unknown and
 * picks the sentence, while the JSON carries the same fields in all three cases.
 */
#include "balornix/dilute_command.h"

#include "balornix/worksheet_answer.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"
#include "chem/solution.h"
#include "chem/solution_question.h"

namespace portalix {

const char* const kDiluteUsage =
    "Usage: balornix dilute [--json] [--ascii] [--steps] [--table T] VOLUME@CONC CONC|VOLUME\n"
    "       balornix dilute [--json] [--ascii] [--steps] ?@CONC VOLUME@CONC\n"
    "\n"
    "Dilution (c1 V1 = c2 V2), either way round: the volume a stock solution is\n"
    "made up to for the concentration wanted and the water to add, the\n"
    "concentration made by making it up to a volume, or the stock to take for\n"
    "a volume of a concentration.\n"
    "  balornix dilute 25.0cm3@2.00M 0.100M     500 cm3 in all, 475 cm3 of water\n"
    "  balornix dilute 25.0cm3@2.00M 250cm3     0.200 mol/dm3\n"
    "  balornix dilute ?@2.00M 250cm3@0.100M    12.5 cm3 of stock made up to 250 cm3\n"
    "\n"
    "  --steps   the working, step by step\n"
    "\n"
    "Exit status: 0 answered, 2 bad input (the concentration wanted must be\n"
    "below the stock's).\n";

int RunDilute(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    WorksheetAnswer a(c, out, err);
    if (a.needWords(2,
                    "give the stock and the concentration wanted: VOLUME@CONC CONC "
                    "(25.0cm3@2.00M 0.100M)"))
        return 2;
    // Both indexes rely on the word count checked just above.
    auto question = chem::ReadDilutionQuestion(c.texts[0], c.texts[1]);
    if (!question) {
        const chem::FieldError& e = question.error();
        // The reader names the faulty field: the wanted quantity is the second word, and a fault
        // in any other field is shown against the first.
        return a.bad(c.texts[e.field == chem::kDilutionWanted ? 1 : 0], e.error);
    }
    const chem::DilutionQuestion& q = *question;
    auto result = chem::Dilute(q);
    // An error from the calculation carries no field, so it is shown against the second word.
    if (!result) return a.bad(c.texts[1], result.error());
    const chem::DilutionResult& r = *result;
    if (a.json()) {
        a.answer(
            [&](JsonWriter& json) {
                json.field("stock_dm3", r.stockDm3);
                json.field("stock_mol_per_dm3", q.stock.concentration);
                json.field("mol_per_dm3", r.molPerDm3);
                json.field("final_dm3", r.finalDm3).field("water_dm3", r.waterDm3);
            },
            r.working);
        return 0;
    }
    // Taking 25.0 cm3 of 2.00 M down to 0.100 M needs 0.0250 x 2.00 / 0.100 = 0.500 dm3 in all, so
    // the water is 0.475 dm3. Only an exact zero reads as "no water".
    const std::string water =
        r.waterDm3 == 0 ? "no water" : chem::VolumeShown(r.waterDm3, r.figures) + " of water";
    const std::string finalVolume = chem::VolumeShown(r.finalDm3, r.figures);
    // There is no default, so a new Find value needs its own case here, or the command would
    // return 0 with no sentence written.
    switch (q.find) {
        case chem::DilutionQuestion::Find::StockVolume:
            a.answer("Take " + chem::VolumeShown(r.stockDm3, r.figures) +
                         " of the stock and make it up to " + finalVolume + "\n",
                     r.working);
            break;
        case chem::DilutionQuestion::Find::Concentration:
            a.answer("Made up to " + finalVolume + ": " +
                         chem::FormatSignificant(r.molPerDm3, r.figures) + " mol/dm3 (add " +
                         water + ")\n",
                     r.working);
            break;
        case chem::DilutionQuestion::Find::FinalVolume:
            a.answer("Make up to " + finalVolume + " in all: add " + water + "\n", r.working);
            break;
    }
    return 0;
}

}  // namespace portalix
