// Writefile and Readfile: the model file as a whole, the values derived from
// what was read, and the screens filled afterwards.
#include "files/model_file.h"

#include <cmath>
#include <memory>

#include "files/model_file_items.h"
#include "files/value_checks.h"
#include "base/angle_constants.h"
#include "base/math.h"
#include "base/number_text.h"
#include "model/crank_range.h"
#include "model/linkage.h"
#include "model/units.h"
#include "kinematics/model_change.h"

namespace vantrel {

namespace {

// Only the first seven characters of item 1 identify the program's files.
constexpr const char* ProgramIdentifier = "VANTREL";

// The step count follows the stored range rather than item 84.
void RecountSteps(Model& m) {
    // count starts at 0, but it is only used when one branch applies. Otherwise the function
    // returns and the N_Steps read from the file stays.
    float count = 0;
    // A time run needs a positive Delta_Time. A crank-angle run needs its range to span more than
    // 0.98 of one step. Example: Min_Theta 0, Max_Theta 360, Delta_Theta 10 gives 36 + 0.5 = 36.5,
    // so floor gives 36 steps.
    if (m.Calc_Type == 2 && m.Delta_Time > 0)
        count = (m.End_Time - m.Start_Time) / m.Delta_Time + 0.5f;
    else if (m.Calc_Type == 3 && 0.98f * m.Delta_Theta < std::fabs(m.Max_Theta - m.Min_Theta))
        count = (m.Max_Theta - m.Min_Theta) / m.Delta_Theta + 0.5f;
    else
        return;
    // Adding 0.5 before floor rounds to the nearest step. A reversed range (End below Start with a
    // positive step) gives a negative count, which is refused below.
    const float steps = std::floor(count);
    // The negated test also refuses NaN, since every comparison with NaN is false. An infinite
    // count is named "beyond counting" instead of being printed.
    if (!(steps >= 0 && steps <= MaxStep))
        throw RefusedValue("The range gives N_Steps " + (std::isfinite(steps) ? WrittenNumber(steps) : "beyond counting") +
                           "; it must lie between 0 and " + std::to_string(MaxStep) + ".");
    m.N_Steps = static_cast<int>(steps);
}

// What Readfile derives from the items once they are all read.
void DeriveModelValues(Model& m) {
    // Delta3_Deg is read before Delta3 and Delta3_Str exist, so the radian value and its text are
    // rebuilt here.
    Deg_To_Rad_Str(m.Delta3_Deg, m.Delta3, m.Delta3_Str);
    LoadLinkArray(m);
    m.Is_Parallelogram = IsParallelogram(m);
    // Set_Crank_Range is handed the three stored range texts. It runs before RequireNonZero and
    // RecountSteps, which read Delta_Theta, Min_Theta and Max_Theta.
    Set_Crank_Range(m, m.Min_Theta_Str, m.Max_Theta_Str, m.Delta_Theta_Str);
    // Only a crank-angle run steps the crank; a one-position run stores the step "0".
    if (m.Calc_Type == 3) RequireNonZero(m.Delta_Theta, "Delta_Theta_Str");
    // This may replace item 84's N_Steps. The imported torque rows were already read using the
    // file's own count, which Torque_Steps keeps.
    RecountSteps(m);
    // Assembly and units are set last, from the items already checked in Read_Newfile.
    Set_Assembly(m.Assembly_Mode, m.Branch_Sign, m.Assembly_Str);
    Select_Unit_System(m, m.Units);
}

}  // namespace

bool Writefile(const Model& m, const std::string& path, Ui& ui) {
    return WriteConfirmed(path, ui, "Writefile", [&] { return ModelFileText(m); });
}

ReadResult Readfile(Model& m, const std::string& path, Ui& ui, Hooks& hooks, const Naming& naming) {
    return ReadFileThen(path, ui, "Readfile",
                        [&](const std::string& text) { return ReadModelText(m, text, path, ui, hooks, naming); });
}

ReadResult ReadModelText(Model& m, const std::string& text, const std::string& path, Ui& ui, Hooks& hooks,
                         const Naming& naming) {
    // Everything is read into a copy of m, so any failure or refusal leaves the caller's model
    // untouched.
    ItemReader in(text);
    auto file = std::make_unique<Model>(m);
    InputBoxTexts inputBoxes;
    MassPropBoxTexts massPropBoxes;
    // label names the stage that was running when a RunError arrives, so the report says
    // Read_Newfile or Readfile.
    const char* label = "Readfile";
    try {
        file->File_ID = in.text("File_ID");
        file->File_Version = in.text("File_Version");
        // A File_ID shorter than seven characters yields a shorter substring and is refused as
        // well. m is still unchanged at this point.
        if (file->File_ID.substr(0, 7) != ProgramIdentifier)
            return Refuse(ui, "This data file is not compatible with " + m.Program_Name + ". ", MsgStyle::Question);
        label = "Read_Newfile";
        Read_Newfile(in, *file);
        label = "Readfile";
        DeriveModelValues(*file);
        // The box texts are derived inside the try because deriving them can throw. A value that
        // cannot be shown refuses the whole file.
        inputBoxes = InputBoxesOf(*file);
        massPropBoxes = MassPropBoxesOf(*file);
    } catch (const RunError& error) {
        return Fail(ui, error, label);
    } catch (const RefusedValue& refusal) {
        return Refuse(ui, RefusalText(path, refusal), MsgStyle::Exclamation);
    }

    // The model is replaced only after every item, derivation and box text has succeeded.
    m = *file;
    Another_Linkage(m, ui, hooks, Origin::File);
    // The caller's names replace the file's after Another_Linkage and before any screen is filled.
    Renamed(m, hooks, Origin::Given, naming);
    hooks.PutInputBoxes(inputBoxes);
    hooks.PutMassPropBoxes(massPropBoxes);
    hooks.PutCircuit(m);
    hooks.CheckUnitsMenu(m.Units);
    hooks.UpdateStatus(m);
    hooks.SetHomeButtons(m);
    ui.RestoreMousePointer();
    // During start-up the confirmation and the switch to the input screen are left out.
    if (!m.Startup_Flag) {
        ui.MsgBox("File " + path + " successfully read.", MsgStyle::Information);
        hooks.ShowInputScreen();
    }
    return {true, {}};
}

// Deriving the boxes' texts is the one step of reading that can fail on
// values the items themselves hold.
void RequireReadableBack(const Model& m) {
    // The results are discarded; only whether these calls throw matters.
    InputBoxesOf(m);
    MassPropBoxesOf(m);
}

InputBoxTexts InputBoxesOf(const Model& m) {
    InputBoxTexts boxes;
    const float lengths[] = {m.L1, m.L2, m.L3, m.L4, m.Rpa};
    // L1, L2, L3, L4 and Rpa fill boxes 0 to 4 at 3 decimals. The two angles in boxes 5 and 6 use
    // 2 decimals.
    for (int i = 0; i < 5; ++i) boxes.Linkout[i] = FNRoundStr(lengths[i], 3);
    boxes.Linkout[5] = FNRoundStr(m.Delta3_Deg, 2);
    boxes.Linkout[6] = FNRoundStr(m.Theta1_Deg, 2);
    boxes.Initial = {m.Min_Theta_Str, m.Max_Theta_Str, m.Delta_Theta_Str, SignedNumberText(m.Omega2_Input),
                     PlainNumberText(m.Alpha2)};
    boxes.Thetazero = PlainNumberText(m.Theta0);
    // Calc_Type 4 and 5, the imported drives, have no option of their own and select option 0.
    boxes.CalcTypeOption = m.Calc_Type < 4 ? m.Calc_Type : 0;
    return boxes;
}

MassPropBoxTexts MassPropBoxesOf(const Model& m) {
    MassPropBoxTexts boxes;
    for (int k = 2; k <= 4; ++k) {
        boxes.Mass[k] = PlainNumberText(m.Mass[k]);
        boxes.Inertia[k] = PlainNumberText(m.Inertia[k]);
        boxes.DistCG[k] = PlainNumberText(m.CG[k][0]);
        // The CG angle is held in radians. It is shown in degrees rounded to 2 places, e.g. 0.5
        // rad becomes 28.65.
        boxes.AngCG[k] = PlainNumberText(Single(FNRound(m.CG[k][1] * Rad2Deg, 2)));
    }
    const float scale = Length_Scale(m.Units);
    // Index slots 0 to 2 are padding, so that k = 3 and 4 match the link numbers used by the other
    // arrays.
    const float pointDistance[] = {0, 0, 0, m.Force_Dist3, m.Force_Dist4};
    const float pointAngle[] = {0, 0, 0, m.ForceP_Ang3, m.ForceP_Ang4};
    for (int k = 3; k <= 4; ++k) {
        boxes.MagForce[k] = PlainNumberText(m.Force_Mag[k]);
        boxes.AngForce[k] = PlainNumberText(m.Force_Ang[k]);
        // Only the force point distance is scaled to the unit system and rounded to Len_Decimals.
        // The other values are shown as stored.
        boxes.DistP[k] = FNRoundStr(pointDistance[k] * scale, m.Len_Decimals);
        boxes.AngP[k] = PlainNumberText(pointAngle[k]);
        boxes.Torque[k] = PlainNumberText(m.Ext_Torque[k]);
    }
    boxes.Frict3 = PlainNumberText(m.Friction3);
    return boxes;
}

}  // namespace vantrel
