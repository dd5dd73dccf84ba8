#include "clinical/clinicalwindows.h"


