/*
 * Builds the appointment card's control-to-field bindings over the appointment layout. The
 * function-local static is made on the first call and then shared by every later caller.
 */
#include "appointments/appointmentbindings.h"

namespace appointments {

const families::FieldBindings& appointmentBindings() {
  using namespace families;
  static const FieldBindings bindings(
      appointmentLayout(),
      {combo("Giorno"), combo("Mese"), label("Anno"), label("Data"), [] {
         // The hour and minutes are built in lambdas so that, unlike the other combos, their
         // cleared text can be set to "00".
         FieldBinding hour = combo("OreApp");
         hour.cleared = QStringLiteral("00");
         return hour;
       }(),
       [] {
         FieldBinding minutes = combo("MinutiApp");
         minutes.cleared = QStringLiteral("00");
         return minutes;
       }(),
       label("Ora"), edit("Avviso"), edit("Conducente"), edit("CodFisc"), edit("Recapito"), edit("Veicolo"),
       edit("Marca"), edit("Modello"), edit("Colore"), edit("Alimentazione"), edit("Targa"), edit("Manutenzione"),
       edit("Dettagli"), edit("Officina"), amount("Costo"), edit("Contatto"), edit("Note"), check("DaConfermare"),
       check("Effettuata")});
  return bindings;
}

}  // namespace appointments
