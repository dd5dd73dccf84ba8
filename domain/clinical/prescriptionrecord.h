#pragma once
// The prescriptions of one calendar year, "<year>.med", and the layout of their record: 48
// counted texts, 5,891 bytes: the practice header, the prescription and the patient, seven
// rows stored column by column (prescriptions, quantities, notes) and the attachments. Each
// field is named after the control of the prescription editor that shows it, without the
// control's prefix (StudioMedico <-> txtStudioMedico, Presc03 <-> txtPresc03, File01 <->
// lblFile01).

#include "common/recordlayout.h"

namespace clinical {

inline constexpr int kPrescriptionRecordSize = 5891;
inline constexpr int kPrescriptionFieldCount = 48;
inline constexpr int kPrescriptionRows = 7;

const common::RecordLayout& prescriptionLayout();

}  // namespace clinical
