// The model file: the bytes written for the hand-written golden models, what
// reading gives back and derives, the older versions, and every refusal
// leaving the current model exactly as it was.
#include "files/model_file.h"

#include <gtest/gtest.h>

#include "file_fixtures.h"
#include "file_size_limit.h"
#include "files/model_file_items.h"
#include "files/motion_files.h"
#include "kinematics/drives.h"
#include "model/linkage.h"
#include "model/units.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

using test::CamDrivenModel;
using test::CrankRockerModel;
using test::GoldenText;
using test::FirstLines;
using test::JoinLines;
using test::Lines;
using test::WithLine;

// Both write-failure cases expect this advice after the error line when the disk is full or the
// file is too large.
const std::string DiskFullAdvice =
    "There is no room to write the file: the disk or your disk quota is full, or the file is larger "
    "than the system allows. Free some space, or save to another disk.";

// Each test gets a fresh folder, a UI that records its messages, and hooks that record what the
// readers asked of the screens.
class ModelFileTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::ScriptedUi ui;
    test::RecordingHooks hooks;

    // The model in memory before a file is read: another linkage, calculated and saved.
    std::unique_ptr<Model> CurrentModel() {
        // Starts from the cam-driven model and changes fields that the golden files set
        // differently. A read that leaves a field untouched, or overwrites it only in part, then
        // shows up when the model is compared with a second CurrentModel.
        auto m = CamDrivenModel();
        m->Model_Name = "Current";
        m->L1 = 9;
        m->Polar_Ground = false;
        m->O4x = 5;
        m->O4y = 6;
        m->Zoom = 2.5f;
        m->Line_Angle = 45;
        m->Theta[1][0] = 33;
        m->Calc_Done = true;
        m->Saved = true;
        // Selecting the unit system sets Unit_Label and the other values derived from Units, which
        // ExpectSameModel also compares.
        Select_Unit_System(*m, 1);
        return m;
    }

    ReadResult ReadText(Model& m, const std::string& text) {
        // The text is also written to model.vtr, so the path shown in messages names a real file.
        return ReadModelText(m, text, folder.write("model.vtr", text), ui, hooks);
    }
};

// The file text covers the stored items. The fields checked after it are derived or held only in
// memory, so a refused read that touched them would pass a text comparison alone.
void ExpectSameModel(const Model& was, const Model& is) {
    EXPECT_EQ(ModelFileText(was), ModelFileText(is));
    EXPECT_EQ(was.Calc_Done, is.Calc_Done);
    EXPECT_EQ(was.Saved, is.Saved);
    EXPECT_EQ(was.From_DiskFile, is.From_DiskFile);
    EXPECT_EQ(was.Units, is.Units);
    EXPECT_EQ(was.Unit_Label, is.Unit_Label);
    EXPECT_EQ(was.Delta3_Str, is.Delta3_Str);
    EXPECT_EQ(was.Delta_Theta, is.Delta_Theta);
    EXPECT_EQ(was.Branch_Sign, is.Branch_Sign);
    EXPECT_EQ(was.Link, is.Link);
    EXPECT_EQ(was.File_ID, is.File_ID);
    EXPECT_EQ(was.File_Version, is.File_Version);
    EXPECT_EQ(was.Theta[1][0], is.Theta[1][0]);
    EXPECT_EQ(was.Drive_Pos, is.Drive_Pos);
    EXPECT_EQ(was.Torque_Data, is.Torque_Data);
}

TEST_F(ModelFileTest, WritesTheItemsOfTheTableByteForByte) {
    const std::pair<std::unique_ptr<Model> (*)(), const char*> cases[] = {
        {CrankRockerModel, "crank_rocker.vtr"},
        {CamDrivenModel, "cam_driven.vtr"},
    };
    for (auto [makeModel, golden] : cases) {
        const auto path = folder.path(golden);
        // Besides reporting success on the UI, the written file must equal the golden file byte
        // for byte.
        EXPECT_TRUE(Writefile(*makeModel(), path, ui));
        EXPECT_EQ(folder.read(golden), GoldenText(golden)) << golden;
        EXPECT_EQ(ui.lastText(), "File was successfully written to \r" + path);
        EXPECT_EQ(ui.messages.back().style, MsgStyle::Information);
    }
}

