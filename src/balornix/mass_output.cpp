#include "balornix/mass_output.h"

#include <algorithm>

#include "balornix/json_writer.h"
#include "balornix/text_columns.h"
#include "balornix/text_table.h"
#include "chem/elements.h"
#include "chem/number_format.h"

namespace portalix {

namespace {

// A percentage in JSON: derived from the masses, shown to 2 decimals in the
// text; 8 keep every share far below the weights' own precision, and a
// formula's shares add up to 100 within a millionth.
constexpr int kPercentDecimals = 8;

// The mass column of a list: room for 999999.999 and more decimals.
constexpr size_t kFormulaColumns = 20;
constexpr size_t kWholeColumns = 7;
constexpr size_t kFractionColumns = 4;

// A formula read by a rule (a charge without ^, a name): the reading is shown.
void AppendNotes(std::string& out, const chem::Formula& formula, FormulaStyle style) {
    if (!formula.written.empty()) {
        out.append("  (");
        AppendShownInput(out, formula.written);
        out.append(" read as ");
        AppendFormula(out, formula.plain, style);
        out.push_back(')');
    }
    if (formula.estimated) {
        out.append("  (*");
        bool first = true;
        // The separator comes before each symbol, so two of them, such as Tc and Pm, give "(* Tc,
        // Pm: mass number, ...)".
        for (std::string_view symbol : chem::EstimatedSymbols(formula)) {
            out.append(first ? " " : ", ").append(symbol);
            first = false;
        }
        out.append(": mass number, no standard atomic weight)");
    }
}

// Magnitude first, then sign: -2 gives "2-" and 1 gives "1+". Zero would give "0+", so the caller
// tests for it.
std::string ChargeText(int charge) {
    return std::to_string(charge < 0 ? -charge : charge) + (charge < 0 ? "-" : "+");
}

// An atomic weight as a whole number of units of its last decimal: 1.008
// is 1008 thousandths; 0 where it has more decimals than the JSON's exact masses take.
constexpr int kMostPlaces = 6;
unsigned long long WeightUnits(const chem::Element& e) {
    static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    if (e.decimals < 0 || e.decimals > kMostPlaces) return 0;
    return static_cast<unsigned long long>(e.weight * kPowers[e.decimals] + 0.5);
}

// A formula's mass is a sum of atomic weights, exact to the most decimals
// among them: summed in whole units of the last decimal, so that JSON
// carries 249.677 and not the floating sum's 249.67700000000002.  The
// electron's (no atoms) and a sum too large for 64 bits are written as
// computed.
void WriteMass(JsonWriter& json, const chem::Formula& formula) {
    static constexpr unsigned long long kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    int places = -1;
    for (const auto& a : formula.atoms)
        places = std::max(places, chem::ElementById(a.element).decimals);
    if (places < 0 || places > kMostPlaces) {
        json.value(formula.mass);
        return;
    }
    unsigned long long sum = 0;
    for (const auto& a : formula.atoms) {
        const chem::Element& e = chem::ElementById(a.element);
        unsigned long long term = 0;
        if (__builtin_mul_overflow(static_cast<unsigned long long>(a.count),
                                   WeightUnits(e) * kPowers[places - e.decimals], &term) ||
            __builtin_add_overflow(sum, term, &sum)) {
            json.decimals(formula.mass, places);
            return;
        }
    }
    json.scaled(sum, places);
}

}  // namespace

void AppendMassLine(std::string& out, const chem::Formula& formula, FormulaStyle style) {
    const size_t start = out.size();
    AppendFormula(out, formula.plain, style);
    // Measured in columns, not bytes, since Unicode formulas take several bytes a character. H2O
    // is 3 wide and gets 17 spaces; a formula of 20 columns or more still gets one.
    const size_t shown = DisplayWidth(std::string_view(out).substr(start));
    out.append(shown < kFormulaColumns ? kFormulaColumns - shown : 1, ' ');
    AppendOnPoint(out, chem::FormatFixed(formula.mass, formula.massDecimals), kWholeColumns,
                  kFractionColumns);
    out.append(" g/mol");
    AppendNotes(out, formula, style);
    out.push_back('\n');
}

void AppendMassTable(std::string& out, const chem::Formula& formula, FormulaStyle style) {
    AppendFormula(out, formula.plain, style);
    out.append("  ").append(chem::FormatFixed(formula.mass, formula.massDecimals)).append(" g/mol");
    AppendNotes(out, formula, style);
    out.append("\n  Hill formula  ");
    if (style.unicode)
        AppendFormula(out, chem::HillText(formula), style);
    else
        out.append(chem::SeparatedHillText(formula));
    if (formula.charge != 0) out.append("\n  Charge        ").append(ChargeText(formula.charge));
    out.push_back('\n');
    const auto parts = chem::Composition(formula);
    if (parts.empty()) return;

    TextTable table{{Align::Left, Align::Right, Align::Decimal, Align::Decimal},
                    {{"Element", "Atoms", "g/mol", "Mass %"}}};
    for (const auto& part : parts) {
        const chem::Element& e = chem::ElementById(part.element);
        table.rows.push_back(
            {std::string(e.symbol) + (e.estimated ? "*" : "") + "  " + std::string(e.name),
             std::to_string(part.count),
             chem::FormatFixed(part.mass, chem::WeightOf(part.element, formula.table).decimals),
             chem::FormatFixed(part.percent, 2)});
    }
    out.push_back('\n');
    table.appendTo(out);
    if (formula.estimated)
        out.append("  * mass number of the longest-lived isotope: no standard atomic weight\n");
}

void AppendMassJson(std::string& out, const chem::Formula& formula, std::string& hill) {
    hill.clear();
    chem::AppendHillText(hill, formula);
    JsonWriter json(out);
    json.beginObject();
    json.field("formula", formula.plain).field("hill", hill);
    json.key("mass");
    WriteMass(json, formula);
    json.field("charge", formula.charge);
    json.key("atoms").beginObject();
    for (const auto& a : formula.atoms) json.field(chem::ElementById(a.element).symbol, a.count);
    json.endObject();
    json.key("composition").beginArray();
    for (const auto& atom : formula.atoms) {
        const chem::CompositionPart part = chem::PartOf(formula, atom);
        json.beginObject().field("element", chem::ElementById(part.element).symbol);
        json.field("count", part.count).key("mass");
        const chem::Element& e = chem::ElementById(part.element);
        unsigned long long units = 0;
        if (e.decimals > kMostPlaces ||
            __builtin_mul_overflow(static_cast<unsigned long long>(part.count), WeightUnits(e),
                                   &units))
            json.decimals(part.mass, e.decimals);
        else
            json.scaled(units, e.decimals);
        json.key("percent").decimals(part.percent, kPercentDecimals);
        json.endObject();
    }
    json.endArray();
    json.key("estimated");
    if (formula.estimated) {
        json.beginArray();
        for (std::string_view symbol : chem::EstimatedSymbols(formula)) json.value(symbol);
        json.endArray();
    } else {
        json.emptyArray();
    }
    json.key("notes");
    if (formula.written.empty())
        json.emptyArray();
    else
        json.beginArray().value(chem::ReadingNote(formula, false)).endArray();
    json.key("warnings").emptyArray();
    json.endObject().endLine();
}

}  // namespace portalix
