// What the two two-position synthesis screens share: the given data P21 and
// alpha2, the frames of both dyads, the ground angle, the diagram, and a
// Calculate that solves both dyads with one method and assembles the linkage
// only when both were solved.
#pragma once

#include "synthesis/ui/synthesis_screen.h"

namespace vantrel {

class TwoPositionScreen : public SynthesisScreen {
    Q_OBJECT

public:
    QLineEdit *txt_P21x, *txt_P21y, *txt_Alpha2;
    QLineEdit *txt_Beta2, *txt_Phi, *txt_Gamma2, *txt_Xi;
    // Typed on one screen, solved on the other.
    QLineEdit *txt_Theta, *txt_Sigma;
    ControlArray<QLabel> lbl_Theta1;
    QLabel *lbl_P21mag, *lbl_Delta, *lbl_Alpha2, *lbl_Theta, *lbl_Beta2, *lbl_Phi, *lbl_Sigma, *lbl_Gamma2, *lbl_Xi;

protected:
    // `method`: 1 assumed angles, 2 assumed vectors Z and S.
    TwoPositionScreen(AppContext& ctx, const char* formName, int method);

    // The frames the screens fill with their own boxes.
    QGroupBox *fra_LeftAssumed, *fra_LeftCalc, *fra_RightAssumed, *fra_RightCalc;
    static const RowColumns SideColumns;
    static constexpr int Row1 = 330, Row2 = 680, Row3 = 1030;
    // The diagram's labels and the given data, built once the frames hold
    // the screen's own boxes. `computed`: the keys of the values solved.
    void Build_Common(std::initializer_list<const char*> indexed, std::initializer_list<const char*> computed);

    void Form_Activate() override;
    void cmd_Calc_Click() override;
    void cmd_Cancel_Click() override;
    std::vector<Typed> Typed_Boxes() override;

    // The screen's own part of each step.
    virtual void Fill_Assumed() = 0;
    virtual void Clear_Results() = 0;
    virtual std::vector<Typed> Assumed_Boxes() = 0;
    virtual void Show_Dyad_Results() = 0;

    void Show_Given_Data();
    void Show_Ground_Angle();

private:
    const int method_;
};

}  // namespace vantrel
