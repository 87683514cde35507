#include "ui/mainform.h"
