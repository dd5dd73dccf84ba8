// The attachments dialog: the callers' tags and labels, copying into "Documenti_Allegati",
// opening, emptying, and the failures of the copy.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/registry.h"
#include "platform/widgets.h"
#include "dialogs/tfrmallegacartella.h"
#include "tests/support/shellfixture.h"

namespace {

// The attachments folder name under the fixture's folder, into which Sfoglia copies files.
const QString kFolder = QStringLiteral("Documenti_Allegati");

// RegistryTest provides folder, a scratch directory for files, and modal, which scripts answers to
// dialogs and records what was asked.
class Attachments : public testing_support::RegistryTest {
protected:
  // A register window as the start-up makes it, with its six hidden slot labels.
  QWidget* addCaller(const QString& instance, const QStringList& values = QStringList(6, QString())) {
    // The window is registered under its object name. Applica finds its caller by that instance
    // name, and the tag maps to it through attachmentCallers().
    QWidget* window = platform::StartupRegistry::add(std::make_unique<QWidget>());
    window->setObjectName(instance);
    // The six labels hold file name and description in turn for each of the three slots, as
    // labelsOf reads them back.
    for (int i = 0; i < 6; ++i) platform::stateLabel(dialogs::attachmentLabels()[i], window)->setText(values[i]);
    return window;
  }

  static QStringList labelsOf(QWidget* window) {
    QStringList texts;
    // findChild assumes addCaller made every label, so this is only called on windows built here.
    for (const QString& name : dialogs::attachmentLabels()) texts << window->findChild<QLabel*>(name)->text();
    return texts;
  }

  // A file to attach, outside the program folder's attachments.
  QString source(const QString& name, const QByteArray& bytes) {
    // Sources sit under "origine", outside the attachments folder, so choosing one leads to a real
    // copy.
    QDir(folder.path()).mkpath(QStringLiteral("origine"));
    folder.write(QStringLiteral("origine/") + name, bytes);
    return folder.path(QStringLiteral("origine/") + name);
  }

  QByteArray attached(const QString& name) const { return folder.read(kFolder + QLatin1Char('/') + name); }

