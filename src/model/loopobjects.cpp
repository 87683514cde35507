#include "model/loopobjects.h"
