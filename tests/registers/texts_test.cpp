// The words of the three registers as the user must read them, written out here and checked
// on the real windows: each register's caption, ready text, captions, status hints and
// messages, and what its satellites show and write (searches, filtered lists, exports, the
// stock dialog, the card printouts and the supplier card's PDF).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <functional>

#include "common/programfolder.h"
#include "domain/registers/registerrecords.h"
#include "registers/registerwindows.h"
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
using testing_support::NamedFields;
using testing_support::shownAndExpected;
using testing_support::showExportWindow;
using testing_support::showListWindow;
using testing_support::shownText;

// Builds a QString from UTF-8. The expected texts carry accented letters and the euro sign, which
// a Latin-1 conversion would not keep.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }
// Today's date in the day/month/year form the printouts put after "Stampa eseguita in data ".
QString today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }
// A list column: the text and blanks up to the column's width.
QString column(const char* utf8, int width) { return u(utf8).leftJustified(width, QLatin1Char(' '), true); }

// The text every register shows when its archive file cannot be opened. The tests compare it
// whole, including its "\n\r\n\r" breaks.
const char* const kArchiveMessage =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.";

// Registers the start window and the three register windows, so each test can find a register by
// its instance name and show it as the start menu does.
class RegisterTexts : public testing_support::RegistryTest {
public:
  // These registrations are what platform::StartupRegistry::find looks up in open(), for example
  // "frmServizi".
  RegisterTexts() {
    add<TfrmAvvio>();
    add<TfrmServizi>();
    add<TfrmFornitori>();
    add<TfrmFarmaci>();
  }

  // Shows a register as the picture menu does and makes it the window of the helpers below.
  void open(const char* instance) {
    // Looks the register up by instance name. An unknown name fails the assertion with that name
    // in the message.
    w = platform::StartupRegistry::find(QString::fromLatin1(instance));
    ASSERT_TRUE(w) << instance;
    // Shows the window through the same path the start menu uses, then makes it active so focus
    // and key events go to it.
    platform::showStartupWindow(w->objectName());
    QApplication::setActiveWindow(w);
  }

