// The motion data files: S-V-A imports of cam and four-bar data, the link 4
// drive file written and read back, and the refusals that keep the model.
#include "files/motion_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "file_fixtures.h"
#include "files/model_file.h"
#include "files/model_file_items.h"
#include "model/units.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

using test::GoldenPath;
using test::GoldenText;
using test::FirstLines;
using test::Lines;
using test::WithLine;

// Each test gets a fresh temporary folder, a scripted UI that records every message and answers
// dialogs, and hooks that log the screen calls in order. The refusal and ordering checks below
// read those records.
class MotionFilesTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::ScriptedUi ui;
    test::RecordingHooks hooks;

    // The model before an import: the crank rocker in inches, last driven by a linkage.
    std::unique_ptr<Model> CurrentModel() {
        auto m = test::CrankRockerModel();
        Select_Unit_System(*m, 1);
        // Link_Driven, Calc_Type 5 and a Drive_Pos[0] of 99 mark the linkage drive that is in
        // place before the import, so a test can see whether a read replaced it or, when refused,
        // left it as it was.
        m->Link_Driven = true;
        m->Calc_Type = 5;
        m->Drive_Pos[0] = 99;
        return m;
    }

    // Writes the text to data.sva in the temporary folder and hands both the text and that path to
    // ReadCamText, so a test can feed an edited golden file without keeping a file of its own.
    ReadResult ReadCam(Model& m, const std::string& text) {
        return ReadCamText(m, text, folder.write("data.sva", text), ui, hooks);
    }
};

TEST_F(MotionFilesTest, FourBarExportInMillimetresBringsItsLinkageInMetres) {
    auto m = CurrentModel();
    // The model is switched to unit system 5 before the read. The file's lengths in millimetres
    // arrive as metres, so 25 becomes an L2 of 0.025, while angles, times and Drive_Offset keep
    // their values.
    Select_Unit_System(*m, 5);
    const auto path = GoldenPath("four_bar_mm.sva");
    ASSERT_TRUE(Read_Cam_Data(*m, path, ui, hooks).read);

    EXPECT_EQ(m->Drive_Factor, 2);
    EXPECT_EQ(m->Drive_Offset, 5.5f);
    EXPECT_FLOAT_EQ(m->Arm_Length, 0.05f);
    EXPECT_FLOAT_EQ(m->Cam_Radius, 0.02f);
    EXPECT_FLOAT_EQ(m->Roller_Radius, 0.005f);
    EXPECT_EQ(m->End_Time, 1);
    EXPECT_EQ(m->Delta_Time, 0.5f);
    EXPECT_EQ(m->Arm_Angle, 12.5f);
    EXPECT_FLOAT_EQ(m->L2, 0.025f);
    EXPECT_FLOAT_EQ(m->L3, 0.1f);
    EXPECT_FLOAT_EQ(m->L4, 0.08f);
    EXPECT_FLOAT_EQ(m->L1, 0.09f);
    // The fixed pivot is placed from L1 and Theta1: 0.09 cos 30 = 0.07794229 and 0.09 sin 30 =
    // 0.045.
    EXPECT_FLOAT_EQ(m->O4x, 0.07794229f);
    EXPECT_FLOAT_EQ(m->O4y, 0.045f);
    EXPECT_FLOAT_EQ(m->Cam_X, -0.01f);
    EXPECT_FLOAT_EQ(m->Cam_Y, 0.02f);
    EXPECT_FLOAT_EQ(m->Link[2], 0.025f);
    EXPECT_EQ(m->Theta1_Deg, 30);
    EXPECT_FLOAT_EQ(m->Theta1_Rad, 0.5235988f);
    EXPECT_EQ(m->Theta0, -30);
    EXPECT_EQ(m->Rpa, 0);
    EXPECT_EQ(m->Delta3_Deg, 0);
    EXPECT_EQ(m->Delta3_Str, " 0");
    EXPECT_EQ(m->Assembly_Mode, 2);
    EXPECT_EQ(m->Branch_Sign, 1);
    EXPECT_EQ(m->Assembly_Str, "Crossed");
    EXPECT_EQ(m->Mass[3], 0.2f);
    EXPECT_EQ(m->Inertia[4], 0.004f);
    EXPECT_FLOAT_EQ(m->CG[2][0], 0.0125f);
    EXPECT_EQ(m->CG[2][1], 0.5f) << "angles are not scaled";
    EXPECT_EQ(m->CG[3][1], -0.25f);

    EXPECT_EQ(m->N_Steps, 2);
    EXPECT_EQ(m->Drive_Pos[2], 3);
    EXPECT_EQ(m->Omega[1][0], 2);
    EXPECT_EQ(m->Alpha[2][0], -6);
    // Calc_Type 4 and Cam_Driven mark the imported S-V-A drive, and the linkage drive's flag is
    // cleared, so only one drive is set.
    EXPECT_EQ(m->Calc_Type, 4);
    EXPECT_TRUE(m->Cam_Driven);
    EXPECT_FALSE(m->Link_Driven) << "the other drive's flag is cleared";
    EXPECT_EQ(m->Units, 5);
    EXPECT_EQ(hooks.unitsTicked, 5);
    EXPECT_TRUE(hooks.called("UpdateStatus"));
    // The input screen is the last hook called, after the status update.
    EXPECT_EQ(hooks.calls.back(), "ShowInputScreen");
    EXPECT_EQ(ui.lastText(), "File " + path + " of Kestrum S-V-A data successfully read.");
}