  // The dialog shown over `owner` with the tag, without its caller's pre-fill.
  std::unique_ptr<TfrmAllegaCartella> dialogFor(QWidget* owner, const QString& tag) {
    // Building the dialog directly skips openAttachments, so no slot is pre-filled and the tag is
    // set by hand.
    auto dialog = std::make_unique<TfrmAllegaCartella>(owner);
    dialog->lblMemory->setText(tag);
    dialog->show();
    return dialog;
  }
};

TEST_F(Attachments, TheCallerPrefillsTheTrimmedSlotsAndApplyWritesThemBackTrimmed) {
  QWidget* patients = addCaller(QStringLiteral("frmPazienti"),
                                {QStringLiteral(" referto.pdf "), QStringLiteral(" Referto "), QString(),
                                 QStringLiteral("senza file"), QStringLiteral("lastra.png"), QString()});
  // The handler runs while openAttachments shows the dialog modally. Its return value becomes the
  // dialog's result.
  modal.onDialog([&](QDialog& d) {
    auto& dialog = static_cast<TfrmAllegaCartella&>(d);
    EXPECT_EQ(dialog.parentWidget(), patients);
    EXPECT_EQ(dialog.lblMemory->text(), QStringLiteral("pazienti"));
    // The caller's label texts arrive trimmed.
    EXPECT_EQ(dialog.txtFile01->text(), QStringLiteral("referto.pdf"));
    EXPECT_EQ(dialog.txtDesc01->text(), QStringLiteral("Referto"));
    EXPECT_EQ(dialog.txtFile02->text(), QString());
    EXPECT_EQ(dialog.txtDesc02->text(), QStringLiteral("senza file"));
    EXPECT_EQ(dialog.txtFile03->text(), QStringLiteral("lastra.png"));
    // Apri follows the names as they are.
    EXPECT_TRUE(dialog.btnApri01->isEnabled());
    EXPECT_FALSE(dialog.btnApri02->isEnabled());
    EXPECT_TRUE(dialog.btnApri03->isEnabled());
    dialog.txtDesc01->setText(QStringLiteral("  Referto del 3 marzo  "));
    dialog.txtDesc03->setText(QStringLiteral(" Lastra "));
    dialog.btnApplica->click();
    EXPECT_FALSE(dialog.isVisible());
    return dialog.result();
  });
  dialogs::openAttachments(patients, QStringLiteral("pazienti"));
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmAllegaCartella")});
  // Applica writes every slot back trimmed, including the descriptions edited with surrounding
  // blanks.
  EXPECT_EQ(labelsOf(patients), (QStringList{QStringLiteral("referto.pdf"), QStringLiteral("Referto del 3 marzo"),
                                             QString(), QStringLiteral("senza file"), QStringLiteral("lastra.png"),
                                             QStringLiteral("Lastra")}));
}

TEST_F(Attachments, EachTagWritesIntoItsOwnWindowOnly) {
  // Every caller's window is registered first, so a write that goes astray would show up in
  // another window.
  const auto& callers = dialogs::attachmentCallers();
  std::vector<QWidget*> windows;
  for (const auto& caller : callers) windows.push_back(addCaller(QString::fromLatin1(caller.instance)));
  for (std::size_t i = 0; i < callers.size(); ++i) {
    const QString tag = QString::fromLatin1(callers[i].tag);
    SCOPED_TRACE(tag.toStdString());
    // Blanks around a known tag do not matter.
    auto dialog = dialogFor(windows[i], QStringLiteral(" ") + tag + QStringLiteral("\t"));
    dialog->txtDesc02->setText(tag);
    dialog->btnApplica->click();
    EXPECT_FALSE(dialog->isVisible());
    // Windows up to i have each received their own tag in the second description, and those after
    // i are still empty.
    for (std::size_t j = 0; j < windows.size(); ++j)
      EXPECT_EQ(labelsOf(windows[j])[3], j <= i ? QString::fromLatin1(callers[j].tag) : QString()) << j;
  }
}

TEST_F(Attachments, AnUnknownTagWritesNothingAndTheDialogStaysOpenUntilAnnulla) {
  QWidget* patients = addCaller(QStringLiteral("frmPazienti"));
  // Matching is exact after trimming. A different case, an inner blank, another word or an empty
  // tag all fail to match.
  for (const QString& tag : {QStringLiteral("Pazienti"), QStringLiteral("paz ienti"), QStringLiteral("paziente"),
                             QString()}) {
    auto dialog = dialogFor(patients, tag);
    dialog->txtDesc01->setText(QStringLiteral("descrizione"));
    dialog->btnApplica->click();
    EXPECT_TRUE(dialog->isVisible());
    // Escape does not close the dialog either; only Annulla does.
    QTest::keyClick(dialog->txtDesc01, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    dialog->btnAnnulla->click();
    EXPECT_FALSE(dialog->isVisible());
  }
  EXPECT_EQ(labelsOf(patients), QStringList(6, QString()));
}

TEST_F(Attachments, AKnownTagWhoseWindowIsNotThereClosesWithoutWriting) {
  QWidget owner;
  // "farmaci" is a known tag, but no window is registered for it, so Applica closes without
  // anything to write into.
  auto dialog = dialogFor(&owner, QStringLiteral("farmaci"));
  dialog->btnApplica->click();
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(Attachments, SfogliaCopiesTheChosenFileIntoTheFolderAndTheSlotTakesItsName) {
  QWidget* suppliers = addCaller(QStringLiteral("frmFornitori"));
  const QString chosen = source(QStringLiteral("listino 2024.pdf"), "contenuto del listino");
  auto dialog = dialogFor(suppliers, QStringLiteral("fornitori"));
  // The scripted path is what the file dialog returns.
  modal.answerFile(chosen);
  dialog->btnSfoglia02->click();
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].text, QStringLiteral("Selezionare il file da allegare:"));
  EXPECT_EQ(dialog->txtFile02->text(), QStringLiteral("listino 2024.pdf"));
  EXPECT_TRUE(dialog->btnApri02->isEnabled());
  EXPECT_EQ(attached(QStringLiteral("listino 2024.pdf")), QByteArray("contenuto del listino"));
  // The source stays in place, so Sfoglia copies rather than moves.
  EXPECT_EQ(folder.read(QStringLiteral("origine/listino 2024.pdf")), QByteArray("contenuto del listino"));

  // Annulla: the copy stays, the caller's labels keep their values.
  dialog->btnAnnulla->click();
  EXPECT_EQ(labelsOf(suppliers), QStringList(6, QString()));
  EXPECT_TRUE(folder.exists(kFolder + QStringLiteral("/listino 2024.pdf")));
}

TEST_F(Attachments, CancellingTheFileDialogChangesNothing) {
  QWidget owner;
  auto dialog = dialogFor(&owner, QStringLiteral("servizi"));
  dialog->txtFile01->setText(QStringLiteral("vecchio.pdf"));
  modal.answerFile(QString());
  dialog->btnSfoglia01->click();
  EXPECT_EQ(dialog->txtFile01->text(), QStringLiteral("vecchio.pdf"));
  // A cancelled choice does not even create the folder.
  EXPECT_FALSE(folder.exists(kFolder));
}

TEST_F(Attachments, AnotherFileOfTheSameNameIsNeverReplaced) {
  // The folder is shared: "esame.pdf" may be another record's document.
  QWidget owner;
  // The folder already holds esame.pdf and "esame (2).pdf", so a different esame.pdf goes to the
  // first free number, "esame (3).pdf".
  QDir(folder.path()).mkdir(kFolder);
  folder.write(kFolder + QStringLiteral("/esame.pdf"), "vecchio");
  folder.write(kFolder + QStringLiteral("/esame (2).pdf"), "altro");
  const QString chosen = source(QStringLiteral("esame.pdf"), "nuovo");
  auto dialog = dialogFor(&owner, QStringLiteral("analisi"));
  modal.answerFile(chosen);
  dialog->btnSfoglia03->click();
  EXPECT_EQ(modal.boxTexts(), QStringList{});
  EXPECT_EQ(dialog->txtFile03->text(), QStringLiteral("esame (3).pdf"));
  EXPECT_EQ(attached(QStringLiteral("esame.pdf")), QByteArray("vecchio"));
  EXPECT_EQ(attached(QStringLiteral("esame (2).pdf")), QByteArray("altro"));
  EXPECT_EQ(attached(QStringLiteral("esame (3).pdf")), QByteArray("nuovo"));

  // The same document again is reused, not copied a second time.
  const QString same = source(QStringLiteral("esame.pdf"), "vecchio");
  modal.answerFile(same);
  dialog->btnSfoglia01->click();
  EXPECT_EQ(dialog->txtFile01->text(), QStringLiteral("esame.pdf"));
  EXPECT_EQ(folder.entries().filter(kFolder).size(), 4);
}

TEST_F(Attachments, ANameTheRecordCannotKeepIsRefused) {
  QWidget owner;
  auto dialog = dialogFor(&owner, QStringLiteral("pazienti"));
  dialog->txtFile01->setText(QStringLiteral("precedente.pdf"));
  // One name has a character the record cannot keep. The other is 250 characters long. Each is
  // refused with a message and the slot keeps its previous name.
  for (const QString& bad : {QStringLiteral("Ψ-scan.pdf"), QString(246, QLatin1Char('a')) + QStringLiteral(".pdf")}) {
    modal.clear();
    modal.answerFile(source(bad, "x"));
    dialog->btnSfoglia01->click();
    EXPECT_EQ(modal.boxTexts(), QStringList{TfrmAllegaCartella::unsuitableNameMessage()});
    EXPECT_EQ(dialog->txtFile01->text(), QStringLiteral("precedente.pdf"));
  }
  // The refusal happens before the folder is created.
  EXPECT_FALSE(folder.exists(kFolder));
  // A description cannot be typed past what the record keeps.
  dialog->txtDesc01->setFocus();
  // The description field accepts no more than kNameCapacity characters, however many are typed.
  QTest::keyClicks(dialog->txtDesc01, QString(260, QLatin1Char('d')));
  EXPECT_EQ(dialog->txtDesc01->text().size(), TfrmAllegaCartella::kNameCapacity);
}

TEST_F(Attachments, AFileChosenInsideTheFolderIsNotCopiedOntoItself) {
  QWidget owner;
  QDir(folder.path()).mkdir(kFolder);
  folder.write(kFolder + QStringLiteral("/gia_allegato.pdf"), "contenuto");
  auto dialog = dialogFor(&owner, QStringLiteral("referti"));
  modal.answerFile(folder.path(kFolder + QStringLiteral("/gia_allegato.pdf")));
  // A Yes is scripted, but the empty box list shows that no question is asked: a file already in
  // the folder is named as it is, without copying.
  modal.answerBoxes({platform::Answer::Yes});
  dialog->btnSfoglia01->click();
  EXPECT_EQ(dialog->txtFile01->text(), QStringLiteral("gia_allegato.pdf"));
  EXPECT_EQ(attached(QStringLiteral("gia_allegato.pdf")), QByteArray("contenuto"));
  EXPECT_EQ(modal.boxTexts(), QStringList{});
}

TEST_F(Attachments, AFolderThatCannotBeMadeIsReportedAndTheSlotKeepsItsName) {
  QWidget owner;
  // A plain file with the folder's name makes creating the folder fail.
  folder.write(kFolder, "un file al posto della cartella");
  const QString chosen = source(QStringLiteral("nuovo.pdf"), "x");
  auto dialog = dialogFor(&owner, QStringLiteral("pazienti"));
  dialog->txtFile01->setText(QStringLiteral("precedente.pdf"));
  modal.answerFile(chosen);
  dialog->btnSfoglia01->click();
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmAllegaCartella::folderFailedMessage()});
  EXPECT_EQ(modal.asked().back().kind, platform::BoxKind::Warning);
  EXPECT_EQ(dialog->txtFile01->text(), QStringLiteral("precedente.pdf"));
  // After the warning the dialog stays open.
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(Attachments, AFailedCopyIsReportedTheSlotKeepsItsNameAndTheFileInTheFolderStays) {
  QWidget owner;
  QDir(folder.path()).mkdir(kFolder);
  // The folder holds a file named "cartella", and the chosen source is a directory of that name.
  folder.write(kFolder + QStringLiteral("/cartella"), "usato da un'altra scheda");
  // A source that cannot be read as a file: a folder of the same name.
  QDir(folder.path()).mkpath(QStringLiteral("origine/cartella"));
  auto dialog = dialogFor(&owner, QStringLiteral("prescrizioni"));
  modal.answerFile(folder.path(QStringLiteral("origine/cartella")));
  dialog->btnSfoglia02->click();
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmAllegaCartella::copyFailedMessage()});
  EXPECT_EQ(dialog->txtFile02->text(), QString());
  EXPECT_FALSE(dialog->btnApri02->isEnabled());
  // The failed copy leaves the existing file of the same name untouched, and the slot stays empty.
  EXPECT_EQ(attached(QStringLiteral("cartella")), QByteArray("usato da un'altra scheda"));

  // A chosen file that is gone by the time it is copied.
  modal.clear();
  dialog->txtFile02->setText(QStringLiteral("prima.pdf"));
  // The path is never created, so the copy fails with the same message, the slot keeps "prima.pdf"
  // and nothing is left in the folder.
  modal.answerFile(folder.path(QStringLiteral("origine/sparito.pdf")));
  dialog->btnSfoglia02->click();
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmAllegaCartella::copyFailedMessage()});
  EXPECT_EQ(dialog->txtFile02->text(), QStringLiteral("prima.pdf"));
  EXPECT_FALSE(folder.exists(kFolder + QStringLiteral("/sparito.pdf")));
}

