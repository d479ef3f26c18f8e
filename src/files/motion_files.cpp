// The S-V-A reader, the link 4 drive reader and the link 4 drive writer.
#include "files/motion_files.h"

#include <memory>

#include "base/error_report.h"
#include "files/file_io.h"
#include "files/item_codec.h"
#include "files/model_file.h"
#include "files/model_file_items.h"
#include "files/value_checks.h"
#include "kinematics/model_change.h"
#include "base/angle_constants.h"
#include "model/crank_range.h"
#include "model/linkage.h"
#include "model/units.h"

namespace vantrel {

namespace {

// A six-link export is refused with its own message before the general link-count check.
constexpr int SorvanLinkCount = 6;
// The writer and the reader both use this count of empty lines between the header and the rows, so
// an exported file reads back.
constexpr int HeaderGapLines = 12;

// "\r" breaks the message into lines.
constexpr const char* SorvanRefusal =
    "This file contains data for a Sorvan linkage.\rPlease import it to Program Sorvan instead.";
constexpr const char* SliderRefusal =
    "This file contains data for a Vantrel Slider linkage.\rPlease import it to Program Drumel instead.";

std::string LinkCountRefusal(int linkCount) {
    return "This file contains data for a linkage of " + std::to_string(linkCount) +
           " links.\rOnly cam data and four-bar linkages can be imported.";
}

// Items 19 to 38 and the mass data of an export made from a linkage. Lengths
// come in the file's display unit and are stored in the model's.
void ReadCamLinkage(ItemReader& in, Model& m, int linkCount) {
    m.Arm_Angle = in.single("Arm_Angle");
    // The circuit value is read here but used only after the lengths. -1 selects mode 1 and 1
    // selects mode 2; any other value keeps the model's mode.
    const int circuit = in.integer("circuit");
    m.L2 = in.single("L2");
    m.L3 = in.single("L3");
    m.L4 = in.single("L4");
    m.L1 = in.single("L1");
    m.Theta1_Deg = in.single("Theta1_Deg");
    m.Theta1_Rad = static_cast<float>(m.Theta1_Deg * Deg2Rad);
    m.O4x = in.single("O4x");
    m.O4y = in.single("O4y");
    m.Cam_X = in.single("Cam_X");
    m.Cam_Y = in.single("Cam_Y");
    // Items 30 to 38 are skipped as texts, whatever they hold.
    in.skipTexts(9, "items 30 to 38");

    // The ground angle's negative becomes Theta0. The coupler offset angle and Rpa are zeroed,
    // since the export carries neither.
    m.Theta0 = -m.Theta1_Deg;
    m.Delta3_Deg = 0;
    m.Rpa = 0;
    if (circuit == -1) m.Assembly_Mode = 1;
    else if (circuit == 1) m.Assembly_Mode = 2;
    Set_Assembly(m.Assembly_Mode, m.Branch_Sign, m.Assembly_Str);
    Deg_To_Rad_Str(m.Delta3_Deg, m.Delta3, m.Delta3_Str);

    // Only centre-of-gravity distances that come from the file are rescaled;
    // kept ones are already in the model's unit.
    const float scale = Length_Scale(m.Units);
    // A flag of -1 means each link has four mass items. Otherwise the same four items per link are
    // skipped, e.g. 12 items for links 2 to 4.
    const bool massData = in.integer("mass-data flag") == -1;
    for (int k = 2; k <= linkCount; ++k) {
        if (!massData) {
            in.skipTexts(4, "link data");
            continue;
        }
        m.Mass[k] = in.single("Mass");
        m.Inertia[k] = in.single("Inertia");
        m.CG[k][0] = in.single("CG distance") / scale;
        m.CG[k][1] = in.single("CG angle");
    }
    // 30 items are skipped after the link data, whether or not mass data was present.
    in.skipTexts(30, "the closing items");
    // Each length is divided by Length_Scale of the model's units. LoadLinkArray then sees the
    // converted values.
    for (float* length : {&m.L1, &m.L2, &m.L3, &m.L4, &m.O4x, &m.O4y, &m.Cam_X, &m.Cam_Y}) *length /= scale;
    LoadLinkArray(m);
}

}  // namespace

ReadResult Read_Cam_Data(Model& m, const std::string& path, Ui& ui, Hooks& hooks) {
    return ReadFileThen(path, ui, "Read_Cam_Data",
                        [&](const std::string& text) { return ReadCamText(m, text, path, ui, hooks); });
}

ReadResult ReadCamText(Model& m, const std::string& text, const std::string& path, Ui& ui, Hooks& hooks) {
    ItemReader in(text);
    // Work is done on a copy, so a refusal or error anywhere leaves m as it was.
    auto cam = std::make_unique<Model>(m);
    int linkCount = 0;
    try {
        linkCount = in.integer("link count");
        if (linkCount == SorvanLinkCount) return Refuse(ui, SorvanRefusal, MsgStyle::Information);
        // Two or three links are a cam and its follower; the arrays hold four links at most.
        if (linkCount < 2 || linkCount > 4) return Refuse(ui, LinkCountRefusal(linkCount), MsgStyle::Information);
        // The header values wait in locals until the unit system is known and the kept model has
        // been converted.
        const int driveFactor = in.integer("Drive_Factor");
        const float driveOffset = in.single("Drive_Offset");
        const float armLength = in.single("Arm_Length");
        const float camRadius = in.single("Cam_Radius");
        const float rollerRadius = in.single("Roller_Radius");
        const float startTime = in.single("Start_Time");
        const float endTime = in.single("End_Time");
        const float deltaTime = in.single("Delta_Time");
        // A file whose kind item reads "Corvinade" is refused as a slider export.
        if (in.text("kind of model") == "Corvinade") return Refuse(ui, SliderRefusal, MsgStyle::Information);
        const int units = in.integer("Units");
        // Units is checked before it selects a conversion or a scale.
        RequireWithin(units, 1, 5, "Units");
        in.skipTexts(7, "items 12 to 18");

        // The kept model moves to the file's unit system before the file's values join it.
        if (units != cam->Units && !Change_Unit_System(*cam, units, ui))
            return {false, "The model could not be converted to the file's unit system."};
        const float scale = Length_Scale(units);
        cam->Drive_Factor = driveFactor;
        cam->Drive_Offset = driveOffset;
        // The three header lengths come in the file's display unit and are divided by
        // Length_Scale(units).
        cam->Arm_Length = armLength / scale;
        cam->Cam_Radius = camRadius / scale;
        cam->Roller_Radius = rollerRadius / scale;
        cam->Start_Time = startTime;
        cam->End_Time = endTime;
        cam->Delta_Time = deltaTime;
        // Only a four-link export carries the linkage items (19 onward). For two or three links,
        // the row count follows the header directly.
        if (linkCount >= 4) ReadCamLinkage(in, *cam, linkCount);

        const int rows = in.integer("number of rows");
        // The file gives the row count, not the last index. 361 rows give N_Steps 360, and 0 rows
        // are refused.
        RequireWithin(rows, 1, MaxStep + 1, "the number of rows");
        cam->N_Steps = rows - 1;
        ReadDriveRows(in, *cam);
        // An imported value that would save but fail to reopen is refused here, inside the try,
        // before m changes.
        RequireReadableBack(*cam);
    } catch (const RunError& error) {
        return Fail(ui, error, "Read_Cam_Data");
    } catch (const RefusedValue& refusal) {
        return Refuse(ui, RefusalText(path, refusal), MsgStyle::Exclamation);
    }
    Select_Unit_System(*cam, cam->Units);
    cam->Cam_Driven = true;
    cam->Link_Driven = false;
    // Calc_Type 4 makes HasMotionRows true, so Writefile later stores these rows with the model.
    cam->Calc_Type = 4;
    cam->Is_Parallelogram = IsParallelogram(*cam);
    m = *cam;
    // Origin::Work rather than Origin::File: the result is a changed working model, not a model
    // file just opened.
    Another_Linkage(m, ui, hooks, Origin::Work);

    hooks.CheckUnitsMenu(m.Units);
    hooks.UpdateStatus(m);
    if (!m.Startup_Flag) {
        ui.MsgBox("File " + path + " of Kestrum S-V-A data successfully read.", MsgStyle::Information);
        hooks.ShowInputScreen();
    }
    return {true, {}};
}

ReadResult Import_Linkage_Data(Model& m, const std::string& path, Ui& ui, Hooks& hooks) {
    return ReadFileThen(path, ui, "Import_Linkage_Data",
                        [&](const std::string& text) { return ReadLinkageDriveText(m, text, path, ui, hooks); });
}

ReadResult ReadLinkageDriveText(Model& m, const std::string& text, const std::string& path, Ui& ui, Hooks& hooks) {
    ItemReader in(text);
    auto drive = std::make_unique<Model>(m);
    try {
        drive->N_Steps = in.integer("N_Steps");
        // The count is checked before ReadDriveRows indexes the arrays with it.
        RequireWithin(drive->N_Steps, 0, MaxStep, "N_Steps");
        drive->Start_Time = in.single("Start_Time");
        drive->End_Time = in.single("End_Time");
        drive->Delta_Time = in.single("Delta_Time");
        // The 12 empty lines match those Export_Link4_to_File writes after the header.
        in.skipTexts(HeaderGapLines, "the empty lines");
        ReadDriveRows(in, *drive);
    } catch (const RunError& error) {
        return Fail(ui, error, "Import_Linkage_Data");
    } catch (const RefusedValue& refusal) {
        return Refuse(ui, RefusalText(path, refusal), MsgStyle::Exclamation);
    }
    drive->Link_Driven = true;
    drive->Cam_Driven = false;
    // Calc_Type 5 also counts as having motion rows, so the imported drive is saved with the
    // model.
    drive->Calc_Type = 5;
    drive->Is_Parallelogram = IsParallelogram(*drive);
    m = *drive;
    Another_Drive(m, hooks);

    if (!m.Startup_Flag) {
        ui.MsgBox("File " + path + " of Linkage output data successfully read.", MsgStyle::Information);
        hooks.ShowInputScreen();
    }
    return {true, {}};
}

bool Export_Link4_to_File(const Model& m, const std::string& path, Ui& ui) {
    try {
        // The check comes before any text is built, so nothing is written for an oversized run.
        if (m.N_Steps > MaxStep) throw RunError(ErrorNumber::SubscriptOutOfRange);
        ItemWriter out;
        // Each header value takes its own line in print format.
        out.printWhole(m.N_Steps);
        out.printNumbers({m.Start_Time});
        out.printNumbers({m.End_Time});
        out.printNumbers({m.Delta_Time});
        for (int i = 0; i < HeaderGapLines; ++i) out.blankLine();
        // Link 4's angle, velocity and acceleration (column 2) are written in print zones. The
        // reader splits numbers at blanks as well as commas, so each line reads back as the three
        // values of one row.
        for (int i = 0; i <= m.N_Steps; ++i) out.printNumbers({m.Theta[i][2], m.Omega[i][2], m.Alpha[i][2]});
        WriteTextFile(path, out.str());
    } catch (const RunError& error) {
        // Any RunError from building or writing the file is reported and returns false, without
        // the confirmation.
        Error_Report(ui, error, "Export_Link4_to_File");
        return false;
    }
    ui.MsgBox("The angular data for link 4 of this linkage has been written to " + path +
                  "\rThis file can be imported to program Vantrel or Sorvan"
                  "\rand used as input data to drive the next stage of a multibar linkage.",
              MsgStyle::Information);
    return true;
}

}  // namespace vantrel
