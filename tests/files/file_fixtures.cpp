// Golden files, line editing of file texts, the temporary folder and the
// models the file tests compare against.
#include "file_fixtures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vantrel::test {

// Golden files are looked up under the directory that VANTREL_GOLDEN_DIR names, so a test names a
// golden file by its bare name, such as "crank_rocker.vtr".
std::string GoldenPath(const std::string& name) { return std::string(VANTREL_GOLDEN_DIR) + "/" + name; }

// Reads in binary mode so the CR LF line ends reach the caller unchanged, which the byte-for-byte
// comparisons need. A missing file throws, rather than giving an empty text that a comparison
// could mistake for output.
std::string GoldenText(const std::string& name) {
    std::ifstream file(GoldenPath(name), std::ios::binary);
    if (!file) throw std::runtime_error("no golden file " + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Splits only at CR LF, and a final CR LF gives no empty last line. So "a\r\nb\r\n" gives {"a",
// "b"}, "a\r\n\r\nb" gives {"a", "", "b"}, and an empty text gives no lines. A lone CR or LF stays
// inside its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // Skips the two bytes of the CR LF. After a last line with no CR LF, this steps past the
        // end and ends the loop.
        start = end + 2;
    }
    return lines;
}

// Every line gets a CR LF, the last one included, so JoinLines(Lines(t)) gives back t whenever t
// ends in CR LF or is empty.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

std::string FirstLines(const std::string& text, std::size_t count) {
    auto lines = Lines(text);
    // A count beyond the number of lines keeps the text whole. The result always ends in CR LF,
    // even when the text did not.
    lines.resize(std::min(count, lines.size()));
    return JoinLines(lines);
}

std::string WithLine(const std::string& text, std::size_t number, const std::string& line) {
    auto lines = Lines(text);
    // number counts from 1. A number of 0, or one past the last line, throws std::out_of_range
    // through at.
    lines.at(number - 1) = line;
    return JoinLines(lines);
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-files-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer, in place, with a unique name and makes that
    // folder, so path_ holds the name it actually made.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& text) const {
    // The stream is a temporary, so the file is flushed and closed before the path is returned for
    // the code under test to open.
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
}

std::string TempFolder::read(const std::string& name) const {
    std::ifstream file(path(name), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> names;
    // directory_iterator gives no set order and does not descend into subfolders. Sorting lets
    // tests compare against a fixed list.
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Only the identity strings are set; every other field keeps whatever default Model gives it.
std::unique_ptr<Model> ProgramModel() {
    auto m = std::make_unique<Model>();
    m->Program_Name = "VANTREL";
    m->File_Tag = "VANTREL";
    m->Version = "9.0";
    m->Revision = "2.2";
    return m;
}

// The values mirror the items of golden/crank_rocker.vtr. The write test compares the two byte for
// byte, so a change here needs the same change in that golden file.
std::unique_ptr<Model> CrankRockerModel() {
    auto m = ProgramModel();
    m->Model_Name = "Crank rocker";
    m->User_Name = "J. Doe";
    m->Design_No = 3;
    m->Model_Date = "11-30-2008";
    m->Model_Time = "14:05:09";
    m->L2 = 1.115f;
    m->L3 = 2.5f;
    m->L4 = 2.5f;
    m->L1 = 2.667f;
    m->Rpa = 1.697f;
    m->Delta3_Deg = -92.66f;
    m->P21x = -0.575f;
    m->P21y = 0.803f;
    m->P31x = -1.928f;
    m->P31y = 0.553f;
    m->Synth_Alpha2 = -8.686f;
    m->Synth_Alpha3 = -10.961f;
    m->Beta2 = 45;
    m->Beta3 = 90;
    m->Gamma2 = 3.355f;
    m->Gamma3 = 14.972f;
    m->Synth_O2x = -2.264f;
    m->Synth_O2y = -5.279f;
    m->Synth_O4x = 7.111f;
    m->Synth_O4y = -5.279f;
    m->Synth_Theta = 30;
    m->Spare_Angle = 120;
    m->Phi = 83;
    m->Sigma = 100.77f;
    m->Xi = 194.98f;
    m->Synth_Done = false;
    m->Start_Time = 0;
    m->End_Time = 5;
    m->Delta_Time = 0.05f;
    m->Theta0 = 15;
    m->Omega2_Input = 10;
    m->Alpha2 = -5;
    m->Min_Theta_Str = " 45";
    m->Max_Theta_Str = " 405";
    m->Delta_Theta_Str = " 10";
    m->Assembly_Mode = 1;
    m->Calc_Type = 3;
    m->Units = 1;
    m->Trace_Opt = "N";
    m->Clear_Opt = "Y";
    m->Hide_Links = "N";
    m->Centrode_Opt = "N";
    m->P1x = 1.5f;
    m->P1y = -0.25f;
    m->Anim_Delay = 16383;
    m->Anim_Cycles = 1;
    m->Print_Step = 10;
    m->Description = "A Grashof Crank-Rocker Linkage";
    m->Grashof_Code = "Y";
    // CG, Mass and Inertia are set from index 2 up; indices 0 and 1 stay zero.
    m->CG[2] = {0.5f, 0};
    m->CG[3] = {0.9f, -0.8726646f};
    m->CG[4] = {1, 0};
    m->Mass = {0, 0, 0.003f, 0.006f, 0.006f};
    m->Inertia = {0, 0, 0.028f, 0.22f, 0.129f};
    m->Force_Mag[3] = 2.5f;
    m->Force_Ang[3] = 30;
    m->Force_Dist3 = 0.4f;
    m->ForceP_Ang3 = 15;
    m->Ext_Torque[3] = 0;
    m->Friction3 = 0.1f;
    m->Ext_Torque[4] = 1.25f;
    m->Line_Angle = 90;
    m->Theta1_Deg = 0;
    m->Theta1_Rad = 0;
    m->N_Steps = 36;
    m->O4x = 2.667f;
    m->O4y = 0;
    m->Drive_Factor = 1;
    m->Polar_Ground = true;
    m->Zoom = 1;
    return m;
}

std::unique_ptr<Model> CamDrivenModel() {
    auto m = CrankRockerModel();
    m->Calc_Type = 4;
    m->N_Steps = 2;
    m->Drive_Factor = 2;
    m->Arm_Length = 3.5f;
    m->Drive_Offset = 10;
    m->Cam_Driven = true;
    m->SVA_File_Name = "cam.sva";
    m->Torque_Imported = true;
    m->Torque_Steps = 2;
    m->Arm_Angle = 5;
    // Each row holds a drive position, an omega and an alpha. The three rows fill indices 0 to 2,
    // one more than N_Steps of 2, and so do the three torque values.
    const float rows[3][3] = {{0, 1.5f, -0.25f}, {10, 1.25f, -0.5f}, {20, 1, -0.75f}};
    for (int i = 0; i < 3; ++i) {
        m->Drive_Pos[i] = rows[i][0];
        m->Omega[i][0] = rows[i][1];
        m->Alpha[i][0] = rows[i][2];
    }
    m->Torque_Data[0] = 1.5f;
    m->Torque_Data[1] = -2.25f;
    m->Torque_Data[2] = 3;
    return m;
}

// True if the hook was called at least once, in any order. Tests that need the order of calls look
// at calls directly.
bool RecordingHooks::called(const std::string& name) const {
    return std::find(calls.begin(), calls.end(), name) != calls.end();
}

}  // namespace vantrel::test
