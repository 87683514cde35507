#include "model/devicesummary.h"
