#include "model/areaarray.h"

#include <gtest/gtest.h>
