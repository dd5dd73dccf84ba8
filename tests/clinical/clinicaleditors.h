/*
 * Each member struct is a table of constants, vectors and static hook templates that the fixture
 * and the shared tests read through TypeParam, so a member must define every name they use, even
 * as an empty vector or an empty hook. ClinicalEditor's constructor fixes the clock at the
 * member's now, creates the start menu, the year menu and the editor, and registers the pickers;
 * its destructor clears the clock again. Every test calls openYear before touching a control: it
 * shows the year menu, types the year, clicks open and activates the editor. The archive and
 * settings file live in the folder inherited from RegistryTest, and the boxes shown are read from
 * modal, which tests clear before each step they judge.
 */
#pragma once
// The prescription and report editors driven offscreen from their year menus, both members
// through the same tests: a table per member of what it shows the user, written out, a fixture
// over the member's menu and window, and the tests the two share (the header that cannot be
// written, the numbering's start, the save's checks and failure, browsing, Enter, the typing
// rules, the buttons beside the fields, the toolbar and the hints). Each member's test file
// instantiates them for its own member beside the tests only it has.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "clinical/clinicalwindows.h"
#include "clinical/pickers.h"
#include "domain/clinical/prescriptionrecord.h"
#include "domain/clinical/reportrecord.h"
#include "common/clock.h"
#include "common/text.h"
#include "patients/pickers.h"
#include "platform/memo.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "registers/pickers.h"
#include "shell/tfrmavvio.h"
#include "tests/support/editormessages.h"
#include "tests/support/boxes.h"
#include "tests/support/cardcommands.h"
#include "tests/support/controltexts.h"
#include "tests/support/filelimit.h"
#include "tests/support/records.h"
#include "tests/support/shellfixture.h"
#include "tests/support/toolbaropening.h"

namespace clinical_test {

using testing_support::box;
using testing_support::boxesShown;
using testing_support::ControlText;
using testing_support::NamedFields;

using testing_support::kArchiveMessage;
using testing_support::kEmptyArchive;
using testing_support::kAppended;
using testing_support::kUpdated;
using testing_support::kSettingsFailure;
using testing_support::kDiskFull;
using testing_support::kInvalidStart;
using testing_support::kInvalidDate;

// Decodes a table's UTF-8 literal, so texts with accented letters such as "Quantità" or "Sì" keep
// them when compared with what the window shows.
inline QString u(const char* text) { return QString::fromUtf8(text); }
// Zero-pads to a width of two: two(7) gives "07", which builds row names such as txtPresc07; a
// number of three digits keeps all three.
inline QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }


// Where a text lies in a record, and its capacity.
struct At {
  // Kept with capacity as a pair describing one text's place inside a fixed-size record.
  int offset;
  int capacity;
};

// One save refused: the field filled before it (nullptr for none), the warning and the field
// that takes the focus.
struct SaveStep {
  // The steps build on each other: each fills one more required edit, so the next save stops at
  // the following check. The fourth step's date 31/02/2024 passes the presence check, and only
  // when the last required edit is filled does the save reach the date itself, refusing it with
  // kInvalidDate.
  const char* fill;
  const char* text;
  const char* warning;
  // Object name the focus must be on after the warning is closed, whatever edit held it before the
  // save.
  const char* focus;
};

// A date of issue typed and whether the save takes it.
struct DateCase {
  // Set as written, spaces and tabs included, since the cases are about what the date check trims
  // and what it refuses.
  const char* date;
  // true expects an Information box and a position afterwards; false expects a Warning box and the
  // position left empty.
  bool saved;
};

// Typed into an edit, and what it shows.
struct Typed {
  const char* edit;
  const char* typed;
  // Compared with the edit's text straight after typing, while the focus is still in that edit.
  const char* shown;
};

// The most an edit takes.
struct Capacity {
  const char* edit;
  // Typing capacity + 3 characters must leave exactly this many; where kEditsHoldNoMore is true
  // the edit's maxLength must equal it too.
  int capacity;
};

// A toolbar button, the window it opens, its tag ("" for a window without one) and its detail
// (the numbering dialog's caption, the help title, the first attachment).
struct ToolbarCase {
  const char* button;
  const char* dialog;
  // Compared exactly with the tag the opened window receives; "" where it receives none.
  const char* tag;
  // For the attachment window the file name and the description joined by a pipe, the name trimmed
  // as stored " eco.pdf " gives "eco.pdf|Ecografia".
  const char* detail;
};

// ---------------------------------------------------------------------------------------
// The two members, written out

// The prescriptions: five-eight-ninety-one-byte records of counted texts, in "<year>.med".
struct Prescriptions {
  using Menu = TfrmMenuPrescrizioni;
  using Window = TfrmPrescrizioni;
  static constexpr char kMenu[] = "frmMenuPrescrizioni";
  static constexpr char kWindow[] = "frmPrescrizioni";
  // Year that openYear types by default; kArchive, kToday and now() must agree with it.
  static constexpr char kYear[] = "2025";
  static constexpr char kArchive[] = "2025.med";
  static constexpr char kExtension[] = ".med";
  static constexpr char kToday[] = "10/06/2025";
  // Written ahead of an "Inizio=" line to build the settings file section that cmdNuovo reads the
  // numbering start from.
  static constexpr char kNumbering[] = "[Numerazione Prescrizioni]\r\n";
  // Size of one record: record(i) reads bytes i × 5891 up to i × 5891 + 5890, and a two-record
  // archive is 11782 bytes long.
  static constexpr int kRecordSize = 5891;
  // The fixture's clock returns this fixed moment, which is why impData must write kToday whatever
  // the real date.
  static QDateTime now() { return QDateTime(QDate(2025, 6, 10), QTime(9, 5, 42)); }
  static const common::RecordLayout& layout() { return clinical::prescriptionLayout(); }

  // A prescription the save accepts.
  static inline const std::vector<ControlText> kRequired = {
      {"txtStudioMedico", "Studio Medico Rossi"}, {"txtNumFatt", "7/2025"},         {"txtData", "10/06/2025"},
      {"txtTipologia", "Farmaci"},                {"txtPaziente", "Bianchi Anna"}, {"txtCodFisc", "BNCNNA80A41H501U"},
  };

  // The header lines kept in the settings file besides the practice's name, and the edits
  // changed with it.
  static constexpr char kOtherHeaderLines[] = "Medico=Dott. Neri\r\n";
  // Typed after the practice's name before the exit that cannot write, and expected empty when the
  // settings file is a folder.
  static inline const std::vector<ControlText> kOtherHeaderEdits = {{"txtMedico", "Dott. Bianchi"}};

  // Each value follows "Inizio=" and must make cmdNuovo show the invalid-start box; the
  // twenty-digit one is larger than any 64-bit integer, so a parse that overflows must refuse it
  // too.
  static inline const std::vector<const char*> kInvalidStarts = {"abc", "1,5", "-3", "99999999999999999999"};

