// The five unit systems: their labels, their display digits, and the
// conversion of the stored model when the user switches between them.
#pragma once

#include <array>
#include <string>

#include "base/ui.h"
#include "model/model.h"

namespace vantrel {

namespace UnitSystem {
constexpr int InLbS = 1;  // inch, pound-force, blob
constexpr int FtLbS = 2;  // foot, pound-force, slug
constexpr int MKgS = 3;   // metre, newton, kilogram
constexpr int CmKgS = 4;  // stored in metres, lengths shown in cm
constexpr int MmKgS = 5;  // stored in metres, lengths shown in mm
}  // namespace UnitSystem

// The name the home status panel shows ("in-lb-bl-s", ...); empty outside 1..5.
std::string Unit_System_Name(int system);

// 100 in the cm system, 1000 in the mm system, 1 otherwise: screens multiply
// shown lengths by it and divide typed ones, the solver scales results by it.
float Length_Scale(int system);

// Fills labels(1)..labels(count) with the labels of the system (entry 9 the
// torque, 6 the length, ...; 19 empty). A system outside 1..5 changes
// nothing; a count beyond the table throws RunError(SubscriptOutOfRange).
void Set_Unit_Labels(int system, std::array<std::string, 21>& labels, int count);

// Sets the six display-digit variables of the system; outside 1..5 nothing.
void Set_Digits(Model& m, int system);

// Makes the system current without converting anything: Units, its labels
// and its digits, as after reading a file or loading an example.
void Select_Unit_System(Model& m, int system);

// Multipliers from one system's base units to another's.
struct ConversionFactors {
    double Length = 1, Force = 1, Torque = 1, Mass = 1, Inertia = 1;
};

ConversionFactors Factors_In_To_SI();
ConversionFactors Factors_SI_To_In();
ConversionFactors Factors_In_To_Ft();
ConversionFactors Factors_Ft_To_In();

// Multiplies every stored length, force, torque, mass and inertia of the
// model, the cognate tables included, by its factor, at full precision;
// results, angles and times stay.
// A product that overflows single precision throws RunError(Overflow)
// before anything is changed.
void Do_Conversion(Model& m, const ConversionFactors& factors);

// Converts the stored model from one system to the other and refreshes Link.
// On failure the error is reported under "Do_Conversion", the model keeps
// its old numbers and false is returned.
bool Convert_Units(Model& m, int oldSystem, int newSystem, Ui& ui);

// Makes the new system current and converts the model to it; what that
// withdraws is the caller's (Another_Unit_System). Returns false, with nothing
// changed, when the system is already current or outside 1..5, or when the
// conversion failed (the old system stays current).
bool Change_Unit_System(Model& m, int newSystem, Ui& ui);

}  // namespace vantrel