TEST_F(ModelFileTest, ReadsTheGoldenModelAndDerivesItsValues) {
    auto m = CurrentModel();
    const auto path = test::GoldenPath("crank_rocker.vtr");
    // The model read into is CurrentModel, so each check below shows that the file's value
    // replaced the current one.
    ASSERT_TRUE(Readfile(*m, path, ui, hooks).read);

    EXPECT_EQ(ModelFileText(*m), GoldenText("crank_rocker.vtr"));
    EXPECT_EQ(m->File_ID, "VANTREL");
    EXPECT_EQ(m->File_Version, "9.0");
    EXPECT_EQ(m->File_Subversion, "2.2");
    // Delta3 is the stored -92.66 degrees turned into radians by this factor, while Delta3_Str
    // keeps the text.
    EXPECT_FLOAT_EQ(m->Delta3, -92.66f * 0.017453292522222223f);
    EXPECT_EQ(m->Delta3_Str, "-92.66");
    EXPECT_EQ(m->Min_Theta_Deg, 45);
    EXPECT_FLOAT_EQ(m->Max_Theta, 405 * 0.017453292522222223f);
    EXPECT_EQ(m->N_Steps, 36);
    // Link[1] takes L1, and Link[0] takes Rpa.
    EXPECT_EQ(m->Link[1], 2.667f);
    EXPECT_EQ(m->Link[0], 1.697f);
    // Assembly_Mode 1 in the golden file gives Branch_Sign -1.
    EXPECT_EQ(m->Branch_Sign, -1);
    EXPECT_EQ(m->Unit_Label[6], "in");
    EXPECT_TRUE(m->From_DiskFile);
    EXPECT_FALSE(m->Calc_Done);
    EXPECT_EQ(m->Theta[1][0], 33) << "results are left for the caller to clear";

    EXPECT_EQ(hooks.inputBoxes.Linkout[0], "2.667");
    EXPECT_EQ(hooks.inputBoxes.Linkout[5], "-92.66");
    EXPECT_EQ(hooks.inputBoxes.Linkout[6], "0.00");
    EXPECT_EQ(hooks.inputBoxes.Initial[0], " 45");
    EXPECT_EQ(hooks.inputBoxes.Initial[3], " 10");
    EXPECT_EQ(hooks.inputBoxes.Initial[4], "-5");
    EXPECT_EQ(hooks.inputBoxes.Thetazero, "15");
    EXPECT_EQ(hooks.inputBoxes.CalcTypeOption, 3);
    EXPECT_EQ(hooks.massPropBoxes.Mass[2], "0.003");
    // The CG of link 3 stores -0.8726646 radians, which the box shows as -50 degrees.
    EXPECT_EQ(hooks.massPropBoxes.AngCG[3], "-50");
    EXPECT_EQ(hooks.massPropBoxes.DistP[3], "0.400");
    EXPECT_EQ(hooks.massPropBoxes.Torque[4], "1.25");
    EXPECT_EQ(hooks.unitsTicked, 1);
    EXPECT_TRUE(hooks.called("PutCircuit"));
    EXPECT_TRUE(hooks.called("UpdateStatus"));
    EXPECT_TRUE(hooks.called("SetHomeButtons"));
    // The input screen is the last hook called, after all the boxes are filled.
    EXPECT_EQ(hooks.calls.back(), "ShowInputScreen");
    // A read during normal running shows exactly one message, the success notice.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastText(), "File " + path + " successfully read.");
}

