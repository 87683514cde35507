#include "model/pagingmode.h"

#include <gtest/gtest.h>
