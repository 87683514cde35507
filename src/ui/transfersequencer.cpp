#include "ui/transfersequencer.h"
