// Every position of a run over linkages at the edges of the solution: the
// change-point families (kites both ways, the rhombus, a deltoid with ground
// = crank, parallelograms and their crossed circuit, the anti-parallelogram,
// a special case with no equal links), a crank-rocker and linkages that
// toggle, on both circuits, driven by crank angle forwards, backwards and
// over many turns, and by time. Each run is judged by the geometry alone
// (run_properties.h).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kinematics/drives.h"
#include "linkage_fixture.h"
#include "model/crank_range.h"
#include "recording_hooks.h"
#include "run_properties.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

struct Lengths {
    const char* name;
    float ground, crank, coupler, rocker;
};

const Lengths Linkages[] = {
    {"kite 2 4 4 2", 2, 4, 4, 2},
    {"kite 4 2 2 4", 4, 2, 2, 4},
    {"rhombus", 3, 3, 3, 3},
    {"deltoid with ground = crank", 3, 3, 5, 5},
    {"parallelogram", 4, 2, 4, 2},
    {"parallelogram with a long crank", 2, 5, 2, 5},
    {"special case 5 2 3 4", 5, 2, 3, 4},
    {"Grashof example", 18, 6, 16, 12},
    {"toggles at +/-90", 4, 3, 2.5f, 2.5f},
    {"toggles at +/-60", 3, 8, 3, 10},
    {"dead point at 240", 4, 1.5f, 4, 3.5f},
};

// A drive and the crank angles it asks for, in radians off the ground link.
struct Drive {
    const char* name;
    int mode;
    std::array<std::string, 4> range;  // crank-angle runs: min, max, step, speed
    std::vector<double> (*asked)(const Model&);
};

std::vector<double> StepsFrom(double start, double step, int count, double end) {
    std::vector<double> angles;
    for (int i = 0; i < count; ++i) {
        const double angle = start + i * step;
        angles.push_back(step * (angle - end) > 0 ? end : angle);
    }
    return angles;
}

double Deg(double degrees) { return degrees * M_PI / 180; }

// Time steps: the crank at 3 rad/s, speeding up by 2 rad/s^2, from 10 degrees.
void SetTimeRun(Model& m) {
    m.Theta0 = 10;
    m.Omega2_Input = 3;
    m.Alpha2 = 2;
    m.Start_Time = 0.5f;
    m.Delta_Time = 0.01f;
    m.N_Steps = 400;
}

const Drive Drives[] = {
    {"0 to 360 by 7.5", 3, {"0", "360", "7.5", "10"},
     [](const Model&) { return StepsFrom(0, Deg(7.5), 49, Deg(360)); }},
    {"backwards from 360 by 7.5", 3, {"0", "360", "7.5", "-10"},
     [](const Model&) { return StepsFrom(Deg(360), -Deg(7.5), 49, 0); }},
    {"ten turns by 15", 3, {"-90", "3510", "15", "10"},
     [](const Model&) { return StepsFrom(-Deg(90), Deg(15), 241, Deg(3510)); }},
    {"backwards over two turns to a shorter last step", 3, {"0", "725", "10", "-10"},
     [](const Model&) { return StepsFrom(Deg(725), -Deg(10), 74, 0); }},
    {"time steps", 2, {},
     [](const Model&) {
         std::vector<double> angles;
         for (int i = 0; i <= 400; ++i) {
             const double t = 0.5 + i * double(0.01f);
             angles.push_back(Deg(10) + 3 * t + t * t);
         }
         return angles;
     }},
};

TEST(EveryPosition, AssembledPositionsCloseTheLoopAndOnlyInLinePositionsAreRefused) {
    for (const Lengths& l : Linkages) {
        for (int assembly : {1, 2}) {
            for (const Drive& drive : Drives) {
                auto m = test::MakeLinkage(l.ground, l.crank, l.coupler, l.rocker, 1.3f, 25);
                m->Assembly_Mode = assembly;
                if (drive.mode == 3) Read_Crank_Inputs(*m, drive.range);
                else SetTimeRun(*m);
                test::ScriptedUi ui;
                test::RecordingHooks hooks;
                int answer = 0;
                const std::string name = std::string(l.name) + (assembly == 1 ? ", open, " : ", crossed, ") + drive.name;
                ASSERT_EQ(Calc_Setup(*m, ui, hooks, drive.mode, answer), RunResult::Completed) << name;
                const std::vector<double> asked = drive.asked(*m);
                ASSERT_EQ(asked.size(), static_cast<std::size_t>(m->N_Steps + 1)) << name;
                int assembled = 0;
                for (int i = 0; i <= m->N_Steps; ++i) assembled += m->Assembled[i];
                EXPECT_GT(assembled, 0) << name;
                for (const std::string& fault : test::Run_Faults(*m, asked)) ADD_FAILURE() << name << ": " << fault;
            }
        }
    }
}

}  // namespace
}  // namespace vantrel
