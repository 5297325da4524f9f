// A formula typed with a letter in the wrong case (NaCL, co2, nacl): the
// same letters, cased as element symbols, that make a formula.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace portalix::chem {

// The casings of `text` that `reads` accepts: those that are formulas of
// substances taught at school ("CO2" for co2, not Co2; "Co or CO" for co),
// else the one with the fewest letters changed; empty when there is none
// (or `text` is too long to try).  With `schoolOnly`, only formulas of
// named substances are suggested: a word ("brine") is not advised to be
// an odd formula ("BrINe").
std::string CaseSuggestion(std::string_view text,
                           const std::function<bool(std::string_view)>& reads,
                           bool schoolOnly = false);

}  // namespace portalix::chem
