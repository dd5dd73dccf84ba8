/*
 * Registers openPatientSearch as the picker other areas reach under families::kPatientPicker.
 */
#include "patients/pickers.h"

#include "families/pickertargets.h"
#include "patients/tfrmtrovapazienti.h"

namespace patients {

void registerPickers() { families::registerPicker(QString::fromLatin1(families::kPatientPicker), openPatientSearch); }

}  // namespace patients
