// What the menu-command tests share: the program's default model, a scripted
// user, hooks that record what the commands asked of the screens, and a
// temporary folder for the files they write.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/hooks.h"
#include "model/initialize.h"
#include "model/model.h"
#include "scripted_ui.h"
#include "synthesis/cognates.h"

namespace vantrel::test {

class CommandHooks : public Hooks {
public:
    std::vector<std::string> calls;
    int unitsTicked = 0;
    int cognateTicked = 0;
    int resultsDiscarded = 0;
    Ui* ui = nullptr;

    // As the program's hooks do, the cognates are seeded by the engine.
    void SeedCognate(Model& m) override { vantrel::SeedCognate(m, *ui, *this); }

    void SetHomeButtons(const Model&) override { calls.push_back("SetHomeButtons"); }
    void UpdateStatus(const Model&) override { calls.push_back("UpdateStatus"); }
    void CheckUnitsMenu(int units) override {
        unitsTicked = units;
        calls.push_back("CheckUnitsMenu");
    }
    void CheckCognateMenu(int cognate) override {
        cognateTicked = cognate;
        calls.push_back("CheckCognateMenu");
    }
    void ShowInputScreen() override { calls.push_back("ShowInputScreen"); }
    void ShowInputScreenModeless() override { calls.push_back("ShowInputScreenModeless"); }
    void ClearInputPicture() override { calls.push_back("ClearInputPicture"); }
    void ResultsDiscarded() override { ++resultsDiscarded; }
    void ClearTorqueCheck() override { calls.push_back("ClearTorqueCheck"); }
    // Each imported torque that did not fit the run: what became of it, its
    // values and the run's positions.
    struct TorqueNotice {
        TorqueFate fate;
        int values, positions;
    };
    std::vector<TorqueNotice> torqueNotices;
    void ImportedTorqueDoesNotFit(TorqueFate fate, int values, int positions) override {
        torqueNotices.push_back({fate, values, positions});
    }
    // The model's name each time the headers were told to follow it.
    std::vector<std::string> headerNames;
    void HeaderChanged(const Model& m) override {
        calls.push_back("HeaderChanged");
        headerNames.push_back(m.Model_Name);
    }

    bool called(const std::string& name) const { return std::count(calls.begin(), calls.end(), name) > 0; }
};

class CommandTest : public ::testing::Test {
protected:
    std::unique_ptr<Model> model = std::make_unique<Model>();
    Model& m = *model;
    ScriptedUi ui;
    CommandHooks hooks;
    std::filesystem::path folder;

    void SetUp() override {
        m.Program_Name = m.File_Tag = "VANTREL";
        m.Version = "9.0";
        hooks.ui = &ui;
        Initialize(m, hooks, ui);
        // A folder of its own: tests of one name in other suites, or in a
        // run beside this one, must not write into it or remove it.
        std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-commands-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << "no temporary folder";
        folder = pattern;
        hooks.calls.clear();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string path(const std::string& name) const { return (folder / name).string(); }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace vantrel::test
