#pragma once
// The windows of the clinical documents: clinical tests, medical reports and prescriptions. Every
// class the start-up creates for this area is declared here or in a header included here.

#include "clinical/yearmenus.h"
#include "clinical/tfrmreferti.h"
#include "clinical/tfrmprescrizioni.h"
#include "clinical/tfrmanalisi.h"
#include "clinical/tfrmtrovaanalisi.h"
#include "clinical/tfrmmutuabili.h"
#include "clinical/analysisexport.h"
#include "clinical/analysiscard.h"
#include "clinical/reportlists.h"
#include "clinical/prescriptionpage.h"
#include "clinical/prescriptionlists.h"

// TfrmAnalisi: see clinical/tfrmanalisi.h; TfrmTrovaAnalisi: clinical/tfrmtrovaanalisi.h;
// TfrmMutuabili: clinical/tfrmmutuabili.h; TfrmExpAnalisi: clinical/analysisexport.h;
// TfrmStampaAnalisi: clinical/analysiscard.h
// TfrmMenuReferti: see clinical/yearmenus.h
// TfrmTrovaReferti, TfrmRefertiEmergenze, TfrmExpReferti: see clinical/reportlists.h

// TfrmReferti: see clinical/tfrmreferti.h

// TfrmMenuPrescrizioni: see clinical/yearmenus.h

// TfrmPrescrizioni: see clinical/tfrmprescrizioni.h

// TfrmExpPrescrizioni, TfrmTrovaPrescrizioni: see clinical/prescriptionlists.h

// TfrmAnteprimaPresc, TfrmStampaPresc: see clinical/prescriptionpage.h
