// The recording screen, the hand-made run and the short description of a
// recorded drawing.
#include "drawing_fixture.h"

#include <cmath>

#include "base/run_error.h"

namespace vantrel::test {

// Each value is recorded in call order; with failStepBar set the call throws RunError before
// recording, so the refused value never appears in stepBarValues.
void RecordingScreen::Set_Step_Bar_Value(int value) {
    if (failStepBar) throw RunError(ErrorNumber::IllegalFunctionCall);
    stepBarValues.push_back(value);
}

// N_Steps = 2 gives positions 0 to 2, each assembled, with Theta[i][0] at 0, 90 and 180;
// Anim_Cycles = 1 asks for a single cycle.
std::unique_ptr<Model> ThreePositionRun() {
    auto m = std::make_unique<Model>();
    m->Calc_Type = 3;
    m->Units = 3;
    m->N_Steps = 2;
    m->L1 = 4;
    m->L2 = 1;
    m->L3 = 3;
    m->L4 = 2;
    m->Link = {0, 4, 1, 3, 2};
    const float A[3][2] = {{1, 0}, {0, 1}, {-1, 0}};
    const float B[3][2] = {{3, 1.5f}, {2.5f, 2}, {2, 1.8f}};
    const float P[3][2] = {{2, 2}, {1.5f, 3}, {0.5f, 2.5f}};
    for (int i = 0; i < 3; ++i) {
        m->Pos[i][0] = {A[i][0], A[i][1]};
        m->Pos[i][1] = {B[i][0], B[i][1]};
        m->Pos[i][2] = {P[i][0], P[i][1]};
        m->Theta[i][0] = 90.0f * i;
        m->Assembled[i] = true;
    }
    m->Anim_Cycles = 1;
    return m;
}

// Only the stored points are scaled: L1 to L4 and the angles keep their values.
void ScalePositions(Model& m, float factor) {
    for (auto& position : m.Pos)
        for (auto& point : position)
            for (auto& v : point) v *= factor;
}

namespace {

// Any colour outside these seven comes out as '?'.
char ColorLetter(Color c) {
    switch (c) {
    case Colors::Magenta: return 'M';
    case Colors::White: return 'W';
    case Colors::Blue: return 'B';
    case Colors::Black: return 'K';
    case Colors::Green: return 'G';
    case Colors::Cyan: return 'C';
    case Colors::Red: return 'R';
    default: return '?';
    }
}

// The tolerance grows with a: for a = 0 it is 0.001, for a = 100 it is 0.101.
bool Near(float a, float b) { return std::abs(a - b) < 1e-3f * (1 + std::abs(a)); }

// The position whose crank pin A the line ends at, or -1.
int PositionOfA(const CanvasCall& line, const Animation& a, const Model& m) {
    // Each A is mapped to drawing coordinates, then its y to the picture's, before comparing; the
    // first match wins, so positions sharing one A give the lowest index.
    for (int i = 0; i <= m.N_Steps; ++i) {
        const DrawPoint A = a.To_Drawing(m.Pos[i][0][0], m.Pos[i][0][1]);
        if (Near(line.x2, A.x) && Near(line.y2, a.Picture_Y(A.y))) return i;
    }
    return -1;
}

// The bounds check lets lookahead past the end read as false.
bool Is(const std::vector<CanvasCall>& c, std::size_t k, Op op, Color color) {
    return k < c.size() && c[k].op == op && c[k].color == color;
}

}  // namespace

std::string Describe(const std::vector<CanvasCall>& c, const Animation& a, const Model& m) {
    std::string out;
    auto word = [&out](const std::string& w) { out += (out.empty() ? "" : " ") + w; };
    std::size_t k = 0;
    // The checks run in this order and each consumes its calls: a blue circle with another three
    // calls later is "piv" (four calls), two black lines are "axes", and a ForePoint not followed
    // by a green LineTo falls through to "?".
    while (k < c.size()) {
        const CanvasCall& call = c[k];
        if (call.op == Op::Scale) { word("scale"); ++k; continue; }
        if (call.op == Op::Clear) { word("clear"); ++k; continue; }
        if (call.op == Op::BackColor) { word("back"); ++k; continue; }
        if (Is(c, k, Op::Circle, Colors::Blue) && Is(c, k + 3, Op::Circle, Colors::Blue)) {
            word("piv");
            k += 4;
            continue;
        }
        if (Is(c, k, Op::Line, Colors::Black) && Is(c, k + 1, Op::Line, Colors::Black)) {
            word("axes");
            k += 2;
            continue;
        }
        if (call.op == Op::ForePoint && Is(c, k + 1, Op::LineTo, Colors::Green)) {
            word("curve");
            // The curve word swallows every following green LineTo and cyan Point, so restarts
            // stay within one word.
            for (++k; Is(c, k, Op::LineTo, Colors::Green) || Is(c, k, Op::Point, Colors::Cyan); ++k) {}
            continue;
        }
        // A figure is a line from the drawing origin (0, Y_Flip) with a circle five calls on; it
        // takes eight calls, and its letter is the first line's colour.
        if (call.op == Op::Line && Near(call.x1, 0) && Near(call.y1, a.Y_Flip) && k + 7 < c.size() &&
            c[k + 5].op == Op::Circle) {
            word("fig" + std::to_string(PositionOfA(call, a, m)) + ColorLetter(call.color));
            k += 8;
            continue;
        }
        word(std::string("?") + ColorLetter(call.color));
        ++k;
    }
    return out;
}

}  // namespace vantrel::test