TEST_F(ModelFileTest, SavedReadAndSavedAgainIsByteIdentical) {
    for (const char* golden : {"crank_rocker.vtr", "cam_driven.vtr"}) {
        auto m = test::ProgramModel();
        // Reading into a bare ProgramModel and writing again must reproduce the golden bytes, so
        // every item read is also written back.
        ASSERT_TRUE(Readfile(*m, test::GoldenPath(golden), ui, hooks).read) << golden;
        ASSERT_TRUE(Writefile(*m, folder.path("again.vtr"), ui));
        EXPECT_EQ(folder.read("again.vtr"), GoldenText(golden)) << golden;
    }
}

TEST_F(ModelFileTest, ReadsImportedMotionAndTorqueRows) {
    auto m = test::ProgramModel();
    ASSERT_TRUE(Readfile(*m, test::GoldenPath("cam_driven.vtr"), ui, hooks).read);
    const auto expected = CamDrivenModel();
    EXPECT_EQ(m->N_Steps, 2);
    EXPECT_EQ(m->Drive_Pos, expected->Drive_Pos);
    EXPECT_EQ(m->Omega[1][0], 1.25f);
    EXPECT_EQ(m->Alpha[2][0], -0.75f);
    EXPECT_EQ(m->Torque_Data, expected->Torque_Data);
    EXPECT_TRUE(m->Cam_Driven);
    EXPECT_TRUE(m->Torque_Imported);
    // With an imported drive, no option button is chosen, so CalcTypeOption is 0 rather than the
    // Calc_Type of 4.
    EXPECT_EQ(hooks.inputBoxes.CalcTypeOption, 0) << "no option button for an imported drive";
}

// A one-position run stores the crank step "0", which only a crank-angle run would use.
TEST_F(ModelFileTest, ModelsSavedAfterAOnePositionRunReadBack) {
    auto onePosition = CrankRockerModel();
    onePosition->Calc_Type = 1;
    LoadLinkArray(*onePosition);
    int answer = 0;
    Oneposition(*onePosition, ui, answer);
    ASSERT_EQ(onePosition->Delta_Theta_Str, "0");

    // Reading the cam data into a copy switches it to Calc_Type 4 while it keeps the "0" step.
    // This gives a second case that must still read back.
    auto camAfterIt = std::make_unique<Model>(*onePosition);
    ASSERT_TRUE(Read_Cam_Data(*camAfterIt, test::GoldenPath("four_bar_mm.sva"), ui, hooks).read);
    ASSERT_EQ(camAfterIt->Calc_Type, 4);

    const std::pair<const char*, const Model*> cases[] = {{"one position", onePosition.get()},
                                                          {"cam drive after one position", camAfterIt.get()}};
    for (const auto& [name, model] : cases) {
        const auto path = folder.path("saved.vtr");
        ASSERT_TRUE(Writefile(*model, path, ui)) << name;
        auto back = test::ProgramModel();
        ui.messages.clear();
        // Messages are cleared so that a refusal's reason appears alone in the failure output.
        ASSERT_TRUE(Readfile(*back, path, ui, hooks).read) << name << ": " << ui.lastText();
        EXPECT_EQ(ModelFileText(*back), folder.read("saved.vtr")) << name;
        // The "0" step is accepted and gives Delta_Theta 0; it is not refused as a zero crank
        // step.
        EXPECT_EQ(back->Delta_Theta, 0) << name;
    }

    // An earlier release's one-position file.
    auto m = CurrentModel();
    // Version "8.0" in item 2, Calc_Type 1 in item 44 and a "0" step in item 42 make up such a
    // file.
    EXPECT_TRUE(ReadText(*m, WithLine(WithLine(WithLine(GoldenText("crank_rocker.vtr"), 2, "\"8.0\""), 44, "1"), 42,
                                      "\"0\""))
                    .read);
}

