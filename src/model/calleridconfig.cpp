#include "model/calleridconfig.h"
