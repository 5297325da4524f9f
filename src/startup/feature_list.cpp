#include "startup/feature_list.h"

#include "platform/platform_error.h"

namespace portalix {

const std::array<FeatureRecord, 9> FeatureList = {{
    {1, 12, "Calculates Molecular Masses of individual molecules, or of"},
    {2, 12, "all the chemical items in an equation."},
    {4, 12, "Calculates Percentage Yields."},
    {5, 12, "Calculates Scaled reacting masses for actual experiments."},
    {6, 12, "Can handle volume quantities (user supplies concentration)."},
    {7, 12, "Calculates Percentage Composition of chemicals."},
    {8, 12, "Allows subscripts and superscripts.    With MOUSE support."},
    {10, 12, "(works with VGA and most EGA adapters, in colour mode)"},
    {12, 29, "<press ENTER to continue, ESC to exit>"},
}};

namespace {
size_t readPosition = 0;
}  // namespace

void RestoreFeatureList() {
    readPosition = 0;
}

const FeatureRecord& ReadFeature() {
    if (readPosition >= FeatureList.size()) throw PlatformError("Out of DATA");
    return FeatureList[readPosition++];
}

}  // namespace portalix