TEST_F(ModelFileTest, ParallelogramFollowsTheFilesLinks) {
    const std::string golden = GoldenText("crank_rocker.vtr");
    // Items 8 to 11: L2, L3, L4, L1.
    const std::string parallelogram = WithLine(WithLine(WithLine(WithLine(golden, 8, "1"), 9, "3"), 10, "1"), 11, "3");
    const std::pair<std::string, bool> cases[] = {{golden, false}, {parallelogram, true}};
    for (const auto& [text, expected] : cases) {
        auto m = CurrentModel();
        // The flag starts opposite to the expected value, so only the read can make it right.
        m->Is_Parallelogram = !expected;
        ASSERT_TRUE(ReadText(*m, text).read);
        EXPECT_EQ(m->Is_Parallelogram, expected);
    }
}

TEST_F(ModelFileTest, DuringStartUpShowsNeitherMessageNorInputScreen) {
    auto m = test::ProgramModel();
    // During start-up the file is read silently: no message and no input screen, though the status
    // is still updated.
    m->Startup_Flag = true;
    ASSERT_TRUE(Readfile(*m, test::GoldenPath("crank_rocker.vtr"), ui, hooks).read);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(hooks.called("ShowInputScreen"));
    EXPECT_TRUE(hooks.called("UpdateStatus"));
}

TEST_F(ModelFileTest, AcceptsAnIdentifierThatGoesOnAfterItsSevenLetters) {
    auto m = test::ProgramModel();
    // Only the first seven letters are compared, so text after "VANTREL" is accepted. The refusal
    // cases show that the comparison minds case.
    EXPECT_TRUE(ReadText(*m, WithLine(GoldenText("crank_rocker.vtr"), 1, "\"VANTREL Release 9\"")).read);
}

TEST_F(ModelFileTest, OlderVersionsReadWithTheDefaultsOfTheirTime) {
    // Items 85 and 86 are set to 1 and 2, so each case shows whether the file's O4x and O4y were
    // taken.
    const std::string golden = WithLine(WithLine(GoldenText("crank_rocker.vtr"), 85, "1"), 86, "2");
    auto version = [&](const std::string& ver, const std::string& sub) {
        // Item 2 holds the version and item 54 the subversion.
        return WithLine(WithLine(golden, 2, '"' + ver + '"'), 54, '"' + sub + '"');
    };
    auto withoutItem92 = [](const std::string& text) {
        auto lines = Lines(text);
        // Index 91 is item 92, which 7.0 sub 4 reads as #FALSE# into Polar_Ground.
        lines.erase(lines.begin() + 91);
        return JoinLines(lines);
    };
    struct Case {
        const char* name;
        std::string text;
        bool polar;
        float o4x, o4y, zoom, lineAngle;
    };
    // Versions 9.0, 8.0 and 7.0 sub 4 take O4x and O4y from the file. 7.0 sub 3 lacks item 92,
    // stays polar and gets O4 at (2.667, 0), the file's L1. Files cut after item 80 keep the
    // current Zoom of 2.5 and Line_Angle of 45. Their O4 and Polar_Ground follow the version: 6.5
    // gets L1's point, while 7.0 sub 1 keeps the current model's.
    const Case cases[] = {
        {"9.0 reads every item", version("9.0", "2.2"), true, 1, 2, 1, 90},
        {"8.0 reads every item", version("8.0", "0"), true, 1, 2, 1, 90},
        {"7.0 sub 4 reads item 92", WithLine(version("7.0", "4"), 92, "#FALSE#"), false, 1, 2, 1, 90},
        {"7.0 sub 3 has no item 92", withoutItem92(version("7.0", "3")), true, 2.667f, 0, 1, 90},
        {"6.5 ends after item 80", FirstLines(version("6.5", "1"), 80), true, 2.667f, 0, 2.5f, 45},
        {"7.0 sub 1 ends after item 80", FirstLines(version("7.0", "1"), 80), false, 5, 6, 2.5f, 45},
    };
    for (const auto& c : cases) {
        auto m = CurrentModel();
        ASSERT_TRUE(ReadText(*m, c.text).read) << c.name;
        EXPECT_EQ(m->Polar_Ground, c.polar) << c.name;
        EXPECT_EQ(m->O4x, c.o4x) << c.name;
        EXPECT_EQ(m->O4y, c.o4y) << c.name;
        EXPECT_EQ(m->Zoom, c.zoom) << c.name;
        EXPECT_EQ(m->Line_Angle, c.lineAngle) << c.name;
        EXPECT_EQ(m->Description, "A Grashof Crank-Rocker Linkage") << c.name;
    }
}

