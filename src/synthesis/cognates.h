// The three cognates of a four-bar linkage (Roberts-Chebyshev construction):
// seeding the cognate table from the current linkage, computing cognates 2
// and 3 with the Cayley diagram's arrangement, and loading a cognate.
#pragma once

#include <optional>
#include <string>

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

using CognateTable = Table2<float, 4, 7>;

// Which of its two fixed-pivot links each computed cognate is driven by.
struct CognateForms {
    bool cognate2CrankAtO6 = false;  // crank a4 about O6, else Rpa about O2
    bool cognate3CrankAtO4 = false;  // crank BP about O4, else b2 about O6
};

// Row 1 of `cognate` (the linkage) gives rows 2 and 3 of `cognate` and rows
// 1 to 3 of `diagram`. Returns the forms chosen, or nothing after a reported error.
std::optional<CognateForms> Cayley(Ui& ui, CognateTable& cognate, CognateTable& diagram);

// The current linkage becomes cognate 1, with its crank range; cognates 2 and
// 3, the circuit each runs on and the swing of a double-rocker among them are
// derived from it. Also sets Delta3_Deg and Delta3_Str, and clears Is_Cognate.
void SeedCognate(Model& m, Ui& ui, Hooks& hooks);

// Loads cognate n (1..3) of the table into the model and makes it current:
// lengths, coupler point, circuit, O4 along the unchanged ground angle, and
// the Link copy. A double-rocker cognate gets the swing on which it traces
// the original curve as its crank range (Cognate_Swing_Notice tells why); the
// cognate loaded after it gets the seeded range back. Returns false after a
// reported error.
bool GetCognates(Model& m, Ui& ui, int n);

// What the user is told once the current cognate is on show, when it is a
// double-rocker running over its swing: one paragraph. Empty otherwise.
std::string Cognate_Swing_Notice(const Model& m);

}  // namespace vantrel
