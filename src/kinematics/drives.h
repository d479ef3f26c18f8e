// A calculation run: the set-up that classifies the linkage, and the drives
// that set the crank angle, speed and acceleration of every position (one
// position, time steps, crank-angle steps, imported motion) and solve it.
#pragma once

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

enum class RunResult {
    Completed,  // every position up to the end was visited (some may not assemble)
    Refused,    // the linkage was refused before any position was solved
    Aborted,    // the user answered Abort (Answer 3)
    Failed,     // a run-time error was reported and ended the run
};

// Lengths the solution can use: L1 to L4 positive, every length finite.
// Otherwise says so once and returns false.
bool Check_Solvable_Lengths(const Model& m, Ui& ui);

// Mode 1 one position, 2 time steps, 3 crank-angle steps. The results of the
// run before go first, with everything built on them. A linkage that
// cannot close ("NL") or has unusable lengths is refused with a message and
// the input screen's Step, Animate and Next disabled; otherwise the drive
// runs, its positions its own: a torque imported for link 4 goes, and the
// user is told.
RunResult Calc_Setup(Model& m, Ui& ui, Hooks& hooks, int Mode, int& Answer);

// The drives. Each raises Calc_Done once it has visited every position and
// solved at least one, and hands the run in as the user's work; the caller
// withdraws the run before (New_Results, or another linkage taken in), so
// that an unfinished run leaves none.
RunResult Oneposition(Model& m, Ui& ui, int& Answer);
RunResult Timestep(Model& m, Ui& ui, int& Answer);
RunResult Crankangle(Model& m, Ui& ui, int& Answer);

// The crank angles of a crank-angle run, in radians off the ground link.
// Position i lies i steps from the start of the range in the crank's
// direction (up for a crank turning forwards, down from the top for one
// turning backwards, all at the top for a crank at rest), worked out from
// the start rather than summed step by step, so that no rounding gathers.
struct CrankSteps {
    double start, end, step;
    int direction;  // +1, -1, or 0 for a crank at rest

    double Stepped(int i) const { return start + direction * (i * step); }
    bool Past_End(double angle) const { return direction * (angle - end) > 0; }
    // The step count is rounded, so the last step may pass the end of the
    // range by up to half a step: that position is solved at the end.
    double Solved(int i) const {
        const double angle = Stepped(i);
        return Past_End(angle) ? end : angle;
    }
};
CrankSteps Crank_Steps(const Model& m);

// Crank angle (rad) and speed at time t under constant crank acceleration,
// counted from time 0.
double Theta2_At_Time(const Model& m, double t);
float Omega2_At_Time(const Model& m, double t);

// The drive of imported motion (Calc_Type 4 cam data, 5 linkage data): the
// crank follows Drive_Pos with the speed and acceleration in column 0 of
// Omega and Alpha. The results of the run before go first, with everything
// built on them, and every other result of positions 0..N_Steps is cleared.
// The linkage is classified first, and one that cannot close is refused as
// Calc_Setup refuses it. A torque imported for link 4 stays only while its
// rows are one for each position. The caller sets Answer and Problem_Flag.
RunResult Calc_Imported_Drive(Model& m, Ui& ui, Hooks& hooks, int& Answer);

}  // namespace vantrel
