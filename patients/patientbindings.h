#pragma once
// The patient window's controls bound to the fields of the patient record.

#include <QString>

#include "domain/patients/patientrecord.h"
#include "families/fieldbindings.h"

namespace patients {

// The control of the patient window that shows each field: the edits "txt" + name, the
// province combos txtProvNasc and txtProvRes, the hidden labels of the attachment slots
// lblFile01 ... lblDesc03; amounts cleared to "0,00".
const families::FieldBindings& patientBindings();

// The objectName of the control that shows a field, from the bindings.
QString controlNameOf(const QString& field);

}  // namespace patients
