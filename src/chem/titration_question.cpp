/*
 * Turns the typed fields of a titration into one question, or into an error that names the field
 * at fault. The first equation and the sample go through ReadReactQuestion for both kinds of
 * titration; a filled second equation then sends the amounts to ReadBack. A direct titration ends
 * with its roles worked out from the equation and request. A back titration leaves the roles at
 * their default and fills back, so back tells the two kinds apart.
 */
#include "chem/titration_question.h"

#include "chem/field_words.h"
#include "chem/given_amounts.h"
#include "chem/text_cursor.h"

namespace portalix::chem {

namespace {

// ReadReactQuestion marks its errors with its own field numbers, so they are translated before a
// caller sees them. Whatever is neither the equation nor the sample lands on the amounts.
int TitrationFieldOf(int reactField) {
    switch (reactField) {
        case kReactEquation:
            return kTitrationEquation;
        case kReactSample:
            return kTitrationSample;
        default:
            return kTitrationAmounts;
    }
}

// The back titration's amounts: the sample's species and the reagent
// added are of the first equation, the titrant of the second alone.
Question<BackTitration> ReadBack(const TitrationFields& fields, const ReactQuestion& first) {
    auto second = ParseEquation(fields.backEquation);
    if (!second) return InField(kTitrationBackEquation, second.error());
    // This comes before the equation is copied into the BackTitration, so that the copy is made
    // from the adjusted one.
    UseWeightTable(second.value(), fields.table);
    BackTitration back{first.equation, *second, {}, {}, {}};
    if (!first.request.sample)
        return InField(kTitrationSample,
                       {"a back titration finds a sample's purity: give the sample, such as "
                        "CaCO3=1.00g",
                        0});
    back.sample = *first.request.sample;
    auto named = ParseNamedAmounts(fields.amounts);
    if (!named) return InField(kTitrationAmounts, named.error());
    bool added = false, titre = false;
    for (const NamedAmount& item : *named) {
        // Which equations hold the species decides its role, so the two amounts may come in either
        // order. With CaCO3 + 2HCl first and HCl + NaOH second, HCl is in both and becomes the
        // added reagent; NaOH is in the second alone and becomes the titrant.
        auto inFirst = FindSpecies(back.sampleEquation, item.species);
        auto inSecond = FindSpecies(back.titrationEquation, item.species);
        if (inFirst && inSecond && !added) {
            back.added = {*inFirst, item.amount};
            added = true;
        } else if (inSecond && !inFirst && !titre) {
            back.titre = {*inSecond, item.amount};
            titre = true;
        } else if (!inFirst && !inSecond) {
            return InField(kTitrationAmounts, {inSecond.error().message, item.column});
        } else if (inFirst && !inSecond) {
            return InField(kTitrationAmounts,
                           {QuotedText(item.species) +
                                " is not in the titration's equation: the reagent added in "
                                "excess is in both equations, the titrant in the second",
                            item.column});
        } else {
            // Only a species of the second equation whose role is already taken gets here, such as
            // a repeated titrant; the amount read earlier is not overwritten.
            return InField(kTitrationAmounts,
                           {"a back titration takes two amounts: the reagent added in excess (in "
                            "both equations) and the titrant (in the second only)",
                            item.column});
        }
    }
    // When both are missing, the added reagent is asked for first.
    if (!added || !titre)
        return InField(kTitrationAmounts,
                       {added ? "give the titrant of the excess, such as NaOH=31.0cm3@0.200M"
                              : "give the reagent added in excess, in both equations, such as "
                                "HCl=50.0cm3@0.500M",
                        0});
    return back;
}

}  // namespace

Question<TitrationQuestion> ReadTitrationQuestion(const TitrationFields& fields) {
    ReactFields react;
    react.equation = fields.equation;
    react.sample = fields.sample;
    react.table = fields.table;
    const bool back = Filled(fields.backEquation);
    // A back titration's amounts are of two equations: read below.
    if (!back) react.amounts = fields.amounts;
    auto read = ReadReactQuestion(react);
    if (!read) {
        FieldError e = read.error();
        e.field = TitrationFieldOf(e.field);
        return e;
    }
    TitrationQuestion q{*read, {}, std::nullopt};
    if (back) {
        auto backQuestion = ReadBack(fields, q.direct);
        if (!backQuestion) return backQuestion.error();
        q.back = *backQuestion;
        return q;
    }
    auto roles = TitrationRolesOf(q.direct.equation, q.direct.request);
    if (!roles) return InField(kTitrationAmounts, roles.error());
    q.roles = *roles;
    return q;
}

}  // namespace portalix::chem
