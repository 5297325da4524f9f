#include "balornix/dilute_command.h"

#include "balornix/worksheet_answer.h"
#include "chem/reacting_steps.h"
#include "chem/solution.h"
#include "chem/solution_question.h"

namespace portalix {

const char* const kDiluteUsage =
    "Usage: balornix dilute [--json] [--ascii] [--steps] VOLUME@CONC CONC\n"
    "\n"
    "Dilution (c1 V1 = c2 V2): the volume a stock solution is made up to for\n"
    "the concentration wanted, and the water to add.\n"
    "  balornix dilute 25.0cm3@2.00M 0.100M     500 cm3 in all, 475 cm3 of water\n"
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
    auto question = chem::ReadDilutionQuestion(c.texts[0], c.texts[1]);
    if (!question) {
        const chem::FieldError& e = question.error();
        return a.bad(c.texts[e.field == chem::kDilutionWanted ? 1 : 0], e.error);
    }
    const chem::Amount* stock = &question->stock;
    const chem::Measure* wanted = &question->wanted;
    auto result = chem::Dilute(*stock, *wanted);
    if (!result) return a.bad(c.texts[1], result.error());
    const chem::DilutionResult& r = *result;
    if (a.json()) {
        a.answer(
            [&](JsonWriter& json) {
                json.field("stock_dm3", stock->quantity);
                json.field("stock_mol_per_dm3", stock->concentration);
                json.field("mol_per_dm3", wanted->value);
                json.field("final_dm3", r.finalDm3).field("water_dm3", r.waterDm3);
            },
            r.working);
        return 0;
    }
    const std::string water =
        r.waterDm3 == 0 ? "no water" : chem::VolumeShown(r.waterDm3, r.figures) + " of water";
    a.answer(
        "Make up to " + chem::VolumeShown(r.finalDm3, r.figures) + " in all: add " + water + "\n",
        r.working);
    return 0;
}

}  // namespace portalix
