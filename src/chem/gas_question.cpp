/*
 * Turns the typed fields of a gas question into a GasRequest, or into an error tied to the field
 * that caused it. The amount is split into an optional substance and a quantity, then the
 * conditions and the volume of an unnamed gas are read if filled. The quantity is interpreted
 * last, because its reading depends on whether that volume was given.
 */
#include "chem/gas_question.h"

#include "chem/field_words.h"
#include "chem/given_amounts.h"

namespace portalix::chem {

Question<GasRequest> ReadGasQuestion(const GasFields& fields) {
    if (!Filled(fields.amount))
        return InField(kGasAmount, {"give the gas's amount: 1.00mol, CO2=4.40g or CO2=2.40dm3", 0});
    GasRequest request;
    auto named = ReadNamedQuantity(fields.amount);
    if (!named) return InField(kGasAmount, named.error());
    request.substance = named->species;
    // Must come before the request is used, since later masses and moles are worked from
    // substance->mass.
    if (request.substance) UseWeightTable(*request.substance, fields.table);
    if (Filled(fields.at)) {
        auto at = ParseGasConditions(Trimmed(fields.at));
        if (!at) return InField(kGasAt, Within(at.error(), fields.at.find_first_not_of(' ')));
        request.at = *at;
    }
    if (Filled(fields.volume)) {
        auto volume = ReadMeasure(ParseVolume, fields.volume);
        if (!volume) return InField(kGasVolume, volume.error());
        request.volumeOfMass = *volume;
    }
    const std::string_view quantity = named->quantity;
    const std::string trimmed = Trimmed(quantity);
    // "2.40dm3" is kept as a plain volume, to be measured at request.at. "2.40dm3@STP" names its
    // own conditions and goes to ParseAmount, as does any quantity typed beside a separate volume.
    // Text that is no volume falls through, and its error comes from ParseAmount.
    if (trimmed.find('@') == std::string::npos && !request.volumeOfMass) {
        if (auto volume = ReadMeasure(ParseVolume, quantity)) {
            request.plainVolumeDm3 = volume->value;
            request.plainVolumeFigures = volume->figures;
            return request;
        }
    }
    auto amount = ParseAmount(trimmed);
    if (!amount) {
        const size_t lead = quantity.find_first_not_of(' ');
        return InField(
            kGasAmount,
            InQuantity(*named, Within(amount.error(), lead == std::string_view::npos ? 0 : lead)));
    }
    request.amount = *amount;
    return request;
}

}  // namespace portalix::chem
