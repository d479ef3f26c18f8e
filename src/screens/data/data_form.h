// The controls the screen-to-model transfer reaches by name: the link-data and
// initial-condition boxes of the input and animation screens, and the fixed
// screens some writes always go to.
#pragma once

#include <string>
#include <vector>

namespace vantrel {

class ResultPanel;

// A screen with the transfer's boxes. Asking for a control the screen does
// not have raises the run-time error of a missing control-array element.
class DataForm {
public:
    virtual ~DataForm() = default;

    // txt_Linkout(k): 0 L1, 1 L2, 2 L3, 3 L4, 4 Rpa, 5 coupler angle,
    // 6 ground angle, 15 and 16 the O4 coordinates.
    virtual std::string Linkout_Text(int k) const = 0;
    virtual void Set_Linkout_Text(int k, const std::string& text) = 0;

    // txt_initial(k): the range boxes 0..2, and on the input screen 3 and 4.
    virtual std::string Initial_Text(int k) const = 0;
    virtual void Set_Initial_Text(int k, const std::string& text) = 0;
    virtual void Focus_Initial(int k) = 0;

    // lbl_Units(k) beside the length boxes, lbl_Initial(k) and lbl_Unit(k)
    // beside the initial-condition boxes.
    virtual void Set_Units_Caption(int k, const std::string& caption) = 0;
    virtual void Set_Initial_Caption(int k, const std::string& caption) = 0;
    // The caption beside txt_initial(k), naming the box in messages.
    virtual std::string Initial_Caption(int k) const = 0;
    virtual void Set_Unit_Caption(int k, const std::string& caption) = 0;

    // opt_OpenCross(0) "Open" and (1) the crossed circuit.
    virtual bool Open_Selected() const = 0;
    virtual void Select_Circuit(bool open) = 0;

    // cmd_Animate and cmd_Done: a changed model has no result to show.
    virtual void Disable_Animate_And_Next() = 0;
};

// The animation screen: the transfer's boxes and what only it carries.
class AnimateForm : public DataForm {
public:
    virtual void Set_Line_Angle_Text(const std::string& text) = 0;  // txt_LineAngle
    virtual void Set_Omega_Caption(const std::string& caption) = 0;  // lbl_Omega
    virtual void Set_Step_Label(const std::string& caption) = 0;     // lbl_StepLabel
    virtual void Set_Step_Unit(const std::string& caption) = 0;      // lbl_StepUnit
};

// The screens that some writes go to whatever screen was passed.
class DataScreens {
public:
    virtual ~DataScreens() = default;
    virtual DataForm& Inputnew() = 0;
    // Nothing while the program has no animation screen.
    virtual AnimateForm* Animate() = 0;
    // The side panels of frm_PrintData and frm_Plot1..frm_Plot4, in that
    // order, of those screens the program has.
    virtual std::vector<ResultPanel*> Result_Panels() = 0;
};

}  // namespace vantrel
