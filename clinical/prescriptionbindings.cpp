/*
 * Builds the prescription editor's binding table once, over the prescription layout, as one joined
 * list: the twenty-one single edits of the header, request, patient and doctor, then the Presc,
 * Quant and Nota rows numbered from 1 to kPrescriptionRows, then the attachment slots.
 */
#include "clinical/prescriptionbindings.h"

namespace clinical {

const families::FieldBindings& prescriptionBindings() {
  using namespace families;
  // A function-local static, so every caller shares the same table and the returned reference
  // stays valid.
  static const FieldBindings bindings(
      prescriptionLayout(),
      joined({{edit("StudioMedico"), edit("IntRigo02"), edit("IntRigo03"), edit("IntRigo04"), edit("NumFatt"),
               edit("Data"), edit("Luogo"), edit("Medico"), edit("CodFiscMed"), edit("Tipologia"), edit("Priorita"),
               edit("Quesito"), edit("Paziente"), edit("Sesso"), edit("DataNasc"), edit("CodFisc"), edit("Recapito"),
               edit("Tessera"), edit("Asl"), edit("Indirizzo"), edit("Esenzione")},
              rowsOf(edit("Presc"), 1, kPrescriptionRows), rowsOf(edit("Quant"), 1, kPrescriptionRows),
              rowsOf(edit("Nota"), 1, kPrescriptionRows), attachmentBindings()}));
  return bindings;
}

}  // namespace clinical
