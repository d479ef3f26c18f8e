// The dynamics screen's boxes to and from the model.
#include "screens/data/mass_property_transfer.h"

#include "base/angle_constants.h"
#include "base/math.h"
#include "base/number_text.h"
#include "base/run_error.h"
#include "model/units.h"

namespace vantrel {

MassPropBoxTexts Mass_Property_Texts(const Model& m) {
    const double f = Length_Scale(m.Units);
    MassPropBoxTexts t;
    for (int k = 2; k <= 4; ++k) {
        t.Mass[k] = PlainFixedText(m.Mass[k], m.Digits_Mass);
        t.Inertia[k] = PlainFixedText(m.Inertia[k], m.Digits_Inertia);
        t.DistCG[k] = PlainFixedText(m.CG[k][0] * f, m.Len_Decimals);
        t.AngCG[k] = PlainFixedText(m.CG[k][1] * Rad2Deg, 2);
    }
    for (int k = 3; k <= 4; ++k) {
        t.MagForce[k] = PlainFixedText(m.Force_Mag[k], m.Digits_Force);
        t.AngForce[k] = PlainNumberText(m.Force_Ang[k]);
        t.Torque[k] = PlainFixedText(m.Ext_Torque[k], m.Digits_Torque);
    }
    t.DistP[3] = PlainFixedText(m.Force_Dist3 * f, m.Len_Decimals);
    t.DistP[4] = PlainFixedText(m.Force_Dist4 * f, m.Len_Decimals);
    t.AngP[3] = PlainNumberText(m.ForceP_Ang3);
    t.AngP[4] = PlainNumberText(m.ForceP_Ang4);
    t.Frict3 = PlainFixedText(m.Friction3, m.Digits_Force);
    return t;
}

namespace {

// The values the boxes set, read before any is stored.
struct MassPropertyValues {
    std::array<float, 5> Mass{}, Inertia{}, Force_Mag{}, Force_Ang{}, Ext_Torque{};
    Table2<float, 5, 2> CG{};
    float Force_Dist3 = 0, Force_Dist4 = 0, ForceP_Ang3 = 0, ForceP_Ang4 = 0, Friction3 = 0;
};

MassPropertyValues Read(const Model& m, const MassPropBoxTexts& t) {
    const double f = Length_Scale(m.Units);
    MassPropertyValues v{m.Mass, m.Inertia, m.Force_Mag, m.Force_Ang, m.Ext_Torque, m.CG};
    for (int k = 2; k <= 4; ++k) {
        v.Mass[k] = Typed_Single(t.Mass[k]);
        v.Inertia[k] = Typed_Single(t.Inertia[k]);
        v.CG[k][0] = float(Typed_Single(t.DistCG[k]) / f);
        v.CG[k][1] = float(Typed_Single(t.AngCG[k]) * Deg2Rad);
    }
    for (int k = 3; k <= 4; ++k) {
        v.Force_Mag[k] = Typed_Single(t.MagForce[k]);
        v.Force_Ang[k] = Typed_Single(t.AngForce[k]);
        v.Ext_Torque[k] = Typed_Single(t.Torque[k]);
    }
    v.Force_Dist3 = float(Typed_Single(t.DistP[3]) / f);
    v.Force_Dist4 = float(Typed_Single(t.DistP[4]) / f);
    v.ForceP_Ang3 = Typed_Single(t.AngP[3]);
    v.ForceP_Ang4 = Typed_Single(t.AngP[4]);
    v.Friction3 = Whole_Single(t.Frict3);
    return v;
}

// The friction box is read as one whole number: a text that is not one
// (an empty box included) is no friction force of 0.
bool Refuse_Friction(Ui& ui) {
    ui.MsgBox("The box \"Friction Force on Link 3\" holds no number.\rPlease type a number there.",
              MsgStyle::Exclamation);
    return false;
}

}  // namespace

bool Store_Mass_Properties(Model& m, Ui& ui, const MassPropBoxTexts& t, const std::string& label) {
    try {
        const MassPropertyValues v = Read(m, t);
        m.Mass = v.Mass;
        m.Inertia = v.Inertia;
        m.CG = v.CG;
        m.Force_Mag = v.Force_Mag;
        m.Force_Ang = v.Force_Ang;
        m.Ext_Torque = v.Ext_Torque;
        m.Force_Dist3 = v.Force_Dist3;
        m.Force_Dist4 = v.Force_Dist4;
        m.ForceP_Ang3 = v.ForceP_Ang3;
        m.ForceP_Ang4 = v.ForceP_Ang4;
        m.Friction3 = v.Friction3;
        return true;
    } catch (const RunError& error) {
        if (error.number() == ErrorNumber::TypeMismatch) return Refuse_Friction(ui);
        Report_Trapped(ui, error, label);
        return false;
    }
}

}  // namespace vantrel
