#include "model/tonetypes.h"

#include <gtest/gtest.h>