TEST_F(MotionFilesTest, CamDataInAnotherUnitSystemConvertsTheKeptLinkage) {
    auto m = CurrentModel();
    // The model stays in inches (unit system 1) and the file is in unit system 3. After the read
    // the model takes the file's system and the linkage it kept is converted, e.g. L1 2.667 in *
    // 0.0254 = 0.0677418 m, with Link[1] following L1.
    ASSERT_TRUE(Read_Cam_Data(*m, GoldenPath("cam_only_metres.sva"), ui, hooks).read);
    EXPECT_EQ(m->Units, 3);
    EXPECT_EQ(m->Unit_Label[6], "m");
    // 2.667 in and 1.115 in in metres, 0.003 bl in kg; the coupler point and angles stay.
    EXPECT_FLOAT_EQ(m->L1, 0.0677418f);
    EXPECT_FLOAT_EQ(m->L2, 0.028321f);
    EXPECT_FLOAT_EQ(m->Link[1], 0.0677418f);
    EXPECT_FLOAT_EQ(m->Mass[2], 0.003f * 386 / 2.2046225f);
    EXPECT_EQ(m->Delta3_Deg, -92.66f);
    EXPECT_EQ(m->Arm_Length, 2.5f) << "the file's own values are not converted again";
    EXPECT_EQ(m->N_Steps, 3);
    EXPECT_EQ(m->Drive_Pos[3], 45);
    EXPECT_EQ(m->Alpha[3][0], -9);
    EXPECT_EQ(m->Calc_Type, 4);
}

