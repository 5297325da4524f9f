/*
 * Holds the title's text lines as data and works out where a phrase of a line stands on the
 * screen. The title screen draws the table in order and takes its last entry for the key prompt.
 */
#include "startup/feature_list.h"

#include <stdexcept>
#include <string>

namespace portalix {

const std::array<FeatureLine, 9> FeatureList = {{
    {1, 12, "Calculates Molecular Masses of individual molecules, or of", {"Molecular Masses"}},
    {2, 12, "all the chemical items in an equation."},
    {4, 12, "Calculates Percentage Yields.", {"Percentage Yields."}},
    {5,
     12,
     "Calculates Scaled reacting masses for actual experiments.",
     {"reacting masses for actual experiments."}},
    {6, 12, "Can handle volume quantities (user supplies concentration).", {"volume quantities"}},
    {7, 12, "Calculates Percentage Composition of chemicals.", {"Percentage Composition"}},
    {8,
     12,
     "Allows subscripts and superscripts.    With MOUSE support.",
     {"subscripts and superscripts.", "With MOUSE support."}},
    {10, 12, "(works with VGA and most EGA adapters, in colour mode)"},
    {12, 29, "<press ENTER to continue, ESC to exit>"},
}};

int PhraseColumn(const FeatureLine& line, std::string_view phrase) {
    // The first match counts: "Molecular Masses" is found at 11 in its line, which starts at
    // column 12, so it stands at column 23. An empty phrase would match at 0, hence its own test.
    const size_t at = line.text.find(phrase);
    if (phrase.empty() || at == std::string_view::npos)
        throw std::logic_error("feature phrase \"" + std::string(phrase) + "\" is not in its line");
    return line.column + static_cast<int>(at);
}

}  // namespace portalix
