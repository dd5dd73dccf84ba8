// The words of the shared dialogs as the user must read them, written out here and checked
// on the dialogs opened as their callers open them: captions, instructions, buttons, the
// titles of the file dialogs, and the files and settings sections they write.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "common/programfolder.h"
#include "dialogs/shareddialogs.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "tests/support/controltexts.h"
#include "tests/support/shellfixture.h"

namespace {

using testing_support::ControlText;
using testing_support::hasLabel;
using testing_support::shownAndExpected;

// Builds on RegistryTest: `modal` runs a script inside each dialog and lists the dialog classes
// shown, and `folder` is where written files are checked.
class DialogTexts : public testing_support::RegistryTest {
protected:
  // Opens a dialog with `open` and compares its texts with `table` while it is shown;
  // `more` then drives it. Returns the class of the dialog that was shown.
  template <class Table>
  QStringList check(const std::function<void()>& open, const Table& table,
                    const std::function<void(QDialog&)>& more = {}) {
    // The texts are compared inside the callback because they can only be read while the dialog is
    // shown.
    modal.onDialog([&](QDialog& d) {
      // shownAndExpected pairs the dialog's actual texts with the table's, so a single comparison
      // reports every difference at once.
      const auto [shown, expected] = shownAndExpected(&d, table);
      EXPECT_EQ(shown, expected);
      // An empty `more` leaves the dialog as it is after the comparison.
      if (more) more(d);
      return d.result();
    });
    open();
    // The caller compares this list with the one class it expects, so an extra or wrong dialog
    // fails.
    return modal.dialogsShown();
  }

  // The button is found by object name. ASSERT inside a void helper returns only from the helper,
  // so the test goes on after the failure is recorded.
  static void press(QDialog& d, const char* name) {
    auto* b = d.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(b) << name;
    // A mouse click sends the press through the widget's event path, as a user's click would.
    QTest::mouseClick(b, Qt::LeftButton);
  }

  QWidget editor;
};

// Each check dialog opens with an empty initial value. Each caption starts with a blank, and all
// four share the same two button texts.
TEST_F(DialogTexts, TheFourChecksShowTheirCaptionInstructionAndButtons) {
  // One entry per dialog: its opening function, its class name as reported by `dialogsShown`, and
  // its texts.
  struct Check {
    void (*open)(QWidget*, const QString&);
    const char* dialog;
    std::vector<ControlText> texts;
  };
  const Check checks[] = {
      {dialogs::checkTaxCode,
       "TfrmCodFisc",
       {{"", " Controllo codice fiscale"},
        {"lblTitolo", "Immettere il codice fiscale e premere il pulsante di controllo."},
        {"btnControlla", "Controlla"},
        {"btnChiudi", "Chiudi"}}},
      {dialogs::checkVatNumber,
       "TfrmPartitaIva",
       {{"", " Controllo partita IVA"},
        {"lblTitolo", "Immettere il numero di partita IVA e premere il pulsante di controllo."},
        {"btnControlla", "Controlla"},
        {"btnChiudi", "Chiudi"}}},
      {dialogs::checkCard,
       "TfrmCarta",
       {{"", " Controllo carta di credito"},
        {"lblTitolo", "Immettere il numero di carta di credito e premere il pulsante di controllo."},
        {"btnControlla", "Controlla"},
        {"btnChiudi", "Chiudi"}}},
      {dialogs::checkIban,
       "TfrmIban",
       {{"", " Controllo IBAN"},
        {"lblTitolo", "Immettere l'IBAN e premere il pulsante di controllo."},
        {"btnControlla", "Controlla"},
        {"btnChiudi", "Chiudi"}}},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE(c.dialog);
    // Cleared so that `dialogsShown` lists only this case's dialog.
    modal.clear();
    EXPECT_EQ(check([&] { c.open(&editor, QString()); }, c.texts), QStringList{QString::fromLatin1(c.dialog)});
  }
}

// Browse is cancelled because no file answer is queued. Applying still leaves Logo.bmp as the
// folder's only file.
TEST_F(DialogTexts, TheLogoDialogAsksForAPictureAndStoresLogoBmp) {
  const ControlText texts[] = {
      {"", " Impostazione logo"},
      {"btnAnnulla", "Annulla"},
      {"btnSfoglia", "Sfoglia..."},
      {"btnApplica", "Applica e chiudi"},
  };
  const QStringList shown = check([&] { dialogs::openLogo(&editor); }, texts, [](QDialog& d) {
    press(d, "btnSfoglia");  // the file dialog is cancelled
    press(d, "btnApplica");
  });
  EXPECT_EQ(shown, QStringList{QStringLiteral("TfrmLogo")});
  // Only the entries recorded as file dialogs are kept, so their titles can be compared on their
  // own.
  QStringList fileDialogs;
  for (const testing_support::Asked& a : modal.asked())
    if (a.what == QLatin1String("file")) fileDialogs << a.text;
  EXPECT_EQ(fileDialogs, QStringList{QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap.")});
  EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("Logo.bmp")});
}

// Each caller's tag gives its own caption, with a leading blank for "referti" only. Applying from
// first use writes just that tag's section.
TEST_F(DialogTexts, TheNumberingDialogShowsEachCallersCaptionAndWritesItsSection) {
  struct Kind {
    const char* tag;
    const char* caption;
    bool mark;
    QByteArray ini;  // Velkaro.ini after "Applica e chiudi", Windows-1252
  };
  const Kind kinds[] = {
      {"fatture", "Impostazione inizio numerazione fatture", false,
       "[Numerazione Fatture]\r\nInizio=1\r\nIndicazione Anno Solare=No\r\n"},
      {"preventivi", "Impostazione inizio numerazione preventivi", true,
       "[Numerazione Preventivi]\r\nInizio=1\r\nIndicazione Anno Solare=S\xEC\r\n"},
      {"referti", " Impostazione inizio numerazione referti", false,
       "[Numerazione Referti]\r\nInizio=1\r\nIndicazione Anno Solare=No\r\n"},
      {"prescrizioni", "Impostazione inizio numerazione prescrizioni", true,
       "[Numerazione Prescrizioni]\r\nInizio=1\r\nIndicazione Anno Solare=S\xEC\r\n"},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.tag);
    // The file is removed so that each kind starts from first use and the expected bytes hold that
    // one section alone.
    QFile::remove(folder.path(QStringLiteral("Velkaro.ini")));
    modal.clear();
    const std::vector<ControlText> texts = {
        {"", k.caption},
        {"grpInizio", " Inizia numerazione da: "},
        {"txtInizio", "1"},
        {"chkTipo", "Indica l'anno solare dopo il numero progressivo del documento"},
        {"btnAnnulla", "Annulla"},
        {"btnApplica", "Applica e chiudi"},
    };
    const QStringList shown = check([&] { dialogs::openNumbering(&editor, QString::fromLatin1(k.tag)); }, texts,
                                    [&](QDialog& d) {
                                      // From first use the box is unticked, so one press ticks it
                                      // and the mark is written.
                                      if (k.mark) press(d, "chkTipo");
                                      press(d, "btnApplica");
                                    });
    EXPECT_EQ(shown, QStringList{QStringLiteral("TfrmNumerazione")});
    EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("Velkaro.ini")});
    EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), k.ini);
  }
}

