#pragma once
// The patient archive "Pazienti.pro" and the layout of its record: 538 counted texts,
// 46,020 bytes. Each field is named after the control of the patient window that shows it,
// without the control's prefix (Cognome <-> txtCognome, File01 <-> lblFile01).

#include <QString>

#include "common/recordlayout.h"

namespace patients {

inline constexpr int kPatientRecordSize = 46020;
inline constexpr int kPatientFieldCount = 538;

// The fields in record order: personal data, therapies, services performed, clinical
// analysis notes, anamnesis, attachments.
const common::RecordLayout& patientLayout();

// The program folder + "Pazienti.pro".
QString patientArchivePath();

}  // namespace patients