TEST_F(MotionFilesTest, RefusalsLeaveTheModelAsItWas) {
    const std::string four = GoldenText("four_bar_mm.sva");
    const std::string cam = GoldenText("cam_only_metres.sva");
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // Each case changes one numbered item of a golden file, cuts the file short or empties it. The
    // four refusals of a linkage kind carry their exact message; for the rest only the single
    // message is required. Row counts of 0 and 2882 are both refused.
    const Case cases[] = {
        {"a six-bar's export", WithLine(four, 1, "6"),
         "This file contains data for a Sorvan linkage.\rPlease import it to Program Sorvan instead."},
        {"a slider's export", WithLine(four, 10, "\"Corvinade\""),
         "This file contains data for a Vantrel Slider linkage.\rPlease import it to Program Drumel instead."},
        {"five links", WithLine(four, 1, "5"),
         "This file contains data for a linkage of 5 links.\rOnly cam data and four-bar linkages can be imported."},
        {"one link", WithLine(cam, 1, "1"),
         "This file contains data for a linkage of 1 links.\rOnly cam data and four-bar linkages can be imported."},
        {"no rows", WithLine(cam, 19, "0"), nullptr},
        {"2882 rows", WithLine(cam, 19, "2882"), nullptr},
        {"unit system 9", WithLine(cam, 11, "9"), nullptr},
        {"cut in the rows", FirstLines(cam, Lines(cam).size() - 1), nullptr},
        {"cut in the linkage", FirstLines(four, 30), nullptr},
        {"text for a length", WithLine(four, 21, "\"25\""), nullptr},
        {"centre-of-gravity angle the model file cannot hold", WithLine(four, 43, "1E+37"), nullptr},
        {"empty file", "", nullptr},
    };
    for (const auto& c : cases) {
        auto m = CurrentModel();
        // A second model built the same way gives the state every field must still have after the
        // refusal.
        const auto was = CurrentModel();
        // Only the messages are cleared per case; the hooks are not, so the empty hook log checked
        // below requires that no refusal so far has called any hook.
        ui.messages.clear();
        EXPECT_FALSE(ReadCam(*m, c.text).read) << c.name;
        ASSERT_EQ(ui.messages.size(), 1u) << c.name;
        if (c.message) {
            EXPECT_EQ(ui.lastText(), c.message);
        }
        // Comparing the saved model text covers every field the model file writes; the three
        // checks after it cover the drive, the units and the drive flag by name.
        EXPECT_EQ(ModelFileText(*m), ModelFileText(*was)) << c.name;
        EXPECT_EQ(m->Drive_Pos[0], 99) << c.name;
        EXPECT_EQ(m->Units, 1) << c.name;
        EXPECT_TRUE(m->Link_Driven) << c.name;
        EXPECT_TRUE(hooks.calls.empty()) << c.name;
    }
}

TEST_F(MotionFilesTest, ParallelogramFollowsTheImportedLinkage) {
    const std::string four = GoldenText("four_bar_mm.sva");
    // Items 21 to 24: L2, L3, L4, L1.
    const std::string parallelogram = WithLine(WithLine(four, 23, "25"), 24, "100");
    const std::pair<std::string, bool> cases[] = {{four, false}, {parallelogram, true}};
    for (const auto& [text, expected] : cases) {
        auto m = CurrentModel();
        // The flag starts as the opposite of the expected result, so the read has to set it in
        // each case.
        m->Is_Parallelogram = !expected;
        ASSERT_TRUE(ReadCam(*m, text).read);
        EXPECT_EQ(m->Is_Parallelogram, expected);
    }

    auto m = CurrentModel();
    m->Is_Parallelogram = true;
    // The golden link 4 output is copied into the folder so that Import_Linkage_Data reads it from
    // a path of its own.
    const auto path = folder.write("stage1.out", GoldenText("link4.out"));
    ASSERT_TRUE(Import_Linkage_Data(*m, path, ui, hooks).read);
    EXPECT_FALSE(m->Is_Parallelogram) << "the crank rocker driven by another linkage";
}

