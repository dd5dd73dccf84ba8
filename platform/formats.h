#pragma once
// The process-wide formats every window sets when it is created: dates as "dd/mm/yyyy"
// and the decimal comma, whatever the user's regional settings say.

namespace platform {
void setFormats();
}
