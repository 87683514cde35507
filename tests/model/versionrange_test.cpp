#include "model/versionrange.h"

#include <gtest/gtest.h>
