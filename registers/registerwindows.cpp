#include "registers/registerwindows.h"