  // The impossible date set at the fourth step is refused only at the very end, after the tax code
  // is filled, and the focus goes back to txtData.
  static inline const std::vector<SaveStep> kSaveSteps = {
      {nullptr, nullptr,
       "Attenzione: per salvare la prescrizione è necessario indicare la denominazione dello Studio Medico.",
       "txtStudioMedico"},
      {"txtStudioMedico", "Studio",
       "Attenzione: per salvare la scheda è necessario indicare il numero progressivo della prescrizione.",
       "txtNumFatt"},
      {"txtNumFatt", "1",
       "Attenzione: per salvare la scheda è necessario indicare la data di emissione della prescrizione.", "txtData"},
      {"txtData", "31/02/2024", "Attenzione: per salvare la scheda è necessario indicare la tipologia di prescrizione.",
       "txtTipologia"},
      {"txtTipologia", "Farmaci", "Attenzione: per salvare la prescrizione è necessario indicare il nome del paziente.",
       "txtPaziente"},
      {"txtPaziente", "Bianchi",
       "Attenzione: per salvare la prescrizione è necessario indicare il codice fiscale del paziente.", "txtCodFisc"},
      {"txtCodFisc", "BNCNNA80A41H501U", kInvalidDate, "txtData"},
  };
  // Where the focus waits before each save; the edits emptied before the first, and what they
  // show once the checks are through.
  static constexpr char kSaveCheckFocus[] = "txtNota07";
  // No edit is emptied or checked beyond the required ones for prescriptions, so these two loops
  // of the save test do nothing here.
  static inline const std::vector<ControlText> kEmptiedBeforeChecks = {};
  static inline const std::vector<ControlText> kShownAfterChecks = {};

  // Surrounding spaces are accepted but a leading or trailing tab is not; 29 February passes only
  // in 2024, a leap year, and a dash separator fails.
  static inline const std::vector<DateCase> kDates = {
      {"10/06/2025", true},  {" 1/3/2025 ", true},  {"29/02/2024", true},  {"\t1/3/2025", false},
      {"1/3/2025\t", false}, {"29/02/2025", false}, {"31/02/2024", false}, {"10-06-2025", false},
  };

  // The box a save that cannot write shows.
  static constexpr char kSaveFailureBox[] = "errore";

  // Three prescriptions to browse.
  static inline const std::vector<NamedFields> kSmallArchive = {
      {{QStringLiteral("NumFatt"), QStringLiteral("1")},
       {QStringLiteral("Paziente"), QStringLiteral("  Primo  ")},
       {QStringLiteral("Nota07"), QStringLiteral(" a stomaco pieno ")},
       {QStringLiteral("File01"), QStringLiteral("  eco.pdf  ")}},
      {{QStringLiteral("NumFatt"), QStringLiteral("2")}},
      {{QStringLiteral("NumFatt"), QStringLiteral("3")}},
  };

  // The forty-two edits Enter runs round, the first again at the end; the pressed keys alternate
  // Return and Enter.
  static QStringList enterRing() {
    // Twenty-one header, doctor and patient edits, followed by seven prescription rows of three
    // edits each: 21 + 7 × 3 = 42.
    QStringList order = {"txtStudioMedico", "txtIntRigo02", "txtIntRigo03", "txtIntRigo04", "txtNumFatt",
                         "txtData",         "txtLuogo",     "txtMedico",    "txtCodFiscMed", "txtTipologia",
                         "txtPriorita",     "txtQuesito",   "txtPaziente",  "txtSesso",     "txtDataNasc",
                         "txtCodFisc",      "txtRecapito",  "txtTessera",   "txtAsl",       "txtIndirizzo",
                         "txtEsenzione"};
    // Row k appends txtPresc, txtQuant and txtNota with k padded by two(), so k = 1 gives
    // txtPresc01, txtQuant01 and txtNota01.
    for (int k = 1; k <= 7; ++k) order << "txtPresc" + two(k) << "txtQuant" + two(k) << "txtNota" + two(k);
    // Guards the hand-written list: a name added or dropped above makes the count differ from 42.
    EXPECT_EQ(order.size(), 42);
    // The first edit appended again makes the last key press check the wrap from txtNota07 back to
    // the start.
    order << QStringLiteral("txtStudioMedico");
    return order;
  }
  // Tab goes the same way, through the buttons beside each field: runs of Tab from the first.
  static inline const std::vector<std::vector<const char*>> kTabRuns = {
      {"btnLogo", "txtStudioMedico", "txtIntRigo02", "txtIntRigo03", "txtIntRigo04", "txtNumFatt", "txtData",
       "impData", "txtLuogo"},
      {"txtNota01", "txtPresc02", "impFarmaci02", "impEsami02", "txtQuant02", "txtNota02"},
  };

  // Tax codes and sex turn to capitals; other fields keep what is typed, case and all; dates
  // and quantities are free text.
  static inline const std::vector<Typed> kTyped = {
      {"txtCodFisc", "bncnna80a41h501u ", "BNCNNA80A41H501U"},
      {"txtCodFiscMed", " rssmra60", "RSSMRA60"},
      {"txtSesso", "f", "F"},
      {"txtPaziente", "de Rossi anna", "de Rossi anna"},
      {"txtQuant02", "2 conf.", "2 conf."},
  };
  // Typing stops at a field's capacity, but an edit shows a longer picked name whole.
  static constexpr bool kEditsHoldNoMore = false;
  // Since kEditsHoldNoMore is false, only the typed length is checked against these values; the
  // first and seventh rows stand for all seven.
  static inline const std::vector<Capacity> kCapacities = {
      {"txtStudioMedico", 250}, {"txtIntRigo04", 250}, {"txtNumFatt", 30}, {"txtData", 10},     {"txtLuogo", 50},
      {"txtMedico", 50},        {"txtCodFiscMed", 16}, {"txtTipologia", 250}, {"txtPriorita", 30}, {"txtQuesito", 250},
      {"txtPaziente", 50},      {"txtSesso", 1},       {"txtDataNasc", 10},  {"txtCodFisc", 16},  {"txtRecapito", 30},
      {"txtTessera", 50},       {"txtAsl", 30},        {"txtIndirizzo", 250}, {"txtEsenzione", 50}, {"txtPresc01", 250},
      {"txtPresc07", 250},      {"txtQuant01", 10},    {"txtQuant07", 10},   {"txtNota01", 50},   {"txtNota07", 50},
  };

  // A field holding eleven digits, spaces around it or not, opens the VAT number check; a space
  // inside the digits, an empty or blank field, or a tax code opens the tax-code check.
  static inline const std::vector<testing_support::CheckButtonCase> kCheckButtons = {
      {"txtCodFisc", "BNCNNA80A41H501U", "btnCodFisc", "TfrmCodFisc"},
      {"txtCodFisc", "", "btnCodFisc", "TfrmCodFisc"},
      {"txtCodFisc", " 01234567890 ", "btnCodFisc", "TfrmPartitaIva"},
      {"txtCodFisc", "0123 4567890", "btnCodFisc", "TfrmCodFisc"},
      {"txtCodFiscMed", "RSSMRA60A01A944X", "btnCodFiscMed", "TfrmCodFisc"},
      {"txtCodFiscMed", "   ", "btnCodFiscMed", "TfrmCodFisc"},
      {"txtCodFiscMed", "01234567890", "btnCodFiscMed", "TfrmPartitaIva"},
  };

