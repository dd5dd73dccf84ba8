// The quote and invoice editors as windows, both kinds through the same tests: the toolbar of
// each kind and the windows its commands open, the hints and the accessible names, the header's
// input rules driven with QTest (the Enter ring of 23, the digit filter of the VAT numbers,
// capitals while typed, the two province combos, the check buttons, the issuer clear button),
// the customer import through the patient picker, and the additional-information dialog.
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QLayout>

#include "dialogs/tfrmguida.h"
#include "dialogs/tfrmnumerazione.h"
#include "documents/tfrmdativeicolo.h"
#include "families/searchwindow.h"
#include "domain/patients/patientrecord.h"
#include "tests/documents/editorfixture.h"
#include "tests/support/cardcommands.h"
#include "tests/support/controltexts.h"
#include "tests/support/picker.h"

namespace {

using namespace documents_test;
using testing_support::box;
using testing_support::boxesShown;
using testing_support::NamedFields;

// Window is the fixture for every test below. It only renames EditorTest, which supplies the
// helpers used throughout (openYear, editor, modal, set, click, text, store and the rest). The
// instantiation at the end runs each test once per entry of kKinds, and k() gives the current
// kind's data.
class Window : public EditorTest {};

// ---------------------------------------------------------------------------------------
// The toolbar

TEST_P(Window, TheToolbarShowsTheGroupsOfTheKindLeftToRight) {
  // The expected toolbar, one list per white group, with names in left-to-right order. The invoice
  // adds the import group after the first group and the three summaries before help. That makes
  // 4+3+5+2+2 = 16 controls for the quote and 16+1+3 = 20 for the invoice, which are the totals
  // checked at the end.
  std::vector<std::vector<const char*>> groups = {{"cmdNuovo", "cmdSalva", "cmdTrova", "cmdSospese"}};
  if (k().invoice) groups.push_back({"cmdImporta"});
  groups.push_back({"cmdAnteprima", "cmdStampa", "cmdPDF"});
  groups.push_back({"cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo"});
  groups.push_back({"cmdNumerazione", "cmdEsporta"});
  if (k().invoice) groups.push_back({"cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale"});
  groups.push_back({"cmdGuida", "cmdEsci"});
  openYear();
  // panToolbar's layout holds the group frames. Each group's controls share one parent frame, and
  // that frame's own layout orders them.
  QWidget* bar = editor()->findChild<QWidget*>(QStringLiteral("panToolbar"));
  ASSERT_TRUE(bar);
  int lastGroup = -1;
  int shown = 0;
  for (const auto& group : groups) {
    QWidget* frame = nullptr;
    int last = -1;
    for (const char* name : group) {
      SCOPED_TRACE(name);
      QWidget* c = editor()->findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_TRUE(c);
      EXPECT_TRUE(c->isVisible());
      // The first control of a group fixes the frame that the rest must share. A control placed in
      // another frame fails the ASSERT_EQ and ends the test there.
      if (!frame) frame = c->parentWidget();
      ASSERT_EQ(c->parentWidget(), frame);  // one white group, left to right
      // indexOf gives the control's place in the frame's layout. Strictly rising indexes prove the
      // listed order, while gaps, such as spacers between controls, are allowed.
      const int at = frame->layout()->indexOf(c);
      EXPECT_GT(at, last);
      last = at;
      ++shown;
    }
    // The frames themselves must also rise in the toolbar's layout, so the groups keep their
    // listed order as well.
    const int at = bar->layout()->indexOf(frame);
    EXPECT_GT(at, lastGroup);
    lastGroup = at;
  }
  // The quote's print and numbering pictures carry their captions; the invoice's are square.
  for (const char* name : {"cmdStampa", "cmdNumerazione"}) {
    // Only these two buttons are measured. The invoice's must be 37×39 and the quote's 148×32.
    const QSize size = editor()->findChild<QWidget*>(QString::fromLatin1(name))->sizeHint();
    EXPECT_EQ(size, k().invoice ? QSize(37, 39) : QSize(148, 32)) << name;
  }
  // The invoice-only commands must not exist at all in the quote's editor, not merely be hidden:
  // findChild returning null is compared with the kind flag.
  for (const char* name : {"cmdImporta", "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale"})
    EXPECT_EQ(editor()->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr, k().invoice) << name;
  // shown counts every control checked in the loop, so a group list that gains or loses a name
  // also changes this total.
  EXPECT_EQ(shown, k().invoice ? 20 : 16);
}

TEST_P(Window, EveryCommandOpensItsWindowPreparedAsTheCommandTableSays) {
  // One stored record with a number and two extra-information values, one padded with blanks and
  // one holding a percent sign. The expected detail of the extra-information row shows them
  // trimmed and otherwise unchanged.
  store({{{QStringLiteral("NumFatt"), QStringLiteral("1")},
          {QStringLiteral("Veicolo"), QStringLiteral(" 80380001 ")},
          {QStringLiteral("Targa"), QStringLiteral("2%")}}});
  openYear();
  // cmdPrimo loads that record, so the position reads 1 and the mem labels hold its values before
  // any command runs.
  click("cmdPrimo");
  set("memColore", QStringLiteral("  1.200 euro  "));
  // The year label is given surrounding blanks. The two summaries that expect a year see it
  // without them, so the year reaches their dialogs trimmed.
  editor()->lblAnno->setText(QStringLiteral(" 2025 "));
  // A snapshot of every shown field. Every dialog below is rejected, and the fields must equal
  // this snapshot after each command.
  const QStringList before = shownFields();
  struct Case {
    const char* button;
    const char* dialog;  // the quote's / the invoice's window
    const char* invoiceDialog;
    const char* tag;     // its lblMemory; "" for none
    const char* year;    // its lblAnno; "" for none
    const char* detail;  // the numbering caption, the help title, the additional information
    bool invoiceOnly;
  };
  // The kind's tag is held in a std::string whose c_str() the table rows point into, so it must
  // outlive the cases array.
  const std::string tag = k().tag;
  const Case cases[] = {
      {"cmdTrova", "TfrmTrovaPreventivi", "TfrmTrovaFatture", tag.c_str(), "", "", false},
      {"cmdSospese", "TfrmSospesi", "TfrmSospese", "", "", "", false},
      {"cmdAnteprima", "TfrmAnteprimaPrev", "TfrmAnteprimaFat", "", "", "", false},
      {"cmdStampa", "TfrmStampaPrev", "TfrmStampaFat", "", "", "", false},
      {"cmdPDF", "TfrmCrea_PDF_Prev", "TfrmCrea_PDF_Fat", "", "", "", false},
      {"cmdEsporta", "TfrmExpPreventivi", "TfrmExpFatture", "", "", "", false},
      {"cmdImporta", "", "TfrmImportaPreventivi", "fatture", "", "", true},
      {"cmdRiepMensile", "", "TfrmRiepMensile", "", "2025", "", true},
      {"cmdRiepTrimestrale", "", "TfrmRiepTrimestrale", "", "2025", "", true},
      {"cmdRiepAnnuale", "", "TfrmRiepAnnuale", "", "", "", true},
      {"cmdNumerazione", "TfrmNumerazione", "TfrmNumerazione", tag.c_str(), "", k().numberingCaption, false},
      {"cmdGuida", "TfrmGuida", "TfrmGuida", "", "", "Applicazione Emissione preventivi e fatture proforma.", false},
      {"btnLogo", "TfrmLogo", "TfrmLogo", "", "", "", false},
      {"cmdDatiComputer", "TfrmDatiVeicolo", "TfrmDatiVeicolo", tag.c_str(), "",
       "80380001||1.200 euro|||2%", false},
  };
  // Each row clears the modal recorder, installs a handler that reads what the opened dialog was
  // given, rejects it, and then compares. Rows marked invoiceOnly are skipped for the quote.
  for (const Case& c : cases) {
    if (c.invoiceOnly && !k().invoice) continue;
    SCOPED_TRACE(c.button);
    modal.clear();
    QString memory, year, detail;
    // The handler runs while the dialog is shown modally. It reads a label only if the dialog has
    // one, so a dialog without lblMemory or lblAnno leaves the value empty, matching "" in the
    // table. Returning Rejected keeps each command from changing anything.
    modal.onDialog([&](QDialog& d) {
      if (auto* l = d.findChild<QLabel*>(QStringLiteral("lblMemory"))) memory = l->text();
      if (auto* l = d.findChild<QLabel*>(QStringLiteral("lblAnno"))) year = l->text();
      // The detail comes from a different place per dialog: the window title for numbering, the
      // title label for help, and the six fields joined by '|' for the extra information. So
      // "80380001||1.200 euro|||2%" means fields 1, 3 and 6 came from the record or labels, and
      // fields 2, 4 and 5 were empty.
      if (qobject_cast<TfrmNumerazione*>(&d)) detail = d.windowTitle();
      if (auto* help = qobject_cast<TfrmGuida*>(&d)) detail = help->lblTitolo->text();
      if (auto* extra = qobject_cast<TfrmDatiVeicolo*>(&d)) {
        QStringList six;
        for (QLineEdit* e : extra->fields) six << e->text();
        detail = six.join(QLatin1Char('|'));
      }
      return int(QDialog::Rejected);
    });
    click(c.button);
    // Each click must show exactly one dialog, whose class depends on the kind. It must also show
    // no message box, leave only the editor visible, and leave the fields unchanged.
    EXPECT_EQ(modal.dialogsShown(), QStringList{QString::fromLatin1(k().invoice ? c.invoiceDialog : c.dialog)});
    EXPECT_EQ(memory, QString::fromLatin1(c.tag));
    EXPECT_EQ(year, QString::fromLatin1(c.year));
    EXPECT_EQ(detail, u(c.detail));
    EXPECT_EQ(boxesShown(modal), QStringList());
    EXPECT_EQ(visibleWindows(), QStringList{QString::fromLatin1(k().editor)});
    EXPECT_EQ(shownFields(), before);  // nothing changes on return
  }
  // The position is still 1 after all fourteen commands, so none of them moved the browsing.
  EXPECT_EQ(position(), QStringLiteral("1"));
}

// impOggi must replace the typed date outright, not merge with it. The expected value is a fixed
// day/month/year text.
TEST_P(Window, TodaysDateReplacesTheTypedOne) {
  openYear();
  set("txtData", QStringLiteral("31/12/1999"));
  click("impOggi");
  EXPECT_EQ(text("txtData"), QStringLiteral("10/06/2025"));
}

TEST_P(Window, EveryCommandHasItsHintAndTheBackgroundsClearIt) {
  // q is true for the quote. For the invoice, a nullptr invoice text falls back to the quote's.
  const bool q = !k().invoice;
  struct Hint {
    const char* control;
    const char* quote;
    const char* invoice;  // nullptr: the same as the quote's
  };
  // The rows with an empty text are backgrounds: entering them must clear panInfo rather than
  // leave the previous hint.
  const Hint hints[] = {
      {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo preventivo.",
       "Predispone la schermata per l'emissione di una nuova fattura."},
      {"cmdSalva", "Salva o aggiorna il preventivo corrente.", "Salva o aggiorna la fattura proforma corrente."},
      {"cmdTrova", "Trova un preventivo in archivio.", "Trova una fattura proforma in archivio."},
      {"cmdSospese", "Visualizza il riepilogo dei preventivi emessi per prestazioni soggette a IVA.",
       "Visualizza il riepilogo delle fatture proforma emesse per prestazioni soggette a IVA."},
      {"cmdAnteprima", "Visualizza l'anteprima di stampa del preventivo corrente.",
       "Visualizza l'anteprima di stampa della fattura proforma corrente."},
      {"cmdStampa", "Stampa il preventivo corrente.", "Stampa la fattura proforma corrente."},
      {"cmdPDF", "Esporta il preventivo corrente in formato PDF.", "Esporta la fattura proforma corrente in formato PDF."},
      {"cmdPrimo", "Visualizza il primo preventivo in archivio.", "Visualizza la prima fattura proforma in archivio."},
      {"cmdIndietro", "Visualizza il preventivo precedente in archivio.",
       "Visualizza la fattura proforma precedente in archivio."},
      {"cmdAvanti", "Visualizza il preventivo successivo in archivio.",
       "Visualizza la fattura proforma successiva in archivio."},
      {"cmdUltimo", "Visualizza l'ultimo preventivo in archivio.", "Visualizza l'ultima fattura proforma in archivio."},
      {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei preventivi.",
       "Imposta il numero iniziale per la numerazione delle fatture proforma."},
      {"cmdEsporta", "Esporta i preventivi in archivio in un file di Microsoft Excel.",
       "Esporta le fatture proforma in archivio in un file di Microsoft Excel."},
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto.", nullptr},
      {"cmdEsci", "Esci da questa schermata di lavoro.", nullptr},
      {"btnLogo", "Carica il logo della Ditta emittente.", nullptr},
      {"btnCancDitta", "Cancella i dati della Ditta emittente.", nullptr},
      {"btnIvaDitta", "Controlla il numero di partita IVA.", nullptr},
      {"btnIvaCliente", "Controlla il numero di partita IVA.", nullptr},
      {"btnCodFiscDitta", "Controlla il codice fiscale.", nullptr},
      {"btnCodFiscCliente", "Controlla il codice fiscale.", nullptr},
      {"impCliente", "Importa i dati dall'archivio anagrafico dei Pazienti.",
       "Importa i dati del Paziente dall'archivio anagrafico."},
      {"cmdDatiComputer", "Apri la finestra per l'inserimento di ulteriori informazioni.", nullptr},
      {"impOggi", "Inserisci la data corrente.", nullptr},
      {"chkSaldata", "Contrassegna come documento IVA esente.", nullptr},
      {"panDitta", "", nullptr},  // the backgrounds clear it
      {"panCliente", "", nullptr},
      {"panNumFattura", "", nullptr},
      {"panContainer", "", nullptr},
      {"shpInfo", "", nullptr},
  };
  // The hints of the commands that exist only in the invoice's editor. Their quote column is
  // unused.
  const Hint invoiceHints[] = {
      {"cmdImporta", nullptr, "Importa dati da preventivo."},
      {"cmdRiepMensile", nullptr, "Visualizza il riepilogo mensile delle fatture proforma emesse."},
      {"cmdRiepTrimestrale", nullptr, "Visualizza il riepilogo trimestrale delle fatture proforma emesse."},
      {"cmdRiepAnnuale", nullptr, "Visualizza il riepilogo annuale delle fatture proforma emesse."},
  };
  openYear();
  QStringList shown, expected;
  // hover sends a synthetic Enter event straight to the control and reads the status text from
  // panInfo. Both lists are built as "name = text" lines, so a failed comparison names the
  // control.
  const auto hover = [&](const Hint& h) {
    QWidget* c = editor()->findChild<QWidget*>(QString::fromLatin1(h.control));
    ASSERT_TRUE(c) << h.control;
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(c, &enter);
    shown << QString::fromLatin1(h.control) + QStringLiteral(" = ") + editor()->panInfo->text();
    // The quote's text is expected for the quote kind, or wherever a row has no invoice text of
    // its own.
    expected << QString::fromLatin1(h.control) + QStringLiteral(" = ") + u(q || !h.invoice ? h.quote : h.invoice);
  };
  for (const Hint& h : hints) hover(h);
  if (k().invoice)
    for (const Hint& h : invoiceHints) hover({h.control, h.invoice, nullptr});
  EXPECT_EQ(shown, expected);
  // Edits and labels leave the status text as it is.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(editor()->findChild<QWidget*>(QStringLiteral("cmdSalva")), &enter);
  for (const char* name : {"txtCliente", "txtPercIva", "txtImporto01"})
    QApplication::sendEvent(editor()->findChild<QWidget*>(QString::fromLatin1(name)), &enter);
  EXPECT_EQ(editor()->panInfo->text(), u(k().invoice ? "Salva o aggiorna la fattura proforma corrente."
                                                     : "Salva o aggiorna il preventivo corrente."));
}

TEST_P(Window, EveryControlHasAnAccessibleName) {
  openYear();
  // Controls whose accessibleName must equal a given text. The number field's name depends on the
  // kind.
  const testing_support::ControlText names[] = {
      {"txtDitta", "Ditta emittente"},
      {"txtCliente", "Cognome e nome o ragione sociale Cliente"},
      {"txtNumFatt", k().invoice ? "Proforma n." : "Preventivo n."},
      {"txtData", "Data emissione"},
      {"txtIvaCliente", "Partita IVA"},
      {"txtProvDitta", "Prov."},
      {"txtNote", "NOTE"},
      {"chkSaldata", "IVA esente"},
      {"btnLogo", "Carica il logo della Ditta emittente"},
      {"impCliente", "Importa i dati del cliente dall'archivio dei pazienti"},
      {"cmdDatiComputer", "Altre informazioni"},
      {"cmdSospese", "Riepilogo dei documenti soggetti a IVA"},
  };
  QStringList accessible, wanted;
  for (const auto& n : names) {
    // Built as "name = value" lines, so a mismatch names the control.
    accessible << QString::fromLatin1(n.control) + QStringLiteral(" = ") +
                      editor()->findChild<QWidget*>(QString::fromLatin1(n.control))->accessibleName();
    wanted << QString::fromLatin1(n.control) + QStringLiteral(" = ") + u(n.text);
  }
  EXPECT_EQ(accessible, wanted);
  // A second pass over every child. Each button, line edit, combo or Picture needs a non-empty
  // accessible name. Widgets whose parent is a combo, such as an editable combo's own line edit,
  // are skipped.
  for (QWidget* c : editor()->findChildren<QWidget*>()) {
    const bool reached = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
                         qobject_cast<QComboBox*>(c) || qobject_cast<platform::Picture*>(c);
    if (!reached || qobject_cast<QComboBox*>(c->parentWidget())) continue;
    EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
  }
}

// ---------------------------------------------------------------------------------------
// The header's input rules

TEST_P(Window, EnterRunsRoundTheTwentyThreeHeaderFieldsAndNeverIntoTheLines) {
  // The header fields in Enter order. txtNumFatt is repeated at the end, so the last Enter is
  // checked to wrap round to the first field.
  const QStringList ring = {
      "txtNumFatt",  "txtData",      "txtPagamento",    "txtBanca",      "txtIban",       "txtNote",
      "txtDitta",    "txtViaDitta",  "txtCapDitta",     "txtCittaDitta", "txtProvDitta",  "txtIvaDitta",
      "txtCodFiscDitta", "txtLibero01", "txtLibero02",  "txtCliente",    "txtViaCliente", "txtCapCliente",
      "txtCittaCliente", "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti", "txtNumFatt"};
  // 23 distinct fields plus the repeat.
  ASSERT_EQ(ring.size(), 24);
  // The editor's own order must be those 23, without the repeat.
  EXPECT_EQ(documents::DocumentEditor::headerEnterOrder(), ring.mid(0, 23));
  openYear();
  // An empty archive is stored after opening. The walk must leave its bytes unchanged and ask
  // nothing, so Enter never saves or prompts.
  store({});  // an empty archive: Enter never saves into it
  const QByteArray before = archiveBytes();
  editor()->control(QStringLiteral("txtNumFatt"))->setFocus();
  for (qsizetype i = 1; i < ring.size(); ++i) {
    // Odd steps press Return and even steps press Enter, so both keys are shown to move the focus.
    QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Return : Qt::Key_Enter);
    EXPECT_EQ(focused(), ring[i]) << i;
    // Each field shows its highlight while it has the focus, and only it.
    QWidget* highlight = editor()->findChild<QWidget*>(QStringLiteral("eff") + ring[i].mid(3));
    ASSERT_TRUE(highlight) << ring[i].toStdString();
    EXPECT_TRUE(highlight->isVisible()) << ring[i].toStdString();
    QWidget* previous = editor()->findChild<QWidget*>(QStringLiteral("eff") + ring[i - 1].mid(3));
    // The previous field's highlight must be hidden again. The guard matters only when a field
    // follows itself, which no adjacent pair in this ring does.
    if (ring[i - 1] != ring[i]) {
      EXPECT_FALSE(previous->isVisible()) << ring[i - 1].toStdString();
    }
  }
  EXPECT_TRUE(modal.asked().empty());
  EXPECT_EQ(archiveBytes(), before);
  // An empty position label means nothing was loaded or saved.
  EXPECT_EQ(position(), QString());

