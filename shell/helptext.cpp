/*
 * Supplies the general help: a fixed title and an ordered list of Italian paragraphs, each one
 * string. Both functions take no input and build their values anew on each call, so the caller
 * decides how the paragraphs are laid out and spaced.
 */
#include "shell/helptext.h"

namespace shell {

// The title is a constant string that does not depend on the paragraph list.
QString generalHelpTitle() {
  return QStringLiteral("Uno sguardo a Velkaro 3.0.");
}

// The list order is the reading order. The program opens, followed by the patient archive, price
// list, suppliers, drugs, clinical tests, appointments, reports, prescriptions, quotes and
// invoices, statistics and access. Adding, removing or moving a paragraph changes what the reader
// sees in that position.
QStringList generalHelpParagraphs() {
  // Each QStringLiteral joins its adjacent literal pieces at compile time into one paragraph. The
  // accented letters are written directly in the source, which is UTF-8.
  return {
    // The program and its work areas.
    QStringLiteral("Velkaro 3.0 è il software pensato per la gestione quotidiana dello studio medico. Riunisce in un unico "
                   "programma l'archivio dei pazienti con la loro cartella clinica, il tariffario dei prodotti e dei servizi, "
                   "l'anagrafica dei fornitori, l'archivio dei farmaci e il catalogo delle analisi cliniche, lo scadenzario "
                   "degli appuntamenti e l'emissione di referti, prescrizioni, preventivi e fatture proforma. Ogni area di "
                   "lavoro si apre con un clic sulla relativa immagine del menu principale e, quando viene chiusa, riporta "
                   "l'utente al menu stesso."),

    // Patient archive.
    QStringLiteral("L'applicazione Archivio Pazienti permette di memorizzare non solo i dati anagrafici di ciascun assistito "
                   "ma anche l'ASL di provenienza, il codice del servizio sanitario nazionale, la situazione dei pagamenti "
                   "effettuati o in sospeso e un'articolata cartella clinica in cui riportare patologie, malattie pregresse, "
                   "allergie, anamnesi, vaccinazioni, visite mediche, esami, interventi, terapie e farmaci assunti."),
    QStringLiteral("In particolare, la sezione Informazioni Anagrafiche permette di registrare i dati di ciascun paziente: "
                   "cognome e nome, codice fiscale e partita IVA, sesso, data e comune di nascita, indirizzo di residenza, "
                   "numeri di telefono e di fax, recapito preferenziale, indirizzo e-mail, giorni e orari preferiti per gli "
                   "appuntamenti, coordinate bancarie, professione, carta di credito, modalità di pagamento, medico curante e "
                   "numero della tessera sanitaria. Dalla stessa sezione, dopo aver indicato il titolare del trattamento dei "
                   "dati, si può stampare il modulo per il consenso al trattamento dei dati personali con il pulsante Stampa "
                   "Modulo Privacy."),
    QStringLiteral("La sezione Anamnesi Medica è pensata per memorizzare le informazioni sanitarie di base del paziente: "
                   "peso, altezza, gruppo sanguigno, ASL di appartenenza, disfunzioni articolari, protesi, handicap "
                   "psicomotori, interventi subiti, vaccinazioni, malattie infettive, altre patologie, terapie seguite, "
                   "farmaci assunti, allergie accertate e raccomandazioni mediche."),
    QStringLiteral("La sezione Analisi Cliniche mette a disposizione dei campi di testo in cui annotare gli esiti delle analisi "
                   "di laboratorio più importanti relative al paziente. Le trentadue note disponibili consentono di seguire "
                   "nel tempo l'andamento di una terapia o di una malattia e possono essere visualizzate in anteprima o "
                   "stampate con gli appositi pulsanti."),
    QStringLiteral("La sezione Prestazioni Eseguite serve a tenere traccia di ogni singolo intervento effettuato sul paziente: "
                   "per ciascuna prestazione si annotano la data, l'ora, il tipo di prestazione con il relativo esito e "
                   "l'importo pagato. Le novantasei righe disponibili sono distribuite su sei pagine, che si sfogliano con i "
                   "pulsanti Indietro e Avanti. L'elenco delle prestazioni può essere esportato in un foglio di Excel."),
    QStringLiteral("La sezione Storico Terapie è pensata per annotare le terapie seguite dal paziente, indicando per ciascuna "
                   "la data di inizio, la data di fine, il tipo di terapia e il costo complessivo. Lo storico delle terapie "
                   "può essere stampato su carta con il pulsante Stampa posto in cima alla sezione."),
    QStringLiteral("La sezione Cartella Clinica permette al medico di gestire una cartella abbinata alla scheda corrente, in cui "
                   "conservare le radiografie, le immagini acquisite allo scanner o qualsiasi altro documento riferito al "
                   "paziente. Il pulsante Apri cartella crea la cartella, se non esiste ancora, nella stessa directory in cui "
                   "è installato il software e la apre: per inserirvi i documenti basta copiarli o trascinarli al suo "
                   "interno. La cartella può essere abbinata soltanto a una scheda già salvata in archivio."),
    QStringLiteral("Per inserire una nuova scheda, è sufficiente fare clic sul pulsante Nuovo, compilare i campi di testo e "
                   "premere Salva. L'unico dato obbligatorio è il cognome del paziente: se manca, la scheda non viene "
                   "salvata. Per aggiornare una scheda già presente in archivio basta richiamarla, modificare i dati "
                   "desiderati e premere di nuovo Salva. Le schede archiviate si richiamano con la funzione di ricerca oppure "
                   "scorrendo l'archivio con le frecce, che portano alla scheda precedente, alla successiva, alla prima o "
                   "all'ultima."),
    QStringLiteral("Il pulsante Trova consente di effettuare ricerche avanzate in archivio funzionanti anche con chiave "
                   "parziale: basta digitare le prime lettere di un cognome o di un comune per ottenere l'elenco delle schede "
                   "corrispondenti. E' possibile combinare più filtri di ricerca contemporaneamente, ad esempio il cognome "
                   "e il comune di residenza, e caricare la scheda desiderata direttamente dall'elenco dei risultati. I "
                   "risultati di ciascuna ricerca possono essere stampati."),
    QStringLiteral("Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede relative allo stesso paziente, "
                   "ad esempio quando le righe delle prestazioni eseguite della prima scheda sono esaurite. La nuova scheda "
                   "conserva i dati anagrafici, l'anamnesi, le note sulle analisi cliniche e le terapie, mentre riparte con "
                   "le prestazioni e gli allegati vuoti; per archiviarla basta premere Salva. In tal caso, può essere utile "
                   "inserire il numero 2 dopo il nome del paziente nella seconda scheda, così da distinguerla a colpo "
                   "d'occhio dalla prima."),
    QStringLiteral("La funzione Allega file consente di abbinare alla scheda di ciascun paziente fino a tre file di qualsiasi "
                   "genere, come referti di altri specialisti, immagini o lettere. Per ogni allegato si può scrivere una breve "
                   "descrizione, e il file può essere aperto in qualunque momento con il pulsante Apri. I file allegati "
                   "vengono copiati in una cartella del programma, così da restare disponibili anche se l'originale viene "
                   "spostato o cancellato."),
    QStringLiteral("Appositi pulsanti consentono di controllare la validità del codice fiscale del paziente, del numero della "
                   "carta di credito, del codice IBAN e della partita IVA. Se il numero di partita IVA è esatto, il software "
                   "indicherà quale Ufficio provinciale lo ha rilasciato. Il pulsante accanto al campo E-mail avvia il "
                   "programma di posta elettronica con l'indirizzo del paziente già inserito come destinatario."),
    QStringLiteral("La scheda anagrafica di ogni singolo paziente può essere visualizzata in anteprima o stampata su carta con "
                   "i pulsanti della barra degli strumenti. L'intero archivio dei pazienti può inoltre essere esportato in "
                   "un file di Microsoft Excel, da aprire con qualsiasi programma in grado di gestire i fogli di calcolo."),

    // Price list.
    QStringLiteral("L'applicazione Tariffario Prodotti e Servizi ha lo scopo principale di facilitare la compilazione dei "
                   "preventivi e delle fatture, nei quali i prodotti e i servizi in archivio possono essere richiamati con un "
                   "clic. Per ogni voce si registrano la descrizione, il prezzo in euro, la tipologia, i tempi di consegna, "
                   "il codice articolo e il personale addetto; per la merce tenuta in magazzino, come i farmaci consegnati ai "
                   "pazienti, si annotano anche marca e modello, collocazione, giacenza, costo unitario, valore della "
                   "giacenza, fornitore e modalità di ordinazione."),
    QStringLiteral("La funzione Duplica è particolarmente utile se si vuole registrare le diverse tariffe applicate alle varie "
                   "confezioni dello stesso farmaco. La scheda duplicata riprende i dati di quella di partenza: basta "
                   "modificare la confezione e il prezzo e premere Salva per ottenere una nuova voce del tariffario."),
    QStringLiteral("Appositi pulsanti consentono di aggiornare la giacenza in magazzino aggiungendo o sottraendo una certa "
                   "quantità. Nel campo della scorta minima si indica il numero di pezzi al di sotto del quale occorre "
                   "effettuare un nuovo ordine; il pulsante contrassegnato dalla lettera S mostra l'elenco dei prodotti la "
                   "cui giacenza è scesa sotto tale soglia."),
    QStringLiteral("La funzione Trova consente di trovare un prodotto o servizio in archivio anche usando più filtri di ricerca "
                   "contemporaneamente. A ogni voce del tariffario si possono allegare fino a tre file di qualsiasi genere, "
                   "come un listino o una scheda tecnica. Ogni scheda può essere stampata e l'intero tariffario può essere "
                   "esportato in un foglio di lavoro di Microsoft Excel."),

    // Suppliers.
    QStringLiteral("L'applicazione Anagrafica Fornitori velocizza la compilazione delle schede del tariffario, che possono "
                   "importare da qui il nome del fornitore e la modalità di ordinazione di ciascun prodotto. L'archivio "
                   "funziona anche come una vera rubrica: da ogni scheda si può scrivere al fornitore per posta elettronica "
                   "e controllare il codice fiscale, la partita IVA, il numero della carta di credito e il codice IBAN."),
    QStringLiteral("Per ogni fornitore si registrano la ragione sociale, il titolare o responsabile, l'indirizzo, il pagamento "
                   "concordato, i numeri di telefono di casa, dell'ufficio e del cellulare, il fax, l'indirizzo e-mail, il "
                   "recapito preferenziale, il codice fiscale, la partita IVA, il numero della carta di credito con la sua "
                   "scadenza e il codice IBAN."),
    QStringLiteral("Nella scheda del fornitore si possono annotare anche gli articoli acquistati abitualmente, gli sconti "
                   "praticati e la modalità con cui effettuare gli ordini, oltre a eventuali note libere. Per inserire una "
                   "nuova scheda basta premere Nuovo, compilare i campi e premere Salva; una scheda già archiviata si "
                   "aggiorna allo stesso modo e si richiama con la ricerca o con le frecce di scorrimento."),
    QStringLiteral("Il pulsante Duplica permette di creare una scheda per ogni tipologia di prodotto acquistata dallo stesso "
                   "fornitore, così da ritrovarla facilmente durante la compilazione del tariffario. Dopo aver richiamato la "
                   "scheda di partenza, si preme Duplica, si modificano gli articoli e le condizioni e si preme Salva."),
    QStringLiteral("Le questioni ancora aperte con un fornitore si annotano nel relativo campo della scheda. Spuntando la "
                   "casella Da ricontattare, la scheda entra nell'elenco dei fornitori da richiamare, che si apre con il "
                   "pulsante omonimo e mostra a colpo d'occhio chi occorre ancora sentire."),
    QStringLiteral("La funzione di ricerca consente di combinare più filtri contemporaneamente: si possono cercare, ad esempio, "
                   "tutti i fornitori di una certa città oppure quelli che trattano un determinato articolo. Anche in questo "
                   "caso è sufficiente digitare soltanto una parte del testo da cercare."),
    QStringLiteral("Con la funzione Allega file si possono abbinare alla scheda di ciascun fornitore fino a tre file di "
                   "qualsiasi genere, ad esempio il listino prezzi, un catalogo o le condizioni di vendita, da aprire in "
                   "qualunque momento con un clic."),
    QStringLiteral("La scheda di ciascun fornitore può essere stampata su carta o salvata in formato PDF, mentre l'intero "
                   "archivio dei fornitori può essere esportato in un foglio di lavoro di Microsoft Excel."),

    // Drugs.
    QStringLiteral("L'applicazione Archivio Farmaci raccoglie le schede dei medicinali prescritti più spesso. I nomi dei "
                   "farmaci da inserire nelle prescrizioni vengono importati da questo archivio con appositi pulsanti, "
                   "evitando di doverli digitare ogni volta."),
    QStringLiteral("Per ogni farmaco si possono registrare il nome, la casa produttrice, il principio attivo, la composizione, "
                   "la categoria, il tipo di ricetta, il codice Minsan, la classe, la nota AIFA, il codice ATC, la forma "
                   "farmaceutica, il regime del servizio sanitario nazionale per il ticket, la durata del trattamento, il "
                   "periodo di validità, la posologia per bambini, adulti e anziani, la conservazione, la confezione, il "
                   "prezzo, le indicazioni, le controindicazioni, le interazioni, le avvertenze speciali e le note."),
    QStringLiteral("Se un farmaco tenuto nello studio sta per esaurirsi, basta spuntare la casella Da ordinare nella sua scheda: "
                   "il farmaco comparirà nell'elenco dei medicinali da ordinare, che si apre con il pulsante contrassegnato "
                   "dall'icona del telefono."),
    QStringLiteral("Il pulsante Duplica è comodo per registrare un farmaco che differisce da uno già archiviato soltanto per "
                   "alcune caratteristiche, come la confezione o il dosaggio. Si richiama la scheda esistente, si preme "
                   "Duplica, si modificano i dati che cambiano e si salva la nuova scheda."),
    QStringLiteral("La funzione Allega file consente di abbinare a ciascuna scheda documenti esterni di qualsiasi genere, come la "
                   "fotografia della confezione o il foglietto illustrativo del farmaco."),
    QStringLiteral("La funzione Trova permette di rintracciare un farmaco anche combinando più filtri di ricerca, ad esempio il "
                   "principio attivo e la casa produttrice. Ogni scheda può essere stampata e l'intero archivio dei farmaci "
                   "può essere esportato in un foglio di lavoro di Microsoft Excel."),

    // Clinical tests.
    QStringLiteral("L'applicazione Analisi Cliniche è un catalogo degli esami di laboratorio richiesti più di frequente. I nomi "
                   "degli esami da inserire nelle prescrizioni vengono importati da questo catalogo con appositi pulsanti."),
    QStringLiteral("Per ogni esame la scheda riporta il laboratorio a cui rivolgersi con indirizzo, telefoni, e-mail, orari e "
                   "referente, il nome dell'esame, i valori normali e l'unità di misura, i materiali, la procedura, i tempi "
                   "necessari, il responsabile e il costo, la preparazione che il paziente deve seguire, gli esami correlati, "
                   "i consigli utili e le note."),
    QStringLiteral("Spuntando la casella Mutuabile, l'esame viene inserito nell'elenco degli esami a carico del servizio "
                   "sanitario nazionale, che si apre con il pulsante contrassegnato dall'icona della croce rossa."),
    QStringLiteral("Il pulsante Duplica serve a registrare un esame che differisce da uno già archiviato soltanto per alcune "
                   "caratteristiche, ad esempio la sede del laboratorio. Si richiama la scheda esistente, si preme Duplica, "
                   "si modificano i dati diversi e si salva la nuova scheda."),
    QStringLiteral("Con la funzione Allega file si possono abbinare a ogni esame documenti esterni di qualsiasi genere, come un "
                   "opuscolo con le istruzioni per la preparazione da consegnare al paziente."),
    QStringLiteral("La funzione Trova consente di cercare un esame combinando più filtri, ad esempio il nome dell'esame e la città "
                   "del laboratorio. Ogni scheda può essere stampata e l'intero catalogo può essere esportato in un foglio "
                   "di lavoro di Microsoft Excel."),

    // Appointments.
    QStringLiteral("L'applicazione Gestione Appuntamenti consente di tenere sotto controllo scadenze e appuntamenti "
                   "giornalieri, mensili o annuali e di essere avvertiti al sopraggiungere della data. Oltre agli "
                   "appuntamenti dei pazienti, lo scadenzario può ricordare qualsiasi altra scadenza dello studio, come il "
                   "riordino dei prodotti in magazzino o un pagamento da effettuare."),
    QStringLiteral("Una volta entrati nella schermata per la gestione degli appuntamenti dell'anno, si può provvedere a "
                   "compilare una nuova scheda facendo clic sull'icona Nuovo. Per salvare l'appuntamento occorre indicare "
                   "almeno la data e l'ora, il numero di giorni di preavviso, il paziente, il tipo di prestazione e il medico "
                   "che la eseguirà; poi basta premere Salva."),
    QStringLiteral("Se si ha la necessità di inserire in archivio appuntamenti o scadenze che si ripeteranno nel corso "
                   "dell'anno, il pulsante Duplica evita di ripetere ogni volta gli stessi dati: la nuova scheda conserva "
                   "tutte le informazioni di quella di partenza tranne la data e l'ora, che vanno indicate prima di salvare."),
    QStringLiteral("I dati anagrafici del paziente abbinato ad una scadenza o appuntamento non vanno digitati a mano: con il "
                   "pulsante Importa dati si sceglie il paziente dall'archivio e i suoi dati vengono copiati nella scheda."),
    QStringLiteral("Per ogni scadenza o appuntamento è possibile stabilire con quanti giorni di anticipo si desidera essere "
                   "avvisati. All'apertura dello scadenzario un messaggio visivo e un segnale sonoro annunciano gli "
                   "appuntamenti imminenti, il cui elenco si ottiene premendo OK. Il calendario, con i pulsanti posti sotto "
                   "di esso, mostra invece gli appuntamenti del giorno o del mese selezionato."),
    QStringLiteral("La casella Appuntamento da confermare va spuntata quando occorre ancora contattare il paziente per avere "
                   "conferma della visita: il pulsante Da confermare elenca questi appuntamenti insieme ai numeri di "
                   "telefono dei pazienti. Il pulsante Invia, accanto al campo dell'indirizzo e-mail, prepara un messaggio di "
                   "promemoria da spedire al paziente."),
    QStringLiteral("E' buona norma aggiornare lo scadenzario degli appuntamenti ogni volta che viene effettuata una prestazione "
                   "medica, spuntando la casella Prestazione effettuata. Il pulsante Da effettuare elenca "
                   "le prestazioni ancora da eseguire; per aggiornarne una, la si rintraccia con Trova, la si carica con un "
                   "doppio clic sull'elenco e la si salva dopo aver spuntato la casella."),
    QStringLiteral("E' possibile salvare un numero illimitato di scadenze o appuntamenti per ciascun giorno. Gli elenchi li "
                   "mostrano sempre in ordine di data e di ora, indipendentemente dall'ordine in cui sono stati inseriti, e "
                   "il pulsante Effettuate raccoglie lo storico delle prestazioni già eseguite."),
    QStringLiteral("Nello scadenzario è disponibile una funzione di ricerca avanzata che consente di combinare più criteri "
                   "contemporaneamente, ad esempio il paziente, il tipo di prestazione e il medico, per ritrovare in un "
                   "attimo qualsiasi appuntamento."),
    QStringLiteral("Il pulsante Esporta archivio consente di esportare tutte le scadenze e gli appuntamenti in archivio in un "
                   "foglio di lavoro di Microsoft Excel, creando in tempo reale un file in formato XLS che può essere aperto "
                   "con qualsiasi programma per fogli di calcolo."),

    // Medical reports.
    QStringLiteral("La funzione Trova consente di recuperare un referto medico in archivio anche usando più filtri di ricerca "
                   "contemporaneamente. Ogni referto può essere stampato e l'intero archivio può essere esportato "
                   "in un foglio di lavoro di Microsoft Excel."),
    QStringLiteral("L'applicazione Emissione Referti è studiata per la stesura del referto medico da rilasciare al paziente al "
                   "termine di una prestazione. I referti sono conservati in archivi annuali e ricevono una numerazione "
                   "progressiva, il cui numero di partenza può essere modificato con il pulsante contrassegnato dalla lettera "
                   "N. Per inserire un nuovo referto basta premere Nuovo, compilare i campi e premere Salva."),
    QStringLiteral("Nel referto vanno inseriti i dati anagrafici del paziente, il numero della tessera sanitaria e l'ASL, il "
                   "riferimento della richiesta, il medico richiedente, il tipo di prestazione, la data, l'ora di inizio e di "
                   "fine, il medico refertante, i sintomi riscontrati, il testo del referto, gli esami richiesti, la terapia "
                   "consigliata, i farmaci prescritti e le conclusioni diagnostiche."),
    QStringLiteral("Le informazioni anagrafiche relative all'assistito possono essere attinte dall'archivio dei pazienti con il "
                   "pulsante posto a destra del campo del nome, senza doverle digitare di nuovo. Un ulteriore pulsante "
                   "consente di verificare la correttezza del codice fiscale."),
    QStringLiteral("E' possibile indicare le informazioni relative al proprio studio medico, che compaiono come intestazione in "
                   "cima al documento RTF del referto e restano memorizzate nei rispettivi campi anche dopo la chiusura della "
                   "finestra. Il documento RTF può essere ritoccato con un qualsiasi programma di videoscrittura prima della "
                   "stampa."),
    QStringLiteral("Alla scheda di ciascun referto è possibile allegare file esterni, come le immagini di un'ecografia o di una "
                   "radiografia, da aprire in qualunque momento con un clic."),
    QStringLiteral("Se un referto dovesse riguardare un caso di emergenza, basta spuntare la casella Emergenza: il referto "
                   "entrerà nell'elenco dei casi urgenti, che si apre con il pulsante contrassegnato dall'icona "
                   "dell'ambulanza. L'intero archivio dei referti può essere esportato in un file di Microsoft Excel."),

    // Prescriptions.
    QStringLiteral("L'applicazione Emissione Prescrizioni consente di emettere prescrizioni per il paziente riferite a farmaci "
                   "o a esami medici. Le prescrizioni sono conservate in archivi annuali con una numerazione progressiva, il "
                   "cui numero di partenza si imposta con il pulsante contrassegnato dalla lettera N. Per emettere una nuova "
                   "prescrizione basta premere Nuovo, compilare i campi e premere Salva."),
    QStringLiteral("Nella prescrizione vanno inseriti i dati anagrafici del paziente, il numero della tessera sanitaria, l'ASL, "
                   "l'indirizzo, l'eventuale esenzione, il medico, la data e il luogo, il tipo di prescrizione, la priorità e "
                   "il quesito diagnostico."),
    QStringLiteral("Le informazioni anagrafiche relative all'assistito possono essere importate dall'archivio dei pazienti con "
                   "il pulsante accanto al nome del paziente, mentre un secondo pulsante permette di controllare il codice "
                   "fiscale."),
    QStringLiteral("I nomi dei farmaci o degli esami di laboratorio da prescrivere possono essere digitati sul momento oppure "
                   "importati dall'archivio dei farmaci e dal catalogo delle analisi cliniche con i due pulsanti posti a "
                   "destra di ciascun campo della colonna Prescrizione. Per ogni riga si possono indicare anche la quantità e "
                   "una nota."),
    QStringLiteral("E' possibile inserire il logo e le informazioni relative al proprio studio medico, che vengono stampati in "
                   "cima alla prescrizione e restano memorizzati nei rispettivi campi anche dopo la chiusura della finestra."),
    QStringLiteral("Alla scheda di ciascuna prescrizione è possibile allegare file esterni di qualsiasi genere. L'intero "
                   "archivio delle prescrizioni può inoltre essere esportato in un file di Microsoft Excel."),

    // Quotes and pro-forma invoices.
    QStringLiteral("Velkaro 3.0 dispone di ambienti di lavoro per la compilazione e la stampa (su carta o su file PDF) di "
                   "preventivi e di fatture proforma. I dati del paziente e le voci del tariffario possono essere importati "
                   "con un clic. Si ricordi che preventivi e fatture proforma non hanno valore fiscale: al momento del "
                   "pagamento da parte del cliente occorre emettere la fattura elettronica."),
    QStringLiteral("E' possibile utilizzare un logo personalizzato, che viene stampato anche sulle prescrizioni, e stabilire il "
                   "numero da cui far partire la numerazione automatica dei documenti. Il programma calcola da sé i totali e "
                   "l'IVA, offre per ogni articolo la casella per le operazioni esenti e gestisce gli importi con la "
                   "precisione di quattro cifre decimali."),
    QStringLiteral("Le informazioni riguardanti il proprio studio medico sono salvate in automatico alla chiusura della "
                   "schermata di lavoro. In questo modo si ritrovano già compilate al documento successivo. Nella "
                   "finestra delle fatture proforma un apposito pulsante consente di riprendere tutti i dati di un "
                   "preventivo emesso in precedenza."),
    QStringLiteral("Per inserire un nuovo documento in archivio bisogna fare clic sul pulsante Nuovo, compilare i campi e premere "
                   "Salva. Quando si crea un nuovo documento, il software attribuisce al documento un numero che tiene conto "
                   "di quanti preventivi o fatture proforma sono già presenti in archivio, partendo da 1 se l'archivio è "
                   "vuoto. Se si desidera partire da un numero più alto, lo si imposta con il pulsante della numerazione; un "
                   "documento già archiviato può essere richiamato, modificato e salvato di nuovo."),
    QStringLiteral("E' possibile numerare i documenti adottando la semplice numerazione progressiva annuale oppure indicando "
                   "anche l'anno di emissione. I documenti riportano sia la partita IVA sia il codice fiscale, e in calce "
                   "alla stampa compare una nota sull'utilizzo dei dati del cliente nel rispetto della normativa sulla "
                   "privacy. Anche in questo caso si ricorda che i documenti emessi non hanno valore fiscale."),
    QStringLiteral("Il calcolo del totale del documento e dell'ammontare dell'IVA in base all'aliquota specificata è "
                   "un'operazione effettuata automaticamente dal programma. Tutti gli importi sono calcolati in euro con "
                   "supporto fino a quattro cifre dopo la virgola e arrotondamento del totale ai due centesimi. La casella "
                   "IVA esente va spuntata per le prestazioni sanitarie esenti ai sensi dell'art. 10 n. 18 del DPR 633/1972; "
                   "un apposito elenco raccoglie i documenti a cui è stata applicata l'IVA, e per ogni articolo si può "
                   "indicare una percentuale di sconto."),
    QStringLiteral("La funzione Trova permette di ottenere riepiloghi dei preventivi e delle fatture proforma utilizzando più "
                   "criteri di ricerca contemporaneamente. Si possono cercare, ad esempio, i documenti di un giorno, di "
                   "un paziente o di un comune. Per le fatture proforma sono disponibili inoltre i riepiloghi mensili, "
                   "trimestrali e annuali, con il totale dell'imponibile, dell'imposta, delle operazioni esenti e della "
                   "somma incassata."),

    // Statistics.
    QStringLiteral("L'applicazione Statistiche fatture proforma emesse consente di visualizzare e stampare grafici statistici "
                   "sulle entrate mensili in base alle fatture proforma emesse nell'anno solare selezionato. L'utente può "
                   "scegliere fra il grafico a torta e quello a barre tridimensionali; le entrate di ciascun mese sono "
                   "mostrate al lordo dell'IVA, con i totali arrotondati all'euro."),

    // Access and use.
    QStringLiteral("L'accesso al software è protetto da una password aggiornabile dall'utente che può essere cambiata tutte le "
                   "volte che si desidera. Per il primo accesso al programma, bisogna utilizzare la parola chiave "
                   "\"bromweldipsock\" (scritta senza le virgolette)."),
    QStringLiteral("Velkaro 3.0 può essere utilizzato anche su chiavetta USB. A tal fine, basta copiare la cartella del "
                   "programma su pen-drive e fare doppio clic sull'icona dell'applicazione per eseguirla. La copia della "
                   "cartella su dispositivo esterno è anche il metodo più veloce per effettuare il backup di tutti gli "
                   "archivi."),
    QStringLiteral("Velkaro 3.0 è stato progettato per essere semplice e intuitivo: bastano pochi minuti per prendere "
                   "confidenza con le sue funzioni, e la guida di ciascuna area di lavoro, sempre a portata di clic, "
                   "accompagna l'utente in ogni operazione."),
  };
}

}  // namespace shell
