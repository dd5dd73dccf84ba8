// The clinical-test search and picker: its lines listed in sorted order (a to z equal to A
// to Z, the other characters by their code, equal lines in archive order), find-next and the
// list print following that order, the line that loads exactly its own record into the
// catalogue, and the tags that write the whole test name into a prescription line.
#include <QListView>
#include <QPushButton>
#include <functional>

#include "clinical/tfrmtrovaanalisi.h"
#include "platform/registry.h"
#include "platform/report.h"
#include "tests/clinical/analysisfixture.h"

namespace {

using families::SearchWindow;
using testing_support::NamedFields;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class TestSearch : public testing_support::AnalysisTest {
protected:
  TestSearch() {
    // The prescription editor comes later: a stand-in with the seven test lines and a field
    // of the third line that the picker must leave alone.
    QWidget* window = platform::StartupRegistry::add(std::make_unique<QWidget>());
    window->setObjectName(QStringLiteral("frmPrescrizioni"));
    for (int n = 1; n <= 7; ++n)
      (new QLineEdit(QStringLiteral("prima"), window))->setObjectName(QStringLiteral("txtPresc0%1").arg(n));
    (new QLineEdit(QStringLiteral("prima"), window))->setObjectName(QStringLiteral("txtQuant03"));
    prescrizioni = window;
  }

  // Opens the search for `tag` as a caller does and lets `script` drive it while it is shown.
  // Returns whether the window had closed when the script returned.
  bool drive(const QString& tag, const std::function<void(SearchWindow&)>& script) {
    bool closed = false;
    modal.onDialog([&](QDialog& d) {
      auto& search = dynamic_cast<SearchWindow&>(d);
      script(search);
      closed = !search.isVisible();
      return search.result();
    });
    clinical::openAnalysisSearch(analisi, tag);
    return closed;
  }

  static families::RecordList* list(SearchWindow& s) { return s.panContainer->lstRecords; }
  static QStringList tests(SearchWindow& s) {
    QStringList names;
    for (const QString& line : list(s)->lines()) names << line.left(35).trimmed();
    return names;
  }
  static void doubleClick(SearchWindow& s, int row) {
    families::RecordList* l = list(s);
    l->setCurrentRow(row);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(row, 0)).center());
  }
  static void find(SearchWindow& s, const QString& text) {
    s.panContainer->txtTrova->setText(text);
    QTest::mouseClick(s.panContainer->btnTrova, Qt::LeftButton);
  }

  QMap<QString, QString> prescriptionChanges() const {
    QMap<QString, QString> changed;
    for (QLineEdit* e : prescrizioni->findChildren<QLineEdit*>())
      if (e->text() != QLatin1String("prima")) changed.insert(e->objectName(), e->text());
    return changed;
  }

  QWidget* prescrizioni;
};

// Tests stored out of order: small and capital initials, the characters between "Z" and "a",
// an accented capital, and two tests whose lines are equal (they differ in the materials only).
const std::vector<NamedFields> kArchive = {
    {{"Esame", "Emocromo"}, {"Laboratorio", "Galeno"}, {"Tel", "051 123456"}, {"Costo", "5,00"},
     {"Materiali", "Sangue intero"}},
    {{"Esame", "Zinco"}, {"Laboratorio", "Ippocrate"}},
    {{"Esame", "_prova"}, {"Laboratorio", "Galeno"}},
    {{"Esame", "azotemia"}, {"Laboratorio", "Galeno"}, {"Annotazioni", "a digiuno"}, {"Costo", "3,20"}},
    {{"Esame", "zinco"}, {"Laboratorio", "Ippocrate"}},
    {{"Esame", "Emoglobina glicata"}, {"Laboratorio", " Galeno "}, {"Costo", "12,00"}},
    {{"Esame", u8"Àcido urico"}, {"Laboratorio", "Galeno"}},
    {{"Esame", "[esame]"}, {"Laboratorio", "Galeno"}},
    {{"Esame", "Emocromo"}, {"Laboratorio", "Galeno"}, {"Tel", "051 123456"}, {"Costo", "5,00"},
     {"Materiali", "Siero"}},
    {{"Esame", "Bilirubina"}, {"Laboratorio", "Ippocrate"}},
};