TEST_F(ModelFileTest, RefusedOrCorruptFilesLeaveTheModelAsItWas) {
    const std::string plain = GoldenText("crank_rocker.vtr");
    const std::string imported = GoldenText("cam_driven.vtr");
    // The range cases follow from the stored crank range of 45 to 405. A step of .1 needs 3600
    // steps, and a time range of 0 to 5 by .001 needs 5000. Both are above the 2880 that the
    // N_Steps message gives as the limit.
    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"cut after item 1", FirstLines(plain, 1)},
        {"cut after item 45", FirstLines(plain, 45)},
        {"cut after item 84", FirstLines(plain, 84)},
        {"cut after item 150", FirstLines(plain, 150)},
        {"cut inside the motion rows", FirstLines(imported, 186)},
        {"cut inside the torque rows", FirstLines(imported, 188)},
        {"cut inside a row", FirstLines(imported, 186) + "20,1"},
        {"identifier in lower case", WithLine(plain, 1, "\"vantrel\"")},
        {"another program's file", WithLine(plain, 1, "\"PELLION\"")},
        {"N_Steps 3000", WithLine(imported, 84, "3000")},
        {"N_Steps beyond 16 bits", WithLine(imported, 84, "40000")},
        {"negative N_Steps", WithLine(imported, 84, "-1")},
        {"zero crank step", WithLine(plain, 42, "\"0\"")},
        {"crank range of 3600 steps", WithLine(plain, 42, "\".1\"")},
        {"time range of 5000 steps", WithLine(WithLine(plain, 44, "2"), 36, ".001")},
        {"time range beyond counting", WithLine(WithLine(WithLine(plain, 44, "2"), 35, "3E+38"), 36, ".0001")},
        {"centre-of-gravity angle beyond any box", WithLine(plain, 61, "3E+38")},
        {"NaN text", WithLine(plain, 8, "NaN")},
        {"infinite length", WithLine(plain, 9, "1e39")},
        {"text where a number belongs", WithLine(plain, 11, "\"2.667\"")},
        {"Units 6", WithLine(plain, 45, "6")},
        {"Calc_Type 0", WithLine(plain, 44, "0")},
        {"Assembly_Mode 3", WithLine(plain, 43, "3")},
        {"negative Zoom", WithLine(plain, 96, "-1")},
        {"crank range beyond the single range", WithLine(plain, 41, "\"1e39\"")},
    };
    // Each refused read must show exactly one message and return it as the reason. It must also
    // call no hook and leave every compared field as CurrentModel made it.
    for (const auto& [name, text] : cases) {
        auto m = CurrentModel();
        const auto was = CurrentModel();
        ui.messages.clear();
        hooks.calls.clear();
        const ReadResult result = ReadText(*m, text);
        EXPECT_FALSE(result.read) << name;
        ASSERT_EQ(ui.messages.size(), 1u) << name;
        EXPECT_EQ(result.reason, ui.lastText()) << name;
        EXPECT_TRUE(hooks.calls.empty()) << name;
        ExpectSameModel(*was, *m);
    }
}

