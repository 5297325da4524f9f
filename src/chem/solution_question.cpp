#include "chem/solution_question.h"

#include "chem/field_words.h"
#include "chem/given_amounts.h"

namespace portalix::chem {

Question<SolutionQuestion> ReadSolutionQuestion(std::string_view solute, std::string_view volume) {
    auto named = ReadNamedQuantity(solute);
    if (!named) return InField(kSolutionSolute, named.error());
    if (!named->species)
        return InField(kSolutionSolute,
                       {"write the formula, \"=\" and the amount, such as NaCl=5.85g", 1});
    auto given = ParseAmount(named->quantity);
    if (!given) return InField(kSolutionSolute, InQuantity(*named, given.error()));
    if (!Filled(volume))
        return InField(kSolutionVolume, {"give the volume of the solution, such as 250cm3", 0});
    auto made = ReadMeasure(ParseVolume, volume);
    if (!made) return InField(kSolutionVolume, made.error());
    return SolutionQuestion{*named->species, *given, *made};
}

Question<DilutionQuestion> ReadDilutionQuestion(std::string_view stock, std::string_view wanted) {
    if (!Filled(stock))
        return InField(kDilutionStock, {"give the stock's volume and concentration, such as "
                                        "25.0cm3@2.00M",
                                        0});
    const size_t start = stock.find_first_not_of(' ');
    auto read = ParseAmount(Trimmed(stock));
    if (!read) return InField(kDilutionStock, Within(read.error(), start));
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
    auto concentration = ReadMeasure(ParseConcentration, wanted);
    if (!concentration) return InField(kDilutionWanted, concentration.error());
    q.wanted = *concentration;
    return q;
}

bool NamesASolute(std::string_view first) {
    return first.find('=') != std::string_view::npos;
}

}  // namespace portalix::chem
