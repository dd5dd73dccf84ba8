/*
 * Holds the Italian help of the two clinical document applications, reports and prescriptions. For
 * each there is a title, a list of paragraphs, and the same paragraphs joined into one text by
 * dialogs::joinParagraphs. Both forms come from the same list, so editing a paragraph changes
 * both.
 */
#include "clinical/helptexts.h"

#include "dialogs/tfrmguida.h"

namespace clinical {

// The title is kept outside the paragraph list, so the joined text does not contain it.
QString reportsHelpTitle() { return QStringLiteral("Applicazione Emissione Referti."); }

// Six paragraphs, in order: the purpose, the yearly archives and the numbering; the fields and the
// six sections; importing patient data and checking the tax code; the practice heading and the RTF
// export; attachments; the emergency mark and the Excel export. Adjacent literals inside one
// QStringLiteral are joined by the compiler into a single paragraph, so each sentence after the
// first must keep its leading space.
QStringList reportsHelpParagraphs() {
  return {
      QStringLiteral(
          "L'applicazione Emissione Referti è studiata per la stesura del referto medico da rilasciare al "
          "paziente al termine di una prestazione."
          " I referti sono conservati in archivi annuali: per ogni anno solare il programma tiene un archivio "
          "distinto, che si apre indicando l'anno nella finestra di accesso all'ambiente."
          " A ciascun referto il software attribuisce un numero progressivo, il cui valore di partenza può "
          "essere impostato con il pulsante contrassegnato dalla lettera N."
          " Per inserire un nuovo referto in archivio basta fare clic sul pulsante Nuovo, compilare i campi "
          "della scheda e confermare con il pulsante Salva."),
      QStringLiteral(
          "Nel referto vanno inseriti i dati anagrafici del paziente, il numero della tessera sanitaria e "
          "l'azienda sanitaria locale di provenienza, gli estremi della richiesta e il medico richiedente, la "
          "tipologia della prestazione, la data, l'ora di inizio e di fine della prestazione e il medico "
          "refertatore."
          " Le sei sezioni del referto accolgono la sintomatologia riscontrata, il testo del referto, gli esami "
          "richiesti, gli interventi consigliati, i farmaci prescritti e le conclusioni diagnostiche."),
      QStringLiteral(
          "Le informazioni anagrafiche relative all'assistito possono essere attinte dall'archivio dei "
          "pazienti, senza doverle digitare di nuovo, con il pulsante posto a destra del campo del nome."
          " Un apposito pulsante consente inoltre di verificare la correttezza del codice fiscale."),
      QStringLiteral(
          "E' possibile indicare le informazioni relative al proprio studio medico, che compaiono "
          "nell'intestazione del referto e restano nei rispettivi campi anche dopo la chiusura della finestra."
          " Il referto viene esportato in un documento in formato RTF, che può essere modificato con un "
          "qualsiasi programma di videoscrittura prima della stampa."),
      QStringLiteral(
          "Alla scheda di ciascun referto è possibile allegare file esterni, come immagini ecografiche o "
          "radiografiche, documenti acquisiti tramite scanner o altri referti in formato elettronico."),
      QStringLiteral(
          "Se un referto dovesse riguardare un caso di emergenza, è sufficiente spuntare la casella "
          "Emergenza: il referto entra così nell'elenco dei casi di emergenza, che si apre con il pulsante "
          "raffigurante un'ambulanza."
          " L'intero archivio dei referti può essere esportato in un file di Microsoft Excel."),
  };
}

// The text is built from a fresh list on each call. The separator between paragraphs is whatever
// joinParagraphs puts there.
QString reportsHelpText() { return dialogs::joinParagraphs(reportsHelpParagraphs()); }

// Like the reports title, this title stays outside its paragraph list and the joined text.
QString prescriptionsHelpTitle() { return QStringLiteral("Applicazione Emissione Prescrizioni."); }

// Six paragraphs, in order: the purpose and the yearly archives; the prescription's fields;
// importing patient data; drugs and tests, typed or taken from their archives, with a quantity and
// a note per row; the practice logo and heading; attachments and the Excel export. Unlike the
// reports help, this help mentions a logo and no RTF document.
QStringList prescriptionsHelpParagraphs() {
  return {
      QStringLiteral(
          "L'applicazione Emissione Prescrizioni consente di emettere prescrizioni per il paziente riferite a "
          "farmaci o a esami medici."
          " Le prescrizioni sono conservate in archivi annuali: per ogni anno solare il programma tiene un "
          "archivio distinto, che si apre indicando l'anno nella finestra di accesso all'ambiente."
          " A ciascuna prescrizione il software attribuisce un numero progressivo, il cui valore di partenza "
          "può essere impostato con il pulsante contrassegnato dalla lettera N."
          " Per inserire una nuova prescrizione basta fare clic sul pulsante Nuovo, compilare i campi della "
          "scheda e confermare con il pulsante Salva."),
      QStringLiteral(
          "Nella prescrizione vanno inseriti i dati anagrafici del paziente, il numero della tessera sanitaria, "
          "l'azienda sanitaria locale di provenienza, l'indirizzo di residenza e l'eventuale esenzione, "
          "insieme al medico prescrittore, alla data e al luogo di emissione, alla tipologia della "
          "prescrizione, alla priorità e al quesito diagnostico."),
      QStringLiteral(
          "Le informazioni anagrafiche relative all'assistito possono essere importate dall'archivio dei "
          "pazienti con il pulsante posto accanto al nome del paziente, senza doverle digitare di nuovo."
          " Un apposito pulsante consente inoltre di verificare la correttezza del codice fiscale."),
      QStringLiteral(
          "I nomi dei farmaci o degli esami di laboratorio da prescrivere possono essere digitati sul momento "
          "oppure importati dall'archivio dei farmaci e da quello delle analisi cliniche con i due pulsanti "
          "posti a destra di ciascun campo della colonna Prescrizione."
          " Per ogni riga è possibile indicare anche la quantità e una nota."),
      QStringLiteral(
          "E' possibile inserire il logo e le informazioni relative al proprio studio medico, che vengono "
          "stampati nell'intestazione della prescrizione e restano nei rispettivi campi anche dopo la "
          "chiusura della finestra."),
      QStringLiteral(
          "Alla scheda di ciascuna prescrizione è possibile allegare file esterni, come esiti di esami o "
          "documenti acquisiti tramite scanner."
          " L'intero archivio delle prescrizioni può essere esportato in un file di Microsoft Excel."),
  };
}

// Joined the same way as reportsHelpText, over the prescription paragraphs.
QString prescriptionsHelpText() { return dialogs::joinParagraphs(prescriptionsHelpParagraphs()); }

}  // namespace clinical
