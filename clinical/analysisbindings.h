#pragma once
// The catalogue window's controls bound to the fields of the clinical-test record.

#include <QString>

#include "domain/clinical/analysisrecord.h"
#include "families/fieldbindings.h"

namespace clinical {

// The catalogue window's controls: an edit "txt" + name for each text field, loaded
// trimmed, the cost cleared to "0,00"; the covered mark chkMutuabile; the hidden labels of
// the attachment slots.
const families::FieldBindings& analysisBindings();

}  // namespace clinical
