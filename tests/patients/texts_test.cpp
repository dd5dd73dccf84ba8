// The words of the patient area as the user must read them, written out here and checked on
// the real windows: the patient window's caption, ready text, titles, buttons, captions,
// status hints and messages, and what its satellites show and write (search, export of the
// archive and of the services, privacy consent, printouts, help).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <functional>

#include "common/programfolder.h"
#include "domain/patients/patientrecord.h"
#include "patients/patientwindows.h"
#include "shell/tfrmavvio.h"
#include "tests/support/boxes.h"
#include "tests/support/controltexts.h"
#include "tests/support/listwindowtexts.h"
#include "tests/support/records.h"
#include "tests/support/shellfixture.h"

namespace {

using platform::Answer;
using testing_support::box;
using testing_support::boxesShown;
using testing_support::ControlText;
using testing_support::ExportWindowShown;
using testing_support::ListWindowShown;
using testing_support::hasLabel;
using testing_support::hintOf;
using testing_support::shownAndExpected;
using testing_support::showExportWindow;
using testing_support::showListWindow;
using testing_support::shownText;

// Converts a UTF-8 literal; the expected texts contain accented letters such as "à" and "ì" that
// fromLatin1 would turn into two wrong characters. Control names stay ASCII and go through
// fromLatin1.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Shared by the command test, where it appears in an "errore" box, and by the search test, where
// the same text appears in a "messaggio" box. Its breaks are "\n\r\n\r", while the question boxes
// use "\r\n\r\n", so a box matches only if the window writes exactly this order.
const char* const kArchiveMessage =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.";

// The date as the printouts stamp it: day and month with two digits and the year with four, joined
// by slashes.
QString today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

class PatientTexts : public testing_support::RegistryTest {
public:
  // Registers the startup window and the patient window, shows the patient window as the start
  // window, and makes it the active window. The tests reach every control through w by object
  // name, read what the windows showed and asked from modal, and read the files written in the
  // program folder from folder.
  PatientTexts() {
    add<TfrmAvvio>();
    w = add<TfrmPazienti>();
    platform::showStartupWindow(QStringLiteral("frmPazienti"));
    // The active window receives the keyboard input that type() sends to the patient fields, so
    // this must follow the window being shown.
    QApplication::setActiveWindow(w);
  }

