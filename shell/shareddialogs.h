#pragma once
// The dialogs the areas share: tax code, VAT number, card and IBAN checks, logo, start of
// numbering and attachments. Each is created per use by its caller.

#include "shell/tfrmallegacartella.h"
#include "shell/tfrmcarta.h"
#include "shell/tfrmcodfisc.h"
#include "shell/tfrmlogo.h"
#include "shell/tfrmnumerazione.h"
