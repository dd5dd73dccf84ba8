#pragma once
// The register windows' controls bound to the fields of the supplier, price-list and drug records.

#include <QString>

#include "domain/registers/registerrecords.h"
#include "families/fieldbindings.h"

namespace registers {

// The control of the register window that shows each field: edits "txt" + name, the
// province combo txtProvRes, the yes/no marks chkRicontatta and chkDaOrdinare, the hidden
// labels of the attachment slots lblFile01 ... lblDesc03; amounts cleared to "0,00" and
// whole numbers to "0".
const families::FieldBindings& supplierBindings();
const families::FieldBindings& priceListBindings();
const families::FieldBindings& drugBindings();

// The objectName of the control that shows a field of any of the three records, from the
// bindings.
QString controlNameOf(const QString& field);

}  // namespace registers