// A four-bar import replaces the lengths, and the screens show their class
// before the input screen opens: L2 25, L3 100, L4 80, L1 90 is Grashof (s + l
// = 125 < p + q = 170); L2 1, L3 1, L4 1, L1 2 is not (s + l = 3 > p + q = 2);
// with L1 3 the three shorter links only just reach the longest (1 + 1 + 1 <= 3).
TEST_F(MotionFilesTest, AFourBarImportShowsTheClassOfItsOwnLengths) {
    const std::string four = GoldenText("four_bar_mm.sva");
    // Items 21 to 24: L2, L3, L4, L1.
    const auto lengths = [&](const char* L1) {
        return WithLine(WithLine(WithLine(WithLine(four, 21, "1"), 22, "1"), 23, "1"), 24, L1);
    };
    const struct {
        std::string text;
        const char* code;
        const char* shown;
    } cases[] = {{four, "Y", "Grashof"}, {lengths("2"), "N", "Non-Grashof"}, {lengths("3"), "NL", "No Linkage"}};
    for (const auto& c : cases) {
        auto m = CurrentModel();
        // SC is none of the three expected codes, so each read must write its own.
        m->Grashof_Code = "SC";
        // The log is cleared so that the order checked below belongs to this read alone.
        hooks.calls.clear();
        ASSERT_TRUE(ReadCam(*m, c.text).read) << c.shown;
        EXPECT_EQ(m->Grashof_Code, c.code);
        EXPECT_EQ(hooks.grashofClass, c.shown);
        const auto classified = std::find(hooks.calls.begin(), hooks.calls.end(), "ShowGrashofClass");
        // If ShowGrashofClass was never called, find returns end and this comparison fails.
        EXPECT_LT(classified, std::find(hooks.calls.begin(), hooks.calls.end(), "ShowInputScreen")) << c.shown;
    }
}

// A fuzz input that broke the round trip of a read model: S-V-A data whose
// links are of another class than the model's. Once read, the model saves to
// a file that reads back and saves the same.
TEST_F(MotionFilesTest, AnImportedLinkageSavesAndReadsBackTheSame) {
    // The seed is read in binary mode so that its bytes reach the reader unchanged.
    std::ifstream seed(VANTREL_FUZZ_CORPUS_DIR "/file_readers_fuzz/sva_class_round_trip", std::ios::binary);
    ASSERT_TRUE(seed);
    const std::string input{std::istreambuf_iterator<char>(seed), {}};
    // The first byte chooses the reader (odd: S-V-A); the file is the rest.
    auto m = CurrentModel();
    m->Grashof_Code = "Y";
    ASSERT_TRUE(ReadCam(*m, input.substr(1)).read);
    // The first save is the reference: reading it back as a model file and saving again must give
    // the same text and the same Grashof code.
    const std::string saved = ModelFileText(*m);

    auto again = CurrentModel();
    ASSERT_TRUE(ReadModelText(*again, saved, folder.write("again.vtr", saved), ui, hooks).read);
    EXPECT_EQ(again->Grashof_Code, m->Grashof_Code);
    EXPECT_EQ(ModelFileText(*again), saved);
}

// Theta4, omega4 and alpha4 of a three-position run, as golden/link4.out holds them.
std::unique_ptr<Model> Link4Run() {
    auto m = test::CrankRockerModel();
    m->N_Steps = 2;
    m->Start_Time = 0;
    m->End_Time = 0.1f;
    m->Delta_Time = 0.05f;
    // Three rows of angle, speed and acceleration for link 4, with both signs, a large
    // acceleration and a tiny angle, stored in column 2 of Theta, Omega and Alpha.
    const float rows[3][3] = {{60, 10.5f, -100}, {62.5f, -3, 12345678}, {-1.25e-5f, 0, 0.5f}};
    for (int i = 0; i < 3; ++i) {
        m->Theta[i][2] = rows[i][0];
        m->Omega[i][2] = rows[i][1];
        m->Alpha[i][2] = rows[i][2];
    }
    return m;
}

TEST_F(MotionFilesTest, Link4ExportPrintsHeaderGapAndRowsInZones) {
    const auto path = folder.path("stage1.out");
    // The written file must match the golden link4.out byte for byte, and the import tests read
    // that same file as their input.
    ASSERT_TRUE(Export_Link4_to_File(*Link4Run(), path, ui));
    EXPECT_EQ(folder.read("stage1.out"), GoldenText("link4.out"));
    EXPECT_EQ(ui.lastText(), "The angular data for link 4 of this linkage has been written to " + path +
                                 "\rThis file can be imported to program Vantrel or Sorvan"
                                 "\rand used as input data to drive the next stage of a multibar linkage.");
}