  // Tab runs through the panels, the buttons beside the fields included: the issuer's name,
  // the logo and the clear button, its street; the last line's field, the note, the mark.
  const char* const tabs[] = {"txtDitta", "btnLogo", "btnCancDitta", "txtViaDitta"};
  editor()->control(QStringLiteral("txtDitta"))->setFocus();
  for (std::size_t i = 1; i < std::size(tabs); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), QString::fromLatin1(tabs[i])) << i;
  }
  // Pairs of control to focus and the control one Tab must reach. Together they cover the jump
  // into the lines, out of them, to the mark, and round to the number.
  const char* const later[][2] = {{"txtIban", "txtQuant01"}, {"cmdCalcola", "txtNote"}, {"txtNote", "chkSaldata"},
                                   {"txtRiferimenti", "cmdDatiComputer"}, {"cmdDatiComputer", "txtNumFatt"}};
  for (const auto& step : later) {
    editor()->findChild<QWidget*>(QString::fromLatin1(step[0]))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), QString::fromLatin1(step[1])) << "after " << step[0];
  }
}

TEST_P(Window, TheVatNumbersTakeDigitsAndTheEditingKeysOnly) {
  openYear();
  for (const char* name : {"txtIvaDitta", "txtIvaCliente"}) {
    SCOPED_TRACE(name);
    QLineEdit* e = edit(name);
    e->clear();
    // Only digits survive typing, so "12a b,3-4." becomes "1234".
    type(e, QStringLiteral("12a b,3-4."));
    EXPECT_EQ(e->text(), QStringLiteral("1234"));
    // The caret starts after "1234". Two Lefts put it between 2 and 3, Backspace removes the 2 and
    // Delete removes the 3, leaving "14".
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClick(e, Qt::Key_Delete);
    EXPECT_EQ(e->text(), QStringLiteral("14"));
    // Right returns the caret to the end. Because Home is refused, the 9 lands at the end, giving
    // "149".
    QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClick(e, Qt::Key_Home);  // refused: the caret stays
    QTest::keyClick(e, Qt::Key_9);
    EXPECT_EQ(e->text(), QStringLiteral("149"));
    // A text that arrives otherwise is shown as it is.
    e->setText(QStringLiteral("IT 0123"));
    EXPECT_EQ(e->text(), QStringLiteral("IT 0123"));
  }
  // Enter goes to the tax code of the same panel.
  edit("txtIvaDitta")->setFocus();
  // Return from either VAT number, and Enter in the customer's case, goes to that panel's tax code
  // rather than following the ring.
  QTest::keyClick(edit("txtIvaDitta"), Qt::Key_Return);
  EXPECT_EQ(focused(), QStringLiteral("txtCodFiscDitta"));
  edit("txtIvaCliente")->setFocus();
  QTest::keyClick(edit("txtIvaCliente"), Qt::Key_Enter);
  EXPECT_EQ(focused(), QStringLiteral("txtCodFiscCliente"));
}

