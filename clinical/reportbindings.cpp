/*
 * Builds the report editor's binding table once, over the report layout: twelve edits, the amount,
 * nine more edits, one memo for each of reportSections, the Emergenza check and the attachment
 * slots, in that order.
 */
#include "clinical/reportbindings.h"

#include <vector>

namespace clinical {

const families::FieldBindings& reportBindings() {
  using namespace families;
  // The lambda runs once, inside the static's initialisation; only the edits and the amount are
  // wrapped by asTyped.
  static const FieldBindings bindings(reportLayout(), [] {
    std::vector<FieldBinding> list;
    for (const char* field : {"StudioMedico", "IntRigo02", "IntRigo03", "IntRigo04", "NumFatt", "Data", "Luogo",
                              "OraInizio", "OraFine", "EstremiRic", "MedicoRic", "Tipologia"})
      list.push_back(asTyped(edit(QString::fromLatin1(field))));
    list.push_back(asTyped(amount(QStringLiteral("Importo"))));
    for (const char* field : {"Paziente", "Sesso", "DataNasc", "CodFisc", "Recapito", "Tessera", "Asl", "Pagamento",
                              "MedicoRef"})
      list.push_back(asTyped(edit(QString::fromLatin1(field))));
    for (const QString& section : reportSections()) list.push_back(memo(section));
    list.push_back(check(QStringLiteral("Emergenza")));
    for (const FieldBinding& slot : attachmentBindings()) list.push_back(slot);  // trimmed when loaded
    return list;
  }());
  return bindings;
}

}  // namespace clinical