  // Clicked in this order after the first record is loaded; each window must leave the editor's
  // stored fields unchanged and the editor the only visible window.
  static inline const std::vector<ToolbarCase> kToolbar = {
      {"cmdTrova", "TfrmTrovaPrescrizioni", "prescrizioni", ""},
      {"cmdEsporta", "TfrmExpPrescrizioni", "", ""},
      {"cmdAnteprima", "TfrmAnteprimaPresc", "", ""},
      {"cmdStampa", "TfrmStampaPresc", "", ""},
      {"cmdFile", "TfrmAllegaCartella", "prescrizioni", "eco.pdf|Ecografia"},
      {"cmdNumerazione", "TfrmNumerazione", "prescrizioni", "Impostazione inizio numerazione prescrizioni"},
      {"btnLogo", "TfrmLogo", "", ""},
      {"cmdGuida", "TfrmGuida", "", "Applicazione Emissione Prescrizioni."},
  };

  // Each control receives an Enter event and the hint panel must then read this text; an empty
  // text means entering that control clears the panel.
  static inline const std::vector<ControlText> kHints = {
      {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova prescrizione."},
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
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
      {"btnLogo", "Carica il logo dello Studio Medico."},
      {"impData", "Inserisci la data corrente."},
      {"btnCodFiscMed", "Controlla il codice fiscale."},
      {"btnCodFisc", "Controlla il codice fiscale."},
      {"impPaziente", "Importa i dati dall'Archivio Pazienti."},
      {"impFarmaci01", "Importa i dati dall'Archivio Farmaci."},
      {"impFarmaci07", "Importa i dati dall'Archivio Farmaci."},
      {"impEsami01", "Importa i dati dall'Archivio Analisi Cliniche."},
      {"impEsami07", "Importa i dati dall'Archivio Analisi Cliniche."},
      {"imgPaziente", ""},  // the patient icon and the backgrounds clear it
      {"shpScheda", ""},
      {"shpTitoloNota", ""},
  };

  // What only this member checks, called from the shared tests.
  template <class F>
  static void afterInvalidDates(F& f);
  // F is the fixture instantiated for this member; the hooks are templates so they can use its
  // members although ClinicalEditor is declared further down.
  template <class F>
  static void beforeInvalidDates(F& f);
  template <class F>
  static void checkFirstOfSmallArchive(F& f);
  // Empty: prescriptions have no typing rule beyond the cases in kTyped.
  template <class F>
  static void checkOwnTypingRules(F&) {}
  template <class F>
  static void checkOwnHintsAndNames(F& f);
};

// The medical reports: 27,299-byte records of texts ended by a zero, in "<year>.ref".
struct Reports {
  using Menu = TfrmMenuReferti;
  using Window = TfrmReferti;
  static constexpr char kMenu[] = "frmMenuReferti";
  static constexpr char kWindow[] = "frmReferti";
  // Year typed by default for reports; kArchive, kToday and now() agree with it.
  static constexpr char kYear[] = "2024";
  static constexpr char kArchive[] = "2024.ref";
  static constexpr char kExtension[] = ".ref";
  static constexpr char kToday[] = "15/03/2024";
  static constexpr char kNumbering[] = "[Numerazione Referti]\r\n";
  // 27,299 bytes per record, so record(1) starts at byte 27299 and a two-record archive is 54598
  // bytes.
  static constexpr int kRecordSize = 27299;
  static QDateTime now() { return QDateTime(QDate(2024, 3, 15), QTime(9, 5, 42)); }
  static const common::RecordLayout& layout() { return clinical::reportLayout(); }

  // A report the save accepts.
  static inline const std::vector<ControlText> kRequired = {
      {"txtStudioMedico", "Studio Medico Rossi"}, {"txtNumFatt", "7"},              {"txtData", "15/03/2024"},
      {"txtTipologia", "Visita cardiologica"},    {"txtPaziente", "Bianchi Anna"}, {"txtCodFisc", "BNCNNA80A41H501U"},
  };

  // Empty, so for reports the header test writes and checks only the practice's name line.
  static constexpr char kOtherHeaderLines[] = "";
  static inline const std::vector<ControlText> kOtherHeaderEdits = {};

  // Besides the prescription cases, exponent notation "1e3" must be refused as a start.
  static inline const std::vector<const char*> kInvalidStarts = {"abc", "1,5", "-3", "1e3", "99999999999999999999"};

  // Same order as the prescription steps with the report wording; the last save again stops at the
  // date 31/02/2024 set at the fourth step.
  static inline const std::vector<SaveStep> kSaveSteps = {
      {nullptr, nullptr,
       "Attenzione: per salvare il referto è necessario indicare la denominazione dello Studio Medico.",
       "txtStudioMedico"},
      {"txtStudioMedico", "Studio",
       "Attenzione: per salvare la scheda è necessario indicare il numero progressivo del referto.", "txtNumFatt"},
      {"txtNumFatt", "1", "Attenzione: per salvare la scheda è necessario indicare la data di emissione del referto.",
       "txtData"},
      {"txtData", "31/02/2024",
       "Attenzione: per salvare il referto è necessario indicare la tipologia di prestazione.", "txtTipologia"},
      {"txtTipologia", "Visita", "Attenzione: per salvare il referto è necessario indicare il nome del Paziente.",
       "txtPaziente"},
      {"txtPaziente", "Bianchi",
       "Attenzione: per salvare il referto è necessario indicare il codice fiscale del Paziente.", "txtCodFisc"},
      {"txtCodFisc", "BNCNNA80A41H501U", kInvalidDate, "txtData"},
  };
  // The amount is emptied without the focus in it; by the date check it has become "0,00".
  static constexpr char kSaveCheckFocus[] = "txtMedicoRef";
  static inline const std::vector<ControlText> kEmptiedBeforeChecks = {{"txtImporto", ""}};
  // Read after every step has run, showing that the emptied amount was normalised even though no
  // warning names it.
  static inline const std::vector<ControlText> kShownAfterChecks = {{"txtImporto", "0,00"}};

  // Day 32, month 13 and 29 February of 2023 are refused; 1/3/2024 without zero padding is saved.
  static inline const std::vector<DateCase> kDates = {
      {"15/03/2024", true},  {" 1/3/2024 ", true},  {"1/3/2024", true},    {"29/02/2024", true},
      {"\t1/3/2024", false},  // a character the trimming would drop
      {"1/3/2024\t", false}, {"29/02/2023", false}, {"15-03-2024", false}, {"15/13/2024", false},
      {"32/01/2024", false},
  };

  // Title of the box a save that cannot write shows for reports, where prescriptions show
  // "errore".
  static constexpr char kSaveFailureBox[] = "messaggio";

