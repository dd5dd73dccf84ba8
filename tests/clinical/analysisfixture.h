#pragma once
// The clinical-test catalogue as the start-up creates it, beside the picture menu, in a
// temporary program folder with the scripted modal seam; its archive written straight from
// tables of named fields.

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "domain/clinical/analysisrecord.h"
#include "clinical/clinicalwindows.h"
#include "common/recordarchive.h"
#include "platform/input.h"
#include "platform/widgets.h"
#include "shell/tfrmavvio.h"
#include "tests/support/boxes.h"
#include "tests/support/records.h"
#include "tests/support/shellfixture.h"

namespace testing_support {

inline const char* const kArchiveMessage =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.";

class AnalysisTest : public RegistryTest {
protected:
  AnalysisTest() {
    menu = add<TfrmAvvio>();
    analisi = add<TfrmAnalisi>();
  }

  // Shows the catalogue from the picture menu and makes it the active window.
  void openFromMenu() {
    platform::showStartupWindow(menu->objectName());
    auto* picture = menu->findChild<QAbstractButton*>(QStringLiteral("imgAnalisi"));
    ASSERT_TRUE(picture);
    QTest::mouseClick(picture, Qt::LeftButton);
    QApplication::setActiveWindow(analisi);
    ASSERT_TRUE(QTest::qWaitForWindowActive(analisi));
  }

  QLineEdit* edit(const QString& name) const {
    auto* e = qobject_cast<QLineEdit*>(analisi->control(name));
    EXPECT_TRUE(e) << name.toStdString();
    return e;
  }
  QCheckBox* mark() const { return qobject_cast<QCheckBox*>(analisi->control(QStringLiteral("chkMutuabile"))); }
  QString text(const QString& name) const { return platform::controlText(analisi->control(name)); }
  void set(const QString& name, const QString& value) { platform::setControlText(analisi->control(name), value); }
  QString position() const { return analisi->lblPosizione->text(); }

  void click(const QString& button) {
    auto* b = analisi->findChild<QAbstractButton*>(button);
    ASSERT_TRUE(b) << button.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // Puts the focus in an edit and takes it out again, as the user leaving the field does.
  void leave(QLineEdit* field) {
    field->setFocus(Qt::OtherFocusReason);
    analisi->lblPosizione->setFocus(Qt::OtherFocusReason);
  }

  QString archivePath() const { return folder.path(QStringLiteral("Analisi.pro")); }
  void store(const std::vector<NamedFields>& records) {
    storeRecords(archivePath(), clinical::analysisLayout(), records);
  }
  // A folder in the archive's place: the archive cannot be opened.
  void breakArchive() {
    QFile::remove(archivePath());
    ASSERT_TRUE(QDir().mkpath(archivePath()));
  }
  QByteArray archiveBytes() const { return folder.read(QStringLiteral("Analisi.pro")); }
  QString storedField(int index, const QString& field) const {
    const common::RecordLayout& layout = clinical::analysisLayout();
    const QByteArray bytes = archiveBytes().mid(qsizetype(index) * layout.size(), layout.size());
    return common::decodeRecord(layout, bytes)[std::size_t(layout.indexOf(field))];
  }

  QStringList boxes() const { return boxesShown(modal); }

  TfrmAvvio* menu;
  TfrmAnalisi* analisi;
};

}  // namespace testing_support
