// The example linkages as one table of data and one loader that writes an
// entry of it into the model.
#include "model/examples.h"

#include <optional>

#include "base/error_report.h"
#include "base/angle_constants.h"
#include "model/crank_range.h"
#include "model/linkage.h"
#include "model/units.h"

namespace vantrel {

namespace {

// Links 2, 3, 4; centre-of-gravity angles in degrees.
struct MassProperties {
    // Each array holds links 2, 3 and 4 at indices 0, 1 and 2.
    std::array<float, 3> mass, inertia, cgDistance, cgAngleDeg;
};

// Lengths in inches, angles in degrees. Where an example has no value of
// its own the previous model's stays.
struct SynthesisInputs {
    float P21x = 0, P21y = 0, P31x = 0, P31y = 0;
    float Alpha2 = 0, Alpha3 = 0, Beta2 = 0, Beta3 = 0, Gamma2 = 0, Gamma3 = 0;
    float O2x = 0, O2y = 0, O4x = 0, O4y = 0;
    float Theta = 0, Phi = 0;
    // The plain fields are always written, even when they default to 0. These four are written
    // only when present; when empty, the previous model's value stays.
    std::optional<float> Sigma = {}, Xi = {}, Smag = {}, Zmag = {};
};

// There is one entry per loader. The crank range is kept as typed text, because Set_Crank_Range
// reads degrees and radians from text.
struct ExampleLinkage {
    const char* label;  // for error reports
    const char* name;
    const char* description;
    const char* grashofCode;
    float L1, L2, L3, L4, Rpa, Delta3_Deg;
    int assemblyMode;
    float omega2;
    const char *minTheta, *maxTheta, *deltaTheta;
    float spareAngle;
    bool showsTimeInputs = false;
    bool selectsInchLabels = false;
    std::optional<MassProperties> massProperties = std::nullopt;  // otherwise Default_Mass_Props
    std::optional<SynthesisInputs> synthesis = std::nullopt;       // otherwise the previous model's
};

constexpr const char* GrashofCrankRocker = "A Grashof Crank-Rocker Linkage";

// Only Testlinkage uses these. SetMassProperties converts cgAngleDeg to radians.
const MassProperties TestlinkageMass{.mass = {0.003f, 0.006f, 0.006f},
                                     .inertia = {0.028f, 0.22f, 0.129f},
                                     .cgDistance = {0.5f, 0.9f, 1},
                                     .cgAngleDeg = {0, -50, 0}};

// Testlinkage and Testlinkage_old share this. Testlinkagevtrl repeats the same values but omits
// Sigma, Xi, Smag and Zmag, so for it those four keep the previous model's values.
const SynthesisInputs TestlinkageSynthesis{
    .P21x = -0.575f, .P21y = 0.803f, .P31x = -1.928f, .P31y = 0.553f,
    .Alpha2 = -8.686f, .Alpha3 = -10.961f, .Beta2 = 45, .Beta3 = 90, .Gamma2 = 3.355f, .Gamma3 = 14.972f,
    .O2x = -2.264f, .O2y = -5.279f, .O4x = 7.111f, .O4y = -5.279f,
    .Theta = 30, .Phi = 83, .Sigma = 100.77f, .Xi = 194.98f, .Smag = 5.969534f, .Zmag = 4.307243f};

// The range 45..405 in steps of 10 covers one full turn of the crank.
const ExampleLinkage TestlinkageData{
    .label = "Testlinkage", .name = "Testlink", .description = GrashofCrankRocker, .grashofCode = "Y",
    .L1 = 2.667f, .L2 = 1.115f, .L3 = 2.5f, .L4 = 2.5f, .Rpa = 1.697f, .Delta3_Deg = -92.66f,
    .assemblyMode = 1, .omega2 = 10, .minTheta = "45", .maxTheta = "405", .deltaTheta = "10",
    .spareAngle = 120, .showsTimeInputs = true, .massProperties = TestlinkageMass,
    .synthesis = TestlinkageSynthesis};

const ExampleLinkage TestlinkagevtrlData{
    .label = "Testlinkagevtrl", .name = "Testlink", .description = GrashofCrankRocker, .grashofCode = "Y",
    .L1 = 9.375f, .L2 = 2, .L3 = 8.625f, .L4 = 7, .Rpa = 4.376f, .Delta3_Deg = 39.5f,
    .assemblyMode = 1, .omega2 = 10, .minTheta = "0", .maxTheta = "360", .deltaTheta = "10",
    .spareAngle = 120, .showsTimeInputs = true,
    .synthesis = SynthesisInputs{.P21x = -0.575f, .P21y = 0.803f, .P31x = -1.928f, .P31y = 0.553f,
                                 .Alpha2 = -8.686f, .Alpha3 = -10.961f, .Beta2 = 45, .Beta3 = 90, .Gamma2 = 3.355f,
                                 .Gamma3 = 14.972f, .O2x = -2.264f, .O2y = -5.279f, .O4x = 7.111f, .O4y = -5.279f,
                                 .Theta = 30, .Phi = 83}};

const ExampleLinkage TestlinkageOldData{
    .label = "Testlinkage_old", .name = "Testlink", .description = GrashofCrankRocker, .grashofCode = "Y",
    .L1 = 18, .L2 = 6, .L3 = 16, .L4 = 12, .Rpa = 14.42f, .Delta3_Deg = 33.7f,
    .assemblyMode = 1, .omega2 = 10, .minTheta = "45", .maxTheta = "405", .deltaTheta = "10",
    .spareAngle = 120, .showsTimeInputs = true,
    .massProperties = MassProperties{.mass = {0.003f, 0.006f, 0.006f},
                                     .inertia = {0.028f, 0.22f, 0.129f},
                                     .cgDistance = {3.36f, 9.17f, 4.05f},
                                     .cgAngleDeg = {26.7f, 15.5f, -10}},
    .synthesis = TestlinkageSynthesis};

// Roberts has no mass properties, so Default_Mass_Props supplies them. Its synthesis sets Sigma
// and Xi but keeps Smag and Zmag.
const ExampleLinkage RobertsData{
    .label = "Roberts", .name = "Roberts",
    .description = "Roberts Straight Line Linkage - Non-Grashof Triple Rocker", .grashofCode = "N",
    .L1 = 2, .L2 = 1, .L3 = 1, .L4 = 1, .Rpa = 1.5f, .Delta3_Deg = -70.529f,
    .assemblyMode = 1, .omega2 = 1, .minTheta = "49", .maxTheta = "69", .deltaTheta = "2", .spareAngle = 75,
    .synthesis = SynthesisInputs{.P21x = -0.244f, .P21y = 0.013f, .P31x = -0.542f, .P31y = 0.029f,
                                 .Alpha2 = -11.34f, .Alpha3 = -22.19f, .Beta2 = 11.97f, .Beta3 = 23.97f,
                                 .Gamma2 = 2.78f, .Gamma3 = 9.96f, .O2x = -1.712f, .O2y = 0, .O4x = 0.288f, .O4y = 0,
                                 .Theta = 29, .Phi = -60, .Sigma = 101.5f, .Xi = -88.73f}};

// Watts sets no synthesis inputs, so every one of them stays from the previous model, with its
// lengths converted to inches.
const ExampleLinkage WattsData{
    .label = "Watts", .name = "Watts",
    .description = "Watts Straight Line Linkage - Non-Grashof Triple Rocker", .grashofCode = "N",
    .L1 = 2.5f, .L2 = 1.25f, .L3 = 0.625f, .L4 = 1.25f, .Rpa = 0.3125f, .Delta3_Deg = 0,
    .assemblyMode = 1, .omega2 = 1, .minTheta = "-40", .maxTheta = "20", .deltaTheta = "2", .spareAngle = 20};

// Chebychev alone uses assembly mode 2.
const ExampleLinkage ChebychevData{
    .label = "Chebychev", .name = "Chebychv",
    .description = "Chebychev Straight Line Linkage - Grashof Double Rocker", .grashofCode = "Y",
    .L1 = 2, .L2 = 2.5f, .L3 = 1, .L4 = 2.5f, .Rpa = 0.5f, .Delta3_Deg = 0,
    .assemblyMode = 2, .omega2 = 1, .minTheta = "37", .maxTheta = "90", .deltaTheta = "1", .spareAngle = 90,
    .synthesis = SynthesisInputs{.P21x = -1.12f, .P21y = 0, .P31x = -1.784f, .P31y = -0.003f,
                                 .Alpha2 = 97.41f, .Alpha3 = 158.18f, .Beta2 = 26, .Beta3 = 52, .Gamma2 = 36.05f,
                                 .Gamma3 = 43.89f, .O2x = -1.784f, .O2y = -2.003f, .O4x = 0.22f, .O4y = -2.003f,
                                 .Theta = 38, .Phi = 0, .Sigma = 99.29f, .Xi = -68.46f}};

// Hoekens alone switches the unit labels to in-lb-s as well.
const ExampleLinkage HoekensData{
    .label = "Hoekens", .name = "Hoeckens",
    .description = "Hoecken Straight Line Linkage - Grashof Crank Rocker", .grashofCode = "Y",
    .L1 = 2, .L2 = 1, .L3 = 2.5f, .L4 = 2.5f, .Rpa = 5, .Delta3_Deg = 0,
    .assemblyMode = 1, .omega2 = 10, .minTheta = "0", .maxTheta = "360", .deltaTheta = "10", .spareAngle = 50,
    .selectsInchLabels = true,
    .synthesis = SynthesisInputs{.P21x = 43.8f, .P21y = -9.13f, .P31x = 58.38f, .P31y = -19.04f,
                                 .Alpha2 = -23.15f, .Alpha3 = -36.07f, .Beta2 = 25, .Beta3 = 50, .Gamma2 = -19.1f,
                                 .Gamma3 = -22.82f, .O2x = -50, .O2y = -122.74f, .O4x = 0, .O4y = -122.74f,
                                 .Theta = 0, .Phi = 0, .Sigma = 101.5f, .Xi = 78.43f}};

// Clears what the previous model may have left and an example does not set
// itself (mass properties, loads, an imported drive or torque), so nothing of
// another model, perhaps in other units, survives. Calc_Type 1..3 stays the
// caller's choice.
void ForgetPreviousModel(Model& m) {
    // The mass properties are cleared too, although WriteExample writes all of links 2..4 again
    // later.
    m.Mass = {};
    m.Inertia = {};
    m.CG = {};
    m.Ext_Torque = {};
    m.Force_Mag = {};
    m.Force_Ang = {};
    m.Fx3 = m.Fy3 = m.Fx4 = m.Fy4 = 0;
    m.Friction3 = 0;
    m.Force_Dist3 = m.Force_Dist4 = 0;
    m.ForceP_Ang3 = m.ForceP_Ang4 = 0;
    m.Torque_Imported = false;
    m.Torque_File.clear();

    m.Link_Driven = false;
    // Only a Calc_Type above 3 is changed, pulled back to 3. Types 1..3 are left as the caller
    // chose.
    if (m.Calc_Type > 3) m.Calc_Type = 3;
    m.Drive_Factor = 1;
    m.Drive_Offset = m.Arm_Angle = 0;
    m.Arm_Length = m.Cam_Radius = m.Roller_Radius = m.Cam_X = m.Cam_Y = 0;
    m.SVA_File_Name.clear();
}

void SetMassProperties(Model& m, const MassProperties& p) {
    // The link number minus 2 indexes the example's arrays.
    for (int link = 2; link <= 4; ++link) {
        m.Mass[link] = p.mass[link - 2];
        m.Inertia[link] = p.inertia[link - 2];
        m.CG[link] = {p.cgDistance[link - 2], static_cast<float>(p.cgAngleDeg[link - 2] * Deg2Rad)};
    }
}

// A length of the previous model in inches, as the example's own are.
float KeptLength(float length, int previousSystem) {
    // A previous system outside both branches, in-lb-s among them, leaves the length unchanged.
    if (previousSystem == UnitSystem::FtLbS) return float(length * Factors_Ft_To_In().Length);
    if (previousSystem >= UnitSystem::MKgS && previousSystem <= UnitSystem::MmKgS)
        return float(length * Factors_SI_To_In().Length);
    return length;
}

// The synthesis inputs stay where the example has none, as lengths: in inches.
void KeepSynthesisLengths(Model& m, int previousSystem) {
    // Every length is converted here, before SetSynthesisInputs. The ones the example sets are
    // overwritten afterwards, so only those it keeps stay converted.
    for (float* length : {&m.P1x, &m.P1y, &m.P21x, &m.P21y, &m.P31x, &m.P31y, &m.Synth_O2x, &m.Synth_O2y,
                          &m.Synth_O4x, &m.Synth_O4y, &m.Smag, &m.Zmag})
        *length = KeptLength(*length, previousSystem);
}

void SetSynthesisInputs(Model& m, const SynthesisInputs& s) {
    // The examples' pivots are placed with precision point 1 at the origin.
    m.P1x = m.P1y = 0;
    m.P21x = s.P21x;
    m.P21y = s.P21y;
    m.P31x = s.P31x;
    m.P31y = s.P31y;
    m.Synth_Alpha2 = s.Alpha2;
    m.Synth_Alpha3 = s.Alpha3;
    m.Beta2 = s.Beta2;
    m.Beta3 = s.Beta3;
    m.Gamma2 = s.Gamma2;
    m.Gamma3 = s.Gamma3;
    m.Synth_O2x = s.O2x;
    m.Synth_O2y = s.O2y;
    m.Synth_O4x = s.O4x;
    m.Synth_O4y = s.O4y;
    m.Synth_Theta = s.Theta;
    m.Phi = s.Phi;
    // A missing value leaves the field as it is, and KeepSynthesisLengths has already converted
    // Smag and Zmag to inches.
    if (s.Sigma) m.Sigma = *s.Sigma;
    if (s.Xi) m.Xi = *s.Xi;
    if (s.Smag) m.Smag = *s.Smag;
    if (s.Zmag) m.Zmag = *s.Zmag;
}

void WriteExample(Model& m, Hooks& hooks, const ExampleLinkage& e) {
    // The system is read before anything can change m.Units. The inch-label branch below may set
    // it to in-lb-s before KeepSynthesisLengths runs, which would otherwise skip the conversion.
    const int previousSystem = m.Units;
    ForgetPreviousModel(m);
    m.Cam_Driven = false;
    m.Model_Name = e.name;
    m.Description = e.description;
    m.Grashof_Code = e.grashofCode;
    m.Theta1_Deg = 0;
    m.Theta1_Rad = 0;

    m.L1 = e.L1;
    m.L2 = e.L2;
    m.L3 = e.L3;
    m.L4 = e.L4;
    // The ground lies along the x axis, so O4 is the same in both frames.
    m.O4x = m.O4x_Rot = e.L1;
    m.O4y = m.O4y_Rot = 0;
    m.Rpa = e.Rpa;
    // IsParallelogram reads the model, so this call must follow the four lengths.
    m.Is_Parallelogram = IsParallelogram(m);
    m.Assembly_Mode = e.assemblyMode;
    // The mode chosen here sets Branch_Sign and Assembly_Str, keeping the three fields consistent.
    Set_Assembly(m.Assembly_Mode, m.Branch_Sign, m.Assembly_Str);
    m.Omega2_Input = e.omega2;

    m.Delta3_Deg = e.Delta3_Deg;
    // For Delta3_Deg -92.66, this sets Delta3 to its radians and Delta3_Str to "-92.66".
    Deg_To_Rad_Str(m.Delta3_Deg, m.Delta3, m.Delta3_Str);

    // This sets only the texts, degrees and radians; N_Steps stays the caller's.
    Set_Crank_Range(m, e.minTheta, e.maxTheta, e.deltaTheta);
    m.Spare_Angle = e.spareAngle;

    // Link must be refreshed before Default_Mass_Props below, which places the centres of gravity
    // at half of each Link entry.
    LoadLinkArray(m);
    // The hooks run after the geometry and range are in the model, since they show it.
    if (e.showsTimeInputs) hooks.ShowTimeInputs(m);
    hooks.PutCrankInputs(m);
    if (e.selectsInchLabels) {
        m.Units = UnitSystem::InLbS;
        // The label routine is given one more than Unit_Label_Count.
        Set_Unit_Labels(m.Units, m.Unit_Label, m.Unit_Label_Count + 1);
    }

    // This step comes after Rpa, Delta3 and Link are set, because Default_Mass_Props reads all
    // three.
    if (e.massProperties)
        SetMassProperties(m, *e.massProperties);
    else
        Default_Mass_Props(m);
    // The conversion has to come before SetSynthesisInputs, or it would also rescale the example's
    // own inch values.
    KeepSynthesisLengths(m, previousSystem);
    if (e.synthesis) SetSynthesisInputs(m, *e.synthesis);
}

void LoadExample(Model& m, Hooks& hooks, Ui& ui, const ExampleLinkage& e) {
    // A RunError thrown partway through leaves whatever WriteExample had already written in the
    // model; the error is then reported under the example's label.
    try {
        WriteExample(m, hooks, e);
    } catch (const RunError& error) {
        Error_Report(ui, error, e.label);
    }
}

}  // namespace

// Each inertia is twice its mass, so Mass[3] 0.01 gives Inertia[3] 0.02. Only links 3 and 4 get
// their external torque cleared.
void Default_Mass_Props(Model& m) {
    m.Mass[2] = 0.003f;
    m.Mass[3] = 0.01f;
    m.Mass[4] = 0.006f;
    m.Ext_Torque[4] = 0;
    m.Ext_Torque[3] = 0;
    for (int link = 2; link <= 4; ++link) {
        m.Inertia[link] = 2 * m.Mass[link];
        // At this point every centre of gravity is set to mid-link along the link's line. The
        // coupler's is then replaced by the coupler point.
        m.CG[link] = {m.Link[link] * 0.5f, 0};
    }
    m.CG[3] = {m.Rpa, m.Delta3};
}

// Each menu loader passes its own table entry to LoadExample.
void Testlinkage(Model& m, Hooks& hooks, Ui& ui) { LoadExample(m, hooks, ui, TestlinkageData); }
void Testlinkagevtrl(Model& m, Hooks& hooks, Ui& ui) { LoadExample(m, hooks, ui, TestlinkagevtrlData); }
void Testlinkage_old(Model& m, Hooks& hooks, Ui& ui) { LoadExample(m, hooks, ui, TestlinkageOldData); }
void Roberts(Model& m, Hooks& hooks, Ui& ui) { LoadExample(m, hooks, ui, RobertsData); }
void Watts(Model& m, Hooks& hooks, Ui& ui) { LoadExample(m, hooks, ui, WattsData); }
void Chebychev(Model& m, Hooks& hooks, Ui& ui) { LoadExample(m, hooks, ui, ChebychevData); }

// Hoekens loads the same way as the six loaders above.
void Hoekens(Model& m, Hooks& hooks, Ui& ui) { LoadExample(m, hooks, ui, HoekensData); }

}  // namespace vantrel