TEST_P(Window, TaxCodesAndTheIbanTurnToCapitalsWhileTypedAndOnlyThen) {
  openYear();
  struct Case {
    const char* field;
    const char* typed;
    const char* shown;
  };
  // Each typed blank is dropped wherever it is typed, so the inner blanks of "it60 x054 " vanish
  // too. Only plain letters are capitalised, so "à" stays lower case. The last two rows show that
  // other fields keep case and blanks.
  const Case cases[] = {
      {"txtCodFiscCliente", " rssmra60a01h501u ", "RSSMRA60A01H501U"},
      {"txtCodFiscDitta", "rss mrà", "RSSMRà"},  // a blank typed at the end goes; accented letters stay
      {"txtIban", "it60 x054 ", "IT60X054"},
      {"txtCliente", "de rossi anna", "de rossi anna"},  // other fields keep what is typed
      {"txtRiferimenti", " rif. 12 ", " rif. 12 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    edit(c.field)->clear();
    type(edit(c.field), u(c.typed));
    EXPECT_EQ(text(c.field), u(c.shown));
  }
  // Text set by the program is never turned into capitals.
  set("txtCodFiscCliente", QStringLiteral("rssmra60"));
  edit("txtCodFiscCliente")->setFocus();
  edit("txtNote")->setFocus();
  EXPECT_EQ(text("txtCodFiscCliente"), QStringLiteral("rssmra60"));
}

TEST_P(Window, TheProvinceCombosOfferTheCodesAndOnlyTheCustomersIsCapitalisedWhenLeft) {
  openYear();
  for (const char* name : {"txtProvDitta", "txtProvCliente"}) {
    SCOPED_TRACE(name);
    QComboBox* c = combo(name);
    ASSERT_TRUE(c);
    // 112 codes, the first "AG" and the last "VV", with nothing selected when the editor opens.
    EXPECT_EQ(c->count(), 112);
    EXPECT_EQ(c->itemText(0), QStringLiteral("AG"));
    EXPECT_EQ(c->itemText(111), QStringLiteral("VV"));
    EXPECT_EQ(c->currentIndex(), -1);
    // Typed: capitals, blanks at the ends gone at once, two characters at most.
    c->setEditText(QString());
    c->setFocus();
    // A Space typed into an empty combo is refused.
    QTest::keyClick(c, Qt::Key_Space);
    EXPECT_EQ(c->currentText(), QString());
    // Typed letters are capitalised and a third character is refused, so "rmx" becomes "RM".
    QTest::keyClicks(c, QStringLiteral("rmx"));
    EXPECT_EQ(c->currentText(), QStringLiteral("RM"));
    // Entering clears the list selection, never the text.
    c->setCurrentIndex(c->findText(QStringLiteral("BO")));
    edit("txtNote")->setFocus();
    c->setFocus();
    EXPECT_EQ(c->currentIndex(), -1);
    EXPECT_EQ(c->currentText(), QStringLiteral("BO"));
    // A code not in the list is accepted.
    c->setEditText(QStringLiteral("XY"));
    edit("txtNote")->setFocus();
    EXPECT_EQ(c->currentText(), QStringLiteral("XY"));
    EXPECT_EQ(c->count(), 112);
  }
  // A province that came in lower case stays so when the issuer's combo is merely passed
  // through; the customer's turns into capitals on leaving.
  for (const char* name : {"txtProvDitta", "txtProvCliente"}) set(name, QStringLiteral(" bo"));
  for (const char* name : {"txtProvDitta", "txtProvCliente"}) {
    combo(name)->setFocus();
    edit("txtNote")->setFocus();
  }
  EXPECT_EQ(text("txtProvDitta"), QStringLiteral(" bo"));
  EXPECT_EQ(text("txtProvCliente"), QStringLiteral("BO"));
  // Enter moves to the VAT number of the same panel.
  combo("txtProvDitta")->setFocus();
  // Enter from the issuer's province goes to the issuer's VAT number.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(focused(), QStringLiteral("txtIvaDitta"));
}

TEST_P(Window, TheCheckButtonsSendTheTrimmedFieldToTheirDialog) {
  openYear();
  // Each row gives a field, the text put in it, the button to click and the dialog expected. In
  // these rows a tax-code field whose trimmed text is all digits opens the VAT dialog, while one
  // with an inner blank or letters opens the tax-code dialog.
  const testing_support::CheckButtonCase cases[] = {
      {"txtIvaDitta", " 01234567890 ", "btnIvaDitta", "TfrmPartitaIva"},
      {"txtIvaCliente", "", "btnIvaCliente", "TfrmPartitaIva"},
      {"txtCodFiscDitta", "RSSMRA60A01H501U", "btnCodFiscDitta", "TfrmCodFisc"},
      {"txtCodFiscDitta", " 01234567890 ", "btnCodFiscDitta", "TfrmPartitaIva"},
      {"txtCodFiscCliente", "   ", "btnCodFiscCliente", "TfrmCodFisc"},
      {"txtCodFiscCliente", "0123 4567890", "btnCodFiscCliente", "TfrmCodFisc"},
      {"txtCodFiscCliente", "01234567890", "btnCodFiscCliente", "TfrmPartitaIva"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " '" + c.text + "'");
    // The helper puts the text in the field and runs the click. It reports the dialogs shown, the
    // entry the dialog received, and the field's text before and after.
    const auto run = testing_support::runCheckButton(modal, *editor(), edit(c.field), QString::fromLatin1(c.text),
                                                     [&] { click(c.button); });
    EXPECT_EQ(run.dialogsShown, QStringList{QString::fromLatin1(c.dialog)});
    // The dialog gets the field's text trimmed, even when that is empty or all blanks, and the
    // field itself is left unchanged.
    EXPECT_EQ(run.entry, QString::fromLatin1(c.text).trimmed());
    EXPECT_EQ(run.after, run.before);
  }
}

TEST_P(Window, TheIssuerClearButtonEmptiesTheNineIssuerFieldsAndClosingStoresThem) {
  // A settings file with CRLF lines: nine issuer keys, followed by payment, bank, IBAN and VAT
  // rate.
  const QByteArray settings =
      "[Ditta Emittente]\r\nNome=Studio\r\nIndirizzo=Via Roma 1\r\nCAP=40100\r\nComune=Bologna\r\nProvincia=BO\r\n"
      "Partita IVA=01234567890\r\nCodice Fiscale=RSSMRA60A01A944X\r\nCampo Libero 1=Uno\r\nCampo Libero 2=Due\r\n"
      "Pagamento=Contanti\r\nBanca Appoggio=Banca\r\nIban=IT00\r\nAliquota Iva=22\r\n";
  // It is written before openYear so the editor starts from these values.
  folder.write(QStringLiteral("Velkaro.ini"), settings);
  openYear();
  set("txtCliente", QStringLiteral("Bianchi Anna"));
  // The clear button empties only the nine issuer fields. Payment, bank, IBAN, rate and customer
  // are kept, the focus moves to the issuer's name, and nothing is asked.
  click("btnCancDitta");
  for (const char* name : {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
                           "txtCodFiscDitta", "txtLibero01", "txtLibero02"})
    EXPECT_EQ(text(name), QString()) << name;
  EXPECT_EQ(text("txtPagamento"), QStringLiteral("Contanti"));
  EXPECT_EQ(text("txtBanca"), QStringLiteral("Banca"));
  EXPECT_EQ(text("txtIban"), QStringLiteral("IT00"));
  EXPECT_EQ(text("txtPercIva"), QStringLiteral("22"));
  EXPECT_EQ(text("txtCliente"), QStringLiteral("Bianchi Anna"));
  EXPECT_EQ(focused(), QStringLiteral("txtDitta"));
  EXPECT_TRUE(modal.asked().empty());  // no question
  // Clearing alone writes nothing; the file changes only when the editor is closed.
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), settings);  // nothing written yet
  click("cmdEsci");
  // On exit the nine issuer keys are written empty, in the same order and with CRLF. The four
  // other keys keep their values.
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")),
            QByteArray("[Ditta Emittente]\r\nNome=\r\nIndirizzo=\r\nCAP=\r\nComune=\r\nProvincia=\r\nPartita IVA=\r\n"
                       "Codice Fiscale=\r\nCampo Libero 1=\r\nCampo Libero 2=\r\nPagamento=Contanti\r\n"
                       "Banca Appoggio=Banca\r\nIban=IT00\r\nAliquota Iva=22\r\n"));
}

