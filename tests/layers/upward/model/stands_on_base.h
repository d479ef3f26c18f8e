// Stands on the foundations, as it may.
#include "base/math.h"