TEST_F(ModelFileTest, SaysWhyAFileIsRefused) {
    auto m = CurrentModel();
    ReadText(*m, WithLine(GoldenText("crank_rocker.vtr"), 1, "\"vantrel\""));
    // A file of another program is asked about as a question. An out-of-range value is an
    // exclamation that names the item and its bounds.
    EXPECT_EQ(ui.lastText(), "This data file is not compatible with VANTREL. ");
    EXPECT_EQ(ui.messages.back().style, MsgStyle::Question);

    ReadText(*m, WithLine(GoldenText("cam_driven.vtr"), 84, "3000"));
    EXPECT_EQ(ui.lastText(), "The file " + folder.path("model.vtr") +
                                 " was not read:\rN_Steps is 3000; it must lie between 0 and 2880.");
    EXPECT_EQ(ui.messages.back().style, MsgStyle::Exclamation);

    ReadText(*m, FirstLines(GoldenText("crank_rocker.vtr"), 45));
    // A file cut after item 45 fails on item 46, Trace_Opt, inside Read_Newfile. An empty file
    // fails on the first item, inside Readfile.
    EXPECT_EQ(ui.lastText(),
              "Error 62   (Input past end of file reading Trace_Opt)  has occurred in Read_Newfile\r\n\r\n");

    ReadText(*m, "");
    EXPECT_EQ(ui.lastText(), "Error 62   (Input past end of file reading File_ID)  has occurred in Readfile\r\n\r\n");

    const auto missing = folder.path("missing.vtr");
    EXPECT_FALSE(Readfile(*m, missing, ui, hooks).read);
    // A missing file adds advice after the error line.
    EXPECT_EQ(ui.lastText(),
              "Error 53   (File not found)  has occurred in Readfile\r\n\r\n"
              "There are no files with your chosen name in the selected directory");
}

TEST_F(ModelFileTest, SettingsAreBroughtIntoRangeAsTheyAreRead) {
    struct Case {
        int item;
        const char* value;
        long animDelay;
        int animCycles;
        float zoom;
    };
    // Anim_Cycles and Zoom of 0 become 1. Anim_Delay is held between 0 and 32767, so 40000 becomes
    // 32767 and -5 becomes 0.
    const Case cases[] = {
        {53, "0", 16383, 1, 1},
        {96, "0", 16383, 1, 1},
        {52, "40000", 32767, 1, 1},
        {52, "-5", 0, 1, 1},
    };
    for (const auto& c : cases) {
        auto m = CurrentModel();
        ASSERT_TRUE(ReadText(*m, WithLine(GoldenText("crank_rocker.vtr"), c.item, c.value)).read);
        EXPECT_EQ(m->Anim_Delay, c.animDelay) << c.item;
        EXPECT_EQ(m->Anim_Cycles, c.animCycles) << c.item;
        EXPECT_EQ(m->Zoom, c.zoom) << c.item;
    }
}

TEST_F(ModelFileTest, StepCountFollowsTheStoredRange) {
    const std::string golden = GoldenText("crank_rocker.vtr");
    const std::string crankFrom0To360By5 =
        WithLine(WithLine(WithLine(golden, 40, "\"0\""), 41, "\"360\""), 42, "\"5\"");
    // The stored N_Steps of 7 is replaced when the range fixes the count. A crank range of 0 to
    // 360 by 5 gives 72, and Calc_Type 2 with the golden time range of 0 to 5 by .05 gives 100.
    // With a time step of 0, or with Calc_Type 1, the stored 7 is kept.
    const std::pair<std::string, int> cases[] = {
        {WithLine(crankFrom0To360By5, 84, "7"), 72},
        {WithLine(WithLine(golden, 44, "2"), 84, "7"), 100},
        {WithLine(WithLine(WithLine(golden, 44, "2"), 36, "0"), 84, "7"), 7},
        {WithLine(WithLine(golden, 44, "1"), 84, "7"), 7},
    };
    for (const auto& [text, steps] : cases) {
        auto m = CurrentModel();
        ASSERT_TRUE(ReadText(*m, text).read);
        EXPECT_EQ(m->N_Steps, steps);
    }
}