TEST_P(Window, TypingStopsAtEachFieldsCapacityButALongerTextSetByTheProgramShowsWhole) {
  openYear();
  struct Capacity {
    const char* edit;
    int capacity;
  };
  // The most characters typing may put in each field.
  const Capacity capacities[] = {
      {"txtNumFatt", 30},  {"txtData", 20},         {"txtDitta", 50},       {"txtViaDitta", 50},
      {"txtCapDitta", 12}, {"txtCittaDitta", 50},   {"txtCodFiscDitta", 30}, {"txtLibero01", 50},
      {"txtLibero02", 50}, {"txtCliente", 50},      {"txtViaCliente", 50},  {"txtCapCliente", 12},
      {"txtCittaCliente", 50}, {"txtCodFiscCliente", 30}, {"txtRiferimenti", 50}, {"txtPagamento", 50},
      {"txtBanca", 50},    {"txtIban", 50},         {"txtNote", 250},
  };
  for (const Capacity& c : capacities) {
    SCOPED_TRACE(c.edit);
    QLineEdit* e = edit(c.edit);
    e->clear();
    e->setFocus();
    // Three characters past capacity are typed, and all three must be refused.
    QTest::keyClicks(e, QString(c.capacity + 3, QLatin1Char('X')));
    EXPECT_EQ(e->text().size(), c.capacity);
  }
  for (const char* name : {"txtIvaDitta", "txtIvaCliente"}) {
    edit(name)->clear();
    // The VAT numbers go through type() rather than raw key clicks. They keep 30 of 33 digits.
    type(edit(name), QString(33, QLatin1Char('1')));
    EXPECT_EQ(text(name).size(), 30) << name;
  }
  // A customer longer than the field shows whole; typing may shorten it, not lengthen it.
  const QString longName = QString(57, QLatin1Char('N'));
  set("txtCliente", longName);
  QLineEdit* customer = edit("txtCliente");
  customer->setFocus();
  // end(false) puts the caret at the end without selecting. The X would make 58 characters, so it
  // is refused, while Backspace shortens the text to 56.
  customer->end(false);
  QTest::keyClick(customer, Qt::Key_X);
  EXPECT_EQ(text("txtCliente"), longName);
  QTest::keyClick(customer, Qt::Key_Backspace);
  EXPECT_EQ(text("txtCliente"), longName.left(56));
  // So does a province of three letters.
  set("txtProvCliente", QStringLiteral("ROM"));
  EXPECT_EQ(text("txtProvCliente"), QStringLiteral("ROM"));
}

