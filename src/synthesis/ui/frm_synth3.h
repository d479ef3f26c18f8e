// Three-position synthesis: the rotations of both dyads typed (free choice)
// or computed from specified fixed pivots and precision point 1; the dyads,
// the linkage table and the assembled linkage.
#pragma once

#include "synthesis/ui/synth3_link_table.h"
#include "synthesis/ui/synthesis_screen.h"

namespace vantrel {

class frm_Synth3 : public SynthesisScreen {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Synth3";
    explicit frm_Synth3(AppContext& ctx);

    QLineEdit *txt_P21x, *txt_P21y, *txt_P31x, *txt_P31y, *txt_Alpha2, *txt_Alpha3;
    QLineEdit *txt_Beta2, *txt_Beta3, *txt_Gamma2, *txt_Gamma3;
    // Index 0 x, 1 y.
    ControlArray<QLineEdit> txt_O2, txt_O4, txt_P1;
    // The pivot frames O2, O4 and precision point 1, shown with specified pivots.
    ControlArray<QGroupBox> fra_Pivot;
    // 0 L1, 1 L2, 2 L3, 3 L4, 4 coupler-point distance, 5 its angle, 6 ground angle.
    ControlArray<QLineEdit> txt_Linkout;
    ControlArray<QLabel> lbl_Units;
    QLabel *lbl_Theta1, *lbl_P21mag, *lbl_Delta2, *lbl_P31mag, *lbl_Delta3;
    // Index 0 on the diagram, 1 in the frames.
    ControlArray<QLabel> lbl_Wmag, lbl_Theta, lbl_Zmag, lbl_Phi, lbl_Umag, lbl_Sigma, lbl_Smag, lbl_Xi;
    QLabel *lbl_Alpha2, *lbl_Alpha3, *lbl_Beta2, *lbl_Beta3, *lbl_Gamma2, *lbl_Gamma3;

private:
    void Build_Controls();
    void Build_Middle_Panel();

    void Form_Activate() override;
    void Fill_Synth_Inputs();
    void Clear_Synth_Labels();
    void Clear_Dyad_Results();
    void Show_Given_Data();
    void Show_Dyad_Results();
    void Show_Rotations();
    void cmd_Calc_Click() override;
    std::vector<Typed> Typed_Boxes() override;
    void cmd_Cancel_Click() override;

    Synth3LinkTable linkTable_{txt_Linkout, lbl_Units};
};

}  // namespace vantrel
