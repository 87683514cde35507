#include "model/loopobjects.h"

#include <gtest/gtest.h>