// The dialog writes the chosen file's name into the `lblFile01` found among the supplier window's
// children, so the window and its labels are set up first.
TEST_F(DialogTexts, TheAttachmentsDialogNamesItsSlotsAndCopiesIntoDocumentiAllegati) {
  // The supplier window as the start-up makes it, with its six hidden slot labels.
  QWidget* suppliers = platform::StartupRegistry::add(std::make_unique<QWidget>());
  suppliers->setObjectName(QStringLiteral("frmFornitori"));
  for (const char* name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
    platform::stateLabel(QString::fromLatin1(name), suppliers);
  QDir(folder.path()).mkpath(QStringLiteral("origine"));
  // The source file sits in a subfolder, so the copy into the attachments folder shows up as a new
  // entry.
  folder.write(QStringLiteral("origine/listino.pdf"), "listino");

  const ControlText texts[] = {
      {"", " Allega file"},          {"btnSfoglia01", "Sfoglia..."}, {"btnSfoglia02", "Sfoglia..."},
      {"btnSfoglia03", "Sfoglia..."}, {"btnApri01", "Apri"},         {"btnApri02", "Apri"},
      {"btnApri03", "Apri"},          {"btnApplica", "Applica e chiudi"}, {"btnAnnulla", "Annulla"},
  };
  QStringList captions;
  // The next file dialog returns this path, as if the user had picked the file.
  modal.answerFile(folder.path(QStringLiteral("origine/listino.pdf")));
  const QStringList shown = check([&] { dialogs::openAttachments(suppliers, QStringLiteral("fornitori")); }, texts,
                                  [&](QDialog& d) {
                                    // The missing captions are collected instead of failing one by
                                    // one, so a single message lists all of them; "%1°" runs from
                                    // 1 to 3.
                                    for (int n = 1; n <= 3; ++n)
                                      for (const QString& caption :
                                           {QStringLiteral("Nome %1° file allegato:").arg(n),
                                            QStringLiteral("Descrizione %1° file allegato:").arg(n)})
                                        if (!hasLabel(&d, caption)) captions << caption;
                                    // Browse picks the file, Apri opens it, and apply closes the
                                    // dialog.
                                    press(d, "btnSfoglia01");
                                    press(d, "btnApri01");
                                    press(d, "btnApplica");
                                  });
  EXPECT_EQ(shown, QStringList{QStringLiteral("TfrmAllegaCartella")});
  EXPECT_EQ(captions, QStringList{}) << "captions missing from the dialog";
  QStringList fileDialogs;
  for (const testing_support::Asked& a : modal.asked())
    if (a.what == QLatin1String("file")) fileDialogs << a.text;
  EXPECT_EQ(fileDialogs, QStringList{QStringLiteral("Selezionare il file da allegare:")});
  // The entry list includes subfolder paths, so the copy is found under its relative name.
  EXPECT_TRUE(folder.entries().contains(QStringLiteral("Documenti_Allegati/listino.pdf")))
      << folder.entries().join(' ').toStdString();
  // The opened path is quoted and joined directly onto programFolder(), whose copy is the one
  // found in the test folder.
  EXPECT_EQ(modal.opened(),
            QStringList{QLatin1Char('"') + common::programFolder() + QStringLiteral("Documenti_Allegati/listino.pdf\"")});
  // After apply, the copied file's name appears in the supplier window's first slot label.
  EXPECT_EQ(suppliers->findChild<QLabel*>(QStringLiteral("lblFile01"))->text(), QStringLiteral("listino.pdf"));
}

}  // namespace