  // The first record pads the patient and the attachment and keeps a CR LF inside the report text,
  // so checkFirstOfSmallArchive can see which are trimmed; its Emergenza "Sì" must tick the check
  // box.
  static inline const std::vector<NamedFields> kSmallArchive = {
      {{QStringLiteral("NumFatt"), QStringLiteral("1")},
       {QStringLiteral("Paziente"), QStringLiteral("  Primo  ")},
       {QStringLiteral("Referto"), QStringLiteral("riga\r\nriga")},
       {QStringLiteral("File01"), QStringLiteral("  eco.pdf  ")},
       {QStringLiteral("Emergenza"), QString::fromUtf8("Sì")}},
      {{QStringLiteral("NumFatt"), QStringLiteral("2")}},
      {{QStringLiteral("NumFatt"), QStringLiteral("3")}, {QStringLiteral("Emergenza"), QStringLiteral("No")}},
  };

  static QStringList enterRing() {
    // Twenty-two edits, then the first again; the section texts txtSintomi to txtDiagnosi are not
    // in the ring.
    return {"txtStudioMedico", "txtIntRigo02", "txtIntRigo03", "txtIntRigo04", "txtNumFatt",    "txtData",
            "txtLuogo",        "txtOraInizio", "txtOraFine",   "txtEstremiRic", "txtMedicoRic", "txtTipologia",
            "txtImporto",      "txtPaziente",  "txtSesso",     "txtDataNasc",  "txtCodFisc",    "txtRecapito",
            "txtTessera",      "txtAsl",       "txtPagamento", "txtMedicoRef", "txtStudioMedico"};
  }
  // No Tab runs for reports, so that part of the Enter test does nothing.
  static inline const std::vector<std::vector<const char*>> kTabRuns = {};

  // Only the tax code and the sex are checked for capitals here; the amount's own rules run in
  // checkOwnTypingRules.
  static inline const std::vector<Typed> kTyped = {
      {"txtCodFisc", "bncnna80a41h501u", "BNCNNA80A41H501U"},
      {"txtSesso", "f", "F"},
  };
  // The edits themselves hold no more than their fields' capacities.
  static constexpr bool kEditsHoldNoMore = true;
  // With kEditsHoldNoMore true, each edit's maxLength must equal these values as well as typed
  // input stopping there.
  static inline const std::vector<Capacity> kCapacities = {
      {"txtStudioMedico", 250}, {"txtNumFatt", 30}, {"txtOraFine", 5}, {"txtSesso", 1}, {"txtCodFisc", 16},
  };

  // A partial tax code with spaces around goes to the tax-code check, and the entry handed on is
  // the text trimmed.
  static inline const std::vector<testing_support::CheckButtonCase> kCheckButtons = {
      {"txtCodFisc", "BNCNNA80A41H501U", "btnCodFisc", "TfrmCodFisc"},
      {"txtCodFisc", " bncnna80a41h ", "btnCodFisc", "TfrmCodFisc"},
      {"txtCodFisc", " 01234567890 ", "btnCodFisc", "TfrmPartitaIva"},
      {"txtCodFisc", "   ", "btnCodFisc", "TfrmCodFisc"},
  };

  // The numbering caption for reports begins with a space, and the detail is compared exactly,
  // space included.
  static inline const std::vector<ToolbarCase> kToolbar = {
      {"cmdTrova", "TfrmTrovaReferti", "referti", ""},
      {"cmdDuplica", "TfrmRefertiEmergenze", "", ""},
      {"cmdEsporta", "TfrmExpReferti", "", ""},
      {"cmdFile", "TfrmAllegaCartella", "referti", "eco.pdf|Ecografia"},
      {"cmdNumerazione", "TfrmNumerazione", "referti", " Impostazione inizio numerazione referti"},
      {"cmdGuida", "TfrmGuida", "", "Applicazione Emissione Referti."},
  };

  // Hints of the section tabs and of the emergency box are checked beside the toolbar's;
  // cmdSintomi is missing because its tab is hidden while its own section is shown.
  static inline const std::vector<ControlText> kHints = {
      {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo referto."},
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
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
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
      {"impOraFine", "Inserisci l'ora corrente."},
      {"panSintomi", ""},  // the background clears it
  };

  // No date of birth case for reports, so both date hooks are empty.
  template <class F>
  static void beforeInvalidDates(F&) {}
  template <class F>
  static void afterInvalidDates(F&) {}
  template <class F>
  static void checkFirstOfSmallArchive(F& f);
  template <class F>
  static void checkOwnTypingRules(F& f);
  template <class F>
  static void checkOwnHintsAndNames(F& f);
};

// ---------------------------------------------------------------------------------------
// The fixture: the picture menu, the member's year menu and its editor as the start-up creates
// them, the clock at the member's today.

template <class Member>
class ClinicalEditor : public testing_support::RegistryTest {
public:
  using Window = typename Member::Window;

  // Windows are added in start-up order: the start menu, then the year menu, then the editor.
  ClinicalEditor() {
    // The clock is set before any window exists, so everything the fixture creates reads the
    // member's fixed now.
    common::setClock(&Member::now);
    menu = add<TfrmAvvio>();
    yearMenu = add<typename Member::Menu>();
    w = add<Window>();
    // The patient and drug pickers, with the editors' tags, as the start-up enters them.
    patients::registerPickers();
    // Pickers of the patient, register and clinical archives are all registered, since the
    // editor's import buttons use them.
    registers::registerPickers();
    clinical::registerPickers();
  }
  // Clears the clock so later tests in the same process do not run on this member's fixed date.
  ~ClinicalEditor() override { common::setClock({}); }

  static QString defaultYear() { return QString::fromLatin1(Member::kYear); }

  // The picture menu shows the member's year menu, the year is typed and opened; the editor is
  // the active window, as the user meets it: leaving a field runs its rule.
  void openYear(const QString& year = defaultYear()) {
    // Shows the member's year menu by name, as the start menu would when its picture is chosen.
    platform::showStartupWindow(QString::fromLatin1(Member::kMenu));
    menu->hide();
    QApplication::setActiveWindow(yearMenu);
    // txtAnnoPreventivi and btnApriPreventivi are the year menu's control names for both members.
    yearMenu->template findChild<QLineEdit*>(QStringLiteral("txtAnnoPreventivi"))->setText(year);
    QTest::mouseClick(yearMenu->template findChild<QPushButton*>(QStringLiteral("btnApriPreventivi")), Qt::LeftButton);
    QApplication::setActiveWindow(w);
  }

