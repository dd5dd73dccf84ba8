#pragma once
// The report editor's controls bound to the fields of the report record.

#include <QString>

#include "domain/clinical/reportrecord.h"
#include "families/fieldbindings.h"

namespace clinical {

// The report editor's controls: the 22 edits and the six memos loaded exactly as stored,
// the emergency mark, the attachment labels trimmed when loaded; the amount cleared to
// "0,00".
const families::FieldBindings& reportBindings();

}  // namespace clinical
