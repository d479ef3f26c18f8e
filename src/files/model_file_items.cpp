// The model file's item table, listed once and walked by both the writer and
// the reader so the two can never disagree on the order.
#include "files/model_file_items.h"

#include <algorithm>

#include "base/run_error.h"
#include "files/value_checks.h"
#include "base/number_text.h"

namespace vantrel {

namespace {

// Items 97 to 183 are written empty. Item 184 is "Last Item", which the reader skips together with
// them.
constexpr int SpareItemCount = 87;  // room for later items, before "Last Item"
// Anim_Delay is clamped to 0..32767 rather than refused.
constexpr long MaxAnimDelay = 32767;

// The item name is ignored when writing. The argument exists so one template walk serves both
// directions. integer and whole32 both go through whole.
struct ItemsOut {
    ItemWriter& out;
    void text(const std::string& v, const char*) { out.text(v); }
    void single(float v, const char*) { out.single(v); }
    void integer(int v, const char*) { out.whole(v); }
    void whole32(long v, const char*) { out.whole(v); }
    void truth(bool v, const char*) { out.truth(v); }
};

// Each call stores the next item into the referenced field and passes the item name on, for the
// reader's failure message.
struct ItemsIn {
    ItemReader& in;
    void text(std::string& v, const char* item) { v = in.text(item); }
    void single(float& v, const char* item) { v = in.single(item); }
    void integer(int& v, const char* item) { v = in.integer(item); }
    void whole32(long& v, const char* item) { v = in.whole32(item); }
    void truth(bool& v, const char* item) { v = in.truth(item); }
};

// Items 3 to 53.
template <class Io, class M>
void IdentityGeometryAndDrive(Io& io, M& m) {
    // Templated on M so the same walk takes a const Model for writing and a Model for reading.
    io.text(m.Model_Name, "Model_Name");
    io.text(m.User_Name, "User_Name");
    io.integer(m.Design_No, "Design_No");
    io.text(m.Model_Date, "Model_Date");
    io.text(m.Model_Time, "Model_Time");
    io.single(m.L2, "L2");
    io.single(m.L3, "L3");
    io.single(m.L4, "L4");
    io.single(m.L1, "L1");
    io.single(m.Rpa, "Rpa");
    io.single(m.Delta3_Deg, "Delta3_Deg");
    io.single(m.P21x, "P21x");
    io.single(m.P21y, "P21y");
    io.single(m.P31x, "P31x");
    io.single(m.P31y, "P31y");
    io.single(m.Synth_Alpha2, "Synth_Alpha2");
    io.single(m.Synth_Alpha3, "Synth_Alpha3");
    io.single(m.Beta2, "Beta2");
    io.single(m.Beta3, "Beta3");
    io.single(m.Gamma2, "Gamma2");
    io.single(m.Gamma3, "Gamma3");
    io.single(m.Synth_O2x, "Synth_O2x");
    io.single(m.Synth_O2y, "Synth_O2y");
    io.single(m.Synth_O4x, "Synth_O4x");
    io.single(m.Synth_O4y, "Synth_O4y");
    io.single(m.Synth_Theta, "Synth_Theta");
    io.single(m.Spare_Angle, "Spare_Angle");
    io.single(m.Phi, "Phi");
    io.single(m.Sigma, "Sigma");
    io.single(m.Xi, "Xi");
    io.truth(m.Synth_Done, "Synth_Done");
    io.single(m.Start_Time, "Start_Time");
    io.single(m.End_Time, "End_Time");
    io.single(m.Delta_Time, "Delta_Time");
    io.single(m.Theta0, "Theta0");
    io.single(m.Omega2_Input, "Omega2_Input");
    io.single(m.Alpha2, "Alpha2");
    io.text(m.Min_Theta_Str, "Min_Theta_Str");
    io.text(m.Max_Theta_Str, "Max_Theta_Str");
    io.text(m.Delta_Theta_Str, "Delta_Theta_Str");
    io.integer(m.Assembly_Mode, "Assembly_Mode");
    io.integer(m.Calc_Type, "Calc_Type");
    io.integer(m.Units, "Units");
    io.text(m.Trace_Opt, "Trace_Opt");
    io.text(m.Clear_Opt, "Clear_Opt");
    io.text(m.Hide_Links, "Hide_Links");
    io.text(m.Centrode_Opt, "Centrode_Opt");
    io.single(m.P1x, "P1x");
    io.single(m.P1y, "P1y");
    io.whole32(m.Anim_Delay, "Anim_Delay");
    io.integer(m.Anim_Cycles, "Anim_Cycles");
}

// Items 55 to 80.
template <class Io, class M>
void MassPropertiesAndLoads(Io& io, M& m) {
    io.integer(m.Print_Step, "Print_Step");
    io.text(m.Description, "Description");
    io.text(m.Grashof_Code, "Grashof_Code");
    for (int k = 2; k <= 4; ++k) {
        // The CG pairs interleave distance and angle per link (2, 3, then 4) before the masses and
        // inertias follow.
        io.single(m.CG[k][0], "CG distance");
        io.single(m.CG[k][1], "CG angle");
    }
    for (int k = 2; k <= 4; ++k) io.single(m.Mass[k], "Mass");
    for (int k = 2; k <= 4; ++k) io.single(m.Inertia[k], "Inertia");
    io.single(m.Force_Mag[3], "Force_Mag(3)");
    io.single(m.Force_Ang[3], "Force_Ang(3)");
    io.single(m.Force_Dist3, "Force_Dist3");
    io.single(m.ForceP_Ang3, "ForceP_Ang3");
    io.single(m.Ext_Torque[3], "Ext_Torque(3)");
    io.single(m.Friction3, "Friction3");
    io.single(m.Force_Mag[4], "Force_Mag(4)");
    io.single(m.Force_Ang[4], "Force_Ang(4)");
    io.single(m.Force_Dist4, "Force_Dist4");
    io.single(m.ForceP_Ang4, "ForceP_Ang4");
    io.single(m.Ext_Torque[4], "Ext_Torque(4)");
}

// Items 81 to 91.
template <class Io, class M>
void GroundAndImportedDrive(Io& io, M& m) {
    io.single(m.Line_Angle, "Line_Angle");
    io.single(m.Theta1_Deg, "Theta1_Deg");
    io.single(m.Theta1_Rad, "Theta1_Rad");
    io.integer(m.N_Steps, "N_Steps");
    io.single(m.O4x, "O4x");
    io.single(m.O4y, "O4y");
    io.integer(m.Drive_Factor, "Drive_Factor");
    io.single(m.Arm_Length, "Arm_Length");
    io.single(m.Drive_Offset, "Drive_Offset");
    io.truth(m.Cam_Driven, "Cam_Driven");
    io.truth(m.Link_Driven, "Link_Driven");
}

// Items 93 to 96.
template <class Io, class M>
void ImportsAndZoom(Io& io, M& m) {
    io.text(m.SVA_File_Name, "SVA_File_Name");
    io.truth(m.Torque_Imported, "Torque_Imported");
    io.single(m.Arm_Angle, "Arm_Angle");
    io.single(m.Zoom, "Zoom");
}

// Only Calc_Type 4 and 5, the imported drives, carry motion rows after the items.
bool HasMotionRows(const Model& m) { return m.Calc_Type > 3; }

// Files of releases before 7.2 end after item 80; 7.x before 7.4 lack item 92.
bool HasItems81To91(const std::string& ver, const std::string& sub) {
    // For example, version "7" with sub-version "2" or "3" has items 81 to 91, and version "8" has
    // them too. Version "7" with sub-version "1", or version "6", does not.
    return (ver.starts_with('7') && LeadingNumber(sub) >= 2) || LeadingNumber(ver) > 7;
}

bool HasItem92(const std::string& ver, const std::string& sub) {
    // Consulted only after HasItems81To91 holds. It is false just for 7.2 and 7.3, so those files
    // take the polar defaults instead of reading item 92.
    return !(ver.starts_with('7') && LeadingNumber(sub) < 4);
}

// Files from before the ground link could be given by O4's coordinates.
void PolarGroundDefaults(Model& m) {
    // With polar ground, O4 lies on the x axis at distance L1, matching the ground link length.
    m.Polar_Ground = true;
    m.O4x = m.L1;
    m.O4y = 0;
}

void CheckItems3To80(Model& m) {
    // The three codes are refused when out of range. Anim_Delay and Anim_Cycles are instead forced
    // into range: a delay of 40000 becomes 32767, and 0 cycles become 1.
    RequireWithin(m.Assembly_Mode, 1, 2, "Assembly_Mode");
    RequireWithin(m.Calc_Type, 1, 5, "Calc_Type");
    RequireWithin(m.Units, 1, 5, "Units");
    m.Anim_Delay = std::clamp(m.Anim_Delay, 0L, MaxAnimDelay);
    m.Anim_Cycles = std::max(m.Anim_Cycles, 1);
}

}  // namespace

std::string ModelFileText(const Model& m) {
    ItemWriter out;
    ItemsOut io{out};
    // Items 1 and 2 are written here but read by ReadModelText, not Read_Newfile. Item 54 carries
    // Revision, which the reader takes as File_Subversion.
    out.text(m.File_Tag);
    out.text(m.Version);
    IdentityGeometryAndDrive(io, m);
    out.text(m.Revision);
    MassPropertiesAndLoads(io, m);
    GroundAndImportedDrive(io, m);
    out.truth(m.Polar_Ground);
    ImportsAndZoom(io, m);
    for (int i = 0; i < SpareItemCount; ++i) out.text("");
    out.text("Last Item");

    const bool motion = HasMotionRows(m);
    // Rows run from 0 to N_Steps inclusive, so N_Steps + 1 rows are written. The count is checked
    // before any row indexes the arrays.
    if ((motion || m.Torque_Imported) && m.N_Steps > MaxStep) throw RunError(ErrorNumber::SubscriptOutOfRange);
    // Each motion row is one line of three comma-separated singles, the same order ReadDriveRows
    // expects.
    if (motion)
        for (int i = 0; i <= m.N_Steps; ++i) out.singles({m.Drive_Pos[i], m.Omega[i][0], m.Alpha[i][0]});
    // Torque rows follow the motion rows, one number per line, the order Read_Newfile reads them
    // back.
    if (m.Torque_Imported)
        for (int i = 0; i <= m.N_Steps; ++i) out.single(m.Torque_Data[i]);
    return out.str();
}

void ReadDriveRows(ItemReader& in, Model& m) {
    for (int i = 0; i <= m.N_Steps; ++i) {
        // The index goes into the item name, so a failure names the row, e.g. "Omega(12)".
        const std::string row = "(" + std::to_string(i) + ")";
        m.Drive_Pos[i] = in.single("Drive_Pos" + row);
        m.Omega[i][0] = in.single("Omega" + row);
        m.Alpha[i][0] = in.single("Alpha" + row);
    }
}

void Read_Newfile(ItemReader& in, Model& m) {
    ItemsIn io{in};
    IdentityGeometryAndDrive(io, m);
    // Item 54 is read between the two walks because it decides which later items exist.
    m.File_Subversion = in.text("File_Subversion");
    MassPropertiesAndLoads(io, m);
    CheckItems3To80(m);

    // A file that ends after item 80 leaves items 81 onward as they were in the model copy. Only
    // versions below 7 also get the polar ground defaults.
    if (!HasItems81To91(m.File_Version, m.File_Subversion)) {
        if (LeadingNumber(m.File_Version.substr(0, 1)) < 7) PolarGroundDefaults(m);
        return;
    }
    GroundAndImportedDrive(io, m);
    // N_Steps is checked here because it bounds the row loops below.
    RequireWithin(m.N_Steps, 0, MaxStep, "N_Steps");
    if (HasItem92(m.File_Version, m.File_Subversion)) m.Polar_Ground = in.truth("Polar_Ground");
    else PolarGroundDefaults(m);
    ImportsAndZoom(io, m);
    // A stored zoom of 0 is read as 1. Any other non-positive zoom is refused.
    if (m.Zoom == 0) m.Zoom = 1.0f;
    RequirePositive(m.Zoom, "Zoom");
    // 88 items: the 87 spares plus "Last Item".
    in.skipTexts(SpareItemCount + 1, "the spare items");

    if (HasMotionRows(m)) ReadDriveRows(in, m);
    // These rows are counted by the N_Steps read as item 84, before DeriveModelValues may recount
    // the steps from the range.
    if (m.Torque_Imported) {
        // The rows are those of the run the file was saved with, whatever its range now counts.
        for (int i = 0; i <= m.N_Steps; ++i) m.Torque_Data[i] = in.single("Torque_Data(" + std::to_string(i) + ")");
        m.Torque_Steps = m.N_Steps;
    }
}

}  // namespace vantrel
