/*
 * Checks the general help text that shell::generalHelpTitle and shell::generalHelpParagraphs
 * return. The title must match, and there must be exactly 72 paragraphs. The password and USB
 * paragraphs must match word for word. Given sentences and openings must appear in the right
 * paragraphs. Each paragraph must be shaped so that joining with an empty line and splitting again
 * gives the same list. The last test catches accented letters that arrive mis-decoded. Each test
 * calls generalHelpParagraphs afresh, so no state passes between tests except the constant
 * separator.
 */
#include "shell/helptext.h"

#include <gtest/gtest.h>

namespace {

// CR LF twice, which is one empty line under Windows line endings. The join test below rejects any
// CR or LF inside a paragraph, so this separator can only appear between paragraphs.
const QString kSeparator = QStringLiteral("\r\n\r\n");

// Every test below relies on the count of 72. The 0-based indexes 69 and 70 and the 1-based
// numbers up to 69 only point at the intended paragraphs while the list keeps this length and
// order.
TEST(GeneralHelp, TitleAndParagraphCount) {
  EXPECT_EQ(shell::generalHelpTitle(), QStringLiteral("Uno sguardo a Velkaro 3.0."));
  EXPECT_EQ(shell::generalHelpParagraphs().size(), 72);
}

TEST(GeneralHelp, PasswordAndUsbParagraphsAreWordForWord) {
  const QStringList p = shell::generalHelpParagraphs();
  // ASSERT rather than EXPECT stops the test before p.at(69) and p.at(70) can be read from a
  // shorter list. Index 69 is third from last only because 72 - 3 = 69.
  ASSERT_EQ(p.size(), 72);
  // Third from last: the password, with the first-access word between straight double quotes.
  EXPECT_EQ(p.at(69),
            QStringLiteral("L'accesso al software \u00e8 protetto da una password aggiornabile dall'utente che pu\u00f2 essere "
                           "cambiata tutte le volte che si desidera. Per il primo accesso al programma, bisogna utilizzare la "
                           "parola chiave \"bromweldipsock\" (scritta senza le virgolette)."));
  // Second from last: use from a USB key and backup.
  EXPECT_EQ(p.at(70),
            QStringLiteral("Velkaro 3.0 pu\u00f2 essere utilizzato anche su chiavetta USB. A tal fine, basta copiare la "
                           "cartella del programma su pen-drive e fare doppio clic sull'icona dell'applicazione per "
                           "eseguirla. La copia della cartella su dispositivo esterno \u00e8 anche il metodo pi\u00f9 veloce per "
                           "effettuare il backup di tutti gli archivi."));
}

// Checks containment, not equality, so each sentence may sit anywhere inside its paragraph. The
// fragment for paragraph 11 has no closing period, so it also matches a sentence that runs on.
TEST(GeneralHelp, RequiredSentencesStandInTheirParagraphs) {
  struct Case {
    int number;  // 1-based, as the paragraphs are counted on screen
    QString sentence;
  };
  // The cases are not in order, and they need not be, because each one is checked on its own.
  // Numbers 46, 65 and 67 are the same three that texts_test checks against the text the help
  // window actually shows.
  const Case cases[] = {
      {46, QStringLiteral("E' possibile salvare un numero illimitato di scadenze o appuntamenti per ciascun giorno.")},
      {65, QStringLiteral("il software attribuisce al documento un numero che tiene conto di quanti preventivi o fatture "
                          "proforma sono gi\u00e0 presenti in archivio, partendo da 1 se l'archivio \u00e8 vuoto.")},
      {67, QStringLiteral("Tutti gli importi sono calcolati in euro con supporto fino a quattro cifre dopo la virgola e "
                          "arrotondamento del totale ai due centesimi.")},
      {6, QStringLiteral("L'elenco delle prestazioni pu\u00f2 essere esportato in un foglio di Excel.")},
      {10, QStringLiteral("I risultati di ciascuna ricerca possono essere stampati.")},
      {11, QStringLiteral("In tal caso, pu\u00f2 essere utile inserire il numero 2 dopo il nome")},
      {13, QStringLiteral("Se il numero di partita IVA \u00e8 esatto, il software indicher\u00e0 quale Ufficio provinciale lo ha "
                          "rilasciato.")},
  };
  const QStringList p = shell::generalHelpParagraphs();
  // As in the test above, the assert keeps c.number - 1 inside the list for any number up to 72.
  ASSERT_EQ(p.size(), 72);
  for (const Case& c : cases) {
    // Tags any failure with the 1-based number, so the failing case can be found without redoing
    // the index arithmetic.
    SCOPED_TRACE(c.number);
    // Subtracting one turns the on-screen count into the list index; case 46 reads p.at(45). The
    // whole paragraph is printed on failure so its actual wording can be compared.
    EXPECT_TRUE(p.at(c.number - 1).contains(c.sentence)) << p.at(c.number - 1).toStdString();
  }
}

// Each area's paragraphs open as that area's own help does, so that the general help and the
// area help read alike and stay in the same order.
TEST(GeneralHelp, ParagraphsOpenWithTheirAreaWording) {
  struct Case {
    int number;
    QString opening;
  };
  // Paragraphs 2 to 18 and 39 to 69 are covered here, while 1, 19 to 38 and 70 to 72 get no
  // opening check. Cases 6, 10, 11, 13, 46, 65 and 67 also appear in the previous test, so those
  // paragraphs must both start with the opening given here and contain the sentence given there.
  const Case cases[] = {
      {2, QStringLiteral("L'applicazione Archivio Pazienti permette di memorizzare non solo i dati anagrafici di ciascun "
                         "assistito ma anche l'ASL di provenienza, il codice del servizio sanitario nazionale, la situazione "
                         "dei pagamenti effettuati o in sospeso e un'articolata cartella clinica in cui riportare patologie, "
                         "malattie pregresse, allergie, anamnesi, vaccinazioni, visite mediche, esami, interventi, terapie e "
                         "farmaci assunti.")},
      {3, QStringLiteral("In particolare, la sezione Informazioni Anagrafiche permette di registrare i dati di ciascun paziente")},
      {4, QStringLiteral("La sezione Anamnesi Medica \u00e8 pensata per memorizzare")},
      {5, QStringLiteral("La sezione Analisi Cliniche mette a disposizione dei campi di testo")},
      {6, QStringLiteral("La sezione Prestazioni Eseguite serve a tenere traccia di ogni singolo intervento")},
      {7, QStringLiteral("La sezione Storico Terapie \u00e8 pensata per annotare")},
      {8, QStringLiteral("La sezione Cartella Clinica permette al medico di gestire una cartella abbinata alla scheda corrente")},
      {9, QStringLiteral("Per inserire una nuova scheda, \u00e8 sufficiente fare clic sul pulsante Nuovo, compilare i campi di "
                         "testo e premere Salva.")},
      {10, QStringLiteral("Il pulsante Trova consente di effettuare ricerche avanzate in archivio funzionanti anche con chiave "
                          "parziale")},
      {11, QStringLiteral("Il pulsante Duplica \u00e8 utile se si ha bisogno di registrare due o pi\u00f9 schede relative allo "
                          "stesso paziente")},
      {12, QStringLiteral("La funzione Allega file consente di abbinare alla scheda di ciascun paziente fino a tre file di "
                          "qualsiasi genere")},
      {13, QStringLiteral("Appositi pulsanti consentono di controllare la validit\u00e0 del codice fiscale del paziente")},
      {14, QStringLiteral("La scheda anagrafica di ogni singolo paziente pu\u00f2 essere visualizzata in anteprima o stampata su "
                          "carta")},
      {15, QStringLiteral("L'applicazione Tariffario Prodotti e Servizi ha lo scopo principale di facilitare la compilazione "
                          "dei preventivi e delle fatture")},
      {16, QStringLiteral("La funzione Duplica \u00e8 particolarmente utile se si vuole registrare le diverse tariffe applicate "
                          "alle varie confezioni dello stesso farmaco.")},
      {17, QStringLiteral("Appositi pulsanti consentono di aggiornare la giacenza in magazzino aggiungendo o sottraendo una "
                          "certa quantit\u00e0.")},
      {18, QStringLiteral("La funzione Trova consente di trovare un prodotto o servizio in archivio anche usando pi\u00f9 filtri "
                          "di ricerca contemporaneamente.")},
      {39, QStringLiteral("L'applicazione Gestione Appuntamenti consente di tenere sotto controllo scadenze e appuntamenti "
                          "giornalieri, mensili o annuali e di essere avvertiti al sopraggiungere della data.")},
      {40, QStringLiteral("Una volta entrati nella schermata per la gestione degli appuntamenti dell'anno, si pu\u00f2 "
                          "provvedere a compilare una nuova scheda facendo clic sull'icona Nuovo.")},
      {41, QStringLiteral("Se si ha la necessit\u00e0 di inserire in archivio appuntamenti o scadenze che si ripeteranno nel "
                          "corso dell'anno")},
      {42, QStringLiteral("I dati anagrafici del paziente abbinato ad una scadenza o appuntamento")},
      {43, QStringLiteral("Per ogni scadenza o appuntamento \u00e8 possibile stabilire con quanti giorni di anticipo si "
                          "desidera essere avvisati.")},
      {44, QStringLiteral("La casella Appuntamento da confermare va spuntata")},
      {45, QStringLiteral("E' buona norma aggiornare lo scadenzario degli appuntamenti ogni volta che viene effettuata una "
                          "prestazione medica")},
      {46, QStringLiteral("E' possibile salvare un numero illimitato di scadenze o appuntamenti per ciascun giorno.")},
      {47, QStringLiteral("Nello scadenzario \u00e8 disponibile una funzione di ricerca avanzata")},
      {48, QStringLiteral("Il pulsante Esporta archivio consente di esportare tutte le scadenze e gli appuntamenti in archivio "
                          "in un foglio di lavoro di Microsoft Excel")},
      {49, QStringLiteral("La funzione Trova consente di recuperare un referto medico in archivio anche usando pi\u00f9 filtri di "
                          "ricerca contemporaneamente.")},
      {50, QStringLiteral("L'applicazione Emissione Referti \u00e8 studiata per la stesura del referto medico da rilasciare al "
                          "paziente al termine di una prestazione.")},
      {51, QStringLiteral("Nel referto vanno inseriti i dati anagrafici del paziente")},
      {52, QStringLiteral("Le informazioni anagrafiche relative all'assistito possono essere attinte dall'archivio dei pazienti")},
      {53, QStringLiteral("E' possibile indicare le informazioni")},
      {54, QStringLiteral("Alla scheda di ciascun referto \u00e8 possibile allegare file esterni")},
      {55, QStringLiteral("Se un referto dovesse riguardare un caso di emergenza")},
      {56, QStringLiteral("L'applicazione Emissione Prescrizioni consente di emettere prescrizioni per il paziente riferite a "
                          "farmaci o a esami medici.")},
      {57, QStringLiteral("Nella prescrizione vanno inseriti i dati anagrafici del paziente,")},
      {58, QStringLiteral("Le informazioni anagrafiche relative all'assistito possono essere importate dall'archivio dei "
                          "pazienti")},
      {59, QStringLiteral("I nomi dei farmaci o degli esami di laboratorio da prescrivere possono essere digitati sul momento")},
      {60, QStringLiteral("E' possibile inserire il logo e le informazioni relative al proprio studio medico")},
      {61, QStringLiteral("Alla scheda di ciascuna prescrizione \u00e8 possibile allegare file esterni")},
      {62, QStringLiteral("Velkaro 3.0 dispone di ambienti di lavoro per la compilazione e la stampa (su carta o su file PDF) "
                          "di preventivi e di fatture proforma.")},
      {63, QStringLiteral("E' possibile utilizzare un logo personalizzato")},
      {64, QStringLiteral("Le informazioni riguardanti il proprio studio medico sono salvate in automatico alla chiusura della "
                          "schermata di lavoro.")},
      {65, QStringLiteral("Per inserire un nuovo documento in archivio bisogna fare clic sul pulsante Nuovo")},
      {66, QStringLiteral("E' possibile numerare i documenti adottando la semplice numerazione progressiva annuale oppure "
                          "indicando anche l'anno di emissione.")},
      {67, QStringLiteral("Il calcolo del totale del documento e dell'ammontare dell'IVA in base all'aliquota specificata \u00e8 "
                          "un'operazione effettuata automaticamente dal programma.")},
      {68, QStringLiteral("La funzione Trova permette di ottenere riepiloghi dei preventivi e delle fatture proforma "
                          "utilizzando pi\u00f9 criteri di ricerca contemporaneamente.")},
      {69, QStringLiteral("L'applicazione Statistiche fatture proforma emesse consente di visualizzare e stampare grafici "
                          "statistici")},
  };
  const QStringList p = shell::generalHelpParagraphs();
  // The same range guard: no case number is above 72.
  ASSERT_EQ(p.size(), 72);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // A prefix match only, so the rest of each paragraph may change freely.
    EXPECT_TRUE(p.at(c.number - 1).startsWith(c.opening)) << p.at(c.number - 1).toStdString();
  }
}

