#include "chem/part_percent.h"

#include <algorithm>
#include <limits>

#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"

namespace portalix::chem {

namespace {

std::string WithoutState(const std::string& plain) {
    const size_t open = plain.rfind('(');
    if (open != std::string::npos && (plain.ends_with("(s)") || plain.ends_with("(l)") ||
                                      plain.ends_with("(g)") || plain.ends_with("(aq)")))
        return plain.substr(0, open);
    return plain;
}

// The count of `part` among the joined parts of `plain` ("CuSO4.5H2O" holds
// "5H2O"), or 0.
int64_t JoinedCount(const std::string& plain, const std::string& part) {
    int64_t total = 0;
    size_t start = 0;
    const std::string whole = WithoutState(plain);
    while (start <= whole.size()) {
        size_t end = whole.find('.', start);
        if (end == std::string::npos) end = whole.size();
        const std::string piece = whole.substr(start, end - start);
        size_t digits = 0;
        while (digits < piece.size() && piece[digits] >= '0' && piece[digits] <= '9') ++digits;
        if (start > 0 && piece.substr(digits) == part)
            total += digits ? std::stoll(piece.substr(0, std::min<size_t>(digits, 12))) : 1;
        start = end + 1;
    }
    return total;
}

// How many whole copies of `part`'s atoms `whole` holds.
int64_t AtomsCount(const Formula& whole, const Formula& part) {
    int64_t copies = std::numeric_limits<int64_t>::max();
    for (const AtomCount& p : part.atoms) {
        int64_t have = 0;
        for (const AtomCount& w : whole.atoms)
            if (w.element == p.element) have = w.count;
        copies = std::min(copies, have / p.count);
    }
    return part.atoms.empty() ? 0 : copies;
}

}  // namespace

Result<PartPercent> PercentOfPart(const Formula& whole, const Formula& part) {
    if (whole.IsElectron() || part.IsElectron() || part.atoms.empty())
        return ChemError{"the part is a formula of atoms (H2O, SO4, O)", 0};
    PartPercent r;
    const std::string partText = WithoutState(part.plain);
    r.count = JoinedCount(whole.plain, partText);
    if (r.count == 0) {
        r.count = AtomsCount(whole, part);
        if (r.count == 0) return ChemError{whole.plain + " holds no " + partText, 0};
        r.working.notes.push_back(partText + " counted " + std::to_string(r.count) +
                                  " times: as often as the atoms of " + whole.plain + " hold it");
    }
    const double partMass = static_cast<double>(r.count) * part.mass;
    r.percent = 100 * partMass / whole.mass;
    r.working.steps.push_back(MolarMassStep(whole));
    r.working.steps.push_back(MolarMassStep(part));
    r.working.steps.push_back(std::to_string(r.count) + " " + partText + ": " +
                              std::to_string(r.count) + " x " + MolarMassShown(part.mass) + " = " +
                              MolarMassShown(partMass) + " g/mol");
    r.working.steps.push_back("% " + partText + " = " + MolarMassShown(partMass) + " \u00F7 " +
                              MolarMassShown(whole.mass) + " x 100 = " + FormatFixed(r.percent, 2) +
                              " %");
    return r;
}

}  // namespace portalix::chem
