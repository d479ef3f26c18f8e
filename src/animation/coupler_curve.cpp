// The path of the coupler point over the calculated motion, and the coupler
// lines: a short line through the coupler point at a chosen angle to AB.
// Both are the picture's still drawing: drawn once, then put back where the
// moving linkage covered them.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "animation/animation.h"
#include "base/run_error.h"
#include "base/math.h"
#include "model/model.h"

namespace vantrel {

namespace {

// A 64-bit FNV-1a hash of the values it is given.
class Fingerprint {
public:
    template <class... Values>
    void Add(Values... values) {
        (Mix(Bits(values)), ...);
    }
    std::uint64_t Value() const { return hash_; }

private:
    static std::uint64_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }
    static std::uint64_t Bits(int v) { return static_cast<std::uint32_t>(v); }
    static std::uint64_t Bits(bool v) { return v; }
    void Mix(std::uint64_t bits) {
        for (int byte = 0; byte < 8; ++byte, bits >>= 8) hash_ = (hash_ ^ (bits & 0xff)) * 0x100000001b3ULL;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

void Animation::DrawCouplerCurve(DrawingScreen& screen) {
    curveTag_ = Coupler_Curve_Tag();
    PutBackCouplerCurve(screen);
}

void Animation::PutBackCouplerCurve(DrawingScreen& screen) {
    Canvas& pic = screen.Picture1();
    if (pic.PutBackStill(curveTag_)) return;
    pic.BeginStill();
    const bool whole = Draw_Coupler_Curve(pic);
    // A curve cut short by an error is drawn again next time, and reported again.
    pic.EndStill(whole ? curveTag_ : 0);
}

// Everything the curve and its lines are drawn from: the frame, the options
// and the positions of the run.
std::uint64_t Animation::Coupler_Curve_Tag() const {
    Fingerprint f;
    const bool lines = m_.Cplr_Lines_Opt == "Y";
    f.Add(Step_First, Step_Last, Step_By, m_.Calc_Type, Extent_Min, Extent_Max, Y_Flip, Joint_R, m_.Theta1_Deg, lines,
          m_.Line_Angle);
    for (int k = std::max(Step_First, 0); k <= Step_Last && k <= MaxStep; k += Step_By) {
        f.Add(m_.Assembled[k], m_.Pos[k][2][0], m_.Pos[k][2][1]);
        if (lines) f.Add(m_.Theta[k][1]);
    }
    return f.Value();
}

bool Animation::Draw_Coupler_Curve(Canvas& pic) {
    try {
        // The curve starts at the first position that has a coupler point.
        DrawPoint q0;
        for (int k = Step_First; k <= Step_Last; k += Step_By) {
            if (m_.Assembled[Check_Position(k)]) {
                Curve_Px = m_.Pos[k][2][0];
                Curve_Py = m_.Pos[k][2][1];
                q0 = To_Drawing(Curve_Px, Curve_Py);
                break;
            }
        }
        pic.ForePoint(q0.x, Picture_Y(q0.y));

        // A run of positions that cannot be assembled breaks the curve; the
        // next assembled position starts the curve again at a cyan point.
        bool pen_up = false;
        for (int k = Step_First; k <= Step_Last; k += Step_By) {
            if (!m_.Assembled[Check_Position(k)]) {
                pen_up = true;
                continue;
            }
            Curve_Local_X = m_.Pos[k][2][0];
            Curve_Local_Y = m_.Pos[k][2][1];
            const DrawPoint q = To_Drawing(Curve_Local_X, Curve_Local_Y);
            const float qy = Picture_Y(q.y);
            if (pen_up) {
                pic.Point(q.x, qy, Colors::Cyan);
                pen_up = false;
            }
            switch (m_.Calc_Type) {
            case 3:
                pic.LineTo(q.x, qy, Colors::Green);
                break;
            case 2:
            case 4:
            case 5:
                // Dots in time steps: their spacing shows how fast the point moves.
                pic.Circle(q.x, qy, Joint_R / 2, Colors::Black);
                break;
            default:
                break;
            }
        }
        if (m_.Cplr_Lines_Opt == "Y") Draw_Coupler_Lines(pic);
        return true;
    } catch (const RunError& e) {
        Report_Trapped(ui_, e, "DrawCouplerCurve");
        return false;
    }
}

void Animation::Draw_Coupler_Lines(Canvas& pic) {
    Cplr_Line_Len = std::abs(Extent_Max * 0.03f);
    for (int k = Step_First; k <= Step_Last; k += Step_By) {
        if (!m_.Assembled[Check_Position(k)]) continue;
        Curve_Local_X = m_.Pos[k][2][0];
        Curve_Local_Y = m_.Pos[k][2][1];
        const DrawPoint P = To_Drawing(Curve_Local_X, Curve_Local_Y);
        // Theta(k, 1) is the coupler's global angle: the direction needs no further turn.
        const double phi = (m_.Line_Angle + m_.Theta[k][1]) * Deg2Rad;
        const float dx = static_cast<float>(Cplr_Line_Len * std::cos(phi));
        const float dy = static_cast<float>(Cplr_Line_Len * std::sin(phi));
        const float py = Picture_Y(P.y);
        pic.Circle(P.x, py, Joint_R / 2, Colors::Blue);
        pic.ForePoint(P.x, py);
        pic.LineTo(P.x + dx, Picture_Y(P.y + dy), Colors::Blue);
        pic.ForePoint(P.x, py);
        pic.LineTo(P.x - dx, Picture_Y(P.y - dy), Colors::Blue);
    }
}

}  // namespace vantrel
