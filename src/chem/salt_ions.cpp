/*
 * Splits a neutral formula into one cation and one anion and turns the salt's concentration into
 * one for each ion. The cation is read from the start of the written formula, its atoms are taken
 * out, and what remains has to be a whole number of equal anions. The charges must then cancel
 * exactly; where the cation has no fixed charge, the anion settles it. Each refusal comes before
 * the caller's working is touched, so a refused salt leaves no steps or notes behind.
 */
#include "chem/salt_ions.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "chem/elements.h"
#include "chem/oxidation_ions.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

namespace {

// The usual charge of a cation that has one.
std::optional<int> FixedCharge(std::string_view symbol) {
    for (std::string_view one : {"Li", "Na", "K", "Rb", "Cs", "Ag"})
        if (symbol == one) return 1;
    for (std::string_view two : {"Be", "Mg", "Ca", "Sr", "Ba", "Zn"})
        if (symbol == two) return 2;
    if (symbol == "Al") return 3;
    return std::nullopt;
}

// The charge of a single-element anion in solution.
std::optional<int> AnionCharge(std::string_view symbol) {
    for (std::string_view halogen : {"F", "Cl", "Br", "I"})
        if (symbol == halogen) return -1;
    // Oxide and nitride ions do not last in water.
    if (symbol == "S") return -2;
    return std::nullopt;
}

// A charge of one is written without its digit: Cl with -1 becomes Cl^-, SO4 with -2 becomes
// SO4^2-.
std::string Charged(std::string name, int charge) {
    const int size = charge < 0 ? -charge : charge;
    return name + "^" + (size > 1 ? std::to_string(size) : "") + (charge < 0 ? "-" : "+");
}

int64_t CountOf(const std::vector<AtomCount>& atoms, ElementId element) {
    for (const AtomCount& a : atoms)
        if (a.element == element) return a.count;
    return 0;
}

ChemError NoSplit(const Formula& salt) {
    return {salt.plain +
                " does not split into a known cation and one known anion: its ions are not "
                "worked out",
            0};
}

}  // namespace

