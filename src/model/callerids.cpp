#include "model/callerids.h"
