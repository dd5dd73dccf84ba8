#pragma once
// The patient archive "Pazienti.pro" and the layout of its record: 538 counted texts,
// 46,020 bytes. Each field is named after the control of the patient window that shows it,
// without the control's prefix (Cognome <-> txtCognome, File01 <-> lblFile01).

#include <QString>

#include "common/recordlayout.h"
#include "families/fieldbindings.h"

namespace patients {

inline constexpr int kPatientRecordSize = 46020;
inline constexpr int kPatientFieldCount = 538;

// The fields in record order: personal data, therapies, services performed, clinical
// analysis notes, anamnesis, attachments.
const common::RecordLayout& patientLayout();

// The program folder + "Pazienti.pro".
QString patientArchivePath();

// The control of the patient window that shows each field: the edits "txt" + name, the
// province combos txtProvNasc and txtProvRes, the hidden labels of the attachment slots
// lblFile01 ... lblDesc03; amounts cleared to "0,00".
const families::FieldBindings& patientBindings();

// The objectName of the control that shows a field, from the bindings.
QString controlNameOf(const QString& field);

}  // namespace patients