  // The static form takes any window, so a dialog script can click buttons inside its dialog.
  // QTest::mouseClick drives the real button, so its clicked signal fires as for a user.
  static void click(QWidget* window, const char* name) {
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(b) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // Clicks a button of the register opened last.
  void click(const char* name) { click(w, name); }
  // setText bypasses the key filters that typing goes through, so values the filters would reject,
  // like "12a" in the stock field, still reach the window.
  void set(const char* name, const char* text) {
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_TRUE(e) << name;
    e->setText(u(text));
  }
  // Returns the captions not found as labels. An empty list means all are present, and a failure
  // prints exactly the missing ones.
  static QStringList missingLabels(QWidget* window, const std::vector<const char*>& captions) {
    QStringList missing;
    for (const char* caption : captions)
      if (!hasLabel(window, u(caption))) missing << u(caption);
    return missing;
  }
  // Runs `script` on the next modal window while it is shown.
  void onNextDialog(const std::function<void(QDialog&)>& script) {
    // The script runs while the dialog is open. The dialog then ends with whatever result the
    // script's clicks left on it.
    modal.onDialog([script](QDialog& d) {
      script(d);
      return d.result();
    });
  }
  // Replaces the archive file with a directory of the same name, so the register can no longer
  // open it. Removing the directory restores a usable path.
  void breakArchive(const char* file) {
    QFile::remove(folder.path(QString::fromLatin1(file)));
    QDir(folder.path()).mkdir(QString::fromLatin1(file));
  }
  // Writes records given as field-name/value pairs through the layout, so a test can fill an
  // archive without using the window.
  void store(const char* file, const common::RecordLayout& layout, const std::vector<NamedFields>& records) {
    testing_support::storeRecords(folder.path(QString::fromLatin1(file)), layout, records);
  }

  // Null until open() runs. Every helper that takes no window acts on this one.
  QWidget* w = nullptr;
};

// ---- the register windows -----------------------------------------------------------------

struct RegisterWords {
  // The object name handed to open().
  const char* instance;
  std::vector<ControlText> texts;     // caption, ready text, buttons and boxes with a text
  std::vector<const char*> captions;  // the labels of the card
};

// For each register, compares the caption, the ready text and the button texts in one list, then
// checks that every card label exists.
TEST_F(RegisterTexts, EachRegisterShowsItsCaptionReadyTextAndTheCaptionsOfItsCard) {
  const RegisterWords registers[] = {
      {"frmFornitori",
       {{"", " Velkaro 3.0 - Anagrafica Fornitori"},
        {"panInfo", "Pronto per archiviare una nuova scheda..."},
        {"chkRicontatta", "Da ricontattare"}},
       {"Denominazione Ditta:", "Titolare o responsabile:", "Recapito preferenziale:", "Via / Piazza e numero civico:",
        "Prov.", "Città:", "CAP:", "Modalità di pagamento:", "Tel. casa:", "Tel. ufficio:", "Tel. cellulare:", "Fax:",
        "E-mail:", "Codice fiscale:", "Carta di credito n.", "Scadenza:", "Partita IVA:", "IBAN:", "Articoli forniti:",
        "Offerte e sconti:", "Modalità di ordine merce:", "Questioni in sospeso:", "Note:"}},
      {"frmServizi",
       {{"", " Velkaro 3.0 - Tariffario Prodotti e Servizi"},
        {"panInfo", "Pronto per salvare una nuova scheda..."},
        {"btnAggiungi", "+"},
        {"btnSottrai", "-"},
        {"btnValore", "Calcola valore"}},
       {"Descrizione prodotto o servizio:", "Importo:", "Tipologia:", "Tempi e orari di erogazione:", "Codice articolo:",
        "Personale addetto:", "Note:", "Marca e modello:", "Collocazione in magazzino:", "Giacenza:",
        "Avviso sottoscorta n.", "pezzi rimasti.", "Costo:", "Valore (costo x giacenza):", "Fornitore:",
        "Modalità di ordine merce:", "INFORMAZIONI SU PRODOTTO IN MAGAZZINO"}},
      {"frmFarmaci",
       {{"", " Velkaro 3.0 - Archivio Farmaci"},
        {"panInfo", "Pronto per archiviare una nuova scheda..."},
        {"chkDaOrdinare", "Da ordinare"}},
       {"Nome farmaco:", "Produttore:", "Principio attivo:", "Composizione:", "Categoria:", "Tipo ricetta:",
        "Codice Minsan:", "Classe:", "Nota AIFA:", "ATC:", "Forma farmaceutica:", "Regime S.S.N.",
        "Durata trattamento:", "Periodo validità:", "Dosaggio bambini:", "Dosaggio adulti:", "Dosaggio anziani:",
        "Conservazione:", "Confezione:", "Prezzo: €", "Indicazioni:", "Controindicazioni:", "Interazioni:",
        "Avvertenze speciali:", "Annotazioni:"}},
  };
  for (const RegisterWords& r : registers) {
    SCOPED_TRACE(r.instance);
    open(r.instance);
    // shownAndExpected yields the shown and expected texts as two lists. Comparing them whole
    // makes one failure print every difference at once. The empty control name stands for the
    // window's caption.
    const auto [shown, expected] = shownAndExpected(w, r.texts);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(missingLabels(w, r.captions), QStringList{});
  }
}

// Each control's status hint must match, register by register. The same button can have different
// hints in different registers, for example cmdNuovo and cmdGuida in frmFarmaci.
TEST_F(RegisterTexts, EachRegisterWritesItsHintsIntoTheStatusText) {
  const std::pair<const char*, std::vector<ControlText>> registers[] = {
      {"frmFornitori",
       {{"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPDF", "Esporta la scheda in formato PDF."},
        {"cmdRicontatta", "Visualizza l'elenco dei Fornitori da ricontattare."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnCarta", "Controlla il numero di carta di credito."},
        {"btnPartitaIva", "Controlla il numero di partita IVA."},
        {"btnIban", "Controlla l'IBAN."},
        {"chkRicontatta", "Annota che il Fornitore è da ricontattare per questioni in sospeso."}}},
      {"frmServizi",
       {{"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdSottoscorta", "Visualizza l'elenco dei prodotti in esaurimento."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnAggiungi", "Aggiorna la giacenza aggiungendo una certa quantità."},
        {"btnSottrai", "Aggiorna la giacenza sottraendo una certa quantità."},
        {"btnValore", "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
        {"impFornitore", "Importa i dati dall'Anagrafica Fornitori."}}},
      {"frmFarmaci",
       {{"cmdNuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdDisponibili", "Visualizza il riepilogo dei farmaci da ordinare."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"chkDaOrdinare", "Contrassegna questa casella per indicare che il farmaco va ordinato."}}},
  };
  for (const auto& [instance, hints] : registers) {
    SCOPED_TRACE(instance);
    open(instance);
    QStringList shown, expected;
    for (const ControlText& h : hints) {
      // Each line reads "control = text", so a mismatch names the control it belongs to.
      shown << QString::fromLatin1(h.control) + QStringLiteral(" = ") + hintOf(w, h.control);
      expected << QString::fromLatin1(h.control) + QStringLiteral(" = ") + u(h.text);
    }
    EXPECT_EQ(shown, expected);
  }
}

// Per register: the archive file that breakArchive targets, the required fields with their
// warnings, and the kind of box shown for a failed save or duplicate.
struct Messages {
  const char* instance;
  const char* archive;
  std::vector<std::pair<const char*, const char*>> required;  // field, its warning when blank
  const char* saveFailure;                                   // the kind of box of a failed save
  const char* duplicateFailure;                              // ... of a failed duplicate
};

// Drives each register through one fixed sequence: empty archive, blank required fields, insert,
// update, broken archive, and recovery. The boxes of every step are compared at the end.
TEST_F(RegisterTexts, EachRegisterSaysWhatHappenedToTheCard) {
  const Messages registers[] = {
      {"frmFornitori",
       "Fornitori.pro",
       {{"txtDitta",
         "Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta fornitrice."}},
       "errore",
       "errore"},
      {"frmServizi",
       "Magazzino.pro",
       {{"txtDescrizione",
         "Attenzione: per salvare la scheda è necessario indicare una descrizione del prodotto o servizio."},
        {"txtPrezzo", "Attenzione: per salvare la scheda è necessario indicare l'importo del prodotto o servizio."}},
       "avviso",
       "errore"},
      {"frmFarmaci",
       "Farmaci.pro",
       {{"txtFarmaco", "Attenzione: per salvare la scheda è necessario indicare il nome del farmaco."}},
       "errore",
       "avviso"},
  };
  for (const Messages& r : registers) {
    SCOPED_TRACE(r.instance);
    open(r.instance);
    QStringList shown, expected;
    // Each step clears the record, runs its action and appends "what -> boxes". A step that shows
    // no box or two boxes therefore shows up as a mismatched line.
    auto step = [&](const char* what, const std::function<void()>& act, const QString& box) {
      modal.clear();
      act();
      shown << QString::fromLatin1(what) + QStringLiteral(" -> ") + boxesShown(modal).join(QStringLiteral(" | "));
      expected << QString::fromLatin1(what) + QStringLiteral(" -> ") + box;
    };
    // The archive is empty at this point, so moving to the first card reports that there is none.
    // Duplicating an unsaved card is refused.
    step("first, empty archive", [&] { click("cmdPrimo"); },
         box("informazione", "L'archivio non contiene nessuna scheda."));
    step("duplicate, new card", [&] { click("cmdDuplica"); },
         box("avviso",
             "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in "
             "archivio."));
    // Each required field left blank in turn, the ones before it filled in.
    for (const auto& [field, warning] : r.required) {
      set(field, "   ");
      // Three spaces still count as blank. The field is then set to "12,00", which satisfies both
      // a text field and a price. In frmServizi, the description warning is shown first, then the
      // price warning with the description filled.
      step(field, [&] { click("cmdSalva"); }, box("avviso", warning));
      set(field, "12,00");
    }
    // The first save inserts the card. Saving the same card again reports an update instead.
    step("save, new card", [&] { click("cmdSalva"); },
         box("informazione", "La scheda corrente è stata inserita in archivio."));
    step("save, stored card", [&] { click("cmdSalva"); },
         box("informazione", "Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // With the archive path turned into a directory, the three actions show the archive message.
    // The box kind for save and duplicate differs per register, as the table gives.
    breakArchive(r.archive);
    step("duplicate, archive unreachable", [&] { click("cmdDuplica"); }, box(r.duplicateFailure, kArchiveMessage));
    step("last, archive unreachable", [&] { click("cmdUltimo"); }, box("errore", kArchiveMessage));
    step("save, archive unreachable", [&] { click("cmdSalva"); }, box(r.saveFailure, kArchiveMessage));
    // A new card into the archive as it comes back, empty.
    QDir(folder.path()).rmdir(QString::fromLatin1(r.archive));
    click("cmdNuovo");
    for (const auto& [field, warning] : r.required) set(field, "12,00");
    step("save, a new card again", [&] { click("cmdSalva"); },
         box("informazione", "La scheda corrente è stata inserita in archivio."));
    // Duplicating a stored card succeeds and invites the user to edit the copy and save.
    step("duplicate, stored card", [&] { click("cmdDuplica"); },
         box("informazione",
             "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
             "inserire la scheda in archivio."));
    EXPECT_EQ(shown, expected);
    // The recovery save has created the archive again. It is then deleted so the folder holds no
    // archive at the end of this register's turn.
    EXPECT_TRUE(folder.exists(QString::fromLatin1(r.archive)));
    QFile::remove(folder.path(QString::fromLatin1(r.archive)));
  }
}

// The help dialog's title names the register. Its text has a fixed number of paragraphs, counted
// by splitting on blank lines: a text with 9 paragraphs has 8 "\n\n" separators.
TEST_F(RegisterTexts, EachRegistersHelpNamesItsApplication) {
  const std::tuple<const char*, const char*, int> registers[] = {
      {"frmFornitori", "Applicazione Anagrafica Fornitori.", 9},
      {"frmServizi", "Applicazione Tariffario Prodotti e Servizi.", 5},
      {"frmFarmaci", "Applicazione Archivio Farmaci.", 7},
  };
  for (const auto& [instance, title, paragraphs] : registers) {
    SCOPED_TRACE(instance);
    open(instance);
    modal.clear();
    QString shownTitle, text;
    // The title and text are read while the help dialog is shown, from its title and text widgets.
    onNextDialog([&](QDialog& d) {
      shownTitle = shownText(&d, "lblTitolo");
      text = shownText(&d, "txtGuida");
    });
    click("cmdGuida");
    EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmGuida")});
    EXPECT_EQ(shownTitle, u(title));
    EXPECT_EQ(text.split(QStringLiteral("\n\n")).size(), paragraphs);
  }
}

// ---- searches and filtered lists ------------------------------------------------------------

// A supplier, an article and a drug, each of which every list of its register shows.
void storeOneOfEach(RegisterTexts& t) {
  // One record per archive. The supplier's Ricontatta and the drug's DaOrdinare are "Sì", and the
  // article's stock and threshold are both 0. With these values each filtered list of the test
  // below shows its record.
  t.store("Fornitori.pro", registers::supplierLayout(),
          {{{QStringLiteral("Ditta"), QStringLiteral("Forniture Srl")},
            {QStringLiteral("Titolare"), QStringLiteral("Bianchi")},
            {QStringLiteral("Recapito"), QStringLiteral("0541 2")},
            {QStringLiteral("Questioni"), QStringLiteral("fattura")},
            {QStringLiteral("Note"), QStringLiteral("puntuale")},
            {QStringLiteral("Ricontatta"), u("Sì")}}});
  t.store("Magazzino.pro", registers::priceListLayout(),
          {{{QStringLiteral("Descrizione"), QStringLiteral("Visita")},
            {QStringLiteral("Tipologia"), QStringLiteral("Servizio")},
            {QStringLiteral("Prezzo"), QStringLiteral("80,00")},
            {QStringLiteral("Giacenza"), QStringLiteral("0")},
            {QStringLiteral("Sottoscorta"), QStringLiteral("0")},
            {QStringLiteral("Note"), QStringLiteral("breve")}}});
  t.store("Farmaci.pro", registers::drugLayout(),
          {{{QStringLiteral("Farmaco"), QStringLiteral("Aspirina")},
            {QStringLiteral("Forma"), QStringLiteral("compresse")},
            {QStringLiteral("NotaAifa"), QStringLiteral("66")},
            {QStringLiteral("Atc"), QStringLiteral("N02BA01")},
            {QStringLiteral("CodMin"), QStringLiteral("004763")},
            {QStringLiteral("Prezzo"), QStringLiteral("5,50")},
            {QStringLiteral("DaOrdinare"), u("Sì")}}});
}

// One list line of the supplier. The lists pad each column to a fixed width and cut longer text.
// For example, column("Bianchi", 30) is "Bianchi" plus 23 blanks. The last column is not padded
// and differs per list: the search shows the note, the re-contact list shows the pending
// questions.
QString supplierLine(const char* last) {
  return column("Forniture Srl", 30) + QStringLiteral("  ") + column("Bianchi", 30) + QStringLiteral("  Tel. ") +
         column("0541 2", 20) + QStringLiteral("  ") + u(last);
}
// The article's list line: fixed-width columns with labels between them, and the note at the end
// unpadded.
QString articleLine() {
  return column("Visita", 35) + QStringLiteral("  Tipo: ") + column("Servizio", 25) + u("  Importo: € ") +
         column("80,00", 10) + QStringLiteral("  Giacenza: ") + column("0", 12) + QStringLiteral("  Note: ") +
         QStringLiteral("breve");
}
// The drug's list line. The price comes last and is not padded.
QString drugLine() {
  return column("Aspirina", 35) + QStringLiteral("  Forma: ") + column("compresse", 30) + QStringLiteral("  AIFA: ") +
         column("66", 10) + QStringLiteral("  ATC: ") + column("N02BA01", 10) + QStringLiteral("  Minsan: ") +
         column("004763", 10) + u("  Prezzo: € ") + QStringLiteral("5,50");
}

// The texts of the list page, the same for every list.
const std::vector<ControlText>& kListPage = testing_support::kListPageTexts;

// One list of a register: how it opens, whether it starts with a criteria page, and what its line
// and printout must show.
struct ListWords {
  const char* instance;
  const char* button;   // the register's button that opens the list
  const char* window;   // the list's class
  const char* caption;
  bool search;          // a search: criteria first, then "Cerca"
  std::vector<const char*> criteria;
  // The only line expected, since each archive holds one record.
  QString line;
  // Expected both as the printed document's title and in its text.
  const char* printTitle;
};

// For each list: the dialog class, the caption, the words of both pages, the one line and the
// printout with today's date.
TEST_F(RegisterTexts, EachSearchAndListShowsItsWordsItsLinesAndPrintsItsTitle) {
  storeOneOfEach(*this);
  const ListWords lists[] = {
      {"frmFornitori", "cmdTrova", "TfrmTrovaFornitori", " Trova fornitori in archivio", true,
       {"Denominazione Ditta:", "Titolare o responsabile:", "Partita IVA:", "Codice fiscale:",
        "Via / Piazza e numero civico:", "Città:", "Articoli forniti:", "Offerte e sconti:", "Questioni in sospeso:",
        "Note:"},
       supplierLine("puntuale"), "Riepilogo fornitori"},
      {"frmFornitori", "cmdRicontatta", "TfrmRicontattaFor", " Riepilogo fornitori da ricontattare", false, {},
       supplierLine("fattura"), "Riepilogo fornitori da ricontattare"},
      {"frmServizi", "cmdTrova", "TfrmTrovaServizi", " Trova prodotto o servizio in tariffario", true,
       {"Descrizione prodotto o servizio:", "Tipologia:", "Tempi e orari di erogazione:", "Codice articolo:",
        "Personale addetto:", "Note:", "Marca e modello:", "Collocazione in magazzino:", "Fornitore:",
        "Modalità di ordine merce:"},
       articleLine(), "Riepilogo prodotti e servizi in tariffario"},
      {"frmServizi", "cmdSottoscorta", "TfrmSottoscorta", " Materiali in esaurimento", false, {}, articleLine(),
       "Materiali in esaurimento"},
      {"frmFarmaci", "cmdTrova", "TfrmTrovaFarmaci", " Trova farmaci in archivio", true,
       {"Nome farmaco:", "Produttore:", "Principio attivo:", "Composizione:", "Categoria:", "Codice Minsan:",
        "Nota AIFA:", "ATC:", "Forma farmaceutica:", "Annotazioni:"},
       drugLine(), "Riepilogo farmaci"},
      {"frmFarmaci", "cmdDisponibili", "TfrmDaOrdinare", " Riepilogo farmaci da ordinare", false, {}, drugLine(),
       "Riepilogo farmaci da ordinare"},
  };
  for (const ListWords& l : lists) {
    SCOPED_TRACE(std::string(l.instance) + " " + l.button);
    open(l.instance);
    modal.clear();
    // The criteria page words shared by every search. Lists that are not searches skip that page.
    const std::vector<ControlText> criteriaPage = {
        {"btnCerca", "Cerca"},
        {"btnAnnulla", "Chiudi"},
        {"lblAttendere", "Ricerca schede in corso. Attendere..."},
    };
    // showListWindow clicks the button, walks the criteria page when `search` is set, and collects
    // each page's shown and expected texts and the labels that are missing.
    const ListWindowShown shown =
        showListWindow(modal, [&] { click(l.button); }, l.search, criteriaPage, l.criteria, kListPage);
    EXPECT_EQ(modal.dialogsShown(), QStringList{QString::fromLatin1(l.window)});
    EXPECT_EQ(shown.caption, u(l.caption));
    EXPECT_EQ(shown.criteriaPage.first, shown.criteriaPage.second);
    EXPECT_EQ(shown.missing, QStringList{});
    if (l.search) {
      // Only searches show the count line, and with one stored record it reads 1.
      EXPECT_EQ(shown.count, QStringLiteral("Il presente riepilogo contiene 1 schede."));
    }
    EXPECT_EQ(shown.listPage.first, shown.listPage.second);
    EXPECT_EQ(shown.lines, QStringList{l.line});
    // The list's print must have produced a document. Without one the checks that follow are not
    // run.
    ASSERT_TRUE(modal.lastDocument());
    EXPECT_EQ(modal.lastDocument()->title, u(l.printTitle));
    const QString printed = modal.lastDocument()->text();
    EXPECT_TRUE(printed.contains(u(l.printTitle))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Stampa eseguita in data ") + today())) << printed.toStdString();
  }
}

// With no drugs stored, the to-order list is empty. Asking it to find gives a message instead of a
// search, and Chiudi then closes the list.
TEST_F(RegisterTexts, AnEmptyListSaysSoWhenAskedToFind) {
  open("frmFarmaci");
  onNextDialog([&](QDialog& d) {
    click(&d, "btnTrova");
    click(&d, "btnChiudi");
  });
  click("cmdDisponibili");
  EXPECT_EQ(boxesShown(modal), QStringList{box("messaggio", "Ricerca non applicabile: la lista non contiene nessuna voce.")});
}

// The supplier picture on the price list opens the supplier search. Annulla closes it so the click
// returns.
TEST_F(RegisterTexts, ThePriceListsSupplierPictureOpensTheSupplierSearch) {
  open("frmServizi");
  QString caption;
  onNextDialog([&](QDialog& d) {
    caption = d.windowTitle();
    click(&d, "btnAnnulla");
  });
  click("impFornitore");
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmTrovaFornitori")});
  EXPECT_EQ(caption, QStringLiteral(" Trova fornitori in archivio"));
}

// ---- exports --------------------------------------------------------------------------------

struct ExportWords {
  // One export: its window caption, the file it writes, the sheet name inside that file, the
  // column headers and the first help paragraph.
  const char* instance;
  const char* caption;
  const char* file;
  const char* sheet;
  std::vector<std::pair<const char*, const char*>> headers;  // grid header, file header with its width
  const char* helpTitle;
  const char* helpFirst;
};

// Each export window's words and grid headers, its two questions, and the file it writes and
// opens.
TEST_F(RegisterTexts, EachExportShowsItsColumnsAndWritesItsFile) {
  const ExportWords exports[] = {
      {"frmFornitori",
       " Esporta archivio Fornitori in Microsoft Excel",
       "Fornitori.xls",
       "Riepilogo Fornitori",
       {{"Denominazione Ditta", "250>Denominazione Ditta"},
        {"Titolare o responsabile", "250>Titolare o responsabile"},
        {"Recapito preferenziale", "250>Recapito preferenziale"},
        {"Indirizzo", "300>Indirizzo"},
        {"Città", "250>Città"},
        {"CAP", "150>CAP"},
        {"Modalità di pagamento", "250>Modalità di pagamento"},
        {"Tel. casa", "250>Tel. casa"},
        {"Tel. ufficio", "250>Tel. ufficio"},
        {"Tel. cellulare", "250>Tel. cellulare"},
        {"Fax", "250>Fax"},
        {"E-mail", "250>E-mail"},
        {"Codice fiscale", "250>Codice fiscale"},
        {"Partita IVA", "250>Partita IVA"},
        {"Carta di credito n.", "300>Carta di credito n."},
        {"Scadenza", "150>Scadenza"},
        {"IBAN", "300>IBAN"},
        {"Articoli forniti", "300>Articoli forniti"},
        {"Offerte e sconti", "300>Offerte e sconti"},
        {"Modalità di ordine merce", "300>Modalità di ordine merce"},
        {"Questioni in sospeso", "300>Questioni in sospeso"},
        {"Note", "300>Note"}},
       "Esportazione archivio fornitori in Microsoft Excel.",
       "Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i fornitori in un foglio di "
       "lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato "
       "XLS (ad esempio, con Open Office, Libre Office o Microsoft Office)."},
      {"frmServizi",
       " Esporta tariffario prodotti e servizi in Microsoft Excel",
       "Magazzino.xls",
       "Tariffario Prodotti e Servizi",
       {{"Descrizione prodotto o servizio", "300>Descrizione prodotto o servizio"},
        {"Prezzo", "200>Importo"},
        {"Tipologia", "250>Tipologia"},
        {"Tempi e orari di erogazione", "300>Tempi e orari di erogazione:"},
        {"Codice articolo", "200>Codice articolo"},
        {"Personale addetto", "300>Personale addetto"},
        {"Note", "300>Note"},
        {"Marca e modello", "250>Marca e modello"},
        {"Collocazione in magazzino", "250>Collocazione in magazzino"},
        {"Giacenza", "200>Giacenza"},
        {"Costo", "200>Costo"},
        {"Valore (costo x giacenza)", "220>Valore (costo x giacenza)"},
        {"Fornitore", "250>Fornitore"},
        {"Modalità ordine merce", "300>Modalità ordine merce"}},
       "Esportazione tariffario prodotti e servizi in Microsoft Excel.",
       "Il pulsante Esporta archivio consente di esportare il tariffario dei prodotti e servizi in un foglio di lavoro "
       "di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato XLS (ad "
       "esempio, con Open Office, Libre Office o Microsoft Office)."},
      {"frmFarmaci",
       " Esporta archivio farmaci in Microsoft Excel",
       "Archivio_Farmaci.xls",
       "Archivio Farmaci",
       {{"Nome farmaco", "250>Nome farmaco"},
        {"Produttore", "250>Produttore"},
        {"Principio attivo", "250>Principio attivo"},
        {"Composizione", "250>Composizione"},
        {"Categoria", "250>Categoria"},
        {"Tipo ricetta", "250>Tipo ricetta"},
        {"Codice Minsan", "250>Codice Minsan"},
        {"Nota AIFA", "200>Nota AIFA"},
        {"ATC", "200>ATC"},
        {"Forma farmaceutica", "250>Forma farmaceutica"},
        {"Regime S.S.N.", "250>Regime S.S.N."},
        {"Durata trattamento", "250>Durata trattamento"},
        {"Periodo validità", "250>Periodo validità"},
        {"Dosaggio bambini", "250>Dosaggio bambini"},
        {"Dosaggio adulti", "250>Dosaggio adulti"},
        {"Dosaggio anziani", "250>Dosaggio anziani"},
        {"Conservazione", "250>Conservazione"},
        {"Confezione", "250>Confezione"},
        {"Prezzo in euro", "200>Prezzo in euro"},
        {"Indicazioni", "300>Indicazioni"},
        {"Controindicazioni", "300>Controindicazioni"},
        {"Interazioni", "300>Interazioni"},
        {"Avvertenze speciali", "300>Avvertenze speciali"},
        {"Annotazioni", "300>Annotazioni"},
        {"Da ordinare", "120>Da ordinare"}},
       "Esportazione archivio farmaci in Microsoft Excel.",
       "Il pulsante Esporta archivio consente di esportare le schede dell'archivio dei farmaci in un foglio di lavoro di "
       "Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato XLS (ad "
       "esempio, con Open Office, Libre Office o Microsoft Office)."},
  };
  // The help paragraphs that follow the first one, the same in all three exports.
  const QString familyParagraphs = u(
      "\n\nDopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. Questa "
      "operazione crea in tempo reale un file in formato XLS contenente le schede in archivio, che potrà essere aperto "
      "immediatamente rispondendo affermativamente al messaggio di domanda che appare.\n\n"
      "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi.");
  for (const ExportWords& e : exports) {
    SCOPED_TRACE(e.instance);
    open(e.instance);
    modal.clear();
    // Yes to both questions: export now, then open the file. So the file is written and handed to
    // the opener.
    modal.answerBoxes({Answer::Yes, Answer::Yes});
    const ExportWindowShown shown = showExportWindow(modal, [&] { click("cmdEsporta"); });
    // The grid has a leading "N." column that the file's header row does not have.
    QStringList expectedHeaders{QStringLiteral("N.")};
    QByteArray fileHeader;
    for (const auto& [grid, file] : e.headers) {
      expectedHeaders << u(grid);
      // The file header text carries its width and the closing ">" in one string. For example,
      // "250>Città" gives width=250>Città</td>. It is compared as Latin-1 bytes, so the file must
      // store accented headers that way. The grid and file headers are kept in separate strings
      // because they can differ, for example Prezzo in the grid against Importo in the file.
      fileHeader += "<td style=\"text-align: left; font-weight: bold;\" width=" + u(file).toLatin1() + "</td>";
    }
    EXPECT_EQ(shown.caption, u(e.caption));
    EXPECT_EQ(shown.ready, QStringLiteral("Esportazione archivio in Microsoft Excel."));
    EXPECT_EQ(shown.headers, expectedHeaders);
    EXPECT_EQ(shown.helpTitle, u(e.helpTitle));
    EXPECT_EQ(shown.helpText, u(e.helpFirst) + familyParagraphs);
    EXPECT_EQ(boxesShown(modal),
              (QStringList{box("domanda",
                               "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
                               "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"),
                           box("domanda",
                               "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file "
                               "di Excel?")}));
    const QByteArray bytes = folder.read(QString::fromLatin1(e.file));
    // The sheet name the spreadsheet opens with must be written into the file.
    EXPECT_TRUE(bytes.contains("<x:Name>" + u(e.sheet).toLatin1() + "</x:Name>")) << e.sheet;
    // On failure the start of the file is printed to show the header actually written.
    EXPECT_TRUE(bytes.contains("<tr>" + fileHeader + "</tr>")) << bytes.left(3000).toStdString();
    // The opener receives the file path in double quotes: the program folder followed by the file
    // name.
    EXPECT_EQ(modal.opened(),
              QStringList{QLatin1Char('"') + common::programFolder() + QString::fromLatin1(e.file) + QLatin1Char('"')});
  }
}

// ---- the stock dialog -----------------------------------------------------------------------

TEST_F(RegisterTexts, TheStockDialogNamesItsModeAndItsButtons) {
  // Both stock buttons open the same dialog. Only the quantity label names the mode.
  open("frmServizi");
  const std::pair<const char*, const char*> modes[] = {
      {"btnAggiungi", "Quantità da aggiungere:"},
      {"btnSottrai", "Quantità da sottrarre:"},
  };
  for (const auto& [button, mode] : modes) {
    SCOPED_TRACE(button);
    modal.clear();
    const std::vector<ControlText> texts = {
        {"", " Aggiornamento giacenza"},  {"lblGiacenza", "Giacenza attuale:"}, {"lblAggiunta", mode},
        {"btnTotale", "Calcola totale"},   {"btnAggiorna", "Applica e chiudi"},  {"btnChiudi", "Annulla"},
    };
    std::pair<QStringList, QStringList> seen;
    onNextDialog([&](QDialog& d) {
      seen = shownAndExpected(&d, texts);
      // Closing with Annulla leaves the stock as it was.
      click(&d, "btnChiudi");
    });
    click(button);
    EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmGiacenza")});
    EXPECT_EQ(seen.first, seen.second);
  }
}

// ---- card printouts -------------------------------------------------------------------------

TEST_F(RegisterTexts, TheCardPrintoutsShowTheirWindowsAndPrintTheirWords) {
  // One printout: the fields typed first, the button, the print window if there is one, and the
  // final request recorded as "ending:report". It also lists the words the printed document must
  // contain.
  struct Card {
    const char* instance;
    std::vector<std::pair<const char*, const char*>> fields;  // typed into the card first
    const char* button;
    const char* window;  // "" when the register ends the report itself
    std::vector<ControlText> texts;
    const char* ending;
    const char* report;
    std::vector<const char*> printed;
  };
  // The print window shared by the price list and the drug card.
  const std::vector<ControlText> printWindow = {{"", " Stampa scheda"}, {"btnStampa", "Stampa"}, {"btnAnnulla", "Annulla"}};
  // The supplier card printed from a new card, so the mark reads "Da ricontattare: No".
  const std::vector<const char*> supplierCard = {
      "SCHEDA ANAGRAFICA FORNITORE", "Denominazione Ditta:", "Titolare o responsabile:", "Recapito preferenziale:",
      "Indirizzo:", "Città:", "Provincia:", "CAP:", "Modalità pagamento:", "Tel. casa:", "Tel. ufficio:",
      "Tel. cellulare:", "Fax:", "E-mail:", "Codice fiscale:", "Partita IVA:", "Carta di credito n.",
      "Scadenza carta di credito:", "IBAN:", "Articoli forniti:", "Offerte e sconti:", "Modalità di ordine merce:",
      "Questioni in sospeso:", "Da ricontattare: No", "Note:", "Stampa eseguita in data ",
  };
  // The supplier preview and print go straight to the report. The other two first show a print
  // window confirmed with Stampa. Their typed stock, threshold and ATC must appear in the printed
  // text, for example "Giacenza: N. 12 pezzi disponibili".
  const Card cards[] = {
      {"frmFornitori", {}, "cmdAnteprima", "", {}, "preview", "Scheda informativa", supplierCard},
      {"frmFornitori", {}, "cmdStampa", "", {}, "print", "Scheda informativa", supplierCard},
      {"frmServizi",
       {{"txtGiacenza", "12"}, {"txtSottoscorta", "3"}},
       "cmdStampa",
       "TfrmStampaServizi",
       printWindow,
       "print",
       "Scheda Prodotto o Servizio",
       {"TARIFFA PRODOTTO O SERVIZIO", "Descrizione prodotto o servizio:", "Importo in euro:", "Tipologia:",
        "Tempi e orari di erogazione:", "Codice articolo:", "Personale addetto:", "Note:", "Marca e modello:",
        "Collocazione in magazzino:", "Giacenza: N. 12 pezzi disponibili", "Sottoscorta: Avviso a n. 3 pezzi rimasti",
        "Costo in euro:", "Valore (costo x giacenza):", "Fornitore:", "Modalità di ordine merce:",
        "Stampa eseguita in data "}},
      {"frmFarmaci",
       {{"txtAtc", "N02BA01"}},
       "cmdStampa",
       "TfrmStampaFarmaco",
       printWindow,
       "print",
       "Scheda Farmaco",
       {"SCHEDA FARMACO", "Nome farmaco:", "Produttore:", "Principio attivo:", "Composizione:", "Categoria:",
        "Tipo ricetta:", "Codice Minsan:", "Classe:", "Nota AIFA:", "ATC: N02BA01", "Forma farmaceutica:",
        "Regime S.S.N.", "Durata trattamento:", "Periodo validità:", "Dosaggio bambini:", "Dosaggio adulti:",
        "Dosaggio anziani:", "Conservazione:", "Confezione:", "Prezzo in euro:", "Indicazioni:", "Controindicazioni:",
        "Interazioni:", "Avvertenze speciali:", "Annotazioni:", "Stampa eseguita in data "}},
  };
  for (const Card& c : cards) {
    SCOPED_TRACE(std::string(c.instance) + " " + c.button);
    open(c.instance);
    for (const auto& [field, text] : c.fields) set(field, text);
    modal.clear();
    std::pair<QStringList, QStringList> seen;
    // An empty window name means no print window, so no dialog script is set. seen then stays two
    // empty lists that compare equal.
    if (*c.window) {
      onNextDialog([&](QDialog& d) {
        seen = shownAndExpected(&d, c.texts);
        click(&d, "btnStampa");
      });
    }
    click(c.button);
    EXPECT_EQ(seen.first, seen.second);
    QStringList asked, expectedAsked;
    // For the price list the requests must read "exec:TfrmStampaServizi" and then "print:Scheda
    // Prodotto o Servizio", in that order.
    for (const testing_support::Asked& a : modal.asked()) asked << a.what + QLatin1Char(':') + a.text;
    if (*c.window) expectedAsked << QStringLiteral("exec:") + QString::fromLatin1(c.window);
    expectedAsked << QString::fromLatin1(c.ending) + QLatin1Char(':') + QString::fromLatin1(c.report);
    EXPECT_EQ(asked, expectedAsked);
    // With no document recorded, the printed-word checks are skipped.
    if (!modal.lastDocument()) continue;
    // A caption and its value read as one line, whether or not they share a baseline.
    const QString printed = modal.lastDocument()->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    QStringList missing;
    for (const char* word : c.printed)
      if (!printed.contains(u(word))) missing << u(word);
    EXPECT_EQ(missing, QStringList{}) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Stampa eseguita in data ") + today()));
  }
}

// The PDF button writes Fornitore.pdf into the program folder and asks whether to open it. The
// answer Yes hands the quoted path to the opener.
TEST_F(RegisterTexts, TheSupplierCardIsWrittenToFornitorePdfAndOfferedForOpening) {
  open("frmFornitori");
  set("txtDitta", "Forniture Srl");
  modal.answerBoxes({Answer::Yes});
  click("cmdPDF");
  EXPECT_EQ(boxesShown(modal),
            QStringList{box("domanda", "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole "
                                       "aprire il file?")});
  // The PDF is the only file in the folder, so the export does not save the card to the archive.
  EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("Fornitore.pdf")});
  // The file starts with the PDF header bytes.
  EXPECT_TRUE(folder.read(QStringLiteral("Fornitore.pdf")).startsWith("%PDF-"));
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + common::programFolder() + QStringLiteral("Fornitore.pdf\"")});
}

// ---- differences from the wording the program must show ---------------------------------

// A stock that is no number is a fault of the input, not of the folder: the save stops with
// a warning that says so (not the archive message, which would send the user to check the
// folder's privileges) and writes nothing.
TEST_F(RegisterTexts, APriceListStockThatIsNoNumberStopsTheSaveWithAWarningThatSaysSo) {
  open("frmServizi");
  set("txtDescrizione", "Visita");
  set("txtPrezzo", "80,00");
  set("txtGiacenza", "12a");  // pasted: the key filter lets no letter through
  // The stock reaches the save through setText, since typing could not enter the letter.
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal),
            QStringList{box("avviso", "Attenzione: il valore indicato non è un numero intero.\n\r\n\rCorreggere il "
                                      "valore e premere di nuovo Salva.")});
  // Nothing is written: the archive file does not exist after the refused save.
  EXPECT_FALSE(folder.exists(QStringLiteral("Magazzino.pro")));
}

}  // namespace
