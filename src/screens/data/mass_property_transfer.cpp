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

// The name the screen gives a row's box of link k, for messages.
std::string Box_Name(MassPropRow row, int k) {
    const auto ofLink = [k](const char* row) { return std::string(row) + " of Link " + std::to_string(k); };
    const auto onLink = [k](const char* row) { return std::string(row) + " on Link " + std::to_string(k); };
    switch (row) {
    case MassPropRow::Mass: return ofLink("Mass");
    case MassPropRow::Inertia: return ofLink("Mass Moment of Inertia about CG");
    case MassPropRow::DistCG: return ofLink("Distance to CG from Pivot");
    case MassPropRow::AngCG: return ofLink("Angle to CG in LRCS");
    case MassPropRow::MagForce: return onLink("Force Magnitude");
    case MassPropRow::AngForce: return onLink("Angle of Force in GCS");
    case MassPropRow::DistP: return onLink("Distance to Force Point from CG");
    case MassPropRow::AngP: return onLink("Angle to Force Point in LRCS");
    case MassPropRow::Torque: return onLink("Torque");
    case MassPropRow::Frict: return onLink("Friction Force");
    }
    return {};
}

// A box refused, already explained; the model stays as it was.
struct RefusedBox {};

// The value the box of `row` for link k stands for: distances in the cm and
// mm systems scaled back to metres, angles to centres of gravity to radians.
// An empty box is 0, but the friction box, which must hold a number.
float Box_Value(const Model& m, Ui& ui, MassPropRow row, int k, const std::string& text) {
    const std::string name = Box_Name(row, k);
    const std::optional<float> x = row == MassPropRow::Frict ? Box_Number(ui, text, name) : Box_Number(ui, text, name, 0);
    if (!x) throw RefusedBox{};
    switch (row) {
    case MassPropRow::DistCG:
    case MassPropRow::DistP: return float(*x / Length_Scale(m.Units));
    case MassPropRow::AngCG: return float(*x * Deg2Rad);
    default: return *x;
    }
}

// The value a row's box sets for link k, in the model or in values read.
template <class Values>
float& Value_Of(Values& v, MassPropRow row, int k) {
    switch (row) {
    case MassPropRow::Mass: return v.Mass[k];
    case MassPropRow::Inertia: return v.Inertia[k];
    case MassPropRow::DistCG: return v.CG[k][0];
    case MassPropRow::AngCG: return v.CG[k][1];
    case MassPropRow::MagForce: return v.Force_Mag[k];
    case MassPropRow::AngForce: return v.Force_Ang[k];
    case MassPropRow::DistP: return k == 3 ? v.Force_Dist3 : v.Force_Dist4;
    case MassPropRow::AngP: return k == 3 ? v.ForceP_Ang3 : v.ForceP_Ang4;
    case MassPropRow::Torque: return v.Ext_Torque[k];
    case MassPropRow::Frict: return v.Friction3;
    }
    throw RunError(ErrorNumber::InternalError, "no such row of mass properties");
}

// The text of a row's box of link k.
const std::string& Text_Of(const MassPropBoxTexts& t, MassPropRow row, int k) {
    switch (row) {
    case MassPropRow::Mass: return t.Mass[k];
    case MassPropRow::Inertia: return t.Inertia[k];
    case MassPropRow::DistCG: return t.DistCG[k];
    case MassPropRow::AngCG: return t.AngCG[k];
    case MassPropRow::MagForce: return t.MagForce[k];
    case MassPropRow::AngForce: return t.AngForce[k];
    case MassPropRow::DistP: return t.DistP[k];
    case MassPropRow::AngP: return t.AngP[k];
    case MassPropRow::Torque: return t.Torque[k];
    case MassPropRow::Frict: return t.Frict3;
    }
    throw RunError(ErrorNumber::InternalError, "no such row of mass properties");
}

// Whether the box of `row` for link k shows the model's own value: it then
// stands for that value exactly.
bool Shows_The_Model(const Model& m, MassPropRow row, int k, const std::string& text) {
    const MassPropBoxTexts shown = Mass_Property_Texts(m);
    return Box_Shows(text, Text_Of(shown, row, k));
}

MassPropertyValues Read(const Model& m, Ui& ui, const MassPropBoxTexts& t) {
    MassPropertyValues v{m.Mass, m.Inertia, m.Force_Mag, m.Force_Ang, m.Ext_Torque, m.CG,
                         m.Force_Dist3, m.Force_Dist4, m.ForceP_Ang3, m.ForceP_Ang4, m.Friction3};
    const auto read = [&](MassPropRow row, int k) {
        const std::string& text = Text_Of(t, row, k);
        if (!Shows_The_Model(m, row, k, text)) Value_Of(v, row, k) = Box_Value(m, ui, row, k, text);
    };
    for (int k = 2; k <= 4; ++k)
        for (MassPropRow row : {MassPropRow::Mass, MassPropRow::Inertia, MassPropRow::DistCG, MassPropRow::AngCG})
            read(row, k);
    for (int k = 3; k <= 4; ++k)
        for (MassPropRow row : {MassPropRow::MagForce, MassPropRow::AngForce, MassPropRow::Torque, MassPropRow::DistP,
                                MassPropRow::AngP})
            read(row, k);
    read(MassPropRow::Frict, 3);
    return v;
}

}  // namespace

bool Store_Mass_Properties(Model& m, Ui& ui, const MassPropBoxTexts& t, const std::string& label) {
    try {
        const MassPropertyValues v = Read(m, ui, t);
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
    } catch (const RefusedBox&) {
    } catch (const RunError& error) {
        Report_Trapped(ui, error, label);
    }
    return false;
}

BoxStored Store_Mass_Property(Model& m, Ui& ui, MassPropRow row, int link, const std::string& text) {
    try {
        if (Shows_The_Model(m, row, link, text)) return BoxStored::Unchanged;
        const float value = Box_Value(m, ui, row, link, text);
        float& stored = Value_Of(m, row, link);
        if (value == stored) return BoxStored::Unchanged;
        stored = value;
        return BoxStored::Changed;
    } catch (const RefusedBox&) {
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "frm_massprop.Commit");
    }
    return BoxStored::Refused;
}

}  // namespace vantrel
