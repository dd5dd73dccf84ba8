#pragma once
// The appointment book card's controls bound to the fields of the appointment record.

#include <QString>

#include "domain/appointments/appointmentrecord.h"
#include "families/fieldbindings.h"

namespace appointments {

// The card's controls, loaded trimmed; the hour and minutes cleared to "00", the amount to
// "0,00".
const families::FieldBindings& appointmentBindings();

}  // namespace appointments
