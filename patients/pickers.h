#pragma once
// The patient area's part of the pickers between areas (families/pickertargets.h).

namespace patients {

// Enters the patient picker under families::kPatientPicker, for the callers of other areas.
void registerPickers();

}  // namespace patients
