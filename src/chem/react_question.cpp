/*
 * Turns typed fields into an equation and a request for React, or into the first fault met,
 * returned with the number of the field it lies in. The equation is parsed before the rest,
 * because the species named in later fields are looked up in it. The amounts follow, then each
 * optional field that is filled. Conflicts between fields, such as amounts given beside a mass
 * lost, are left for React to refuse.
 */
#include "chem/react_question.h"

#include "chem/field_words.h"
#include "chem/given_amounts.h"

namespace portalix::chem {
namespace {

// A product named in `text` alone ("CaO"), the column of its first
// character; its faults in field `field`.
Question<size_t> ReadProduct(const Equation& eq, std::string_view text, int field,
                             const char* what) {
    // The lookup sees the trimmed text, so the blanks in front are counted here and put back into
    // the fault's column: for "  CaO" start is 2, and a fault of side is reported at column 3.
    const size_t start = text.find_first_not_of(' ');
    auto species = FindSpecies(eq, Trimmed(text));
    if (!species) return InField(field, Within(species.error(), start));
    if (eq.species[*species].side != Side::Product)
        return InField(field,
                       {std::string(what) + " is of a product", static_cast<int>(start) + 1});
    return *species;
}

// One product and the amount obtained ("CaO=5.0g").
Question<GivenAmount> ReadObtained(const Equation& eq, std::string_view text, int field) {
    // The text is read twice: here for the number of entries and their columns, then by
    // ReadGivenAmounts, which ties the name to a species of the equation. Counting first keeps
    // front() below off an empty list.
    auto named = ParseNamedAmounts(text);
    if (!named) return InField(field, named.error());
    if (named->size() != 1)
        return InField(field, {"give one product and the amount obtained, such as CaO=5.0g",
                               named->empty() ? 1 : (*named)[1].column});
    const int column = named->front().column;
    auto given = ReadGivenAmounts(eq, text);
    if (!given) return InField(field, given.error());
    const GivenAmount& obtained = given->front();
    if (eq.species[obtained.species].side != Side::Product)
        return InField(field, {"the yield is of a product: give the product obtained, such as "
                               "CaO=5.0g",
                               column});
    if (!obtained.amount.quantityGiven)
        return InField(field, {"give the amount obtained, such as CaO=5.0g", column});
    return obtained;
}

}  // namespace

Question<ReactQuestion> ReadReactQuestion(const ReactFields& fields) {
    auto parsed = ParseEquation(fields.equation);
    if (!parsed) return InField(kReactEquation, parsed.error());
    ReactQuestion q{*parsed, {}};
    // The weights are set on the copy held in q, and eq refers to that same copy, so the lookups
    // below and the caller work with one equation.
    UseWeightTable(q.equation, fields.table);
    const Equation& eq = q.equation;
    ReactRequest& request = q.request;
    auto amounts = ReadGivenAmounts(eq, fields.amounts);
    if (!amounts) return InField(kReactAmounts, amounts.error());
    request.amounts = *amounts;
    if (Filled(fields.actual)) {
        auto actual = ReadObtained(eq, fields.actual, kReactActual);
        if (!actual) return actual.error();
        request.actual = *actual;
    }
    if (Filled(fields.economy)) {
        auto product = ReadProduct(eq, fields.economy, kReactEconomy, "the atom economy");
        if (!product) return product.error();
        request.economyProduct = *product;
    }
    if (Filled(fields.obtained)) {
        // The "=" decides: "CaO=5.0g" sets both the yield and the atom economy, "CaO" the atom
        // economy alone. Coming after the two fields above, this one replaces what they set.
        if (fields.obtained.find('=') == std::string_view::npos) {
            auto product = ReadProduct(eq, fields.obtained, kReactObtained, "the atom economy");
            if (!product) return product.error();
            request.economyProduct = *product;
        } else {
            auto actual = ReadObtained(eq, fields.obtained, kReactObtained);
            if (!actual) return actual.error();
            request.actual = *actual;
            request.economyProduct = actual->species;
        }
    }
    if (Filled(fields.sample)) {
        auto named = ParseNamedAmounts(fields.sample);
        if (!named) return InField(kReactSample, named.error());
        // The size is tested first, so front() is reached only with exactly one entry. With two or
        // more the fault points at the second, otherwise at column 1.
        if (named->size() != 1 || named->front().amount.kind != Amount::Kind::Mass ||
            !named->front().amount.Known())
            return InField(kReactSample,
                           {"give the sample as one species and its mass, such as CaCO3=5.00g",
                            named->size() > 1 ? (*named)[1].column : 1});
        auto given = ReadGivenAmounts(eq, fields.sample);
        if (!given) return InField(kReactSample, given.error());
        request.sample = given->front();
    }
    if (Filled(fields.lost)) {
        auto lost = ParseAmount(fields.lost);
        if (!lost) return InField(kReactLost, lost.error());
        if (lost->kind != Amount::Kind::Mass)
            return InField(kReactLost, {"the mass lost is a mass, such as 0.31g", 1});
        request.lost = *lost;
    }
    if (Filled(fields.gas)) {
        auto gas = ParseGasConditions(fields.gas);
        if (!gas) return InField(kReactGas, gas.error());
        request.gas = *gas;
    }
    return q;
}

}  // namespace portalix::chem
