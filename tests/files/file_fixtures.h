// What the file tests share: the hand-written golden files, a temporary
// folder, the models those golden files hold, and hooks that record what the
// readers asked of the screens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/hooks.h"
#include "model/model.h"

namespace vantrel::test {

std::string GoldenText(const std::string& name);
std::string GoldenPath(const std::string& name);

// The lines of a text without their CR LF, and back.
std::vector<std::string> Lines(const std::string& text);
std::string JoinLines(const std::vector<std::string>& lines);
// The text cut after its first `count` lines.
std::string FirstLines(const std::string& text, std::size_t count);
// The text with line `number` (from 1) replaced.
std::string WithLine(const std::string& text, std::size_t number, const std::string& line);

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string path(const std::string& name) const { return path_ + "/" + name; }
    std::string write(const std::string& name, const std::string& text) const;
    std::string read(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::string path_;
};

// A model as the running program holds it: identity strings set.
std::unique_ptr<Model> ProgramModel();
// The model of golden/crank_rocker.vtr, in unit system 1, not yet calculated.
std::unique_ptr<Model> CrankRockerModel();
// The same driven by imported cam motion with an imported torque: golden/cam_driven.vtr.
std::unique_ptr<Model> CamDrivenModel();

class RecordingHooks : public Hooks {
public:
    std::vector<std::string> calls;
    std::string grashofClass;
    InputBoxTexts inputBoxes;
    MassPropBoxTexts massPropBoxes;
    int unitsTicked = 0;
    int torqueBoxEnabled = 0;

    void ShowGrashofClass(const std::string&, const std::string& shortClass) override {
        grashofClass = shortClass;
        calls.push_back("ShowGrashofClass");
    }
    void SetHomeButtons(const Model&) override { calls.push_back("SetHomeButtons"); }
    void UpdateStatus(const Model&) override { calls.push_back("UpdateStatus"); }
    void PutInputBoxes(const InputBoxTexts& boxes) override {
        inputBoxes = boxes;
        calls.push_back("PutInputBoxes");
    }
    void PutMassPropBoxes(const MassPropBoxTexts& boxes) override {
        massPropBoxes = boxes;
        calls.push_back("PutMassPropBoxes");
    }
    void PutCircuit(const Model&) override { calls.push_back("PutCircuit"); }
    void CheckUnitsMenu(int units) override {
        unitsTicked = units;
        calls.push_back("CheckUnitsMenu");
    }
    void ShowInputScreen() override { calls.push_back("ShowInputScreen"); }
    void EnableTorqueBox(int index) override {
        torqueBoxEnabled = index;
        calls.push_back("EnableTorqueBox");
    }
    void EnableSolve() override { calls.push_back("EnableSolve"); }
    void ClearTorqueCheck() override { calls.push_back("ClearTorqueCheck"); }

    bool called(const std::string& name) const;
};

}  // namespace vantrel::test
