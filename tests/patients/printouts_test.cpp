/*
 * Checks the printouts built from the patient window and the privacy-consent window. The printouts
 * are the patient card, the therapy history and the clinical-analysis notes. The Printouts fixture
 * adds the start and patient windows, shows the patient window and lets each test fill its
 * controls. Each printout reads those controls into a ReportPage whose named boxes the tests
 * compare text by text, and sometimes by position, alignment and picture. Modal windows run
 * through the fixture's `modal` recorder: a test first installs an onDialog script that presses a
 * button, then the code under test runs, and askedWhat, boxTexts and opened report, in order, what
 * was shown, printed, asked or opened. The Privacy tests add a settings file to the test folder
 * and check what "Chiudi" and "RTF" write back, including write failures and a full disk.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include "common/inifile.h"
#include "common/programfolder.h"
#include "patients/printouts.h"
#include "patients/tfrmpazienti.h"
#include "patients/tfrmprivacy.h"
#include "platform/widgets.h"
#include "shell/tfrmavvio.h"
#include "dialogs/tfrmlogo.h"
#include "tests/support/filelimit.h"
#include "tests/support/files.h"
#include "tests/support/shellfixture.h"

namespace {

using platform::Answer;
using platform::BoxKind;
using platform::ReportPage;

// Zero-pads to two digits to build box and control names: two(3) gives "03" and two(18) gives
// "18", so "txtCosto" + two(k) names row k.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The patient window on screen, as every printout reads it.
class Printouts : public testing_support::RegistryTest {
protected:
  // Adds TfrmAvvio before TfrmPazienti and then shows frmPazienti, so `w` points at a shown
  // patient window before any derived fixture's constructor runs. Privacy's constructor relies on
  // this when it calls set.
  Printouts() {
    add<TfrmAvvio>();
    w = add<TfrmPazienti>();
    platform::showStartupWindow(QStringLiteral("frmPazienti"));
  }

  // Sets a patient-window control by name. The ASSERT ends only this helper, so a missing name
  // records a failure and prints that name, but the test body goes on.
  void set(const QString& control, const QString& text) {
    QWidget* c = w->control(control);
    ASSERT_TRUE(c) << control.toStdString();
    platform::setControlText(c, text);
  }
  // Lets callers pass plain literals. The name is read as Latin-1 and forwarded to the QString
  // overload.
  void set(const char* control, const QString& text) { set(QString::fromLatin1(control), text); }

  // Every control a printout reads holds a text of its own: its name with blanks around it
  // where the field is long enough, else as much of the name's end as fits.
  void setEveryControlToItsName(const QStringList& controls) {
    // A QLineEdit's room is its maxLength, and any other control gets a room of 2. Example:
    // "txtNome" padded is "  txtNome " (10 characters). With a maxLength of 30 the control
    // receives the padded text and shown records "txtNome", the trimmed text a printout should
    // print. With a room of 2 it receives and records "me", the last two letters.
    for (const QString& control : controls) {
      // qobject_cast gives null both for a control that is not a QLineEdit and for a missing one,
      // and either case falls back to a room of 2.
      auto* edit = qobject_cast<QLineEdit*>(w->control(control));
      const int room = edit ? edit->maxLength() : 2;
      const QString padded = QStringLiteral("  ") + control + QStringLiteral(" ");
      // shown keeps the expected printed text for the control, which v() and the row checks read
      // later.
      shown[control] = padded.size() <= room ? control : control.right(room);
      set(control, padded.size() <= room ? padded : shown[control]);
    }
  }
  // What the printout shows of a control set above.
  QString v(const char* control) const { return shown.value(QString::fromLatin1(control)); }

  // Finds the button by object name anywhere under `window` and clicks it with the left mouse
  // button. It is static so that onDialog lambdas with no captures can call it.
  static void click(QWidget* window, const char* button) {
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    QTest::mouseClick(b, Qt::LeftButton);
  }

  // A missing box returns a placeholder that names the box. A missing box then fails visibly
  // instead of matching an expected empty text.
  static QString textOf(const ReportPage& page, const QString& box) {
    const platform::ReportObject* o = page.find(box);
    return o ? o->text : QStringLiteral("<no box %1>").arg(box);
  }

  // Runs a printout window as its opener does, pressing "Stampa" (or "Mostra anteprima").
  template <class Window>
  int pressPrint() {
    // The script runs when the window is shown modally. It presses btnStampa, checks that the
    // window has hidden itself, and hands the dialog's result back as the result of exec.
    modal.onDialog([](QDialog& dialog) {
      click(&dialog, "btnStampa");
      EXPECT_FALSE(dialog.isVisible()) << "the window closes after the ending";
      return dialog.result();
    });
    // runTransient opens the window with `w` as its source, and its int result is what tests
    // compare with QDialog::Accepted.
    return platform::runTransient<Window>(w);
  }

  // Shows a printout window that the test owns, presses "Stampa" and returns its page.
  template <class Window>
  const ReportPage& printedPage(Window& window) {
    // Unlike pressPrint, the caller owns the window. The returned page is a reference into that
    // window and is valid only while the window lives.
    modal.onDialog([](QDialog& dialog) {
      click(&dialog, "btnStampa");
      return dialog.result();
    });
    // Runs the window through the modal recorder, which logs an "exec:" entry and calls the script
    // installed above.
    platform::modal().exec(window);
    return window.repDocumento();
  }

  // Flattens each recorded request into "what:text", such as "print:Storico Terapie", so a whole
  // sequence compares in a single EXPECT_EQ.
  QStringList askedWhat() const {
    QStringList list;
    for (const auto& a : modal.asked()) list << a.what + QLatin1Char(':') + a.text;
    return list;
  }

  // The patient window from the constructor; every printout and the privacy window read from it.
  TfrmPazienti* w;
  // Maps a control name to the text a printout should print for it. Names never set give an empty
  // string through value().
  QHash<QString, QString> shown;
};

// ---------------------------------------------------------------------------------------
// The patient card

TEST_F(Printouts, PatientCardPrintsTheTwentyFourPairsOfTheWindowTrimmed) {
  // 27 controls feed 24 rows, because three rows join two controls each: codice fiscale with
  // sesso, comune with province of birth, and comune with province of residence.
  setEveryControlToItsName({"txtCognome", "txtNome", "txtCodFisc", "txtSesso", "txtDataNasc", "txtComuneNasc",
                            "txtProvNasc", "txtIva", "txtIndirizzo", "txtCap", "txtComuneRes", "txtProvRes",
                            "txtTelCasa", "txtTelUff", "txtTelCel", "txtFax", "txtRecapito", "txtEmail", "txtOrari",
                            "txtTessera", "txtPagamento", "txtNote", "txtProfessione", "txtIban", "txtIntestatario",
                            "txtMedico", "txtRaccomandazioni"});
  // Blanks inside a value stay, brackets print as typed.
  set("txtNote", QStringLiteral("  [prima]  visita  "));

  // A fixed moment makes the footer exact. 5 March 2024 at 9:07:02 prints day first as 05/03/2024
  // and zero-padded as 09:07:02.
  const QDateTime moment(QDate(2024, 3, 5), QTime(9, 7, 2));
  const ReportPage page = patients::patientCard().filledPage(w, moment);

  // Row n pairs its label with its value. Joined rows put "  -  Sesso: " or "  -  Prov. " between
  // the two trimmed controls.
  const std::pair<const char*, QString> expected[24] = {
      {"Cognome paziente:", v("txtCognome")},
      {"Nome paziente:", v("txtNome")},
      {"Codice fiscale:", v("txtCodFisc") + QStringLiteral("  -  Sesso: ") + v("txtSesso")},
      {"Data di nascita:", v("txtDataNasc")},
      {"Comune di nascita:", v("txtComuneNasc") + QStringLiteral("  -  Prov. ") + v("txtProvNasc")},
      {"Partita IVA:", v("txtIva")},
      {"Via e numero civico:", v("txtIndirizzo")},
      {"CAP:", v("txtCap")},
      {"Comune di residenza:", v("txtComuneRes") + QStringLiteral("  -  Prov. ") + v("txtProvRes")},
      {"Tel. casa:", v("txtTelCasa")},
      {"Tel. ufficio:", v("txtTelUff")},
      {"Tel. cellulare:", v("txtTelCel")},
      {"Fax:", v("txtFax")},
      {"Recapito preferenziale:", v("txtRecapito")},
      {"E-mail:", v("txtEmail")},
      {"Giorni e orari preferiti:", v("txtOrari")},
      {"Tessera sanitaria n.", v("txtTessera")},
      {"Modalità di pagamento:", v("txtPagamento")},
      {"Note:", QStringLiteral("[prima]  visita")},
      {"Professione:", v("txtProfessione")},
      {"IBAN:", v("txtIban")},
      {"Intestatario C/C:", v("txtIntestatario")},
      {"Medico:", v("txtMedico")},
      {"Raccomandazioni mediche:", v("txtRaccomandazioni")},
  };
  // The title box holds the fixed heading, whatever the window contains.
  EXPECT_EQ(textOf(page, QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE"));
  // Rows are numbered 01 to 24, so two(n) builds each box name. SCOPED_TRACE tags any failure with
  // its row number.
  for (int n = 1; n <= 24; ++n) {
    SCOPED_TRACE(n);
    // The label box of row n, titCampoNN, must hold the fixed label text.
    EXPECT_EQ(textOf(page, QStringLiteral("titCampo") + two(n)), QString::fromUtf8(expected[n - 1].first));
    // This looks the value box up as "TXTCAMPO", while the later tests use "txtCampo". Both pass
    // only if page.find matches names without regard to case.
    EXPECT_EQ(textOf(page, QStringLiteral("TXTCAMPO") + two(n)), expected[n - 1].second);
  }
  // The footer prints the print moment in the format worked out above.
  EXPECT_EQ(textOf(page, QStringLiteral("txtCalce")), QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:02"));
}

// On an empty window the joined rows still show their separator, because each piece is trimmed
// before joining. Single rows print empty, and the labels stay the same.
TEST_F(Printouts, ABlankPatientCardStillShowsTheFixedFragments) {
  const ReportPage page = patients::patientCard().filledPage(w, QDateTime::currentDateTime());
  EXPECT_EQ(textOf(page, QStringLiteral("txtCampo03")), QStringLiteral("  -  Sesso: "));
  EXPECT_EQ(textOf(page, QStringLiteral("txtCampo05")), QStringLiteral("  -  Prov. "));
  EXPECT_EQ(textOf(page, QStringLiteral("txtCampo09")), QStringLiteral("  -  Prov. "));
  EXPECT_EQ(textOf(page, QStringLiteral("txtCampo01")), QString());
  EXPECT_EQ(textOf(page, QStringLiteral("titCampo24")), QStringLiteral("Raccomandazioni mediche:"));
}

// Pins the page layout: portrait, 10 mm margins, the last label at x 3 mm and y 254 mm, 52 by 6
// mm, and its value at x 60 mm, 128 mm wide. No wrap keeps a long value on one line. The logo box
// must hold a loaded picture.
TEST_F(Printouts, TheCardPageKeepsItsDesign) {
  const ReportPage page = patients::patientCard().filledPage(w, QDateTime::currentDateTime());
  EXPECT_EQ(page.orientation(), QPageLayout::Portrait);
  EXPECT_EQ(page.marginMm(), 10);
  const platform::ReportObject* last = page.find(QStringLiteral("titCampo24"));
  ASSERT_TRUE(last);
  EXPECT_EQ(last->mm, QRectF(3, 254, 52, 6));
  const platform::ReportObject* value = page.find(QStringLiteral("txtCampo24"));
  ASSERT_TRUE(value);
  EXPECT_EQ(value->mm, QRectF(60, 254, 128, 6));
  EXPECT_FALSE(value->wrap);
  const platform::ReportObject* logo = page.find(QStringLiteral("imgLogo"));
  ASSERT_TRUE(logo);
  EXPECT_FALSE(logo->picture.isNull());
}

// Each toolbar action makes one request titled "Scheda informativa". The surname changes between
// the calls, and the preview must show the new one, so the card is rebuilt from the window on each
// call.
TEST_F(Printouts, TheToolbarPrintsOrPreviewsTheCardOnScreen) {
  set("txtCognome", QStringLiteral(" Rossi "));
  set("txtNome", QStringLiteral("Mario"));
  patients::printPatientCard(w);
  set("txtCognome", QStringLiteral("Bianchi"));
  patients::previewPatientCard(w);
  // There is no "exec:" entry: the toolbar actions print or preview directly, with no printout
  // window in between.
  EXPECT_EQ(askedWhat(), (QStringList{QStringLiteral("print:Scheda informativa"), QStringLiteral("preview:Scheda informativa")}));
  ASSERT_TRUE(modal.lastDocument());
  const QString text = modal.lastDocument()->text();
  EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Bianchi"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Rossi"))) << text.toStdString();
  // Only the date is checked, because the footer's seconds come from the moment of the call.
  EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
}

// The test is skipped when pdftotext cannot be found on the search path.
TEST_F(Printouts, TheCardAsPdfReadsBackWithItsTexts) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  set("txtCognome", QStringLiteral("Rossi"));
  set("txtComuneRes", QStringLiteral("Forlì"));
  set("txtNote", QStringLiteral("[urgente] 50% {scontato}"));
  const QString pdf = folder.path(QStringLiteral("Scheda.pdf"));
  // writePdf returns whether the file was written. The "%PDF-" prefix then confirms that the file
  // is a PDF and not some other output.
  ASSERT_TRUE(patients::patientCard().writePdf(w, pdf));
  EXPECT_TRUE(testing_support::getFile(pdf).startsWith("%PDF-"));

  QProcess process;
  // -layout keeps each label and its value on one text line, so the patterns below can join them
  // with \s+. UTF-8 output keeps accented letters comparable. "-" sends the text to standard
  // output.
  process.start(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  // The wait is bounded at 30 seconds, and the exit code check prints pdftotext's error output on
  // failure.
  ASSERT_TRUE(process.waitForFinished(30000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  // The reader joins a run's blanks; the words come back in their order.
  for (const char* expected :
       {"SCHEDA ANAGRAFICA PAZIENTE", "Cognome paziente:\\s+Rossi", "Comune di residenza:\\s+Forlì\\s+-\\s+Prov\\.",
        "Modalità di pagamento:", "Note:\\s+\\[urgente\\] 50% \\{scontato\\}", "Stampa eseguita in data \\d\\d/\\d\\d/\\d{4}"})
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(expected)))) << expected << "\n" << text.toStdString();
}

// ---------------------------------------------------------------------------------------
// The therapy history

TEST_F(Printouts, TheTherapyHistoryFillsEveryBoxFromThePatientWindow) {
  // 32 patient controls plus 4 columns of 18 rows, 72 row controls, for 104 controls in all.
  QStringList controls = {"txtCognome", "txtNome", "txtCodFisc", "txtIndirizzo", "txtComuneRes", "txtProvRes", "txtRecapito",
                          "txtTelCasa", "txtTelUff", "txtTelCel", "txtFax", "txtEmail", "txtIva", "txtTessera",
                          "txtPagamento", "txtOrari", "txtMedico", "txtPeso", "txtAltezza", "txtGruppo", "txtAsl",
                          "txtDisfunzioni", "txtProtesi", "txtHandicap", "txtInterventi", "txtVaccinazioni",
                          "txtMalattie", "txtPatologie", "txtTerapie", "txtFarmaci", "txtAllergie",
                          "txtRaccomandazioni"};
  for (const char* column : {"txtInizioTerap", "txtFineTerap", "txtTerapia", "txtCosto"})
    for (int k = 1; k <= 18; ++k) controls << QString::fromLatin1(column) + two(k);
  setEveryControlToItsName(controls);

  // The test owns the window so that the page can be read after the window closes.
  TfrmStampaTerapia window(w);
  const ReportPage& page = printedPage(window);

  // The label is followed by two blanks, then the surname and name joined by one blank.
  EXPECT_EQ(textOf(page, QStringLiteral("txtPaziente")),
            QStringLiteral("Paziente:  ") + v("txtCognome") + QLatin1Char(' ') + v("txtNome"));
  // The address, the comune and the province are joined as "address - comune province".
  EXPECT_EQ(textOf(page, QStringLiteral("txtIndirizzo")),
            v("txtIndirizzo") + QStringLiteral(" - ") + v("txtComuneRes") + QLatin1Char(' ') + v("txtProvRes"));
  // A prefix, then the trimmed control; the box txtGiorni shows txtOrari.
  const std::tuple<const char*, const char*, const char*> prefixed[] = {
      {"txtCodFisc", "Codice fiscale:  ", "txtCodFisc"},
      {"txtRecapito", "", "txtRecapito"},
      {"txtTelCasa", "Tel. casa:  ", "txtTelCasa"},
      {"txtTelUff", "Tel. ufficio:  ", "txtTelUff"},
      {"txtTelCel", "Tel. cellulare:  ", "txtTelCel"},
      {"txtFax", "Fax:  ", "txtFax"},
      {"txtEmail", "E-mail:  ", "txtEmail"},
      {"txtIva", "Partita IVA:  ", "txtIva"},
      {"txtTessera", "Tessera sanitaria n.  ", "txtTessera"},
      {"txtPagamento", "Modalità di pagamento:  ", "txtPagamento"},
      {"txtGiorni", "Giorni e orari preferiti:  ", "txtOrari"},
      {"txtMedico", "Medico:  ", "txtMedico"},
      {"txtPeso", "Peso:  ", "txtPeso"},
      {"txtAltezza", "Altezza:  ", "txtAltezza"},
      {"txtGruppo", "Gruppo sanguigno:  ", "txtGruppo"},
      {"txtAsl", "ASL:  ", "txtAsl"},
      {"txtDisfunzioni", "Disfunzioni articolari:  ", "txtDisfunzioni"},
      {"txtProtesi", "Protesi:  ", "txtProtesi"},
      {"txtHandicap", "Handicap psicomotori:  ", "txtHandicap"},
      {"txtInterventi", "Interventi subiti:  ", "txtInterventi"},
      {"txtVaccinazioni", "Vaccinazioni:  ", "txtVaccinazioni"},
      {"txtMalattie", "Malattie infettive:  ", "txtMalattie"},
      {"txtPatologie", "Altre patologie:  ", "txtPatologie"},
      {"txtTerapie", "Terapie seguite:  ", "txtTerapie"},
      {"txtFarmaci", "Farmaci assunti:  ", "txtFarmaci"},
      {"txtAllergie", "Allergie accertate:  ", "txtAllergie"},
      {"txtRaccomandazioni", "", "txtRaccomandazioni"},
  };
  // Each box prints its prefix and then the trimmed control. An empty prefix, as for txtRecapito
  // and txtRaccomandazioni, prints the value alone.
  for (const auto& [box, prefix, control] : prefixed)
    EXPECT_EQ(textOf(page, QString::fromLatin1(box)), QString::fromUtf8(prefix) + v(control)) << box;
  // Row boxes print their trimmed controls as they are, cost column included.
  for (const char* column : {"txtInizioTerap", "txtFineTerap", "txtTerapia", "txtCosto"})
    for (int k = 1; k <= 18; ++k) {
      const QString box = QString::fromLatin1(column) + two(k);
      EXPECT_EQ(textOf(page, box), shown.value(box));
    }
  // Only the footer's prefix is checked, because the print moment is not fixed here.
  EXPECT_TRUE(textOf(page, QStringLiteral("txtCalce")).startsWith(QStringLiteral("Stampa eseguita in data ")));

  // 102 boxes a run writes, 10 fixed texts, and the costs alone stand right-aligned.
  int written = 0, fixed = 0;
  // Only text objects are counted. Names starting "txt" are filled from the window, and the rest
  // are fixed labels.
  for (const platform::ReportObject& o : page.objects()) {
    if (o.kind != platform::ReportObject::Kind::Text) continue;
    (o.name.startsWith(QLatin1String("txt")) ? written : fixed)++;
    // Right alignment is set on exactly the txtCosto boxes and on no other text box.
    EXPECT_EQ(bool(o.align & Qt::AlignRight), o.name.startsWith(QLatin1String("txtCosto"))) << o.name.toStdString();
  }
  // 102 is txtPaziente and txtIndirizzo (2), the 27 prefixed boxes, the 72 row boxes and txtCalce
  // (1).
  EXPECT_EQ(written, 102);
  EXPECT_EQ(fixed, 10);

  // The window's exec is recorded first, then one print request titled "Storico Terapie".
  EXPECT_EQ(askedWhat(), (QStringList{QStringLiteral("exec:TfrmStampaTerapia"), QStringLiteral("print:Storico Terapie")}));
}

// An empty window gives "Paziente:   ": the prefix's two blanks plus the joining blank. The
// address gives " -  ", which is " - " plus the joining blank. Each empty cost prints as "0,00",
// with a decimal comma and two places.
TEST_F(Printouts, ANewPatientPrintsEmptyRowsItsZeroCostsAndTheBareFragments) {
  TfrmStampaTerapia window(w);
  const ReportPage& page = printedPage(window);
  EXPECT_EQ(textOf(page, QStringLiteral("txtPaziente")), QStringLiteral("Paziente:   "));
  EXPECT_EQ(textOf(page, QStringLiteral("txtIndirizzo")), QStringLiteral(" -  "));
  for (int k = 1; k <= 18; ++k) {
    EXPECT_EQ(textOf(page, QStringLiteral("txtTerapia") + two(k)), QString());
    EXPECT_EQ(textOf(page, QStringLiteral("txtCosto") + two(k)), QStringLiteral("0,00"));
  }
}

// The print dialog is made to report cancel. The window still closes with Accepted, and the print
// request is still recorded.
TEST_F(Printouts, PrintingClosesTheWindowAlsoWhenTheDialogIsCancelled) {
  modal.answerPrint(false);
  EXPECT_EQ(pressPrint<TfrmStampaTerapia>(), QDialog::Accepted);
  EXPECT_EQ(askedWhat(), (QStringList{QStringLiteral("exec:TfrmStampaTerapia"), QStringLiteral("print:Storico Terapie")}));
}

// Annulla closes the window and makes no print request, so only the exec is recorded.
// openTherapyPrintout is the path the patient window uses.
TEST_F(Printouts, CancelClosesWithoutPrinting) {
  modal.onDialog([](QDialog& dialog) {
    click(&dialog, "btnAnnulla");
    EXPECT_FALSE(dialog.isVisible());
    return dialog.result();
  });
  patients::openTherapyPrintout(w);
  EXPECT_EQ(askedWhat(), QStringList{QStringLiteral("exec:TfrmStampaTerapia")});
}

// ---------------------------------------------------------------------------------------
// The clinical-analysis notes

TEST_F(Printouts, TheAnalysisNotesPrintNumberedAndTrimmedWithTheirContacts) {
  set("txtCognome", QStringLiteral("Rossi"));
  set("txtNome", QStringLiteral("Mario"));
  set("txtDente03", QStringLiteral("   carie   "));
  set("txtDente32", QStringLiteral("controllo"));
  set("txtOrari", QStringLiteral("lunedì"));
  set("txtPagamento", QStringLiteral("contanti"));
  set("txtNote", QStringLiteral(" nessuna "));

  // Each row prints its number, unpadded, then ") " and the trimmed text: "   carie   " in
  // txtDente03 becomes "3) carie". An empty row keeps "7) ".
  TfrmStampaDentale window(w);
  const ReportPage& page = printedPage(window);
  EXPECT_EQ(textOf(page, QStringLiteral("txtDente03")), QStringLiteral("3) carie"));
  EXPECT_EQ(textOf(page, QStringLiteral("txtDente07")), QStringLiteral("7) "));
  EXPECT_EQ(textOf(page, QStringLiteral("txtDente32")), QStringLiteral("32) controllo"));
  EXPECT_EQ(textOf(page, QStringLiteral("txtPaziente")), QStringLiteral("Paziente:  Rossi Mario"));
  // The patient line on this page is not bold.
  EXPECT_FALSE(page.find(QStringLiteral("txtPaziente"))->font.bold);
  EXPECT_EQ(textOf(page, QStringLiteral("txtGiorni")), QStringLiteral("Giorni e orari preferiti:  lunedì"));
  EXPECT_EQ(textOf(page, QStringLiteral("txtPagamento")), QStringLiteral("Modalità di pagamento:  contanti"));
  EXPECT_EQ(textOf(page, QStringLiteral("txtNote")), QStringLiteral("nessuna"));
  // This page has no txtMedico box, which sets it apart from the therapy history.
  EXPECT_FALSE(page.find(QStringLiteral("txtMedico"))) << "no doctor line on this page";
  // The last row, 32, sits at y 204.5 mm and spans 186 mm by 3.5 mm.
  EXPECT_EQ(page.find(QStringLiteral("txtDente32"))->mm, QRectF(2, 204.5, 186, 3.5));
  EXPECT_EQ(askedWhat(), (QStringList{QStringLiteral("exec:TfrmStampaDentale"), QStringLiteral("print:Analisi Cliniche")}));
}

// On the preview twin, pressing btnStampa makes a preview request titled "Analisi Cliniche" and
// closes the window with Accepted.
TEST_F(Printouts, ThePreviewTwinShowsThePageAndCloses) {
  set("txtDente01", QStringLiteral("otturazione"));
  EXPECT_EQ(pressPrint<TfrmAnteprimaDentale>(), QDialog::Accepted);
  EXPECT_EQ(askedWhat(), (QStringList{QStringLiteral("exec:TfrmAnteprimaDentale"), QStringLiteral("preview:Analisi Cliniche")}));
  ASSERT_TRUE(modal.lastDocument());
  // lastDocument holds the previewed page, which must contain the numbered row.
  EXPECT_TRUE(modal.lastDocument()->text().contains(QStringLiteral("1) otturazione")));
}

// The twins share their controls but differ in caption, button text and illustration file. All
// three windows need accessible names on btnAnnulla, btnStampa and imgLogo01.
TEST_F(Printouts, TheTwinsDifferInCaptionButtonAndIllustration) {
  TfrmAnteprimaDentale preview(w);
  TfrmStampaDentale print(w);
  TfrmStampaTerapia therapy(w);
  // Each caption begins with a blank.
  EXPECT_EQ(preview.windowTitle(), QStringLiteral(" Anteprima di stampa"));
  EXPECT_EQ(preview.btnStampa->text(), QStringLiteral("Mostra anteprima"));
  EXPECT_EQ(print.windowTitle(), QStringLiteral(" Stampa scheda"));
  EXPECT_EQ(print.btnStampa->text(), QStringLiteral("Stampa"));
  EXPECT_EQ(therapy.windowTitle(), QStringLiteral(" Stampa storico terapie"));
  // The two twins load different art files for their logos.
  EXPECT_NE(preview.imgLogo01->art().file(), print.imgLogo01->art().file());
  for (QWidget* window : std::initializer_list<QWidget*>{&preview, &print, &therapy})
    for (const char* name : {"btnAnnulla", "btnStampa", "imgLogo01"}) {
      QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_TRUE(control) << name;
      EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
    }
}

// ---------------------------------------------------------------------------------------
// The logo

struct LogoCase {
  // The suffix of the generated test name.
  const char* name;
  QByteArray file;  // Logo.bmp's content; empty: no file
  // Whether the page must show practiceLogo() rather than the built-in logo.
  bool practiceLogo;
};

// Adds the LogoCase parameter to the Printouts fixture, so each case gets a fresh patient window.
class PrintoutLogo : public Printouts, public ::testing::WithParamInterface<LogoCase> {};

// A solid 40 by 20 picture whose colour tells it apart from the built-in logo. Each call builds
// the same image, so the file written and the expected image match.
QImage practiceLogo() {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(QColor(200, 30, 30));
  return image;
}

TEST_P(PrintoutLogo, ThePagePrintsLogoBmpOrTheBuiltInLogo) {
  // The file is written only for non-empty content, so the "Missing" case runs with no Logo.bmp at
  // all.
  if (!GetParam().file.isEmpty()) folder.write(QStringLiteral("Logo.bmp"), GetParam().file);
  TfrmStampaTerapia window(w);
  // The picture is copied out while the window still lives, since the page belongs to the window.
  const QImage picture = printedPage(window).find(QStringLiteral("imgLogo"))->picture;
  const QImage expected = GetParam().practiceLogo ? practiceLogo() : dialogs::builtInLogo();
  // Compares the size, then samples two pixels, near the corner and at the centre, to tell the two
  // logos apart.
  ASSERT_EQ(picture.size(), expected.size());
  for (const QPoint& at : {QPoint(1, 1), QPoint(expected.width() / 2, expected.height() / 2)})
    EXPECT_EQ(picture.pixel(at), expected.pixel(at));
  // No message box appears in any case, including a file that cannot be read as a picture.
  EXPECT_EQ(modal.boxTexts(), QStringList()) << "no message either way";
}

// The three cases are a real bitmap made with bmpBytes, no file, and a file starting "BM" that is
// not a bitmap. The last must fall back to the built-in logo silently.
INSTANTIATE_TEST_SUITE_P(Cases, PrintoutLogo,
                         ::testing::Values(LogoCase{"Present", dialogs::bmpBytes(practiceLogo()), true},
                                           LogoCase{"Missing", QByteArray(), false},
                                           LogoCase{"NotAPicture", QByteArray("BM this is no bitmap"), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The privacy consent: the document

// The values of a fixture window: accented letters, RTF code typed as text, a line break,
// a character Windows-1252 lacks, and empty fields.
QString fixtureValue(const QString& control) {
  // Controls not listed here get an empty QString from value(), which gives the document's empty
  // fields.
  static const QHash<QString, QString> values = {
      {QStringLiteral("txtStudioDent"), QStringLiteral("Studio Città}{\\rtf1 \\par")},
      {QStringLiteral("txtCittaDent"), QStringLiteral("Forlì")},
      {QStringLiteral("txtProvDent"), QStringLiteral("FC")},
      {QStringLiteral("txtPaziente"), QStringLiteral("Rossi Mario")},
      {QStringLiteral("txtIndirizzo"), QStringLiteral("Via Roma 1\r\nScala B")},
      {QStringLiteral("txtPrivacy"), QStringLiteral("Dott. Ωmega Verdi")},
      {QStringLiteral("txtLuogo"), QStringLiteral("Forlì")},
      {QStringLiteral("txtData"), QStringLiteral("05/03/2024")},
  };
  return values.value(control);
}

// privacyDocument takes a function from a control name to its text and returns the RTF bytes.
TEST(PrivacyDocument, OpensAndClosesAsOneRtfGroupInCodePage1252) {
  const QByteArray bytes = patients::privacyDocument(fixtureValue);
  EXPECT_TRUE(bytes.startsWith(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
      "{\\f1\\fnil Verdana;}}{\\colortbl ;\\red0\\green0\\blue0;}"
      "\\viewkind4\\uc1\\pard\\qc\\b\\f0\\fs40 Consenso al trattamento dei dati personali e sensibili"
      "\\par \\b0\\fs28 (Informativa ai sensi del Regolamento UE 2016/679)"));
  // The document ends inside its single group, closed by the final "}".
  EXPECT_TRUE(bytes.endsWith("\\par _______________________________\\par \\b0\\par \\pard\\cf1\\b\\f1\\par }"));
  // No CR or LF bytes may appear, so the line break typed in txtIndirizzo must come out as an RTF
  // control word. The next test shows it as \line.
  EXPECT_FALSE(bytes.contains('\r'));
  EXPECT_FALSE(bytes.contains('\n'));

  // One group: the first "{" closes only with the last "}", whatever the values hold.
  int depth = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes.at(i);
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '{') ++depth;
    if (c == '}') --depth;
    // Depth must stay above zero until the last byte. A value that closed the group early would
    // bring depth to zero partway through, at the byte reported.
    ASSERT_TRUE(depth > 0 || i == bytes.size() - 1) << "the document's group ends at byte " << i;
  }
  // Every group opened is closed, so the count returns to zero.
  EXPECT_EQ(depth, 0);
}

// Each value is wrapped as "\b value\b0", so an empty field leaves "\b \b0". The fixed text writes
// its accents as \' hex escapes, while values come as raw Windows-1252 bytes.
TEST(PrivacyDocument, ValuesStandBoldAndEscapedInTheirPlaces) {
  const QByteArray bytes = patients::privacyDocument(fixtureValue);
  const QByteArray expected[] = {
      // RTF typed as text stays text; accented letters are single Windows-1252 bytes.
      "il presente Studio Medico \\b Studio Citt\xE0\\}\\{\\\\rtf1 \\\\par\\b0 , con sede a \\b Forl\xEC\\b0  (\\b FC\\b0 ), "
      "CAP: \\b \\b0 , in \\b \\b0 , codice fiscale: \\b \\b0 , partita IVA: \\b \\b0 , recapiti telefonici: \\b \\b0 , "
      "informa che",
      "dal Paziente Sig. \\b Rossi Mario\\b0 , nato a \\b \\b0  (\\b \\b0 ) il \\b \\b0 , residente a \\b \\b0  (\\b \\b0 ), "
      "CAP: \\b \\b0  in \\b Via Roma 1\\line Scala B\\b0 , codice fiscale: \\b \\b0 , recapito telefonico: \\b \\b0 , "
      "saranno trattati come di seguito descritto:\\par\\par \\b 1. Finalit\\'e0 e modalit\\'e0 del trattamento",
      "\\par \\b0 Titolare del trattamento dei dati, nonch\xE9 Responsabile del trattamento e Responsabile protezione "
      "dati (RPD) o Data Protection Officer (DPO) \xE8 lo Studio Medico, rappresentato dal Dott. \\b Dott. \\u937?mega "
      "Verdi\\b0 , domiciliato per la carica nella sede dello stesso Studio.\\par\\par \\pard\\qc\\b Consenso "
      "dell'interessato\\par \\pard\\qj\\b0 ",
      "\\par \\pard\\qj\\b0 Io sottoscritto \\b Rossi Mario\\b0 , nato a \\b \\b0  (\\b \\b0 ) il \\b \\b0 , residente a "
      "\\b \\b0  (\\b \\b0 ), CAP: \\b \\b0  in \\b Via Roma 1\\line Scala B\\b0 , codice fiscale: \\b \\b0 , esprimo il "
      "mio libero consenso al trattamento dei dati personali e particolari. A tal fine dichiaro di essere stato "
      "informato su:\\par \\b 1)\\b0  ",
      "\\par Con la presente, esprimo il mio consenso al trattamento dei dati personali e sensibili al Dottor \\b Dott. "
      "\\u937?mega Verdi\\b0  esclusivamente per le attivit\\'e0 di prevenzione, diagnosi, cura e riabilitazione svolte "
      "a tutela della mia salute.\\par\\par \\b Forl\xEC\\b0 , \\b 05/03/2024\\b0 .\\par\\par \\pard\\qr\\b Firma del "
      "Paziente per accettazione\\par",
  };
  // Each piece must appear exactly as written, in its place in the running text.
  for (const QByteArray& piece : expected) EXPECT_TRUE(bytes.contains(piece)) << piece.toStdString();
  // The two rights written with plain letters hold the right single quotation mark, byte 0x92.
  EXPECT_TRUE(bytes.contains("\\par \\b 3.\\b0  L\x92interessato"));
  // Both rights' headings, 3 and 4, use that same quotation mark.
  EXPECT_TRUE(bytes.contains("\\par \\b 4.\\b0  L\x92interessato"));
}

// ---------------------------------------------------------------------------------------
// The privacy consent: the window

class Privacy : public Printouts {
protected:
  // Writes a settings file with CRLF line ends and a leading comment line, then fills the patient
  // controls. Some carry blanks around them (" Rossi ", "Mario ") to show trimming and that the
  // patient window itself stays untouched.
  Privacy() {
    folder.write(QStringLiteral("Velkaro.ini"),
                 "; impostazioni\r\n[Modulo Privacy]\r\nTitolare=Dott. Verdi\r\nStudio Medico=Studio Bianchi\r\n"
                 "Comune Sede=Cesena\r\nProvincia Sede=FC\r\nCap Sede=47521\r\nVia Sede=Via Emilia 3\r\n"
                 "Codice Fiscale Studio=BNCLRA70A01C573X\r\nPartita Iva Studio=01234567890\r\n"
                 "Recapiti Studio=0547 000000\r\nLuogo=Cesena\r\n");
    set("txtCognome", QStringLiteral(" Rossi "));
    set("txtNome", QStringLiteral("Mario "));
    set("txtComuneNasc", QStringLiteral("Forlì"));
    set("txtProvNasc", QStringLiteral("FC"));
    set("txtDataNasc", QStringLiteral("01/02/1970"));
    set("txtComuneRes", QStringLiteral("Ravenna"));
    set("txtProvRes", QStringLiteral("RA"));
    set("txtCap", QStringLiteral("48121"));
    set("txtIndirizzo", QStringLiteral("Via Roma 1"));
    set("txtCodFisc", QStringLiteral("RSSMRA70B01D704X"));
    set("txtRecapito", QStringLiteral("333 1234567"));
    set("txtPrivacy", QStringLiteral("Dott. Verdi"));
  }

  // Opens the window as the patient window's button does and runs `script` in it.
  void openWith(std::function<void(TfrmPrivacy&)> script) {
    // The lambda captures only `script`. It reports the outcome through stillOpen(), because the
    // script cannot reach the fixture.
    modal.onDialog([script](QDialog& dialog) {
      // The cast assumes the shown dialog is the privacy window, which holds because openWith is
      // used only with openPrivacy.
      auto& privacy = static_cast<TfrmPrivacy&>(dialog);
      script(privacy);
      // Records whether the script's clicks left the window visible. Tests read this after
      // openPrivacy returns.
      stillOpen() = privacy.isVisible();
      return dialog.result();
    });
    // Opens the privacy window the way the patient window's button does.
    patients::openPrivacy(w);
  }

  // A function-local static shared by every Privacy test in the process. Each openWith whose
  // dialog runs overwrites it.
  static bool& stillOpen() {
    static bool open = false;
    return open;
  }

  // Reads the settings file afresh on each call, so the result shows what is on disk at that
  // moment.
  QString setting(const char* key) const {
    return common::IniFile(folder.path(QStringLiteral("Velkaro.ini"))).readString(QStringLiteral("Modulo Privacy"),
                                                                                   QString::fromLatin1(key));
  }
  QString documentPath() const { return folder.path(QStringLiteral("Modulo_Privacy.rtf")); }
};

// The window joins the trimmed surname and name as "Rossi Mario". The practice fields come from
// the settings keys, and txtCapRes comes from the patient's txtCap. txtData shows today as
// dd/MM/yyyy, and txtLuogo shows the Luogo key.
TEST_F(Privacy, OpensWithThePatientOnScreenTheStoredPracticeAndToday) {
  // This local `shown` hides the fixture member of the same name.
  QHash<QString, QString> shown;
  openWith([&shown](TfrmPrivacy& privacy) {
    for (const char* name : {"txtStudioDent", "txtTelDent", "txtIvaDent", "txtCodFiscDent", "txtCittaDent", "txtProvDent",
                             "txtIndirizzoDent", "txtCapDent", "txtPaziente", "txtComuneNasc", "txtProvNasc",
                             "txtDataNasc", "txtCodFisc", "txtComuneRes", "txtProvRes", "txtIndirizzo", "txtCapRes",
                             "txtRecapito", "txtPrivacy", "txtData", "txtLuogo"})
      shown.insert(QString::fromLatin1(name), privacy.value(QString::fromLatin1(name)));
  });
  const QHash<QString, QString> expected = {
      {QStringLiteral("txtStudioDent"), QStringLiteral("Studio Bianchi")},
      {QStringLiteral("txtTelDent"), QStringLiteral("0547 000000")},
      {QStringLiteral("txtIvaDent"), QStringLiteral("01234567890")},
      {QStringLiteral("txtCodFiscDent"), QStringLiteral("BNCLRA70A01C573X")},
      {QStringLiteral("txtCittaDent"), QStringLiteral("Cesena")},
      {QStringLiteral("txtProvDent"), QStringLiteral("FC")},
      {QStringLiteral("txtIndirizzoDent"), QStringLiteral("Via Emilia 3")},
      {QStringLiteral("txtCapDent"), QStringLiteral("47521")},
      {QStringLiteral("txtPaziente"), QStringLiteral("Rossi Mario")},
      {QStringLiteral("txtComuneNasc"), QStringLiteral("Forlì")},
      {QStringLiteral("txtProvNasc"), QStringLiteral("FC")},
      {QStringLiteral("txtDataNasc"), QStringLiteral("01/02/1970")},
      {QStringLiteral("txtCodFisc"), QStringLiteral("RSSMRA70B01D704X")},
      {QStringLiteral("txtComuneRes"), QStringLiteral("Ravenna")},
      {QStringLiteral("txtProvRes"), QStringLiteral("RA")},
      {QStringLiteral("txtIndirizzo"), QStringLiteral("Via Roma 1")},
      {QStringLiteral("txtCapRes"), QStringLiteral("48121")},
      {QStringLiteral("txtRecapito"), QStringLiteral("333 1234567")},
      {QStringLiteral("txtPrivacy"), QStringLiteral("Dott. Verdi")},
      {QStringLiteral("txtData"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))},
      {QStringLiteral("txtLuogo"), QStringLiteral("Cesena")},
  };
  EXPECT_EQ(shown, expected);
  // Only the privacy window is shown, and no message box opens with it.
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmPrivacy")});
}

// Each of the 21 fields needs an accessible name and a sibling named "eff" plus its name without
// "txt". Return moves focus on around the ring: field 20 wraps to field 0 through the modulo.
TEST_F(Privacy, EveryFieldHasItsHighlightAndANameAndEnterGoesRoundTheRing) {
  TfrmPrivacy privacy(w);
  privacy.show();
  const QStringList names = {"txtStudioDent", "txtTelDent", "txtIvaDent", "txtCodFiscDent", "txtCittaDent",
                             "txtProvDent", "txtIndirizzoDent", "txtCapDent", "txtPaziente", "txtComuneNasc",
                             "txtProvNasc", "txtDataNasc", "txtCodFisc", "txtComuneRes", "txtProvRes",
                             "txtIndirizzo", "txtCapRes", "txtRecapito", "txtPrivacy", "txtData", "txtLuogo"};
  for (int i = 0; i < names.size(); ++i) {
    QWidget* field = privacy.field(names[i]);
    ASSERT_TRUE(field) << names[i].toStdString();
    EXPECT_FALSE(field->accessibleName().isEmpty()) << names[i].toStdString();
    EXPECT_TRUE(privacy.findChild<QWidget*>(QStringLiteral("eff") + names[i].mid(3))) << names[i].toStdString();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QWidget* next = privacy.field(names[(i + 1) % names.size()]);
    // Focus may land on a child of the next field, such as a combo box's line edit, so the parent
    // counts too.
    EXPECT_TRUE(privacy.focusWidget() == next || privacy.focusWidget()->parentWidget() == next)
        << names[i].toStdString() << " -> " << privacy.focusWidget()->objectName().toStdString();
  }
}

// Provinces and codici fiscali turn to upper case, and the codice fiscale drops the typed blank.
// The partita IVA keeps digits only: "12a3-b4" becomes "1234". The practice name keeps what is
// typed, trailing blank included.
TEST_F(Privacy, TypingRulesOfTheFields) {
  TfrmPrivacy privacy(w);
  privacy.show();
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"txtProvNasc", "fo", "FO"},
      {"txtProvDent", "ra", "RA"},
      {"txtCodFisc", "rssmra ", "RSSMRA"},
      {"txtCodFiscDent", "bnc", "BNC"},
      {"txtIvaDent", "12a3-b4", "1234"},
      {"txtStudioDent", "studio ", "studio "},
  };
  for (const auto& [name, typed, expected] : cases) {
    QWidget* field = privacy.field(QString::fromLatin1(name));
    auto* combo = qobject_cast<QComboBox*>(field);
    // A combo box is typed into through its line edit.
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
    ASSERT_TRUE(edit) << name;
    // Clearing first makes the result depend only on the keys typed here.
    edit->clear();
    edit->setFocus();
    QTest::keyClicks(edit, QString::fromLatin1(typed));
    EXPECT_EQ(edit->text(), QString::fromLatin1(expected)) << name;
  }
}

// "Chiudi" saves the practice values trimmed, so "  Studio Neri  " is stored as "Studio Neri". The
// changed txtPrivacy reaches neither the Titolare key nor the patient window. Unchanged keys, the
// comment line and the section header stay in place, no document is written and no box appears.
TEST_F(Privacy, ChiudiStoresThePracticeDataTrimmedAndWritesNoDocument) {
  openWith([](TfrmPrivacy& privacy) {
    privacy.setValue(QStringLiteral("txtStudioDent"), QStringLiteral("  Studio Neri  "));
    privacy.setValue(QStringLiteral("txtLuogo"), QStringLiteral("Forlì "));
    privacy.setValue(QStringLiteral("txtPrivacy"), QStringLiteral("Dott. Gialli"));
    click(&privacy, "btnChiudi");
  });
  EXPECT_FALSE(stillOpen());
  EXPECT_EQ(setting("Studio Medico"), QStringLiteral("Studio Neri"));
  EXPECT_EQ(setting("Luogo"), QStringLiteral("Forlì"));
  EXPECT_EQ(setting("Comune Sede"), QStringLiteral("Cesena"));
  EXPECT_EQ(setting("Titolare"), QStringLiteral("Dott. Verdi"));
  EXPECT_EQ(w->field(QStringLiteral("txtPrivacy"))->text(), QStringLiteral("Dott. Verdi"));
  EXPECT_TRUE(folder.read(QStringLiteral("Velkaro.ini")).startsWith("; impostazioni\r\n[Modulo Privacy]\r\n"));
  EXPECT_FALSE(folder.exists(QStringLiteral("Modulo_Privacy.rtf")));
  EXPECT_EQ(modal.boxTexts(), QStringList());
}

// Both questions are answered Yes: the question before writing and the one after it. The document
// is written with the window's edited values and opened once, its path in quotes, and the window
// closes.
TEST_F(Privacy, YesTwiceWritesOpensKeepsThePracticeDataAndCloses) {
  modal.answerBoxes({Answer::Yes, Answer::Yes});
  openWith([](TfrmPrivacy& privacy) {
    privacy.setValue(QStringLiteral("txtStudioDent"), QStringLiteral("Studio Neri"));
    privacy.setValue(QStringLiteral("txtPaziente"), QStringLiteral("Rossi Maria"));
    click(&privacy, "btnRTF");
  });
  EXPECT_EQ(modal.boxTexts(), (QStringList{TfrmPrivacy::questionBefore(), TfrmPrivacy::questionAfter()}));
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + documentPath() + QLatin1Char('"')});
  EXPECT_FALSE(stillOpen());
  const QByteArray document = testing_support::getFile(documentPath());
  EXPECT_TRUE(document.contains("il presente Studio Medico \\b Studio Neri\\b0 , con sede a \\b Cesena\\b0 "));
  EXPECT_TRUE(document.contains("Paziente Sig. \\b Rossi Maria\\b0 , nato a \\b Forl\xEC\\b0  (\\b FC\\b0 ) il \\b 01/02/1970"));
  // The practice data typed here are kept on this path too.
  EXPECT_EQ(setting("Studio Medico"), QStringLiteral("Studio Neri"));
  // The patient's corrections reach only the document.
  EXPECT_EQ(w->field(QStringLiteral("txtNome"))->text(), QStringLiteral("Mario "));
}

// With No to the first question, nothing is written and the window stays open. With Yes then No,
// the document is written but not opened, the window stays open, and the practice data are not
// saved.
TEST_F(Privacy, NoToEitherQuestionLeavesTheWindowOpen) {
  modal.answerBoxes({Answer::No});
  openWith([](TfrmPrivacy& privacy) { click(&privacy, "btnRTF"); });
  EXPECT_TRUE(stillOpen());
  EXPECT_FALSE(folder.exists(QStringLiteral("Modulo_Privacy.rtf")));

  // Drops what the first run recorded before the second run.
  modal.clear();
  modal.answerBoxes({Answer::Yes, Answer::No});
  openWith([](TfrmPrivacy& privacy) {
    privacy.setValue(QStringLiteral("txtStudioDent"), QStringLiteral("Studio Neri"));
    click(&privacy, "btnRTF");
  });
  EXPECT_TRUE(stillOpen());
  EXPECT_TRUE(folder.exists(QStringLiteral("Modulo_Privacy.rtf")));
  EXPECT_EQ(modal.opened(), QStringList());
  EXPECT_EQ(setting("Studio Medico"), QStringLiteral("Studio Bianchi"));
}

// A folder in place of the settings file means it can neither be read nor written, so the practice
// fields open empty. "Chiudi" then shows an Error box after the window's own entry, and the window
// stays open.
TEST_F(Privacy, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStaysOpen) {
  QFile::remove(folder.path(QStringLiteral("Velkaro.ini")));
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Velkaro.ini")));
  openWith([](TfrmPrivacy& privacy) {
    EXPECT_EQ(privacy.value(QStringLiteral("txtStudioDent")), QString());
    click(&privacy, "btnChiudi");
  });
  EXPECT_TRUE(stillOpen());
  ASSERT_EQ(modal.asked().size(), 2u);
  EXPECT_EQ(modal.asked()[1].kind, BoxKind::Error);
  EXPECT_EQ(modal.asked()[1].text, TfrmPrivacy::settingsFailureMessage());

  // After the document was opened, too.
  modal.clear();
  // On the document path, the settings failure comes after both questions: the document is still
  // opened once, and the window still stays open.
  modal.answerBoxes({Answer::Yes, Answer::Yes});
  openWith([](TfrmPrivacy& privacy) { click(&privacy, "btnRTF"); });
  EXPECT_TRUE(stillOpen());
  EXPECT_EQ(modal.boxTexts(),
            (QStringList{TfrmPrivacy::questionBefore(), TfrmPrivacy::questionAfter(), TfrmPrivacy::settingsFailureMessage()}));
  EXPECT_EQ(modal.opened().size(), 1);
}

// A folder in place of the document makes the write fail after the first Yes. A plain box follows
// the window and the question, and the practice data are not saved.
TEST_F(Privacy, ADocumentThatCannotBeWrittenKeepsTheOldOneAndTheWindow) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Modulo_Privacy.rtf")));
  modal.answerBoxes({Answer::Yes});
  openWith([](TfrmPrivacy& privacy) { click(&privacy, "btnRTF"); });
  EXPECT_TRUE(stillOpen());
  ASSERT_EQ(modal.asked().size(), 3u);
  EXPECT_EQ(modal.asked()[2].kind, BoxKind::Plain);
  EXPECT_EQ(modal.asked()[2].text,
            QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento "
                           "non sia già aperto."));
  EXPECT_EQ(setting("Studio Medico"), QStringLiteral("Studio Bianchi"));
}

// A full disk (a file-size limit below the files' sizes): the settings and the document stay
// as they were, and each message names the full disk after its usual text.
TEST_F(Privacy, AFullDiskIsNamedAndTheFilesStayAsTheyWere) {
  // An old document whose bytes must survive the failed write.
  folder.write(QStringLiteral("Modulo_Privacy.rtf"), "{\\rtf1 vecchio}");
  const QByteArray settingsBefore = folder.read(QStringLiteral("Velkaro.ini"));
  {
    // Files may grow to 64 bytes only while this block lives, below the sizes of both files. If
    // limit.ok() fails, the limit could not be set, and the test stops.
    testing_support::ScopedFileSizeLimit limit(64);
    ASSERT_TRUE(limit.ok());
    openWith([](TfrmPrivacy& privacy) {
      privacy.setValue(QStringLiteral("txtStudioDent"), QStringLiteral("Studio Neri"));
      click(&privacy, "btnChiudi");
    });
  }
  EXPECT_TRUE(stillOpen());
  // The window's own entry comes first, then the error box.
  ASSERT_EQ(modal.asked().size(), 2u);  // the window, then the box
  EXPECT_EQ(modal.asked()[1].kind, BoxKind::Error);
  // The usual settings failure text, with a third paragraph naming the full disk. Paragraphs are
  // separated by "\n\r\n\r".
  EXPECT_EQ(modal.asked()[1].text,
            QStringLiteral("Attenzione: non è stato possibile salvare i dati dello Studio Medico nel file delle "
                           "impostazioni.\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di "
                           "installazione del programma.\n\r\n\rIl disco è pieno: liberare spazio sul disco e ripetere "
                           "l'operazione."));
  // The settings file is unchanged byte for byte, so a failed save leaves no cut-short file
  // behind.
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), settingsBefore);

  modal.clear();
  modal.answerBoxes({Answer::Yes});
  {
    testing_support::ScopedFileSizeLimit limit(64);
    ASSERT_TRUE(limit.ok());
    openWith([](TfrmPrivacy& privacy) { click(&privacy, "btnRTF"); });
  }
  EXPECT_TRUE(stillOpen());
  // Here the box is the plain document message, again with the full-disk paragraph added.
  ASSERT_EQ(modal.asked().size(), 3u);  // the window, the question before, the box
  EXPECT_EQ(modal.asked()[2].kind, BoxKind::Plain);
  EXPECT_EQ(modal.asked()[2].text,
            QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento "
                           "non sia già aperto.\n\r\n\rIl disco è pieno: liberare spazio sul disco e ripetere "
                           "l'operazione."));
  // The old document and the settings both keep their bytes.
  EXPECT_EQ(folder.read(QStringLiteral("Modulo_Privacy.rtf")), QByteArray("{\\rtf1 vecchio}"));
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), settingsBefore);
  // Collects every entry whose name begins with either file's name, which catches any extra file
  // left beside them. Only the two originals may remain.
  QStringList left;
  for (const QString& entry : folder.entries())
    if (entry.startsWith(QLatin1String("Velkaro.ini")) || entry.startsWith(QLatin1String("Modulo_Privacy")))
      left << entry;
  EXPECT_EQ(left, (QStringList{QStringLiteral("Modulo_Privacy.rtf"), QStringLiteral("Velkaro.ini")}));
}

// A practice value longer than its field holds (a name past any edit's 32,767 characters, a
// province past its two letters) shows cut; "Chiudi" writes it back whole while the user
// leaves it alone, and a changed one as its field shows it.
TEST_F(Privacy, ChiudiKeepsAValueLongerThanItsFieldUnlessTheUserChangedIt) {
  // Repeating "Studio Bianchi " (15 characters) 2,667 times gives 40,005 bytes, cut to 40,000.
  // That is past a line edit's 32,767-character limit.
  QByteArray name;
  while (name.size() < 40000) name += "Studio Bianchi ";
  name.truncate(40000);
  // The province stored has more than two letters, including a raw Windows-1252 byte. This file
  // has no comment line.
  const QByteArray before = "[Modulo Privacy]\r\nTitolare=Dott. Verdi\r\nStudio Medico=" + name +
                            "\r\nComune Sede=Cesena\r\nProvincia Sede=Forl\xEC-Cesena\r\nCap Sede=47521\r\n"
                            "Via Sede=Via Emilia 3\r\nCodice Fiscale Studio=BNCLRA70A01C573X\r\n"
                            "Partita Iva Studio=01234567890\r\nRecapiti Studio=0547 000000\r\nLuogo=Cesena\r\n";
  folder.write(QStringLiteral("Velkaro.ini"), before);
  QString shownProvince;
  openWith([&shownProvince](TfrmPrivacy& privacy) {
    shownProvince = privacy.value(QStringLiteral("txtProvDent"));
    click(&privacy, "btnChiudi");
  });
  EXPECT_FALSE(stillOpen());
  // The province field shows only its first two characters, "Fo", not turned to upper case,
  // because the upper-case rule applies to typing.
  EXPECT_EQ(shownProvince, QStringLiteral("Fo"));
  // Left alone, both long values are written back whole, so the file stays identical byte for
  // byte.
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), before);

  // A changed province is written as the field shows it. Only that line changes, and the long name
  // stays whole.
  openWith([](TfrmPrivacy& privacy) {
    privacy.setValue(QStringLiteral("txtProvDent"), QStringLiteral("FC"));
    click(&privacy, "btnChiudi");
  });
  QByteArray changed = before;
  changed.replace("Provincia Sede=Forl\xEC-Cesena", "Provincia Sede=FC");
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), changed);
  EXPECT_EQ(modal.boxTexts(), QStringList());
}

}  // namespace
