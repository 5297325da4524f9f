// Substances taught at school, by their English names: "water", "glucose",
// "sulfuric acid" (or "sulphuric acid"), "iron(III) oxide".
#pragma once

#include <string_view>

namespace portalix::chem {

// The formula of the substance `name` names ("glucose": "C6H12O6"), or empty.
// Letter case, blanks around and between words, and the British spellings
// (sulphur, aluminium, caesium) do not matter.
std::string_view FormulaOfName(std::string_view name);

// Whether `text` is written as words, not as a formula: "brine", "sodium
// chloridee", "Hello world", "butan-2-ol" (a single word of four letters
// or more, lower case after its first letter, digits only as locants; or
// words with blanks between them).  Such a
// text that is no known name is an unknown name, not a formula to advise on.
bool LooksLikeName(std::string_view text);

// Whether `formula`, written as the table writes it, is one of a named substance.
bool IsSchoolFormula(std::string_view formula);

// Every name and formula, for tests.
struct SubstanceName {
    std::string_view name;  // lower case, American spelling, one space between words
    std::string_view formula;
};
const SubstanceName* SubstanceNamesBegin();
const SubstanceName* SubstanceNamesEnd();

}  // namespace portalix::chem
