// The curve of an acid-base titration: the pH in the flask against the
// volume of titrant run in, from nothing to twice the end point.  Each pH
// solves the balance of charges exactly (for [H+], by bisection), for a
// strong or weak monoprotic acid and a strong or weak base, either in the
// flask; Kw = 1.00e-14 at 298 K.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chem/acid_table.h"
#include "chem/answer_working.h"
#include "chem/chem_result.h"
#include "chem/titration_question.h"

namespace portalix::chem {

// The titrant or the analyte, as an acid or a base.
struct CurveSpecies {
    enum class Kind { StrongAcid, WeakAcid, StrongBase, WeakBase };
    Kind kind = Kind::StrongAcid;
    // A weak acid's Ka, or a weak base's conjugate acid's (NH4+ 5.6e-10),
    // to kaFigures.
    double ka = 0;
    int kaFigures = 2;
    int count = 1;       // H+ or OH- a formula gives (Ba(OH)2: 2)
    bool typed = false;  // ka from --ka/--pka, not the table
    bool Acid() const { return kind == Kind::StrongAcid || kind == Kind::WeakAcid; }
    bool Weak() const { return kind == Kind::WeakAcid || kind == Kind::WeakBase; }
};

// "a strong acid", "a weak base".
std::string KindText(const CurveSpecies& s);

// The Ka the user gave (--ka, --pka) over the table's: a weak acid's, or a
// weak base's conjugate acid's, as balornix ph reads it.
struct CurveConstants {
    std::optional<double> ka;
    int kaFigures = 2;
};

struct CurvePoint {
    double volumeDm3 = 0;  // of titrant run in
    double ph = 0;
};

struct TitrationCurve {
    std::string titrant, analyte;           // the formulas, as read
    std::vector<std::string> coefficients;  // the balanced equation's
    CurveSpecies titrantKind, analyteKind;
    double titrantConcentration = 0;  // mol/dm3
    double analyteVolumeDm3 = 0;
    double analyteConcentration = 0;
    double endPointDm3 = 0;
    int figures = 3;
    // The table's volumes, from 0 to twice the end point, closer near it.
    std::vector<CurvePoint> points;
    // Initial, half the end point, the end point, twice.
    CurvePoint initial, half, endPoint, twice;
    AnswerWorking working;  // the four key points worked as a student does

    double PhAt(double titrantDm3) const;
};

// The pH of a solution holding these, by the balance of charges.
struct FlaskContents {
    double strongAnion = 0;   // mol/dm3 of H+ a strong acid gave
    double strongCation = 0;  // mol/dm3 of OH- a strong base gave
    double weakAcid = 0, ka = 0;
    double weakBase = 0, kaOfBase = 0;  // Ka of the base's conjugate acid
};
double PhOf(const FlaskContents& flask);

// The curve of a direct titration whose analyte's volume and concentration
// are given and whose titrant's concentration alone (NaOH=@0.100M); one
// must be an acid, the other a base.
Result<TitrationCurve> TitrationCurveOf(const TitrationQuestion& question,
                                        const CurveConstants& constants);

}  // namespace portalix::chem
