#pragma once
// Quotes and pro-forma invoices: the one record layout of both archives ("<year>.pre",
// "<year>.fat"), 246 fields, 4,926 bytes.
//
// Each field is named after the editor control that shows it, without its prefix: "txt" for
// the edits (and the amount and total labels, which are named with "txt" too), "mem"
// for the six hidden labels of the additional information, "chk" for the 31 marks. The thirty
// article lines are stored column by column.

#include <QString>

#include "common/recordlayout.h"

namespace documents {

inline constexpr int kDocumentRecordSize = 4926;
inline constexpr int kDocumentFieldCount = 246;
inline constexpr int kDocumentLines = 30;

const common::RecordLayout& documentLayout();

}  // namespace documents
