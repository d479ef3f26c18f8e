// A stand-in for the screen-to-model transfer in the animation screen's tests:
// the link-data boxes and the circuit read into the model and written back,
// lengths in the screen's units, without the checks and messages of the real one.
#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "animation/ui/animate_transfer.h"
#include "animation/ui/frm_animate.h"
#include "platform/qt_text.h"
#include "base/math.h"
#include "base/number_text.h"
#include "kinematics/model_change.h"
#include "model/linkage.h"
#include "model/units.h"

namespace vantrel::test {

class BoxTransfer : public AnimateTransfer {
public:
    explicit BoxTransfer(Model& m) : m_(m) {}

    int initialConditionsRead = 0;
    // Set, every read refuses a box, as the real transfer does after its
    // message: the model stays as it was.
    bool refusing = false;

    // Every commit reads the boxes, as after an edit.
    bool Linkage_Boxes_Show_The_Model(frm_Animate&) override { return false; }
    bool Get_Linkage_Geometry(frm_Animate& s) override {
        if (refusing) return false;
        const float f = Length_Scale(m_.Units);
        m_.L2 = Read(s, 1) / f;
        m_.L3 = Read(s, 2) / f;
        m_.L4 = Read(s, 3) / f;
        m_.Rpa = Read(s, 4) / f;
        m_.Delta3_Deg = Read(s, 5);
        m_.Delta3 = static_cast<float>(m_.Delta3_Deg * Deg2Rad);
        if (m_.Polar_Ground) {
            m_.L1 = Read(s, 0) / f;
            m_.Theta1_Deg = Read(s, 6);
        } else {
            Cart_to_Polar(Read(s, 15) / f, Read(s, 16) / f, m_.L1, m_.Theta1_Deg);
        }
        m_.Theta1_Rad = static_cast<float>(m_.Theta1_Deg * Deg2Rad);
        m_.O4x = static_cast<float>(m_.L1 * std::cos(m_.Theta1_Rad));
        m_.O4y = static_cast<float>(m_.L1 * std::sin(m_.Theta1_Rad));
        Rotate(m_.O4x, m_.O4y, m_.Theta1_Deg, -1, m_.O4x_Rot, m_.O4y_Rot);
        LoadLinkArray(m_);
        m_.Assembly_Mode = s.opt_OpenCross[0]->isChecked() ? 1 : 2;
        Set_Assembly(m_.Assembly_Mode, m_.Branch_Sign, m_.Assembly_Str);
        return true;
    }
    // Another circuit is work, as the real transfer counts it.
    bool Take_Circuit(frm_Animate& s) override {
        const int circuit = m_.Assembly_Mode;
        if (!Get_Linkage_Geometry(s)) return false;
        if (m_.Assembly_Mode != circuit) Edited_Run_Inputs(m_, hooks_);
        return true;
    }
    void Put_Linkage_Geometry(frm_Animate& s) override {
        const float f = Length_Scale(m_.Units);
        Write(s, 0, m_.L1 * f);
        Write(s, 1, m_.L2 * f);
        Write(s, 2, m_.L3 * f);
        Write(s, 3, m_.L4 * f);
        Write(s, 4, m_.Rpa * f);
        Write(s, 5, m_.Delta3_Deg);
        Write(s, 6, m_.Theta1_Deg);
        Write(s, 15, m_.O4x * f);
        Write(s, 16, m_.O4y * f);
        Put_Circuit(s);
    }
    void Put_Circuit(frm_Animate& s) override { s.opt_OpenCross[m_.Branch_Sign == -1 ? 0 : 1]->setChecked(true); }
    bool Get_Initial_Conditions(frm_Animate&) override {
        ++initialConditionsRead;
        return true;
    }
    void Put_Angle_Initial_Conditions(frm_Animate&) override {}
    void Put_Time_Initial_Conditions(frm_Animate&) override {}

private:
    static float Read(frm_Animate& s, int box) {
        return static_cast<float>(LeadingNumber(FromQt(s.txt_Linkout[box]->text())));
    }
    static void Write(frm_Animate& s, int box, float value) {
        s.txt_Linkout[box]->setText(ToQt(PlainNumberText(static_cast<float>(FNRound(value, 3)))));
    }
    Model& m_;
    Hooks hooks_;
};

}  // namespace vantrel::test
