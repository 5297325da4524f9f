/*
 * Turns the two text fields of a solution or dilution question into a struct that says what is
 * known and what is to be found, without working out the answer. The first field is checked before
 * the second, and the first failure is returned with its field and a position in it. What is typed
 * decides the case: a solute without an amount sends the second field to ReadMadeUp, and a
 * dilution's unknown follows from which volumes and concentrations are present.
 */
#include "chem/solution_question.h"

#include "chem/field_words.h"
#include "chem/formula.h"
#include "chem/given_amounts.h"

namespace portalix::chem {

namespace {

// "250cm3@0.100M", "1.00dm3@20.0g/dm3", "100cm3@0.9%w/v", "500cm3@25ppm".
Question<SolutionQuestion> ReadMadeUp(SolutionQuestion q, std::string_view volume) {
    const size_t at = volume.find('@');
    if (at == std::string_view::npos)
        return InField(kSolutionVolume,
                       {"give the volume with the concentration to make (250cm3@0.100M), or the "
                        "solute with its amount (NaCl=5.85g)",
                        0});
    // The volume starts at byte 0 of the field, so its error needs no shift, unlike the
    // concentration's below.
    auto made = ReadMeasure(ParseVolume, volume.substr(0, at));
    if (!made) return InField(kSolutionVolume, made.error());
    q.volume = *made;
    const std::string_view strength = volume.substr(at + 1);
    SolutionStrength s;
    // Molarity is tried first and its error dropped, since failing here may only mean that a mass
    // concentration was typed.
    auto molar = ReadMeasure(ParseConcentration, strength);
    if (molar) {
        s.value = s.typed = *molar;
    } else {
        auto mass = ReadMeasure(ParseMassConcentration, strength);
        if (!mass) {
            // The position of the mass reader's error is kept but its words are replaced, because
            // the text failed as both kinds. The concentration starts after the '@': in 250cm3@abc
            // that sign is at byte 6, so the shift is 7.
            ChemError e = mass.error();
            e.message =
                "a concentration is mol/dm3 (0.100M), g/dm3 (20.0g/dm3), % w/v (0.9%w/v) "
                "or ppm (25ppm)";
            return InField(kSolutionVolume, Within(e, at + 1));
        }
        s.value = *mass;
        // The value is in g/dm3 whatever unit was typed, so the unit has to be found again in the
        // text.
        const bool percent = strength.find('%') != std::string_view::npos;
        const bool ppm = strength.find("ppm") != std::string_view::npos;
        s.unit = percent ? SolutionStrength::Unit::PercentWV
                 : ppm   ? SolutionStrength::Unit::Ppm
                         : SolutionStrength::Unit::GramsPerDm3;
        // Undoes the conversion to g/dm3: 0.9 % w/v arrives as 9 g/dm3 and 9 / 10 gives 0.9; 25
        // ppm arrives as 0.025 and times 1000 gives 25. The figures stay those of the number read.
        s.typed = {percent ? mass->value / 10
                   : ppm   ? mass->value * 1000
                           : mass->value,
                   mass->figures};
    }
    q.strength = s;
    return q;
}

}  // namespace

Question<SolutionQuestion> ReadSolutionQuestion(std::string_view solute, std::string_view volume,
                                                WeightTable table) {
    auto named = ReadNamedQuantity(solute);
    if (!named) return InField(kSolutionSolute, named.error());
    if (!named->species) {
        // A formula alone: the solution is made up to a concentration.
        const size_t start = solute.find_first_not_of(' ');
        // Errors count from the trimmed text, so the number of spaces cut off in front is passed
        // on with them; a blank field has no first character and passes 0.
        auto formula = ParseFormula(Trimmed(solute));
        if (!formula)
            return InField(kSolutionSolute,
                           Within(formula.error(), start == std::string_view::npos ? 0 : start));
        if (!Filled(volume))
            return InField(kSolutionVolume,
                           {"give the volume and the concentration to make, such as "
                            "250cm3@0.100M",
                            0});
        SolutionQuestion q;
        q.solute = *formula;
        UseWeightTable(q.solute, table);
        return ReadMadeUp(std::move(q), volume);
    }
    auto given = ParseAmount(named->quantity);
    if (!given) return InField(kSolutionSolute, InQuantity(*named, given.error()));
    if (!Filled(volume))
        return InField(kSolutionVolume, {"give the volume of the solution, such as 250cm3", 0});
    auto made = ReadMeasure(ParseVolume, volume);
    if (!made) return InField(kSolutionVolume, made.error());
    SolutionQuestion q{*named->species, *given, *made, std::nullopt};
    UseWeightTable(q.solute, table);
    return q;
}

Question<DilutionQuestion> ReadDilutionQuestion(std::string_view stock, std::string_view wanted) {
    if (!Filled(stock))
        return InField(kDilutionStock, {"give the stock's volume and concentration, such as "
                                        "25.0cm3@2.00M",
                                        0});
    const size_t start = stock.find_first_not_of(' ');
    auto read = ParseAmount(Trimmed(stock));
    if (!read) return InField(kDilutionStock, Within(read.error(), start));
    // A stock without its volume (?@2.00M) gets through here, but its concentration has to be
    // given.
    if (read->kind != Amount::Kind::Solution || !read->concentrationGiven)
        return InField(kDilutionStock,
                       {"the stock is a volume and its concentration (25.0cm3@2.00M), or ?@ its "
                        "concentration for the volume to take (?@2.00M)",
                        static_cast<int>(start) + 1});
    if (!Filled(wanted))
        return InField(kDilutionWanted,
                       {read->quantityGiven
                            ? "give the concentration wanted (0.100M) or the volume made up to "
                              "(250cm3)"
                            : "give the volume made up to and its concentration, such as "
                              "250cm3@0.100M",
                        0});
    DilutionQuestion q;
    q.stock = *read;
    const size_t at = wanted.find_first_not_of(' ');
    if (wanted.find('@') != std::string_view::npos) {
        auto made = ParseAmount(Trimmed(wanted));
        if (!made) return InField(kDilutionWanted, Within(made.error(), at));
        if (made->kind != Amount::Kind::Solution || !made->Known())
            return InField(kDilutionWanted,
                           {"the solution made is a volume and its concentration (250cm3@0.100M)",
                            static_cast<int>(at) + 1});
        // With both of the stock's numbers and both of the made solution's, nothing would be left
        // to find.
        if (read->quantityGiven)
            return InField(kDilutionWanted,
                           {"the stock's volume is given: give the concentration wanted (0.100M) "
                            "or the volume made up to (250cm3), not both",
                            static_cast<int>(at) + 1});
        q.find = DilutionQuestion::Find::StockVolume;
        q.made = {made->quantity, made->quantityFigures};
        q.wanted = {made->concentration, made->concentrationFigures};
        return q;
    }
    // With V1 unknown, c1 V1 = c2 V2 needs both V2 and c2, and a field without '@' holds only one
    // of them.
    if (!read->quantityGiven)
        return InField(kDilutionWanted,
                       {"give the volume made up to with its concentration, such as "
                        "250cm3@0.100M",
                        static_cast<int>(at) + 1});
    auto volume = ReadMeasure(ParseVolume, wanted);
    if (volume) {
        q.find = DilutionQuestion::Find::Concentration;
        q.made = *volume;
        return q;
    }
    // Not a volume, so it has to be a concentration; if both readings fail, this error is the one
    // reported. find keeps its default, FinalVolume.
    auto concentration = ReadMeasure(ParseConcentration, wanted);
    if (!concentration) return InField(kDilutionWanted, concentration.error());
    q.wanted = *concentration;
    return q;
}

bool NamesASolute(std::string_view first) {
    const size_t start = first.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    const char c = first[start];
    return !(c >= '0' && c <= '9') && c != '.' && c != '?' && c != '@';
}

}  // namespace portalix::chem
