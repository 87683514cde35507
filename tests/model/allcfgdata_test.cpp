#include "model/allcfgdata.h"

#include <gtest/gtest.h>
