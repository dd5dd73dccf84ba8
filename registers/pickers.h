#pragma once
// The registers' part of the pickers between areas (families/pickertargets.h).

namespace registers {

// Enters the price-list picker (families::kPriceListPicker) and the drug picker
// (families::kDrugPicker), for the callers of other areas.
void registerPickers();

}  // namespace registers
