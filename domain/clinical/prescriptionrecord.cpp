/*
 * Builds the prescription record layout once, on first use: 21 named fields, then the seven rows
 * as three columns, then the shared attachment fields, in that order.
 */
#include "domain/clinical/prescriptionrecord.h"

#include <iterator>

namespace clinical {

namespace {

std::vector<common::FieldSpec> prescriptionFields() {
  // The three row columns add 7 + 7 + 7 = 21 fields, so 42 fields come before the attachments.
  // Each vector in the braced list is copied into `more`, because initializer_list elements are
  // const; the move iterators then move from that copy.
  std::vector<common::FieldSpec> specs = {
      {QStringLiteral("StudioMedico"), 250}, {QStringLiteral("IntRigo02"), 250}, {QStringLiteral("IntRigo03"), 250},
      {QStringLiteral("IntRigo04"), 250},    {QStringLiteral("NumFatt"), 30},    {QStringLiteral("Data"), 10},
      {QStringLiteral("Luogo"), 50},         {QStringLiteral("Medico"), 50},     {QStringLiteral("CodFiscMed"), 16},
      {QStringLiteral("Tipologia"), 250},    {QStringLiteral("Priorita"), 30},   {QStringLiteral("Quesito"), 250},
      {QStringLiteral("Paziente"), 50},      {QStringLiteral("Sesso"), 1},       {QStringLiteral("DataNasc"), 10},
      {QStringLiteral("CodFisc"), 16},       {QStringLiteral("Recapito"), 30},   {QStringLiteral("Tessera"), 50},
      {QStringLiteral("Asl"), 30},           {QStringLiteral("Indirizzo"), 250}, {QStringLiteral("Esenzione"), 50},
  };
  // The seven rows, column by column.
  for (auto more : {common::rows(QStringLiteral("Presc"), 1, kPrescriptionRows, 250),
                    common::rows(QStringLiteral("Quant"), 1, kPrescriptionRows, 10),
                    common::rows(QStringLiteral("Nota"), 1, kPrescriptionRows, 50), common::attachmentFields()})
    specs.insert(specs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  return specs;
}

}  // namespace

const common::RecordLayout& prescriptionLayout() {
  static const common::RecordLayout layout(prescriptionFields());
  return layout;
}

}  // namespace clinical
