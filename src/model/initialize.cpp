// The default model: what Initialize sets, in an order that matters (the
// example linkage overwrites part of what comes before it), and File > New.
#include "model/initialize.h"

#include <ctime>

#include "base/error_report.h"
#include "base/number_text.h"
#include "model/crank_range.h"
#include "model/examples.h"
#include "model/linkage.h"
#include "model/units.h"

namespace vantrel {

namespace {

std::string LocalTimeText(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

void SetDefaults(Model& m, Hooks& hooks, Ui& ui) {
    m.Reload_Lists = true;
    m.Omega2_Input = 10;
    m.Omega2 = 10;
    m.Alpha2 = -5;
    m.Branch_Sign = -1;
    m.Assembly_Str = "Open";

    Set_Crank_Range(m, "0", "360", "5");

    m.Start_Time = 0;
    m.End_Time = 5;
    m.Delta_Time = 0.05f;
    m.Step_Inc = 1;
    m.Cam_Driven = false;
    m.Assembly_Mode = 1;
    m.Calc_Type = 3;
    m.Print_Step = 10;
    m.Anim_Delay = 16383;
    m.Anim_Cycles = 1;
    m.Anim_Wait = 10;
    m.Zoom = 1.0f;
    m.Line_Angle = 90;
    m.Theta1_Deg = 0;
    m.Theta1_Rad = 0;
    m.Link_Driven = false;
    m.Is_Cognate = false;
    m.Unit_Label_Count = 18;
    // The default linkage is in inches: its labels and digits must say so too.
    Select_Unit_System(m, UnitSystem::InLbS);

    Testlinkage(m, hooks, ui);
    hooks.SeedCognate(m);
    m.N_Steps = StepCount((m.Max_Theta - m.Min_Theta) / m.Delta_Theta);

    m.Angle_Mode = "abs";
    m.Model_Name = "Model_1";
    m.Design_No = 1;
    m.Model_Date = LocalTimeText("%m-%d-%Y");
    m.Model_Time = LocalTimeText("%H:%M:%S");
}

}  // namespace

void Initialize(Model& m, Hooks& hooks, Ui& ui) {
    try {
        SetDefaults(m, hooks, ui);
    } catch (const RunError& error) {
        Error_Report(ui, error, "Initialize");
        ui.ShowHomeScreen();
    }
}

void New_Linkage(Model& m, Hooks& hooks, Ui& ui) {
    Initialize(m, hooks, ui);
    Clear_Arrays(m);
    m.From_DiskFile = m.Cam_Driven = m.Link_Driven = m.Is_Cognate = m.Torque_Imported = false;
    m.Description.clear();
    m.Model_Kind.clear();
}

}  // namespace vantrel