Result<std::vector<SaltIon>> SaltIons(const Formula& salt, double molPerDm3, int figures,
                                      AnswerWorking& working) {
    if (salt.charge != 0 || salt.atoms.size() < 2 || salt.plain.find('.') != std::string::npos)
        return NoSplit(salt);
    // The cation: NH4 as written, else the first element.
    std::vector<AtomCount> rest = salt.atoms;
    std::string cation;
    int64_t cations = 0;
    std::optional<int> cationCharge;
    const std::string& plain = salt.plain;
    const ElementId n = FindElement("N")->id, h = FindElement("H")->id;
    if (plain.rfind("NH4", 0) == 0 || plain.rfind("(NH4)", 0) == 0) {
        cations = 1;
        if (plain[0] == '(') {
            // Index 5 is just past "(NH4)", so (NH4)2SO4 reads 2 here. A bracket with no digits
            // after it counts as one ammonium.
            size_t digits = 5;
            cations = 0;
            while (digits < plain.size() && plain[digits] >= '0' && plain[digits] <= '9')
                cations = cations * 10 + (plain[digits++] - '0');
            if (cations == 0) cations = 1;
        }
        cation = "NH4";
        cationCharge = 1;
        // Only the ammonium's own N and H come off, because the anion may hold the same elements:
        // NH4NO3 is left with one N and three O. An element that falls to zero is dropped, so that
        // it cannot spoil the match with a known ion.
        for (AtomCount& a : rest) {
            if (a.element == n) a.count -= cations;
            if (a.element == h) a.count -= 4 * cations;
        }
        std::erase_if(rest, [](const AtomCount& a) { return a.count == 0; });
        if (CountOf(salt.atoms, h) < 4 * cations) return NoSplit(salt);
    } else {
        // The first element as written (atoms are in Hill order: FeCl3 is Cl3Fe).
        const Element* e = nullptr;
        // The two-letter symbol is tried first, or CaCl2 would be read as carbon. One letter is
        // the fallback when the pair is no element.
        if (plain.size() >= 2 && plain[1] >= 'a' && plain[1] <= 'z')
            e = FindElement(plain.substr(0, 2));
        if (!e) e = FindElement(plain.substr(0, 1));
        if (!e) return NoSplit(salt);
        cation = std::string(e->symbol);
        cations = CountOf(salt.atoms, e->id);
        // Stays empty for a metal such as iron, whose charge is worked out from the anion further
        // down.
        cationCharge = FixedCharge(e->symbol);
        std::erase_if(rest, [&](const AtomCount& a) { return a.element == e->id; });
    }
    if (rest.empty()) return NoSplit(salt);
    for (const AtomCount& a : rest)
        if (a.count < 0) return NoSplit(salt);

    // The anion, and how many of it balance the cations' charge.
    std::string anion;
    int anionCharge = 0;
    int64_t anions = 0;
    if (rest.size() == 1) {
        const Element& e = ElementById(rest.front().element);
        auto charge = AnionCharge(e.symbol);
        if (!charge) return NoSplit(salt);
        anion = std::string(e.symbol);
        anionCharge = *charge;
        anions = rest.front().count;
    } else {
        // Looks for the smallest k that divides the remaining atoms into k equal known anions. For
        // Al2(SO4)3 the rest is S3O12: k = 1 matches no sulfate, k = 2 does not divide 3 sulfurs,
        // and k = 3 gives SO4.
        for (int64_t k = 1; k <= 12 && anion.empty(); ++k) {
            std::vector<AtomCount> one = rest;
            bool whole = true;
            for (AtomCount& a : one) {
                whole = whole && a.count % k == 0;
                a.count /= k;
            }
            if (!whole) continue;
            for (const KnownIon* ion : FindIons(SortedAtoms(one), "")) {
                if (ion->charge >= 0) continue;
                // The negative charge the cations must cancel. With a fixed cation charge this
                // also chooses between ions of the same atoms: K2MnO4 needs a total of 2, which
                // fits MnO4^2- and not MnO4^-. Without one, the total must at least share out
                // evenly among the cations.
                const int64_t total = -ion->charge * k;
                if (cationCharge ? *cationCharge * cations != total : total % cations != 0)
                    continue;
                // The charge is cut off the name because Charged writes it again for the result.
                anion = ion->plain.substr(0, ion->plain.find('^'));
                anionCharge = ion->charge;
                anions = k;
                break;
            }
        }
        if (anion.empty()) return NoSplit(salt);
    }
    const int64_t total = -anionCharge * anions;
    if (!cationCharge) {
        // Fe2(SO4)3 has a total of 6 over 2 cations, so iron is 3+. An uneven share or a charge
        // above 4 is refused.
        if (total % cations != 0 || total / cations > 4) return NoSplit(salt);
        cationCharge = static_cast<int>(total / cations);
    }
    // Needed for a single-element anion with a fixed cation charge, which nothing has compared
    // yet: NaCl2 would have 1 against 2 and is refused here.
    if (*cationCharge * cations != total) return NoSplit(salt);

    std::vector<SaltIon> ions = {
        {Charged(cation, *cationCharge), *cationCharge, cations, cations * molPerDm3},
        {Charged(anion, anionCharge), anionCharge, anions, anions * molPerDm3}};
    // The steps are built apart and then appended, so whatever the caller already put in the
    // working stays ahead of them. The returned concentrations come from the plain products above,
    // not from these rounded figures.
    const std::vector<std::string> own =
        BuildWorking(figures, [&](WorkingNumbers& numbers, std::vector<std::string>& out) {
            const ShownNumber c = numbers.Carried({molPerDm3, molPerDm3});
            for (const SaltIon& ion : ions) {
                const ShownNumber count = WorkingNumbers::Exact(std::to_string(ion.count),
                                                                static_cast<double>(ion.count));
                out.push_back("c(" + ion.plain + ") = " + count.text + " x " + c.text +
                              " mol/dm3 = " + numbers.Result(count * c).text + " mol/dm3");
            }
        });
    working.steps.insert(working.steps.end(), own.begin(), own.end());
    working.notes.push_back(salt.plain + " taken as fully dissociated: " + std::to_string(cations) +
                            " " + ions[0].plain + " and " + std::to_string(anions) + " " +
                            ions[1].plain + " in each formula unit");
    return ions;
}

}  // namespace portalix::chem
