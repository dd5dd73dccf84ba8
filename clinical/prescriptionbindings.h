#pragma once
// The prescription editor's controls bound to the fields of the prescription record.

#include <QString>

#include "domain/clinical/prescriptionrecord.h"
#include "families/fieldbindings.h"

namespace clinical {

// The editor's controls: every field an edit loaded trimmed (ShowPrescriptionRecord), the
// attachment slots on their hidden labels.
const families::FieldBindings& prescriptionBindings();

}  // namespace clinical