  // Looks the edit up through the window's field(); a missing name records a non-fatal failure
  // naming it and still returns what field() gave.
  QLineEdit* edit(const QString& name) const {
    QLineEdit* e = w->field(name);
    EXPECT_TRUE(e) << name.toStdString();
    return e;
  }
  QLineEdit* edit(const char* name) const { return edit(QString::fromLatin1(name)); }
  QString text(const char* name) const { return edit(name)->text(); }
  // ASSERT_TRUE returns from this helper only, so a missing button skips the click but the calling
  // test carries on.
  void click(const QString& name) {
    auto* b = w->template findChild<QAbstractButton*>(name);
    ASSERT_TRUE(b) << name.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void click(const char* name) { click(QString::fromLatin1(name)); }
  QString position() const { return w->lblPosizione->text(); }
  QString focused() const {
    QWidget* f = w->focusWidget();
    return f ? f->objectName() : QStringLiteral("<none>");
  }
  // Path of a year's archive in the test folder: year 2024 gives 2024.ref for reports.
  QString archive(const QString& year = defaultYear()) const {
    return folder.path(year + QString::fromLatin1(Member::kExtension));
  }
  QByteArray archiveBytes() const { return folder.read(QString::fromLatin1(Member::kArchive)); }
  // Slices one record out of the whole file: index 1 of a prescription archive is bytes 5891 to
  // 11781; a shorter file gives a shorter or empty slice.
  QByteArray record(int index) const { return archiveBytes().mid(index * Member::kRecordSize, Member::kRecordSize); }

  // Writes the records through the member's layout; an empty NamedFields still yields one whole
  // record, as the two-record size check in the save test relies on.
  void store(const QString& path, const std::vector<NamedFields>& records) {
    testing_support::storeRecords(path, Member::layout(), records);
  }

  // A card the save accepts.
  void fillRequired() {
    // Fills the six edits of kRequired with setText, leaving every other edit as the editor shows
    // it.
    for (const ControlText& c : Member::kRequired) edit(c.control)->setText(QString::fromUtf8(c.text));
  }

  // The fixture's parts for the member's own checks.
  using testing_support::RegistryTest::folder;
  using testing_support::RegistryTest::modal;
  using testing_support::RegistryTest::type;
  using testing_support::RegistryTest::visibleWindows;

  TfrmAvvio* menu;
  typename Member::Menu* yearMenu;
  // The member's editor; tests find its controls by object name beneath it.
  Window* w;
};

// ---------------------------------------------------------------------------------------
// What only one member checks inside the shared tests

// The date of birth is not checked at all: stored as typed.
template <class F>
void Prescriptions::beforeInvalidDates(F& f) {
  // An impossible date of birth, set before the date-of-issue cases, must be stored unchanged by
  // the saves that are accepted.
  f.edit("txtDataNasc")->setText(QStringLiteral("31/02/2024"));
}
template <class F>
void Prescriptions::afterInvalidDates(F& f) {
  // Record 0 is the first card saved while the position was empty.
  const QByteArray stored = f.record(0);
  // The byte at 1751 is the length of the date of birth and its text follows at 1752; the cast
  // keeps a length over 127 from turning negative.
  const int length = static_cast<unsigned char>(stored.at(1751));
  EXPECT_LE(length, 10);
  // For "31/02/2024" the length byte is 10 and bytes 1752 to 1761 hold the date as typed.
  EXPECT_EQ(stored.mid(1752, length), QByteArray("31/02/2024"));
}

// The first prescription: every field trimmed, the attachments too.
template <class F>
void Prescriptions::checkFirstOfSmallArchive(F& f) {
  // Loading the first record trims its texts: the stored "  Primo  " and " a stomaco pieno " come
  // back without their spaces, and the attachment label shows "eco.pdf".
  f.click("cmdPrimo");
  EXPECT_EQ(f.text("txtPaziente"), QStringLiteral("Primo"));
  EXPECT_EQ(f.text("txtNota07"), QStringLiteral("a stomaco pieno"));
  EXPECT_EQ(f.w->template findChild<QLabel*>(QStringLiteral("lblFile01"))->text(), QStringLiteral("eco.pdf"));
}

// The row controls are named with their row's number; every edit stands on its highlight,
// shown while it has the focus.
template <class F>
void Prescriptions::checkOwnHintsAndNames(F& f) {
  // The row controls carry their row number in their accessible names: txtPresc03 is "Prescrizione
  // 3", impEsami05 names prescription 5.
  const ControlText names[] = {
      {"txtPresc03", "Prescrizione 3"},   {"txtQuant03", "Quantità 3"},
      {"txtNota07", "Nota 7"},            {"impFarmaci05", "Importa un farmaco nella prescrizione 5"},
      {"impEsami05", "Importa un esame nella prescrizione 5"},
      {"txtPaziente", "Cognome e nome paziente"}, {"txtCodFiscMed", "Codice fiscale Medico"},
  };
  // Collected as whole lists of "name = text" lines, so one failure prints every mismatch at once.
  QStringList accessible, wanted;
  for (const auto& n : names) {
    accessible << QString::fromLatin1(n.control) + QStringLiteral(" = ") +
                      f.w->template findChild<QWidget*>(QString::fromLatin1(n.control))->accessibleName();
    wanted << QString::fromLatin1(n.control) + QStringLiteral(" = ") + QString::fromUtf8(n.text);
  }
  EXPECT_EQ(accessible, wanted);
  // Every stored field shown in an edit has an "eff" highlight beside it, which focusing the edit
  // must show.
  for (const common::Field& field : clinical::prescriptionLayout().fields()) {
    // File and Desc fields are shown on labels, with no edit and no highlight to check.
    if (field.name.startsWith(QLatin1String("File")) || field.name.startsWith(QLatin1String("Desc"))) continue;
    QWidget* highlight = f.w->template findChild<QWidget*>(QStringLiteral("eff") + field.name);
    ASSERT_TRUE(highlight) << field.name.toStdString();
    f.edit(QStringLiteral("txt") + field.name)->setFocus();
    EXPECT_TRUE(highlight->isVisible()) << field.name.toStdString();
  }
  // With the focus left on the last field's edit, the practice's highlight, shown earlier in the
  // loop, must be hidden again.
  EXPECT_FALSE(f.w->template findChild<QWidget*>(QStringLiteral("effStudioMedico"))->isVisible());
}

// The first report as stored: texts untrimmed, the attachment trimmed, the mark ticked; the
// section shown stays.
template <class F>
void Reports::checkFirstOfSmallArchive(F& f) {
  // Section 4 is chosen before moving, so the test can see that loading a record does not change
  // the section shown.
  f.w->chooseSection(4);
  f.click("cmdPrimo");
  EXPECT_EQ(f.text("txtPaziente"), QStringLiteral("  Primo  "));
  // memo(2) shows the stored report text, its CR LF kept as stored.
  EXPECT_EQ(platform::controlText(f.w->memo(2)), QStringLiteral("riga\r\nriga"));
  EXPECT_EQ(f.w->template findChild<QLabel*>(QStringLiteral("lblFile01"))->text(), QStringLiteral("eco.pdf"));
  EXPECT_TRUE(f.w->chkEmergenza->isChecked());
  EXPECT_EQ(f.w->currentSection(), 4);
}

// The amount takes digits and the comma, and leaving it normalises it.
template <class F>
void Reports::checkOwnTypingRules(F& f) {
  // Cleared first so the typed characters are not added to an amount already shown.
  f.edit("txtImporto")->clear();
  // Letters, the dot and the space are dropped while typing; the digits and the comma remain,
  // giving "123,45678".
  F::type(f.edit("txtImporto"), QStringLiteral("1a2.3,456 78"));
  EXPECT_EQ(f.text("txtImporto"), QStringLiteral("123,45678"));
  f.edit("txtPaziente")->setFocus();
  // Leaving the edit rounds to four decimals: 123,45678 becomes 123,4568.
  EXPECT_EQ(f.text("txtImporto"), QStringLiteral("123,4568"));
  // setText skips the typing filter, and the edit is entered and left so the leaving rule turns
  // the two commas into "0,00".
  f.edit("txtImporto")->setText(QStringLiteral(",,"));
  f.edit("txtImporto")->setFocus();
  f.edit("txtPaziente")->setFocus();
  EXPECT_EQ(f.text("txtImporto"), QStringLiteral("0,00"));
}

// The section shown hides its tab: the first tab's hint, once another section is shown.
template <class F>
void Reports::checkOwnHintsAndNames(F& f) {
  f.w->chooseSection(2);
  QEvent enter(QEvent::Enter);
  // The first tab's hint is read from panInfo after a synthetic Enter event, as the shared hints
  // test reads the others.
  QApplication::sendEvent(f.w->template findChild<QWidget*>(QStringLiteral("cmdSintomi")), &enter);
  EXPECT_EQ(f.w->panInfo->text(), QStringLiteral("Visualizza la sezione relativa ai sintomi riscontrati."));
}

// ---------------------------------------------------------------------------------------
// The shared tests

TYPED_TEST_SUITE_P(ClinicalEditor);

TYPED_TEST_P(ClinicalEditor, AHeaderThatCannotBeWrittenIsReportedTheMenuStillShownAndTheOldFileWhole) {
  using M = TypeParam;
  // The 200 semicolons make the existing file far larger than the 64-byte limit set below.
  const QByteArray before = "[Intestazione Studio]\r\nDenominazione=Studio Uno\r\n" +
                            QByteArray(M::kOtherHeaderLines) + QByteArray(200, ';') + "\r\n";
  // The settings file the editor reads the header from and rewrites on exit.
  this->folder.write(QStringLiteral("Velkaro.ini"), before);
  this->openYear();
  this->edit("txtStudioMedico")->setText(QStringLiteral("Studio Nuovo"));
  for (const ControlText& e : M::kOtherHeaderEdits) this->edit(e.control)->setText(u(e.text));
  {
    // The disk is full: the replacement of the file cannot be written.
    testing_support::ScopedFileSizeLimit full(64);
    // The limit lasts only for this block, so the folder is read afterwards without it.
    ASSERT_TRUE(full.ok());
    // Exiting is what writes the header, so the failure must show here.
    this->click("cmdEsci");
  }
  // One error box whose text is the settings failure followed by the disk-full text.
  EXPECT_EQ(boxesShown(this->modal),
            QStringList{box("errore", (std::string(kSettingsFailure) + kDiskFull).c_str())});
  EXPECT_EQ(this->visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  // The old file is byte for byte as before, and no other file is left in the folder.
  EXPECT_EQ(this->folder.read(QStringLiteral("Velkaro.ini")), before);
  EXPECT_EQ(this->folder.entries(), QStringList{QStringLiteral("Velkaro.ini")});

  // A folder where the file should be (a file that cannot be replaced): read as empty when
  // shown, reported when closed, and the user still gets back to the menu.
  this->modal.clear();
  QFile::remove(this->folder.path(QStringLiteral("Velkaro.ini")));
  // A directory under the settings file's name makes reading it give nothing and replacing it
  // fail.
  ASSERT_TRUE(QDir().mkdir(this->folder.path(QStringLiteral("Velkaro.ini"))));
  this->openYear();
  EXPECT_EQ(this->text("txtStudioMedico"), QString());
  for (const ControlText& e : M::kOtherHeaderEdits) EXPECT_EQ(this->text(e.control), QString()) << e.control;
  this->click("cmdEsci");
  // This time the box carries the settings failure alone, without the disk-full text.
  EXPECT_EQ(boxesShown(this->modal), QStringList{box("errore", kSettingsFailure)});
  EXPECT_EQ(this->visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
}

TYPED_TEST_P(ClinicalEditor, AStartThatIsNoWholeNumberIsReportedBeforeAnythingChanges) {
  using M = TypeParam;
  this->openYear();
  for (const char* start : M::kInvalidStarts) {
    SCOPED_TRACE(start);
    this->modal.clear();
    // Written afresh each round, so only the start value differs between the cases.
    this->folder.write(QStringLiteral("Velkaro.ini"), QByteArray(M::kNumbering) + "Inizio=" + start + "\r\n");
    this->edit("txtNumFatt")->setText(QStringLiteral("3"));
    this->edit("txtPaziente")->setText(QStringLiteral("Bianchi Anna"));
    // The position is set by hand so the test can tell that cmdNuovo left it alone.
    this->w->lblPosizione->setText(QStringLiteral("3"));
    this->click("cmdNuovo");
    EXPECT_EQ(boxesShown(this->modal), QStringList{box("errore", kInvalidStart)});
    EXPECT_EQ(this->text("txtNumFatt"), QStringLiteral("3"));
    EXPECT_EQ(this->text("txtPaziente"), QStringLiteral("Bianchi Anna"));
    // The date of issue stays empty: today's date was not written either.
    EXPECT_EQ(this->text("txtData"), QString());
    EXPECT_EQ(this->position(), QStringLiteral("3"));
  }
  // The archive was not even opened.
  EXPECT_FALSE(this->folder.exists(QString::fromLatin1(M::kArchive)));

  // An archive that cannot be counted: the error box, the screen as it was.
  this->modal.clear();
  this->folder.write(QStringLiteral("Velkaro.ini"), QByteArray(M::kNumbering) + "Inizio=1\r\n");
  // A directory at the archive path makes counting the records fail although the start is valid.
  ASSERT_TRUE(QDir().mkdir(this->archive()));
  this->click("cmdNuovo");
  EXPECT_EQ(boxesShown(this->modal), QStringList{box("errore", kArchiveMessage)});
  EXPECT_EQ(this->text("txtPaziente"), QStringLiteral("Bianchi Anna"));
  EXPECT_EQ(this->position(), QStringLiteral("3"));
}

TYPED_TEST_P(ClinicalEditor, TheSaveChecksItsFieldsInOrderThenTheDate) {
  using M = TypeParam;
  this->openYear();
  // Blanks count as empty.
  for (const char* name : {"txtStudioMedico", "txtNumFatt", "txtData", "txtTipologia", "txtPaziente", "txtCodFisc"})
    this->edit(name)->setText(QStringLiteral("   "));
  // Applies the member's extra blanks; for reports this empties the amount.
  for (const ControlText& e : M::kEmptiedBeforeChecks) this->edit(e.control)->setText(u(e.text));
  for (const SaveStep& s : M::kSaveSteps) {
    SCOPED_TRACE(s.warning);
    this->modal.clear();
    if (s.fill) this->edit(s.fill)->setText(QString::fromLatin1(s.text));
    // The focus is put back before every save, so the focus check reads where the warning sent it,
    // not where the last step left it.
    this->edit(M::kSaveCheckFocus)->setFocus();
    this->click("cmdSalva");
    EXPECT_EQ(boxesShown(this->modal), QStringList{box("avviso", s.warning)});
    EXPECT_EQ(this->focused(), QString::fromLatin1(s.focus));
    // No save succeeds, so the position stays empty throughout.
    EXPECT_EQ(this->position(), QString());
  }
  for (const ControlText& e : M::kShownAfterChecks) EXPECT_EQ(this->text(e.control), u(e.text)) << e.control;
  // Nothing was written.
  EXPECT_FALSE(this->folder.exists(QString::fromLatin1(M::kArchive)));
}

TYPED_TEST_P(ClinicalEditor, TheDateOfIssueIsCheckedAsTyped) {
  using M = TypeParam;
  this->openYear();
  this->fillRequired();
  M::beforeInvalidDates(*this);
  for (const DateCase& c : M::kDates) {
    SCOPED_TRACE(c.date);
    this->modal.clear();
    // Clearing the position before each save lets the position check below tell a save that set it
    // from one that did not.
    this->w->lblPosizione->setText(QString());
    this->edit("txtData")->setText(QString::fromLatin1(c.date));
    this->click("cmdSalva");
    // Exactly one box per save: Information when accepted, Warning when refused.
    ASSERT_EQ(this->modal.asked().size(), 1u);
    EXPECT_EQ(this->modal.asked()[0].kind, c.saved ? platform::BoxKind::Information : platform::BoxKind::Warning);
    EXPECT_EQ(this->position().isEmpty(), !c.saved);
  }
  M::afterInvalidDates(*this);
}

TYPED_TEST_P(ClinicalEditor, ASaveThatCannotWriteShowsItsBoxAndWritesNoGap) {
  using M = TypeParam;
  this->openYear();
  this->fillRequired();
  // A directory at the archive path makes the save unable to write.
  ASSERT_TRUE(QDir().mkdir(this->archive()));
  this->click("cmdSalva");
  EXPECT_EQ(boxesShown(this->modal), QStringList{box(M::kSaveFailureBox, kArchiveMessage)});
  EXPECT_EQ(this->position(), QString());
  EXPECT_EQ(this->text("txtPaziente"), QStringLiteral("Bianchi Anna"));

  // A position past the end (the archive was shortened meanwhile) is refused, not padded.
  ASSERT_TRUE(QDir().rmdir(this->archive()));
  // Two records are stored and position 5 is set: saving there must not pad the file up to it, so
  // its size stays 2 × kRecordSize.
  this->store(this->archive(), {{}, {}});
  this->modal.clear();
  this->w->lblPosizione->setText(QStringLiteral("5"));
  this->click("cmdSalva");
  EXPECT_EQ(boxesShown(this->modal), QStringList{box(M::kSaveFailureBox, kArchiveMessage)});
  EXPECT_EQ(this->archiveBytes().size(), 2 * M::kRecordSize);
  // The position shown stays as it was after the refused save.
  EXPECT_EQ(this->position(), QStringLiteral("5"));
}

TYPED_TEST_P(ClinicalEditor, BrowsingASmallArchiveMovesByThePositionShown) {
  using M = TypeParam;
  this->store(this->archive(), M::kSmallArchive);
  this->openYear();
  // At either end, back from 1 or forward from 3, the number edit keeps "digitato", so the card is
  // not reloaded; from an empty position forward and back both go to record 1.
  const testing_support::BrowseCase cases[] = {
      {"", "cmdAvanti", "1", "1"},    {"", "cmdIndietro", "1", "1"},   {"1", "cmdIndietro", "digitato", "1"},
      {"1", "cmdAvanti", "2", "2"},   {"2", "cmdAvanti", "3", "3"},    {"3", "cmdAvanti", "digitato", "3"},
      {"3", "cmdIndietro", "2", "2"}, {"2", "cmdIndietro", "1", "1"},  {"", "cmdUltimo", "3", "3"},
      {"2", "cmdPrimo", "1", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from '" + c.start + "'");
    const testing_support::BrowseRun run = testing_support::runBrowse(
        *this->w, this->edit("txtNumFatt"), QString::fromLatin1(c.start), [&] { this->click(c.button); });
    EXPECT_EQ(run.shown, QString::fromLatin1(c.shown));
    EXPECT_EQ(run.position, QString::fromLatin1(c.after));
  }
  // No box is shown for any move, the ends included.
  EXPECT_TRUE(this->modal.asked().empty());
  M::checkFirstOfSmallArchive(*this);
}

TYPED_TEST_P(ClinicalEditor, BrowsingAnEmptyOrMissingArchiveSaysItHoldsNoCard) {
  using M = TypeParam;
  struct Case {
    const char* button;
    const char* start;
    bool told;          // the empty-archive information shown
    const char* after;  // lblPosizione afterwards
  };
  // From an empty position every button reports the empty archive; Indietro from 2 reports it and
  // keeps 2, Avanti from 2 reports it and clears the position, and Indietro from 1 says nothing
  // and keeps 1.
  const Case cases[] = {
      {"cmdPrimo", "", true, ""},     {"cmdUltimo", "", true, ""},   {"cmdAvanti", "", true, ""},
      {"cmdIndietro", "", true, ""},  {"cmdAvanti", "2", true, ""},  {"cmdIndietro", "2", true, "2"},
      {"cmdIndietro", "1", false, "1"},
  };
  const QString file = QString::fromLatin1(M::kArchive);
  // The same cases run once with a zero-byte file and once with no file at all.
  for (const bool missing : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(missing ? "missing: " : "empty: ") + c.button + " from '" + c.start + "'");
      // Each case starts from scratch: the file is removed and, for the empty variant, recreated
      // with no bytes.
      QFile::remove(this->archive());
      if (!missing) this->folder.write(file, QByteArray());
      this->openYear();
      this->modal.clear();
      this->edit("txtPaziente")->setText(QStringLiteral("sullo schermo"));
      this->w->lblPosizione->setText(QString::fromLatin1(c.start));
      this->click(c.button);
      EXPECT_EQ(boxesShown(this->modal), c.told ? QStringList{box("informazione", kEmptyArchive)} : QStringList());
      EXPECT_EQ(this->position(), QString::fromLatin1(c.after));
      EXPECT_EQ(this->text("txtPaziente"), QStringLiteral("sullo schermo"));
      // Browsing a year without a file leaves it behind, empty.
      EXPECT_EQ(this->folder.read(file), QByteArray());
      EXPECT_TRUE(this->folder.exists(file));
    }
    // Exiting between the two variants returns to the start menu, from which the next openYear
    // starts.
    this->click("cmdEsci");
  }
}

TYPED_TEST_P(ClinicalEditor, BrowsingAnArchiveThatCannotBeOpenedShowsTheErrorBox) {
  // The archive path is a directory before the year is opened, so every move fails to open it.
  ASSERT_TRUE(QDir().mkdir(this->archive()));
  this->openYear();
  for (const char* button : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
    SCOPED_TRACE(button);
    this->modal.clear();
    this->edit("txtPaziente")->setText(QStringLiteral("sullo schermo"));
    this->click(button);
    EXPECT_EQ(boxesShown(this->modal), QStringList{box("errore", kArchiveMessage)});
    EXPECT_EQ(this->text("txtPaziente"), QStringLiteral("sullo schermo"));
  }
}

TYPED_TEST_P(ClinicalEditor, EnterRunsRoundTheEditsInTheirCycle) {
  using M = TypeParam;
  const QStringList order = M::enterRing();
  this->openYear();
  this->edit("txtStudioMedico")->setFocus();
  // Starts at 1 because order[0] is the edit given the focus; each key press must land on the next
  // name.
  for (qsizetype i = 1; i < order.size(); ++i) {
    // Odd steps press Return and even steps Enter, so both keys are shown to advance the focus.
    QTest::keyClick(this->w->focusWidget(), i % 2 ? Qt::Key_Return : Qt::Key_Enter);
    EXPECT_EQ(this->focused(), order[i]) << i;
  }
  EXPECT_TRUE(this->modal.asked().empty());
  EXPECT_FALSE(this->folder.exists(QString::fromLatin1(M::kArchive)));  // Enter never saves

  // Each run puts the focus on its first control and expects Tab to pass through the rest in
  // order, buttons included.
  for (const auto& tabs : M::kTabRuns) {
    SCOPED_TRACE(tabs.front());
    this->w->template findChild<QWidget*>(QString::fromLatin1(tabs.front()))->setFocus();
    for (std::size_t i = 1; i < tabs.size(); ++i) {
      QTest::keyClick(this->w->focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(this->focused(), QString::fromLatin1(tabs[i])) << i;
    }
  }
}

TYPED_TEST_P(ClinicalEditor, TaxCodesAndSexTurnToCapitalsWhileTypedAndEveryEditTakesItsCapacity) {
  using M = TypeParam;
  this->openYear();
  for (const Typed& t : M::kTyped) {
    SCOPED_TRACE(t.edit);
    // type comes from RegistryTest and sends the row's text into the edit as key presses.
    this->type(this->edit(t.edit), u(t.typed));
    EXPECT_EQ(this->text(t.edit), u(t.shown));
  }
  M::checkOwnTypingRules(*this);

  // What is typed stops at the field's capacity.
  for (const Capacity& c : M::kCapacities) {
    SCOPED_TRACE(c.edit);
    QLineEdit* e = this->edit(c.edit);
    // Only members whose edits hold no more check maxLength; the typed length check below runs for
    // every member.
    if (M::kEditsHoldNoMore) {
      EXPECT_EQ(e->maxLength(), c.capacity);
    }
    e->clear();
    e->setFocus();
    // Three characters past the capacity: for txtSesso four X are typed and one must remain.
    QTest::keyClicks(e, QString(c.capacity + 3, QLatin1Char('X')));
    EXPECT_EQ(e->text().size(), c.capacity);
  }
}

TYPED_TEST_P(ClinicalEditor, TheDateButtonWritesTodayAndTheTaxCodeButtonsSendDigitsToTheVatNumberCheck) {
  using M = TypeParam;
  this->openYear();
  // The clock is fixed at the member's now, so the button writes kToday whatever the real date.
  this->click("impData");
  EXPECT_EQ(this->text("txtData"), QString::fromLatin1(M::kToday));

  for (const auto& c : M::kCheckButtons) {
    SCOPED_TRACE(std::string(c.button) + " '" + c.text + "'");
    const auto run = testing_support::runCheckButton(this->modal, *this->w, this->edit(c.field),
                                                     QString::fromLatin1(c.text), [&] { this->click(c.button); });
    EXPECT_EQ(run.dialogsShown, QStringList{QString::fromLatin1(c.dialog)});
    // The check receives the field's text trimmed, and the field reads the same after the check as
    // before it.
    EXPECT_EQ(run.entry, common::trimmed(QString::fromLatin1(c.text)));
    EXPECT_EQ(run.after, run.before);
  }
}

TYPED_TEST_P(ClinicalEditor, TheToolbarOpensItsWindowsWithTheirTags) {
  using M = TypeParam;
  // One record whose attachment name is padded, so the attachment window's detail shows it
  // trimmed.
  this->store(this->archive(), {{{QStringLiteral("File01"), QStringLiteral(" eco.pdf ")},
                                 {QStringLiteral("Desc01"), QStringLiteral("Ecografia")}}});
  this->openYear();
  this->click("cmdPrimo");
  // storeForm gives the fields as they would be stored; every toolbar window must leave them
  // unchanged.
  const common::RecordValues shown = this->w->storeForm();
  for (const ToolbarCase& c : M::kToolbar) {
    SCOPED_TRACE(c.button);
    const auto opening = testing_support::openFromToolbar(this->modal, [&] { this->click(c.button); });
    EXPECT_EQ(opening.dialogsShown, QStringList{QString::fromLatin1(c.dialog)});
    EXPECT_EQ(opening.tag, QString::fromLatin1(c.tag));
    EXPECT_EQ(opening.detail, QString::fromLatin1(c.detail));
    // After each window only the editor is visible.
    EXPECT_EQ(this->visibleWindows(), QStringList{QString::fromLatin1(M::kWindow)});
    EXPECT_EQ(this->w->storeForm(), shown);
  }
  // No toolbar action moved the editor off record 1.
  EXPECT_EQ(this->position(), QStringLiteral("1"));
}

TYPED_TEST_P(ClinicalEditor, EveryButtonHasItsHintAndEveryControlAnAccessibleName) {
  using M = TypeParam;
  this->openYear();
  QStringList shown, expected;
  for (const ControlText& h : M::kHints) {
    QWidget* c = this->w->template findChild<QWidget*>(QString::fromLatin1(h.control));
    ASSERT_TRUE(c) << h.control;
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(c, &enter);
    shown << QString::fromLatin1(h.control) + QStringLiteral(" = ") + this->w->panInfo->text();
    expected << QString::fromLatin1(h.control) + QStringLiteral(" = ") + QString::fromUtf8(h.text);
  }
  EXPECT_EQ(shown, expected);
  M::checkOwnHintsAndNames(*this);

  for (QWidget* c : this->w->template findChildren<QWidget*>()) {
    // Only buttons, edits, memos and pictures must carry an accessible name; labels and panels are
    // skipped.
    const bool reached = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
                         qobject_cast<QPlainTextEdit*>(c) || qobject_cast<platform::Picture*>(c);
    if (!reached) continue;
    EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
  }
}

// Every TYPED_TEST_P above has to be named here, since Google Test reports a defined test left out
// of the registration.
REGISTER_TYPED_TEST_SUITE_P(ClinicalEditor, AHeaderThatCannotBeWrittenIsReportedTheMenuStillShownAndTheOldFileWhole,
                            AStartThatIsNoWholeNumberIsReportedBeforeAnythingChanges,
                            TheSaveChecksItsFieldsInOrderThenTheDate, TheDateOfIssueIsCheckedAsTyped,
                            ASaveThatCannotWriteShowsItsBoxAndWritesNoGap, BrowsingASmallArchiveMovesByThePositionShown,
                            BrowsingAnEmptyOrMissingArchiveSaysItHoldsNoCard,
                            BrowsingAnArchiveThatCannotBeOpenedShowsTheErrorBox, EnterRunsRoundTheEditsInTheirCycle,
                            TaxCodesAndSexTurnToCapitalsWhileTypedAndEveryEditTakesItsCapacity,
                            TheDateButtonWritesTodayAndTheTaxCodeButtonsSendDigitsToTheVatNumberCheck,
                            TheToolbarOpensItsWindowsWithTheirTags,
                            EveryButtonHasItsHintAndEveryControlAnAccessibleName);

}  // namespace clinical_test
