#pragma once
// The windows of the appointment book. Every class the start-up creates for this area is declared
// here or in a header included here.

#include "appointments/appointmentgrids.h"
#include "appointments/appointmentlists.h"

// TfrmScadenzario: see appointments/tfrmscadenzario.h
#include "appointments/tfrmscadenzario.h"

// TfrmConfermati, TfrmNonConfermati, TfrmTrovaScadenzario, TfrmDaConfermare: see
// appointments/appointmentlists.h
// TfrmExpImminenti, TfrmExpGiornaliere, TfrmExpMensili, TfrmExpScadenzario: see
// appointments/appointmentgrids.h
