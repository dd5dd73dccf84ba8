// The words of the clinical documents as the user must read them, written out here and checked
// on the real windows: the report and prescription editors' captions, ready texts, status hints
// and the messages of their save and browse commands; the clinical-test catalogue and the
// satellites of the three (searches, filtered lists, exports, the report's RTF document, the
// test card and the prescription page windows).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

#include "domain/clinical/analysisrecord.h"
#include "clinical/clinicalwindows.h"
#include "domain/clinical/prescriptionrecord.h"
#include "domain/clinical/reportrecord.h"
#include "common/clock.h"
#include "common/programfolder.h"
#include "platform/registry.h"
#include "shell/tfrmavvio.h"
#include "tests/support/boxes.h"
#include "tests/support/controltexts.h"
#include "tests/support/listwindowtexts.h"
#include "tests/support/records.h"
#include "tests/support/shellfixture.h"

namespace {

using testing_support::box;
using testing_support::boxesShown;
using testing_support::ControlText;
using testing_support::ExportWindowShown;
using testing_support::ListWindowShown;
using testing_support::pressIn;
using testing_support::shownAndExpected;
using testing_support::showExportWindow;
using testing_support::showListWindow;
using testing_support::shownText;

// Turns the UTF-8 literals of the tables below, accents and the euro sign included, into QString.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The constructor fixes the clock and adds the windows; the helpers all act on w, the window
// opened last.
class ClinicalTexts : public testing_support::RegistryTest {
public:
  ClinicalTexts() {
    // Every read of the clock during a test returns 15/03/2024 09:05:42, so texts built from the
    // date or time do not depend on the day the test runs.
    common::setClock([] { return QDateTime(QDate(2024, 3, 15), QTime(9, 5, 42)); });
    // These are the windows the helpers below look up by object name through
    // StartupRegistry::find.
    add<TfrmAvvio>();
    add<TfrmMenuReferti>();
    add<TfrmReferti>();
    add<TfrmMenuPrescrizioni>();
    add<TfrmPrescrizioni>();
    add<TfrmAnalisi>();
  }
  // Gives setClock an empty function when the fixture ends, matching the fixed time set in the
  // constructor.
  ~ClinicalTexts() override { common::setClock({}); }

