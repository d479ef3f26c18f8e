// The Fourier screen: one function and component of a crank-angle run
// transformed into its harmonics, shown as real part, imaginary part,
// magnitude and phase in four charts. Its Next leaves the spectrum for the
// "Current FFT" presets of the plot and table screens; its Back discards it.
// The rules live in the Fourier model; this screen shows it and forwards its
// events.
#pragma once

#include "output/fourier_model.h"
#include "platform/control_array.h"
#include "platform/control_events.h"
#include "platform/form.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;

namespace vantrel {

class ChartArea;
class ComboBox;

class frm_FFT : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_FFT";
    struct DesignSize {
        static constexpr int Height = 8950, Width = 11850;
    };
    explicit frm_FFT(AppContext& ctx);

    QLabel *lbl_Header, *lbl_Header2;
    ComboBox *cmb_Var1, *cmb_Com1, *cmb_Harmonics;
    QPushButton* cmd_Clear1;
    ControlArray<ChartArea> grf_Plot;  // 0 Real, 1 Img, 2 Mag, 3 Phs
    QCheckBox *chk_HGrid, *chk_VGrid, *chk_Line, *chk_Sticks;
    QPushButton *cmd_Calc, *cmd_Cancel, *cmd_Done, *cmd_Print, *cmd_Copy;
    QAction* mnu_Help;

private:
    void buildControls();
    void wireEvents();

    void Form_Load() override;
    void Form_Activate() override;
    void hideEvent(QHideEvent* event) override;
    void cmb_Var1_Click();
    void cmb_Var1_Change();
    void cmb_Var1_Enter();
    void cmb_Var1_LostFocus();
    void cmb_Com1_Click();
    void cmb_Harmonics_Click();
    void cmb_Harmonics_Change();
    bool cmb_Harmonics_Commit();
    void cmb_Harmonics_Enter(ControlEvents::Committed committed);
    void cmd_Calc_Click();
    void cmd_Clear1_Click();
    void chk_Style_Click();
    void cmd_Print_Click();
    void cmd_Copy_Click();
    void cmd_Done_Click();
    void cmd_Cancel_Click();
    void mnu_Help_Click();

    // Writes the model's state into the controls (the writes raise no
    // events here) and draws the charts.
    void Render();
    void Draw_Charts();

    FourierModel fourier_;
    bool busy_ = false;
    // Help activates the screen anew; only an opening starts it afresh.
    bool opened_ = false;
};

}  // namespace vantrel
