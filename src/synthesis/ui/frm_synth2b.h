// Two-position synthesis with an assumed vector per dyad (Z on the left, S
// on the right) and the crank and rocker rotations: W and U are solved.
#pragma once

#include "synthesis/ui/two_position_screen.h"

namespace vantrel {

class frm_Synth2B : public TwoPositionScreen {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Synth2B";
    explicit frm_Synth2B(AppContext& ctx);

    QLineEdit *txt_Zmag, *txt_Smag;
    // Results: theta and Wmag on the left, sigma and Umag on the right.
    QLineEdit *txt_Wmag, *txt_Umag;
    QLabel *lbl_Wmag, *lbl_Zmag, *lbl_Umag, *lbl_Smag;

private:
    void Fill_Assumed() override;
    void Clear_Results() override;
    std::vector<Typed> Assumed_Boxes() override;
    void Show_Dyad_Results() override;
};

}  // namespace vantrel