// The help window joins the paragraphs with an empty line; the joined text must split back
// into the same 72 paragraphs, with nothing before the first or after the last.
TEST(GeneralHelp, ParagraphsJoinIntoSeparableText) {
  // There is no size assert here, so the shape checks apply to however many paragraphs the
  // function returns.
  const QStringList p = shell::generalHelpParagraphs();
  for (qsizetype i = 0; i < p.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const QString& t = p.at(i);
    // Rejects empty or whitespace-only paragraphs, which would show as extra empty lines between
    // paragraphs.
    EXPECT_FALSE(t.trimmed().isEmpty());
    // A line break inside a paragraph breaks the round trip. For example, "x\r\n" joined to "y"
    // gives "x\r\n\r\n\r\ny", which splits into "x" and "\r\ny".
    EXPECT_FALSE(t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')));
    // Equality with the trimmed form means no leading or trailing whitespace. The separator then
    // sits directly between one paragraph's period and the next one's first letter.
    EXPECT_EQ(t, t.trimmed()) << "blank at the start or end";
    // Two blanks in a row are refused anywhere in the paragraph, not only at its ends.
    EXPECT_FALSE(t.contains(QStringLiteral("  "))) << "double blank";
    // A paragraph is a few sentences, each closed.
    EXPECT_TRUE(t.endsWith(QLatin1Char('.'))) << t.toStdString();
  }
  // Given the checks above, splitting the joined text must give back exactly the same list, in
  // order, with no empty entries.
  const QString joined = p.join(kSeparator);
  EXPECT_EQ(joined.split(kSeparator), p);
  // Because every paragraph is trimmed, the joined text starts with a letter and ends with a
  // period. No separator may leak onto either end.
  EXPECT_FALSE(joined.startsWith(QLatin1Char('\r')));
  EXPECT_FALSE(joined.endsWith(QLatin1Char('\n')));
}

// Accented letters must arrive as single characters, not as the bytes of their UTF-8 form.
TEST(GeneralHelp, AccentedLettersSurvive) {
  const QStringList p = shell::generalHelpParagraphs();
  // A total over all paragraphs, checked against a minimum at the end.
  int accented = 0;
  for (qsizetype i = 0; i < p.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const QString& t = p.at(i);
    // U+FFFD is the replacement character that QString::fromUtf8 puts in place of invalid byte
    // sequences.
    EXPECT_FALSE(t.contains(QChar(0xFFFD)));
    // Every accent allowed below is encoded in UTF-8 with the lead byte 0xC3, which Latin-1 reads
    // as U+00C3. For example, "è" (C3 A8) would show up as "Ã¨".
    EXPECT_FALSE(t.contains(QChar(0x00C3))) << "UTF-8 read as Latin-1";
    for (QChar c : t) {
      // Any code unit at or above 0x80 must be one of the six lower-case accented vowels à è é ì ò
      // ù. Accented capitals, typographic quotes or dashes fail here.
      if (c.unicode() >= 0x80) {
        EXPECT_TRUE(QStringLiteral("\u00e0\u00e8\u00e9\u00ec\u00f2\u00f9").contains(c))
            << "unexpected character U+" << std::hex << int(c.unicode());
        ++accented;
      }
    }
  }
  // Requires more than 50 accented letters in all. A text whose accents were all replaced by plain
  // letters with apostrophes would pass every other check and fail only here.
  EXPECT_GT(accented, 50);
}

}  // namespace
