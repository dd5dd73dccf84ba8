#pragma once
// The prescription and report searches and exports over the archive of the year open in their
// editors, both members through one fixture: the picture menu and the member's editor as the
// start-up creates them, the editor shown with the year 2024 open, the search opened from the
// editor's button or for another caller's tag, and the export from the editor's button. The tests the two share are typed over the
// members; each member's test file instantiates them for its own member.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "clinical/clinicalwindows.h"
#include "clinical/prescriptionlists.h"
#include "domain/clinical/prescriptionrecord.h"
#include "clinical/reportlists.h"
#include "domain/clinical/reportrecord.h"
#include "common/recordarchive.h"
#include "dialogs/tfrmguida.h"
#include "domain/listlines.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/widgets.h"
#include "shell/tfrmavvio.h"
#include "tests/support/boxes.h"
#include "tests/support/files.h"
#include "tests/support/shellfixture.h"
#include "tests/support/windowscript.h"

namespace clinical_test {

// A tag the search is opened with, and the position the editor shows afterwards ("" when the
// editor was left alone).
struct TagCase {
  const char* tag;
  const char* position;
};

// The messages both lists show over an archive they cannot read whole, as the user reads them.
inline const QString kUnreadableArchive = QString::fromUtf8(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi "
    "di scrittura nella cartella di installazione del programma.");
inline const QString kUnreadableNotExported = kUnreadableArchive + QString::fromUtf8(
    "\n\r\n\rLe schede non sono state esportate perché l'archivio non è stato letto per intero: il file di Excel "
    "esistente non è stato modificato.");
inline const QString kExportQuestionBefore = QString::fromUtf8(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kExportQuestionAfter = QString::fromUtf8(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");

// A criterion of the search in the Enter order: its edit, its caption's name and text, and its
// highlight's name.
struct CriterionCase {
  const char* edit;
  const char* caption;
  const char* captionText;
  const char* highlight;
};

// A line chosen in the search of the archive for the tags (by a double-click, or by Enter), the
// position the editor shows afterwards, and what its controls show before and after the choice.
using ControlTexts = std::vector<std::pair<const char*, QString>>;
struct ChosenCase {
  int row;
  bool keyboard;
  const char* position;
  ControlTexts before;
  ControlTexts after;
};

// The prescriptions, in "<year>.med".
struct PrescriptionList {
  using Editor = TfrmPrescrizioni;
  using Search = TfrmTrovaPrescrizioni;
  using Export = TfrmExpPrescrizioni;
  static constexpr char kEditor[] = "frmPrescrizioni";
  static constexpr char kExtension[] = ".med";
  static constexpr int kRecordSize = clinical::kPrescriptionRecordSize;
  static constexpr char kSearchTitle[] = " Trova prescrizioni in archivio";
  static constexpr char kSearchWindow[] = "TfrmTrovaPrescrizioni";
  static constexpr char kTag[] = "prescrizioni";
  // Each caption and its highlight share the number of the criterion, wherever it stands.
  static inline const std::vector<CriterionCase> kCriteria = {
      {"txtNumFatt", "lblCampo01", "Prescrizione n.", "effCampo01"},
      {"txtTipologia", "lblCampo02", "Tipologia prescrizione:", "effCampo02"},
      {"txtData", "lblCampo09", "Data emissione:", "effCampo09"},
      {"txtQuesito", "lblCampo10", "Quesito diagnostico:", "effCampo10"},
      {"txtPaziente", "lblCampo05", "Paziente:", "effCampo05"},
      {"txtCodFisc", "lblCampo06", "Codice fiscale paziente:", "effCampo06"},
      {"txtTessera", "lblCampo07", "Tessera sanitaria n.", "effCampo07"},
      {"txtAsl", "lblCampo08", "ASL di provenienza:", "effCampo08"},
      {"txtMedico", "lblCampo03", "Medico:", "effCampo03"},
      {"txtCodFiscMed", "lblCampo04", "Codice fiscale medico:", "effCampo04"},
  };
  static constexpr char kExportFile[] = "Archivio_Prescrizioni.xls";
  static constexpr char kEarlierExport[] =
      "<html>Archivio_Prescrizioni.xls: the earlier export, every prescription \xE8</html>";
  // The export of a year without prescriptions: the whole file, ten empty rows.
  static QByteArray emptyYearExport();  // in the member's test file
  static QByteArray exportCompared(const QByteArray& file) { return file; }
  static constexpr char kHelpTitle[] = "Esportazione archivio prescrizioni in Microsoft Excel.";
  static constexpr char kHelpText[] =
      "Il pulsante Esporta archivio consente di esportare le schede dell'archivio delle prescrizioni in un "
      "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire "
      "i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).\n\n"
      "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. "
      "Questa operazione crea in tempo reale un file in formato XLS contenente le schede in archivio, che "
      "potrà essere aperto immediatamente rispondendo affermativamente al messaggio di domanda che appare.\n\n"
      "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi.";

  // Only the editor's own tag, trimmed, fills it; the line chosen is a prescription from Milano
  // at that position.
  static inline const std::vector<TagCase> kTags = {{" prescrizioni ", "13"}, {"Prescrizioni", ""}, {"presc01", ""},
                                                     {"referti", ""},        {"prescrizioni2", ""}, {"", ""}};
  static constexpr int kChosenLine = 4;
  static QList<QByteArray> archiveForTags();  // in the member's test file
  // Its 13 lines, the fourth and fifth equal (prescriptions 5 and 13).
  static constexpr int kListed = 13;
  static inline const std::vector<int> kEqualRows = {3, 4};
  static std::vector<ChosenCase> chosenCases();  // in the member's test file
};

// The medical reports, in "<year>.ref".
struct ReportList {
  using Editor = TfrmReferti;
  using Search = TfrmTrovaReferti;
  using Export = TfrmExpReferti;
  static constexpr char kEditor[] = "frmReferti";
  static constexpr char kExtension[] = ".ref";
  static constexpr int kRecordSize = clinical::kReportRecordSize;
  static constexpr char kSearchTitle[] = " Trova referti in archivio";
  static constexpr char kSearchWindow[] = "TfrmTrovaReferti";
  static constexpr char kTag[] = "referti";
  static inline const std::vector<CriterionCase> kCriteria = {
      {"txtNumFatt", "lblCampo01", "Referto n.", "effNumFatt"},
      {"txtTipologia", "lblCampo02", "Tipologia prestazione:", "effTipologia"},
      {"txtPaziente", "lblCampo03", "Cognome e nome Paziente:", "effPaziente"},
      {"txtCodFisc", "lblCampo04", "Codice fiscale:", "effCodFisc"},
      {"txtData", "lblCampo05", "Data emissione (gg/mm/aaaa):", "effData"},
      {"txtEstremiRic", "lblCampo06", "Estremi richiesta:", "effEstremiRic"},
      {"txtMedicoRic", "lblCampo07", "Medico richiedente:", "effMedicoRic"},
      {"txtTessera", "lblCampo08", "Tessera sanitaria n.", "effTessera"},
      {"txtAsl", "lblCampo09", "ASL di provenienza:", "effAsl"},
      {"txtMedicoRef", "lblCampo10", "Medico refertatore:", "effMedicoRef"},
  };
  static constexpr char kExportFile[] = "Referti.xls";
  static constexpr char kEarlierExport[] = "<html>Referti.xls: the earlier export, every report \xE8</html>";
  // The export of a year without reports from its table on, ten empty rows.
  static QByteArray emptyYearExport();  // in the member's test file
  static QByteArray exportCompared(const QByteArray& file);  // the file from its table on
  static constexpr char kHelpTitle[] = "Esportazione archivio referti in Microsoft Excel.";
  static constexpr char kHelpText[] =
      "Il pulsante Esporta archivio consente di esportare l'archivio dei referti in un foglio di lavoro di "
      "Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato XLS "
      "(ad esempio, con Open Office, Libre Office o Microsoft Office).\n\n"
      "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. "
      "Questa operazione crea in tempo reale un file in formato XLS contenente le schede in archivio, che "
      "potrà essere aperto immediatamente rispondendo affermativamente al messaggio di domanda che appare.\n\n"
      "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi.";

  static inline const std::vector<TagCase> kTags = {
      {" referti ", "2"}, {"Referti", ""}, {"pazienti", ""}, {"", ""}};
  static constexpr int kChosenLine = 1;
  static QList<QByteArray> archiveForTags();  // in the member's test file
  // Its four lines, all equal.
  static constexpr int kListed = 4;
  static inline const std::vector<int> kEqualRows = {0, 1, 2, 3};
  static std::vector<ChosenCase> chosenCases();  // in the member's test file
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
  // The export from the editor's "Esporta".
  bool exportYear(const std::function<void(typename Member::Export&)>& script) {
    return run<typename Member::Export>([&] { click("cmdEsporta"); }, script);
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

TYPED_TEST_P(ClinicalLists, TheCriteriaTheirCaptionsHighlightsAndEnterRing) {
  using M = TypeParam;
  using Search = typename M::Search;
  this->search([](Search& w) {
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(M::kSearchTitle));
    EXPECT_EQ(w.size(), QSize(862, 560));
    EXPECT_EQ(w.lblMemory->text(), QString::fromLatin1(M::kTag));
    ASSERT_EQ(w.lblCampo.size(), qsizetype(M::kCriteria.size()));
    const CriterionCase& first = M::kCriteria.front();
    EXPECT_EQ(w.focusWidget(), TestFixture::criterion(w, first.edit));
    for (std::size_t i = 0; i < M::kCriteria.size(); ++i) {
      const CriterionCase& c = M::kCriteria[i];
      SCOPED_TRACE(c.edit);
      QLineEdit* edit = TestFixture::criterion(w, c.edit);
      EXPECT_EQ(w.focusWidget(), edit);
      auto* caption = w.template findChild<QLabel*>(QString::fromLatin1(c.caption));
      ASSERT_TRUE(caption);
      EXPECT_EQ(caption, w.lblCampo[qsizetype(i)]);  // the captions in the Enter order
      EXPECT_EQ(caption->text(), QString::fromUtf8(c.captionText));
      EXPECT_EQ(caption->buddy(), edit);
      auto* highlight = w.template findChild<QFrame*>(QString::fromLatin1(c.highlight));
      ASSERT_TRUE(highlight);
      auto* field = qobject_cast<platform::HighlightField*>(highlight->parentWidget());
      ASSERT_TRUE(field);
      EXPECT_EQ(field->field(), edit);
      EXPECT_EQ(edit->maxLength(), 32767);  // no maximum length
      QTest::keyClick(edit, Qt::Key_Return);
    }
    EXPECT_EQ(w.focusWidget(), TestFixture::criterion(w, first.edit));  // the last back to the first
    EXPECT_TRUE(w.panAvvio->isVisible());                               // Enter never searches
  });
  EXPECT_EQ(this->modal.dialogsShown(), QStringList{QString::fromLatin1(M::kSearchWindow)});
}

TYPED_TEST_P(ClinicalLists, AChosenLineLoadsExactlyItsOwnRecordOnceWithItsPosition) {
  using M = TypeParam;
  using Search = typename M::Search;
  this->store(M::archiveForTags());
  for (const ChosenCase& c : M::chosenCases()) {
    SCOPED_TRACE(std::string(c.position) + (c.keyboard ? " (Enter)" : " (double-click)"));
    // The editor shows another record before the chosen one arrives: the stored record
    // replaces all of it.
    for (const auto& [control, text] : c.before) this->put(control, text);
    this->editor->lblPosizione->setText(QStringLiteral("9"));
    int headerChanges = 0;
    auto* header = qobject_cast<QLineEdit*>(this->editor->control(QStringLiteral("txtStudioMedico")));
    ASSERT_TRUE(header);
    const QMetaObject::Connection counting =
        QObject::connect(header, &QLineEdit::textChanged, [&headerChanges] { ++headerChanges; });
    const bool closed = this->search([&](Search& w) {
      QTest::mouseClick(w.btnCerca, Qt::LeftButton);
      families::RecordList* l = TestFixture::list(w.panContainer);
      ASSERT_EQ(l->count(), M::kListed);
      for (int row : M::kEqualRows) ASSERT_EQ(l->line(row), l->line(M::kEqualRows.front())) << row;
      if (c.keyboard)
        TestFixture::pressEnter(l, c.row);
      else
        TestFixture::doubleClick(l, c.row);
    });
    QObject::disconnect(counting);
    EXPECT_TRUE(closed);
    EXPECT_EQ(headerChanges, 1);  // written once, never its twin first
    EXPECT_EQ(this->position(), QString::fromLatin1(c.position));
    for (const auto& [control, text] : c.after) EXPECT_EQ(this->shown(control), text) << control;
  }
  EXPECT_TRUE(this->modal.boxTexts().isEmpty());
}

TYPED_TEST_P(ClinicalLists, TheExportOfAYearWithoutRecordsWritesTenEmptyRows) {
  using M = TypeParam;
  this->exportYear([&](typename M::Export& w) {
    EXPECT_EQ(w.rowCount(), 10);
    EXPECT_TRUE(w.cell(0, 0).isEmpty());
    this->modal.answerBoxes({platform::Answer::Yes, platform::Answer::No});
    QTest::mouseClick(w.cmdEsporta(), Qt::LeftButton);
  });
  EXPECT_TRUE(this->folder.exists(QStringLiteral("2024") + QString::fromLatin1(M::kExtension)));  // created empty
  EXPECT_TRUE(testing_support::sameBytes(M::exportCompared(this->folder.read(QString::fromLatin1(M::kExportFile))),
                                         M::emptyYearExport()));
  EXPECT_EQ(this->modal.boxTexts(), (QStringList{kExportQuestionBefore, kExportQuestionAfter}));
  EXPECT_TRUE(this->modal.opened().isEmpty());
}

TYPED_TEST_P(ClinicalLists, TheExportsHelpNamesItsRecords) {
  using M = TypeParam;
  QString title, text;
  this->exportYear([&](typename M::Export& w) {
    this->modal.onDialog([&](QDialog& dialog) {
      auto& help = static_cast<TfrmGuida&>(dialog);
      title = help.lblTitolo->text();
      text = help.txtGuida->toPlainText();
      return int(QDialog::Rejected);
    });
    QTest::mouseClick(w.cmdGuida(), Qt::LeftButton);
    EXPECT_EQ(w.panInfo()->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
  });
  EXPECT_EQ(title, QString::fromUtf8(M::kHelpTitle));
  EXPECT_EQ(text, QString::fromUtf8(M::kHelpText));
}

REGISTER_TYPED_TEST_SUITE_P(ClinicalLists, OnlyTheEditorsOwnTagFillsTheEditor, TheCriteriaTheirCaptionsHighlightsAndEnterRing,
                            AChosenLineLoadsExactlyItsOwnRecordOnceWithItsPosition,
                            TheExportOfAYearWithoutRecordsWritesTenEmptyRows, TheExportsHelpNamesItsRecords);

// An archive that cannot be opened where the editor's lblFile points: a folder in the year's
// place, or a year in a folder that is gone. Each is a member of the typed suite below, over
// both lists.
struct AFolderInTheYearsPlace {
  static constexpr char kName[] = "aFolderInTheYearsPlace";
  template <class Member>
  static QString make(const testing_support::TempProgramFolder& folder) {
    const QString path = folder.path(QStringLiteral("2024") + QString::fromLatin1(Member::kExtension));
    EXPECT_TRUE(QDir().mkpath(path));
    return path;
  }
};
struct AYearInAFolderThatIsGone {
  static constexpr char kName[] = "aYearInAFolderThatIsGone";
  template <class Member>
  static QString make(const testing_support::TempProgramFolder& folder) {
    return folder.path(QStringLiteral("manca/2024") + QString::fromLatin1(Member::kExtension));
  }
};
template <class M, class Where>
struct Unreadable : M {
  using Member = M;
  static constexpr const char* kName = Where::kName;
  static QString make(const testing_support::TempProgramFolder& folder) { return Where::template make<M>(folder); }
};

// The test names: where the archive cannot be read.
struct UnreadableName {
  template <class U>
  static std::string GetName(int) {
    return U::kName;
  }
};

template <class U>
class UnreadableArchive : public ClinicalLists<typename U::Member> {
protected:
  void SetUp() override { this->editor->lblFile->setText(U::make(this->folder)); }
};

TYPED_TEST_SUITE_P(UnreadableArchive);

TYPED_TEST_P(UnreadableArchive, TheSearchSaysSoAndKeepsItsCriteria) {
  using Search = typename TypeParam::Search;
  this->search([](Search& w) {
    TestFixture::criterion(w, "txtPaziente")->setText(QStringLiteral("rossi"));
    QTest::mouseClick(w.btnCerca, Qt::LeftButton);
    EXPECT_TRUE(w.panAvvio->isVisible());
    EXPECT_FALSE(w.panContainer->isVisible());
    EXPECT_EQ(TestFixture::criterion(w, "txtPaziente")->text(), QStringLiteral("rossi"));
  });
  ASSERT_EQ(this->modal.boxTexts(), QStringList{kUnreadableArchive});
  EXPECT_EQ(this->modal.asked()[1].kind, platform::BoxKind::Plain);
  EXPECT_EQ(testing_support::boxesShown(this->modal), QStringList{QStringLiteral("messaggio: ") + kUnreadableArchive});
}

TYPED_TEST_P(UnreadableArchive, TheExportSaysSoAndWritesNothing) {
  using M = TypeParam;
  const QByteArray earlier = M::kEarlierExport;
  this->folder.write(QString::fromLatin1(M::kExportFile), earlier);
  const QStringList entries = this->folder.entries();
  const bool closed = this->exportYear([&](typename M::Export& w) {
    this->modal.answerBoxes({platform::Answer::Yes, platform::Answer::Yes});  // any question would be answered Yes
    QTest::mouseClick(w.cmdEsporta(), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
  });
  EXPECT_FALSE(closed);
  ASSERT_EQ(this->modal.asked().size(), 3u);  // the window, and two boxes
  EXPECT_EQ(this->modal.asked()[1].text, kUnreadableArchive);
  EXPECT_EQ(this->modal.asked()[2].kind, platform::BoxKind::Plain);
  EXPECT_EQ(this->modal.asked()[2].text, kUnreadableNotExported);
  EXPECT_TRUE(testing_support::sameBytes(this->folder.read(QString::fromLatin1(M::kExportFile)), earlier));
  EXPECT_EQ(this->folder.entries(), entries);
  EXPECT_TRUE(this->modal.opened().isEmpty());
}

REGISTER_TYPED_TEST_SUITE_P(UnreadableArchive, TheSearchSaysSoAndKeepsItsCriteria, TheExportSaysSoAndWritesNothing);

}  // namespace clinical_test
