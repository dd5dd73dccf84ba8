#include "clinical/clinicalwindows.h"

using families::PendingAreaWindow;
using families::PendingDialog;

