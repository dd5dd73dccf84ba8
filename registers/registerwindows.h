#pragma once
// The windows of the registers: price list with stock, suppliers and drugs. Every class the
// start-up creates for this area is declared here or in a header included here.

#include "registers/cards.h"
#include "registers/exports.h"
#include "registers/tfrmfarmaci.h"
#include "registers/tfrmfornitori.h"
#include "registers/tfrmgiacenza.h"
#include "registers/tfrmservizi.h"
#include "registers/tfrmsottoscorta.h"
#include "registers/tfrmricontattafor.h"
#include "registers/tfrmdaordinare.h"
#include "registers/tfrmtrovafarmaci.h"
#include "registers/tfrmtrovafornitori.h"
#include "registers/tfrmtrovaservizi.h"
