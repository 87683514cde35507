#include "model/pagingmode.h"
