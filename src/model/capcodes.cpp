#include "model/capcodes.h"
