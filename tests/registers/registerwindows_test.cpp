// What the three register windows share through the family, driven on each of them: new,
// save (append and update), browse, duplicate, their required field, the failures, the
// attachments, the help and the return to the menu.
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogs/tfrmallegacartella.h"
#include "dialogs/tfrmguida.h"
#include "tests/registers/registerfixture.h"
#include "tests/support/cardcommands.h"

namespace {

using platform::BoxKind;

// Runs one test suite over each of the three registers. Each row of kRegisters gives a window's
// instance name, archive file, layout, required field, warning, caption, attachment tag, help
// topic and the box kind for a failed duplicate. Before every test the RegisterWindow fixture
// opens the row's window through the start-up registry. store writes keyed records straight into
// the archive, stored reads one decoded field back, and clearedText gives each field's new-card
// text. The tests drive the window with clicks and typed text, then check the boxes recorded by
// the modal seam, the position label and the archive bytes.
struct Register {
  const char* name;
  const char* instance;
  const char* file;
  const common::RecordLayout& (*layout)();
  const char* firstField;   // the required field, where new and duplicate put the focus
  QString (*requiredWarning)();
  const char* caption;
  const char* tag;          // of the attachments dialog
  const char* helpTitle;
  int helpParagraphs;
  BoxKind duplicateFailureBox;
};

// The text a field shows on a new card.
QString clearedText(const QString& field) {
  // A new card shows amounts as 0,00 and the stock counts as 0. Ricontatta and DaOrdinare, the
  // only marks in the three layouts, show noText, and every other field is empty.
  static const QStringList amounts = {QStringLiteral("Prezzo"), QStringLiteral("Costo"), QStringLiteral("Valore")};
  static const QStringList wholeNumbers = {QStringLiteral("Giacenza"), QStringLiteral("Sottoscorta")};
  if (amounts.contains(field)) return QStringLiteral("0,00");
  if (wholeNumbers.contains(field)) return QStringLiteral("0");
  if (field == QLatin1String("Ricontatta") || field == QLatin1String("DaOrdinare")) return common::noText();
  return {};
}

class RegisterWindow : public testing_support::RegisterTest, public ::testing::WithParamInterface<Register> {
protected:
  // The row's window is found by its instance name, e.g. frmFornitori, and open shows it and makes
  // it w.
  RegisterWindow() { open(qobject_cast<families::RecordBrowserForm*>(platform::StartupRegistry::find(QString::fromLatin1(GetParam().instance)))); }

  const common::RecordLayout& layout() const { return GetParam().layout(); }
  QString file() const { return QString::fromLatin1(GetParam().file); }
  // The Fornitori row's required field Ditta gives txtDitta.
  QString first() const { return QStringLiteral("txt") + QString::fromLatin1(GetParam().firstField); }
  QByteArray bytes() const { return folder.read(file()); }
  // Records keyed by their required field, their numbers as a new card shows them.
  void store(const QStringList& keys) {
    // Each record holds its key in the required field plus every amount and whole-number field at
    // its new-card text, e.g. Prezzo as 0,00. Marks and the other fields are not given.
    std::vector<std::vector<std::pair<QString, QString>>> records;
    for (const QString& key : keys) {
      std::vector<std::pair<QString, QString>> fields = {{QString::fromLatin1(GetParam().firstField), key}};
      for (const common::Field& f : layout().fields())
        if (!clearedText(f.name).isEmpty() && clearedText(f.name) != common::noText()) fields.push_back({f.name, clearedText(f.name)});
      records.push_back(fields);
    }
    storeRecords(archive(file()), layout(), records);
  }
  QString stored(int index, const QString& field) const { return storedField(file(), layout(), index, field); }
};

// An empty position label marks a new card, and the form's values must equal clearedText field by
// field in layout order.
TEST_P(RegisterWindow, OpensOnANewCardWithItsCaption) {
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8(GetParam().caption));
  EXPECT_TRUE(position().isEmpty());
  EXPECT_EQ(w->focusWidget(), w->control(first()));
  const common::RecordValues values = w->storeForm();
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(values[i], clearedText(layout().fields()[i].name)) << layout().fields()[i].name.toStdString();
  EXPECT_FALSE(folder.exists(file()));  // showing the window touches no file
}