TEST_F(TestSearch, ListsEveryTestSortedWithoutRegardToTheCaseOfAToZ) {
  store(kArchive);
  drive(QStringLiteral("analisi"), [&](SearchWindow& s) {
    EXPECT_EQ(s.windowTitle(), u(" Trova analisi in archivio"));
    EXPECT_EQ(s.focusWidget(), s.criterion(QStringLiteral("txtLaboratorio")));
    QTest::mouseClick(s.btnCerca, Qt::LeftButton);
    EXPECT_EQ(s.lblConta->text(), QStringLiteral("0"));
    // Letters compare as capitals, so "_" and "[" come after every letter; "À" by its code
    // after them; equal lines, and lines equal but for the case, keep the archive's order.
    EXPECT_EQ(tests(s), (QStringList{u("azotemia"), u("Bilirubina"), u("Emocromo"), u("Emocromo"),
                                     u("Emoglobina glicata"), u("Zinco"), u("zinco"), u("[esame]"), u("_prova"),
                                     u("Àcido urico")}));
    EXPECT_EQ(list(s)->line(0), u("azotemia                           "
                                  "  Lab. Galeno                        "
                                  "  Tel.                 "
                                  "  Note: a digiuno                     "
                                  "  Costo: € 3,20"));
    std::vector<qint64> records;
    for (int row = 0; row < list(s)->count(); ++row) records.push_back(list(s)->record(row));
    EXPECT_EQ(records, (std::vector<qint64>{3, 9, 0, 8, 5, 1, 4, 7, 2, 6}));
    EXPECT_EQ(s.panContainer->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 10 schede."));
    QTest::mouseClick(s.panContainer->btnChiudi, Qt::LeftButton);
  });
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_F(TestSearch, CriteriaLookInTheirOwnFieldsAndTheCaptionsCarryTheirHighlightsNumbers) {
  store(kArchive);
  drive(QStringLiteral("analisi"), [&](SearchWindow& s) {
    // The caption and the highlight of a criterion carry one number, wherever it stands.
    const std::pair<const char*, const char*> pairs[] = {{"txtContatto", "09"}, {"txtCollaterali", "03"},
                                                         {"txtAnnotazioni", "04"}, {"txtEsame", "10"}};
    for (const auto& [edit, number] : pairs) {
      auto* caption = s.findChild<QLabel*>(QStringLiteral("lblCampo") + QString::fromLatin1(number));
      ASSERT_TRUE(caption) << number;
      EXPECT_EQ(caption->buddy(), s.criterion(QString::fromLatin1(edit))) << edit;
      EXPECT_TRUE(s.findChild<QWidget*>(QStringLiteral("effCampo") + QString::fromLatin1(number))) << edit;
    }
    type(s.criterion(QStringLiteral("txtEsame")), QStringLiteral("EMO"));
    type(s.criterion(QStringLiteral("txtLaboratorio")), QStringLiteral("galeno"));
    QTest::mouseClick(s.btnCerca, Qt::LeftButton);
    EXPECT_EQ(s.lblConta->text(), QStringLiteral("2"));
    EXPECT_EQ(tests(s), (QStringList{u("Emocromo"), u("Emocromo"), u("Emoglobina glicata")}));
    QTest::mouseClick(s.panContainer->btnChiudi, Qt::LeftButton);
  });
}

TEST_F(TestSearch, FindNextAndThePrintFollowTheOrderShown) {
  store(kArchive);
  QStringList shown;
  drive(QStringLiteral("analisi"), [&](SearchWindow& s) {
    QTest::mouseClick(s.btnCerca, Qt::LeftButton);
    shown = list(s)->lines();
    // Each press goes on to the next line shown holding the text, then back to the first.
    const std::pair<const char*, int> presses[] = {
        {"EMO", 2}, {"EMO", 3}, {"EMO", 4}, {"EMO", 2}, {"ippocrate", 1}, {"ippocrate", 5}, {"ippocrate", 6},
        {"ippocrate", 1}, {"à", 1},  // an accented small letter does not find its capital
    };
    for (const auto& [text, row] : presses) {
      find(s, u(text));
      EXPECT_EQ(list(s)->currentRow(), row) << text;
    }
    modal.clear();
    QTest::mouseClick(s.panContainer->btnStampa, Qt::LeftButton);
    QTest::mouseClick(s.panContainer->btnChiudi, Qt::LeftButton);
  });
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].what, QStringLiteral("print"));
  EXPECT_EQ(modal.asked()[0].text, u("Riepilogo analisi cliniche"));
  ASSERT_TRUE(modal.lastDocument());
  QStringList printed;
  for (const platform::LaidOutPage& page : modal.lastDocument()->pages)
    for (const platform::LaidOutRun& run : page.runs)
      if (run.font.family == QLatin1String("Courier New")) printed << run.text;
  EXPECT_EQ(printed, shown);
  EXPECT_EQ(printed.first().left(8), QStringLiteral("azotemia"));
}

