#include "ui/uicore.h"
