#include "model/calleridconfig.h"

#include <gtest/gtest.h>
