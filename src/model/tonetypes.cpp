#include "model/tonetypes.h"
