#include "model/devicesummary.h"

#include <gtest/gtest.h>
