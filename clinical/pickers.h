#pragma once
// The clinical area's part of the pickers between areas (families/pickertargets.h).

namespace clinical {

// Enters what the pickers of other areas write into the clinical editors: the patient
// picker's "referti" and "prescrizioni", the drug picker's "presc01" ... "presc07".
void registerPickers();

}  // namespace clinical
