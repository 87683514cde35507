#include "model/devicerecords.h"
