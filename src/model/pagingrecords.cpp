#include "model/pagingrecords.h"
