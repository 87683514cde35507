#include "model/siteconfig.h"

#include <gtest/gtest.h>
