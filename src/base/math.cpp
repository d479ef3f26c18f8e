// Small numeric routines shared by every subsystem. Results that would be
// infinite or undefined raise a run-time error carrying the routine's name,
// where the classic arithmetic would have trapped.
#include "base/math.h"

#include <cmath>
#include <limits>

#include "base/error_report.h"

namespace vantrel {

namespace {

// Passes a finite value through and turns NaN or infinity into an Overflow carrying the routine's
// name; several routines call it only as a guard and drop its result.
double checked(double value, const char* routine) {
    if (!std::isfinite(value)) throw MathError(ErrorNumber::Overflow, routine);
    return value;
}

// A value stored as single: beyond the single range it overflows.
float single(double value, const char* routine) {
    // NaN fails isfinite, and a finite double above FLT_MAX would become infinity in the cast, so
    // it is refused here instead.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        throw MathError(ErrorNumber::Overflow, routine);
    return static_cast<float>(value);
}

void checkIndex(long index, std::size_t size, const char* routine) {
    // The negative test comes first, so the cast to size_t only ever sees a nonnegative index.
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw MathError(ErrorNumber::SubscriptOutOfRange, routine);
}

}  // namespace

// This is a plain RunError, not a MathError, so Report_Trapped shows it once, under the caller's
// label.
void Throw_Overflow() { throw RunError(ErrorNumber::Overflow); }

namespace {
// The rounding routines and MaxMin1 end their own trouble with their own
// report; every other math routine hands it on to be reported again.
bool ReportedOnlyByItself(const std::string& routine) {
    // The names are matched as text against those the routines throw with. PlainFixedText also
    // throws as "FNRoundStr", so it falls in the same group.
    return routine == "FNRound" || routine == "FNRoundStr" || routine == "MaxMin1";
}
}  // namespace

void Report_Trapped(Ui& ui, const RunError& error, const std::string& label) {
    // A math error is shown first under its routine's name and then, unless that routine is one of
    // the three, a second time under the caller's label. Any other error is shown once.
    if (auto* math = dynamic_cast<const MathError*>(&error)) {
        Error_Report(ui, error, math->routine());
        if (ReportedOnlyByItself(math->routine())) return;
    }
    Error_Report(ui, error, label);
}

float TableView::at(long first, long second, const char* routine) const {
    checkIndex(first, rows_, routine);
    checkIndex(second, cols_, routine);
    // Storage is row by row: in a 3 x 4 table, T(2, 1) is element 2 * 4 + 1 = 9.
    return data_[first * cols_ + second];
}

double FNArcCos(double x) {
    checked(x, "FNArcCos");
    // 1 - x squared is held as single; it is negative when |x| > 1 and zero when x = ±1. Otherwise
    // arccos x = Pi/2 - atan(x / sqrt(1 - x²)), so x = 0.5 gives 1.5708 - 0.5236 = 1.0472.
    float r = static_cast<float>(1 - x * x);
    if (r < 0) return 0;
    if (r == 0) return x > 0 ? 0 : Pi;
    return -std::atan(x / std::sqrt(r)) + Pi / 2;
}

double FNArcSin(double x) {
    checked(x, "FNArcSin");
    // The test is the same as in FNArcCos; x = 0.5 gives atan(0.5 / 0.866) = 0.5236.
    float r = static_cast<float>(1 - x * x);
    if (r < 0) return 0;
    if (r == 0) return x > 0 ? HalfPi : -HalfPi;
    return std::atan(x / std::sqrt(r));
}

void CosineLaw_Angle(Ui& ui, float a, float b, float angle, float& side) {
    // The squares and the product are formed in double and only the result is stored as single.
    // Sides 3 and 4 with a right angle give r of about 25 and a side of about 5.
    float r = single(double(a) * a + double(b) * b - 2.0 * a * b * std::cos(angle), "CosineLaw_Angle");
    if (r < 0) {
        ui.MsgBox("Cannot do law of cosines - negative Sqrt argument in Sub CosineLaw_Side; check your data",
                  MsgStyle::Exclamation | MsgStyle::OkOnly);
        return;
    }
    side = std::sqrt(r);
}

double Atan2(double x, double y) {
    checked(x, "Atan2");
    checked(y, "Atan2");
    // x = 0 would divide by zero, so the axis cases are chosen directly, and the origin gives 0.
    if (x == 0) return y > 0 ? HalfPi : (y < 0 ? -HalfPi : 0);
    double angle = std::atan(y / x);
    // In the left half-plane Pi is added: (-1, 1) gives -Pi/4 + Pi = 3Pi/4, and (-1, -1) gives
    // Pi/4 + Pi = 5Pi/4 rather than a negative angle.
    return x < 0 ? angle + Pi : angle;
}

double Atan2D(double x, double y) {
    // Atan2 checks again, but these checks come first, so an infinite or NaN argument is reported
    // as "Atan2D".
    checked(x, "Atan2D");
    checked(y, "Atan2D");
    return Atan2(x, y) * Rad2Deg;
}

void Cart_to_Polar(float x, float y, float& Mag, float& Ang) {
    // The angle is cut to single before it becomes degrees; an infinite x or y raises Overflow
    // under "Atan2".
    float radians = static_cast<float>(Atan2(x, y));
    Ang = single(radians * Rad2Deg, "Cart_to_Polar");
    // The squares are summed in double, so x = y = 3E+20, whose squares exceed the single range,
    // still give 4.24E+20.
    Mag = single(std::sqrt(double(x) * x + double(y) * y), "Cart_to_Polar");
}

void LawofSines(Ui& ui, float a, float b, float alpha, float& beta) {
    float sinAlpha = std::sin(alpha);
    // A zero sin alpha or a zero a would divide by zero below; the message leaves beta unchanged.
    if (sinAlpha == 0 || a == 0) {
        ui.MsgBox("Cannot do Law of sines - bad data - zero divisor", MsgStyle::OkOnly, "0");
        return;
    }
    // beta = arcsin(b sin alpha / a): a = 2, b = 1 and alpha = Pi/6 give arcsin 0.25 = 0.2527. A
    // quotient above 1 comes back from FNArcSin as 0.
    beta = static_cast<float>(FNArcSin(single(double(b) / a * sinAlpha, "LawofSines")));
}

void Modulo(float a, float m, float& r) {
    // Only one period is taken off: 400 and 360 give 40, and 725 gives 365. A value at or below m,
    // negative ones included, is returned as it is; the a <= 0 branch is reached only when m is
    // negative.
    if (a <= m) r = a;
    else r = a <= 0 ? a + m : a - m;
}

void SimQ(Ui& ui, int N, double* A, std::size_t rowStride, double* B, std::size_t capacity, int& Ierr) {
    // Ierr starts at 1, so the early returns for a bad N or an overflow leave it there.
    Ierr = 1;
    // Indices run from 1 to N, so the arrays need N + 1 rows and columns: N = 3 needs capacity 4.
    if (N < 1 || static_cast<std::size_t>(N) >= capacity) {
        Error_Report(ui, RunError(ErrorNumber::SubscriptOutOfRange), "SimQ");
        return;
    }
    auto a = [&](int row, int col) -> double& { return A[row * rowStride + col]; };
    auto zeroPivot = [&](int column) {
        ui.MsgBox("There is a zero value on diagonal in column " + std::to_string(column));
        Ierr = column;
    };
    for (int k = 1; k <= N - 1; ++k) {
        int p = k;
        double largest = 0;
        // The strict > keeps the first row among equal largest entries.
        for (int i = k; i <= N; ++i) {
            if (std::fabs(a(i, k)) > largest) {
                largest = std::fabs(a(i, k));
                p = i;
            }
        }
        // A column that is zero from row k down leaves no pivot, so the system is singular.
        if (largest == 0) return zeroPivot(k);
        // Columns before k are never read again: elimination reads from column k and back
        // substitution from i + 1. So only columns k..N are swapped.
        for (int j = k; j <= N; ++j) std::swap(a(k, j), a(p, j));
        std::swap(B[k], B[p]);
        // Each reduced row is the negative of the usual one; the solution is the same.
        for (int i = k + 1; i <= N; ++i) {
            // The j loop starts at k + 1, so a(i, k) is left untouched and still serves as the
            // multiplier for B[i] on the next line.
            for (int j = k + 1; j <= N; ++j) a(i, j) = a(i, k) * a(k, j) / a(k, k) - a(i, j);
            B[i] = a(i, k) * B[k] / a(k, k) - B[i];
        }
    }
    // The elimination loop stops at N - 1, so the last pivot is checked only here.
    if (a(N, N) == 0) return zeroPivot(N);
    B[N] = B[N] / a(N, N);
    for (int i = N - 1; i >= 1; --i) {
        double sum = B[i];
        for (int j = i + 1; j <= N; ++j) sum -= a(i, j) * B[j];
        B[i] = sum / a(i, i);
    }
    for (int i = 1; i <= N; ++i) {
        // A tiny but nonzero pivot can still give infinite results; these are reported as an
        // overflow with Ierr left at 1.
        if (!std::isfinite(B[i])) {
            Error_Report(ui, RunError(ErrorNumber::Overflow), "SimQ");
            return;
        }
    }
    Ierr = 0;
}

double FNRound(double x, int n) {
    if (n < 0 || n > 5) n = 6;
    double scale = std::pow(10.0, n);
    // FNRound(-1.25, 1) forms -12.5 + 0.5 = -12 and gives -1.2, while 1.25 gives 1.3, so halves go
    // towards plus infinity. Both the scaled value and the result are checked, so a huge x raises
    // Overflow under "FNRound".
    return checked(std::floor(checked(x * scale, "FNRound") + 0.5) / scale, "FNRound");
}

void MaxMin1(std::span<const float> T, int First, int Last, float& Max, float& Min) {
    // Only First is checked before the first read; each later index is checked as it is reached,
    // so a Last past the end raises the error mid-scan. When Last < First the loop is skipped and
    // Max = Min = T(First).
    checkIndex(First, T.size(), "MaxMin1");
    Max = Min = T[First];
    for (int k = First; k <= Last; ++k) {
        checkIndex(k, T.size(), "MaxMin1");
        if (T[k] > Max) Max = T[k];
        if (T[k] < Min) Min = T[k];
    }
}

void MaxMin2(TableView T, int Row, int First, int Last, float& Max, float& Min, int& IMax, int& IMin) {
    Max = Min = T.at(Row, First, "MaxMin2");
    for (int k = First; k <= Last; ++k) {
        float value = T.at(Row, k, "MaxMin2");
        // The comparisons are strict, so an equal value later in the row moves neither index.
        if (value > Max) {
            Max = value;
            IMax = k;
        }
        if (value < Min) {
            Min = value;
            IMin = k;
        }
    }
}

void Average2(int First, int Last, TableView T, const std::string& Layout, int Index, float& Result) {
    float sum = 0;
    for (int k = First; k <= Last; ++k) {
        // A Layout that matches neither text adds nothing and leaves the sum at 0.
        if (Layout == "I_Pointer") sum += T.at(k, Index, "Average2");
        else if (Layout == "Pointer_I") sum += T.at(Index, k, "Average2");
    }
    int count = Last - First + 1;
    // Values 1, 2, 3 and 4 at k = 1..4 give 10 / 4 = 2.5. Last = First - 1 makes the count 0 and
    // returns the empty sum, 0.
    Result = count == 0 ? sum : single(double(sum) / count, "Average2");
}

void GlobalMax(std::span<const float> X, std::span<const float> Y, int First, int Last, float& GMax) {
    float maxX, minX, maxY, minY;
    // Index errors arise inside MaxMin1 and so are reported only under that name.
    MaxMin1(X, First, Last, maxX, minX);
    MaxMin1(Y, First, Last, maxY, minY);
    // The largest magnitude is the larger of |max| and |min| in each array: X from -5 to 2 and Y
    // from 0 to 3 give 5.
    GMax = std::fmax(std::fmax(std::fabs(maxX), std::fabs(minX)), std::fmax(std::fabs(maxY), std::fabs(minY)));
}

void Rms2(int First, int Last, TableView T, int Index, float& Result) {
    // Last = 0 returns the single element T(First, Index), whatever First is.
    if (Last == 0) {
        Result = T.at(First, Index, "Rms2");
        return;
    }
    double sum = 0;
    for (int k = First + 1; k <= Last; ++k) {
        double previous = T.at(k - 1, Index, "Rms2"), current = T.at(k, Index, "Rms2");
        // Each interval adds the squares at both of its ends, and halving gives the trapezoid sum
        // with unit spacing. Values 1, 2 and 3 give (1 + 4) + (4 + 9) = 18, halved to 9, over 3
        // points 3, whose root is 1.732.
        sum += previous * previous + current * current;
    }
    int count = Last - First + 1;
    // Only Last = First - 1 with a nonzero Last reaches this line.
    if (count == 0) throw MathError(ErrorNumber::DivisionByZero, "Rms2");
    Result = single(std::sqrt((sum / 2) / count), "Rms2");
}

std::string StripFilename(const std::string& path) {
    // A text of under four characters cannot hold a dot and a three-letter extension.
    if (path.size() < 4) throw MathError(ErrorNumber::IllegalFunctionCall, "StripFilename");
    // The dot must be fourth from the end: "frame.dat" yields "frame", while "notes.text" yields
    // the empty text.
    if (path[path.size() - 4] != '.') return {};
    std::string stem = path.substr(0, path.size() - 4);
    // Both separators, so names from either kind of path are found.
    auto slash = stem.find_last_of("\\/");
    return slash == std::string::npos ? stem : stem.substr(slash + 1);
}

void Rotate(float x, float y, float angle, int sign, float& xr, float& yr) {
    // Sign -1 turns clockwise: (1, 0) turned by 90 degrees gives about (0, 1) with sign 1 and (0,
    // -1) with sign -1.
    float radians = static_cast<float>(sign * double(angle) * Deg2Rad);
    double c = std::cos(radians), s = std::sin(radians);
    xr = static_cast<float>(x * c - y * s);
    yr = static_cast<float>(x * s + y * c);
}

void Line_Intersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                    float& Xi, float& Yi, int& Err, std::string& Msg) {
    // A vertical line still gets a slope, so Xi and Yi are still computed, only approximately,
    // alongside Err 1.
    constexpr double VerticalSlope = 1000000;
    Err = 0;
    Msg.clear();
    double m1, m2;
    if (x2 - x1 == 0) {
        Err = 1;
        Msg = "Line 1 is vertical, has infinite slope";
        m1 = VerticalSlope;
    } else {
        m1 = (double(y2) - y1) / (double(x2) - x1);
    }
    if (x4 - x3 == 0) {
        Err = 1;
        // A second vertical line overwrites the first message. Two vertical lines share the slope
        // one million and end up reported as parallel.
        Msg = "Line 2 is vertical, has infinite slope";
        m2 = VerticalSlope;
    } else {
        m2 = (double(y4) - y3) / (double(x4) - x3);
    }
    double b1 = y1 - m1 * x1, b2 = y3 - m2 * x3;
    if (m1 - m2 == 0) {
        Err = 1;
        Msg = "The lines are parallel - No intersection";
        Xi = 0;
        Yi = 0;
        return;
    }
    // For the lines through (0, 0), (1, 1) and (0, 1), (1, 0): m1 = 1, b1 = 0, m2 = -1 and b2 = 1,
    // so xi = 1 / 2 = 0.5 and Yi = 0.5.
    double xi = (b2 - b1) / (m1 - m2);
    Xi = static_cast<float>(xi);
    Yi = static_cast<float>(b1 + m1 * xi);
}

}  // namespace vantrel
