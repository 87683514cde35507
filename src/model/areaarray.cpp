#include "model/areaarray.h"
