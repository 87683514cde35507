#include "model/siterecords.h"
