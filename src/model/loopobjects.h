#pragma once

// The configuration objects of the loop that the panel records, the editors and the report
// share: devices, zones, groups and custom place names, with their equations.

#include "model/areaarray.h"
#include "model/custnames.h"
#include "model/loopdevices.h"
#include "model/loopgroups.h"
#include "model/loopzones.h"