// ---------------------------------------------------------------------------------------
// The customer from the patient archive

TEST_P(Window, ThePatientPickerFillsTheCustomerAndTheHealthCardByTheKindsTag) {
  // Three patients. The second has blanks around several values and a lower-case province. The
  // third has only a surname.
  testing_support::storeRecords(
      folder.path(QStringLiteral("Pazienti.pro")), patients::patientLayout(),
      {{{QStringLiteral("Cognome"), QStringLiteral("Verdi")}, {QStringLiteral("Nome"), QStringLiteral("Luca")}},
       {{QStringLiteral("Cognome"), QStringLiteral(" Bianchi ")},
        {QStringLiteral("Nome"), QStringLiteral("Anna ")},
        {QStringLiteral("CodFisc"), QStringLiteral("BNCNNA80A41H501U")},
        {QStringLiteral("Iva"), QStringLiteral("01234567890")},
        {QStringLiteral("Indirizzo"), QStringLiteral(" Via Roma 1 ")},
        {QStringLiteral("Cap"), QStringLiteral("40100")},
        {QStringLiteral("ComuneRes"), QStringLiteral("Bologna")},
        {QStringLiteral("ProvRes"), QStringLiteral("bo")},
        {QStringLiteral("Tessera"), QStringLiteral("80380001")},
        {QStringLiteral("Recapito"), QStringLiteral("333 1234567")}},
       {{QStringLiteral("Cognome"), QStringLiteral("Solocognome")}}});
  openYear();
  // Something in every field, so that a pick writing where it should not is seen.
  for (const QString& name : fieldControls())
    if (!name.startsWith(QLatin1String("chk"))) platform::setControlText(editor()->control(name), QStringLiteral("prima"));
  editor()->lblPosizione->setText(QStringLiteral("4"));
  QStringList expected = shownFields();
  // expect rewrites the snapshot line for one control to the value the pick should leave, so the
  // final comparison covers every other field unchanged.
  const auto expect = [&](const char* control, const char* value) {
    const QString prefix = QString::fromLatin1(control) + QStringLiteral(" = ");
    for (QString& line : expected)
      if (line.startsWith(prefix)) line = prefix + u(value);
  };
  // The name becomes surname and first name, each trimmed and joined by one blank. The street is
  // trimmed, the province stays lower case, and the card number goes to memVeicolo. The stored
  // phone number writes into no field.
  expect("txtCliente", "Bianchi Anna");
  expect("txtCodFiscCliente", "BNCNNA80A41H501U");
  expect("txtIvaCliente", "01234567890");
  expect("txtViaCliente", "Via Roma 1");
  expect("txtCapCliente", "40100");
  expect("txtCittaCliente", "Bologna");
  expect("txtProvCliente", "bo");
  expect("memVeicolo", "80380001");

  // Picks the line that shows `chosen`; gives the tag the picker was given.
  const auto pick = [&](const QString& chosen) {
    // pickLine chooses the line showing chosen in the picker that impCliente opens. It returns the
    // tag the picker was given, which must be the kind's tag.
    return testing_support::pickLine(modal, chosen, [&] { click("impCliente"); });
  };
  EXPECT_EQ(pick(QStringLiteral("Bianchi")), QString::fromLatin1(k().tag));
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmTrovaPazienti")});
  EXPECT_EQ(shownFields(), expected);
  EXPECT_EQ(position(), QStringLiteral("4"));
  EXPECT_EQ(visibleWindows(), QStringList{QString::fromLatin1(k().editor)});
  // The other kind's editor is not touched.
  EXPECT_EQ(platform::controlText(otherEditor()->control(QStringLiteral("txtCliente"))), QString());

  // A patient without a first name: the surname and one blank.
  pick(QStringLiteral("Solocognome"));
  EXPECT_EQ(text("txtCliente"), QStringLiteral("Solocognome "));
  EXPECT_EQ(text("txtCodFiscCliente"), QString());
}