// The first save appends and sets the position to 1. A second save at that position rewrites
// record 1 in place, so the archive stays one record long, and after New the next save appends at
// 2.
TEST_P(RegisterWindow, SavingANewCardAppendsItAndTheNextSaveUpdatesIt) {
  edit(first())->setFocus();
  // The key is typed as keystrokes with spaces around it, and the archive must hold it trimmed.
  testing_support::typeKeys(edit(first()), QStringLiteral("  Primo "));
  label(QStringLiteral("lblDesc02"))->setText(QStringLiteral(" listino "));
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(modal.boxTexts(), QStringList{families::RecordBrowserForm::appendedMessage()});
  EXPECT_EQ(position(), QStringLiteral("1"));
  ASSERT_EQ(bytes().size(), layout().size());
  // The length byte 5 counts the trimmed Primo and is followed by its five letters.
  EXPECT_EQ(bytes().left(6), QByteArray("\x05Primo", 6));
  EXPECT_EQ(stored(0, QStringLiteral("Desc02")), QStringLiteral("listino"));

  edit(first())->setText(QStringLiteral("Secondo"));
  click(QStringLiteral("cmdSalva"));
  // The box from the first save is still recorded, so only the last one is checked.
  EXPECT_EQ(modal.boxTexts().last(), families::RecordBrowserForm::updatedMessage());
  EXPECT_EQ(position(), QStringLiteral("1"));
  ASSERT_EQ(bytes().size(), layout().size());
  EXPECT_EQ(stored(0, QString::fromLatin1(GetParam().firstField)), QStringLiteral("Secondo"));

  click(QStringLiteral("cmdNuovo"));
  edit(first())->setText(QStringLiteral("Terzo"));
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(position(), QStringLiteral("2"));
  EXPECT_EQ(bytes().size(), 2 * layout().size());
}

TEST_P(RegisterWindow, ABlankRequiredFieldIsRefusedBeforeTheArchiveIsTouched) {
  edit(first())->setText(QStringLiteral("   "));
  // The focus leaves the field before the click, so the refusal itself must bring it back.
  w->lblPosizione->setFocus();
  click(QStringLiteral("cmdSalva"));
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].kind, BoxKind::Warning);
  EXPECT_EQ(modal.asked()[0].text, GetParam().requiredWarning());
  EXPECT_EQ(w->focusWidget(), w->control(first()));
  EXPECT_FALSE(folder.exists(file()));
}

