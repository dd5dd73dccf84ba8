/*
 * Fixed Italian texts that tests compare with what a box or label shows. Each is an inline
 * constexpr char array, so every translation unit that includes the header shares one definition.
 * Paragraphs are split by the four characters \n\r\n\r, which a comparison must match exactly.
 */
#pragma once
// The messages every register and numbered editor shows, written out once for the tests that
// meet them in more than one area.

namespace testing_support {

inline constexpr char kArchiveMessage[] =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.";
inline constexpr char kEmptyArchive[] = "L'archivio non contiene nessuna scheda.";
inline constexpr char kAppended[] = "La scheda corrente è stata inserita in archivio.";
inline constexpr char kUpdated[] = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
inline constexpr char kSettingsFailure[] =
    "Attenzione: non è stato possibile salvare le impostazioni nel file Velkaro.ini.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.";
// Opens with the paragraph break and holds only a second paragraph, so it reads apart when it
// follows another message's text.
inline constexpr char kDiskFull[] = "\n\r\n\rIl disco è pieno: liberare spazio sul disco e ripetere l'operazione.";
inline constexpr char kInvalidStart[] =
    "Attenzione: il numero iniziale della numerazione non è valido.\n\r\n\rCorreggerlo con il pulsante della "
    "numerazione e ripetere l'operazione.";
inline constexpr char kInvalidDate[] =
    "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
    "valida nel formato gg/mm/anno.";

}  // namespace testing_support
