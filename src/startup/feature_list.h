// The calculator's feature lines on the title screen, read one record
// after another from a read position that can be set back to the start.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace portalix {

struct FeatureRecord {
    int16_t rowOffset;  // from FeatureBaseRow
    int16_t column;
    std::string_view text;
};

inline constexpr int16_t FeatureBaseRow = 12;
extern const std::array<FeatureRecord, 9> FeatureList;

// Sets the read position to the first record.
void RestoreFeatureList();
// The record at the read position, which then moves on by one.  Reading
// past the last record is an "Out of DATA" failure.
const FeatureRecord& ReadFeature();

}  // namespace portalix
