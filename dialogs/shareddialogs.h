#pragma once
// The dialogs the areas share: tax code, VAT number, card and IBAN checks, logo, start of
// numbering and attachments. Each is created per use by its caller.

#include "dialogs/tfrmallegacartella.h"
#include "dialogs/tfrmcarta.h"
#include "dialogs/tfrmcodfisc.h"
#include "dialogs/tfrmlogo.h"
#include "dialogs/tfrmnumerazione.h"
