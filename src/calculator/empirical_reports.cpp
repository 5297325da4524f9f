#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "calculator/working_lines.h"
#include "calculator/worksheet_reports.h"
#include "chem/amount.h"
#include "chem/empirical.h"
#include "chem/field_words.h"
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

// "burnt=0.255g" or "Burnt 0.255g": the mass of a combustion analysis's
// sample; the length of its name, or 0 for another part.
size_t BurntName(std::string_view part) {
    constexpr std::string_view kName = "burnt";
    if (part.size() < kName.size()) return 0;
    for (size_t k = 0; k < kName.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(part[k])) != kName[k]) return 0;
    return part.size() > kName.size() && part[kName.size()] == '=' ? kName.size() + 1
                                                                   : kName.size();
}

// The parts of the field, separated by blanks or commas, each with its
// blanks taken out ("C = 40.00 %" is C=40.00%).  A word that begins with a
// capital letter, or "burnt", begins a part (symbols do; numbers and units
// do not), unless the part before still waits for its value after "=".
std::vector<Squeezed> SplitParts(std::string_view field) {
    std::vector<Squeezed> parts;
    ForEachWord(
        field,
        [&](std::string_view word, size_t offset) {
            const bool begins =
                std::isupper(static_cast<unsigned char>(word[0])) != 0 || BurntName(word) > 0;
            if (parts.empty() || (begins && parts.back().text.back() != '=')) parts.emplace_back();
            parts.back().append(word, offset);
        },
        " ,");
    return parts;
}

// A combustion analysis as typed: the sample burnt and the carbon dioxide
// and water it gave, "burnt=0.255g CO2=0.561g H2O=0.306g" in any order.
struct Burning {
    std::optional<Measure> burnt, co2, h2o;
};

bool IsBurning(const std::vector<Squeezed>& parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [](const Squeezed& p) { return BurntName(p.text) > 0; });
}

Result<Burning> ReadBurning(const std::vector<Squeezed>& parts) {
    Burning b;
    ChemError faults;
    bool any = false;
    for (const Squeezed& typed : parts) {
        const std::string_view text = typed.text;
        std::optional<Measure>* slot = nullptr;
        size_t name = BurntName(text);
        if (name > 0) {
            slot = &b.burnt;
        } else if (text.starts_with("CO2=") || text.starts_with("H2O=")) {
            slot = text.starts_with("CO2") ? &b.co2 : &b.h2o;
            name = 4;
        } else {
            faults.add(any,
                       "a combustion analysis is burnt=MASS CO2=MASS H2O=MASS, such as "
                       "burnt=0.255g CO2=0.561g H2O=0.306g",
                       typed.fieldColumn(1));
            continue;
        }
        if (*slot) {
            faults.add(any, std::string(text.substr(0, name)) + " is given twice",
                       typed.fieldColumn(1));
            continue;
        }
        auto mass = ParseMass(text.substr(name));
        if (!mass) {
            faults.add(
                any, mass.error().message,
                typed.fieldColumn(static_cast<int>(name) + std::max(mass.error().column, 1)));
            continue;
        }
        *slot = *mass;
    }
    if (!any && !(b.burnt && b.co2 && b.h2o))
        faults.add(
            any, "a combustion analysis needs all three: the mass burnt, CO2=MASS and H2O=MASS", 0);
    if (any) return faults;
    return b;
}

// The answer, the table of the elements' amounts (`values`, grams or
// percentages as given) and the working.
Report Answered(const EmpiricalResult& e, std::string title, bool percent,
                const std::vector<std::string>& values, bool molarMassGiven,
                const ScriptCodes& codes) {
    Report r;
    r.title = std::move(title);
    if (e.fits) {
        r.add("Empirical formula   " + ChemCells(e.empirical, codes) + "   (" +
                  MolarMassShown(e.empiricalMass) + " g/mol)",
              report::kHeading);
        if (e.factor)
            r.add("Molecular formula   " + ChemCells(e.molecular, codes) + "   (" +
                      ChemCells(e.empirical, codes) + " x " + std::to_string(*e.factor) + ")",
                  report::kHeading);
        else if (molarMassGiven && !e.multipleFits)
            r.add("The molar mass given is no whole multiple of the empirical formula's.",
                  report::kMarked);
    } else {
        r.add("These amounts fit no simple whole-number ratio.", report::kMarked);
    }
    r.add("");
    r.add(
        std::string("Element  ") + (percent ? "   mass %" : "   mass g") + "        mol      ratio",
        report::kHeading);
    for (size_t k = 0; k < e.elements.size(); ++k)
        r.add(Fit(std::string(ElementById(e.elements[k]).symbol), 9) + RightIn(values[k], 9) +
              RightIn(FormatSignificant(e.moles[k], 3), 11) +
              RightIn(FormatFixed(e.ratios[k], 2), 11));
    AddWorking(r, e.working);
    return r;
}

}  // namespace

Report EmpiricalReport(std::string_view partsText, std::string_view molarMassText,
                       const ScriptCodes& codes) {
    const std::vector<Squeezed> typed = SplitParts(partsText);
    if (typed.empty())
        return Report::Failed({"give each element and its share, such as C=40.00% H=6.71%", 1});
    std::optional<double> molarMass;
    auto readMolarMass = [&]() -> std::optional<ChemError> {
        if (!Filled(molarMassText)) return std::nullopt;
        auto read = ReadMolarMass(molarMassText);
        if (!read) return read.error();
        molarMass = *read;
        return std::nullopt;
    };
    if (IsBurning(typed)) {
        auto burning = ReadBurning(typed);
        if (!burning) return Report::Failed(burning.error(), 0);
        if (auto bad = readMolarMass()) return Report::Failed(*bad, 1);
        const Burning& b = *burning;
        auto answer = CombustionAnalysis(b.burnt->value, b.co2->value, b.h2o->value,
                                         b.burnt->figures, molarMass);
        if (!answer) return Report::Failed(answer.error(), 0);
        std::vector<std::string> grams;
        for (size_t k = 0; k < answer->elements.size(); ++k)
            grams.push_back(
                FormatSignificant(answer->moles[k] * ElementById(answer->elements[k]).weight,
                                  std::max(3, b.burnt->figures)));
        return Answered(*answer, "Empirical formula by combustion", false, grams,
                        molarMass.has_value(), codes);
    }
    std::vector<ElementPart> parts;
    for (const Squeezed& part : typed) {
        auto read = ParseElementPart(part.text);
        if (!read) {
            ChemError e = read.error();
            e.column = part.fieldColumn(e.column);
            return Report::Failed(e, 0);
        }
        parts.push_back(*read);
        parts.back().column = part.fieldColumn(read->column);
        parts.back().valueColumn = part.fieldColumn(read->valueColumn);
    }
    if (auto bad = readMolarMass()) return Report::Failed(*bad, 1);
    auto answer = Empirical(parts, molarMass);
    if (!answer) return Report::Failed(answer.error(), 0);
    std::vector<std::string> values;
    for (const ElementPart& part : parts)
        values.push_back(FormatSignificant(part.value, part.figures));
    return Answered(*answer, "Empirical formula", parts.front().percent, values,
                    molarMass.has_value(), codes);
}

}  // namespace portalix
