// Two-position synthesis with three assumed angles per dyad: the magnitudes
// of W, Z, U and S are solved.
#pragma once

#include "synthesis/ui/two_position_screen.h"

namespace vantrel {

class frm_Synth2A : public TwoPositionScreen {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Synth2A";
    explicit frm_Synth2A(AppContext& ctx);

    // Index 0 on the diagram, 1 in the frames.
    ControlArray<QLabel> lbl_Wmag, lbl_Zmag, lbl_Umag, lbl_Smag;

private:
    void Fill_Assumed() override;
    void Clear_Results() override;
    std::vector<Typed> Assumed_Boxes() override;
    void Show_Dyad_Results() override;
};

}  // namespace vantrel
