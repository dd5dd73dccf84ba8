#include "domain/appointments/appointmentrecord.h"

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

}  // namespace appointments
