/*
 * Builds the field list of the patient record in record order and keeps the layout made from it
 * for the life of the program; the archive path sits beside it. The groups are appended one after
 * another into one vector, so the order of the add calls is the order of the fields in every
 * record, and moving or resizing a group shifts every field after it.
 */
#include "domain/patients/patientrecord.h"

#include <QStringList>

#include <iterator>
#include <vector>

#include "common/programfolder.h"

namespace patients {
namespace {

using common::FieldSpec;
using common::rows;

// Appends another group's specs at the end of the list, through move iterators, so the groups join
// in call order.
void add(std::vector<FieldSpec>& specs, std::vector<FieldSpec> more) {
  specs.insert(specs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

std::vector<FieldSpec> patientFields() {
  std::vector<FieldSpec> specs;
  // Personal data.
  add(specs, {
                 {QStringLiteral("Cognome"), 50},    {QStringLiteral("Nome"), 50},
                 {QStringLiteral("CodFisc"), 16},    {QStringLiteral("Sesso"), 1},
                 {QStringLiteral("DataNasc"), 10},   {QStringLiteral("ComuneNasc"), 50},
                 {QStringLiteral("ProvNasc"), 2},    {QStringLiteral("Iva"), 11},
                 {QStringLiteral("Indirizzo"), 50},  {QStringLiteral("Cap"), 5},
                 {QStringLiteral("ComuneRes"), 50},  {QStringLiteral("ProvRes"), 2},
                 {QStringLiteral("TelCasa"), 30},    {QStringLiteral("TelUff"), 30},
                 {QStringLiteral("TelCel"), 30},     {QStringLiteral("Fax"), 30},
                 {QStringLiteral("Recapito"), 30},   {QStringLiteral("Email"), 50},
                 {QStringLiteral("Orari"), 250},     {QStringLiteral("Iban"), 27},
                 {QStringLiteral("Intestatario"), 50}, {QStringLiteral("Professione"), 50},
                 {QStringLiteral("Carta"), 50},      {QStringLiteral("ScadeCarta"), 30},
                 {QStringLiteral("Pagamento"), 120}, {QStringLiteral("Medico"), 50},
                 {QStringLiteral("Tessera"), 50},    {QStringLiteral("Note"), 250},
                 {QStringLiteral("Privacy"), 50},
             });
  // Therapies, 18 rows stored column by column.
  add(specs, rows(QStringLiteral("InizioTerap"), 1, 18, 10));
  // Each column of the grid follows the whole of the previous one, so the fields of one row lie
  // apart in the record.
  add(specs, rows(QStringLiteral("FineTerap"), 1, 18, 10));
  add(specs, rows(QStringLiteral("Terapia"), 1, 18, 250));
  add(specs, rows(QStringLiteral("Costo"), 1, 18, 12));
  // Services performed, 96 rows stored column by column.
  add(specs, rows(QStringLiteral("DataPrest"), 1, 96, 10));
  add(specs, rows(QStringLiteral("OraPrest"), 1, 96, 5));
  add(specs, rows(QStringLiteral("TipoPrest"), 1, 96, 250));
  add(specs, rows(QStringLiteral("ImpPrest"), 1, 96, 12));
  // Clinical-analysis notes.
  add(specs, rows(QStringLiteral("Dente"), 1, 32, 250));
  // Anamnesis.
  add(specs, {
                 {QStringLiteral("Peso"), 20},          {QStringLiteral("Altezza"), 20},
                 {QStringLiteral("Gruppo"), 20},        {QStringLiteral("Asl"), 30},
                 {QStringLiteral("Disfunzioni"), 250},  {QStringLiteral("Protesi"), 250},
                 {QStringLiteral("Handicap"), 250},     {QStringLiteral("Interventi"), 250},
                 {QStringLiteral("Vaccinazioni"), 250}, {QStringLiteral("Malattie"), 250},
                 {QStringLiteral("Patologie"), 250},    {QStringLiteral("Terapie"), 250},
                 {QStringLiteral("Farmaci"), 250},      {QStringLiteral("Allergie"), 250},
                 {QStringLiteral("Raccomandazioni"), 250},
             });
  // Attachments: the three file names, then the three descriptions.
  add(specs, common::attachmentFields());
  // The header's counts, 538 fields and 46,020 bytes, describe exactly this list: adding, removing
  // or resizing a spec breaks that agreement.
  return specs;
}

}  // namespace

// Built on the first call into a function-local static, which C++ initialises once even with
// concurrent callers; every later call returns the same object.
const common::RecordLayout& patientLayout() {
  static const common::RecordLayout layout(patientFields());
  return layout;
}

// Only resolves the file name inside the program folder; the file is neither opened nor checked
// here.
QString patientArchivePath() { return common::inProgramFolder(QStringLiteral("Pazienti.pro")); }

}  // namespace patients
