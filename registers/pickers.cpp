/*
 * Enters the price-list and drug search openers under the shared picker names, so other areas can
 * open them without including this area's windows.
 */
#include "registers/pickers.h"

#include "families/pickertargets.h"
#include "registers/tfrmtrovafarmaci.h"
#include "registers/tfrmtrovaservizi.h"

namespace registers {

void registerPickers() {
  families::registerPicker(QString::fromLatin1(families::kPriceListPicker), openPriceListSearch);
  families::registerPicker(QString::fromLatin1(families::kDrugPicker), openDrugSearch);
}

}  // namespace registers
