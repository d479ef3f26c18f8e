// What the benchmark programs share: a Ui that answers every question at once,
// and the crank-rocker whose full crank-angle run they time.
#pragma once

#include <memory>

#include "base/ui.h"
#include "kinematics/drives.h"
#include "model/linkage.h"

namespace vantrel::bench {

class SilentUi : public Ui {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return MsgAnswer::Ignore; }
    std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override { return std::nullopt; }
};

// A crank-rocker set up for steps + 1 crank angles over one turn (2881 at
// most), not yet solved.
inline std::unique_ptr<Model> CrankRockerOverOneTurn(int steps = MaxStep) {
    auto m = std::make_unique<Model>();
    m->L1 = 4, m->L2 = 1.5f, m->L3 = 4.5f, m->L4 = 3, m->Rpa = 2;
    m->Delta3 = 0.5f;
    m->O4x = m->O4x_Rot = m->L1;
    m->Calc_Type = 3;
    m->Omega2_Input = 10;
    m->Min_Theta = 0;
    m->Max_Theta = 6.283185307f;
    m->Delta_Theta = m->Max_Theta / steps;
    m->N_Steps = steps;
    LoadLinkArray(*m);
    return m;
}

}  // namespace vantrel::bench