TEST_F(TestSearch, ALineLoadsExactlyItsOwnRecordIntoTheCatalogue) {
  store(kArchive);
  openFromMenu();
  // Rows 2 and 3 show equal lines: each loads the record it was built from.
  const std::tuple<int, const char*, const char*> rows[] = {{2, "Sangue intero", "1"}, {3, "Siero", "9"}};
  for (const auto& [row, materials, position] : rows) {
    SCOPED_TRACE(row);
    const bool closed = drive(QStringLiteral("analisi"), [&, row = row](SearchWindow& s) {
      QTest::mouseClick(s.btnCerca, Qt::LeftButton);
      doubleClick(s, row);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(text(QStringLiteral("txtEsame")), QStringLiteral("Emocromo"));
    EXPECT_EQ(text(QStringLiteral("txtMateriali")), QString::fromLatin1(materials));
    EXPECT_EQ(text(QStringLiteral("txtCosto")), QStringLiteral("5,00"));
    EXPECT_EQ(this->position(), QString::fromLatin1(position));
  }
  // The card so loaded is saved over its own record.
  set(QStringLiteral("txtMateriali"), QStringLiteral("Siero, 2 ml"));
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(storedField(8, QStringLiteral("Materiali")), QStringLiteral("Siero, 2 ml"));
  EXPECT_EQ(storedField(0, QStringLiteral("Materiali")), QStringLiteral("Sangue intero"));
  EXPECT_TRUE(prescriptionChanges().isEmpty());
}

TEST_F(TestSearch, EachPrescriptionTagWritesTheWholeTrimmedNameIntoItsOwnLine) {
  // 48 characters, stored with two blanks before them: the field's 50.
  const QString longName = u("Curva da carico orale di glucosio e insulinemia ");
  ASSERT_EQ(longName.size(), 48);
  store({{{"Esame", QStringLiteral("  ") + longName}, {"Laboratorio", "Galeno"}},
         {{"Esame", "Emocromo"}, {"Laboratorio", "Galeno"}}});
  const std::pair<const char*, const char*> cases[] = {{"presc01", "txtPresc01"}, {"presc03", "txtPresc03"},
                                                       {"presc07", "txtPresc07"}};
  for (const auto& [tag, line] : cases) {
    SCOPED_TRACE(tag);
    for (QLineEdit* e : prescrizioni->findChildren<QLineEdit*>()) e->setText(QStringLiteral("prima"));
    QString listed;
    const bool closed = drive(QString::fromLatin1(tag), [&](SearchWindow& s) {
      type(s.criterion(QStringLiteral("txtEsame")), QStringLiteral("curva"));
      QTest::mouseClick(s.btnCerca, Qt::LeftButton);
      ASSERT_EQ(list(s)->count(), 1);
      listed = list(s)->line(0).left(35);
      doubleClick(s, 0);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(listed, longName.left(35));  // the list shows 35 characters
    EXPECT_EQ(prescriptionChanges(), (QMap<QString, QString>{{QString::fromLatin1(line), longName.trimmed()}}));
  }
  // The catalogue is left alone by a picker.
  EXPECT_TRUE(analisi->lblPosizione->text().isEmpty());
}

TEST_F(TestSearch, AnUnknownTagWritesNothingAndTheWindowStillCloses) {
  store(kArchive);
  for (const char* tag : {"presc08", "Analisi", "presc3", ""}) {
    SCOPED_TRACE(tag);
    const bool closed = drive(QString::fromLatin1(tag), [&](SearchWindow& s) {
      QTest::mouseClick(s.btnCerca, Qt::LeftButton);
      doubleClick(s, 0);
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(prescriptionChanges().isEmpty());
    EXPECT_TRUE(analisi->lblPosizione->text().isEmpty());
  }
}

TEST_F(TestSearch, AnArchiveThatCannotBeReadKeepsTheCriteriaPage) {
  breakArchive();
  drive(QStringLiteral("analisi"), [&](SearchWindow& s) {
    QTest::mouseClick(s.btnCerca, Qt::LeftButton);
    EXPECT_TRUE(s.panAvvio->isVisible());
    EXPECT_FALSE(s.panContainer->isVisible());
    QTest::mouseClick(s.btnAnnulla, Qt::LeftButton);
  });
  EXPECT_EQ(testing_support::boxesShown(modal), QStringList{testing_support::box("messaggio", testing_support::kArchiveMessage)});
}

}  // namespace
