#include "model/record.h"

#include <gtest/gtest.h>
