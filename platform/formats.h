#pragma once
// The process-wide formats: dates as "dd/mm/yyyy" and the decimal comma, whatever the
// user's regional settings say. Set once at start (prepareApplication), before any window
// exists, so every window and every conversion sees them.

namespace platform {
void setFormats();
}
