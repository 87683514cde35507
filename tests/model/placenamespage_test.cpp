#include "model/placenamespage.h"

#include <gtest/gtest.h>
