#include "balornix/mass_output.h"

#include "balornix/json_line.h"
#include "balornix/shown_text.h"
#include "balornix/text_table.h"
#include "chem/elements.h"
#include "chem/number_format.h"

namespace portalix {

namespace {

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
        for (std::string_view symbol : chem::EstimatedSymbols(formula)) {
            out.append(first ? " " : ", ").append(symbol);
            first = false;
        }
        out.append(": mass number, no standard atomic weight)");
    }
}

std::string ChargeText(int charge) {
    return std::to_string(charge < 0 ? -charge : charge) + (charge < 0 ? "-" : "+");
}

}  // namespace

void AppendMassLine(std::string& out, const chem::Formula& formula, FormulaStyle style) {
    const size_t start = out.size();
    AppendFormula(out, formula.plain, style);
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
    AppendFormula(out, chem::HillText(formula), style);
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
             std::to_string(part.count), chem::FormatFixed(part.mass, e.decimals),
             chem::FormatFixed(part.percent, 2)});
    }
    out.push_back('\n');
    table.appendTo(out);
    if (formula.estimated)
        out.append("  * mass number of the longest-lived isotope: no standard atomic weight\n");
}

namespace {

// The string held at `key`, made one if it is not (yet): assigned in place,
// its storage reused.
std::string& StringAt(nlohmann::ordered_json& object, const char* key) {
    nlohmann::ordered_json& value = object[key];
    if (!value.is_string()) value = "";
    return value.get_ref<std::string&>();
}

}  // namespace

void MassJsonWriter::append(std::string& out, const chem::Formula& formula) {
    nlohmann::ordered_json& j = object_;
    StringAt(j, "formula") = formula.plain;
    StringAt(j, "hill") = chem::HillText(formula);
    j["mass"] = formula.mass;
    j["charge"] = formula.charge;
    nlohmann::ordered_json& atoms = j["atoms"];
    if (!atoms.is_object()) atoms = nlohmann::ordered_json::object();
    atoms.get_ref<nlohmann::ordered_json::object_t&>().clear();
    for (const auto& a : formula.atoms)
        atoms[std::string(chem::ElementById(a.element).symbol)] = a.count;
    nlohmann::ordered_json& composition = j["composition"];
    if (!composition.is_array()) composition = nlohmann::ordered_json::array();
    const auto parts = chem::Composition(formula);
    auto& items = composition.get_ref<nlohmann::ordered_json::array_t&>();
    items.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        nlohmann::ordered_json& item = items[i];
        StringAt(item, "element") = chem::ElementById(parts[i].element).symbol;
        item["count"] = parts[i].count;
        item["mass"] = parts[i].mass;
        item["percent"] = parts[i].percent;
    }
    nlohmann::ordered_json& estimated = j["estimated"];
    if (!estimated.is_array()) estimated = nlohmann::ordered_json::array();
    estimated.get_ref<nlohmann::ordered_json::array_t&>().clear();
    if (formula.estimated)
        for (std::string_view symbol : chem::EstimatedSymbols(formula)) estimated.push_back(symbol);
    nlohmann::ordered_json& notes = j["notes"];
    if (!notes.is_array()) notes = nlohmann::ordered_json::array();
    notes.get_ref<nlohmann::ordered_json::array_t&>().clear();
    if (!formula.written.empty()) notes.push_back(chem::ReadingNote(formula, false));
    if (!j["warnings"].is_array()) j["warnings"] = nlohmann::ordered_json::array();
    AppendJsonLine(out, j);
}

}  // namespace portalix
