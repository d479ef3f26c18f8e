// Reaches up into the model.
#include "model/model.h"
