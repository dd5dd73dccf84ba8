#pragma once
// The editor's controls bound to the fields of the document record, the same in both kinds.

#include "domain/documents/documentrecord.h"
#include "families/fieldbindings.h"

namespace documents {

// The editor's controls: edits and labels loaded trimmed, the six additional-information
// labels, the 31 marks; cleared texts empty (the clear shows the totals empty, not "0,00").
const families::FieldBindings& documentBindings();

}  // namespace documents
