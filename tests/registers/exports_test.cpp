// The register exports over an archive they cannot read: the window says so, and its export
// writes nothing, so the file of an earlier export stays as it was.
#include <QDir>
#include <QTableView>

#include <functional>
#include <memory>

#include "families/exportwindow.h"
#include "registers/exports.h"
#include "tests/registers/registerfixture.h"
#include "tests/support/files.h"

namespace {

using platform::Answer;
using platform::BoxKind;
using testing_support::sameBytes;

// Each case puts a folder where a register's archive should be, leaves an earlier export file in
// place, and clicks Esporta on a freshly built export window. The test then requires the archive
// error box followed by a plain box that refuses the export. It also requires that the earlier
// file's bytes and the folder listing are unchanged, that nothing is opened, and that the window
// is still shown.
class RegisterExportFailures : public testing_support::RegisterTest {};

TEST_F(RegisterExportFailures, AnArchiveThatCannotBeReadIsNeverExported) {
  const QString archiveMessage = QStringLiteral(
      "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
      "scrittura nella cartella di installazione del programma.");
  // The refusal repeats the archive message and adds why the existing export file was left alone.
  const QString refusal = archiveMessage + QStringLiteral(
      "\n\r\n\rLe schede non sono state esportate perché l'archivio non è stato letto per intero: il file di Excel "
      "esistente non è stato modificato.");
  struct Case {
    const char* archive;
    const char* file;
    std::function<std::unique_ptr<families::ExportWindow>()> make;
  };
  const Case cases[] = {
      {"Fornitori.pro", "Fornitori.xls", [] { return std::make_unique<TfrmExpFornitori>(); }},
      {"Magazzino.pro", "Magazzino.xls", [] { return std::make_unique<TfrmExpServizi>(); }},
      {"Farmaci.pro", "Archivio_Farmaci.xls", [] { return std::make_unique<TfrmExpFarmaci>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    modal.clear();
    const QString file = QString::fromLatin1(c.file);
    // A distinct content for each file lets the byte comparison show whether this export touched
    // it.
    const QByteArray earlier = "<html>" + QByteArray(c.file) + ": the earlier export, every card \xE8</html>";
    folder.write(file, earlier);
    ASSERT_TRUE(QDir().mkpath(folder.path(QString::fromLatin1(c.archive))));  // a folder in the archive's place
    const QStringList entries = folder.entries();

    const auto window = c.make();
    window->show();
    // With every box answered Yes, the refusal can only come from the unread archive, not from a
    // declined question.
    modal.answerBoxes({Answer::Yes, Answer::Yes});  // any question would be answered Yes
    QTest::mouseClick(window->cmdEsporta(), Qt::LeftButton);
    ASSERT_EQ(modal.asked().size(), 2u);
    EXPECT_EQ(modal.asked()[0].text, archiveMessage);
    EXPECT_EQ(modal.asked()[1].kind, BoxKind::Plain);
    EXPECT_EQ(modal.asked()[1].text, refusal);
    EXPECT_TRUE(sameBytes(folder.read(file), earlier));
    // An unchanged listing also rules out any new file left beside the earlier export.
    EXPECT_EQ(folder.entries(), entries);
    EXPECT_TRUE(modal.opened().isEmpty());
    EXPECT_TRUE(window->isVisible());
  }
}

}  // namespace
