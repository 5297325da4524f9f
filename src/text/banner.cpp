#include "text/banner.h"

#include <cmath>

#include "platform/platform_error.h"
#include "text/text_screen.h"
#include "text/video_write.h"

namespace portalix {
namespace {

constexpr int16_t kBandAttribute = 16 * 7 + 0;  // black on light grey
constexpr int16_t kRuleAttribute = 16 * 0 + 1;  // blue on black
constexpr char kLowerHalfBlock = static_cast<char>(220);
constexpr char kUpperHalfBlock = static_cast<char>(223);
constexpr char kDoubleLine = static_cast<char>(205);

// The text between its leading and trailing blanks, its middle as near to
// column 41 as the rounding (half to even) puts it.
std::string CentredLine(const std::string& text) {
    const auto length = static_cast<long>(text.size());
    const auto pad = static_cast<long>(std::nearbyint(40 - (length / 2.0 - 0.5)));
    const long trailing = pc::kColumns - length - pad;
    if (pad < 0 || trailing < 0) throw PlatformError(errors::kIllegalFunctionCall);
    return std::string(static_cast<size_t>(pad), ' ') + text +
           std::string(static_cast<size_t>(trailing), ' ');
}

}  // namespace

void DrawBanner(Machine& m, const std::string& text, int16_t baseRow, int16_t& status) {
    status = 0;
    int16_t scratch = 0;
    const std::string blanks(pc::kColumns, ' ');
    const std::string rows[] = {
        std::string(pc::kColumns, kLowerHalfBlock),
        blanks,
        CentredLine(text),
        blanks,
        std::string(pc::kColumns, kUpperHalfBlock),
        std::string(pc::kColumns, kDoubleLine),
    };
    for (int i = 0; i < 6; ++i) {
        const int16_t attribute = i == 5 ? kRuleAttribute : kBandAttribute;
        VideoWrite(m, rows[i], static_cast<int16_t>(baseRow + 1 + i), 1, attribute, scratch);
    }
    SetColours(m, 7, 1);
}

}  // namespace portalix
