// The clinical-test catalogue driven offscreen from the picture menu: save with its two
// checks, duplicate (also over an archive that cannot be opened), browse, the cost and e-mail
// input rules, the Enter ring and highlights, the windows of its toolbar and its words.
#include <QAbstractButton>
#include <QPlainTextEdit>

#include "dialogs/tfrmguida.h"
#include "tests/clinical/analysisfixture.h"
#include "tests/support/controltexts.h"

namespace {

using testing_support::box;
using testing_support::ControlText;
using testing_support::kArchiveMessage;
using testing_support::NamedFields;

// Turns UTF-8 literals into QString, so accented captions and words such as "città" compare equal
// to the texts the window shows.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Texts of the message boxes the catalogue shows; each test compares them, with the box kind,
// through boxes().
const char* const kAppended = "La scheda corrente è stata inserita in archivio.";
const char* const kUpdated = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
const char* const kLaboratoryWarning =
    "Attenzione: per salvare la scheda è necessario indicare il nome del laboratorio di analisi.";
const char* const kTestWarning = "Attenzione: per salvare la scheda è necessario indicare il nome dell'esame.";
const char* const kEmpty = "L'archivio non contiene nessuna scheda.";
// The "\n\r" pairs are part of the expected box text and must match it character for character.
const char* const kDuplicated =
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
    "inserire la scheda in archivio.";

// The 22 edits in record order, the order of the Enter ring.
const char* const kEdits[] = {"txtLaboratorio",  "txtDirettore",         "txtCitta",       "txtVia",
                              "txtTel",          "txtEmail",             "txtOrario",      "txtRitiro",
                              "txtContatto",     "txtEsame",             "txtValori",      "txtUM",
                              "txtMateriali",    "txtProcedura",         "txtTempi",       "txtResponsabile",
                              "txtCosto",        "txtPreparazione",      "txtControindicazioni",
                              "txtCollaterali",  "txtConsigli",          "txtAnnotazioni"};

// Every test of this fixture starts with the catalogue opened from the picture menu, as a user
// reaches it.
class Catalogue : public testing_support::AnalysisTest {
protected:
  Catalogue() { openFromMenu(); }
};

// Opening hides the menu and shows a new card; closing with cmdEsci brings the menu back without
// any box or dialog.
TEST_F(Catalogue, OpensFromThePictureMenuOnANewCardAndClosesBackToIt) {
  EXPECT_TRUE(analisi->isVisible());
  EXPECT_FALSE(menu->isVisible());
  EXPECT_TRUE(analisi->isMaximized());
  EXPECT_EQ(analisi->windowTitle(), u(" Velkaro 3.0 - Analisi Cliniche"));
  EXPECT_EQ(analisi->focusWidget(), edit(QStringLiteral("txtLaboratorio")));
  EXPECT_TRUE(position().isEmpty());
  EXPECT_EQ(text(QStringLiteral("txtCosto")), QStringLiteral("0,00"));
  EXPECT_FALSE(mark()->isChecked());
  // A fresh card only shows defaults such as the cost "0,00"; the archive file is still absent, so
  // showing creates nothing.
  EXPECT_FALSE(folder.exists(QStringLiteral("Analisi.pro")));  // showing the card touches no file

  click(QStringLiteral("cmdEsci"));
  EXPECT_FALSE(analisi->isVisible());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(modal.asked().empty());
}

// Does not open the catalogue, so the card is still unbuilt when the test begins.
class CatalogueNotYetShown : public testing_support::AnalysisTest {};

// ensureBuilt builds the card on demand; panInfo then holds the ready text until an Enter event on
// a control replaces it with that control's hint.
TEST_F(CatalogueNotYetShown, BuildsItsCardWhenFirstShownWithTheReadyTextUntilAHint) {
  EXPECT_FALSE(analisi->isBuilt());  // the start-up does not build the card
  analisi->ensureBuilt();
  EXPECT_EQ(text(QStringLiteral("panInfo")), u("Pronto per archiviare una nuova scheda..."));
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(analisi->findChild<QWidget*>(QStringLiteral("cmdSalva")), &enter);
  EXPECT_EQ(text(QStringLiteral("panInfo")), u("Salva la scheda corrente in archivio."));
}

// The laboratory is checked before the test name: with both blank, only the laboratory warning
// appears, and only after a laboratory is given does the name warning show.
TEST_F(Catalogue, SaveChecksTheLaboratoryThenTheTestThenAppendsAndUpdates) {
  // Blanks only count as empty; each warning puts the focus on its own field and writes nothing.
  set(QStringLiteral("txtLaboratorio"), QStringLiteral("   "));
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(boxes(), QStringList{box("avviso", kLaboratoryWarning)});
  EXPECT_EQ(analisi->focusWidget(), edit(QStringLiteral("txtLaboratorio")));
  set(QStringLiteral("txtLaboratorio"), QStringLiteral("Laboratorio Galeno"));
  set(QStringLiteral("txtEsame"), QStringLiteral("  "));
  modal.clear();
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(boxes(), QStringList{box("avviso", kTestWarning)});
  EXPECT_EQ(analisi->focusWidget(), edit(QStringLiteral("txtEsame")));
  // Neither refused save created the archive file.
  EXPECT_FALSE(folder.exists(QStringLiteral("Analisi.pro")));

  // Every edit with blanks around its text; one edit filled to its capacity.
  for (const char* name : kEdits) set(QString::fromLatin1(name), QStringLiteral("  ") + QString::fromLatin1(name).mid(3) + QStringLiteral(" "));
  set(QStringLiteral("txtCosto"), QStringLiteral("12,50"));
  // Exactly Orario's capacity of 250, so the round trip shows a full field is stored whole.
  const QString fullHours = QString(250, QLatin1Char('h'));
  set(QStringLiteral("txtOrario"), fullHours);
  mark()->setChecked(true);
  set(QStringLiteral("lblFile02"), QStringLiteral(" opuscolo.pdf "));
  modal.clear();
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(boxes(), QStringList{box("informazione", kAppended)});
  EXPECT_EQ(position(), QStringLiteral("1"));
  QByteArray bytes = archiveBytes();
  // One record of 4336 bytes: the first save appends the card as record 1.
  ASSERT_EQ(bytes.size(), 4336);
  EXPECT_EQ(bytes.mid(0, 12), QByteArray("\x0BLaboratorio"));
  EXPECT_EQ(bytes.mid(799, 6), QByteArray("\x05" "Esame"));
  EXPECT_EQ(bytes.mid(1556, 6), QByteArray("\x05" "12,50"));
  // The ticked mark is stored as the count 2 and the two bytes of the mark.
  EXPECT_EQ(bytes.mid(2827, 3), QByteArray("\x02\x53\xEC", 3));
  EXPECT_EQ(storedField(0, QStringLiteral("Orario")), fullHours);
  EXPECT_EQ(storedField(0, QStringLiteral("File02")), QStringLiteral("opuscolo.pdf"));

  // The second save overwrites the same card.
  set(QStringLiteral("txtEsame"), QStringLiteral("Emocromo"));
  mark()->setChecked(false);
  modal.clear();
  click(QStringLiteral("cmdSalva"));
  // A card that already has a position is updated: the message differs and the file stays one
  // record long.
  EXPECT_EQ(boxes(), QStringList{box("informazione", kUpdated)});
  bytes = archiveBytes();
  ASSERT_EQ(bytes.size(), 4336);
  EXPECT_EQ(storedField(0, QStringLiteral("Esame")), QStringLiteral("Emocromo"));
  // Unticking the mark stores it as "No", still two characters behind the count 2.
  EXPECT_EQ(bytes.mid(2827, 3), QByteArray("\x02\x4E\x6F", 3));
  EXPECT_EQ(position(), QStringLiteral("1"));
}

// Duplicating keeps the texts but clears the mark, the attachments and the position, and it checks
// the archive before doing any of that.
TEST_F(Catalogue, DuplicateClearsOnlyTheMarkAttachmentsAndPositionAndChecksTheArchiveFirst) {
  // A card not yet stored cannot be duplicated.
  set(QStringLiteral("txtEsame"), QStringLiteral("Glicemia"));
  click(QStringLiteral("cmdDuplica"));
  // Before any save the card has no position, so duplication is refused with a warning.
  EXPECT_EQ(boxes(), QStringList{box("avviso",
                                     "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è "
                                     "stata inserita in archivio.")});

  store({{{"Laboratorio", "Laboratorio Galeno"}, {"Esame", "Glicemia"}, {"Email", "info@galeno.example"},
          {"Costo", "8,50"}, {"Mutuabile", "Sì"}, {"File01", "preparazione.pdf"}, {"Desc01", "Digiuno"}}});
  modal.clear();
  // Loads the stored card as position 1, with the mark ticked from "Sì".
  click(QStringLiteral("cmdPrimo"));
  ASSERT_EQ(position(), QStringLiteral("1"));
  ASSERT_TRUE(mark()->isChecked());

  // An archive that cannot be opened: the warning, and the stored card stays on screen whole.
  const QByteArray stored = archiveBytes();
  // With an archive that cannot be opened, duplication stops at the warning and leaves the stored
  // card on screen unchanged.
  breakArchive();
  modal.clear();
  click(QStringLiteral("cmdDuplica"));
  EXPECT_EQ(boxes(), QStringList{box("avviso", kArchiveMessage)});
  EXPECT_EQ(position(), QStringLiteral("1"));
  EXPECT_TRUE(mark()->isChecked());
  EXPECT_EQ(text(QStringLiteral("lblFile01")), QStringLiteral("preparazione.pdf"));
  EXPECT_EQ(text(QStringLiteral("lblDesc01")), QStringLiteral("Digiuno"));

  // rmdir succeeds only if a directory stands at the archive's path, which is how breakArchive
  // left it; it must go before the file can be written back.
  ASSERT_TRUE(QDir().rmdir(archivePath()));
  folder.write(QStringLiteral("Analisi.pro"), stored);
  modal.clear();
  click(QStringLiteral("cmdDuplica"));
  // With the archive readable, duplication goes ahead: no position, no mark, no attachments, the
  // other texts kept, and the focus back on the first edit.
  EXPECT_EQ(boxes(), QStringList{box("informazione", kDuplicated)});
  EXPECT_TRUE(position().isEmpty());
  EXPECT_FALSE(mark()->isChecked());
  EXPECT_EQ(text(QStringLiteral("lblFile01")), QString());
  EXPECT_EQ(text(QStringLiteral("lblDesc01")), QString());
  EXPECT_EQ(text(QStringLiteral("txtEsame")), QStringLiteral("Glicemia"));
  EXPECT_EQ(text(QStringLiteral("txtEmail")), QStringLiteral("info@galeno.example"));
  EXPECT_EQ(text(QStringLiteral("txtCosto")), QStringLiteral("8,50"));
  EXPECT_EQ(analisi->focusWidget(), edit(QStringLiteral("txtLaboratorio")));

  // The copy is appended; the original keeps its mark and attachment.
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(position(), QStringLiteral("2"));
  EXPECT_EQ(storedField(1, QStringLiteral("Esame")), QStringLiteral("Glicemia"));
  EXPECT_EQ(storedField(1, QStringLiteral("Mutuabile")), QStringLiteral("No"));
  EXPECT_EQ(storedField(1, QStringLiteral("File01")), QString());
  EXPECT_EQ(storedField(0, QStringLiteral("Mutuabile")), QStringLiteral("Sì"));
  EXPECT_EQ(storedField(0, QStringLiteral("File01")), QStringLiteral("preparazione.pdf"));
}

// One press of a browse button: the card and position shown after it, and the box, if any.
struct BrowseStep {
  const char* button;
  const char* position;
  const char* test;  // txtEsame
  bool covered;      // chkMutuabile
  QStringList boxes;
};

TEST_F(Catalogue, BrowsingLoadsCardsTrimmedAndAStrangeMarkShowsUnticked) {
  store({{{"Laboratorio", " Galeno "}, {"Esame", "  Azotemia"}, {"Mutuabile", "Sì"}},
         {{"Laboratorio", "Ippocrate"}, {"Esame", "Bilirubina"}, {"Mutuabile", "No"}},
         {{"Laboratorio", "Galeno"}, {"Esame", "Colesterolo"}, {"Mutuabile", "si"}}});
  // From a new card, cmdIndietro goes to the first record; pressing it again there, or cmdAvanti
  // on the last, stays put without a box; cmdNuovo clears the position, and cmdAvanti from a new
  // card also goes to the first.
  const BrowseStep steps[] = {
      {"cmdIndietro", "1", "Azotemia", true, {}},  // a new card goes to the first
      {"cmdIndietro", "1", "Azotemia", true, {}},  // nothing before the first
      {"cmdAvanti", "2", "Bilirubina", false, {}},
      {"cmdPrimo", "1", "Azotemia", true, {}},
      {"cmdUltimo", "3", "Colesterolo", false, {}},  // "si" is not "Sì": the box is not left ticked
      {"cmdAvanti", "3", "Colesterolo", false, {}},  // nothing after the last
      {"cmdNuovo", "", "", false, {}},
      {"cmdAvanti", "1", "Azotemia", true, {}},
  };
  for (const BrowseStep& step : steps) {
    SCOPED_TRACE(step.button);
    modal.clear();
    click(QString::fromLatin1(step.button));
    EXPECT_EQ(position(), QString::fromLatin1(step.position));
    EXPECT_EQ(text(QStringLiteral("txtEsame")), QString::fromLatin1(step.test));
    EXPECT_EQ(mark()->isChecked(), step.covered);
    EXPECT_EQ(boxes(), step.boxes);
  }
  // The last step loaded record 1, whose laboratory " Galeno " is shown trimmed.
  EXPECT_EQ(text(QStringLiteral("txtLaboratorio")), QStringLiteral("Galeno"));
}

TEST_F(Catalogue, BrowsingAnEmptyOrUnreadableArchiveSaysSoAndChangesNothing) {
  set(QStringLiteral("txtEsame"), QStringLiteral("Sul video"));
  // With no archive, the browse creates an empty file and reports it holds no card, leaving the
  // typed text on screen.
  click(QStringLiteral("cmdPrimo"));  // a missing archive is created empty
  EXPECT_EQ(boxes(), QStringList{box("informazione", kEmpty)});
  EXPECT_EQ(archiveBytes(), QByteArray());
  // Once the archive cannot be opened, each browse button shows the error box and keeps the card
  // as typed.
  breakArchive();
  for (const char* button : {"cmdPrimo", "cmdUltimo", "cmdAvanti"}) {
    SCOPED_TRACE(button);
    modal.clear();
    click(QString::fromLatin1(button));
    EXPECT_EQ(boxes(), QStringList{box("errore", kArchiveMessage)});
    EXPECT_EQ(text(QStringLiteral("txtEsame")), QStringLiteral("Sul video"));
  }
  modal.clear();
  set(QStringLiteral("txtLaboratorio"), QStringLiteral("Galeno"));
  // Saving a valid card also fails with the error box and gives it no position.
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(boxes(), QStringList{box("errore", kArchiveMessage)});
  EXPECT_TRUE(position().isEmpty());
}

// On leaving, the cost is shown with at least two and at most four decimals: "12,5" becomes
// "12,50", "12,345" stays, and "12,34567" rounds to "12,3457".
TEST_F(Catalogue, TheCostTakesDigitsAndACommaAndIsNormalisedOnExactDecimalsWhenLeft) {
  QLineEdit* cost = edit(QStringLiteral("txtCosto"));
  // Typed at the keyboard, then left.
  const std::pair<const char*, const char*> typed[] = {
      {"", "0,00"},          {"12", "12,00"},       {"12,5", "12,50"},      {"12,345", "12,345"},
      {"12,34567", "12,3457"}, {"007", "7,00"},        {"1,2,3", "0,00"},
      {"-7.5a", "75,00"},    // the minus sign, the point and letters are not typed
      {"1,00005", "1,0001"}, // a half goes away from zero on the exact value
      {"2,67845", "2,6785"},
  };
  for (const auto& [keys, shown] : typed) {
    SCOPED_TRACE(keys);
    cost->clear();
    type(cost, QString::fromLatin1(keys));
    leave(cost);
    EXPECT_EQ(cost->text(), QString::fromLatin1(shown));
  }
  // Pasted texts the keys would not have let through.
  const std::pair<const char*, const char*> pasted[] = {{"   ", "0,00"}, {"abc", "0,00"}, {" 3,1 ", "3,10"}};
  for (const auto& [paste, shown] : pasted) {
    SCOPED_TRACE(paste);
    cost->setText(QString::fromLatin1(paste));
    leave(cost);
    EXPECT_EQ(cost->text(), QString::fromLatin1(shown));
  }
  // The cost is right-aligned, and none of these inputs raises a box.
  EXPECT_EQ(cost->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_TRUE(modal.asked().empty());
}

// Typing is not reformatted while the keys go in: the edit shows each key string as typed, and
// only leaving normalises it.
TEST_F(Catalogue, ACostTypedThroughTheTextOfZeroKeepsEveryKeyTyped) {
  // Typing 0,005 passes through "0,00" on its way: the keys after it add to the cost, they
  // do not replace it.
  QLineEdit* cost = edit(QStringLiteral("txtCosto"));
  const std::pair<const char*, const char*> typed[] = {
      {"0,005", "0,005"}, {"0,00004", "0,00"}, {"0,00005", "0,0001"}, {"0,0012", "0,0012"}};
  for (const auto& [keys, shown] : typed) {
    SCOPED_TRACE(keys);
    cost->clear();
    type(cost, QString::fromLatin1(keys));
    EXPECT_EQ(cost->text(), QString::fromLatin1(keys));
    leave(cost);
    EXPECT_EQ(cost->text(), QString::fromLatin1(shown));
  }
}

// Saving normalises a cost still being typed: "4,5" is stored and shown as "4,50" without leaving
// the edit.
TEST_F(Catalogue, ACostTypedAndSavedAtOnceIsStoredNormalisedAndOneTooLongIsRefused) {
  set(QStringLiteral("txtLaboratorio"), QStringLiteral("Galeno"));
  set(QStringLiteral("txtEsame"), QStringLiteral("Emocromo"));
  QLineEdit* cost = edit(QStringLiteral("txtCosto"));
  cost->clear();
  type(cost, QStringLiteral("4,5"));
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(storedField(0, QStringLiteral("Costo")), QStringLiteral("4,50"));
  EXPECT_EQ(cost->text(), QStringLiteral("4,50"));

  // Fifteen digits gain ",00": a cost the field cannot hold is refused, not cut.
  const QByteArray before = archiveBytes();
  cost->clear();
  // Fifteen digits fill Costo's capacity of 15; the added ",00" makes 18 characters, so the save
  // is refused with the focus on the cost and the archive bytes unchanged.
  type(cost, QStringLiteral("123456789012345"));
  modal.clear();
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(cost->text(), QStringLiteral("123456789012345,00"));
  EXPECT_EQ(boxes(), QStringList{box("avviso",
                                     "Attenzione: il numero indicato è troppo lungo per essere salvato in archivio.\n\r"
                                     "\n\rCorreggere il valore e premere di nuovo Salva.")});
  EXPECT_EQ(analisi->focusWidget(), cost);
  EXPECT_EQ(archiveBytes(), before);
}

// A trailing blank is dropped as it is typed; leaving trims both ends but keeps a blank inside the
// address.
TEST_F(Catalogue, TheEmailIsTrimmedWhileTypedAndWhenLeftAndItsButtonHandsAPercentEncodedLink) {
  QLineEdit* email = edit(QStringLiteral("txtEmail"));
  type(email, QStringLiteral("lab@galeno.it "));
  EXPECT_EQ(email->text(), QStringLiteral("lab@galeno.it"));  // the blank typed last is gone at once
  email->setText(QStringLiteral("  info @galeno.it  "));
  leave(email);
  EXPECT_EQ(email->text(), QStringLiteral("info @galeno.it"));  // a blank inside stays

  // The button opens a mailto link even for an empty address; quotes, blanks and "&" are
  // percent-encoded, while "*", "." and "@" pass through, and no box is shown.
  const std::pair<const char*, const char*> links[] = {
      {"lab@galeno.example", "mailto:lab@galeno.example"},
      {"", "mailto:"},
      {"a\" & del *.*\"@x.it", "mailto:a%22%20%26%20del%20*.*%22@x.it"},
  };
  for (const auto& [address, link] : links) {
    SCOPED_TRACE(address);
    modal.clear();
    email->setText(QString::fromLatin1(address));
    click(QStringLiteral("btnEmail"));
    EXPECT_EQ(modal.opened(), QStringList{QString::fromLatin1(link)});
    EXPECT_TRUE(modal.boxTexts().isEmpty());
  }
}

// For each of the 22 edits, focusing it shows only its own highlight, named "eff" plus the edit's
// name without "txt"; Return moves to the next edit, and (i + 1) % n sends the last back to the
// first.
TEST_F(Catalogue, EnterGoesRoundTheTwentyTwoEditsAndOnlyTheFocusedOneIsHighlighted) {
  const int n = int(std::size(kEdits));
  for (int i = 0; i < n; ++i) {
    QWidget* field = analisi->control(QString::fromLatin1(kEdits[i]));
    SCOPED_TRACE(kEdits[i]);
    field->setFocus(Qt::OtherFocusReason);
    QStringList shown;
    for (const char* other : kEdits) {
      QWidget* highlight = analisi->findChild<QWidget*>(QStringLiteral("eff") + QString::fromLatin1(other).mid(3));
      ASSERT_TRUE(highlight) << other;
      if (highlight->isVisible()) shown << highlight->objectName();
    }
    EXPECT_EQ(shown, QStringList{QStringLiteral("eff") + QString::fromLatin1(kEdits[i]).mid(3)});
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(analisi->focusWidget(), analisi->control(QString::fromLatin1(kEdits[(i + 1) % n])));
  }
  // Tab reaches the mark after the last edit; Enter never does.
  edit(QStringLiteral("txtAnnotazioni"))->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(analisi->focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(analisi->focusWidget(), mark());
  EXPECT_TRUE(modal.asked().empty());
  // Moving through the edits neither asks anything nor creates the archive.
  EXPECT_FALSE(folder.exists(QStringLiteral("Analisi.pro")));
}

// Each toolbar button opens its own dialog; the handler rejects each one so no dialog does its
// work.
TEST_F(Catalogue, ToolbarButtonsOpenTheirWindows) {
  const std::pair<const char*, const char*> cases[] = {
      {"cmdTrova", "TfrmTrovaAnalisi"},   {"cmdFile", "TfrmAllegaCartella"}, {"cmdStampa", "TfrmStampaAnalisi"},
      {"cmdEsporta", "TfrmExpAnalisi"},   {"cmdMutuabili", "TfrmMutuabili"}, {"cmdGuida", "TfrmGuida"},
  };
  for (const auto& [button, dialog] : cases) {
    SCOPED_TRACE(button);
    modal.clear();
    QString tag;
    modal.onDialog([&tag](QDialog& d) {
      // Only the search and attachment dialogs are checked for the caller's tag, read from their
      // lblMemory label.
      if (auto* memory = d.findChild<QLabel*>(QStringLiteral("lblMemory"))) tag = memory->text();
      return int(QDialog::Rejected);
    });
    click(QString::fromLatin1(button));
    EXPECT_EQ(modal.dialogsShown(), QStringList{QString::fromLatin1(dialog)});
    if (QByteArray(button) == "cmdTrova" || QByteArray(button) == "cmdFile") {
      EXPECT_EQ(tag, QStringLiteral("analisi"));
    }
  }
}

// The help text is split at blank lines, so seven paragraphs means six empty lines between them.
TEST_F(Catalogue, HelpShowsItsTitleAndSevenParagraphs) {
  QString title;
  QStringList paragraphs;
  modal.onDialog([&](QDialog& d) {
    title = d.findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
    paragraphs = d.findChild<QPlainTextEdit*>(QStringLiteral("txtGuida"))->toPlainText().split(QStringLiteral("\n\n"));
    return int(QDialog::Rejected);
  });
  click(QStringLiteral("cmdGuida"));
  EXPECT_EQ(title, u("Applicazione Analisi Cliniche."));
  ASSERT_EQ(paragraphs.size(), 7);
  EXPECT_TRUE(paragraphs[0].contains(QStringLiteral("prescrizioni")));
  EXPECT_TRUE(paragraphs[2].contains(QStringLiteral("Mutuabile")));
  EXPECT_TRUE(paragraphs[4].startsWith(QStringLiteral("Il pulsante Duplica")));
}

// Every caption is present, every listed control shows its hint in panInfo on an Enter event, and
// the window background empties it.
TEST_F(Catalogue, ShowsItsCaptionsHintsAndAnAccessibleNameOnEveryControl) {
  const char* const captions[] = {
      "Laboratorio analisi:", "Direttore:", "CAP, città, provincia:", "Via / Piazza:", "Telefono:", "E-mail:",
      "Orario al pubblico:", "Ritiro referti:", "Contatto:", "Nome esame:", "Valori normali:", "Unità di misura:",
      "Materiali:", "Procedura:", "Tempi richiesti:", "Responsabile analisi:", "Costo: €", "Preparazione:",
      "Controindicazioni:", "Esami collaterali:", "Consigli utili:", "Annotazioni:"};
  QStringList missing;
  for (const char* caption : captions)
    if (!testing_support::hasLabel(analisi, u(caption))) missing << u(caption);
  EXPECT_EQ(missing, QStringList{});
  EXPECT_EQ(mark()->text(), QStringLiteral("Mutuabile"));

  const ControlText hints[] = {
      {"cmdNuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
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
      {"cmdMutuabili", "Visualizza il riepilogo delle analisi cliniche mutuabili."},
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
      {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
      {"chkMutuabile",
       "Contrassegna questa casella per indicare che l'analisi clinica gode dell'assistenza mutualistica."},
  };
  QStringList shown, expected;
  for (const ControlText& h : hints) {
    QWidget* c = analisi->findChild<QWidget*>(QString::fromLatin1(h.control));
    ASSERT_TRUE(c) << h.control;
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(c, &enter);
    shown << QString::fromLatin1(h.control) + QStringLiteral(" = ") + text(QStringLiteral("panInfo"));
    expected << QString::fromLatin1(h.control) + QStringLiteral(" = ") + u(h.text);
  }
  EXPECT_EQ(shown, expected);
  // The background empties the status text.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(analisi, &enter);
  EXPECT_EQ(text(QStringLiteral("panInfo")), QString());

  // Every button and line edit of the window must carry a non-empty accessible name.
  for (QWidget* c : analisi->findChildren<QWidget*>()) {
    const bool reached = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c);
    if (reached) {
      EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
    }
  }
  // The accessible name is the caption without its trailing colon.
  EXPECT_EQ(edit(QStringLiteral("txtCitta"))->accessibleName(), u("CAP, città, provincia"));
}

}  // namespace