// ---------------------------------------------------------------------------------------
// The additional information

TEST_P(Window, TheAdditionalInformationIsEditedInItsDialogStoredWithTheDocumentAndShownAgain) {
  openYear();
  // A new document with its required fields filled, and a card number put in the first label.
  click("cmdNuovo");
  fillRequired();
  set("memVeicolo", QStringLiteral("80380001"));
  // The dialog opens showing the labels' values. Six values are typed, most with blanks, and
  // Applica returns the dialog's own result.
  modal.onDialog([&](QDialog& d) {
    auto& dialog = dynamic_cast<TfrmDatiVeicolo&>(d);
    EXPECT_EQ(dialog.fields[0]->text(), QStringLiteral("80380001"));
    EXPECT_EQ(dialog.fields[1]->text(), QString());
    const char* const typed[] = {" 80380002 ", "10%", "1.200 euro", "3 rate", "  ", "2%"};
    for (std::size_t i = 0; i < 6; ++i) dialog.fields[i]->setText(QString::fromLatin1(typed[i]));
    QTest::mouseClick(dialog.btnApplica, Qt::LeftButton);
    return dialog.result();
  });
  click("cmdDatiComputer");
  // The labels show the typed values trimmed; for example, " 80380002 " becomes "80380002" and "
  // " becomes empty.
  const QStringList six = {"80380002", "10%", "1.200 euro", "3 rate", "", "2%"};
  const char* const labels[] = {"memVeicolo", "memMarca", "memColore", "memImmatricolazione", "memAlimentazione", "memTarga"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(text(labels[i]), six[qsizetype(i)]) << labels[i];
  // Saving writes record 0. counted reads each of its six fields, which must equal the label
  // values as Latin-1 bytes.
  click("cmdSalva");
  const char* const fields[] = {"Veicolo", "Marca", "Colore", "Immatricolazione", "Alimentazione", "Targa"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(counted(record(0), fields[i]), six[qsizetype(i)].toLatin1()) << fields[i];

  // "Annulla" after changes writes nothing.
  modal.onDialog([&](QDialog& d) {
    auto& dialog = dynamic_cast<TfrmDatiVeicolo&>(d);
    for (QLineEdit* e : dialog.fields) e->setText(QStringLiteral("cambiato"));
    QTest::mouseClick(dialog.btnAnnulla, Qt::LeftButton);
    return dialog.result();
  });
  click("cmdDatiComputer");
  EXPECT_EQ(text("memMarca"), QStringLiteral("10%"));

  // A new document empties them; browsing brings them back, and the dialog shows them.
  click("cmdNuovo");
  EXPECT_EQ(text("memColore"), QString());
  click("cmdPrimo");
  QStringList reopened;
  modal.onDialog([&](QDialog& d) {
    for (QLineEdit* e : dynamic_cast<TfrmDatiVeicolo&>(d).fields) reopened << e->text();
    return int(QDialog::Rejected);
  });
  click("cmdDatiComputer");
  EXPECT_EQ(reopened, six);
}

TEST_P(Window, TheDialogsTagNamesTheEditorItWritesInto) {
  openYear();
  struct Case {
    const char* tag;
    bool quote;
    bool invoice;
  };
  // After trimming, only an exact "preventivi" or "fatture" selects an editor. "Fatture" with a
  // capital, an unknown tag and an empty one write into no editor, yet the dialog still closes as
  // Accepted.
  const Case cases[] = {
      {"preventivi", true, false}, {"fatture", false, true}, {" fatture ", false, true},
      {"Fatture", false, false},   {"referti", false, false}, {"", false, false},
  };
  auto* quoteEditor = window<TfrmPreventivi>();
  auto* invoiceEditor = window<TfrmFatture>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    for (auto* e : {static_cast<documents::DocumentEditor*>(quoteEditor), static_cast<documents::DocumentEditor*>(invoiceEditor)})
      for (QLabel* l : e->memLabels) l->setText(QStringLiteral("prima"));
    // The dialog's parent is always the current editor. The expectations show that lblMemory, not
    // the parent, chooses the editor it writes into.
    TfrmDatiVeicolo dialog(editor());
    dialog.lblMemory->setText(QString::fromLatin1(c.tag));
    // " dopo " is put in, and the labels expect "dopo", so applying trims the values.
    for (QLineEdit* e : dialog.fields) e->setText(QStringLiteral(" dopo "));
    dialog.show();
    QTest::mouseClick(dialog.btnApplica, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());  // it closes in every case
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    for (QLabel* l : quoteEditor->memLabels) EXPECT_EQ(l->text(), c.quote ? u("dopo") : u("prima"));
    for (QLabel* l : invoiceEditor->memLabels) EXPECT_EQ(l->text(), c.invoice ? u("dopo") : u("prima"));
  }
}

TEST_P(Window, TheDialogShowsItsSixCaptionedFieldsAndEnterGoesRoundThemWithoutClosing) {
  openYear();
  TfrmDatiVeicolo dialog(editor());
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  // Fixed size 654×363, with the centre within 4 pixels (Manhattan distance) of the editor's
  // centre.
  EXPECT_EQ(dialog.size(), QSize(654, 363));
  // Centred on the editor that opened it.
  EXPECT_LE((dialog.geometry().center() - editor()->geometry().center()).manhattanLength(), 4)
      << dialog.geometry().center().x() << "," << dialog.geometry().center().y();
  const testing_support::ControlText texts[] = {
      {"", " Altre informazioni"},
      {"lblIstruzioni",
       "Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."},
      {"lblCampo01", "Tessera sanitaria n."},
      {"lblCampo02", "Sconti applicati:"},
      {"lblCampo05", "Totale terapia:"},
      {"lblCampo04", "Rateazione:"},
      {"lblCampo03", "Stato pagamenti:"},
      {"lblCampo06", "Interessi di mora:"},
      {"btnAnnulla", "Annulla"},
      {"btnApplica", "Applica e chiudi"},
  };
  auto [shown, expected] = testing_support::shownAndExpected(&dialog, texts);
  EXPECT_EQ(shown, expected);
  // Enter visits the six fields in order and wraps back to the first. Each field shows its "eff"
  // highlight while focused, and the dialog stays open.
  const QStringList order = {"txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione",
                             "txtTarga", "txtVeicolo"};
  EXPECT_EQ(QApplication::focusWidget()->objectName(), order[0]);
  for (qsizetype i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), order[i]);
    EXPECT_TRUE(dialog.findChild<QWidget*>(QStringLiteral("eff") + order[i].mid(3))->isVisible());
  }
  EXPECT_TRUE(dialog.isVisible());
  // Tab follows the fields, then "Annulla" and "Applica e chiudi"; Escape does not close.
  dialog.field(QStringLiteral("txtTarga"))->setFocus();
  QTest::keyClick(dialog.field(QStringLiteral("txtTarga")), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("btnAnnulla"));
  QTest::keyClick(dialog.btnAnnulla, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  // Typing stops at 50; a longer value handed over shows whole.
  QLineEdit* card = dialog.field(QStringLiteral("txtVeicolo"));
  card->clear();
  card->setFocus();
  QTest::keyClicks(card, QString(53, QLatin1Char('9')));
  EXPECT_EQ(card->text().size(), 50);
  card->setText(QString(60, QLatin1Char('8')));
  EXPECT_EQ(card->text().size(), 60);
  for (QLineEdit* e : dialog.fields) EXPECT_FALSE(e->accessibleName().isEmpty()) << e->objectName().toStdString();
}

// Runs every Window test once per entry of kKinds, with kindName naming each instance.
INSTANTIATE_TEST_SUITE_P(BothKinds, Window, ::testing::ValuesIn(kKinds), kindName);

}  // namespace
