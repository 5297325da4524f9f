/*
 * Builds the picture as one string, in drawing order: background, axes, labels, dashed end-point
 * line, curve, dots and mark, so that later shapes lie over earlier ones. Frame turns volume and
 * pH into picture coordinates for the axes, the curve and the points, with the foot running to
 * twice the end point's volume. Volume texts come from CurveVolumeText, which keeps them the same
 * as in the terminal plot.
 */
#include "chem/curve_svg.h"

#include <algorithm>

#include "chem/curve_plot.h"
#include "chem/number_format.h"

namespace portalix::chem {

namespace {

constexpr double kWidth = 640, kHeight = 420;
constexpr double kLeft = 60, kRight = 20, kTop = 30, kBottom = 60;

// Formulas are letters, digits and brackets; escaped all the same.
std::string Escaped(const std::string& text) {
    // One pass over the input, so the & of an entity just written is not escaped again.
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

std::string N(double v) {
    return FormatFixed(v, 1);
}

// Maps the data onto the 560 by 330 area inside the margins. SVG's y grows downwards, so pH is
// subtracted from 14: pH 14 lies at 30, pH 7 at 195 and pH 0 at 360. lastDm3 is a divisor and must
// not be 0.
class Frame {
  public:
    explicit Frame(double lastDm3) : last_(lastDm3) {}
    double X(double dm3) const { return kLeft + dm3 / last_ * (kWidth - kLeft - kRight); }
    double Y(double ph) const { return kTop + (14 - ph) / 14 * (kHeight - kTop - kBottom); }

  private:
    double last_;
};

}  // namespace

std::string CurveSvg(const TitrationCurve& curve) {
    const double last = 2 * curve.endPointDm3;
    const Frame f(last);
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + N(kWidth) + "\" height=\"" +
         N(kHeight) + "\" viewBox=\"0 0 " + N(kWidth) + " " + N(kHeight) +
         "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    s += "<title>Titration curve: " + Escaped(curve.analyte) + " titrated with " +
         Escaped(curve.titrant) + "</title>\n";
    s += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    s += "<g id=\"axes\" stroke=\"black\" fill=\"none\">\n";
    s += "<line x1=\"" + N(f.X(0)) + "\" y1=\"" + N(f.Y(0)) + "\" x2=\"" + N(f.X(last)) +
         "\" y2=\"" + N(f.Y(0)) + "\"/>\n";
    s += "<line x1=\"" + N(f.X(0)) + "\" y1=\"" + N(f.Y(0)) + "\" x2=\"" + N(f.X(0)) + "\" y2=\"" +
         N(f.Y(14)) + "\"/>\n</g>\n";
    s += "<g id=\"ticks\" text-anchor=\"middle\">\n";
    for (int ph = 0; ph <= 14; ph += 2)
        s += "<text x=\"" + N(kLeft - 14) + "\" y=\"" + N(f.Y(ph) + 4) + "\">" +
             std::to_string(ph) + "</text>\n";
    // For an end point of 25.0 cm3 this writes 0.0, 12.5, 25.0, 37.5 and 50.0 at x = 60, 200, 340,
    // 480 and 620.
    for (int quarter = 0; quarter <= 4; ++quarter)
        s += "<text x=\"" + N(f.X(last * quarter / 4)) + "\" y=\"" + N(f.Y(0) + 18) + "\">" +
             CurveVolumeText(curve, last * quarter / 4) + "</text>\n";
    s += "<text x=\"" + N(kLeft / 2 - 10) + "\" y=\"" + N(kTop - 10) + "\">pH</text>\n";
    s += "<text x=\"" + N((kLeft + kWidth - kRight) / 2) + "\" y=\"" + N(kHeight - 15) +
         "\">volume of " + Escaped(curve.titrant) + " added / cm\u00B3</text>\n</g>\n";
    // The end point: a dashed line at its volume.
    s += "<line id=\"end-point\" x1=\"" + N(f.X(curve.endPointDm3)) + "\" y1=\"" + N(f.Y(0)) +
         "\" x2=\"" + N(f.X(curve.endPointDm3)) + "\" y2=\"" + N(f.Y(14)) +
         "\" stroke=\"grey\" stroke-dasharray=\"4 4\"/>\n";
    std::string path;
    constexpr int kSteps = 400;
    // 401 points, both ends included; step 200 falls on the end point's volume itself, so the
    // steep part is sampled there. The clamp keeps a pH outside 0 to 14 from leaving the frame.
    for (int i = 0; i <= kSteps; ++i) {
        const double v = last * i / kSteps;
        path += (i ? " " : "") + N(f.X(v)) + "," + N(f.Y(std::clamp(curve.PhAt(v), 0.0, 14.0)));
    }
    s += "<polyline id=\"curve\" fill=\"none\" stroke=\"#1f4e9c\" stroke-width=\"2\" points=\"" +
         path + "\"/>\n";
    s += "<g id=\"points\" fill=\"#1f4e9c\">\n";
    // The dot is placed by the clamped pH, while data-ph keeps the computed one; the volume has
    // one place more than the axis labels, as in 24.75.
    for (const CurvePoint& p : curve.points)
        s += "<circle cx=\"" + N(f.X(p.volumeDm3)) + "\" cy=\"" +
             N(f.Y(std::clamp(p.ph, 0.0, 14.0))) + "\" r=\"3\" data-volume-cm3=\"" +
             CurveVolumeText(curve, p.volumeDm3, 1) + "\" data-ph=\"" + FormatFixed(p.ph, 2) +
             "\"/>\n";
    s += "</g>\n";
    const double ex = f.X(curve.endPointDm3), ey = f.Y(std::clamp(curve.endPoint.ph, 0.0, 14.0));
    s += "<circle id=\"end-point-mark\" cx=\"" + N(ex) + "\" cy=\"" + N(ey) +
         "\" r=\"5\" fill=\"none\" stroke=\"#c0392b\" stroke-width=\"2\"/>\n";
    s += "<text x=\"" + N(ex + 8) + "\" y=\"" + N(ey - 8) + "\" fill=\"#c0392b\">end point " +
         CurveVolumeText(curve, curve.endPointDm3) + " cm\u00B3, pH " +
         FormatFixed(curve.endPoint.ph, 2) + "</text>\n";
    s += "</svg>\n";
    return s;
}

}  // namespace portalix::chem
