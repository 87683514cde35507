#include "model/pagingconfig.h"
