#include "ui/newsetup.h"