TEST_F(MotionFilesTest, Link4FileDrivesTheNextStage) {
    auto m = CurrentModel();
    // The model starts cam-driven, so the import has to swap the two drive flags.
    m->Cam_Driven = true;
    m->Link_Driven = false;
    const auto path = GoldenPath("link4.out");
    ASSERT_TRUE(Import_Linkage_Data(*m, path, ui, hooks).read);
    EXPECT_EQ(m->N_Steps, 2);
    EXPECT_EQ(m->End_Time, 0.1f);
    EXPECT_EQ(m->Delta_Time, 0.05f);
    EXPECT_EQ(m->Drive_Pos[0], 60);
    EXPECT_EQ(m->Omega[0][0], 10.5f);
    // The acceleration that Link4Run stores as 12345678 comes back from the file as 12345680.
    EXPECT_EQ(m->Alpha[1][0], 12345680);
    EXPECT_EQ(m->Drive_Pos[2], -1.25e-5f);
    EXPECT_EQ(m->Calc_Type, 5);
    EXPECT_TRUE(m->Link_Driven);
    EXPECT_FALSE(m->Cam_Driven);
    EXPECT_EQ(ui.lastText(), "File " + path + " of Linkage output data successfully read.");
    EXPECT_EQ(hooks.calls.back(), "ShowInputScreen");
}

TEST_F(MotionFilesTest, ALongRunExportsAndImportsWhole) {
    auto run = test::CrankRockerModel();
    run->N_Steps = 72;
    for (int i = 0; i <= 72; ++i) run->Theta[i][2] = 5.0f * i;
    ASSERT_TRUE(Export_Link4_to_File(*run, folder.path("long.out"), ui));
    // Seventy-two steps give 73 rows, 0 to 360 by 5 degrees, after 16 lines of header.
    EXPECT_EQ(Lines(folder.read("long.out")).size(), 16u + 73u);

    auto m = CurrentModel();
    // With Startup_Flag set, the import reports nothing and leaves the input screen closed.
    m->Startup_Flag = true;
    ui.messages.clear();
    ASSERT_TRUE(Import_Linkage_Data(*m, folder.path("long.out"), ui, hooks).read);
    EXPECT_EQ(m->N_Steps, 72);
    // 5 * 72 = 360, so the last row comes back whole.
    EXPECT_EQ(m->Drive_Pos[72], 360);
    EXPECT_TRUE(ui.messages.empty()) << "start-up shows no message";
    EXPECT_FALSE(hooks.called("ShowInputScreen"));
}

TEST_F(MotionFilesTest, BadLink4FilesLeaveTheModelAsItWas) {
    const std::string good = GoldenText("link4.out");
    // Each case breaks the good file once: a step count of 2881, a missing last row, or a letter
    // inside row 18.
    const std::pair<const char*, std::string> cases[] = {
        {"N_Steps 2881", WithLine(good, 1, " 2881 ")},
        {"a row short", FirstLines(good, Lines(good).size() - 1)},
        {"text in a row", WithLine(good, 18, " 62.5    x    1 ")},
    };
    for (const auto& [name, text] : cases) {
        auto m = CurrentModel();
        ui.messages.clear();
        EXPECT_FALSE(ReadLinkageDriveText(*m, text, "stage.out", ui, hooks).read) << name;
        EXPECT_EQ(ui.messages.size(), 1u) << name;
        // N_Steps 36, Drive_Pos[0] 99 and Calc_Type 5 are what CurrentModel set up, so nothing
        // from the file was kept.
        EXPECT_EQ(m->N_Steps, 36) << name;
        EXPECT_EQ(m->Drive_Pos[0], 99) << name;
        EXPECT_EQ(m->Calc_Type, 5) << name;
    }
}

}  // namespace
}  // namespace vantrel
