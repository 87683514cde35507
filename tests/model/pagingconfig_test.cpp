#include "model/pagingconfig.h"

#include <gtest/gtest.h>
