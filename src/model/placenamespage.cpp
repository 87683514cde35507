#include "model/placenamespage.h"