TEST_F(Attachments, TheSameFileInTwoSlotsIsCopiedOnceAndNamedTwice) {
  QWidget owner;
  const QString chosen = source(QStringLiteral("doppio.txt"), "uno");
  auto dialog = dialogFor(&owner, QStringLiteral("servizi"));
  modal.answerFile(chosen);
  dialog->btnSfoglia01->click();
  modal.answerFile(chosen);
  dialog->btnSfoglia02->click();
  EXPECT_EQ(modal.boxTexts(), QStringList{});
  EXPECT_EQ(dialog->txtFile01->text(), QStringLiteral("doppio.txt"));
  EXPECT_EQ(dialog->txtFile02->text(), QStringLiteral("doppio.txt"));
  // The second choice reuses the first copy. The folder holds only itself and one file.
  EXPECT_EQ(folder.entries().filter(kFolder), (QStringList{kFolder, kFolder + QStringLiteral("/doppio.txt")}));
}

TEST_F(Attachments, ApriOpensTheCopyInTheFolderAndTheEraserEmptiesOnlyTheName) {
  QWidget owner;
  auto dialog = dialogFor(&owner, QStringLiteral("pazienti"));
  dialog->txtFile01->setText(QStringLiteral("  esito esame.pdf "));
  dialog->txtDesc01->setText(QStringLiteral("Esito"));
  dialog->btnApri01->click();
  // The trimmed name is appended to attachmentFolder() and the whole path is quoted.
  // attachmentFolder() therefore ends with its separator.
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + dialogs::attachmentFolder() + QStringLiteral("esito esame.pdf\"")});
  EXPECT_TRUE(dialogs::attachmentFolder().startsWith(folder.path()));

  // The eraser clears only the file name, and Apri follows it. A name of blanks alone also leaves
  // Apri disabled.
  dialog->imgCancella01->click();
  EXPECT_EQ(dialog->txtFile01->text(), QString());
  EXPECT_EQ(dialog->txtDesc01->text(), QStringLiteral("Esito"));
  EXPECT_FALSE(dialog->btnApri01->isEnabled());
  dialog->txtFile01->setText(QStringLiteral("   "));
  EXPECT_FALSE(dialog->btnApri01->isEnabled());
}

