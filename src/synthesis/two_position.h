// Two-position synthesis of one dyad from the standard-form dyad equation
// W (e^(i beta) - 1) + Z (e^(i alpha2) - 1) = P21.
#pragma once

#include "base/ui.h"

namespace vantrel {

// Method 1: Theta and Phi (degrees) are the assumed directions of W and Z;
// their signed magnitudes and components are solved. Method 2: Zmag and
// Phi are assumed; Z's components, W's components, magnitude and direction
// Theta are solved. For the right dyad pass the rocker's U, S and gamma2.
// Whole turns of the rotations count for nothing. Returns true when the dyad
// was solved; a zero divisor (for method 1 also a determinant lost in the
// rounding of its terms) shows its message and an overflow is reported, both
// leaving the solved outputs as they were.
bool TwoPos(Ui& ui, int Method, float Px, float Py, float Alpha2, float Beta, float& Theta, float& Phi,
            float& Wmag, float& Wx, float& Wy, float& Zmag, float& Zx, float& Zy);

}  // namespace vantrel
