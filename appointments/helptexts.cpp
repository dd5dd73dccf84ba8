/*
 * Holds the appointment book's help: a fixed title, eleven paragraphs in the order the reader
 * meets them, and one text made by joining those paragraphs through dialogs::joinParagraphs. The
 * window's record-browser table takes the title and the joined text when it is built. Both
 * therefore come from this one place, and a change here reaches every spot that shows the book's
 * help.
 */
#include "appointments/helptexts.h"

#include "dialogs/tfrmguida.h"

namespace appointments {

// The heading shown above the help text. It is a constant, so every call returns the same string.
QString bookHelpTitle() { return QStringLiteral("Applicazione Gestione Appuntamenti."); }

// The paragraphs follow the book's own path: what it is for, filling in and saving a new card,
// Duplica, importing a patient, the notice of imminent appointments and the calendar, the
// confirmation mark with the e-mail reminder, the performed mark with its lists, the search and
// the export. The list order is the order the help window shows them in, because bookHelpText
// joins them as they stand.
QStringList bookHelpParagraphs() {
  // The compiler joins adjacent string literals, so each QStringLiteral here is one paragraph
  // however many source lines it spans. Adding or removing one changes the count of eleven that
  // the header states.
  return {
      QStringLiteral("L'applicazione Gestione Appuntamenti consente di tenere sotto controllo scadenze e appuntamenti "
                     "giornalieri, mensili o annuali e di essere avvertiti al sopraggiungere della data. Oltre agli "
                     "appuntamenti dei pazienti, lo scadenzario può ricordare qualsiasi altra scadenza dello studio, come "
                     "il riordino dei prodotti in magazzino o un pagamento da effettuare."),
      QStringLiteral("Una volta entrati nella schermata per la gestione degli appuntamenti dell'anno, si può provvedere a "
                     "compilare una nuova scheda facendo clic sull'icona Nuovo. Per salvare l'appuntamento occorre "
                     "indicare almeno la data e l'ora, il numero di giorni di preavviso, il paziente, il tipo di "
                     "prestazione e il medico che la eseguirà; poi basta premere Salva."),
      QStringLiteral("Se si ha la necessità di inserire in archivio appuntamenti o scadenze che si ripeteranno nel corso "
                     "dell'anno, il pulsante Duplica evita di ripetere ogni volta gli stessi dati: la nuova scheda "
                     "conserva tutte le informazioni di quella di partenza tranne la data e l'ora, che vanno indicate "
                     "prima di salvare."),
      QStringLiteral("I dati anagrafici del paziente abbinato ad una scadenza o appuntamento non vanno digitati a mano: "
                     "con il pulsante Importa dati si sceglie il paziente dall'archivio e i suoi dati vengono copiati "
                     "nella scheda."),
      QStringLiteral("Per ogni scadenza o appuntamento è possibile stabilire con quanti giorni di anticipo si desidera "
                     "essere avvisati. All'apertura dello scadenzario un messaggio visivo e un segnale sonoro annunciano "
                     "gli appuntamenti imminenti, il cui elenco si ottiene premendo OK. Il calendario, con i pulsanti "
                     "Giorno e Mese posti sotto di esso, mostra invece gli appuntamenti del giorno o del mese "
                     "selezionato."),
      QStringLiteral("La casella Appuntamento da confermare va spuntata quando occorre ancora contattare il paziente per "
                     "avere conferma della visita: il pulsante Da confermare elenca questi appuntamenti insieme ai numeri "
                     "di telefono dei pazienti. Il pulsante Invia, accanto al campo dell'indirizzo e-mail, prepara un "
                     "messaggio di promemoria dell'appuntamento da spedire al paziente."),
      QStringLiteral("E' buona norma aggiornare lo scadenzario degli appuntamenti ogni volta che viene effettuata una "
                     "prestazione medica, spuntando la casella Prestazione effettuata. Il pulsante Da effettuare elenca "
                     "le prestazioni ancora da eseguire, sia scadute che non; per aggiornarne una, la si rintraccia con "
                     "Trova, la si carica con un doppio clic sull'elenco e la si salva dopo aver spuntato la casella."),
      QStringLiteral("E' possibile salvare un numero illimitato di scadenze o appuntamenti per ciascun giorno. Gli elenchi "
                     "li mostrano in ordine di data e di ora, indipendentemente dall'ordine in cui sono stati inseriti, e "
                     "il pulsante Effettuate raccoglie lo storico delle prestazioni già eseguite."),
      QStringLiteral("Nello scadenzario è disponibile una funzione di ricerca avanzata che consente di combinare più "
                     "criteri contemporaneamente, ad esempio il paziente, il tipo di prestazione e il medico, per "
                     "ritrovare in un attimo qualsiasi appuntamento."),
      QStringLiteral("Il pulsante Esporta archivio consente di esportare tutte le scadenze e gli appuntamenti in archivio "
                     "in un foglio di lavoro di Microsoft Excel, creando in tempo reale un file in formato XLS che può "
                     "essere aperto con qualsiasi programma per fogli di calcolo."),
      QStringLiteral("La funzione Trova consente di recuperare un referto medico in archivio anche usando più filtri di "
                     "ricerca contemporaneamente. Ogni referto può essere stampato e l'intero archivio dei referti può "
                     "essere esportato in un foglio di lavoro di Microsoft Excel."),
  };
}

// Rebuilt from bookHelpParagraphs on each call, so the joined text can never disagree with the
// list. The paragraphs come out in list order, with whatever separator joinParagraphs places
// between them.
QString bookHelpText() { return dialogs::joinParagraphs(bookHelpParagraphs()); }

}  // namespace appointments