// From a new card (empty start), first, back and forward all show record 1 and last shows record
// 3. Back from 1 and forward from 3 keep the position and leave the text runBrowse put in the
// field, which the check expects as digitato.
TEST_P(RegisterWindow, BrowsingFollowsThePositionRules) {
  store({QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre")});
  const testing_support::BrowseCase cases[] = {
      {"", "cmdPrimo", "Uno", "1"},     {"", "cmdIndietro", "Uno", "1"}, {"", "cmdAvanti", "Uno", "1"},
      {"", "cmdUltimo", "Tre", "3"},    {"1", "cmdIndietro", "", "1"},   {"1", "cmdAvanti", "Due", "2"},
      {"2", "cmdIndietro", "Uno", "1"}, {"3", "cmdAvanti", "", "3"},     {"3", "cmdIndietro", "Due", "2"},
  };
  for (const testing_support::BrowseCase& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.button);
    const testing_support::BrowseRun run = testing_support::runBrowse(
        *w, edit(first()), QString::fromLatin1(c.start), [&] { click(QString::fromLatin1(c.button)); });
    EXPECT_EQ(run.shown, *c.shown ? QString::fromLatin1(c.shown) : QStringLiteral("digitato"));
    EXPECT_EQ(run.position, QString::fromLatin1(c.after));
  }
  // None of these moves may raise a box.
  EXPECT_TRUE(modal.asked().empty());
}

// Every field is stored as v with spaces around it, and every control except a checkbox must show
// it trimmed.
TEST_P(RegisterWindow, LoadingTrimsEveryFieldAndUnticksAMarkOnAStrangeValue) {
  std::vector<std::pair<QString, QString>> fields;
  for (const common::Field& f : layout().fields()) fields.push_back({f.name, QStringLiteral(" v ")});
  storeRecords(archive(file()), layout(), {fields});
  click(QStringLiteral("cmdPrimo"));
  for (const common::Field& f : layout().fields()) {
    QWidget* control = w->control(registers::controlNameOf(f.name));
    if (qobject_cast<QCheckBox*>(control)) continue;
    EXPECT_EQ(platform::controlText(control), QStringLiteral("v")) << f.name.toStdString();
  }
  // A mark that holds neither "Sì" nor "No" reads as not ticked: the tick of the card shown
  // before must not carry over into this record at its next save.
  for (QCheckBox* mark : w->findChildren<QCheckBox*>()) {
    mark->setChecked(true);
    click(QStringLiteral("cmdPrimo"));
    EXPECT_FALSE(mark->isChecked());
  }
}

TEST_P(RegisterWindow, AnEmptyArchiveIsReportedAndCreated) {
  for (const char* button : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
    SCOPED_TRACE(button);
    // Clearing first makes asked()[0] this button's own box.
    modal.clear();
    click(QString::fromLatin1(button));
    EXPECT_EQ(modal.boxTexts(), QStringList{families::RecordBrowserForm::emptyArchiveMessage()});
    EXPECT_EQ(modal.asked()[0].kind, BoxKind::Information);
    EXPECT_TRUE(position().isEmpty());
  }
  // The browse leaves the archive as an empty file rather than absent.
  EXPECT_TRUE(folder.exists(file()));
  EXPECT_TRUE(bytes().isEmpty());
}

// With a folder at the archive path the browse cannot open the archive, and the typed key must
// survive the error box.
TEST_P(RegisterWindow, ABrowseThatCannotOpenTheArchiveLeavesANewCardNew) {
  QDir().mkdir(archive(file()));  // a folder where the archive should be
  edit(first())->setText(QStringLiteral("Nuovo"));
  click(QStringLiteral("cmdAvanti"));
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].kind, BoxKind::Error);
  EXPECT_EQ(modal.asked()[0].text, common::archiveErrorMessage());
  EXPECT_TRUE(position().isEmpty());  // not "0": the card is still saved as new
  EXPECT_EQ(edit(first())->text(), QStringLiteral("Nuovo"));
}

// On a new card Duplica only warns. On a stored card it keeps the fields but clears the position
// and the attachment slot, and the next save appends a second record without altering the first.
TEST_P(RegisterWindow, DuplicateTurnsAStoredCardIntoANewOneWithoutAttachments) {
  click(QStringLiteral("cmdDuplica"));
  EXPECT_EQ(modal.boxTexts(), QStringList{families::RecordBrowserForm::duplicateNotStoredMessage()});
  EXPECT_EQ(modal.asked()[0].kind, BoxKind::Warning);
  modal.clear();

  store({QStringLiteral("Uno")});
  click(QStringLiteral("cmdPrimo"));
  label(QStringLiteral("lblFile01"))->setText(QStringLiteral("foglietto.pdf"));
  click(QStringLiteral("cmdSalva"));
  // This is the one-record archive after the save, compared later with the first record once the
  // duplicate is saved.
  const QByteArray original = bytes();
  modal.clear();
  click(QStringLiteral("cmdDuplica"));
  EXPECT_EQ(modal.boxTexts(), QStringList{families::RecordBrowserForm::duplicatedMessage()});
  EXPECT_TRUE(position().isEmpty());
  EXPECT_TRUE(label(QStringLiteral("lblFile01"))->text().isEmpty());
  EXPECT_EQ(edit(first())->text(), QStringLiteral("Uno"));
  EXPECT_EQ(w->focusWidget(), w->control(first()));

  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(position(), QStringLiteral("2"));
  EXPECT_EQ(bytes().left(layout().size()), original);
  EXPECT_EQ(stored(1, QString::fromLatin1(GetParam().firstField)), QStringLiteral("Uno"));
  EXPECT_TRUE(stored(1, QStringLiteral("File01")).isEmpty());
}