TEST_F(Attachments, EnterInADescriptionPressesNoButtonAndEnterOnAButtonPressesIt) {
  QWidget* prescriptions = addCaller(QStringLiteral("frmPrescrizioni"));
  auto dialog = dialogFor(prescriptions, QStringLiteral("prescrizioni"));
  dialog->activateWindow();
  // The dialog is made the active window so the key presses reach it.
  QApplication::setActiveWindow(dialog.get());
  dialog->txtDesc01->setFocus();
  QTest::keyClicks(dialog->txtDesc01, QStringLiteral("ricetta"));
  QTest::keyClick(dialog->txtDesc01, Qt::Key_Return);
  QTest::keyClick(dialog->txtDesc01, Qt::Key_Enter);
  // Return and Enter in a description trigger no button: nothing is asked and the dialog stays
  // open.
  EXPECT_TRUE(modal.asked().empty());
  EXPECT_TRUE(dialog->isVisible());
  dialog->btnApplica->setFocus();
  // Return on the focused Applica presses it, and the description typed earlier is written to the
  // caller's second label.
  QTest::keyClick(dialog->btnApplica, Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(labelsOf(prescriptions)[1], QStringLiteral("ricetta"));
}

TEST_F(Attachments, LayoutNamesAndFocusOrder) {
  QWidget owner;
  TfrmAllegaCartella dialog(&owner);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Allega file"));
  EXPECT_TRUE(dialog.txtFile01->isReadOnly());
  EXPECT_FALSE(dialog.btnApri01->isEnabled());
  EXPECT_EQ(dialog.txtFile02->accessibleName(), QStringLiteral("Nome 2° file allegato"));
  EXPECT_EQ(dialog.txtDesc03->accessibleName(), QStringLiteral("Descrizione 3° file allegato"));
  const QList<QWidget*> order = {dialog.txtFile01, dialog.btnSfoglia01, dialog.btnApri01, dialog.txtDesc01,
                                 dialog.txtFile02, dialog.btnSfoglia02, dialog.btnApri02, dialog.txtDesc02,
                                 dialog.txtFile03, dialog.btnSfoglia03, dialog.btnApri03, dialog.txtDesc03,
                                 dialog.btnApplica, dialog.btnAnnulla};
  // The next control that Tab can reach.
  auto nextTabStop = [](QWidget* w) {
    // Moves along the focus chain, skipping widgets that do not take Tab focus.
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  // Each slot's controls run file, Sfoglia, Apri, description, and the order ends with Applica
  // then Annulla.
  for (int i = 0; i + 1 < order.size(); ++i)
    EXPECT_EQ(nextTabStop(order[i]), order[i + 1]) << order[i]->objectName().toStdString();
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    // Every widget that can take focus, and every button, must have an accessible name.
    if (w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(w)) {
      EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
  }
}

}  // namespace
