#include "model/siteconfig.h"
