#include "model/versionrange.h"
