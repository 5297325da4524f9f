/*
 * Looks up school substances in one fixed table of names and formulas, and judges whether a text
 * has the shape of a name at all. A lookup first brings the typed name to the table's spelling,
 * then compares it whole with the entries in turn. The shape test does not consult the table, so
 * it also accepts names that are unknown or misspelt; a caller can look a text up first and use
 * the shape test to word the failure. The table is constant, and the formulas handed out point
 * into it.
 */
#include "chem/substance_names.h"

#include <string>

namespace portalix::chem {

namespace {

// Where the formulas come from: the IUPAC recommendations (Nomenclature of
// Inorganic Chemistry 2005 for the salts, acids, oxides and elements;
// Nomenclature of Organic Chemistry 2013 for the carbon compounds) and the
// formulas printed in school examination boards' data sheets for the common
// names (limestone, baking soda).  Organic compounds are written with their
// groups (CH3COOH, C2H5OH) as school books write them; the molar mass is the
// same as for the molecular formula.  Elements are the substance as found
// (O2, Cl2, O3; He; metals and carbon as their symbol).
constexpr SubstanceName kNames[] = {
    // Elements
    {"hydrogen", "H2"},
    {"oxygen", "O2"},
    {"ozone", "O3"},
    {"nitrogen", "N2"},
    {"fluorine", "F2"},
    {"chlorine", "Cl2"},
    {"bromine", "Br2"},
    {"iodine", "I2"},
    {"helium", "He"},
    {"neon", "Ne"},
    {"argon", "Ar"},
    {"krypton", "Kr"},
    {"xenon", "Xe"},
    {"carbon", "C"},
    {"graphite", "C"},
    {"diamond", "C"},
    {"sulfur", "S"},
    {"silicon", "Si"},
    {"boron", "B"},
    {"lithium", "Li"},
    {"sodium", "Na"},
    {"potassium", "K"},
    {"rubidium", "Rb"},
    {"cesium", "Cs"},
    {"beryllium", "Be"},
    {"magnesium", "Mg"},
    {"calcium", "Ca"},
    {"strontium", "Sr"},
    {"barium", "Ba"},
    {"aluminum", "Al"},
    {"titanium", "Ti"},
    {"chromium", "Cr"},
    {"manganese", "Mn"},
    {"iron", "Fe"},
    {"cobalt", "Co"},
    {"nickel", "Ni"},
    {"copper", "Cu"},
    {"zinc", "Zn"},
    {"silver", "Ag"},
    {"tin", "Sn"},
    {"platinum", "Pt"},
    {"gold", "Au"},
    {"mercury", "Hg"},
    {"lead", "Pb"},
    {"tungsten", "W"},
    {"uranium", "U"},
    // Water, hydrides, oxides of non-metals
    {"water", "H2O"},
    {"heavy water", "D2O"},
    {"hydrogen peroxide", "H2O2"},
    {"ammonia", "NH3"},
    {"hydrazine", "N2H4"},
    {"carbon dioxide", "CO2"},
    {"carbon monoxide", "CO"},
    {"sulfur dioxide", "SO2"},
    {"sulfur trioxide", "SO3"},
    {"nitrogen monoxide", "NO"},
    {"nitric oxide", "NO"},
    {"nitrogen dioxide", "NO2"},
    {"dinitrogen monoxide", "N2O"},
    {"nitrous oxide", "N2O"},
    {"dinitrogen tetroxide", "N2O4"},
    {"silicon dioxide", "SiO2"},
    {"silica", "SiO2"},
    {"phosphorus(v) oxide", "P4O10"},
    {"sulfur hexafluoride", "SF6"},
    {"boron trifluoride", "BF3"},
    {"hydrogen sulfide", "H2S"},
    {"hydrogen chloride", "HCl"},
    {"hydrogen bromide", "HBr"},
    {"hydrogen iodide", "HI"},
    {"hydrogen fluoride", "HF"},
    {"hydrogen cyanide", "HCN"},
    // Acids
    {"hydrochloric acid", "HCl"},
    {"hydrobromic acid", "HBr"},
    {"hydrofluoric acid", "HF"},
    {"sulfuric acid", "H2SO4"},
    {"sulfurous acid", "H2SO3"},
    {"nitric acid", "HNO3"},
    {"nitrous acid", "HNO2"},
    {"phosphoric acid", "H3PO4"},
    {"carbonic acid", "H2CO3"},
    // Salts, bases and oxides of the metals
    {"sodium chloride", "NaCl"},
    {"sodium bromide", "NaBr"},
    {"sodium iodide", "NaI"},
    {"sodium fluoride", "NaF"},
    {"sodium hydroxide", "NaOH"},
    {"sodium oxide", "Na2O"},
    {"sodium peroxide", "Na2O2"},
    {"sodium hydride", "NaH"},
    {"sodium sulfide", "Na2S"},
    {"sodium carbonate", "Na2CO3"},
    {"sodium hydrogencarbonate", "NaHCO3"},
    {"sodium hydrogen carbonate", "NaHCO3"},
    {"sodium bicarbonate", "NaHCO3"},
    {"sodium sulfate", "Na2SO4"},
    {"sodium sulfite", "Na2SO3"},
    {"sodium nitrate", "NaNO3"},
    {"sodium nitrite", "NaNO2"},
    {"sodium phosphate", "Na3PO4"},
    {"sodium thiosulfate", "Na2S2O3"},
    {"sodium chlorate", "NaClO3"},
    {"sodium hypochlorite", "NaClO"},
    {"sodium cyanide", "NaCN"},
    {"sodium ethanoate", "CH3COONa"},
    {"sodium acetate", "CH3COONa"},
    {"potassium chloride", "KCl"},
    {"potassium bromide", "KBr"},
    {"potassium iodide", "KI"},
    {"potassium hydroxide", "KOH"},
    {"potassium oxide", "K2O"},
    {"potassium carbonate", "K2CO3"},
    {"potassium hydrogencarbonate", "KHCO3"},
    {"potassium sulfate", "K2SO4"},
    {"potassium sulfite", "K2SO3"},
    {"potassium nitrate", "KNO3"},
    {"potassium nitrite", "KNO2"},
    {"potassium chlorate", "KClO3"},
    {"potassium iodate", "KIO3"},
    {"potassium permanganate", "KMnO4"},
    {"potassium manganate(vii)", "KMnO4"},
    {"potassium dichromate", "K2Cr2O7"},
    {"potassium dichromate(vi)", "K2Cr2O7"},
    {"potassium cyanide", "KCN"},
    {"lithium chloride", "LiCl"},
    {"lithium hydroxide", "LiOH"},
    {"lithium oxide", "Li2O"},
    {"lithium carbonate", "Li2CO3"},
    {"magnesium oxide", "MgO"},
    {"magnesium chloride", "MgCl2"},
    {"magnesium hydroxide", "Mg(OH)2"},
    {"magnesium carbonate", "MgCO3"},
    {"magnesium sulfate", "MgSO4"},
    {"magnesium nitrate", "Mg(NO3)2"},
    {"calcium oxide", "CaO"},
    {"quicklime", "CaO"},
    {"calcium hydroxide", "Ca(OH)2"},
    {"slaked lime", "Ca(OH)2"},
    {"calcium carbonate", "CaCO3"},
    {"limestone", "CaCO3"},
    {"chalk", "CaCO3"},
    {"marble", "CaCO3"},
    {"calcium chloride", "CaCl2"},
    {"calcium sulfate", "CaSO4"},
    {"calcium nitrate", "Ca(NO3)2"},
    {"calcium fluoride", "CaF2"},
    {"calcium phosphate", "Ca3(PO4)2"},
    {"calcium carbide", "CaC2"},
    {"barium chloride", "BaCl2"},
    {"barium sulfate", "BaSO4"},
    {"barium hydroxide", "Ba(OH)2"},
    {"barium nitrate", "Ba(NO3)2"},
    {"aluminum oxide", "Al2O3"},
    {"alumina", "Al2O3"},
    {"aluminum chloride", "AlCl3"},
    {"aluminum hydroxide", "Al(OH)3"},
    {"aluminum sulfate", "Al2(SO4)3"},
    {"iron(ii) oxide", "FeO"},
    {"iron(iii) oxide", "Fe2O3"},
    {"magnetite", "Fe3O4"},
    {"iron(ii) sulfide", "FeS"},
    {"iron sulfide", "FeS"},
    {"iron(ii) sulfate", "FeSO4"},
    {"iron(ii) chloride", "FeCl2"},
    {"iron(iii) chloride", "FeCl3"},
    {"iron(ii) hydroxide", "Fe(OH)2"},
    {"iron(iii) hydroxide", "Fe(OH)3"},
    {"iron(iii) sulfate", "Fe2(SO4)3"},
    {"iron(iii) nitrate", "Fe(NO3)3"},
    {"ferrous oxide", "FeO"},
    {"ferrous sulfide", "FeS"},
    {"ferrous sulfate", "FeSO4"},
    {"ferrous chloride", "FeCl2"},
    {"ferrous hydroxide", "Fe(OH)2"},
    {"ferric oxide", "Fe2O3"},
    {"ferric chloride", "FeCl3"},
    {"ferric hydroxide", "Fe(OH)3"},
    {"ferric sulfate", "Fe2(SO4)3"},
    {"ferric nitrate", "Fe(NO3)3"},
    {"copper(i) oxide", "Cu2O"},
    {"copper(ii) oxide", "CuO"},
    {"copper oxide", "CuO"},
    {"copper(ii) sulfate", "CuSO4"},
    {"copper sulfate", "CuSO4"},
    {"copper(ii) sulfate pentahydrate", "CuSO4.5H2O"},
    {"copper sulfate pentahydrate", "CuSO4.5H2O"},
    {"hydrated copper(ii) sulfate", "CuSO4.5H2O"},
    {"hydrated copper sulfate", "CuSO4.5H2O"},
    {"anhydrous copper(ii) sulfate", "CuSO4"},
    {"anhydrous copper sulfate", "CuSO4"},
    {"copper(ii) carbonate", "CuCO3"},
    {"copper carbonate", "CuCO3"},
    {"copper(ii) chloride", "CuCl2"},
    {"copper(ii) nitrate", "Cu(NO3)2"},
    {"copper(ii) hydroxide", "Cu(OH)2"},
    {"copper(i) chloride", "CuCl"},
    {"copper(i) iodide", "CuI"},
    {"cupric oxide", "CuO"},
    {"cupric sulfate", "CuSO4"},
    {"cupric chloride", "CuCl2"},
    {"cupric nitrate", "Cu(NO3)2"},
    {"cupric hydroxide", "Cu(OH)2"},
    {"cupric carbonate", "CuCO3"},
    {"cuprous oxide", "Cu2O"},
    {"cuprous chloride", "CuCl"},
    {"cuprous iodide", "CuI"},
    {"zinc oxide", "ZnO"},
    {"zinc chloride", "ZnCl2"},
    {"zinc sulfate", "ZnSO4"},
    {"zinc carbonate", "ZnCO3"},
    {"zinc sulfide", "ZnS"},
    {"silver nitrate", "AgNO3"},
    {"silver chloride", "AgCl"},
    {"silver bromide", "AgBr"},
    {"silver iodide", "AgI"},
    {"silver oxide", "Ag2O"},
    {"lead(ii) oxide", "PbO"},
    {"lead(iv) oxide", "PbO2"},
    {"lead(ii) nitrate", "Pb(NO3)2"},
    {"lead nitrate", "Pb(NO3)2"},
    {"lead(ii) iodide", "PbI2"},
    {"lead iodide", "PbI2"},
    {"lead(ii) bromide", "PbBr2"},
    {"lead bromide", "PbBr2"},
    {"manganese(iv) oxide", "MnO2"},
    {"manganese dioxide", "MnO2"},
    {"titanium(iv) oxide", "TiO2"},
    {"titanium dioxide", "TiO2"},
    {"titanium(iv) chloride", "TiCl4"},
    {"chromium(iii) oxide", "Cr2O3"},
    {"mercury(ii) oxide", "HgO"},
    {"ammonium chloride", "NH4Cl"},
    {"ammonium nitrate", "NH4NO3"},
    {"ammonium sulfate", "(NH4)2SO4"},
    {"ammonium carbonate", "(NH4)2CO3"},
    {"table salt", "NaCl"},
    {"common salt", "NaCl"},
    {"baking soda", "NaHCO3"},
    {"caustic soda", "NaOH"},
    {"caustic potash", "KOH"},
    {"washing soda", "Na2CO3.10H2O"},
    {"epsom salt", "MgSO4.7H2O"},
    {"gypsum", "CaSO4.2H2O"},
    // Carbon compounds
    {"methane", "CH4"},
    {"ethane", "C2H6"},
    {"propane", "C3H8"},
    {"butane", "C4H10"},
    {"pentane", "C5H12"},
    {"hexane", "C6H14"},
    {"heptane", "C7H16"},
    {"octane", "C8H18"},
    {"cyclohexane", "C6H12"},
    {"ethene", "C2H4"},
    {"ethylene", "C2H4"},
    {"propene", "C3H6"},
    {"ethyne", "C2H2"},
    {"acetylene", "C2H2"},
    {"benzene", "C6H6"},
    {"methanol", "CH3OH"},
    {"ethanol", "C2H5OH"},
    {"propan-1-ol", "C3H7OH"},
    {"propanol", "C3H7OH"},
    {"propan-2-ol", "CH3CH(OH)CH3"},
    {"2-propanol", "CH3CH(OH)CH3"},
    {"isopropanol", "CH3CH(OH)CH3"},
    {"isopropyl alcohol", "CH3CH(OH)CH3"},
    {"butan-1-ol", "C4H9OH"},
    {"butanol", "C4H9OH"},
    {"glycerol", "C3H8O3"},
    {"phenol", "C6H5OH"},
    {"methanal", "HCHO"},
    {"formaldehyde", "HCHO"},
    {"ethanal", "CH3CHO"},
    {"acetaldehyde", "CH3CHO"},
    {"propanone", "CH3COCH3"},
    {"acetone", "CH3COCH3"},
    {"methanoic acid", "HCOOH"},
    {"formic acid", "HCOOH"},
    {"ethanoic acid", "CH3COOH"},
    {"acetic acid", "CH3COOH"},
    {"propanoic acid", "C2H5COOH"},
    {"ethanedioic acid", "H2C2O4"},
    {"oxalic acid", "H2C2O4"},
    {"citric acid", "C6H8O7"},
    {"lactic acid", "C3H6O3"},
    {"ethyl ethanoate", "CH3COOC2H5"},
    {"ethyl acetate", "CH3COOC2H5"},
    {"chloromethane", "CH3Cl"},
    {"dichloromethane", "CH2Cl2"},
    {"trichloromethane", "CHCl3"},
    {"chloroform", "CHCl3"},
    {"tetrachloromethane", "CCl4"},
    {"carbon tetrachloride", "CCl4"},
    {"chloroethene", "C2H3Cl"},
    {"urea", "CO(NH2)2"},
    {"glucose", "C6H12O6"},
    {"fructose", "C6H12O6"},
    {"sucrose", "C12H22O11"},
    {"aspirin", "C9H8O4"},
    {"caffeine", "C8H10N4O2"},
    {"paracetamol", "C8H9NO2"},
    {"glycine", "C2H5NO2"},
};

// British spellings of the table's words.
struct Respelling {
    std::string_view from, to;
};
// These match inside words, so "sulph" covers sulphate, sulphuric and hydrogensulphate alike. A
// replacement must not contain the text it replaces: Normalised searches again from the same place
// and would never finish.
constexpr Respelling kRespellings[] = {
    {"sulph", "sulf"}, {"aluminium", "aluminum"}, {"caesium", "cesium"}};

// Names are short: longer texts are not names.
constexpr size_t kMaxNameBytes = 64;

// Only spaces: a name with a control character in it is not a name.
bool IsBlank(char c) {
    return c == ' ';
}

// Lower case, single spaces, no space before "(" (iron (III) oxide), the
// American spelling.
std::string Normalised(std::string_view name) {
    // For example, "  Iron  (III)  Oxide " becomes "iron(iii) oxide". A text of blanks alone gives
    // an empty string, which matches no entry.
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (IsBlank(c)) {
            // next runs to the first character after the blanks, or to the end, so a run of
            // whatever length is dealt with once.
            size_t next = i;
            while (next < name.size() && IsBlank(name[next])) ++next;
            // A space is written only between two words: not at the front, where out is still
            // empty, not at the back, where the text has ended, and not before a bracket.
            if (!out.empty() && next < name.size() && name[next] != '(') out += ' ';
            // The loop's own ++i then lands on next. At least one blank was passed, so next - 1
            // cannot fall below i.
            i = next - 1;
            continue;
        }
        // Only A to Z are lowered, by arithmetic and not by locale; the bytes of non-ASCII
        // characters go through unchanged.
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // Has to follow the lowering, since "Sulphur" does not contain "sulph". The search goes on
    // from the last replacement, so repeats in one name are changed too, and the pairs work on the
    // same text in turn: aluminium sulphate becomes aluminum sulfate.
    for (const Respelling& r : kRespellings)
        for (size_t at = out.find(r.from); at != std::string::npos; at = out.find(r.from, at))
            out.replace(at, r.from.size(), r.to);
    return out;
}

}  // namespace

// The view returned points at a string literal in the table, so it stays valid after the local
// copy of the name is gone.
std::string_view FormulaOfName(std::string_view name) {
    // The length is that of the text as typed, blanks included, and is checked before a copy is
    // made.
    if (name.empty() || name.size() > kMaxNameBytes) return {};
    const std::string wanted = Normalised(name);
    // Searches from the top, so if a name stood twice the first entry would win. A new entry can
    // be reached only if its name is already in normalised form: stored with a capital, or as
    // "iron (iii) oxide" with the space before the bracket, it would never match.
    for (const SubstanceName& entry : kNames)
        if (entry.name == wanted) return entry.formula;
    return {};
}

// One pass over the bytes rejects what cannot stand in a name and collects three facts (blank,
// digit, letters) that the last line weighs. Signs such as + and =, tabs and non-ASCII bytes end
// it at once with false.
bool LooksLikeName(std::string_view text) {
    if (text.empty() || text.size() > kMaxNameBytes) return false;
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    // digit is set only by a digit that is not a locant, and once set it stays set.
    bool blank = false, digit = false;
    int letters = 0, depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A hyphen starts a word just as a space does, so the capital O of Butan-2-Ol is accepted.
        const bool wordStart = i == 0 || text[i - 1] == ' ' || text[i - 1] == '-';
        if (c == ' ') {
            blank = true;
        } else if (c == '(' || c == ')') {
            depth += c == '(' ? 1 : -1;  // iron(III)
        } else if (depth > 0 && std::string_view("ivxIVX").find(c) == std::string_view::npos) {
            // Mg(OH)2 ends here at its O, while the III of iron(III) passes and goes on to be
            // counted among the letters.
            return false;  // a name holds only a Roman number in brackets
        } else if (c >= '0' && c <= '9') {
            // A locant (propan-2-ol, 1,2-dichloroethane) is part of a name.
            const bool locant = (i > 0 && (text[i - 1] == '-' || text[i - 1] == ',')) ||
                                (i + 1 < text.size() && (text[i + 1] == '-' || text[i + 1] == ','));
            // In propan-2-ol the 2 has a hyphen beside it and leaves digit unset; in kmno4 the 4
            // follows a letter and ends the text, so digit is set.
            digit = digit || !locant;
        } else if (lower(c)) {
            ++letters;
        } else if (upper(c)) {
            // Capitals inside brackets are let through, or iron(III) would fail at its first I.
            if (!wordStart && depth == 0) return false;  // NaCL, KMnO: a formula's capitals
            ++letters;
        } else if (c != '-' && c != '\'' && c != ',') {
            return false;
        }
    }
    // An unclosed bracket, or a closing one too many, leaves depth off zero. A leading space is
    // refused although FormulaOfName allows it, so a caller has to trim first; a trailing space
    // counts as a blank.
    if (depth != 0 || text[0] == '-' || text[0] == ' ') return false;
    // Both cases need four letters; a blank only lifts the ban on digits. Thus zinc passes with 4
    // letters, vitamin 12 passes because of its blank, kmno4 fails for its digit and tin fails
    // with 3 letters. As tin is in the table, a false here does not mean that the name is unknown.
    return blank ? letters >= 4 : !digit && letters >= 4;
}

// Compares byte for byte, without Normalised, since case carries meaning in a formula: CO is
// carbon monoxide and Co is cobalt, and both are in the table. The same substance written another
// way is not found: acetic acid is CH3COOH here, so C2H4O2 gives false.
bool IsSchoolFormula(std::string_view formula) {
    // Several names can share a formula (limestone, chalk and marble are CaCO3), so the first hit
    // is enough.
    for (const SubstanceName& entry : kNames)
        if (entry.formula == formula) return true;
    return false;
}

// The array is local to this source file, so other code walks it through this pointer and the end
// below. It is a compile-time constant and needs no set-up call.
const SubstanceName* SubstanceNamesBegin() {
    return std::begin(kNames);
}
// One past the last entry: a bound to compare with, not to read.
const SubstanceName* SubstanceNamesEnd() {
    return std::end(kNames);
}

}  // namespace portalix::chem
