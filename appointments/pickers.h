#pragma once
// The appointment area's part of the pickers between areas (families/pickertargets.h).

namespace appointments {

// Enters what the patient picker writes into the appointment book for its tag
// "scadenzario".
void registerPickers();

}  // namespace appointments
