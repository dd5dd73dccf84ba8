/*
 * Holds the help of the quote and pro-forma invoice area as one title and eight fixed paragraphs,
 * plus their joined text. The joined text is rebuilt from the paragraph list on every call, so
 * editing a paragraph changes both forms at once.
 */
#include "documents/helptexts.h"

#include "dialogs/tfrmguida.h"

namespace documents {

// Returned as a fresh string on each call. The summary and statistics windows in
// invoicereports.cpp build their own help texts rather than using these.
QString commercialHelpTitle() { return QStringLiteral("Applicazione Emissione preventivi e fatture proforma."); }

// The paragraphs are returned in display order and built anew on every call. Each is one literal
// made of adjacent string pieces, so every sentence after the first in a paragraph must start with
// its own space or it runs into the previous one.
QStringList commercialHelpParagraphs() {
  return {
      QStringLiteral(
          "Velkaro 3.0 dispone di ambienti di lavoro per la compilazione e la stampa (su carta o su file PDF) "
          "di preventivi e di fatture proforma."
          " I dati del cliente possono essere importati dall'archivio dei pazienti e gli articoli dal "
          "tariffario dei prodotti e dei servizi."
          " I preventivi e le fatture proforma non hanno valore fiscale: al momento del pagamento da parte "
          "del cliente è necessario emettere la fattura elettronica."),
      QStringLiteral(
          "E' possibile utilizzare un logo personalizzato, che compare anche sulle prescrizioni, e stabilire "
          "il numero di partenza della numerazione automatica dei documenti."
          " Il programma calcola in automatico i totali e l'IVA; per ciascun articolo è presente la casella "
          "dell'esenzione IVA."
          " Tutti gli importi sono calcolati in euro con supporto fino a quattro cifre dopo la virgola e il "
          "totale del documento è arrotondato al centesimo."),
      QStringLiteral(
          "Le informazioni riguardanti il proprio studio medico sono salvate in automatico alla chiusura della "
          "schermata di lavoro."
          " Nell'ambiente delle fatture proforma un apposito pulsante consente di riprendere i dati di un "
          "preventivo emesso in precedenza."),
      QStringLiteral(
          "Per inserire un nuovo documento in archivio bisogna fare clic sul pulsante Nuovo, compilare la "
          "scheda e confermare con il pulsante Salva."
          " Il software attribuisce al documento un numero che tiene conto di quanti documenti sono già "
          "presenti in archivio, partendo da 1 se l'archivio è vuoto; per partire da un numero più alto si "
          "usa il pulsante dell'impostazione della numerazione."
          " Un documento già archiviato può essere richiamato, modificato e salvato di nuovo."),
      QStringLiteral(
          "E' possibile numerare i documenti adottando la semplice numerazione progressiva annuale oppure "
          "indicando anche l'anno di emissione."
          " Sui documenti possono comparire sia la partita IVA sia il codice fiscale, e in calce alla stampa "
          "è riportata una nota sull'utilizzo dei dati del cliente."
          " Si ricorda che i documenti emessi non hanno valore fiscale."),
      QStringLiteral(
          "Il calcolo del totale del documento e dell'ammontare dell'IVA in base all'aliquota specificata è "
          "un'operazione effettuata automaticamente dal programma, con quattro cifre decimali e il totale "
          "arrotondato al centesimo."
          " La casella IVA esente va spuntata per le prestazioni esenti ai sensi dell'art. 10 n. 18 del DPR "
          "633/1972; l'elenco dei documenti con IVA applicata è sempre consultabile."
          " Per ciascun articolo è possibile indicare una percentuale di sconto."),
      QStringLiteral(
          "La funzione Trova permette di ottenere riepiloghi dei preventivi e delle fatture proforma "
          "utilizzando più criteri di ricerca contemporaneamente, come un giorno, un paziente o un comune."
          " Per le fatture proforma sono disponibili anche i riepiloghi mensili, trimestrali e annuali."),
      QStringLiteral(
          "L'applicazione Statistiche fatture proforma emesse consente di visualizzare e stampare grafici "
          "statistici degli incassi mensili dell'anno scelto, comprensivi di IVA, sotto forma di torta o di "
          "istogramma tridimensionale, con i totali arrotondati all'euro."),
  };
}

// The joining is left to the help dialog's shared function, so the separator between paragraphs is
// whatever that function uses, and it matches every other help text joined the same way.
QString commercialHelpText() { return dialogs::joinParagraphs(commercialHelpParagraphs()); }

}  // namespace documents
