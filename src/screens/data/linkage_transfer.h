// The link data between the model and a screen's boxes: reading what was
// typed (with its checks), writing the model back, and the circuit options.
#pragma once

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"
#include "screens/data/data_form.h"

namespace vantrel {

// Reads the link-data boxes of `screen` into the model, lengths typed in cm or
// mm divided by 100 or 1000, derives the other form of the ground link and
// writes it into its boxes, and takes the circuit from the options; in
// linkage-imported mode also the drive offset of the input screen. A negative
// length is made positive with a warning. Everything is read and checked
// before anything is stored: a box without a number or with one beyond range
// is named in a message and gets the model's value back, and after that or
// another reported error (a drive offset that is not a number) the model is
// as it was, the circuit options show its circuit again and false is
// returned. Disables the screen's Animate and Next.
[[nodiscard]] bool Get_Linkage_Geometry(Model& m, Ui& ui, DataScreens& screens, DataForm& screen);

// Whether every link-data box of `screen` that the user enters (the ground
// link as it is entered) reads as the number the model's own text for it
// reads, and the circuit options show the model's circuit: a commit would
// take nothing the user typed, only the rounding the boxes show.
bool Linkage_Boxes_Show_The_Model(const Model& m, const DataForm& screen);

// Writes the model's link data into the boxes of `screen`, lengths shown in
// cm or mm in those systems, the O4 boxes and the circuit (a screen without
// them ignores those), with the length captions. Also the animation
// screen's coupler-line angle. Errors are reported under its own name.
void Put_Linkage_Geometry(const Model& m, Ui& ui, DataScreens& screens, DataForm& screen);

// A negative length becomes positive, with a warning; zero passes.
void Check_Link_Positive(Ui& ui, float& x);

// The circuit option chosen on `screen`, taken with the link data it is read
// with: false when a box was refused (the model and its circuit as they
// were). Another circuit than the model's is the user's work, whatever its
// calculation then gives; the same one again is none.
[[nodiscard]] bool Take_Circuit(Model& m, Ui& ui, Hooks& hooks, DataScreens& screens, DataForm& screen);

// The circuit from opt_OpenCross(0): open (mode 1, sign -1) or crossed (2, +1).
void Get_Circuit(Model& m, const DataForm& screen);
// The circuit options from Branch_Sign.
void Put_Circuit(const Model& m, DataForm& screen);

}  // namespace vantrel
