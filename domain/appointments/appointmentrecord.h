#pragma once
// The appointments of one calendar year, "<year>.sca", and the layout of their record: 25
// fields, 1,418 bytes: the date and time as chosen and as built by the save, the days of
// notice, the patient and the service, the amount, the doctor, the notes and two yes/no
// marks. The field names come from another trade and do not describe the content; each
// field has one explicit control of the appointment book's card (Anno on lblAnno, Data and
// Ora on the hidden lblData and lblOra, the day, month, hour and minutes on combos).

#include "common/recordlayout.h"

namespace appointments {

inline constexpr int kAppointmentRecordSize = 1418;
inline constexpr int kAppointmentFieldCount = 25;

const common::RecordLayout& appointmentLayout();

}  // namespace appointments
