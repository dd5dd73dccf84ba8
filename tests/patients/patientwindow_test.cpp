/*
 * Drives the patient archive window end to end through its buttons, keys and mouse. Cases cover
 * saving, browsing, duplicating, attachments, field rules, focus rings, the service pager, status
 * hints and closing. The PatientWindow fixture opens the start menu and the patient window. It
 * writes records straight into Pazienti.pro so browsing has data without going through the form.
 * Each test then checks the boxes recorded by modal, the bytes of the archive and settings file,
 * and the position label. The position label is empty for a card that is not in the archive and
 * holds the 1-based record number otherwise.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/inifile.h"
#include "common/recordarchive.h"
#include "common/recordlayout.h"
#include "patients/patientbindings.h"
#include "patients/tfrmpazienti.h"
#include "platform/input.h"
#include "dialogs/tfrmallegacartella.h"
#include "shell/tfrmavvio.h"
#include "dialogs/tfrmguida.h"
#include "tests/support/cardcommands.h"
#include "tests/support/records.h"
#include "tests/support/shellfixture.h"

namespace {

using platform::BoxKind;

// Both windows are registered before the startup call, so closing the patient window has a menu to
// return to.
class PatientWindow : public testing_support::RegistryTest {
protected:
  PatientWindow() {
    menu = add<TfrmAvvio>();
    w = add<TfrmPazienti>();
    platform::showStartupWindow(QStringLiteral("frmPazienti"));
  }

  // Looks edits up by object name through the window's own field(), the same names controlNameOf
  // produces.
  QLineEdit* edit(const QString& name) { return w->field(name); }
  void click(const char* button) {
    // Finds any button child by object name, so toolbar commands and section buttons are clicked
    // in the same way.
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // Empty means the card has no place in the archive. A number is the card's 1-based record in
  // Pazienti.pro.
  QString position() const { return w->lblPosizione->text(); }
  QString archive() const { return folder.path(QStringLiteral("Pazienti.pro")); }
  QByteArray archiveBytes() const { return folder.read(QStringLiteral("Pazienti.pro")); }

  // Writes records straight into the archive: surname and name of each.
  void storeRecords(const QStringList& surnames) {
    std::vector<testing_support::NamedFields> records;
    for (const QString& surname : surnames)
      records.push_back({{QStringLiteral("Cognome"), surname}, {QStringLiteral("Nome"), QStringLiteral("Nome di ") + surname}});
    testing_support::storeRecords(archive(), patients::patientLayout(), records);
  }

  TfrmAvvio* menu;
  TfrmPazienti* w;
};

TEST_F(PatientWindow, OpensOnAnEmptyNewCardWithTheRememberedDataController) {
  // The window is hidden and shown again, so it reads the settings file written on the next line.
  w->hide();
  folder.write(QStringLiteral("Velkaro.ini"), "[Modulo Privacy]\r\nTitolare=Dott. Verdi\r\n");
  platform::showStartupWindow(QStringLiteral("frmPazienti"));
  EXPECT_EQ(edit(QStringLiteral("txtPrivacy"))->text(), QStringLiteral("Dott. Verdi"));
  EXPECT_TRUE(position().isEmpty());
  EXPECT_EQ(w->currentSection(), 1);
  EXPECT_EQ(w->lblPagPrest->text(), QStringLiteral("pag. 1 / 6"));
  // Amount fields on a new card start at "0,00" rather than empty, both on the last service and
  // among the costs.
  EXPECT_EQ(edit(QStringLiteral("txtImpPrest96"))->text(), QStringLiteral("0,00"));
  EXPECT_EQ(edit(QStringLiteral("txtCosto18"))->text(), QStringLiteral("0,00"));
  EXPECT_EQ(w->focusWidget(), edit(QStringLiteral("txtCognome")));
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velkaro 3.0 - Archivio Pazienti"));
}

TEST_F(PatientWindow, SavingANewCardAppendsItAndASecondSaveUpdatesIt) {
  // The surname is typed with blanks around it. The stored bytes below show it is trimmed before
  // saving.
  type(edit(QStringLiteral("txtCognome")), QStringLiteral("  Rossi "));
  type(edit(QStringLiteral("txtNome")), QStringLiteral("Mario"));
  edit(QStringLiteral("txtTipoPrest96"))->setText(QStringLiteral("Visita"));
  edit(QStringLiteral("txtRaccomandazioni"))->setText(QStringLiteral("Riposo"));
  click("cmdSalva");
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmPazienti::appendedMessage()});
  EXPECT_EQ(position(), QStringLiteral("1"));
  QByteArray bytes = archiveBytes();
  ASSERT_EQ(bytes.size(), patients::kPatientRecordSize);
  // Each text is stored as a length byte followed by its characters. "\x05Rossi" is 5 then the
  // five letters, and Nome starts at byte 51, right after the surname's slot.
  EXPECT_EQ(bytes.left(6), QByteArray("\x05Rossi", 6));
  EXPECT_EQ(bytes.mid(51, 6), QByteArray("\x05Mario", 6));
  // Service 96 sits 95 strides of 251 bytes after the first service's offset 8283, that is at byte
  // 32128.
  EXPECT_EQ(bytes.mid(8283 + 251 * 95, 7), QByteArray("\x06Visita", 7));
  // No field here was typed as "0,00", so this shows an untouched amount field stored with its
  // default text, not empty.
  EXPECT_EQ(bytes.mid(32379, 5), QByteArray("\x04" "0,00", 5));
  EXPECT_EQ(bytes.mid(44263, 7), QByteArray("\x06Riposo", 7));

  edit(QStringLiteral("txtNome"))->setText(QStringLiteral("Maria"));
  // With the position now "1", Save rewrites record 1 in place. The file stays one record long and
  // only Nome changes.
  click("cmdSalva");
  EXPECT_EQ(modal.boxTexts().last(), TfrmPazienti::updatedMessage());
  EXPECT_EQ(position(), QStringLiteral("1"));
  bytes = archiveBytes();
  ASSERT_EQ(bytes.size(), patients::kPatientRecordSize);
  EXPECT_EQ(bytes.mid(51, 6), QByteArray("\x05Maria", 6));
}

TEST_F(PatientWindow, ABlankSurnameIsRefusedBeforeTheArchiveIsTouched) {
  // Moving to section 4 and paging forward first lets the test show that the refusal resets both
  // the section and the pager.
  w->chooseSection(4);
  w->btnAvantiPrestClick();
  // Three blanks trim to nothing, so they count as a blank surname.
  type(edit(QStringLiteral("txtCognome")), QStringLiteral("   "));
  w->chooseSection(2);
  click("cmdSalva");
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].kind, BoxKind::Warning);
  EXPECT_EQ(modal.asked()[0].text, TfrmPazienti::surnameWarning());
  EXPECT_EQ(w->currentSection(), 1);
  EXPECT_EQ(w->lblPagPrest->text(), QStringLiteral("pag. 1 / 6"));
  EXPECT_EQ(w->focusWidget(), edit(QStringLiteral("txtCognome")));
  // The warning comes before any file access, so the archive is not even created.
  EXPECT_FALSE(folder.exists(QStringLiteral("Pazienti.pro")));
}

TEST_F(PatientWindow, NewEmptiesEverythingButTheDataController) {
  storeRecords({QStringLiteral("Bianchi")});
  click("cmdPrimo");
  // Each kind of control is dirtied: combo, data controller, amount, attachment label and section
  // choice.
  w->txtProvNasc->setEditText(QStringLiteral("RM"));
  edit(QStringLiteral("txtPrivacy"))->setText(QStringLiteral("Dott. Neri"));
  edit(QStringLiteral("txtCosto03"))->setText(QStringLiteral("12,50"));
  w->findChild<QLabel*>(QStringLiteral("lblFile02"))->setText(QStringLiteral("referto.pdf"));
  w->chooseSection(5);
  click("cmdNuovo");
  const common::RecordValues values = w->storeForm();
  const auto& fields = patients::patientLayout().fields();
  // After New, the expected value is empty for every field except the kept data controller and the
  // "0,00" amounts.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const QString& name = fields[i].name;
    QString expected;
    if (name == QLatin1String("Privacy")) expected = QStringLiteral("Dott. Neri");
    else if (name.startsWith(QLatin1String("Costo")) || name.startsWith(QLatin1String("ImpPrest"))) expected = QStringLiteral("0,00");
    EXPECT_EQ(values[i], expected) << name.toStdString();
  }
  EXPECT_TRUE(position().isEmpty());
  EXPECT_EQ(w->currentSection(), 1);
  // Index -1 means the province combo has no item selected, not merely an empty text.
  EXPECT_EQ(w->txtProvNasc->currentIndex(), -1);
  // Section titles drop the "- surname name" tail a loaded card adds.
  for (int k = 0; k < TfrmPazienti::kSections; ++k) EXPECT_EQ(w->lblTitoloSez[k]->text(), TfrmPazienti::sectionTitles()[k]);
  // New writes nothing: the archive is either absent or still the one record storeRecords wrote.
  EXPECT_FALSE(folder.exists(QStringLiteral("Pazienti.pro")) && archiveBytes().size() != patients::kPatientRecordSize);
}

TEST_F(PatientWindow, DuplicateTurnsTheStoredCardIntoANewOneWithoutItsServices) {
  // With no stored card (empty position), Duplicate only reports and changes nothing.
  click("cmdDuplica");
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmPazienti::duplicateNotStoredMessage()});
  modal.clear();

  storeRecords({QStringLiteral("Bianchi")});
  click("cmdPrimo");
  edit(QStringLiteral("txtTipoPrest01"))->setText(QStringLiteral("Visita"));
  edit(QStringLiteral("txtTerapia01"))->setText(QStringLiteral("Antibiotico"));
  w->findChild<QLabel*>(QStringLiteral("lblFile01"))->setText(QStringLiteral("lastra.jpg"));
  w->chooseSection(4);
  // Three Avanti clicks from page 1 leave the pager on page 4. The duplicate keeps that page while
  // the section goes back to 1.
  w->btnAvantiPrestClick();
  w->btnAvantiPrestClick();
  w->btnAvantiPrestClick();
  click("cmdDuplica");
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmPazienti::duplicatedMessage()});
  EXPECT_TRUE(position().isEmpty());
  // The copy loses its services (types emptied, amounts back to "0,00") and its attachments, but
  // keeps therapies and the personal data.
  EXPECT_TRUE(edit(QStringLiteral("txtTipoPrest01"))->text().isEmpty());
  EXPECT_EQ(edit(QStringLiteral("txtImpPrest01"))->text(), QStringLiteral("0,00"));
  EXPECT_EQ(edit(QStringLiteral("txtTerapia01"))->text(), QStringLiteral("Antibiotico"));
  EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("lblFile01"))->text().isEmpty());
  EXPECT_EQ(w->currentSection(), 1);
  EXPECT_EQ(w->lblPagPrest->text(), QStringLiteral("pag. 4 / 6"));
  EXPECT_EQ(edit(QStringLiteral("txtCognome"))->text(), QStringLiteral("Bianchi"));

  // The duplicate has an empty position, so Save appends it as record 2 instead of overwriting
  // record 1.
  click("cmdSalva");
  EXPECT_EQ(position(), QStringLiteral("2"));
  EXPECT_EQ(archiveBytes().size(), 2 * patients::kPatientRecordSize);
}

TEST_F(PatientWindow, ADuplicateWhoseArchiveFailsChangesNothing) {
  storeRecords({QStringLiteral("Bianchi")});
  click("cmdPrimo");
  edit(QStringLiteral("txtTipoPrest01"))->setText(QStringLiteral("Visita"));
  w->findChild<QLabel*>(QStringLiteral("lblFile01"))->setText(QStringLiteral("lastra.jpg"));
  QFile::remove(archive());
  // A directory at the archive's path makes opening it fail.
  QDir().mkdir(archive());  // a folder where the archive should be
  click("cmdDuplica");
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].kind, BoxKind::Error);
  EXPECT_EQ(modal.asked()[0].text, common::archiveErrorMessage());
  // The archive is checked before the card is cleared, so after the error the position, services
  // and attachment are all as before.
  EXPECT_EQ(position(), QStringLiteral("1"));
  EXPECT_EQ(edit(QStringLiteral("txtTipoPrest01"))->text(), QStringLiteral("Visita"));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblFile01"))->text(), QStringLiteral("lastra.jpg"));
}

TEST_F(PatientWindow, BrowsingFollowsThePositionRules) {
  storeRecords({QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre")});
  // Each case gives the start position, the button, the surname expected on the card and the
  // position afterwards. From an empty position, Primo, Indietro and Avanti all load record 1. At
  // either end, the button that would go past keeps the card and the position.
  const testing_support::BrowseCase cases[] = {
      {"", "cmdPrimo", "Uno", "1"},     {"", "cmdIndietro", "Uno", "1"},  {"", "cmdAvanti", "Uno", "1"},
      {"", "cmdUltimo", "Tre", "3"},    {"1", "cmdIndietro", "", "1"},    {"1", "cmdAvanti", "Due", "2"},
      {"2", "cmdIndietro", "Uno", "1"}, {"2", "cmdAvanti", "Tre", "3"},   {"3", "cmdAvanti", "", "3"},
      {"3", "cmdIndietro", "Due", "2"}, {"3", "cmdPrimo", "Uno", "1"},    {"1", "cmdUltimo", "Tre", "3"},
  };
  for (const testing_support::BrowseCase& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.button);
    const testing_support::BrowseRun run = testing_support::runBrowse(
        *w, edit(QStringLiteral("txtCognome")), QString::fromLatin1(c.start), [&] { click(c.button); });
    // An empty expected surname means nothing was loaded, so the card still shows the "digitato"
    // the helper put in beforehand.
    const QString expected = *c.shown ? QString::fromLatin1(c.shown) : QStringLiteral("digitato");
    EXPECT_EQ(run.shown, expected);
    EXPECT_EQ(run.position, QString::fromLatin1(c.after));
  }
  EXPECT_TRUE(modal.asked().empty());
  // The last case loaded record 3, so the first title carries its surname and the name
  // storeRecords gave it.
  EXPECT_EQ(w->lblTitoloSez[0]->text(), QStringLiteral("INFORMAZIONI ANAGRAFICHE - Tre Nome di Tre"));
}

TEST_F(PatientWindow, AnEmptyArchiveIsReportedAndCreated) {
  for (const char* button : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
    SCOPED_TRACE(button);
    modal.clear();
    // With no archive file, every browse button shows an information box and leaves the position
    // empty.
    click(button);
    EXPECT_EQ(modal.boxTexts(), QStringList{TfrmPazienti::emptyArchiveMessage()});
    EXPECT_EQ(modal.asked()[0].kind, BoxKind::Information);
    EXPECT_TRUE(position().isEmpty());
  }
  // Browsing an empty archive leaves the archive file created.
  EXPECT_TRUE(folder.exists(QStringLiteral("Pazienti.pro")));
}

TEST_F(PatientWindow, AFailedBrowseLeavesThePositionAndTheCard) {
  storeRecords({QStringLiteral("Uno")});
  QFile::remove(archive());
  QDir().mkdir(archive());
  edit(QStringLiteral("txtCognome"))->setText(QStringLiteral("Nuovo"));
  click("cmdAvanti");
  EXPECT_EQ(modal.boxTexts(), QStringList{common::archiveErrorMessage()});
  // The typed surname also stays, so after a failed read the card is unchanged and still savable.
  EXPECT_TRUE(position().isEmpty());  // not "0": the card can still be saved as new
  EXPECT_EQ(edit(QStringLiteral("txtCognome"))->text(), QStringLiteral("Nuovo"));
}

TEST_F(PatientWindow, ACardWhosePlaceWasCutFromTheArchiveIsNotWrittenPastTheEnd) {
  storeRecords({QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre")});
  click("cmdUltimo");
  QFile file(archive());
  // Truncating the file to two records leaves the loaded card at position 3 pointing past the end.
  ASSERT_TRUE(file.resize(2 * patients::kPatientRecordSize));
  const QByteArray before = archiveBytes();
  click("cmdSalva");
  EXPECT_EQ(modal.boxTexts(), QStringList{common::archiveErrorMessage()});
  // Save refuses with the archive error instead of writing record 3, so the file bytes and the
  // position are unchanged.
  EXPECT_EQ(archiveBytes(), before);
  EXPECT_EQ(position(), QStringLiteral("3"));
}

TEST_F(PatientWindow, TitlesCarryTheSurnameAndNameAsTyped) {
  type(edit(QStringLiteral("txtCognome")), QStringLiteral("Rossi"));
  // The title is surname, a blank, then name, so the blank is there even while the name is still
  // empty.
  EXPECT_EQ(w->lblTitoloSez[0]->text(), QStringLiteral("INFORMAZIONI ANAGRAFICHE - Rossi "));
  type(edit(QStringLiteral("txtNome")), QStringLiteral("Mario"));
  EXPECT_EQ(w->lblTitoloSez[5]->text(), QStringLiteral("CARTELLA CLINICA - Rossi Mario"));
}

TEST_F(PatientWindow, FieldRulesWhileTyping) {
  QLineEdit* province = w->txtProvNasc->lineEdit();
  w->txtProvNasc->setFocus();
  // Typed keys pass through the window's key handling. Letters are uppercased and the third is
  // dropped, so "rmx" becomes "RM".
  testing_support::typeKeys(province, QStringLiteral("rmx"));
  EXPECT_EQ(w->txtProvNasc->currentText(), QStringLiteral("RM"));
  type(edit(QStringLiteral("txtCodFisc")), QStringLiteral(" rssmrè"));
  // Leading blanks are dropped and ASCII letters uppercased, while "è" stays as typed.
  EXPECT_EQ(edit(QStringLiteral("txtCodFisc"))->text(), QStringLiteral("RSSMRè"));
  type(edit(QStringLiteral("txtIva")), QStringLiteral("12a 3,-4567890123"));
  // Only digits are kept, and at most eleven: "12a 3,-4567890123" has the digits 1234567890123,
  // cut to 12345678901.
  EXPECT_EQ(edit(QStringLiteral("txtIva"))->text(), QStringLiteral("12345678901"));
  type(edit(QStringLiteral("txtEmail")), QStringLiteral(" Mario@Posta.it "));
  // The e-mail is trimmed, but its letter case is kept.
  EXPECT_EQ(edit(QStringLiteral("txtEmail"))->text(), QStringLiteral("Mario@Posta.it"));
  EXPECT_EQ(edit(QStringLiteral("txtSesso"))->maxLength(), 1);
  EXPECT_EQ(edit(QStringLiteral("txtDataPrest50"))->maxLength(), 10);
  EXPECT_EQ(edit(QStringLiteral("txtOraPrest50"))->maxLength(), 5);
}

TEST_F(PatientWindow, EnterRingsCloseEachSection) {
  struct Ring {
    const char* from;
    const char* to;
  };
  // Return moves the focus on within the section and wraps around. The last field of section 1
  // goes back to the surname, and txtDataPrest05 keeps the focus.
  for (const Ring& r : {Ring{"txtPrivacy", "txtCognome"}, Ring{"txtCognome", "txtNome"}, Ring{"txtRaccomandazioni", "txtPeso"},
                        Ring{"txtDente32", "txtDente01"}, Ring{"txtDataPrest05", "txtDataPrest05"}}) {
    SCOPED_TRACE(r.from);
    QLineEdit* from = edit(QString::fromLatin1(r.from));
    // The section is picked from the field name, so the field is on screen before it takes focus.
    w->chooseSection(from->objectName().startsWith(QLatin1String("txtDente")) ? 3
                     : from->objectName().startsWith(QLatin1String("txtDataPrest")) ? 4
                     : from->objectName() == QLatin1String("txtRaccomandazioni") ? 2 : 1);
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), edit(QString::fromLatin1(r.to)));
  }
  EXPECT_TRUE(modal.asked().empty());
}

TEST_F(PatientWindow, ThePagerStopsAtBothEndsAndTheTabReopensPageOne) {
  w->chooseSection(4);
  // Indietro on page 1 does nothing.
  w->btnIndietroPrestClick();
  EXPECT_EQ(w->lblPagPrest->text(), QStringLiteral("pag. 1 / 6"));
  // Seven clicks from page 1 would reach page 8, but the pager stops at 6.
  for (int i = 0; i < 7; ++i) w->btnAvantiPrestClick();
  EXPECT_EQ(w->lblPagPrest->text(), QStringLiteral("pag. 6 / 6"));
  EXPECT_EQ(w->currentServicePage(), 6);
  w->chooseSection(2);
  // Coming back to section 4 resets the pager to page 1 and focuses its first date field.
  w->chooseSection(4);
  EXPECT_EQ(w->currentServicePage(), 1);
  EXPECT_EQ(w->focusWidget(), edit(QStringLiteral("txtDataPrest01")));
}

TEST_F(PatientWindow, ClosingStoresTheDataControllerAndReturnsToTheMenu) {
  edit(QStringLiteral("txtPrivacy"))->setText(QStringLiteral("  Dott.ssa Gialli "));
  click("cmdEsci");
  EXPECT_TRUE(menu->isVisible());
  EXPECT_FALSE(w->isVisible());
  // The data controller is saved trimmed under [Modulo Privacy] Titolare when the window closes.
  EXPECT_EQ(common::IniFile(folder.path(QStringLiteral("Velkaro.ini"))).readString(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare")),
            QStringLiteral("Dott.ssa Gialli"));
}

TEST_F(PatientWindow, AFailedSettingsWriteAtCloseIsReportedAndTheMenuStillReturns) {
  // A directory at the settings path makes the write fail.
  QDir().mkdir(folder.path(QStringLiteral("Velkaro.ini")));  // cannot be written as a file
  w->close();
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmPazienti::settingsFailureMessage()});
  // The failure is reported, but the window still closes and the menu comes back.
  EXPECT_TRUE(menu->isVisible());
  EXPECT_FALSE(w->isVisible());
}

TEST_F(PatientWindow, ThePatientFolderIsMadeOnlyForAStoredCard) {
  // With an empty position there is no record number to name the folder after, so nothing is
  // opened.
  click("btnCartella");
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmPazienti::patientFolderWarning()});
  EXPECT_TRUE(modal.opened().isEmpty());

  w->lblPosizione->setText(QStringLiteral("12"));
  // icoCartella does the same as btnCartella. The folder is named after the position and opened
  // with its path in double quotes.
  click("icoCartella");
  EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("Paziente_12"))).isDir());
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + folder.path(QStringLiteral("Paziente_12")) + QLatin1Char('"')});

  // A plain file already using the name stops the folder from being made, and the failure is
  // reported.
  folder.write(QStringLiteral("Paziente_13"), "not a folder");
  w->lblPosizione->setText(QStringLiteral("13"));
  modal.clear();
  click("btnCartella");
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmPazienti::folderFailureMessage()});
  EXPECT_TRUE(modal.opened().isEmpty());
}

TEST_F(PatientWindow, CheckButtonsHandTheTrimmedFieldToTheirDialog) {
  // Eleven digits in the fiscal code field, after trimming, open the VAT number check instead of
  // the fiscal code check. Any other text, even empty, opens the fiscal code check.
  const testing_support::CheckButtonCase checks[] = {
      {"txtCodFisc", " 12345678901 ", "btnCodFisc", "TfrmPartitaIva"},
      {"txtCodFisc", "RSSMRA80A01H501U", "btnCodFisc", "TfrmCodFisc"},
      {"txtCodFisc", "", "btnCodFisc", "TfrmCodFisc"},
      {"txtIva", "01234567890", "btnIva", "TfrmPartitaIva"},
      {"txtIban", "IT60X0542811101000000123456", "btnIvaMan", "TfrmIban"},
      {"txtCarta", "4111111111111111", "btnCarta", "TfrmCarta"},
  };
  for (const testing_support::CheckButtonCase& c : checks) {
    SCOPED_TRACE(c.button);
    const testing_support::CheckButtonRun run = testing_support::runCheckButton(
        modal, *w, edit(QString::fromLatin1(c.field)), QString::fromLatin1(c.text), [&] { click(c.button); });
    EXPECT_EQ(run.dialogsShown, QStringList{QString::fromLatin1(c.dialog)});
    EXPECT_EQ(run.entry, QString::fromLatin1(c.text).trimmed());
    // The dialog gets the trimmed text, but the field itself is left exactly as it was.
    EXPECT_EQ(run.after, run.before);
  }
}

TEST_F(PatientWindow, AttachedFilesReachTheCardAndItsRecord) {
  const QString source = folder.path(QStringLiteral("esterno.txt"));
  folder.write(QStringLiteral("esterno.txt"), "referto");
  // The dialog is shown the description trimmed, as seenDescription proves.
  w->findChild<QLabel*>(QStringLiteral("lblDesc02"))->setText(QStringLiteral("  vecchia  "));
  QString seenDescription;
  modal.answerFile(source);
  modal.onDialog([&](QDialog& d) {
    auto& dialog = static_cast<TfrmAllegaCartella&>(d);
    seenDescription = dialog.txtDesc02->text();
    // Browsing answers with the file given to answerFile and copies it into Documenti_Allegati.
    QTest::mouseClick(dialog.btnSfoglia01, Qt::LeftButton);
    dialog.txtDesc01->setText(QStringLiteral("Esame del sangue"));
    QTest::mouseClick(dialog.btnApplica, Qt::LeftButton);
    return d.result();
  });
  click("cmdFile");
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmAllegaCartella")});
  EXPECT_EQ(seenDescription, QStringLiteral("vecchia"));
  // The card shows only the file name, not the full source path.
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblFile01"))->text(), QStringLiteral("esterno.txt"));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblDesc01"))->text(), QStringLiteral("Esame del sangue"));
  EXPECT_EQ(folder.read(QStringLiteral("Documenti_Allegati/esterno.txt")), QByteArray("referto"));

  type(edit(QStringLiteral("txtCognome")), QStringLiteral("Rossi"));
  click("cmdSalva");
  // The first record is decoded by layout so the attachment fields can be read by name, not by
  // offset.
  const common::RecordValues stored =
      common::decodeRecord(patients::patientLayout(), archiveBytes().left(patients::kPatientRecordSize));
  EXPECT_EQ(stored[patients::patientLayout().indexOf(QStringLiteral("File01"))], QStringLiteral("esterno.txt"));
  EXPECT_EQ(stored[patients::patientLayout().indexOf(QStringLiteral("Desc01"))], QStringLiteral("Esame del sangue"));
}

TEST_F(PatientWindow, EmailAndHelp) {
  edit(QStringLiteral("txtEmail"))->setText(QStringLiteral("mario@posta.example"));
  click("btnEmail");
  edit(QStringLiteral("txtEmail"))->setText(QStringLiteral("a b\"@x.example"));
  click("btnEmail");
  // The address goes into a mailto link with a blank encoded as %20 and a double quote as %22.
  EXPECT_EQ(modal.opened(), (QStringList{QStringLiteral("mailto:mario@posta.example"), QStringLiteral("mailto:a%20b%22@x.example")}));
  QString title;
  int paragraphs = 0;
  modal.onDialog([&](QDialog& d) {
    title = static_cast<TfrmGuida&>(d).lblTitolo->text();
    // The help window separates paragraphs with one empty line, so splitting on "\n\n" counts
    // them.
    paragraphs = static_cast<TfrmGuida&>(d).txtGuida->toPlainText().split(QStringLiteral("\n\n")).size();
    return int(QDialog::Accepted);
  });
  click("cmdGuida");
  EXPECT_EQ(title, QStringLiteral("Applicazione Archivio Pazienti."));
  EXPECT_EQ(paragraphs, 17);
}

TEST_F(PatientWindow, StatusHintsFollowTheMouse) {
  auto* save = w->toolbarButton(QStringLiteral("cmdSalva"));
  QTest::mouseMove(save);
  QEvent enter(QEvent::Enter);
  // QTest::mouseMove alone may not deliver an Enter event, so one is sent by hand.
  QApplication::sendEvent(save, &enter);
  EXPECT_EQ(w->panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
  QApplication::sendEvent(edit(QStringLiteral("txtNome")), &enter);
  // Entering a field that has no hint of its own leaves the last hint in place.
  EXPECT_EQ(w->panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
  QApplication::sendEvent(w->panSezione[0], &enter);
  // Entering the section panel clears the hint.
  EXPECT_TRUE(w->panInfo->text().isEmpty());
}

// The mouse over the margins a field's highlight leaves around it, the highlight hidden or
// shown, leaves the status text as the field itself does; the section's background empties it.
TEST_F(PatientWindow, AFieldsHighlightMarginsKeepTheStatusText) {
  QLineEdit* name = edit(QStringLiteral("txtNome"));
  auto* highlight = w->findChild<QWidget*>(QStringLiteral("effNome"));
  ASSERT_TRUE(highlight);
  QWidget* section = w->panSezione[0];
  // (-1, -1) marks "not found yet" and ends the outer loop once a free point is found.
  QPoint background(-1, -1);
  // Scans row by row for the first point of the section not covered by any child, to use as bare
  // background.
  for (int y = 0; y < section->height() && background.y() < 0; ++y)
    for (int x = 0; x < section->width(); ++x)
      if (!section->childAt(x, y)) {
        background = QPoint(x, y);
        break;
      }
  ASSERT_GE(background.x(), 0);
  const auto moveOver = [this](QWidget* target, QPoint local) {
    // Moving through the window handle with window coordinates makes Qt deliver real enter and
    // leave events to whatever lies under the point.
    QTest::mouseMove(w->windowHandle(), target->mapTo(w, local));
  };
  // The mouse comes into the window first.
  moveOver(section, background);
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "highlight shown" : "highlight hidden");
    if (shown)
      name->setFocus(Qt::OtherFocusReason);
    else
      edit(QStringLiteral("txtCognome"))->setFocus(Qt::OtherFocusReason);
    // The highlight follows the focus: it is shown only while the name field has it.
    ASSERT_EQ(highlight->isVisible(), shown);
    moveOver(name, name->rect().center());
    // A marker text shows whether any later move changes the status line.
    w->panInfo->setText(QStringLiteral("Pronto"));
    // The highlight's top, right and bottom edges, outside the field.
    for (QPoint edge : {QPoint(highlight->width() / 2, 1), QPoint(highlight->width() - 2, highlight->height() / 2),
                        QPoint(highlight->width() / 2, highlight->height() - 2)}) {
      moveOver(highlight, edge);
      EXPECT_EQ(w->panInfo->text(), QStringLiteral("Pronto"));
    }
    moveOver(section, background);
    EXPECT_TRUE(w->panInfo->text().isEmpty());
  }
}

TEST_F(PatientWindow, EveryRecordControlIsNamedForScreenReaders) {
  for (const common::Field& f : patients::patientLayout().fields()) {
    // Every layout field must have a control, including the File and Desc labels, before the name
    // check below.
    QWidget* c = w->control(patients::controlNameOf(f.name));
    ASSERT_TRUE(c) << f.name.toStdString();
    if (f.name.startsWith(QLatin1String("File")) || f.name.startsWith(QLatin1String("Desc"))) continue;
    EXPECT_FALSE(c->accessibleName().isEmpty()) << f.name.toStdString();
  }
  // Service fields are named with their label and number, here "Data: 17".
  EXPECT_EQ(edit(QStringLiteral("txtDataPrest17"))->accessibleName(), QStringLiteral("Data: 17"));
  EXPECT_EQ(edit(QStringLiteral("txtCognome"))->accessibleName(), QStringLiteral("Cognome"));
}

// A data controller longer than its edit holds (32,767 characters) shows cut and goes back
// whole when the window closes with it untouched; changed, it is written as shown.
TEST_F(PatientWindow, ADataControllerLongerThanItsEditSurvivesShowAndClose) {
  w->hide();
  // 40000 characters is more than QLineEdit's default maximum length of 32767, so the edit shows
  // the text cut.
  const QByteArray before = "[Modulo Privacy]\r\nTitolare=" + QByteArray(40000, 'V') + "\r\n";
  folder.write(QStringLiteral("Velkaro.ini"), before);
  platform::showStartupWindow(QStringLiteral("frmPazienti"));
  EXPECT_LT(edit(QStringLiteral("txtPrivacy"))->text().size(), 40000);
  click("cmdEsci");
  // Closing without touching the field writes the settings file back byte for byte, full value
  // included.
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), before);

  platform::showStartupWindow(QStringLiteral("frmPazienti"));
  edit(QStringLiteral("txtPrivacy"))->setText(QStringLiteral("Dott. Verdi"));
  click("cmdEsci");
  // Once changed, the shown text is written, with CRLF line ends.
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), QByteArray("[Modulo Privacy]\r\nTitolare=Dott. Verdi\r\n"));
}

}  // namespace
