#include "model/callerids.h"

#include <gtest/gtest.h>