TEST_F(ModelFileTest, CircuitFollowsTheAssemblyMode) {
    auto m = CurrentModel();
    // Assembly_Mode 2 gives Branch_Sign 1 and the label "Crossed".
    ASSERT_TRUE(ReadText(*m, WithLine(GoldenText("crank_rocker.vtr"), 43, "2")).read);
    EXPECT_EQ(m->Branch_Sign, 1);
    EXPECT_EQ(m->Assembly_Str, "Crossed");
    ASSERT_TRUE(ReadText(*m, GoldenText("crank_rocker.vtr")).read);
    EXPECT_EQ(m->Branch_Sign, -1);
    // Reading the golden file next resets both values, so the label is set on every read, not only
    // when the model is crossed.
    EXPECT_EQ(m->Assembly_Str, "Open") << "an open model after a crossed one is not left labelled crossed";
}

TEST_F(ModelFileTest, UnitSystemOfTheFileBecomesCurrent) {
    auto m = CurrentModel();
    ASSERT_TRUE(ReadText(*m, WithLine(GoldenText("crank_rocker.vtr"), 45, "5")).read);
    EXPECT_EQ(m->Units, 5);
    EXPECT_EQ(m->Unit_Label[6], "mm");
    EXPECT_EQ(hooks.unitsTicked, 5);
    // Only what is shown changes; the stored lengths keep the file's numbers.
    EXPECT_EQ(m->L1, 2.667f) << "the stored numbers are the file's";
    EXPECT_EQ(hooks.massPropBoxes.DistP[3], "400.00") << ".4 m shown in mm with the mm system's 2 decimals";
}

TEST_F(ModelFileTest, TextsThatWouldBreakTheFormatAreStoredSoTheyReadBack) {
    auto m = CrankRockerModel();
    m->Description = "Pump \"B\", stage 2\r\nrevised";
    m->Model_Name = "Line\nbreak";
    ASSERT_TRUE(Writefile(*m, folder.path("texts.vtr"), ui));
    auto back = test::ProgramModel();
    ASSERT_TRUE(Readfile(*back, folder.path("texts.vtr"), ui, hooks).read);
    // The write replaced the quotes and line breaks, so the texts read back in that changed form,
    // and the items after them still line up.
    EXPECT_EQ(back->Description, "Pump 'B', stage 2  revised");
    EXPECT_EQ(back->Model_Name, "Line break");
    EXPECT_EQ(back->Grashof_Code, "Y");
}

TEST_F(ModelFileTest, FailedWriteKeepsTheOldFileAndReportsIt) {
    const auto path = folder.write("kept.vtr", "old contents");
    bool written = true;
    {
        // The size limit lasts only for this scope, so the reads that follow are not limited.
        test::FileSizeLimit fullDisk;
        written = Writefile(*CrankRockerModel(), path, ui);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(folder.read("kept.vtr"), "old contents");
    // The failed write leaves the old text in place and no other file behind.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"kept.vtr"}) << "no temporary file is left behind";
    EXPECT_EQ(ui.lastText(),
              "Error 61   (File too large)  has occurred in Writefile\r\n\r\n" + DiskFullAdvice);

    // A missing folder gives error 76 with no disk-space advice.
    EXPECT_FALSE(Writefile(*CrankRockerModel(), folder.path("no/such/folder.vtr"), ui));
    EXPECT_EQ(ui.lastText(), "Error 76   (Path not found)  has occurred in Writefile\r\n\r\n");
}

TEST_F(ModelFileTest, WritingRowsBeyondTheLastPositionIsRefused) {
    auto m = CamDrivenModel();
    // Rows run from 0 to N_Steps, and 2881 is past 2880, the last position that a file may hold.
    m->N_Steps = 2881;
    EXPECT_FALSE(Writefile(*m, folder.path("rows.vtr"), ui));
    EXPECT_EQ(ui.lastText(), "Error 9   (Subscript out of range)  has occurred in Writefile\r\n\r\n");
    // The refusal comes before any file is made, so the folder stays empty.
    EXPECT_TRUE(folder.names().empty());
}

}  // namespace
}  // namespace vantrel