// The archive is swapped for a folder after the load, so the duplicate's archive access fails. The
// row supplies the box kind: Error for Fornitori and Servizi, Warning for Farmaci.
TEST_P(RegisterWindow, ADuplicateWhoseArchiveFailsChangesNothing) {
  store({QStringLiteral("Uno")});
  click(QStringLiteral("cmdPrimo"));
  label(QStringLiteral("lblFile01"))->setText(QStringLiteral("foglietto.pdf"));
  QFile::remove(archive(file()));
  QDir().mkdir(archive(file()));
  click(QStringLiteral("cmdDuplica"));
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].kind, GetParam().duplicateFailureBox);
  EXPECT_EQ(modal.asked()[0].text, common::archiveErrorMessage());
  EXPECT_EQ(position(), QStringLiteral("1"));
  EXPECT_EQ(label(QStringLiteral("lblFile01"))->text(), QStringLiteral("foglietto.pdf"));
}

// Both stored records hold yesText in the marks and 7 elsewhere, so after New every field must
// fall back to clearedText. Leaving with Esci after moving to record 2 and then reopening must
// still show that cleared new card.
TEST_P(RegisterWindow, NewEmptiesTheCardAndReopeningStartsAfresh) {
  std::vector<std::pair<QString, QString>> fields;
  for (const common::Field& f : layout().fields())
    fields.push_back({f.name, clearedText(f.name) == common::noText() ? common::yesText() : QStringLiteral("7")});
  storeRecords(archive(file()), layout(), {fields, fields});
  click(QStringLiteral("cmdUltimo"));
  ASSERT_EQ(position(), QStringLiteral("2"));
  click(QStringLiteral("cmdNuovo"));
  const common::RecordValues cleared = w->storeForm();
  for (std::size_t i = 0; i < cleared.size(); ++i)
    EXPECT_EQ(cleared[i], clearedText(layout().fields()[i].name)) << layout().fields()[i].name.toStdString();
  EXPECT_TRUE(position().isEmpty());

  click(QStringLiteral("cmdUltimo"));
  click(QStringLiteral("cmdEsci"));
  EXPECT_TRUE(menu->isVisible());
  EXPECT_FALSE(w->isVisible());
  open(w);
  EXPECT_TRUE(position().isEmpty());
  EXPECT_EQ(w->storeForm(), cleared);
  EXPECT_EQ(bytes().size(), 2 * layout().size());  // closing saved nothing
}

// While record 2 is shown, the archive is cut to one record. The save must report the archive
// error, leave the file's bytes unchanged and keep the position at 2.
TEST_P(RegisterWindow, ACardWhosePlaceWasCutFromTheArchiveIsNotWrittenPastTheEnd) {
  store({QStringLiteral("Uno"), QStringLiteral("Due")});
  click(QStringLiteral("cmdUltimo"));
  QFile f(archive(file()));
  ASSERT_TRUE(f.resize(layout().size()));
  const QByteArray before = bytes();
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(modal.boxTexts(), QStringList{common::archiveErrorMessage()});
  EXPECT_EQ(bytes(), before);
  EXPECT_EQ(position(), QStringLiteral("2"));
}

TEST_P(RegisterWindow, AttachedFilesReachTheCardThroughItsTag) {
  label(QStringLiteral("lblDesc02"))->setText(QStringLiteral("  scheda tecnica  "));
  QString tag, description;
  // The scripted dialog reads the tag and the description it was handed, fills File01 and applies.
  // The card's description had spaces around it and must arrive trimmed.
  modal.onDialog([&](QDialog& d) {
    auto& dialog = static_cast<TfrmAllegaCartella&>(d);
    tag = dialog.lblMemory->text();
    description = dialog.txtDesc02->text();
    dialog.txtFile01->setText(QStringLiteral("listino.pdf"));
    QTest::mouseClick(dialog.btnApplica, Qt::LeftButton);
    return d.result();
  });
  click(QStringLiteral("cmdFile"));
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmAllegaCartella")});
  EXPECT_EQ(tag, QString::fromLatin1(GetParam().tag));
  EXPECT_EQ(description, QStringLiteral("scheda tecnica"));
  EXPECT_EQ(label(QStringLiteral("lblFile01"))->text(), QStringLiteral("listino.pdf"));
  EXPECT_FALSE(folder.exists(file()));  // the archive waits for the next save
}

