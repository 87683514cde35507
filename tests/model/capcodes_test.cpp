#include "model/capcodes.h"

#include <gtest/gtest.h>
