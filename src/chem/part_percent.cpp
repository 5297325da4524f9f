#include "chem/part_percent.h"

#include <algorithm>

#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"

namespace portalix::chem {

namespace {

// The count of `part` among the joined parts of `plain` ("CuSO4.5H2O" holds
// "5H2O"), or 0.
int64_t JoinedCount(const std::string& plain, const std::string& part) {
    int64_t total = 0;
    size_t start = 0;
    const std::string whole = WithoutState(plain);
    // A last piece sets start to size + 1, which ends the loop.
    while (start <= whole.size()) {
        size_t end = whole.find('.', start);
        if (end == std::string::npos) end = whole.size();
        const std::string piece = whole.substr(start, end - start);
        size_t digits = 0;
        while (digits < piece.size() && piece[digits] >= '0' && piece[digits] <= '9') ++digits;
        // The first piece is skipped because nothing joins it to a piece before. In "CuSO4.5H2O"
        // the second has one digit, the rest equals "H2O", and 5 is added; a joined piece without
        // digits adds 1.
        if (start > 0 && piece.substr(digits) == part)
            total += digits ? std::stoll(piece.substr(0, std::min<size_t>(digits, 12))) : 1;
        start = end + 1;
    }
    return total;
}

// Sets digits to the length of the number so that the caller can step past it. No number means 1,
// and the limit of 12 digits keeps std::stoll within range.
int64_t LeadingCount(std::string_view piece, size_t& digits) {
    digits = 0;
    while (digits < piece.size() && digits < 12 && piece[digits] >= '0' && piece[digits] <= '9')
        ++digits;
    return digits ? std::stoll(std::string(piece.substr(0, digits))) : 1;
}

// How often `part` is written in `plain` as a group of its own, not running
// on into a longer symbol or a count (OH once in NaOH and CH3COOH, twice in
// Ca(OH)2; H2O never in C6H12O6): a bracketed group counts its multiplier,
// each joined piece its leading count.
int64_t WrittenCount(const std::string& plain, const std::string& part) {
    int64_t total = 0;
    size_t start = 0;
    while (start <= plain.size()) {
        size_t end = plain.find('.', start);
        if (end == std::string::npos) end = plain.size();
        std::string_view piece = std::string_view(plain).substr(start, end - start);
        size_t digits = 0;
        const int64_t times = LeadingCount(piece, digits);
        piece.remove_prefix(digits);
        for (size_t at = piece.find(part); at != std::string_view::npos;
             at = piece.find(part, at + 1)) {
            const size_t after = at + part.size();
            const char next = after < piece.size() ? piece[after] : '\0';
            // A lowercase letter or a digit here means the match belongs to something longer: CO
            // is not a group of CaCO3, because a 3 follows it.
            if ((next >= 'a' && next <= 'z') || (next >= '0' && next <= '9')) continue;
            int64_t count = 1;
            const bool bracketed = at > 0 && (piece[at - 1] == '(' || piece[at - 1] == '[') &&
                                   (next == ')' || next == ']');
            // In "Ca(OH)2" the number after the closing bracket makes the count 2. It is then
            // multiplied by the number leading the piece.
            if (bracketed) {
                size_t n = 0;
                count = LeadingCount(piece.substr(after + 1), n);
            }
            total += times * count;
        }
        start = end + 1;
    }
    return total;
}

}  // namespace

Result<PartPercent> PercentOfPart(const Formula& whole, const Formula& part) {
    if (whole.IsElectron() || part.IsElectron() || part.atoms.empty())
        return ChemError{"the part is a formula of atoms (H2O, SO4, O)", 0};
    PartPercent r;
    const std::string partText = WithoutState(part.plain);
    // Joined pieces come first, so the water of CuSO4.5H2O is counted as 5 and the other two ways
    // are not tried.
    r.count = JoinedCount(whole.plain, partText);
    if (r.count == 0 && part.atoms.size() == 1) {
        // An element: every atom of it, wherever written.
        for (const AtomCount& w : whole.atoms)
            if (w.element == part.atoms[0].element) r.count = w.count / part.atoms[0].count;
    } else if (r.count == 0) {
        // The label is removed here because WrittenCount, unlike JoinedCount, does not do it
        // itself.
        r.count = WrittenCount(WithoutState(whole.plain), partText);
    }
    if (r.count == 0)
        return ChemError{whole.plain + " holds no " + partText +
                             " as written: a part is a hydrate's water, a group or an element",
                         0};
    const double partMass = static_cast<double>(r.count) * part.mass;
    // Uses the unrounded masses; rounding happens only in the text of the steps. With 18.015 for
    // water and 249.68 for the hydrate, 5 x 18.015 = 90.075 gives 36.08 %.
    r.percent = 100 * partMass / whole.mass;
    // Each mass to its own decimals, so that the working adds up as shown.
    const int partDecimals = part.massDecimals;
    const int wholeDecimals = whole.massDecimals;
    r.working.steps.push_back(MolarMassStep(whole, wholeDecimals));
    r.working.steps.push_back(MolarMassStep(part, partDecimals));
    r.working.steps.push_back(std::to_string(r.count) + " " + partText + ": " +
                              std::to_string(r.count) + " x " +
                              MolarMassShown(part.mass, partDecimals) + " = " +
                              MolarMassShown(partMass, partDecimals) + " g/mol");
    r.working.steps.push_back("% " + partText + " = " + MolarMassShown(partMass, partDecimals) +
                              " \u00F7 " + MolarMassShown(whole.mass, wholeDecimals) +
                              " x 100 = " + FormatFixed(r.percent, 2) + " %");
    return r;
}

}  // namespace portalix::chem