  // EXPECT_TRUE rather than ASSERT_TRUE, so an unknown name fails the test but still returns null.
  // set() skips a null edit; type() receives it as it is.
  QLineEdit* edit(const char* name) const {
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_TRUE(e) << name;
    return e;
  }
  // setText emits textChanged but not textEdited, so anything the window does only on user edits
  // is not triggered by this helper.
  void set(const char* name, const char* text) {
    if (QLineEdit* e = edit(name)) e->setText(u(text));
  }
  // Static so the dialog scripts can click inside a dialog as well as in the patient window. An
  // ASSERT here returns only from click(); the calling test goes on after a missing button.
  static void click(QWidget* window, const char* name) {
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(b) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void click(const char* name) { click(w, name); }
  // The section tab as the user clicks it: 1 personal data ... 6 folder.
  void section(int k) {
    // k runs from 1 to 6 and picks tabs[k - 1]; for example section(4) clicks cmdPrestazioni. No
    // other value is checked, so callers must stay in that range.
    static const char* const tabs[] = {"cmdAnagrafe",    "cmdAnamnesi", "cmdDentale",
                                       "cmdPrestazioni", "cmdTerapie",  "cmdLastre"};
    click(tabs[k - 1]);
  }
  // Runs `script` on the next modal window while it is shown.
  void onNextDialog(const std::function<void(QDialog&)>& script) {
    // The script is copied into the handler, so a temporary std::function may be passed. The
    // dialog's result after the script, accepted, rejected or still 0, becomes what the modal
    // returns. Callers capture locals by reference, which is fine because the dialog runs inside
    // the same test body.
    modal.onDialog([script](QDialog& d) {
      script(d);
      return d.result();
    });
  }

  // Turns the archive into a folder: it can no longer be opened.
  void breakArchive() {
    // The file is removed first because mkdir fails when a file of that name already exists;
    // afterwards any attempt to open the archive finds a directory instead.
    QFile::remove(folder.path(QStringLiteral("Pazienti.pro")));
    QDir(folder.path()).mkdir(QStringLiteral("Pazienti.pro"));
  }

  // Set once in the constructor and never null while a test runs.
  QWidget* w;
};

TEST_F(PatientTexts, TheWindowShowsItsCaptionReadyTextTitlesAndButtons) {
  // Each entry pairs a control's object name with its expected text; the empty name stands for the
  // window's own caption. lblPosizione is expected to be empty on a fresh window.
  const ControlText texts[] = {
      {"", " Velkaro 3.0 - Archivio Pazienti"},
      {"panInfo", "Pronto per archiviare una nuova scheda..."},
      {"lblPosizione", ""},
      {"lblPagPrest", "pag. 1 / 6"},
      {"lblTitoloSez01", "INFORMAZIONI ANAGRAFICHE"},
      {"lblTitoloSez02", "ANAMNESI MEDICA"},
      {"lblTitoloSez03", "ANALISI CLINICHE"},
      {"lblTitoloSez04", "PRESTAZIONI ESEGUITE"},
      {"lblTitoloSez05", "STORICO TERAPIE"},
      {"lblTitoloSez06", "CARTELLA CLINICA"},
      {"btnPrivacy", "Stampa Modulo Privacy"},
      {"btnAnteprimaDentale", "Anteprima"},
      {"btnStampaDentale", "Stampa"},
      {"btnEsportaPrest", "Esporta"},
      {"btnIndietroPrest", "<<  Indietro"},
      {"btnAvantiPrest", "Avanti  >>"},
      {"btnStampaTerapie", "Stampa"},
      {"btnCartella", "Apri cartella"},
  };
  // Whole lists are compared, so a single failure shows every mismatching control at once instead
  // of stopping at the first.
  const auto [shown, expected] = shownAndExpected(w, texts);
  EXPECT_EQ(shown, expected);

  // The titles carry the patient's surname and name while they are typed.
  type(edit("txtCognome"), QStringLiteral("Rossi"));
  type(edit("txtNome"), QStringLiteral("Mario"));
  const ControlText titled[] = {
      {"lblTitoloSez01", "INFORMAZIONI ANAGRAFICHE - Rossi Mario"},
      {"lblTitoloSez02", "ANAMNESI MEDICA - Rossi Mario"},
      {"lblTitoloSez03", "ANALISI CLINICHE - Rossi Mario"},
      {"lblTitoloSez04", "PRESTAZIONI ESEGUITE - Rossi Mario"},
      {"lblTitoloSez05", "STORICO TERAPIE - Rossi Mario"},
      {"lblTitoloSez06", "CARTELLA CLINICA - Rossi Mario"},
  };
  const auto [titles, expectedTitles] = shownAndExpected(w, titled);
  EXPECT_EQ(titles, expectedTitles);

  // The pager names each page of the services.
  section(4);
  // The pager starts at "pag. 1 / 6" (checked above); five clicks of Avanti pass through pages 2
  // to 6, and the text is read after each click.
  QStringList pages;
  for (int i = 0; i < 5; ++i) {
    click("btnAvantiPrest");
    pages << shownText(w, "lblPagPrest");
  }
  EXPECT_EQ(pages, (QStringList{QStringLiteral("pag. 2 / 6"), QStringLiteral("pag. 3 / 6"), QStringLiteral("pag. 4 / 6"),
                                QStringLiteral("pag. 5 / 6"), QStringLiteral("pag. 6 / 6")}));
}

// hasLabel is asked for each caption text on the whole window, not for a named control, so only
// the words are checked. "1." and "32." are the first and last numbered fields, matching "1) " and
// "32) " in the clinical-analyses printout below.
TEST_F(PatientTexts, EveryFieldStandsUnderItsCaptionAndTheSectionsCarryTheirLines) {
  const char* const captions[] = {
      // Personal data.
      "Cognome:", "Nome:", "Codice fiscale:", "Sesso:", "Data di nascita:", "Comune di nascita:", "Prov.",
      "Partita IVA:", "Via e numero civico:", "CAP:", "Comune di residenza:", "Tel. casa:", "Tel. ufficio:",
      "Tel. cellulare:", "Fax:", "Recapito preferenziale:", "E-mail:", "Giorni e orari preferiti per appuntamenti:",
      "IBAN:", "Intestatario C/C:", "Professione:", "Carta di credito n.", "Scadenza:", "Modalità di pagamento:",
      "Medico:", "Tessera sanitaria n.", "Note:", "Titolare trattamento dati:",
      // Anamnesis.
      "Peso:", "Altezza:", "Gruppo sanguigno:", "ASL:", "Disfunzioni articolari:", "Protesi:", "Handicap psicomotori:",
      "Interventi subiti:", "Vaccinazioni:", "Malattie infettive:", "Altre patologie:", "Terapie seguite:",
      "Farmaci assunti:", "Allergie accertate:", "Raccomandazioni mediche:",
      // The notes, the services and the therapies.
      "1.", "32.", "Data:", "Ora:", "Prestazione eseguita ed esito:", "Importo:", "Data inizio:", "Data fine:",
      "Terapia:", "Costo:",
      // Lines of their own.
      "Utilizzare i campi di testo per annotare gli esiti delle analisi cliniche più importanti relative al paziente.",
      "P.S. Indicare la data di ogni prestazione nel formato gg/mm/aaaa e l'ora nel formato hh:mm.",
  };
  // Missing captions are gathered and compared with an empty list, so a failure names every absent
  // caption together.
  QStringList missing;
  for (const char* caption : captions)
    if (!hasLabel(w, u(caption))) missing << u(caption);
  EXPECT_EQ(missing, QStringList{});
}

// Each shown and expected entry is written as "control = hint", so a mismatch in the list diff
// names the control it belongs to.
TEST_F(PatientTexts, EachButtonWritesItsHintIntoTheStatusText) {
  const ControlText hints[] = {
      {"cmdNuovo", "Predisponi la schermata per l'inserimento di una nuova scheda."},
      {"cmdDuplica", "Predisponi la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
      {"cmdSalva", "Salva la scheda corrente in archivio."},
      {"cmdTrova", "Trova una scheda in archivio."},
      {"cmdFile", "Allega file alla scheda corrente."},
      {"cmdAnteprima", "Visualizza l'anteprima di stampa della scheda corrente."},
      {"cmdStampa", "Stampa la scheda corrente."},
      {"cmdPrimo", "Visualizza la prima scheda in archivio."},
      {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
      {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
      {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
      {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
      {"btnCodFisc", "Controlla il codice fiscale."},
      {"btnIva", "Controlla il numero di partita IVA."},
      {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
      {"btnIvaMan", "Controlla l'IBAN."},
      {"btnCarta", "Controlla il numero di carta di credito."},
      {"btnPrivacy", "Stampa il modulo per il consenso al trattamento dei dati personali e sensibili."},
      {"btnAnteprimaDentale", "Visualizza l'anteprima di stampa delle analisi cliniche del paziente corrente."},
      {"btnStampaDentale", "Stampa le analisi cliniche del paziente corrente."},
      {"btnEsportaPrest", "Esporta in un foglio di Excel l'elenco delle prestazioni eseguite a favore del paziente."},
      {"btnStampaTerapie", "Stampa lo storico delle terapie del paziente corrente."},
      {"btnCartella", "Apri la cartella abbinata al paziente per aggiungere o rimuovere documenti."},
      {"icoCartella", "Apri cartella abbinata al paziente."},
  };
  QStringList shown, expected;
  for (const ControlText& h : hints) {
    shown << QString::fromLatin1(h.control) + QStringLiteral(" = ") + hintOf(w, h.control);
    expected << QString::fromLatin1(h.control) + QStringLiteral(" = ") + u(h.text);
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(PatientTexts, TheCommandsSayWhatHappenedToTheCard) {
  // One step of the sequence: a name for the failure trace, the action on the fixture, and the
  // boxes that action must raise.
  struct Step {
    const char* what;
    std::function<void(PatientTexts&)> act;
    QStringList boxes;
  };
  // The steps share one fixture and one archive, so their order is part of the test. The first
  // must meet an empty archive. "save of a new card" stores Rossi, which makes the next two steps
  // act on a stored card. breakArchive leaves the archive unreadable, so that step must stay last.
  const Step steps[] = {
      {"first on an empty archive", [](PatientTexts& t) { t.click("cmdPrimo"); },
       {box("informazione", "L'archivio non contiene nessuna scheda.")}},
      {"duplicate of a new card", [](PatientTexts& t) { t.click("cmdDuplica"); },
       {box("avviso",
            "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in "
            "archivio.")}},
      {"the folder of a new card",
       [](PatientTexts& t) {
         // The folder tab is shown first so that btnCartella is the one the user would click.
         t.section(6);
         t.click("btnCartella");
       },
       {box("avviso",
            "Attenzione: l'abbinamento di una cartella ad un paziente può avvenire soltanto dopo che la scheda è stata "
            "inserita in archivio.")}},
      {"save without a surname", [](PatientTexts& t) { t.click("cmdSalva"); },
       {box("avviso", "Attenzione: per salvare la scheda è necessario indicare il cognome del paziente.")}},
      {"save of a new card",
       [](PatientTexts& t) {
         t.set("txtCognome", "Rossi");
         t.click("cmdSalva");
       },
       {box("informazione", "La scheda corrente è stata inserita in archivio.")}},
      {"save of the stored card", [](PatientTexts& t) { t.click("cmdSalva"); },
       {box("informazione", "Le modifiche apportate alla scheda corrente sono state salvate in archivio.")}},
      {"duplicate of the stored card", [](PatientTexts& t) { t.click("cmdDuplica"); },
       {box("informazione",
            "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
            "inserire la scheda in archivio.")}},
      {"an archive that cannot be opened",
       [](PatientTexts& t) {
         // cmdUltimo must open the archive to find the last card, and the directory put in its
         // place makes that fail.
         t.breakArchive();
         t.click("cmdUltimo");
       },
       {box("errore", kArchiveMessage)}},
  };
  // modal.clear() empties the record before each step, so each step is judged only by the boxes
  // its own action raised.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    modal.clear();
    s.act(*this);
    EXPECT_EQ(boxesShown(modal), s.boxes);
  }
}

// Saving the first card creates only the archive file. Opening the folder of that stored card then
// creates Paziente_1 next to it.
TEST_F(PatientTexts, TheArchiveAndThePatientFolderHaveTheirNames) {
  set("txtCognome", "Rossi");
  click("cmdSalva");
  EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("Pazienti.pro")});
  section(6);
  click("btnCartella");
  EXPECT_EQ(folder.entries(), (QStringList{QStringLiteral("Paziente_1"), QStringLiteral("Pazienti.pro")}));
  // The opened path is programFolder() followed directly by the name, so programFolder() must
  // already end with a separator. The whole path is wrapped in double quotes, for example
  // "<folder>Paziente_1".
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + common::programFolder() + QStringLiteral("Paziente_1\"")});
}

TEST_F(PatientTexts, TheHelpNamesTheAreaAndOpensEachParagraphWithItsWords) {
  // The openings of the 17 paragraphs; the first is quoted whole.
  const char* const openings[] = {
      "L'applicazione Archivio Pazienti permette di memorizzare non solo i dati anagrafici di ciascun assistito ma "
      "anche l'ASL di provenienza, il codice del servizio sanitario nazionale, la situazione dei pagamenti effettuati o "
      "in sospeso e un'articolata cartella clinica in cui riportare patologie, malattie pregresse, allergie, anamnesi, "
      "vaccinazioni, visite mediche, esami, interventi, terapie e farmaci assunti.",
      "In particolare, la sezione Informazioni Anagrafiche permette di registrare i dati di ciascun paziente",
      "La sezione Anamnesi Medica è pensata per memorizzare",
      "La sezione Analisi Cliniche mette a disposizione dei campi di testo",
      "La sezione Prestazioni Eseguite serve a tenere traccia di ogni singolo intervento",
      "La sezione Storico Terapie è pensata per annotare",
      "La sezione Cartella Clinica permette al medico di gestire una cartella abbinata alla scheda corrente",
      "Per inserire una nuova scheda, è sufficiente fare clic sul pulsante Nuovo, compilare i campi di testo e premere "
      "Salva.",
      "Il pulsante Trova consente di effettuare ricerche avanzate in archivio funzionanti anche con chiave parziale",
      "Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede relative allo stesso paziente",
      "La funzione Allega file consente di abbinare alla scheda di ciascun paziente fino a tre file di qualsiasi genere",
      "Appositi pulsanti consentono di controllare la validità del codice fiscale del paziente",
      "La scheda anagrafica di ogni singolo paziente può essere visualizzata in anteprima o stampata su carta",
      "L'applicazione Tariffario Prodotti e Servizi ha lo scopo principale di facilitare la compilazione dei preventivi "
      "e delle fatture",
      "La funzione Duplica è particolarmente utile se si vuole registrare le diverse tariffe applicate alle varie "
      "confezioni dello stesso farmaco.",
      "Appositi pulsanti consentono di aggiornare la giacenza in magazzino aggiungendo o sottraendo una certa quantità.",
      "La funzione Trova consente di trovare un prodotto o servizio in archivio anche usando più filtri di ricerca "
      "contemporaneamente.",
  };
  // Filled by the script while the help window is shown and read only after click() has returned.
  QString title, text;
  onNextDialog([&](QDialog& d) {
    title = shownText(&d, "lblTitolo");
    text = shownText(&d, "txtGuida");
  });
  click("cmdGuida");
  // Only one dialog is expected, so the help opens no other window on its way.
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmGuida")});
  EXPECT_EQ(title, QStringLiteral("Applicazione Archivio Pazienti."));
  // The memo shows each "\r\n\r\n" between paragraphs as an empty line.
  const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
  // ASSERT rather than EXPECT, because the loop below indexes paragraphs up to the size of
  // openings.
  ASSERT_EQ(paragraphs.size(), int(std::size(openings)));
  EXPECT_EQ(paragraphs[0], u(openings[0]));
  // The first paragraph was compared whole above; the others are matched only by their openings. A
  // failure prints the paragraph number, counted from 1, and its first 120 characters.
  for (std::size_t i = 1; i < std::size(openings); ++i)
    EXPECT_TRUE(paragraphs[int(i)].startsWith(u(openings[i]))) << "paragraph " << i + 1 << ": "
                                                               << paragraphs[int(i)].left(120).toStdString();
}

TEST_F(PatientTexts, TheSearchShowsItsPagesCountsAndListAndPrintsItsTitle) {
  // Stores one record with exactly the five fields the result line shows, before the search window
  // opens, so the list holds exactly one line.
  testing_support::storeRecords(folder.path(QStringLiteral("Pazienti.pro")), patients::patientLayout(),
                                {{{QStringLiteral("Cognome"), QStringLiteral("Rossi")},
                                  {QStringLiteral("Nome"), QStringLiteral("Mario")},
                                  {QStringLiteral("Recapito"), QStringLiteral("0541 123456")},
                                  {QStringLiteral("CodFisc"), QStringLiteral("RSSMRA85T10A562S")},
                                  {QStringLiteral("Note"), QStringLiteral("allergico")}}});
  const ControlText criteriaPage[] = {
      {"", " Trova pazienti in archivio"},
      {"lblRigo04",
       "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da trovare e premere il "
       "pulsante Cerca."},
      {"lblRigo05", "Lasciare in bianco tutti gli altri campi."},
      {"lblRigo06", "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."},
      {"lblAttendere", "Ricerca schede in corso. Attendere..."},
      {"lblTrovate", "Il presente elenco contiene 0 schede."},
      {"btnCerca", "Cerca"},
      {"btnAnnulla", "Chiudi"},
  };
  const ControlText resultPage[] = {
      {"lblRigo01",
       "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il pulsante Trova."},
      {"lblRigo02",
       "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova."},
      {"lblRigo03", "Per richiamare i dati di una scheda, selezionarla con un doppio clic."},
      {"lblTrovate", "Il presente riepilogo contiene 1 schede."},
      {"btnTrova", "Trova"},
      {"btnStampa", "Stampa"},
      {"btnChiudi", "Chiudi"},
  };
  const char* const criteria[] = {
      "Cognome:",           "Nome:", "Codice fiscale:", "Partita IVA:", "Data di nascita:", "Comune di nascita:",
      "Comune di residenza:", "Tessera sanitaria n.", "Giorni e orari preferiti per appuntamenti:", "Note:",
  };
  // The search window is opened by cmdTrova. The result carries the criteria page and the list
  // page as shown and expected pairs, the missing criteria captions, and the list lines.
  const ListWindowShown shown =
      showListWindow(modal, [&] { click("cmdTrova"); }, true, criteriaPage, criteria, resultPage);
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmTrovaPazienti")});
  EXPECT_EQ(shown.criteriaPage.first, shown.criteriaPage.second);
  EXPECT_EQ(shown.missing, QStringList{});
  EXPECT_EQ(shown.listPage.first, shown.listPage.second);
  // Name in 30 places, then the phone, the tax code and the note after their words.
  EXPECT_EQ(shown.lines, QStringList{QStringLiteral("Rossi Mario") + QString(19, QLatin1Char(' ')) + QStringLiteral("  Tel. ") +
                               QStringLiteral("0541 123456") + QString(4, QLatin1Char(' ')) + QStringLiteral("  C.F. ") +
                               QStringLiteral("RSSMRA85T10A562S") + QStringLiteral("  Note: ") + QStringLiteral("allergico")});
  // ASSERT because the document is dereferenced on the next lines; it comes from printing the
  // result list.
  ASSERT_TRUE(modal.lastDocument());
  EXPECT_EQ(modal.lastDocument()->title, QStringLiteral("Riepilogo pazienti in archivio"));
  const QString printed = modal.lastDocument()->text();
  EXPECT_TRUE(printed.contains(QStringLiteral("Riepilogo pazienti in archivio"))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("Stampa eseguita in data ") + today())) << printed.toStdString();
}

// Two searches in a row. The first runs on an archive with no records: Cerca leaves the list empty
// and Trova then complains. breakArchive then makes the second search's Cerca fail to read the
// archive.
TEST_F(PatientTexts, TheSearchSaysWhenItsListIsEmptyOrItsArchiveCannotBeRead) {
  onNextDialog([&](QDialog& d) {
    click(&d, "btnCerca");
    click(&d, "btnTrova");
    click(&d, "btnChiudi");
  });
  click("cmdTrova");
  breakArchive();
  // Registered only after the first search has finished, so this script applies to the second
  // search window.
  onNextDialog([&](QDialog& d) {
    click(&d, "btnCerca");
    click(&d, "btnAnnulla");
  });
  click("cmdTrova");
  // The boxes appear in the order of the two searches, and both are of the "messaggio" kind.
  EXPECT_EQ(boxesShown(modal), (QStringList{box("messaggio", "Ricerca non applicabile: la lista non contiene nessuna voce."),
                                            box("messaggio", kArchiveMessage)}));
}

// Checks the archive export window's texts and hints, the column headers, the help it opens and
// the two questions it asks. It then checks the file it writes and that the file was opened.
TEST_F(PatientTexts, TheArchiveExportShowsItsWordsAndWritesPazientiXls) {
  const ControlText texts[] = {
      {"", " Esporta archivio pazienti in Microsoft Excel"},
      {"panInfo", "Esportazione archivio in Microsoft Excel."},
  };
  const ControlText hints[] = {
      {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
      {"cmdEsci", "Esci da questo ambiente di lavoro."},
  };
  const char* const headers[] = {
      "N.", "Cognome Paziente", "Nome Paziente", "Codice fiscale", "Sesso", "Data di nascita", "Comune di nascita",
      "Partita IVA", "Via e numero civico", "CAP", "Comune di residenza", "Tel. casa", "Tel. ufficio",
      "Tel. cellulare", "Fax", "Recapito preferenziale", "E-mail", "Giorni e orari preferiti", "Tessera sanitaria n.",
      "Modalità di pagamento", "Note", "Protesi", "Handicap psicomotori", "Malattie infettive", "Allergie accertate",
      "Raccomandazioni mediche",
  };
  std::pair<QStringList, QStringList> seen;
  QStringList hintsShown, hintsExpected, headersExpected;
  // The first Yes confirms the export and the second agrees to open the file; that second answer
  // is why modal.opened() holds the quoted Pazienti.xls path.
  modal.answerBoxes({Answer::Yes, Answer::Yes});
  for (const char* h : headers) headersExpected << u(h);
  // The script runs on the export window and records what it shows. The helper runs the export and
  // opens the help itself, hence TfrmGuida second in dialogsShown.
  const ExportWindowShown shown = showExportWindow(modal, [&] { click("cmdEsporta"); }, [&](QDialog& d) {
    seen = shownAndExpected(&d, texts);
    for (const ControlText& h : hints) {
      hintsShown << hintOf(&d, h.control);
      hintsExpected << u(h.text);
    }
  });
  EXPECT_EQ(modal.dialogsShown(), (QStringList{QStringLiteral("TfrmExpPazienti"), QStringLiteral("TfrmGuida")}));
  EXPECT_EQ(seen.first, seen.second);
  EXPECT_EQ(hintsShown, hintsExpected);
  EXPECT_EQ(shown.headers, headersExpected);
  EXPECT_EQ(shown.helpTitle, QStringLiteral("Esportazione archivio pazienti in Microsoft Excel."));
  EXPECT_EQ(shown.helpText,
            u("Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i pazienti in un foglio di "
              "lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in "
              "formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).\n\n"
              "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. "
              "Questa operazione crea in tempo reale un file in formato XLS contenente le schede in archivio, che potrà "
              "essere aperto immediatamente rispondendo affermativamente al messaggio di domanda che appare.\n\n"
              "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi."));
  EXPECT_EQ(boxesShown(modal),
            (QStringList{box("domanda",
                             "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
                             "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"),
                         box("domanda",
                             "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file "
                             "di Excel?")}));
  // The file must be present, and its sheet must be named "Riepilogo Pazienti" inside the written
  // markup.
  EXPECT_TRUE(folder.entries().contains(QStringLiteral("Pazienti.xls"))) << folder.entries().join(' ').toStdString();
  EXPECT_TRUE(folder.read(QStringLiteral("Pazienti.xls")).contains("<x:Name>Riepilogo Pazienti</x:Name>"));
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + common::programFolder() + QStringLiteral("Pazienti.xls\"")});
}

TEST_F(PatientTexts, AnExportThatCannotBeWrittenSaysSo) {
  // A directory takes the file's name, so writing Pazienti.xls fails after the export is
  // confirmed.
  QDir(folder.path()).mkdir(QStringLiteral("Pazienti.xls"));
  // Only one answer is given: the confirmation. No success question follows a failed write.
  modal.answerBoxes({Answer::Yes});
  onNextDialog([&](QDialog& d) {
    click(&d, "cmdEsporta");
    click(&d, "cmdEsci");
  });
  click("cmdEsporta");
  // Exactly the confirmation and the failure message; the size is asserted before [1] is read.
  ASSERT_EQ(boxesShown(modal).size(), 2);
  EXPECT_EQ(boxesShown(modal)[1],
            box("messaggio",
                "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia "
                "già aperto."));
}

// Checks the services export window's texts and its two questions. It then checks that only
// Prestazioni.xls was written, with the expected sheet name and column headers.
TEST_F(PatientTexts, TheServicesExportAsksItsQuestionsAndWritesPrestazioniXls) {
  const ControlText texts[] = {
      {"", " Esporta e stampa dati in Microsoft Excel"},
      {"btnAnnulla", "Annulla"},
      {"btnStampa", "Esporta e stampa"},
  };
  std::pair<QStringList, QStringList> seen;
  // Yes confirms the export and No declines opening the file, so the second question is still
  // asked and expected below.
  modal.answerBoxes({Answer::Yes, Answer::No});
  onNextDialog([&](QDialog& d) {
    seen = shownAndExpected(&d, texts);
    click(&d, "btnStampa");
    click(&d, "btnAnnulla");
  });
  // The export button sits in the services section, which is shown first.
  section(4);
  click("btnEsportaPrest");
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmExpPrestazioni")});
  EXPECT_EQ(seen.first, seen.second);
  EXPECT_EQ(boxesShown(modal),
            (QStringList{box("domanda",
                             "Questa operazione esporterà in un foglio di Excel l'elenco delle prestazioni eseguite a "
                             "favore del paziente.\r\n\r\nSi conferma l'esportazione dei dati?"),
                         box("domanda",
                             "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file "
                             "di Excel?")}));
  // No card was saved, so the folder holds only the services file, without Pazienti.pro.
  EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("Prestazioni.xls")});
  const QByteArray file = folder.read(QStringLiteral("Prestazioni.xls"));
  // Each header must appear with its column width, for example width=500 for the description
  // column.
  for (const QByteArray& piece :
       {QByteArray("<x:Name>Riepilogo Prestazioni</x:Name>"), QByteArray("width=150>Data</td>"),
        QByteArray("width=150>Ora</td>"), QByteArray("width=500>Prestazione eseguita ed esito</td>"),
        QByteArray("width=200>Importo</td>")})
    EXPECT_TRUE(file.contains(piece)) << piece.toStdString();
}

// Checks the privacy window's texts and captions and the two questions it asks. It then checks the
// RTF file it writes and the practice data it stores in Velkaro.ini under the keys listed in
// practice.
TEST_F(PatientTexts, ThePrivacyConsentShowsItsWordsKeepsItsKeysAndWritesModuloPrivacyRtf) {
  const ControlText texts[] = {
      {"", " Esporta e stampa Modulo Privacy"},
      {"btnChiudi", "Chiudi"},
      {"btnRTF", "Crea file RTF"},
  };
  const char* const captions[] = {
      "Studio Medico:", "Recapiti telefonici:", "Partita IVA:", "C.F.", "Comune sede legale:", "Via e numero civico:",
      "CAP:", "Cognome e nome Paziente:", "Comune di nascita:", "Data di nascita:", "Comune di residenza:", "Tel.",
      "Titolare Privacy:", "Data:", "Luogo:",
  };
  // The practice's data and the keys "Chiudi" keeps them under.
  const std::pair<const char*, const char*> practice[] = {
      {"txtStudioDent", "Studio Medico"},   {"txtCittaDent", "Comune Sede"},
      {"txtProvDent", "Provincia Sede"},    {"txtCapDent", "Cap Sede"},
      {"txtIndirizzoDent", "Via Sede"},     {"txtCodFiscDent", "Codice Fiscale Studio"},
      {"txtIvaDent", "Partita Iva Studio"}, {"txtTelDent", "Recapiti Studio"},
      {"txtLuogo", "Luogo"},
  };
  std::pair<QStringList, QStringList> seen;
  QStringList missing;
  // Yes confirms the RTF file and No declines opening it.
  modal.answerBoxes({Answer::Yes, Answer::No});
  onNextDialog([&](QDialog& d) {
    seen = shownAndExpected(&d, texts);
    for (const char* caption : captions)
      if (!hasLabel(&d, u(caption))) missing << u(caption);
    // The RTF is created before the fields are filled, so the stored values below come from
    // closing the window, not from creating the file.
    click(&d, "btnRTF");
    // Fills the controls in table order with "1" to "9". Plain edits take setText, and editable
    // combo boxes take setEditText, so one loop covers both kinds of control.
    int n = 0;
    for (const auto& [control, key] : practice) {
      Q_UNUSED(key);
      QWidget* c = d.findChild<QWidget*>(QString::fromLatin1(control));
      const QString value = QStringLiteral("%1").arg(++n);
      if (auto* e = qobject_cast<QLineEdit*>(c)) e->setText(value);
      else if (auto* x = qobject_cast<QComboBox*>(c)) x->setEditText(value);
    }
    click(&d, "btnChiudi");
  });
  section(1);
  click("btnPrivacy");
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmPrivacy")});
  EXPECT_EQ(seen.first, seen.second);
  EXPECT_EQ(missing, QStringList{});
  EXPECT_EQ(boxesShown(modal),
            (QStringList{box("domanda",
                             "Questa procedura esporterà il modulo per il consenso al trattamento dei dati personali in "
                             "un documento in formato RTF.\r\n\r\nSi conferma la creazione del file?"),
                         box("domanda",
                             "Il file del modulo per il trattamento dei dati personali è stato creato con successo.\r\n\r\n"
                             "Si vuole aprire il documento?")}));
  // Exactly these two files, in this order; no archive file is written.
  EXPECT_EQ(folder.entries(), (QStringList{QStringLiteral("Modulo_Privacy.rtf"), QStringLiteral("Velkaro.ini")}));
  EXPECT_TRUE(folder.read(QStringLiteral("Modulo_Privacy.rtf"))
                  .contains("\\qc\\b\\f0\\fs40 Consenso al trattamento dei dati personali e sensibili"));
  const QByteArray ini = folder.read(QStringLiteral("Velkaro.ini"));
  // The ini starts with the [Modulo Privacy] section, and its lines end in "\r\n".
  EXPECT_TRUE(ini.startsWith("[Modulo Privacy]\r\n")) << ini.toStdString();
  // n must count in the same table order as in the script. For example, txtLuogo is ninth, so its
  // line must be "Luogo=9\r\n".
  int n = 0;
  for (const auto& [control, key] : practice) {
    Q_UNUSED(control);
    const QByteArray line = QByteArray(key) + '=' + QByteArray::number(++n) + "\r\n";
    EXPECT_TRUE(ini.contains(line)) << line.toStdString();
  }
}

TEST_F(PatientTexts, APrivacyDocumentThatCannotBeWrittenSaysSo) {
  // A directory with the document's name makes writing the RTF fail after the one confirmation.
  QDir(folder.path()).mkdir(QStringLiteral("Modulo_Privacy.rtf"));
  modal.answerBoxes({Answer::Yes});
  onNextDialog([&](QDialog& d) {
    click(&d, "btnRTF");
    // reject() closes the window after the failure, because no close button is clicked.
    d.reject();
  });
  click("btnPrivacy");
  // The confirmation and then the failure message; the size is asserted before [1] is read.
  ASSERT_EQ(boxesShown(modal).size(), 2);
  EXPECT_EQ(boxesShown(modal)[1],
            box("messaggio",
                "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento non sia già "
                "aperto."));
}

// The fields set here reappear in the printouts, for example "Peso:  70" and "7) glicemia", where
// txtDente07 fills the seventh numbered line.
TEST_F(PatientTexts, ThePrintoutsShowTheirWindowsAndPrintTheirWords) {
  set("txtCognome", "Rossi");
  set("txtNome", "Mario");
  set("txtCodFisc", "RSSMRA85T10A562S");
  set("txtTelCasa", "0541 1");
  set("txtOrari", "lunedì");
  set("txtPagamento", "contanti");
  set("txtPeso", "70");
  set("txtAllergie", "nessuna");
  set("txtDente07", "glicemia");
  // One printout: the section to show, the button that starts it, its print window if any, the
  // texts that window must show, how it ends, the report's name, and the words the page must
  // contain.
  struct Printout {
    int section;
    const char* button;
    const char* window;                // "" when the patient window ends the report itself
    std::vector<ControlText> texts;    // of the print window
    const char* ending;                // "print" or "preview"
    const char* report;                // the document's name
    std::vector<const char*> printed;  // words the page shows
  };
  const char* const cardCaptions[] = {
      "SCHEDA ANAGRAFICA PAZIENTE", "Cognome paziente:", "Nome paziente:", "Codice fiscale:",
      "RSSMRA85T10A562S  -  Sesso:", "Data di nascita:", "Comune di nascita:", "  -  Prov.", "Partita IVA:",
      "Via e numero civico:", "CAP:", "Comune di residenza:", "Tel. casa:", "Tel. ufficio:", "Tel. cellulare:", "Fax:",
      "Recapito preferenziale:", "E-mail:", "Giorni e orari preferiti:", "Tessera sanitaria n.",
      "Modalità di pagamento:", "Note:", "Professione:", "IBAN:", "Intestatario C/C:", "Medico:",
      "Raccomandazioni mediche:", "Stampa eseguita in data ",
  };
  // The card's captions are shared by the preview and the print of the card, which differ only in
  // button and ending.
  const std::vector<const char*> card(std::begin(cardCaptions), std::end(cardCaptions));
  const Printout printouts[] = {
      {1, "cmdAnteprima", "", {}, "preview", "Scheda informativa", card},
      {1, "cmdStampa", "", {}, "print", "Scheda informativa", card},
      {5,
       "btnStampaTerapie",
       "TfrmStampaTerapia",
       {{"", " Stampa storico terapie"}, {"btnStampa", "Stampa"}, {"btnAnnulla", "Annulla"}},
       "print",
       "Storico Terapie",
       {"Paziente:  Rossi Mario", "Codice fiscale:  RSSMRA85T10A562S", "Indirizzo di residenza:",
        "Recapito telefonico preferenziale:", "STORICO TERAPIE", "Data inizio:", "Data fine:", "Terapia:", "Costo:",
        "ALTRE INFORMAZIONI", "Tel. casa:  0541 1", "Tel. ufficio:", "Tel. cellulare:", "Fax:", "E-mail:",
        "Partita IVA:", "Tessera sanitaria n.", "Medico:", "Giorni e orari preferiti:  lunedì",
        "Modalità di pagamento:  contanti", "Peso:  70", "Altezza:", "Gruppo sanguigno:", "ASL:",
        "Disfunzioni articolari:", "Protesi:", "Handicap psicomotori:", "Interventi subiti:", "Vaccinazioni:",
        "Malattie infettive:", "Altre patologie:", "Terapie seguite:", "Farmaci assunti:",
        "Allergie accertate:  nessuna", "RACCOMANDAZIONI MEDICHE",
        "I dati personali del Paziente saranno trattati in base alla normativa vigente sulla privacy esclusivamente "
        "per l'erogazione del servizio e non saranno forniti a terzi.",
        "Stampa eseguita in data "}},
      {3,
       "btnAnteprimaDentale",
       "TfrmAnteprimaDentale",
       {{"", " Anteprima di stampa"}, {"btnStampa", "Mostra anteprima"}, {"btnAnnulla", "Annulla"}},
       "preview",
       "Analisi Cliniche",
       {"Paziente:  Rossi Mario", "Codice fiscale:  RSSMRA85T10A562S", "Indirizzo di residenza:",
        "Recapito telefonico preferenziale:", "ANALISI CLINICHE ED ESITI", "1) ", "7) glicemia", "32) ",
        "ALTRE INFO PAZIENTE", "Tel. casa:  0541 1", "Modalità di pagamento:  contanti",
        "Giorni e orari preferiti:  lunedì", "ANNOTAZIONI",
        "I dati personali del Paziente saranno trattati in base alla normativa vigente sulla privacy esclusivamente "
        "per l'erogazione del servizio e non saranno forniti a terzi.",
        "Stampa eseguita in data "}},
      {3,
       "btnStampaDentale",
       "TfrmStampaDentale",
       {{"", " Stampa scheda"}, {"btnStampa", "Stampa"}, {"btnAnnulla", "Annulla"}},
       "print",
       "Analisi Cliniche",
       {"ANALISI CLINICHE ED ESITI", "7) glicemia", "ALTRE INFO PAZIENTE", "ANNOTAZIONI"}},
  };
  // Each printout starts from a cleared modal, so asked() and lastDocument() reflect only this
  // printout.
  for (const Printout& p : printouts) {
    SCOPED_TRACE(p.button);
    modal.clear();
    std::pair<QStringList, QStringList> seen;
    // Only printouts with their own window get a script; it checks that window's texts and presses
    // btnStampa. Without a window, seen stays two empty lists, and the check after the click
    // passes on its own.
    if (*p.window) {
      onNextDialog([&](QDialog& d) {
        seen = shownAndExpected(&d, p.texts);
        click(&d, "btnStampa");
      });
    }
    section(p.section);
    click(p.button);
    EXPECT_EQ(seen.first, seen.second);
    QStringList expectedAsked;
    // For example, btnStampaTerapie must record "exec:TfrmStampaTerapia" and then "print:Storico
    // Terapie". A window-less printout such as cmdAnteprima records only "preview:Scheda
    // informativa".
    if (*p.window) expectedAsked << QStringLiteral("exec:") + QString::fromLatin1(p.window);
    expectedAsked << QString::fromLatin1(p.ending) + QLatin1Char(':') + QString::fromLatin1(p.report);
    QStringList asked;
    for (const testing_support::Asked& a : modal.asked()) asked << a.what + QLatin1Char(':') + a.text;
    EXPECT_EQ(asked, expectedAsked);
    // Without a document, the printed words and the date are not checked for this printout.
    if (!modal.lastDocument()) continue;
    const QString printed = modal.lastDocument()->text();
    QStringList missing;
    for (const char* word : p.printed)
      if (!printed.contains(u(word))) missing << u(word);
    EXPECT_EQ(missing, QStringList{}) << printed.toStdString();
    // The date line is checked with today's date, while the word lists hold only its fixed
    // opening.
    EXPECT_TRUE(printed.contains(QStringLiteral("Stampa eseguita in data ") + today()));
  }
}

}  // namespace
