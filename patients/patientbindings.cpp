/*
 * Builds once the table that ties each field of the patient record to the patient window control
 * that shows it, and looks controls up by field name. The table joins the patient layout with
 * groups of bindings: the personal data, 18 therapy rows, 96 service rows, 32 clinical-analysis
 * notes, the anamnesis and the attachment slots.
 */
#include "patients/patientbindings.h"

namespace patients {

const families::FieldBindings& patientBindings() {
  using namespace families;
  // A function-local static, built on the first call and shared by every later call, including
  // those through controlNameOf. The row counts 18, 96 and 32 are the same counts the printouts
  // and the services export use.
  static const FieldBindings bindings(
      patientLayout(),
      joined({
          // Personal data.
          {edit("Cognome"), edit("Nome"), edit("CodFisc"), edit("Sesso"), edit("DataNasc"), edit("ComuneNasc"),
           combo("ProvNasc"), edit("Iva"), edit("Indirizzo"), edit("Cap"), edit("ComuneRes"), combo("ProvRes"),
           edit("TelCasa"), edit("TelUff"), edit("TelCel"), edit("Fax"), edit("Recapito"), edit("Email"), edit("Orari"),
           edit("Iban"), edit("Intestatario"), edit("Professione"), edit("Carta"), edit("ScadeCarta"),
           edit("Pagamento"), edit("Medico"), edit("Tessera"), edit("Note"), edit("Privacy")},
          // Therapies and services performed, their amounts cleared to "0,00".
          rowsOf(edit("InizioTerap"), 1, 18), rowsOf(edit("FineTerap"), 1, 18), rowsOf(edit("Terapia"), 1, 18),
          rowsOf(amount("Costo"), 1, 18),
          rowsOf(edit("DataPrest"), 1, 96), rowsOf(edit("OraPrest"), 1, 96), rowsOf(edit("TipoPrest"), 1, 96),
          rowsOf(amount("ImpPrest"), 1, 96),
          // Clinical-analysis notes.
          rowsOf(edit("Dente"), 1, 32),
          // Anamnesis.
          {edit("Peso"), edit("Altezza"), edit("Gruppo"), edit("Asl"), edit("Disfunzioni"), edit("Protesi"),
           edit("Handicap"), edit("Interventi"), edit("Vaccinazioni"), edit("Malattie"), edit("Patologie"),
           edit("Terapie"), edit("Farmaci"), edit("Allergie"), edit("Raccomandazioni")},
          attachmentBindings(),
      }));
  return bindings;
}

// Goes through patientBindings, so the first lookup is what builds the table.
QString controlNameOf(const QString& field) { return patientBindings().controlOf(field); }

}  // namespace patients
