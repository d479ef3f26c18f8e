// Small numeric routines shared by every subsystem: inverse trigonometry, the
// two-argument arc tangent, rotation, triangle laws, a linear equation solver,
// rounding, extremes and averages of table columns, and line intersection.
#pragma once

#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>

#include "base/run_error.h"
#include "base/ui.h"
#include "base/angle_constants.h"

namespace vantrel {

// A run-time error raised inside a math routine. The routine's own name goes
// with it, so the caller's handler can report it under both labels.
class MathError : public RunError {
public:
    MathError(long number, std::string routine) : RunError(number), routine_(std::move(routine)) {}
    const std::string& routine() const { return routine_; }

private:
    std::string routine_;
};

[[noreturn]] void Throw_Overflow();

// A result kept in single precision; one that is undefined or beyond the
// single range is an overflow, as the stored value would have trapped.
inline float Single(double value) {
    if (!(std::fabs(value) <= FLT_MAX)) Throw_Overflow();
    return static_cast<float>(value);
}

// Reports a trapped error under the caller's label; an error from a math
// routine is first reported under the routine's own name, and from FNRound,
// FNRoundStr and MaxMin1 only there.
void Report_Trapped(Ui& ui, const RunError& error, const std::string& label);

// A read-only view of a two-dimensional single table, T(first, second);
// reading outside it raises "Subscript out of range".
class TableView {
public:
    template <std::size_t Rows, std::size_t Cols>
    TableView(const std::array<std::array<float, Cols>, Rows>& table)
        : data_(table.front().data()), rows_(Rows), cols_(Cols) {}
    TableView(const float* data, std::size_t rows, std::size_t cols)
        : data_(data), rows_(rows), cols_(cols) {}

    float at(long first, long second, const char* routine) const;

private:
    const float* data_;
    std::size_t rows_, cols_;
};

// Arc cosine in 0..Pi; |x| > 1 gives 0 (the empty result).
double FNArcCos(double x);
// Arc sine in -Pi/2..Pi/2; |x| > 1 gives 0.
double FNArcSin(double x);
// The side opposite `angle` in a triangle with sides a and b; a negative
// square-root argument shows a message and leaves `side` unchanged.
void CosineLaw_Angle(Ui& ui, float a, float b, float angle, float& side);
// Angle of the vector (x, y), denominator first; range -Pi/2..3Pi/2.
double Atan2(double x, double y);
double Atan2D(double x, double y);
// Magnitude and angle (degrees, -90..270) of (x, y).
void Cart_to_Polar(float x, float y, float& Mag, float& Ang);
// Angle beta opposite side b, given side a opposite angle alpha; a zero
// divisor shows a message and leaves `beta` unchanged.
void LawofSines(Ui& ui, float a, float b, float alpha, float& beta);
// Removes at most one period m from a (725 mod 360 gives 365).
void Modulo(float a, float m, float& r);

// Solves A x = B for N unknowns by Gauss elimination with partial pivoting,
// in double precision. A(1..N, 1..N) and B(1..N) are addressed from 1 (row
// and column 0 go unused); the solution replaces B and A is destroyed. Ierr is
// 0 on success, else the column of a zero pivot (after a message), or 1 after
// a run-time error.
void SimQ(Ui& ui, int N, double* A, std::size_t rowStride, double* B, std::size_t capacity, int& Ierr);
template <std::size_t R, std::size_t C>
void SimQ(Ui& ui, int N, std::array<std::array<double, C>, R>& A, std::array<double, R>& B, int& Ierr) {
    SimQ(ui, N, A.front().data(), C, B.data(), R < C ? R : C, Ierr);
}

// Rounds to n decimals (n outside 0..5 means 6), halves upwards: Int(x 10^n + 0.5) / 10^n.
double FNRound(double x, int n);

void MaxMin1(std::span<const float> T, int First, int Last, float& Max, float& Min);
// Scans T(Row, First..Last); IMax and IMin keep the caller's value when
// element First is itself the extreme.
void MaxMin2(TableView T, int Row, int First, int Last, float& Max, float& Min, int& IMax, int& IMin);
// Mean of T(k, Index) ("I_Pointer") or T(Index, k) ("Pointer_I"), k = First..Last.
void Average2(int First, int Last, TableView T, const std::string& Layout, int Index, float& Result);
// The largest absolute value among X(First..Last) and Y(First..Last).
void GlobalMax(std::span<const float> X, std::span<const float> Y, int First, int Last, float& GMax);
// Trapezoidal root mean square of T(First..Last, Index), divided by the number of points.
void Rms2(int First, int Last, TableView T, int Index, float& Result);

// The file name of a path without its folder and three-letter extension; the
// empty text when the name has no such extension.
std::string StripFilename(const std::string& path);

// Turns (x, y) about the origin by sign * angle degrees, counter-clockwise positive.
void Rotate(float x, float y, float angle, int sign, float& xr, float& yr);

// Intersection of the line through (x1, y1), (x2, y2) with the line through
// (x3, y3), (x4, y4) by slopes and intercepts: a vertical line is given the
// slope one million; Err 1 and a text mark vertical or parallel lines.
void Line_Intersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                    float& Xi, float& Yi, int& Err, std::string& Msg);

}  // namespace vantrel
