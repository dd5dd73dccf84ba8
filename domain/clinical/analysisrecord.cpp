/*
 * Builds the record layout of the clinical test catalogue once, on first use, from field names
 * with their capacities followed by the shared attachment fields. From that layout it derives the
 * list of text fields that the catalogue card edits.
 */
#include "domain/clinical/analysisrecord.h"

#include <iterator>
#include <vector>

#include "common/programfolder.h"

namespace clinical {

namespace {

using common::FieldSpec;

// The 23 own fields in record order, each with its capacity, then the attachment fields moved onto
// the end. The order of this list is the order of the fields in the record.
std::vector<FieldSpec> analysisFields() {
  std::vector<FieldSpec> specs = {
      {QStringLiteral("Laboratorio"), 50},        {QStringLiteral("Direttore"), 50},
      {QStringLiteral("Citta"), 50},              {QStringLiteral("Via"), 50},
      {QStringLiteral("Tel"), 50},                {QStringLiteral("Email"), 50},
      {QStringLiteral("Orario"), 250},            {QStringLiteral("Ritiro"), 120},
      {QStringLiteral("Contatto"), 120},          {QStringLiteral("Esame"), 50},
      {QStringLiteral("Valori"), 50},             {QStringLiteral("UM"), 50},
      {QStringLiteral("Materiali"), 250},         {QStringLiteral("Procedura"), 250},
      {QStringLiteral("Tempi"), 50},              {QStringLiteral("Responsabile"), 50},
      {QStringLiteral("Costo"), 15},              {QStringLiteral("Preparazione"), 250},
      {QStringLiteral("Controindicazioni"), 250}, {QStringLiteral("Collaterali"), 250},
      {QStringLiteral("Consigli"), 250},          {QStringLiteral("Annotazioni"), 250},
      {QStringLiteral("Mutuabile"), common::kYesNoCapacity},
  };
  std::vector<FieldSpec> attachments = common::attachmentFields();
  specs.insert(specs.end(), std::make_move_iterator(attachments.begin()), std::make_move_iterator(attachments.end()));
  return specs;
}

}  // namespace

const common::RecordLayout& analysisLayout() {
  static const common::RecordLayout layout(analysisFields());
  return layout;
}

QString analysisArchivePath() { return common::inProgramFolder(QStringLiteral("Analisi.pro")); }

const QStringList& analysisTextFields() {
  static const QStringList fields = [] {
    QStringList list;
    for (const common::Field& f : analysisLayout().fields()) {
      // Mutuabile is the first field after the texts, so the list stops there and holds the 22
      // before it. If Mutuabile were renamed or moved, the list would run on through the
      // attachments.
      if (f.name == QLatin1String("Mutuabile")) break;
      list << f.name;
    }
    return list;
  }();
  return fields;
}

}  // namespace clinical
