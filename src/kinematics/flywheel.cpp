// Flywheel energy lobes. The torque less its mean is linear over each
// interval of crank angle, so an interval whose ends lie on either side of
// the mean crosses it once, where the line does: the part before goes to the
// lobe of its own sign, the part after to the next lobe. A lobe of one sign
// ends where a part of the other sign begins, and its list then opens the
// next (still empty) lobe.
#include "kinematics/flywheel.h"

#include <cmath>

namespace vantrel {

namespace {

[[noreturn]] void OutOfRange() { throw MathError(ErrorNumber::SubscriptOutOfRange, "Flywheel"); }

// The width of the interval that ends at position i.
double Width(std::span<const double> Angle, int i) {
    if (i < 1 || static_cast<std::size_t>(i) >= Angle.size()) OutOfRange();
    return std::fabs(Angle[i] - Angle[i - 1]);
}

// The torque less Average at positions First..Last.
std::vector<double> Differences(const TorqueColumn& T, int First, int Last, float Average) {
    if (First < 0 && First <= Last) OutOfRange();
    std::vector<double> difference;
    for (int i = First; i <= Last; ++i) difference.push_back(double(T(i)) - Average);
    return difference;
}

class LobeList {
public:
    // A stretch of the run between differences from and to, of one sign, over width.
    void Add(double from, double to, double width) {
        const bool positive = from + to >= 0;
        if (lobes_.FirstSign == 0) {
            lobes_.FirstSign = positive ? 1 : -1;
        } else if (positive != lastPositive_) {
            (positive ? lobes_.Negative : lobes_.Positive).push_back(0);
        }
        lastPositive_ = positive;
        (positive ? lobes_.Positive : lobes_.Negative).back() += (from + to) / 2 * width;
    }
    FlywheelLobes Done() {
        lobes_.Count = static_cast<int>(lobes_.Positive.size() + lobes_.Negative.size());
        return lobes_;
    }

private:
    FlywheelLobes lobes_{{0}, {0}, 0, 0};
    bool lastPositive_ = true;
};

}  // namespace

float TorqueColumn::operator()(int i) const {
    if (!table_) {
        if (i < 0 || static_cast<std::size_t>(i) >= list_.size()) OutOfRange();
        return list_[i];
    }
    if (layout_ == "I_Pointer") return table_->at(i, column_, "Flywheel");
    if (layout_ == "Pointer_I") return table_->at(column_, i, "Flywheel");
    return 0;
}

float Crank_Mean(const TorqueColumn& T, int First, int Last, std::span<const double> Angle) {
    double integral = 0, covered = 0, sum = 0;
    for (int i = First; i <= Last; ++i) {
        sum += T(i);
        if (i == First) continue;
        const double width = Width(Angle, i);
        integral += (double(T(i - 1)) + T(i)) / 2 * width;
        covered += width;
    }
    if (covered > 0) return Single(integral / covered);
    return Last >= First ? Single(sum / (Last - First + 1)) : 0.0f;
}

FlywheelLobes Flywheel(const TorqueColumn& T, int First, int Last, std::span<const double> Angle, float Average) {
    const std::vector<double> difference = Differences(T, First, Last, Average);
    LobeList lobes;
    for (int i = First + 1; i <= Last; ++i) {
        const double from = difference[i - 1 - First], to = difference[i - First], width = Width(Angle, i);
        if ((from < 0 && to > 0) || (from > 0 && to < 0)) {
            const double before = from / (from - to);  // the share of the interval up to the crossing
            lobes.Add(from, 0, before * width);
            lobes.Add(0, to, (1 - before) * width);
        } else {
            lobes.Add(from, to, width);
        }
    }
    return lobes.Done();
}

}  // namespace vantrel
