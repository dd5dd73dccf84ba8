#include "appointments/appointmentrecord.h"

namespace appointments {

const common::RecordLayout& appointmentLayout() {
  // The field names are those of the stored archives, whatever they hold now ("Veicolo" the
  // e-mail, "Marca" the home telephone, "Targa" the payment): they stay as stored.
  static const common::RecordLayout layout({
      {QStringLiteral("Giorno"), 2},         {QStringLiteral("Mese"), 10},
      {QStringLiteral("Anno"), 4},           {QStringLiteral("Data"), 10},
      {QStringLiteral("OreApp"), 2},         {QStringLiteral("MinutiApp"), 2},
      {QStringLiteral("Ora"), 5},            {QStringLiteral("Avviso"), 3},
      {QStringLiteral("Conducente"), 50},    {QStringLiteral("CodFisc"), 16},
      {QStringLiteral("Recapito"), 50},      {QStringLiteral("Veicolo"), 50},
      {QStringLiteral("Marca"), 50},         {QStringLiteral("Modello"), 50},
      {QStringLiteral("Colore"), 50},        {QStringLiteral("Alimentazione"), 50},
      {QStringLiteral("Targa"), 120},        {QStringLiteral("Manutenzione"), 50},
      {QStringLiteral("Dettagli"), 250},     {QStringLiteral("Officina"), 250},
      {QStringLiteral("Costo"), 15},         {QStringLiteral("Contatto"), 50},
      {QStringLiteral("Note"), 250},         {QStringLiteral("DaConfermare"), common::kYesNoCapacity},
      {QStringLiteral("Effettuata"), common::kYesNoCapacity},
  });
  return layout;
}

const families::FieldBindings& appointmentBindings() {
  using namespace families;
  static const FieldBindings bindings(
      appointmentLayout(),
      {combo("Giorno"), combo("Mese"), label("Anno"), label("Data"), [] {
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
