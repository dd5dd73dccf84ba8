/*
 * Supplies the help of the patient archive as plain data: a fixed title and a list of Italian
 * paragraphs, built anew on each call from literals, with no input and no state. Nothing here lays
 * out or shows the text; whoever displays it takes the paragraphs in the order given. The
 * paragraphs describe the patient application section by section, then its toolbar commands, then
 * the separate price list application. A change to what those windows do needs a matching change
 * to the paragraph that describes it here.
 */
#include "patients/helptext.h"

namespace patients {

// The heading of the help: one fixed line, ending with a full stop, that names the patient archive
// application. It returns the same text on every call.
QString helpTitle() {
  return QStringLiteral("Applicazione Archivio Pazienti.");
}

// Returns seventeen paragraphs, in this order: one on the archive as a whole, six on the sections,
// six on the toolbar commands and four on the price list. The toolbar group covers new and save,
// find, duplicate, attached files, the check buttons with e-mail, and preview, print and Excel
// export. Inside each QStringLiteral, the adjacent string pieces join into one line of text with
// no break. The space at the end of each piece keeps its last word apart from the next piece's
// first word.
QStringList helpParagraphs() {
  // Several paragraphs state figures and rules that the windows must match. There are 32 clinical
  // analysis fields, and 96 service rows in six pages of sixteen (6 × 16 = 96). There are eighteen
  // therapy rows, and the surname is the only required field. A record can take up to three
  // attached files, copied into Documenti_Allegati. The clinical folder is named Paziente_
  // followed by the record number, and only a saved record can have one. Find works on a partial
  // key: ross matches both Rossi and De Rossi, and only records meeting every filled field are
  // listed.
  return {
    // The patient archive as a whole.
    QStringLiteral("L'applicazione Archivio Pazienti permette di memorizzare non solo i dati anagrafici di ciascun assistito "
                   "ma anche l'ASL di provenienza, il codice del servizio sanitario nazionale, la situazione dei pagamenti "
                   "effettuati o in sospeso e un'articolata cartella clinica in cui riportare patologie, malattie pregresse, "
                   "allergie, anamnesi, vaccinazioni, visite mediche, esami, interventi, terapie e farmaci assunti."),

    // The six sections, in the order of their tabs.
    QStringLiteral("In particolare, la sezione Informazioni Anagrafiche permette di registrare i dati di ciascun paziente: "
                   "cognome e nome, codice fiscale, sesso, data, comune e provincia di nascita, partita IVA, indirizzo con "
                   "CAP, comune e provincia di residenza, i numeri di telefono di casa, dell'ufficio e del cellulare, il fax, "
                   "il recapito preferenziale e l'indirizzo e-mail. Vi trovano posto anche i giorni e gli orari preferiti "
                   "per gli appuntamenti, l'IBAN con l'intestatario del conto, la professione, il numero e la scadenza della "
                   "carta di credito, la modalità di pagamento, il medico, il numero della tessera sanitaria e le note. "
                   "Dalla stessa sezione, con il pulsante Stampa Modulo Privacy, si stampa il modulo per il consenso al "
                   "trattamento dei dati personali, a nome del titolare del trattamento indicato nell'apposito campo: il "
                   "programma ricorda questo nome e lo ripropone a ogni apertura della finestra."),
    QStringLiteral("La sezione Anamnesi Medica è pensata per memorizzare il quadro sanitario generale del paziente, campo per "
                   "campo: peso, altezza, gruppo sanguigno, ASL, disfunzioni articolari, protesi, handicap psicomotori, "
                   "interventi subiti, vaccinazioni, malattie infettive, altre patologie, terapie seguite, farmaci assunti, "
                   "allergie accertate e raccomandazioni mediche. Queste informazioni compaiono anche nella stampa dello "
                   "storico delle terapie."),
    QStringLiteral("La sezione Analisi Cliniche mette a disposizione dei campi di testo, numerati da 1 a 32, in cui annotare "
                   "in breve l'esito degli esami di laboratorio più significativi. Conservare i risultati nel tempo aiuta a "
                   "seguire l'andamento di una terapia o l'evoluzione di una malattia. Con i pulsanti Anteprima e Stampa, in "
                   "fondo alla sezione, le annotazioni si possono controllare a video o stampare su carta."),
    QStringLiteral("La sezione Prestazioni Eseguite serve a tenere traccia di ogni singolo intervento effettuato a favore del "
                   "paziente. Per ciascuno si indicano la data nel formato gg/mm/aaaa, l'ora nel formato hh:mm, la prestazione "
                   "eseguita con il suo esito e l'importo pagato. Le novantasei righe disponibili sono divise in sei pagine "
                   "da sedici, che si sfogliano con i pulsanti Indietro e Avanti. L'elenco delle prestazioni può essere "
                   "esportato in un foglio di Excel."),
    QStringLiteral("La sezione Storico Terapie è pensata per annotare le cure seguite dal paziente nel corso del tempo: in "
                   "ognuna delle diciotto righe si riportano la data di inizio e quella di fine, il tipo di terapia e il suo "
                   "costo complessivo. Con il pulsante Stampa lo storico viene stampato insieme ai dati principali del "
                   "paziente e alla sua anamnesi."),
    QStringLiteral("La sezione Cartella Clinica permette al medico di gestire una cartella abbinata alla scheda corrente, dove "
                   "conservare radiografie, immagini acquisite allo scanner e qualunque altro documento che riguardi il "
                   "paziente. Il pulsante Apri cartella, come pure un clic sull'icona della cartella, la crea se non esiste "
                   "ancora e la apre: i documenti vi si inseriscono copiandoli o trascinandoli al suo interno. La cartella si "
                   "trova nella stessa directory in cui è installato il software, porta il nome Paziente_ seguito dal numero "
                   "della scheda e può essere abbinata soltanto a una scheda già salvata in archivio."),

    // Record commands of the toolbar.
    QStringLiteral("Per inserire una nuova scheda, è sufficiente fare clic sul pulsante Nuovo, compilare i campi di testo e "
                   "premere Salva. Il cognome è l'unico campo da compilare obbligatoriamente: senza di esso la scheda non viene "
                   "salvata. Per aggiornare una scheda già archiviata basta richiamarla, apportare le modifiche e premere di "
                   "nuovo Salva. Una scheda si richiama con la funzione di ricerca oppure scorrendo l'archivio con le frecce, "
                   "che portano alla scheda precedente, alla successiva, alla prima o all'ultima."),
    QStringLiteral("Il pulsante Trova consente di effettuare ricerche avanzate in archivio funzionanti anche con chiave "
                   "parziale: scrivendo ross nel campo del cognome, ad esempio, si trovano sia Rossi sia De Rossi. Si possono "
                   "compilare più campi nella stessa ricerca, come il cognome e il comune di residenza, per ottenere soltanto "
                   "le schede che li soddisfano tutti; con un doppio clic su una riga dell'elenco la scheda viene caricata "
                   "nella finestra. I risultati di ciascuna ricerca possono essere stampati."),
    QStringLiteral("Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede relative allo stesso paziente, "
                   "ad esempio quando nella prima scheda sono terminate le righe delle prestazioni eseguite. La copia "
                   "riprende dati anagrafici, anamnesi, analisi cliniche e terapie, ma parte con le prestazioni e gli allegati "
                   "vuoti e va salvata con il pulsante Salva; una volta archiviata, avrà anche una propria cartella clinica, "
                   "inizialmente vuota. In tal caso, può essere utile inserire il numero 2 dopo il nome del paziente nella "
                   "seconda scheda, così da distinguerla facilmente dalla prima."),
    QStringLiteral("La funzione Allega file consente di abbinare alla scheda di ciascun paziente fino a tre file di qualsiasi "
                   "genere, per esempio referti di altri specialisti, lettere o fotografie. A ogni file si può associare una "
                   "breve descrizione, e in qualsiasi momento lo si può aprire con il pulsante Apri. I file scelti vengono "
                   "copiati nella cartella Documenti_Allegati del programma, mentre l'abbinamento alla scheda viene "
                   "registrato al successivo salvataggio."),
    QStringLiteral("Appositi pulsanti consentono di controllare la validità del codice fiscale del paziente, della partita "
                   "IVA, dell'IBAN e del numero della carta di credito: basta fare clic sul segno di spunta accanto al campo. "
                   "Se il numero di partita IVA è esatto, il software indicherà quale Ufficio provinciale lo ha rilasciato. "
                   "Un codice fiscale composto di sole cifre viene verificato come partita IVA. Il pulsante accanto al campo "
                   "E-mail apre il programma di posta elettronica con l'indirizzo del paziente già inserito come "
                   "destinatario."),
    QStringLiteral("La scheda anagrafica di ogni singolo paziente può essere visualizzata in anteprima o stampata su carta con "
                   "i pulsanti della barra degli strumenti. Con il pulsante di esportazione, inoltre, l'intero archivio dei "
                   "pazienti viene trasferito in un file di Microsoft Excel, che si può aprire con qualunque programma per "
                   "fogli di calcolo."),

    // The price list, which has a help of its own.
    QStringLiteral("L'applicazione Tariffario Prodotti e Servizi ha lo scopo principale di facilitare la compilazione dei "
                   "preventivi e delle fatture: i prodotti e i servizi registrati nel tariffario si richiamano direttamente "
                   "nelle righe di questi documenti. Per ciascuna voce si indicano la descrizione, l'importo in euro, la "
                   "tipologia, i tempi e gli orari di erogazione, il codice articolo, il personale addetto e le note. Per la "
                   "merce tenuta in magazzino, come i farmaci consegnati ai pazienti, si aggiungono marca e modello, "
                   "collocazione, giacenza, soglia di sottoscorta, costo, valore (costo per giacenza), fornitore e modalità "
                   "di ordine."),
    QStringLiteral("La funzione Duplica è particolarmente utile se si vuole registrare le diverse tariffe applicate alle varie "
                   "confezioni dello stesso farmaco. Richiamata la scheda di partenza e premuto Duplica, basta cambiare la "
                   "descrizione della confezione e il prezzo e premere Salva: il tariffario si arricchisce di una nuova voce, "
                   "mentre quella originale resta invariata."),
    QStringLiteral("Appositi pulsanti consentono di aggiornare la giacenza in magazzino aggiungendo o sottraendo una certa "
                   "quantità. Nel campo Avviso sottoscorta si indica il numero di pezzi rimasti al quale occorre effettuare un "
                   "nuovo ordine. Il pulsante contrassegnato dalla lettera S elenca i prodotti la cui giacenza è scesa a quel "
                   "livello o al di sotto."),
    QStringLiteral("La funzione Trova consente di trovare un prodotto o servizio in archivio anche usando più filtri di ricerca "
                   "contemporaneamente. A ciascuna voce del tariffario si possono allegare fino a tre file di qualsiasi "
                   "genere, come una scheda tecnica o il listino di un fornitore. Ogni scheda può essere stampata e l'intero "
                   "tariffario può essere esportato in un foglio di lavoro di Microsoft Excel."),
  };
}

}  // namespace patients
