#include "registers/registerwindows.h"

using families::PendingDialog;
