/*
 * Builds the report record layout once, on first use: 22 header and patient fields, one memo per
 * report section, the emergency mark and the attachments. Every field is of the Terminated kind.
 */
#include "domain/clinical/reportrecord.h"

#include <QStringList>

namespace clinical {

namespace {

using common::FieldKind;

std::vector<common::FieldSpec> reportFields() {
  const FieldKind t = FieldKind::Terminated;
  std::vector<common::FieldSpec> specs = {
      {QStringLiteral("StudioMedico"), 250, t}, {QStringLiteral("IntRigo02"), 250, t},
      {QStringLiteral("IntRigo03"), 250, t},    {QStringLiteral("IntRigo04"), 250, t},
      {QStringLiteral("NumFatt"), 30, t},       {QStringLiteral("Data"), 10, t},
      {QStringLiteral("Luogo"), 50, t},         {QStringLiteral("OraInizio"), 5, t},
      {QStringLiteral("OraFine"), 5, t},        {QStringLiteral("EstremiRic"), 120, t},
      {QStringLiteral("MedicoRic"), 50, t},     {QStringLiteral("Tipologia"), 120, t},
      {QStringLiteral("Importo"), 15, t},       {QStringLiteral("Paziente"), 50, t},
      {QStringLiteral("Sesso"), 1, t},          {QStringLiteral("DataNasc"), 10, t},
      {QStringLiteral("CodFisc"), 16, t},       {QStringLiteral("Recapito"), 30, t},
      {QStringLiteral("Tessera"), 50, t},       {QStringLiteral("Asl"), 30, t},
      {QStringLiteral("Pagamento"), 120, t},    {QStringLiteral("MedicoRef"), 50, t},
  };
  // The section fields come from reportSections(), so their order there is their order in the
  // record. Six sections at kReportMemoCapacity take 24,000 of the record's capacity.
  for (const QString& section : reportSections()) specs.push_back({section, kReportMemoCapacity, t});
  specs.push_back({QStringLiteral("Emergenza"), common::kYesNoCapacity, t});
  // Each attachment slot is set to Terminated, whatever kind attachmentFields() gives it, so the
  // whole record keeps one kind. The range loop keeps the returned temporary alive, so its slots
  // can be changed in place before they are copied.
  for (common::FieldSpec& slot : common::attachmentFields()) {
    slot.kind = t;
    specs.push_back(slot);
  }
  return specs;
}

}  // namespace

const QStringList& reportSections() {
  static const QStringList sections = {QStringLiteral("Sintomi"),    QStringLiteral("Referto"),
                                       QStringLiteral("Esami"),      QStringLiteral("Interventi"),
                                       QStringLiteral("Farmaci"),    QStringLiteral("Diagnosi")};
  return sections;
}

const common::RecordLayout& reportLayout() {
  static const common::RecordLayout layout(reportFields());
  return layout;
}

}  // namespace clinical
