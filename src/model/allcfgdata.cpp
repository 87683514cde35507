#include "model/allcfgdata.h"