TEST_P(RegisterWindow, HelpShowsTheWindowsTopicAndItsParagraphs) {
  QString title;
  qsizetype paragraphs = 0;
  modal.onDialog([&](QDialog& d) {
    title = static_cast<TfrmGuida&>(d).lblTitolo->text();
    // Paragraphs are counted by splitting the help text at blank lines, so the Fornitori topic
    // must have nine.
    paragraphs = static_cast<TfrmGuida&>(d).txtGuida->toPlainText().split(QStringLiteral("\n\n")).size();
    return int(QDialog::Accepted);
  });
  click(QStringLiteral("cmdGuida"));
  EXPECT_EQ(title, QString::fromUtf8(GetParam().helpTitle));
  EXPECT_EQ(paragraphs, GetParam().helpParagraphs);
}

// Every field needs a control. Each non-label control needs an accessible name, and each line edit
// needs a widget named eff plus the field, e.g. effDitta. Every button visible within the window
// needs an accessible name.
TEST_P(RegisterWindow, EveryControlAUserReachesIsNamed) {
  for (const common::Field& f : layout().fields()) {
    QWidget* c = w->control(registers::controlNameOf(f.name));
    ASSERT_TRUE(c) << f.name.toStdString();
    if (qobject_cast<QLabel*>(c)) continue;  // the hidden attachment slots
    EXPECT_FALSE(c->accessibleName().isEmpty()) << f.name.toStdString();
    if (qobject_cast<QLineEdit*>(c)) {
      EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("eff") + f.name)) << f.name.toStdString();
    }
  }
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
    if (b->isVisibleTo(w)) {
      EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
    }
}

TEST_P(RegisterWindow, HintsFollowTheMouseAndThePositionClearsThem) {
  // Enter is sent straight to the widgets as the mouse arriving would be: the save button's hint
  // appears, and entering the position label clears it.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(w->toolbarButton(QStringLiteral("cmdSalva")), &enter);
  EXPECT_EQ(w->panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
  QApplication::sendEvent(w->lblPosizione, &enter);
  EXPECT_TRUE(w->panInfo->text().isEmpty());
}

// Each row's caption, tag, help title and paragraph count are checked against what its window
// shows.
const Register kRegisters[] = {
    {"Fornitori", "frmFornitori", "Fornitori.pro", &registers::supplierLayout, "Ditta", &TfrmFornitori::companyWarning,
     " Velkaro 3.0 - Anagrafica Fornitori", "fornitori", "Applicazione Anagrafica Fornitori.", 9, BoxKind::Error},
    {"Servizi", "frmServizi", "Magazzino.pro", &registers::priceListLayout, "Descrizione", &TfrmServizi::descriptionWarning,
     " Velkaro 3.0 - Tariffario Prodotti e Servizi", "servizi", "Applicazione Tariffario Prodotti e Servizi.", 5,
     BoxKind::Error},
    {"Farmaci", "frmFarmaci", "Farmaci.pro", &registers::drugLayout, "Farmaco", &TfrmFarmaci::nameWarning,
     " Velkaro 3.0 - Archivio Farmaci", "farmaci", "Applicazione Archivio Farmaci.", 7, BoxKind::Warning},
};

// The lambda names each run after its row, e.g.
// Registers/RegisterWindow.OpensOnANewCardWithItsCaption/Farmaci.
INSTANTIATE_TEST_SUITE_P(Registers, RegisterWindow, ::testing::ValuesIn(kRegisters),
                         [](const ::testing::TestParamInfo<Register>& info) { return std::string(info.param.name); });

}  // namespace
