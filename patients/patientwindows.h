#pragma once
// The windows of the patient archive: the patient window and its search, printouts, exports and
// privacy consent. Every class the start-up creates for this area is declared in a header included
// here.

#include "patients/printouts.h"
#include "patients/tfrmexppazienti.h"
#include "patients/tfrmexpprestazioni.h"
#include "patients/tfrmpazienti.h"
#include "patients/tfrmprivacy.h"
#include "patients/tfrmtrovapazienti.h"

