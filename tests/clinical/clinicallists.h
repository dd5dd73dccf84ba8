#pragma once
// The prescription and report searches over the archive of the year open in their editors,
// both members through one fixture: the picture menu and the member's editor as the start-up
// creates them, the editor shown with the year 2024 open, and the search opened from the
// editor's button or for another caller's tag. The tests the two share are typed over the
// members; each member's test file instantiates them for its own member.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <vector>

#include "clinical/clinicalwindows.h"
#include "clinical/prescriptionlists.h"
#include "domain/clinical/prescriptionrecord.h"
#include "clinical/reportlists.h"
#include "domain/clinical/reportrecord.h"
#include "common/recordarchive.h"
#include "domain/listlines.h"
#include "platform/modal.h"
#include "platform/widgets.h"
#include "shell/tfrmavvio.h"
#include "tests/support/shellfixture.h"
#include "tests/support/windowscript.h"

namespace clinical_test {

// A tag the search is opened with, and the position the editor shows afterwards ("" when the
// editor was left alone).
struct TagCase {
  const char* tag;
  const char* position;
};

// The prescriptions, in "<year>.med".
struct PrescriptionList {
  using Editor = TfrmPrescrizioni;
  using Search = TfrmTrovaPrescrizioni;
  static constexpr char kEditor[] = "frmPrescrizioni";
  static constexpr char kExtension[] = ".med";
  static constexpr int kRecordSize = clinical::kPrescriptionRecordSize;

  // Only the editor's own tag, trimmed, fills it; the line chosen is a prescription from Milano
  // at that position.
  static inline const std::vector<TagCase> kTags = {{" prescrizioni ", "13"}, {"Prescrizioni", ""}, {"presc01", ""},
                                                     {"referti", ""},        {"prescrizioni2", ""}, {"", ""}};
  static constexpr int kChosenLine = 4;
  static QList<QByteArray> archiveForTags();  // in the member's test file
};

// The medical reports, in "<year>.ref".
struct ReportList {
  using Editor = TfrmReferti;
  using Search = TfrmTrovaReferti;
  static constexpr char kEditor[] = "frmReferti";
  static constexpr char kExtension[] = ".ref";
  static constexpr int kRecordSize = clinical::kReportRecordSize;

  static inline const std::vector<TagCase> kTags = {
      {" referti ", "2"}, {"Referti", ""}, {"pazienti", ""}, {"", ""}};
  static constexpr int kChosenLine = 1;
  static QList<QByteArray> archiveForTags();  // in the member's test file
};

template <class Member>
class ClinicalLists : public testing_support::RegistryTest {
public:
  using Editor = typename Member::Editor;
  using Search = typename Member::Search;

  ClinicalLists() {
    add<TfrmAvvio>();
    editor = add<Editor>();
    openYear("2024");
    platform::showStartupWindow(QString::fromLatin1(Member::kEditor));
  }

  // The year menu's work: the year's archive into the editor's lblFile, which the windows
  // trim.
  void openYear(const char* year) {
    editor->lblFile->setText(QStringLiteral(" ") + archive(year) + QStringLiteral(" "));
  }
  QString archive(const char* year = "2024") const {
    return folder.path(QString::fromLatin1(year) + QString::fromLatin1(Member::kExtension));
  }

  void store(const QList<QByteArray>& records, const char* year = "2024") {
    common::RecordArchive a(archive(year), Member::kRecordSize);
    for (const QByteArray& r : records) a.append(r);
  }

  // The editor as the user sees it.
  QString shown(const char* control) const {
    return platform::controlText(editor->control(QString::fromLatin1(control)));
  }
  void put(const char* control, const QString& text) {
    platform::setControlText(editor->control(QString::fromLatin1(control)), text);
  }
  QString position() const { return editor->lblPosizione->text(); }

  // Opens a window over the editor and lets `script` drive it while it is shown; returns
  // whether it was closed by the time the script returned.
  template <class Window>
  bool run(const std::function<void()>& open, const std::function<void(Window&)>& script) {
    return testing_support::runWindow<Window>(modal, editor, open, script).value_or(false);
  }
  // A button of the editor's toolbar.
  void click(const char* button) {
    QAbstractButton* b = editor->toolbarButton(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // The search from the editor's "Trova", with the editor's tag.
  bool search(const std::function<void(Search&)>& script) {
    return run<Search>([&] { click("cmdTrova"); }, script);
  }
  // The search opened with another caller's tag.
  bool searchWithTag(const QString& tag, const std::function<void(Search&)>& script) {
    return run<Search>(
        [&] { platform::runTransient<Search>(editor, [&tag](Search& w) { w.lblMemory->setText(tag); }); }, script);
  }

  static QLineEdit* criterion(Search& w, const char* name) {
    QLineEdit* e = w.criterion(QString::fromLatin1(name));
    EXPECT_TRUE(e) << name;
    return e;
  }
  static families::RecordList* list(families::ListPanel* panel) { return panel->lstRecords; }
  static void doubleClick(families::RecordList* l, int row) {
    l->setCurrentRow(row);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(row, 0)).center());
  }
  static void pressEnter(families::RecordList* l, int row) {
    l->setFocus(Qt::OtherFocusReason);
    l->setCurrentRow(row);
    QTest::keyClick(l, Qt::Key_Return);
  }

  using testing_support::RegistryTest::folder;
  using testing_support::RegistryTest::modal;

  Editor* editor = nullptr;
};

TYPED_TEST_SUITE_P(ClinicalLists);

TYPED_TEST_P(ClinicalLists, OnlyTheEditorsOwnTagFillsTheEditor) {
  using M = TypeParam;
  using Search = typename M::Search;
  this->store(M::archiveForTags());
  for (const TagCase& c : M::kTags) {
    SCOPED_TRACE(c.tag);
    this->editor->lblPosizione->clear();
    this->put("txtLuogo", QStringLiteral("sullo schermo"));
    const bool closed = this->searchWithTag(QString::fromUtf8(c.tag), [](Search& w) {
      QTest::mouseClick(w.btnCerca, Qt::LeftButton);
      TestFixture::doubleClick(TestFixture::list(w.panContainer), M::kChosenLine);
    });
    EXPECT_TRUE(closed);  // the window closes whether or not it filled anything
    EXPECT_EQ(this->position(), QString::fromLatin1(c.position));
    EXPECT_EQ(this->shown("txtLuogo"), *c.position ? QStringLiteral("Milano") : QStringLiteral("sullo schermo"));
  }
  EXPECT_TRUE(this->modal.boxTexts().isEmpty());
}

REGISTER_TYPED_TEST_SUITE_P(ClinicalLists, OnlyTheEditorsOwnTagFillsTheEditor);

}  // namespace clinical_test
