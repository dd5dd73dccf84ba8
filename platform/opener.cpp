#include "platform/opener.h"

#include "platform/modal.h"

void TMisc::Open(const QString& sCommand) { platform::modal().shellOpen(sCommand); }
