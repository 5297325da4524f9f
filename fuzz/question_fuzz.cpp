// The tasks' question readers over arbitrary fields: the first byte picks
// the task, the rest is its fields, one a line.  Besides crashes and hangs
// it checks that a fault names one of the task's fields and points inside
// that field's own text, and that a question read refers only to what its
// fields hold (an amount to a species of the equation).
#include <cmath>
#include <string_view>
#include <vector>

#include "chem/amount_question.h"
#include "chem/cell_question.h"
#include "chem/composition_question.h"
#include "chem/electrolysis_question.h"
#include "chem/empirical_question.h"
#include "chem/enthalpy_question.h"
#include "chem/equilibrium_question.h"
#include "chem/gas_question.h"
#include "chem/heat_question.h"
#include "chem/ph_question.h"
#include "chem/react_question.h"
#include "chem/solution_question.h"
#include "chem/titration_question.h"
#include "fuzz_check.h"

using namespace portalix::chem;

namespace {

std::vector<std::string_view> Fields(std::string_view text, size_t count) {
    std::vector<std::string_view> fields;
    while (fields.size() + 1 < count) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos) break;
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.push_back(text);
    fields.resize(count);
    return fields;
}

void CheckColumn(int column, std::string_view field) {
    // Invalid UTF-8 may count a stray continuation byte as a character.
    FUZZ_CHECK(column >= 0 && static_cast<size_t>(column) <= field.size() + 1);
}

template <class Q>
void CheckFault(const Question<Q>& read, const std::vector<std::string_view>& fields) {
    if (read) return;
    const FieldError& e = read.error();
    FUZZ_CHECK(e.field >= 0 && static_cast<size_t>(e.field) < fields.size());
    FUZZ_CHECK(!e.error.message.empty());
    const std::string_view field = fields[static_cast<size_t>(e.field)];
    CheckColumn(e.error.column, field);
    for (const ChemFault& fault : e.error.more) CheckColumn(fault.column, field);
}

void CheckReact(std::string_view text) {
    const auto f = Fields(text, 8);
    const auto read = ReadReactQuestion({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
    CheckFault(read, f);
    if (!read) return;
    const size_t species = read->equation.species.size();
    for (const GivenAmount& given : read->request.amounts) FUZZ_CHECK(given.species < species);
    if (read->request.actual) FUZZ_CHECK(read->request.actual->species < species);
    if (read->request.economyProduct) FUZZ_CHECK(*read->request.economyProduct < species);
    if (read->request.sample) FUZZ_CHECK(read->request.sample->species < species);
}

// A titration's roles are species of its equation; a back titration's
// amounts are of the equation each belongs to.
void CheckTitration(std::string_view text) {
    const auto f = Fields(text, 4);
    const auto read = ReadTitrationQuestion({f[0], f[1], f[2], f[3]});
    CheckFault(read, f);
    if (!read) return;
    if (read->back) {
        const BackTitration& b = *read->back;
        FUZZ_CHECK(b.sample.species < b.sampleEquation.species.size());
        FUZZ_CHECK(b.added.species < b.sampleEquation.species.size());
        FUZZ_CHECK(b.titre.species < b.titrationEquation.species.size());
        return;
    }
    const size_t species = read->direct.equation.species.size();
    FUZZ_CHECK(read->roles.titrant < species && read->roles.analyte < species);
}

// A cell read is worked out too: a couple of the user's own is balanced by
// the engine, whatever was typed.
void CheckCell(std::string_view text) {
    const auto f = Fields(text, 4);
    const auto read = ReadCellQuestion({f[0], f[1], f[2], f[3]});
    CheckFault(read, f);
    if (!read) return;
    if (auto cell = Cell(*read)) FUZZ_CHECK(cell->volts > 0 && cell->electrons > 0);
}

void CheckElectrolysis(std::string_view text) {
    const auto f = Fields(text, 4);
    const auto read = ReadElectrolysisQuestion({f[0], f[1], f[2], f[3]});
    CheckFault(read, f);
    if (!read) return;
    if (auto done = Electrolysis(*read)) FUZZ_CHECK(done->grams > 0 && done->seconds > 0);
}

// The energy, equilibrium and pH questions are worked out too: an answer
// is a finite number, K positive.
void CheckHeat(std::string_view text) {
    const auto f = Fields(text, 5);
    const auto read = ReadHeatQuestion({f[0], f[1], f[2], f[3], f[4]});
    CheckFault(read, f);
    if (!read) return;
    if (auto heat = Heat(*read)) FUZZ_CHECK(std::isfinite(heat->joules));
}

void CheckEnthalpy(std::string_view text) {
    const auto f = Fields(text, 2);
    const auto read = ReadEnthalpyQuestion({f[0], f[1]});
    CheckFault(read, f);
    if (!read) return;
    if (auto dh = ReactionEnthalpy(*read)) FUZZ_CHECK(std::isfinite(dh->kjPerMole));
}

void CheckEquilibrium(std::string_view text) {
    const auto f = Fields(text, 4);
    const auto read = ReadEquilibriumQuestion({f[0], f[1], f[2], f[3]});
    CheckFault(read, f);
    if (!read) return;
    if (auto k = EquilibriumConstant(*read)) FUZZ_CHECK(k->value > 0 && std::isfinite(k->value));
}

void CheckPh(std::string_view text) {
    const auto f = Fields(text, 3);
    const auto read = ReadPhQuestion({f[0], f[1], f[2]});
    CheckFault(read, f);
    if (!read) return;
    if (auto ph = SolutionPh(*read)) FUZZ_CHECK(std::isfinite(ph->ph));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // The first byte an ASCII digit, as the corpus writes it: 0 to 9, and
    // the characters after 9 (: ; < =) for the later tasks.
    switch (static_cast<uint8_t>(data[0] - '0') % 14) {
        case 0:
            CheckReact(text);
            break;
        case 1: {
            const auto f = Fields(text, 3);
            CheckFault(ReadGasQuestion({f[0], f[1], f[2]}), f);
            break;
        }
        case 2: {
            const auto f = Fields(text, 2);
            CheckFault(ReadSolutionQuestion(f[0], f[1]), f);
            break;
        }
        case 3: {
            const auto f = Fields(text, 2);
            CheckFault(ReadDilutionQuestion(f[0], f[1]), f);
            break;
        }
        case 4: {
            const auto f = Fields(text, 5);
            CheckFault(ReadEmpiricalQuestion({f[0], f[1], f[2], f[3], f[4]}), f);
            break;
        }
        case 5: {
            const auto f = Fields(text, 3);
            CheckFault(ReadCompositionQuestion({f[0], f[1], f[2]}), f);
            break;
        }
        case 6:
            CheckFault(ReadAmountQuestion(text), {text});
            break;
        case 7:
            CheckTitration(text);
            break;
        case 8:
            CheckCell(text);
            break;
        case 9:
            CheckElectrolysis(text);
            break;
        case 10:
            CheckHeat(text);
            break;
        case 11:
            CheckEnthalpy(text);
            break;
        case 12:
            CheckEquilibrium(text);
            break;
        case 13:
            CheckPh(text);
            break;
    }
    return 0;
}
