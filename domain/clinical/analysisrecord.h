#pragma once
// The catalogue of clinical tests, "Analisi.pro", and the layout of its record: 29 counted
// texts, 4,336 bytes: the laboratory, the test, the guidance for the patient, the mark of a
// test the national health service covers and the attachments. Each field is named after the
// control of the catalogue window that shows it, without the control's prefix
// (Laboratorio <-> txtLaboratorio, Mutuabile <-> chkMutuabile, File01 <-> lblFile01).

#include <QString>
#include <QStringList>

#include "common/recordlayout.h"

namespace clinical {

inline constexpr int kAnalysisRecordSize = 4336;
inline constexpr int kAnalysisFieldCount = 29;

// Laboratory (name, director, town, street, telephone, e-mail, opening hours, collection of
// results, contact), test (name, normal values, unit, materials, procedure, time, person in
// charge, cost), guidance (preparation, contraindications, related tests, advice, notes), the
// covered mark, the attachments.
const common::RecordLayout& analysisLayout();

// The program folder + "Analisi.pro".
QString analysisArchivePath();

// The 22 text fields in record order, Laboratorio to Annotazioni: the edits of the card.
const QStringList& analysisTextFields();

}  // namespace clinical
