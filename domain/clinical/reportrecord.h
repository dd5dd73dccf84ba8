#pragma once
// The medical reports of one calendar year, "<year>.ref", and the layout of their record:
// 35 zero-terminated texts, 27,299 bytes, every text stored exactly as typed (blanks at both
// ends and CR LF line breaks kept). Each field is named after the control of the report
// editor that shows it, without the control's prefix (StudioMedico <-> txtStudioMedico,
// Emergenza <-> chkEmergenza, File01 <-> lblFile01).

#include <QString>
#include <QStringList>

#include "common/recordlayout.h"

namespace clinical {

inline constexpr int kReportRecordSize = 27299;
inline constexpr int kReportFieldCount = 35;
inline constexpr int kReportMemoCapacity = 4000;

// Practice header, report data, patient, the six report sections, the emergency mark, the
// attachments.
const common::RecordLayout& reportLayout();

// The six report sections in order: their fields (Sintomi, Referto, Esami, Interventi,
// Farmaci, Diagnosi).
const QStringList& reportSections();

}  // namespace clinical
