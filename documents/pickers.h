#pragma once
// The document area's part of the pickers between areas (families/pickertargets.h).

namespace documents {

// Enters what the pickers of other areas write into the quote and invoice editors: the
// patient picker's kind tags ("preventivi", "fatture") into the customer's header, the
// article picker's line tags ("pre_art_01" ... "fat_art_30") into an article line.
void registerPickers();

}  // namespace documents
