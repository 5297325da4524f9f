/*
 * Works out the oxidation states in a formula, along with the steps that justify them.
 * OxidationStates takes the formula part by part and hands one unit of a part to PartSites, which
 * tries the table of known ions, then IonicStates, then the general rules. IonicStates turns the
 * written pieces into Unit values and solves at most one unknown from the charge balance. The
 * sites that come back are scaled by the part's multiplier, averaged per element and summed
 * against the formula's charge before the result is marked as assigned. A stage that cannot decide
 * gives back nothing or a reason.
 */
#include "chem/oxidation.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "chem/oxidation_elements.h"
#include "chem/oxidation_ions.h"
#include "chem/oxidation_parts.h"
#include "chem/oxidation_rules.h"

namespace portalix::chem {

namespace {

constexpr ElementId kNitrogen = 7;

// One ion or group of a part split by what it is made of: states it knows,
// and at most one element whose state the sum of the whole must give.
struct Unit {
    // Kept apart from the atom counts, which stay per one unit until IonicStates multiplies them
    // out at its end.
    int64_t count = 1;
    std::vector<ElementState> sites;  // atoms per one unit
    // Zero means that nothing in the unit is left to solve for.
    ElementId unknown = 0;
    int64_t unknownAtoms = 0;
    // Filled by ComplexUnit alone, so IonicStates also reads an empty place as "not the metal of a
    // complex".
    std::string unknownPlace;
    std::vector<const KnownIon*> choices;  // one of these, as the charge left decides
    std::vector<std::string> notes;
    bool ligand = false;  // a neutral molecule bound to a metal: Fe(CO)5, Cu(NH3)4SO4
};

// Turns the table's sites for one ion into states for one ion; a site without a position of its
// own takes the ion's plain text as its place, which PartSites later compares against.
std::vector<ElementState> SitesOf(const KnownIon& ion, const std::string& rule) {
    std::vector<ElementState> sites;
    for (const IonSite& s : ion.sites) {
        ElementState e;
        e.element = s.element;
        e.state = OxidationState::Of(s.numerator, s.denominator);
        e.atoms = s.atoms;
        e.rule = rule;
        e.place = s.where.empty() ? ion.plain : std::string(s.where);
        sites.push_back(e);
    }
    return sites;
}

// A charge of 0 marks the unit as a ligand, which later lets a bare metal beside it have a state
// of zero or below.
Unit IonUnit(const KnownIon& ion, int64_t count) {
    Unit u;
    u.count = count;
    u.sites = SitesOf(ion, ion.name + " " + ion.plain);
    u.ligand = ion.charge == 0;
    if (!ion.note.empty()) u.notes.push_back(ion.note);
    return u;
}

// The charge the sites add up to. It divides before multiplying, so it is exact only where the
// denominator divides the atom count: 3 atoms at +8/3 give 3 / 3 * 8 = 8, but 1 atom at +8/3 would
// give 0. Fractional states must therefore come with their full count.
int64_t ShareOf(const std::vector<ElementState>& sites) {
    int64_t sum = 0;
    for (const ElementState& s : sites) sum += s.atoms / s.state.denominator * s.state.numerator;
    return sum;
}

// The count has to match exactly, so N2 or H3 does not pass for the N or H4 of ammonium.
bool IsSymbol(const WrittenPiece& p, ElementId element, int64_t count) {
    return !p.IsGroup() && p.element == element && p.count == count;
}

// An anion, a ligand or a halide: a group, or a run of symbols.
std::optional<Unit> AnionUnit(const std::vector<WrittenPiece>& pieces, int64_t count, bool ligand) {
    const std::vector<AtomCount> atoms = AtomsOf(pieces);
    std::vector<const KnownIon*> found;
    for (const KnownIon* ion : FindIons(atoms, PiecesText(pieces)))
        if (ion->charge < 0 || (ligand && ion->charge == 0 && !ion->pairOfAtoms))
            found.push_back(ion);
    // An ion marked as a pair of atoms goes through the choices even when it is the sole match, so
    // that it is accepted only if the remaining charge agrees with it.
    const bool pairs = std::any_of(found.begin(), found.end(),
                                   [](const KnownIon* ion) { return ion->pairOfAtoms; });
    if (found.size() == 1 && !pairs) return IonUnit(*found[0], count);
    if (!found.empty()) {
        Unit u;
        u.count = count;
        u.choices = found;
        return u;
    }
    // Several symbols that match no ion are refused rather than guessed at; a single non-metal can
    // still be a halide or be left to the sum.
    if (pieces.size() != 1 || pieces[0].IsGroup()) return std::nullopt;
    const WrittenPiece& symbol = pieces[0];
    if (IsMetal(symbol.element)) return std::nullopt;
    Unit u;
    u.count = count;
    if (IsHalogen(symbol.element)) {
        ElementState halide;
        halide.element = symbol.element;
        halide.state = OxidationState::Of(-1);
        halide.atoms = symbol.count;
        // ComplexUnit recognises this rule by its opening words "a halide", so the two wordings
        // must change together.
        halide.rule = "a halide is -1";
        halide.place = std::string(ElementById(symbol.element).symbol) + "^-";
        u.sites.push_back(halide);
        return u;
    }
    // Any other lone non-metal becomes the unknown, which works out only if no other unit needs
    // the sum as well.
    u.unknown = symbol.element;
    u.unknownAtoms = symbol.count;
    return u;
}

// A complex [M L...]: its metal first, then ligands the table knows.
std::optional<Unit> ComplexUnit(const WrittenPiece& group) {
    const std::vector<WrittenPiece>& inside = group.inside;
    // The metal must be the first piece inside the bracket, since it is the one element whose
    // state is left open.
    if (inside.empty() || inside[0].IsGroup() || !IsMetal(inside[0].element)) return std::nullopt;
    Unit u;
    u.count = group.count;
    u.unknown = inside[0].element;
    u.unknownAtoms = inside[0].count;
    // The place names one complex, so the copy drops the count: the iron of Fe4[Fe(CN)6]3 is
    // placed in "[Fe(CN)6]", without the 3.
    WrittenPiece bare = group;
    bare.count = 1;
    u.unknownPlace = PieceText(bare);
    for (size_t i = 1; i < inside.size(); ++i) {
        std::optional<Unit> ligand;
        // A bracketed ligand carries its count on the group, as in (CN)6. A bare symbol such as
        // Cl4 already has its count in the atoms, so it is passed with 1 to avoid counting it
        // twice. Bare symbols are read one at a time, so a ligand of several elements is matched
        // only when bracketed.
        if (inside[i].IsGroup())
            ligand = AnionUnit(inside[i].inside, inside[i].count, true);
        else
            ligand = AnionUnit({inside[i]}, 1, true);
        // The metal already uses up the unit's single unknown, so a ligand whose state is still
        // open makes the whole complex undecidable.
        if (!ligand || ligand->unknown || !ligand->choices.empty()) return std::nullopt;
        // Sites are held per one complex, hence the ligand count goes in here and the count of the
        // complex is left for later: six CN give 6 C and 6 N.
        for (ElementState s : ligand->sites) {
            s.atoms *= ligand->count;
            if (!s.rule.starts_with("a halide")) s.rule = "ligand " + s.rule;
            u.sites.push_back(s);
        }
        u.notes.insert(u.notes.end(), ligand->notes.begin(), ligand->notes.end());
    }
    return u;
}

// A cation at pieces[at]: a metal, ammonium (NH4 or (NH4)n), a complex, or
// the acid hydrogen of an acid written first (HNO3) or last (CH3COOH).
std::optional<Unit> CationUnit(const std::vector<WrittenPiece>& pieces, size_t at, bool acidH,
                               size_t& used) {
    const WrittenPiece& p = pieces[at];
    // Tells the caller how many pieces to step over; it stays 1 except for an unbracketed NH4,
    // which spans two.
    used = 1;
    if (p.IsGroup()) {
        if (p.open == '[') return ComplexUnit(p);
        // A round bracket is taken as a cation only if exactly one known ion of charge +1 fits;
        // anything else is left for AddAnions to read.
        const auto found = FindIons(AtomsOf(p.inside), PiecesText(p.inside), 1);
        if (found.size() == 1) return IonUnit(*found[0], p.count);
        return std::nullopt;
    }
    if (IsSymbol(p, kNitrogen, 1) && at + 1 < pieces.size() &&
        IsSymbol(pieces[at + 1], kHydrogen, 4)) {
        used = 2;
        // The .at(0) relies on the table holding NH4 with charge +1.
        return IonUnit(*FindIons(AtomsOf({p, pieces[at + 1]}), "NH4", 1).at(0), 1);
    }
    Unit u;
    ElementState e;
    e.element = p.element;
    e.atoms = p.count;
    // Hydrogen counts as a cation only where the caller says its position is that of an acid
    // hydrogen; otherwise it fails the metal test below and ends the run of cations.
    if (IsHydrogenIsotope(p.element) && acidH) {
        e.state = OxidationState::Of(1);
        e.rule = "H is +1";
    } else if (!IsMetal(p.element)) {
        return std::nullopt;
    } else if (const auto fixed = FixedMetalState(p.element)) {
        e.state = OxidationState::Of(*fixed);
        e.rule = std::string(ElementById(p.element).symbol) + " is " + e.state.Text() +
                 " in its compounds";
    } else {
        // A metal without one fixed state is left to the charge balance.
        u.unknown = p.element;
        u.unknownAtoms = p.count;
        return u;
    }
    u.sites.push_back(e);
    return u;
}

// The anions after the cations: each group, and each run of symbols.
bool AddAnions(const std::vector<WrittenPiece>& pieces, size_t from, size_t to,
               std::vector<Unit>& units) {
    size_t i = from;
    while (i < to) {
        std::optional<Unit> unit;
        if (pieces[i].IsGroup()) {
            if (pieces[i].open == '[') {
                unit = ComplexUnit(pieces[i]);
            } else {
                // A bracket may hold a neutral ligand: Fe(CO)5, Cu(NH3)4SO4.
                unit = AnionUnit(pieces[i].inside, pieces[i].count, true);
            }
            ++i;
        } else {
            // Neighbouring symbols are looked up together, since an unbracketed ion such as the
            // SO4 of a sulfate is spread over several pieces. The run goes in with ligand off, so
            // neutral molecules are accepted only in brackets.
            size_t end = i;
            while (end < to && !pieces[end].IsGroup()) ++end;
            unit = AnionUnit({pieces.begin() + static_cast<std::ptrdiff_t>(i),
                              pieces.begin() + static_cast<std::ptrdiff_t>(end)},
                             1, false);
            i = end;
        }
        if (!unit) return false;
        units.push_back(std::move(*unit));
    }
    return true;
}

// The part as cations and anions the table knows, the sum giving the one
// state left; none where it is not made so.
std::optional<PartStates> IonicStates(const std::vector<WrittenPiece>& pieces, int64_t charge) {
    std::vector<Unit> units;
    size_t at = 0, used = 0;
    bool complex = false;
    while (at < pieces.size()) {
        // Hydrogen is accepted as acid hydrogen in the first position only, and not when it is the
        // sole piece.
        auto cation = CationUnit(pieces, at, at == 0 && pieces.size() > 1, used);
        if (!cation) break;
        complex = complex || (pieces[at].IsGroup() && pieces[at].open == '[');
        units.push_back(std::move(*cation));
        at += used;
    }
    size_t end = pieces.size();
    if (units.empty() && pieces.size() > 1) {
        // The cation written last: CH3COONa, CH3COOH, CH3COONH4.
        const size_t last = pieces.size() - 1;
        // Ammonium at the end covers two pieces, so the anion has to stop one piece earlier.
        const bool nh4 = last >= 1 && IsSymbol(pieces[last - 1], kNitrogen, 1) &&
                         IsSymbol(pieces[last], kHydrogen, 4);
        const size_t start = nh4 ? last - 1 : last;
        const bool acidH = IsSymbol(pieces[last], kHydrogen, 1);
        auto cation = CationUnit(pieces, start, acidH, used);
        // A cation written last must have a known state; a metal of variable state here leaves the
        // part to the rules.
        if (!cation || cation->unknown) return std::nullopt;
        end = start;
        if (!AddAnions(pieces, 0, end, units)) return std::nullopt;
        units.push_back(std::move(*cation));
        at = end;
    } else {
        // A part made up of cations alone has nothing to balance them, unless a complex brings its
        // own ligands.
        if (units.empty() || (at == pieces.size() && !complex)) return std::nullopt;
        if (!AddAnions(pieces, at, end, units)) return std::nullopt;
    }
    if (units.size() < 2 && !complex) return std::nullopt;

    // Points into `units`, so nothing may be added to that vector from here on.
    Unit* left = nullptr;
    int64_t known = 0;
    for (Unit& u : units) {
        // The known sites count even in a unit that also holds an unknown, such as the ligands
        // around a complex's metal.
        known += u.count * ShareOf(u.sites);
        if (!u.unknown && u.choices.empty()) continue;
        if (left) return std::nullopt;  // two states for one sum
        left = &u;
    }
    PartStates out;
    if (left && !left->choices.empty()) {
        // The charge left picks the ion: O2 is peroxide beside 2 Na^+, superoxide beside K^+.
        const int64_t rest = charge - known;
        if (rest % left->count != 0) return std::nullopt;
        const KnownIon* chosen = nullptr;
        for (const KnownIon* ion : left->choices)
            if (ion->charge == rest / left->count) chosen = ion;
        if (!chosen) return std::nullopt;
        *left = IonUnit(*chosen, left->count);
    } else if (left) {
        // The remaining charge is shared evenly over the unknown atoms in every copy of the unit,
        // so a fractional result is possible.
        const int64_t atoms = left->count * left->unknownAtoms;
        const OxidationState s = OxidationState::Of(charge - known, atoms);
        // A balance that comes out beyond the element's range means the split into ions was wrong,
        // and PartSites goes on to the rules.
        if (s.Value() > HighestState(left->unknown) || s.Value() < LowestState(left->unknown))
            return std::nullopt;
        const bool ligands =
            std::any_of(units.begin(), units.end(), [](const Unit& u) { return u.ligand; });
        // A simple metal cation has to come out positive. Zero or less is accepted inside a
        // complex or beside a neutral ligand: Fe(CO)5 leaves 0 / 1 = 0 for the iron.
        if (IsMetal(left->unknown) && left->unknownPlace.empty() && !ligands && s.Value() <= 0)
            return std::nullopt;
        ElementState e;
        e.element = left->unknown;
        e.state = s;
        e.atoms = left->unknownAtoms;
        e.place = left->unknownPlace;
        e.rule = "the sum equals the charge";
        // Several atoms sharing one solved state may really differ. For a metal this is flagged
        // only when the share is fractional: +6 over 2 atoms gives a plain +3, while +8 over 3
        // gives +8/3 and is marked as an average.
        e.average = atoms > 1 && (!IsMetal(left->unknown) || s.denominator != 1);
        // Placed first so that a complex lists its metal ahead of its ligands.
        left->sites.insert(left->sites.begin(), e);
        left->unknown = 0;
    } else if (known != charge) {
        return std::nullopt;
    }
    for (const Unit& u : units) {
        for (ElementState s : u.sites) {
            // Per-unit atoms become atoms of the whole part. This must precede the ShareOf check
            // below, because the solved state's denominator is sure to divide only the full count.
            s.atoms *= u.count;
            out.sites.push_back(s);
        }
        for (const std::string& note : u.notes)
            if (std::find(out.notes.begin(), out.notes.end(), note) == out.notes.end())
                out.notes.push_back(note);
    }
    if (ShareOf(out.sites) != charge) return std::nullopt;
    out.assigned = true;
    return out;
}

// Each element once, in the order first written, with its whole count.
std::vector<AtomCount> AtomsInOrder(const std::vector<WrittenPiece>& pieces, int64_t times,
                                    std::vector<AtomCount>& atoms) {
    for (const WrittenPiece& p : pieces) {
        if (p.IsGroup()) {
            AtomsInOrder(p.inside, times * p.count, atoms);
            continue;
        }
        auto it = std::find_if(atoms.begin(), atoms.end(),
                               [&](const AtomCount& a) { return a.element == p.element; });
        if (it == atoms.end())
            atoms.push_back({p.element, p.count * times});
        else
            it->count += p.count * times;
    }
    return atoms;
}

// Counts written symbols, not atoms, at any depth of brackets: Fe stands in 2 places in
// Fe4[Fe(CN)6]3.
int PlacesWritten(const std::vector<WrittenPiece>& pieces, ElementId element) {
    int places = 0;
    for (const WrittenPiece& p : pieces)
        places += p.IsGroup() ? PlacesWritten(p.inside, element) : p.element == element;
    return places;
}

PartStates PartSites(const WrittenPart& part, int64_t charge) {
    const std::vector<AtomCount> atoms = AtomsOf(part.pieces);
    // The whole part a known ion or molecule: NH4^+, SO4^2-, H2O, O2^-.
    const auto whole = FindIons(atoms, part.text, static_cast<int>(charge));
    // Two or more matches are ambiguous, so they are passed on to the stages below just like no
    // match.
    if (whole.size() == 1) {
        const Unit u = IonUnit(*whole[0], 1);
        PartStates out;
        out.assigned = true;
        out.sites = u.sites;
        out.notes = u.notes;
        // Positions inside the ion keep their names; only the fallback place set by SitesOf is
        // dropped.
        for (ElementState& s : out.sites)
            if (s.place == whole[0]->plain) s.place.clear();  // the whole, not a place in it
        return out;
    }
    const bool hydrogen = std::all_of(atoms.begin(), atoms.end(), [](const AtomCount& a) {
        return IsHydrogenIsotope(a.element);
    });
    if (!hydrogen)  // HD is an element, not H^+ and D^-
        if (auto ionic = IonicStates(part.pieces, charge)) return *ionic;
    std::vector<AtomCount> inOrder;
    // The call also fills inOrder, which the loop below uses to name the first element written
    // more than once.
    PartStates states = RuleStates(AtomsInOrder(part.pieces, 1, inOrder), charge);
    // The rules give one state to all atoms of an element: where it is
    // written in two places that may differ (Fe4[Fe(CN)6]3), say that.
    if (!states.assigned)
        for (const AtomCount& a : inOrder)
            if (PlacesWritten(part.pieces, a.element) > 1) {
                states.reason = "cannot be assigned by the rules: " +
                                std::string(ElementById(a.element).symbol) +
                                " is written in more than one place, and the places may hold "
                                "different states";
                break;
            }
    return states;
}

std::string AtomsText(int64_t atoms, ElementId element) {
    return std::to_string(atoms) + " " + std::string(ElementById(element).symbol) + " atoms";
}

}  // namespace

std::string OxidationState::Text() const {
    if (numerator == 0) return "0";
    std::string text = numerator > 0 ? "+" : "-";
    text += std::to_string(numerator > 0 ? numerator : -numerator);
    if (denominator != 1) text += "/" + std::to_string(denominator);
    return text;
}

// Cross-multiplying keeps the order only with positive denominators, which Of provides: +5/2 is
// below +8/3 because 5 * 3 = 15 is less than 8 * 2 = 16.
bool OxidationState::Below(const OxidationState& other) const {
    // Cross products of a trillion-atom average pass 64 bits.
    __extension__ using Wide = __int128;
    return Wide{numerator} * other.denominator < Wide{other.numerator} * denominator;
}

// Gives lowest terms with the sign on the numerator, so that equal states have equal fields: -6/4
// becomes -3/2, 6/2 becomes 3/1 and 0/5 becomes 0/1. The denominator must not be zero.
OxidationState OxidationState::Of(int64_t numerator, int64_t denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const int64_t g = std::gcd(numerator, denominator);
    return g > 1 ? OxidationState{numerator / g, denominator / g}
                 : OxidationState{numerator, denominator};
}

// Sites with the same state are merged and their atoms added; the place and rule kept are those of
// the first such site.
std::vector<ElementState> OxidationResult::StatesOf(ElementId element) const {
    std::vector<ElementState> distinct;
    for (const ElementState& s : sites) {
        if (s.element != element) continue;
        auto same = std::find_if(distinct.begin(), distinct.end(),
                                 [&](const ElementState& d) { return d.state == s.state; });
        if (same == distinct.end())
            distinct.push_back(s);
        else
            same->atoms += s.atoms;
    }
    return distinct;
}

// Takes the element order from the averaged states but prints the separate ones, naming places
// only when an element has more than one state.
std::string StatesText(const OxidationResult& result) {
    std::string text;
    for (const ElementState& e : result.states) {
        text += (text.empty() ? "" : ", ") + std::string(ElementById(e.element).symbol) + " ";
        const std::vector<ElementState> distinct = result.StatesOf(e.element);
        for (size_t i = 0; i < distinct.size(); ++i) {
            text += (i > 0 ? " and " : "") + distinct[i].state.Text();
            if (distinct.size() > 1 && !distinct[i].place.empty())
                text += " (" + distinct[i].place + ")";
        }
    }
    return text;
}

OxidationResult OxidationStates(const Formula& formula) {
    OxidationResult result;
    if (formula.IsElectron() || formula.atoms.empty()) {
        result.reason = "the electron has no oxidation state";
        return result;
    }
    const std::vector<WrittenPart> parts = WrittenParts(formula);
    std::vector<std::string> notes;
    for (size_t k = 0; k < parts.size(); ++k) {
        const WrittenPart& part = parts[k];
        // The first part carries the formula's whole charge; later parts are solved as neutral.
        const int64_t charge = k == 0 ? formula.charge : 0;
        PartStates states;
        // The charge must split into whole numbers over the copies of the part, since PartSites
        // solves just one copy.
        if (charge % part.multiplier != 0)
            states.reason = "cannot be assigned by the rules: the charge does not divide among " +
                            std::to_string(part.multiplier) + " x " + part.text;
        else
            states = PartSites(part, charge / part.multiplier);
        if (!states.assigned) {
            result.reason = states.reason;
            if (parts.size() > 1) result.reason += " (in " + part.text + ")";
            return result;
        }
        for (ElementState s : states.sites) {
            // Back from one copy to all of them: 5H2O yields 10 H and 5 O.
            s.atoms *= part.multiplier;
            if (k > 0) {
                // Water of crystallisation and other molecules after the dot are neutral.
                s.place = part.text;
                s.rule = part.text + " after the dot is neutral";
            }
            result.sites.push_back(s);
        }
        for (const std::string& note : states.notes)
            if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
    }
    if (parts.size() > 1)
        notes.push_back("what follows the dot is neutral: its H is +1 and its O -2");

    // The mean of each element, and what it means.
    std::vector<ElementId> order;
    for (const ElementState& s : result.sites)
        if (std::find(order.begin(), order.end(), s.element) == order.end())
            order.push_back(s.element);
    std::string check;
    int64_t total = 0;
    for (const ElementState& s : result.sites) {
        // The same divide-first share as in ShareOf, here with the multiplier already in the atom
        // count.
        const int64_t share = s.atoms / s.state.denominator * s.state.numerator;
        total += share;
        result.working.steps.push_back(StateWithSymbol(s.element, s.state) +
                                       (s.place.empty() ? "" : " in " + s.place) + " (" + s.rule +
                                       ")");
        // Builds the left side of the closing check: with 2 Fe at +3 and 3 O at -2 it reads "2 x
        // (+3) + 3 x (-2)", and the total is 0.
        check += (check.empty() ? "" : " + ") +
                 (s.atoms != 1 ? std::to_string(s.atoms) + " x " : "") + "(" + s.state.Text() + ")";
    }
    for (ElementId element : order) {
        const std::vector<ElementState> distinct = result.StatesOf(element);
        int64_t atoms = 0, sum = 0;
        for (const ElementState& s : distinct) {
            atoms += s.atoms;
            sum += s.atoms / s.state.denominator * s.state.numerator;
        }
        // Starts from the first distinct state, so an element with a single state keeps that
        // state's rule and average flag.
        ElementState mean = distinct[0];
        mean.atoms = atoms;
        // One N at -3 and one at +5 sum to 2 over 2 atoms, a mean of +1 that neither atom has;
        // hence the note added below.
        mean.state = OxidationState::Of(sum, atoms);
        mean.place.clear();
        const std::string symbol(ElementById(element).symbol);
        if (distinct.size() > 1) {
            mean.average = true;
            mean.rule = "the average of its places";
            std::string places;
            for (size_t i = 0; i < distinct.size(); ++i)
                places += std::string(i == 0                     ? ""
                                      : i + 1 == distinct.size() ? " and "
                                                                 : ", ") +
                          distinct[i].state.Text() +
                          (distinct[i].place.empty() ? "" : " in " + distinct[i].place);
            notes.push_back(symbol + " is " + places + "; " + mean.state.Text() +
                            " is only their average");
        } else if (distinct[0].average) {
            notes.push_back(StateWithSymbol(element, mean.state) + " is the average over its " +
                            AtomsText(atoms, element) +
                            (mean.state.denominator != 1
                                 ? ": they cannot all have one whole-number state"
                                 : ": the formula alone does not show whether they differ"));
        }
        result.states.push_back(mean);
    }
    // Guards the whole formula, whichever stage supplied the states. On a mismatch the sites,
    // means and steps gathered so far are dropped, so the result carries just the reason.
    if (total != formula.charge) {
        result.states.clear();
        result.sites.clear();
        result.working = {};
        result.reason = "cannot be assigned by the rules: they give a sum of " +
                        OxidationState::Of(total).Text() + ", not the charge " +
                        OxidationState::Of(formula.charge).Text();
        return result;
    }
    result.working.notes = notes;
    result.working.steps.push_back("check: " + check + " = " + OxidationState::Of(total).Text());
    result.assigned = true;
    return result;
}

}  // namespace portalix::chem
