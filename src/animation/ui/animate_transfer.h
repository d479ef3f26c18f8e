// The transfer of values between the animation screen's boxes and the model:
// the input screen's library holds it for both screens and installs it here.
#pragma once

namespace vantrel {

class frm_Animate;

class AnimateTransfer {
public:
    virtual ~AnimateTransfer() = default;
    // True when the link-data boxes read as the model's own values.
    [[nodiscard]] virtual bool Linkage_Boxes_Show_The_Model(frm_Animate& screen) = 0;
    // False when a box was refused: the model is as it was.
    [[nodiscard]] virtual bool Get_Linkage_Geometry(frm_Animate& screen) = 0;
    // The circuit chosen, taken with the link data (Take_Circuit).
    [[nodiscard]] virtual bool Take_Circuit(frm_Animate& screen) = 0;
    virtual void Put_Linkage_Geometry(frm_Animate& screen) = 0;
    // The circuit options show the model's circuit.
    virtual void Put_Circuit(frm_Animate& screen) = 0;
    // False when the boxes were refused: the model's range is as it was.
    virtual bool Get_Initial_Conditions(frm_Animate& screen) = 0;
    virtual void Put_Angle_Initial_Conditions(frm_Animate& screen) = 0;
    virtual void Put_Time_Initial_Conditions(frm_Animate& screen) = 0;
};

}  // namespace vantrel
