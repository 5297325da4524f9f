#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "calculator/field_words.h"
#include "calculator/working_lines.h"
#include "calculator/worksheet_reports.h"
#include "chem/empirical.h"
#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"

namespace portalix {
namespace {

using namespace chem;

// A molar mass as typed: a number, and "g/mol" after it or not.
Result<double> ReadMolarMass(std::string_view text) {
    const size_t start = text.find_first_not_of(' ');
    const char* first = text.data() + start;
    double value = 0;
    const auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
    if (ec != std::errc() || !(value > 0))
        return ChemError{"give the molar mass as a number of g/mol, such as 180.16",
                         static_cast<int>(start) + 1};
    size_t at = static_cast<size_t>(end - text.data());
    while (at < text.size() && text[at] == ' ') ++at;
    std::string_view rest = text.substr(at);
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    if (!rest.empty() && rest != "g/mol")
        return ChemError{"only g/mol may follow the molar mass", static_cast<int>(at) + 1};
    return value;
}

// The parts of the field, separated by blanks or commas, each with its
// blanks taken out ("C = 40.00 %" is C=40.00%).  A word that begins with a
// capital letter begins a part (symbols do; numbers and units do not),
// unless the part before still waits for its value after "=".
std::vector<Squeezed> SplitParts(std::string_view field) {
    std::vector<Squeezed> parts;
    ForEachWord(
        field,
        [&](std::string_view word, size_t offset) {
            const bool capital = std::isupper(static_cast<unsigned char>(word[0])) != 0;
            if (parts.empty() || (capital && parts.back().text.back() != '=')) parts.emplace_back();
            parts.back().append(word, offset);
        },
        " ,");
    return parts;
}

}  // namespace

Report EmpiricalReport(std::string_view partsText, std::string_view molarMassText,
                       const ScriptCodes& codes) {
    std::vector<ElementPart> parts;
    for (const Squeezed& typed : SplitParts(partsText)) {
        auto part = ParseElementPart(typed.text);
        if (!part) {
            ChemError e = part.error();
            e.column = typed.fieldColumn(e.column);
            return Report::Failed(e, 0);
        }
        parts.push_back(*part);
        parts.back().column = typed.fieldColumn(part->column);
        parts.back().valueColumn = typed.fieldColumn(part->valueColumn);
    }
    if (parts.empty())
        return Report::Failed({"give each element and its share, such as C=40.00% H=6.71%", 1});
    std::optional<double> molarMass;
    if (Filled(molarMassText)) {
        auto read = ReadMolarMass(molarMassText);
        if (!read) return Report::Failed(read.error(), 1);
        molarMass = *read;
    }
    auto answer = Empirical(parts, molarMass);
    if (!answer) return Report::Failed(answer.error(), 0);
    const EmpiricalResult& e = *answer;
    Report r;
    r.title = "Empirical formula";
    if (e.fits) {
        r.add("Empirical formula   " + ChemCells(e.empirical, codes) + "   (" +
                  MolarMassShown(e.empiricalMass) + " g/mol)",
              report::kHeading);
        if (e.factor)
            r.add("Molecular formula   " + ChemCells(e.molecular, codes) + "   (" +
                      ChemCells(e.empirical, codes) + " x " + std::to_string(*e.factor) + ")",
                  report::kHeading);
        else if (molarMass && !e.multipleFits)
            r.add("The molar mass given is no whole multiple of the empirical formula's.",
                  report::kMarked);
    } else {
        r.add("These amounts fit no simple whole-number ratio.", report::kMarked);
    }
    r.add("");
    const bool percent = parts.front().percent;
    r.add(
        std::string("Element  ") + (percent ? "   mass %" : "   mass g") + "        mol      ratio",
        report::kHeading);
    for (size_t k = 0; k < e.elements.size(); ++k)
        r.add(Fit(std::string(ElementById(e.elements[k]).symbol), 9) +
              RightIn(FormatSignificant(parts[k].value, parts[k].figures), 9) +
              RightIn(FormatSignificant(e.moles[k], 3), 11) +
              RightIn(FormatFixed(e.ratios[k], 2), 11));
    AddWorking(r, e.working);
    return r;
}

}  // namespace portalix
