// The table of atomic weights a calculation uses: today's standard atomic
// weights (elements.h), or the school table of relative atomic masses to
// one decimal (H 1.0, C 12.0, O 16.0, Cl 35.5, Cu 63.5) that school books
// and examinations use.  A formula carries the table its mass was worked
// from, so that every figure of its working comes from the same one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chem/elements.h"

namespace portalix::chem {

enum class WeightTable : uint8_t { Standard, School };

struct AtomicWeight {
    double weight = 0;
    int decimals = 0;  // decimals the table gives it to
};

// The school table is the standard one rounded half up to one decimal from
// its decimal value (Cl 35.45 is 35.5, Cu 63.546 is 63.5, Ca 40.078 is
// 40.1); mass numbers (no standard weight) stay whole.
AtomicWeight WeightOf(ElementId element, WeightTable table);

// The word that names a table on the command line and in settings:
// "standard", "school".
std::string_view TableWord(WeightTable table);
std::optional<WeightTable> TableOfWord(std::string_view word);
// What an answer worked from the school table says of it.
inline constexpr const char* kSchoolTableNote = "school table of atomic masses (one decimal)";
// An answer's notes, given the table its masses came from: the school table
// named; the standard one, the default, goes without saying.
void NoteWeightTable(WeightTable table, std::vector<std::string>& notes);

}  // namespace portalix::chem