  // Opens the year 2024 from the editor's year menu and makes the editor the window of the
  // helpers below.
  void open(const char* yearMenu, const char* editor) {
    // An ASSERT inside a helper returns only from the helper; the calling test keeps running with
    // w unchanged, so later failures may follow this one.
    QWidget* menu = platform::StartupRegistry::find(QString::fromLatin1(yearMenu));
    ASSERT_TRUE(menu) << yearMenu;
    platform::showStartupWindow(menu->objectName());
    QApplication::setActiveWindow(menu);
    // The year typed here is the year the editors' captions below expect, "anno 2024".
    menu->findChild<QLineEdit*>(QStringLiteral("txtAnnoPreventivi"))->setText(QStringLiteral("2024"));
    QTest::mouseClick(menu->findChild<QPushButton*>(QStringLiteral("btnApriPreventivi")), Qt::LeftButton);
    w = platform::StartupRegistry::find(QString::fromLatin1(editor));
    ASSERT_TRUE(w) << editor;
    // The editor is made active so that the clicks and typing below land on it.
    QApplication::setActiveWindow(w);
  }
  void click(const char* name) {
    // Checked before the click, so a missing button fails by name instead of dereferencing null.
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(b) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void set(const char* name, const char* text) {
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_TRUE(e) << name;
    // The text is read as UTF-8, so accented values and dates can be typed alike.
    e->setText(u(text));
  }
  QString hintOf(const char* control) {
    return testing_support::hintOf(w, control);
  }

  // Null until open or openCatalogue succeeds; every helper dereferences it.
  QWidget* w = nullptr;
};

// One editor's expected words: the year menu that opens it, its visible texts and its status
// hints, each keyed by control name.
struct EditorWords {
  const char* yearMenu;
  const char* editor;
  // The entry with an empty control name carries the window caption.
  std::vector<ControlText> texts;  // caption and ready text
  // Each entry pairs a control name with the hint it must show.
  std::vector<ControlText> hints;
};

// The same hint is shared by both editors' help buttons.
const char* const kHelpHint = "Visualizza la pagina della guida sensibile al contesto.";

// Opens each editor in turn and compares its texts and hints as whole lists, so one failure shows
// every mismatch.
TEST_F(ClinicalTexts, EachEditorShowsItsCaptionReadyTextAndHints) {
  const EditorWords editors[] = {
      {"frmMenuReferti",
       "frmReferti",
       {{"", " Velkaro 3.0 - Emissione referti anno 2024"},
        {"panInfo", "Pronto per archiviare una nuova scheda..."},
        {"chkEmergenza", "Emergenza"}},
       {{"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo referto."},
        {"cmdDuplica", "Visualizza il riepilogo dei referti riferiti a casi di emergenza."},
        {"cmdSalva", "Salva il referto corrente in archivio."},
        {"cmdTrova", "Trova un referto in archivio."},
        {"cmdFile", "Allega file al referto corrente."},
        {"cmdPrimo", "Visualizza il primo referto in archivio."},
        {"cmdIndietro", "Visualizza il referto precedente in archivio."},
        {"cmdAvanti", "Visualizza il referto successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo referto in archivio."},
        {"cmdStampa", "Esporta e stampa il referto corrente."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei referti."},
        {"cmdEsporta", "Esporta i referti in archivio in un file di Microsoft Excel."},
        {"cmdGuida", kHelpHint},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdSintomi", "Visualizza la sezione relativa ai sintomi riscontrati."},
        {"cmdReferto", "Visualizza la sezione relativa al referto medico."},
        {"cmdEsami", "Visualizza la sezione relativa agli esami richiesti."},
        {"cmdInterventi", "Visualizza la sezione relativa agli interventi consigliati."},
        {"cmdFarmaci", "Visualizza la sezione relativa ai farmaci prescritti."},
        {"cmdDiagnosi", "Visualizza la sezione relativa alle conclusioni diagnostiche."},
        {"chkEmergenza", "Contrassegna come referto riferito a caso di emergenza."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"impPaziente", "Importa i dati dall'Archivio Pazienti."},
        {"impData", "Inserisci la data corrente."},
        {"impOraInizio", "Inserisci l'ora corrente."},
        {"impOraFine", "Inserisci l'ora corrente."}}},
      {"frmMenuPrescrizioni",
       "frmPrescrizioni",
       {{"", " Velkaro 3.0 - Archivio prescrizioni anno 2024"},
        {"panInfo", "Pronto per archiviare una nuova scheda..."}},
       {{"cmdNuovo", "Predispone la schermata per l'emissione di una nuova prescrizione."},
        {"cmdSalva", "Salva la prescrizione corrente in archivio."},
        {"cmdTrova", "Trova una prescrizione in archivio."},
        {"cmdFile", "Allega file alla prescrizione corrente."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della prescrizione corrente."},
        {"cmdStampa", "Stampa la prescrizione corrente."},
        {"cmdPrimo", "Visualizza la prima prescrizione in archivio."},
        {"cmdIndietro", "Visualizza la prescrizione precedente in archivio."},
        {"cmdAvanti", "Visualizza la prescrizione successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima prescrizione in archivio."},
        {"cmdEsporta", "Esporta le prescrizioni in archivio in un file di Microsoft Excel."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle prescrizioni."},
        {"cmdGuida", kHelpHint},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnLogo", "Carica il logo dello Studio Medico."},
        {"impData", "Inserisci la data corrente."},
        {"btnCodFiscMed", "Controlla il codice fiscale."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"impPaziente", "Importa i dati dall'Archivio Pazienti."},
        {"impFarmaci01", "Importa i dati dall'Archivio Farmaci."},
        {"impFarmaci07", "Importa i dati dall'Archivio Farmaci."},
        {"impEsami01", "Importa i dati dall'Archivio Analisi Cliniche."},
        {"impEsami07", "Importa i dati dall'Archivio Analisi Cliniche."}}},
  };
  for (const EditorWords& e : editors) {
    // Tags each failure with the editor it comes from.
    SCOPED_TRACE(e.editor);
    open(e.yearMenu, e.editor);
    // Pairs what the window shows with the table's texts, in the table's order.
    const auto [shown, expected] = shownAndExpected(w, e.texts);
    EXPECT_EQ(shown, expected);
    QStringList shownHints, expectedHints;
    for (const ControlText& h : e.hints) {
      // Both sides read "control = hint", so a mismatch names its control in the failure output.
      shownHints << QString::fromLatin1(h.control) + QStringLiteral(" = ") + hintOf(h.control);
      expectedHints << QString::fromLatin1(h.control) + QStringLiteral(" = ") + u(h.text);
    }
    EXPECT_EQ(shownHints, expectedHints);
  }
}

// One editor's save checks. The required fields are listed in the order the editor checks them,
// because each step expects the warning of the one field left blank.
struct SaveWords {
  const char* yearMenu;
  const char* editor;
  std::vector<std::pair<const char*, const char*>> required;  // field, its warning when blank
};

// Walks an editor from an empty archive through each blank required field and an impossible date
// to a first save and a second one.
TEST_F(ClinicalTexts, EachEditorSaysWhatHappenedToTheDocument) {
  const SaveWords editors[] = {
      {"frmMenuReferti",
       "frmReferti",
       {{"txtStudioMedico",
         "Attenzione: per salvare il referto è necessario indicare la denominazione dello Studio Medico."},
        {"txtNumFatt", "Attenzione: per salvare la scheda è necessario indicare il numero progressivo del referto."},
        {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data di emissione del referto."},
        {"txtTipologia", "Attenzione: per salvare il referto è necessario indicare la tipologia di prestazione."},
        {"txtPaziente", "Attenzione: per salvare il referto è necessario indicare il nome del Paziente."},
        {"txtCodFisc", "Attenzione: per salvare il referto è necessario indicare il codice fiscale del Paziente."}}},
      {"frmMenuPrescrizioni",
       "frmPrescrizioni",
       {{"txtStudioMedico",
         "Attenzione: per salvare la prescrizione è necessario indicare la denominazione dello Studio Medico."},
        {"txtNumFatt",
         "Attenzione: per salvare la scheda è necessario indicare il numero progressivo della prescrizione."},
        {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data di emissione della prescrizione."},
        {"txtTipologia", "Attenzione: per salvare la scheda è necessario indicare la tipologia di prescrizione."},
        {"txtPaziente", "Attenzione: per salvare la prescrizione è necessario indicare il nome del paziente."},
        {"txtCodFisc",
         "Attenzione: per salvare la prescrizione è necessario indicare il codice fiscale del paziente."}}},
  };
  for (const SaveWords& e : editors) {
    SCOPED_TRACE(e.editor);
    open(e.yearMenu, e.editor);
    QStringList shown, expected;
    // Each step clears the recorded boxes, runs one action and logs "what -> boxes shown" beside
    // "what -> expected box". Several boxes from one action are joined with " | " and would not
    // match a single expected box.
    auto step = [&](const char* what, const std::function<void()>& act, const QString& box) {
      modal.clear();
      act();
      shown << QString::fromLatin1(what) + QStringLiteral(" -> ") + boxesShown(modal).join(QStringLiteral(" | "));
      expected << QString::fromLatin1(what) + QStringLiteral(" -> ") + box;
    };
    // No records are stored in this test, so the archive is empty when cmdPrimo is pressed.
    step("first, empty archive", [&] { click("cmdPrimo"); },
         box("informazione", "L'archivio non contiene nessuna scheda."));
    // Each required field left blank in turn, the ones before it filled in; the date does not
    // exist until the date check.
    for (const auto& [field, warning] : e.required) {
      set(field, "   ");
      // Three spaces count as blank, and the save must stop with this field's warning. The fields
      // later in the list are still empty at this point, so this field must be checked before
      // them.
      step(field, [&] { click("cmdSalva"); }, box("avviso", warning));
      set(field, std::string_view(field) == "txtData" ? "31/02/2024" : "RSSMRA80A01H501U");
    }
    // Every required field is now filled, and txtData holds 31/02/2024, which passes the blank
    // check and fails the date check.
    step("date that does not exist", [&] { click("cmdSalva"); },
         box("avviso",
             "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una "
             "data valida nel formato gg/mm/anno."));
    set("txtData", "29/02/2024");
    // 29/02/2024 exists because 2024 is a leap year, so this save inserts a new record.
    step("save, new document", [&] { click("cmdSalva"); },
         box("informazione", "La scheda corrente è stata inserita in archivio."));
    // Saving the record already stored must report saved changes, not a second insertion.
    step("save, stored document", [&] { click("cmdSalva"); },
         box("informazione", "Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // The steps are compared as one list, so the report shows every step that went wrong.
    EXPECT_EQ(shown, expected);
  }
}

// ---- the clinical-test catalogue and the satellites -----------------------------------------

QString column(const char* utf8, int width) { return u(utf8).leftJustified(width, QLatin1Char(' '), true); }

// Adds the helpers for the catalogue, the stored records and the dialogs that the searches, lists,
// exports and print windows need.
class ClinicalSatelliteTexts : public ClinicalTexts {
public:
  // Shows the catalogue from the picture menu and makes it the window of the helpers.
  void openCatalogue() {
    QWidget* menu = platform::StartupRegistry::find(QStringLiteral("frmAvvio"));
    ASSERT_TRUE(menu);
    platform::showStartupWindow(menu->objectName());
    // The catalogue is opened by clicking imgAnalisi on frmAvvio, not through a year menu.
    QTest::mouseClick(menu->findChild<QAbstractButton*>(QStringLiteral("imgAnalisi")), Qt::LeftButton);
    w = platform::StartupRegistry::find(QStringLiteral("frmAnalisi"));
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(w);
  }
  // Opens the window a satellite runs over: "frmAnalisi" or an editor's year 2024.
  void openOwner(const char* owner) {
    // Any owner other than frmAnalisi and frmReferti opens the prescription editor.
    if (std::string_view(owner) == "frmAnalisi") return openCatalogue();
    if (std::string_view(owner) == "frmReferti") return open("frmMenuReferti", "frmReferti");
    open("frmMenuPrescrizioni", "frmPrescrizioni");
  }
  // One card in each of the three archives, which every list of its window shows.
  void storeOneOfEach() {
    // The test's Mutuabile and the report's Emergenza are both "Sì", so besides the searches these
    // records also fill the covered-test list and the emergency list.
    testing_support::storeRecords(folder.path(QStringLiteral("Analisi.pro")), clinical::analysisLayout(),
                                  {{{QStringLiteral("Laboratorio"), QStringLiteral("Galeno")},
                                    {QStringLiteral("Esame"), QStringLiteral("Emocromo")},
                                    {QStringLiteral("Tel"), QStringLiteral("0541 1")},
                                    {QStringLiteral("Annotazioni"), QStringLiteral("a digiuno")},
                                    {QStringLiteral("Costo"), QStringLiteral("8,50")},
                                    {QStringLiteral("Mutuabile"), u("Sì")}}});
    // The values in this report record are the ones kReportLine expects, in the same order.
    testing_support::storeRecords(folder.path(QStringLiteral("2024.ref")), clinical::reportLayout(),
                                  {{{QStringLiteral("NumFatt"), QStringLiteral("7/2024")},
                                    {QStringLiteral("Data"), QStringLiteral("03/02/2024")},
                                    {QStringLiteral("Tipologia"), QStringLiteral("Ecografia")},
                                    {QStringLiteral("Paziente"), QStringLiteral("Rossi Mario")},
                                    {QStringLiteral("CodFisc"), QStringLiteral("RSSMRA80A01H501U")},
                                    {QStringLiteral("Importo"), QStringLiteral("90,00")},
                                    {QStringLiteral("Emergenza"), u("Sì")}}});
    // The prescription record, whose values make up kPrescriptionLine.
    testing_support::storeRecords(folder.path(QStringLiteral("2024.med")), clinical::prescriptionLayout(),
                                  {{{QStringLiteral("NumFatt"), QStringLiteral("4/2024")},
                                    {QStringLiteral("Data"), QStringLiteral("05/02/2024")},
                                    {QStringLiteral("Tipologia"), QStringLiteral("Farmaci")},
                                    {QStringLiteral("Paziente"), QStringLiteral("Bianchi Anna")},
                                    {QStringLiteral("CodFisc"), QStringLiteral("BNCNNA75B41H501X")},
                                    {QStringLiteral("Recapito"), QStringLiteral("333 1")}}});
  }
  // Runs `script` on the next modal window while it is shown.
  void onNextDialog(const std::function<void(QDialog&)>& script) {
    // The handler returns the dialog's result as the script left it, for example after the script
    // presses a button that closes the dialog.
    modal.onDialog([script](QDialog& d) {
      script(d);
      return d.result();
    });
  }
};

// column pads each value with spaces to its width and cuts anything longer, so "Emocromo", 8
// characters, takes 35; the last value on each line is not padded.
const QString kAnalysisLine = column("Emocromo", 35) + QStringLiteral("  Lab. ") + column("Galeno", 30) +
                              QStringLiteral("  Tel. ") + column("0541 1", 16) + QStringLiteral("  Note: ") +
                              column("a digiuno", 30) + u("  Costo: € ") + QStringLiteral("8,50");
// Report line: the number takes 15 characters, the date 10, the type and the patient 30 each, and
// the tax code 16, followed by the amount after the euro sign.
const QString kReportLine = QStringLiteral("Ref. n. ") + column("7/2024", 15) + QStringLiteral("  Data: ") +
                            column("03/02/2024", 10) + QStringLiteral("  Tipo: ") + column("Ecografia", 30) +
                            QStringLiteral("  Paz. ") + column("Rossi Mario", 30) + QStringLiteral("  C.F. ") +
                            column("RSSMRA80A01H501U", 16) + u("  € ") + QStringLiteral("90,00");
// Prescription line: the number takes 12 characters, the type has no label, and the phone number
// comes last without padding.
const QString kPrescriptionLine = QStringLiteral("Presc. n. ") + column("4/2024", 12) + QStringLiteral("  Data: ") +
                                  column("05/02/2024", 10) + QStringLiteral("  ") + column("Farmaci", 30) +
                                  QStringLiteral("  Paz. ") + column("Bianchi Anna", 30) + QStringLiteral("  C.F. ") +
                                  column("BNCNNA75B41H501X", 16) + QStringLiteral("  Tel. ") + QStringLiteral("333 1");

// Every list window is checked against the same list-page texts.
const std::vector<ControlText>& kListPage = testing_support::kListPageTexts;
// The criteria page of every search.
const std::vector<ControlText> kCriteriaPage = {
    {"lblRigo04",
     "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da trovare e premere il "
     "pulsante Cerca."},
    {"lblRigo05", "Lasciare in bianco tutti gli altri campi."},
    {"lblRigo06", "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."},
    {"btnCerca", "Cerca"},
    {"btnAnnulla", "Chiudi"},
    {"lblAttendere", "Ricerca schede in corso. Attendere..."},
};

// One list window: its owner and the button that opens it, the name dialogsShown must report, its
// caption, whether it opens on a criteria page and that page's labels, its one expected line and
// the title of its print.
struct ClinicalList {
  const char* owner;
  const char* button;
  const char* window;
  const char* caption;
  bool search;
  std::vector<const char*> criteria;
  const QString* line;
  const char* printTitle;
};

// Opens each search and list window over the three stored records and checks its pages, its line
// and the document it prints.
TEST_F(ClinicalSatelliteTexts, EachSearchAndListShowsItsWordsItsLineAndPrintsItsTitle) {
  storeOneOfEach();
  const ClinicalList lists[] = {
      {"frmAnalisi", "cmdTrova", "TfrmTrovaAnalisi", " Trova analisi in archivio", true,
       {"Laboratorio analisi:", "Direttore:", "Contatto:", "Nome esame:", "Materiali:", "Procedura:", "Responsabile:",
        "Controindicazioni:", "Esami collaterali:", "Annotazioni:"},
       &kAnalysisLine, "Riepilogo analisi cliniche"},
      {"frmAnalisi", "cmdMutuabili", "TfrmMutuabili", " Riepilogo analisi cliniche mutuabili", false, {},
       &kAnalysisLine, "Riepilogo analisi cliniche mutuabili"},
      {"frmReferti", "cmdTrova", "TfrmTrovaReferti", " Trova referti in archivio", true,
       {"Referto n.", "Tipologia prestazione:", "Cognome e nome Paziente:", "Codice fiscale:",
        "Data emissione (gg/mm/aaaa):", "Estremi richiesta:", "Medico richiedente:", "Tessera sanitaria n.",
        "ASL di provenienza:", "Medico refertatore:"},
       &kReportLine, "Riepilogo referti in archivio"},
      {"frmReferti", "cmdDuplica", "TfrmRefertiEmergenze", " Riepilogo referti per casi di emergenza", false, {},
       &kReportLine, "Riepilogo referti per casi di emergenza"},
      {"frmPrescrizioni", "cmdTrova", "TfrmTrovaPrescrizioni", " Trova prescrizioni in archivio", true,
       {"Prescrizione n.", "Tipologia prescrizione:", "Data emissione:", "Quesito diagnostico:", "Paziente:",
        "Codice fiscale paziente:", "Tessera sanitaria n.", "ASL di provenienza:", "Medico:",
        "Codice fiscale medico:"},
       &kPrescriptionLine, "Riepilogo prescrizioni"},
  };
  for (const ClinicalList& l : lists) {
    SCOPED_TRACE(std::string(l.owner) + " " + l.button);
    openOwner(l.owner);
    // Clears the record of earlier windows, so dialogsShown lists only this one.
    modal.clear();
    const ListWindowShown shown =
        showListWindow(modal, [&] { click(l.button); }, l.search, kCriteriaPage, l.criteria, kListPage);
    EXPECT_EQ(modal.dialogsShown(), QStringList{QString::fromLatin1(l.window)});
    EXPECT_EQ(shown.caption, u(l.caption));
    EXPECT_EQ(shown.criteriaPage.first, shown.criteriaPage.second);
    EXPECT_EQ(shown.missing, QStringList{});
    if (l.search) {
      // Only searches show a count, and with one record stored it reads 1.
      EXPECT_EQ(shown.count, QStringLiteral("Il presente riepilogo contiene 1 schede."));
    }
    EXPECT_EQ(shown.listPage.first, shown.listPage.second);
    // Exactly one line, built from the one stored record.
    EXPECT_EQ(shown.lines, QStringList{*l.line});
    // ASSERT, because the lines below dereference lastDocument.
    ASSERT_TRUE(modal.lastDocument());
    EXPECT_EQ(modal.lastDocument()->title, u(l.printTitle));
    const QString printed = modal.lastDocument()->text();
    EXPECT_TRUE(printed.contains(u(l.printTitle))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Stampa eseguita in data "))) << printed.toStdString();
  }
}

// Nothing is stored in this test, so the covered list opens empty; pressing btnTrova on it must
// give the message, and btnChiudi then closes the window.
TEST_F(ClinicalSatelliteTexts, AnEmptyCoveredListSaysSoWhenAskedToFind) {
  openCatalogue();
  // Registered before the click, because the script must be in place when the window is shown.
  onNextDialog([&](QDialog& d) {
    pressIn(&d, "btnTrova");
    pressIn(&d, "btnChiudi");
  });
  click("cmdMutuabili");
  EXPECT_EQ(boxesShown(modal),
            QStringList{box("messaggio", "Ricerca non applicabile: la lista non contiene nessuna voce.")});
}

// One export: its owner, caption, file name, the sheet name written in the file, its column
// headers and the title of its help.
struct ClinicalExport {
  const char* owner;
  const char* caption;
  const char* file;
  const char* sheet;
  std::vector<const char*> headers;  // the grid's headers after "N."
  const char* helpTitle;
};

// Runs each export over the stored records and checks its window, its two questions, the file
// written and the request to open it.
TEST_F(ClinicalSatelliteTexts, EachExportShowsItsColumnsAndWritesItsFile) {
  storeOneOfEach();
  const ClinicalExport exports[] = {
      {"frmAnalisi",
       " Esporta archivio analisi cliniche in Microsoft Excel",
       "Analisi_Cliniche.xls",
       "Analisi Cliniche",
       {"Laboratorio analisi", "Direttore", "Città", "Via o Piazza", "Telefono", "E-mail", "Orario al pubblico",
        "Ritiro referti", "Contatto", "Nome esame", "Valori normali", "Unità di misura", "Materiali", "Procedura",
        "Tempi richiesti", "Responsabile analisi", "Costo in euro", "Preparazione", "Controindicazioni",
        "Esami collaterali", "Consigli utili", "Annotazioni", "Mutuabile"},
       "Esportazione archivio analisi cliniche in Microsoft Excel."},
      {"frmReferti",
       " Esporta archivio referti in Microsoft Excel",
       "Referti.xls",
       "Riepilogo Referti",
       {"Referto n.", "Data emissione", "Luogo", "Ora inizio", "Ora fine", "Estremi richiesta", "Medico richiedente",
        "Tipologia prestazione", "Cognome e nome Paziente", "Sesso", "Data di nascita", "Codice fiscale",
        "Recapito preferenziale", "Tessera sanitaria n.", "ASL di provenienza", "Importo in euro",
        "Modalità di pagamento", "Medico refertatore", "Emergenza"},
       "Esportazione archivio referti in Microsoft Excel."},
      {"frmPrescrizioni",
       " Esporta archivio prescrizioni in Microsoft Excel",
       "Archivio_Prescrizioni.xls",
       "Archivio Prescrizioni",
       {"Prescrizione n.", "Data emissione", "Luogo", "Cognome e nome Medico", "Codice fiscale Medico",
        "Tipologia prescrizione", "Priorità", "Quesito diagnostico", "Cognome e nome Paziente", "Sesso",
        "Data di nascita", "Codice fiscale", "Recapito preferenziale", "Tessera sanitaria n.", "ASL di provenienza",
        "Indirizzo di residenza", "Esenzione", "Prescrizione 1", "Prescrizione 2", "Prescrizione 3", "Prescrizione 4",
        "Prescrizione 5", "Prescrizione 6", "Prescrizione 7"},
       "Esportazione archivio prescrizioni in Microsoft Excel."},
  };
  for (const ClinicalExport& e : exports) {
    SCOPED_TRACE(e.owner);
    openOwner(e.owner);
    modal.clear();
    // Answers Yes to both questions, starting the export and then opening the file; both boxes are
    // checked below.
    modal.answerBoxes({platform::Answer::Yes, platform::Answer::Yes});
    const ExportWindowShown shown = showExportWindow(modal, [&] { click("cmdEsporta"); });
    QStringList expectedHeaders{QStringLiteral("N.")};
    for (const char* h : e.headers) expectedHeaders << u(h);
    EXPECT_EQ(shown.caption, u(e.caption));
    EXPECT_EQ(shown.ready, QStringLiteral("Esportazione archivio in Microsoft Excel."));
    EXPECT_EQ(shown.headers, expectedHeaders);
    EXPECT_EQ(shown.helpTitle, u(e.helpTitle));
    EXPECT_EQ(boxesShown(modal),
              (QStringList{box("domanda",
                               "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
                               "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"),
                           box("domanda",
                               "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file "
                               "di Excel?")}));
    // Sheet names are plain ASCII, so toLatin1 keeps them as typed.
    const QByteArray bytes = folder.read(QString::fromLatin1(e.file));
    EXPECT_TRUE(bytes.contains("<x:Name>" + u(e.sheet).toLatin1() + "</x:Name>")) << e.sheet;
    // Asks for exactly one file to be opened, its full path inside double quotes.
    EXPECT_EQ(modal.opened(),
              QStringList{QLatin1Char('"') + common::programFolder() + QString::fromLatin1(e.file) + QLatin1Char('"')});
  }
}

// No values are typed, so the report of the empty editor is the one written.
TEST_F(ClinicalSatelliteTexts, TheReportIsWrittenToRefertoMedicoRtfAfterItsTwoQuestions) {
  open("frmMenuReferti", "frmReferti");
  modal.answerBoxes({platform::Answer::Yes, platform::Answer::Yes});
  click("cmdStampa");
  EXPECT_EQ(boxesShown(modal),
            (QStringList{box("domanda", "Questa procedura esporterà il presente referto in un documento in formato "
                                        "RTF.\r\n\r\nSi conferma la creazione del file?"),
                         box("domanda", "Il file del referto è stato creato con successo.\r\n\r\nSi vuole aprire il "
                                        "documento?")}));
  // Only the start of the file is checked here; its bytes are covered by the ReportDocument tests.
  EXPECT_TRUE(folder.read(QStringLiteral("Referto_Medico.rtf")).startsWith("{\\rtf1"));
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + common::programFolder() + QStringLiteral("Referto_Medico.rtf\"")});

  // A file that cannot be written: the export message, in a plain box.
  QFile::remove(folder.path(QStringLiteral("Referto_Medico.rtf")));
  // A directory with the file's name makes the write fail.
  QDir(folder.path()).mkdir(QStringLiteral("Referto_Medico.rtf"));
  modal.clear();
  // A single Yes, because the failed write ends before the second question is asked.
  modal.answerBoxes({platform::Answer::Yes});
  click("cmdStampa");
  // mid(1) skips the confirmation question, the same one as above, and checks only the boxes after
  // it.
  EXPECT_EQ(boxesShown(modal)
                .mid(1),
            QStringList{box("messaggio", "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che "
                                         "il documento non sia già aperto.")});
}

// One card or page window: owner, button, the dialog name, its texts, what happens after it
// closes, the report name and words its print must contain.
struct PrintWindow {
  const char* owner;
  const char* button;
  const char* window;
  std::vector<ControlText> texts;
  // The ending is what modal.asked() records after the dialog's exec.
  const char* ending;  // "print" or "preview"
  const char* report;
  std::vector<const char*> printed;
};

// Opens each print or preview window, checks its texts while it is shown, presses btnStampa and
// looks for the expected words in the document it produces.
TEST_F(ClinicalSatelliteTexts, TheCardAndPageWindowsShowTheirWordsAndPrintTheirReports) {
  const PrintWindow windows[] = {
      {"frmAnalisi",
       "cmdStampa",
       "TfrmStampaAnalisi",
       {{"", " Stampa scheda"}, {"btnStampa", "Stampa"}},
       "print",
       "Scheda Analisi",
       {"SCHEDA ANALISI CLINICA", "Laboratorio analisi:", "Direttore:", "Città:", "Via / Piazza:", "Telefono:",
        "E-mail:", "Orario al pubblico:", "Ritiro referti:", "Contatto:", "Nome esame:", "Valori normali:",
        "Unità di misura:", "Materiali:", "Procedura:", "Tempi richiesti:", "Responsabile analisi:",
        "Costo in euro: 0,00", "Preparazione:", "Controindicazioni:", "Esami collaterali:", "Consigli utili:",
        "Annotazioni:", "Mutuabile: No", "Stampa eseguita in data "}},
      {"frmPrescrizioni",
       "cmdAnteprima",
       "TfrmAnteprimaPresc",
       {{"", " Anteprima di stampa"}, {"btnStampa", "Mostra anteprima"}, {"btnAnnulla", "Annulla"}},
       "preview",
       "Prescrizione Medica",
       {"DATI PAZIENTE", "Tipologia prescrizione :", "Priorità :", "Quesito diagnostico :", "PRESCRIZIONE", "Q.TA'",
        "NOTA", "COGNOME E NOME DEL MEDICO", "CODICE FISCALE DEL MEDICO", "FIRMA DEL MEDICO", "Prescrizione n.",
        "Data emissione:", "Luogo:", "Cognome e nome:", "Sesso:", "Data di nascita:", "Codice fiscale:", "Recapito:",
        "Tessera sanitaria n.", "ASL di provenienza:", "Indirizzo:", "Esenzione:",
        "Stampa eseguita in data "}},
      {"frmPrescrizioni",
       "cmdStampa",
       "TfrmStampaPresc",
       {{"", " Stampa scheda"}, {"btnStampa", "Stampa"}, {"btnAnnulla", "Annulla"}},
       "print",
       "Prescrizione Medica",
       {"DATI PAZIENTE", "PRESCRIZIONE", "FIRMA DEL MEDICO", "Stampa eseguita in data "}},
  };
  for (const PrintWindow& p : windows) {
    SCOPED_TRACE(std::string(p.owner) + " " + p.button);
    openOwner(p.owner);
    modal.clear();
    std::pair<QStringList, QStringList> seen;
    onNextDialog([&](QDialog& d) {
      // Read inside the script, while the dialog is still shown.
      seen = shownAndExpected(&d, p.texts);
      pressIn(&d, "btnStampa");
    });
    click(p.button);
    EXPECT_EQ(seen.first, seen.second);
    QStringList asked;
    for (const testing_support::Asked& a : modal.asked()) asked << a.what + QLatin1Char(':') + a.text;
    // Exactly two requests, in order: the dialog's exec, then the print or preview of the named
    // report.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("exec:") + QString::fromLatin1(p.window),
                                  QString::fromLatin1(p.ending) + QLatin1Char(':') + u(p.report)}));
    // When no document was recorded, the printed words are not checked.
    if (!modal.lastDocument()) continue;
    // Newlines become spaces, so a label split across lines still matches, as in "Costo in euro:
    // 0,00". With nothing stored, the card prints that cost and "Mutuabile: No".
    const QString printed = modal.lastDocument()->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    QStringList missing;
    for (const char* word : p.printed)
      if (!printed.contains(u(word))) missing << u(word);
    EXPECT_EQ(missing, QStringList{}) << printed.toStdString();
    // The print stamp tells the day of the print.
    EXPECT_TRUE(printed.contains(QStringLiteral("Stampa eseguita in data ") +
                                 QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))))
        << printed.toStdString();
  }
}

}  // namespace
