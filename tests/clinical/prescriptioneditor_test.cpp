// The prescription editor driven offscreen from its year menu: the round trip through the
// menus, the practice header and the doctor kept in the settings file, numbering, the save's
// checks and its record on bytes, browsing, the input rules, and the patient, drug and test
// pickers opened from the editor's own buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "clinical/analysisrecord.h"
#include "clinical/clinicalwindows.h"
#include "clinical/prescriptionrecord.h"
#include "common/clock.h"
#include "common/text.h"
#include "dialogs/tfrmallegacartella.h"
#include "dialogs/tfrmguida.h"
#include "dialogs/tfrmnumerazione.h"
#include "families/searchwindow.h"
#include "patients/patientrecord.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "registers/registerrecords.h"
#include "shell/tfrmavvio.h"
#include "tests/support/boxes.h"
#include "tests/support/cardcommands.h"
#include "tests/support/controltexts.h"
#include "tests/support/filelimit.h"
#include "tests/support/records.h"
#include "tests/support/picker.h"
#include "tests/support/shellfixture.h"
#include "tests/support/toolbaropening.h"

namespace {

using testing_support::box;
using testing_support::boxesShown;
using testing_support::NamedFields;

QString u(const char* text) { return QString::fromUtf8(text); }
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

const char kArchiveMessage[] =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.";
const char kEmptyArchive[] = "L'archivio non contiene nessuna scheda.";
const char kAppended[] = "La scheda corrente è stata inserita in archivio.";
const char kUpdated[] = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
const char kSettingsFailure[] =
    "Attenzione: non è stato possibile salvare le impostazioni nel file Velkaro.ini.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.";

constexpr int kRecordSize = 5891;

// Where a counted text lies in a prescription record.
struct At {
  int offset;
  int capacity;
};
constexpr At kStudioMedico{0, 250}, kNumFatt{1004, 30}, kData{1035, 10}, kMedico{1097, 50}, kCodFiscMed{1148, 16},
    kPaziente{1698, 50}, kSesso{1749, 1}, kCodFisc{1762, 16}, kIndirizzo{1892, 250}, kEsenzione{2143, 50},
    kPresc03{2696, 250}, kQuant03{3973, 10}, kNota07{4334, 50}, kFile01{4385, 250}, kDesc03{5640, 250};

// A counted text's characters, as bytes, checked against its capacity.
QByteArray counted(const QByteArray& record, At at) {
  const int length = static_cast<unsigned char>(record.at(at.offset));
  EXPECT_LE(length, at.capacity);
  return record.mid(at.offset + 1, length);
}

class PrescriptionEditor : public testing_support::RegistryTest {
protected:
  PrescriptionEditor() {
    common::setClock([] { return QDateTime(QDate(2025, 6, 10), QTime(9, 5, 42)); });
    menu = add<TfrmAvvio>();
    yearMenu = add<TfrmMenuPrescrizioni>();
    w = add<TfrmPrescrizioni>();
  }
  ~PrescriptionEditor() override { common::setClock({}); }

  // The picture menu shows the prescription year menu, the year is typed and opened.
  void openYear(const QString& year = QStringLiteral("2025")) {
    platform::showStartupWindow(QStringLiteral("frmMenuPrescrizioni"));
    menu->hide();
    QApplication::setActiveWindow(yearMenu);
    yearMenu->findChild<QLineEdit*>(QStringLiteral("txtAnnoPreventivi"))->setText(year);
    QTest::mouseClick(yearMenu->findChild<QPushButton*>(QStringLiteral("btnApriPreventivi")), Qt::LeftButton);
    QApplication::setActiveWindow(w);
  }

  QLineEdit* edit(const QString& name) const {
    QLineEdit* e = w->field(name);
    EXPECT_TRUE(e) << name.toStdString();
    return e;
  }
  QLineEdit* edit(const char* name) const { return edit(QString::fromLatin1(name)); }
  QString text(const char* name) const { return edit(name)->text(); }
  void click(const QString& name) {
    auto* b = w->findChild<QAbstractButton*>(name);
    ASSERT_TRUE(b) << name.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void click(const char* name) { click(QString::fromLatin1(name)); }
  QString position() const { return w->lblPosizione->text(); }
  QString focused() const {
    QWidget* f = w->focusWidget();
    return f ? f->objectName() : QStringLiteral("<none>");
  }
  QString archive(const QString& year = QStringLiteral("2025")) const { return folder.path(year + QStringLiteral(".med")); }
  QByteArray archiveBytes() const { return folder.read(QStringLiteral("2025.med")); }
  QByteArray record(int index) const { return archiveBytes().mid(index * kRecordSize, kRecordSize); }

  void store(const QString& path, const std::vector<NamedFields>& prescriptions) {
    testing_support::storeRecords(path, clinical::prescriptionLayout(), prescriptions);
  }

  // A prescription the save accepts.
  void fillRequired() {
    edit("txtStudioMedico")->setText(QStringLiteral("Studio Medico Rossi"));
    edit("txtNumFatt")->setText(QStringLiteral("7/2025"));
    edit("txtData")->setText(QStringLiteral("10/06/2025"));
    edit("txtTipologia")->setText(QStringLiteral("Farmaci"));
    edit("txtPaziente")->setText(QStringLiteral("Bianchi Anna"));
    edit("txtCodFisc")->setText(QStringLiteral("BNCNNA80A41H501U"));
  }

  // Every edit of the window with its text, to compare a window before and after.
  QStringList edits() const {
    QStringList all;
    for (const common::Field& f : clinical::prescriptionLayout().fields()) {
      const QString name = clinical::prescriptionBindings().controlOf(f.name);
      all << name + QStringLiteral(" = ") + platform::controlText(w->control(name));
    }
    return all;
  }

  TfrmAvvio* menu;
  TfrmMenuPrescrizioni* yearMenu;
  TfrmPrescrizioni* w;
};

// ---------------------------------------------------------------------------------------
// The way through the menus and the settings file

TEST_F(PrescriptionEditor, TheYearMenuOpensTheEditorOnAnEmptyPrescriptionUnderTheStoredHeader) {
  folder.write(QStringLiteral("Velkaro.ini"),
               "[Intestazione Studio]\r\nDenominazione=Studio Medico Rossi\r\nRigo 2=Via Roma 1\r\nRigo 3=Bologna\r\n"
               "Rigo 4=Tel. 051 123456\r\nLuogo=Bologna\r\nMedico=Dott. Rossi Mario\r\nCodice=RSSMRA60A01A944X\r\n");
  openYear();

  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmPrescrizioni")});
  EXPECT_TRUE(w->isMaximized());
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velkaro 3.0 - Archivio prescrizioni anno 2025"));
  EXPECT_EQ(w->lblFile->text(), archive());
  EXPECT_EQ(w->lblAnno->text(), QStringLiteral("2025"));
  const testing_support::ControlText shown[] = {
      {"txtStudioMedico", "Studio Medico Rossi"},
      {"txtIntRigo02", "Via Roma 1"},
      {"txtIntRigo03", "Bologna"},
      {"txtIntRigo04", "Tel. 051 123456"},
      {"txtLuogo", "Bologna"},
      {"txtMedico", "Dott. Rossi Mario"},
      {"txtCodFiscMed", "RSSMRA60A01A944X"},
      {"txtNumFatt", ""},
      {"txtData", ""},
      {"txtTipologia", ""},
      {"txtPaziente", ""},
      {"txtPresc01", ""},
      {"txtNota07", ""},
      {"lblPosizione", ""},
      {"btnLogo", "Logo"},
      {"panInfo", "Pronto per archiviare una nuova scheda..."},
  };
  auto [texts, expected] = testing_support::shownAndExpected(w, shown);
  EXPECT_EQ(texts, expected);
  for (const char* title : {"PRESCRIZIONE", "Q.TA'", "NOTA"}) EXPECT_TRUE(testing_support::hasLabel(w, u(title))) << title;
  EXPECT_EQ(focused(), QStringLiteral("txtTipologia"));
  EXPECT_TRUE(modal.asked().empty());
  // Showing the editor opens no archive.
  EXPECT_FALSE(folder.exists(QStringLiteral("2025.med")));

  // Closing returns to the picture menu, never to the year menu; the next year opened clears
  // what was typed and reads the header again.
  type(edit("txtPaziente"), QStringLiteral("Bianchi Anna"));
  click("cmdEsci");
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  folder.write(QStringLiteral("Velkaro.ini"), "[Intestazione Studio]\r\nDenominazione=Studio Due\r\n");
  openYear(QStringLiteral("2026"));
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmPrescrizioni")});
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velkaro 3.0 - Archivio prescrizioni anno 2026"));
  EXPECT_EQ(w->lblFile->text(), archive(QStringLiteral("2026")));
  EXPECT_EQ(text("txtPaziente"), QString());
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("Studio Due"));
  EXPECT_EQ(text("txtMedico"), QString());
  w->close();  // the title bar's close box does the same
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  EXPECT_TRUE(modal.asked().empty());
}

TEST_F(PrescriptionEditor, TheSevenHeaderKeysAreWrittenTrimmedInOneSectionAndEveryOtherLineIsKept) {
  folder.write(QStringLiteral("Velkaro.ini"),
               "; impostazioni\r\n[Numerazione Prescrizioni]\r\nInizio=5\r\n\r\n[intestazione studio]\r\n"
               "DENOMINAZIONE=Vecchio\r\nMedico=Dott. Neri\r\nAltro=resta\r\n");
  openYear();
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("Vecchio"));
  EXPECT_EQ(text("txtMedico"), QStringLiteral("Dott. Neri"));
  edit("txtStudioMedico")->setText(QStringLiteral("  Studio  Rossi  "));
  edit("txtIntRigo02")->setText(u("Via Città 2"));
  edit("txtLuogo")->setText(QStringLiteral(" Bologna"));
  edit("txtMedico")->clear();  // an empty doctor is stored empty
  type(edit("txtCodFiscMed"), QStringLiteral("rssmra60a01a944x"));
  click("cmdEsci");
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")),
            QByteArray("; impostazioni\r\n[Numerazione Prescrizioni]\r\nInizio=5\r\n\r\n[intestazione studio]\r\n"
                       "DENOMINAZIONE=Studio  Rossi\r\nMedico=\r\nAltro=resta\r\nRigo 2=Via Citt\xE0 2\r\nRigo 3=\r\n"
                       "Rigo 4=\r\nLuogo=Bologna\r\nCodice=RSSMRA60A01A944X\r\n"));
  EXPECT_TRUE(modal.asked().empty());

  // The next opening shows them so; a prescription browsed to brings its own header, which
  // the next close keeps.
  openYear();
  EXPECT_EQ(text("txtMedico"), QString());
  EXPECT_EQ(text("txtCodFiscMed"), QStringLiteral("RSSMRA60A01A944X"));
  store(archive(), {{{QStringLiteral("StudioMedico"), QStringLiteral("Studio Antico")},
                     {QStringLiteral("Medico"), QStringLiteral("Dott. Verdi")},
                     {QStringLiteral("CodFiscMed"), QStringLiteral("VRDGPP50A01H501Z")}}});
  click("cmdPrimo");
  click("cmdEsci");
  const QByteArray ini = folder.read(QStringLiteral("Velkaro.ini"));
  EXPECT_TRUE(ini.contains("DENOMINAZIONE=Studio Antico\r\nMedico=Dott. Verdi\r\n")) << ini.toStdString();
  EXPECT_TRUE(ini.contains("Codice=VRDGPP50A01H501Z\r\n")) << ini.toStdString();
}

TEST_F(PrescriptionEditor, AHeaderThatCannotBeWrittenIsReportedTheMenuStillShownAndTheOldFileWhole) {
  const QByteArray before = "[Intestazione Studio]\r\nDenominazione=Studio Uno\r\nMedico=Dott. Neri\r\n" +
                            QByteArray(200, ';') + "\r\n";
  folder.write(QStringLiteral("Velkaro.ini"), before);
  openYear();
  edit("txtStudioMedico")->setText(QStringLiteral("Studio Nuovo"));
  edit("txtMedico")->setText(QStringLiteral("Dott. Bianchi"));
  {
    // The disk is full: the replacement of the file cannot be written.
    testing_support::ScopedFileSizeLimit full(64);
    ASSERT_TRUE(full.ok());
    click("cmdEsci");
  }
  EXPECT_EQ(boxesShown(modal),
            QStringList{box("errore", (std::string(kSettingsFailure) +
                                       "\n\r\n\rIl disco è pieno: liberare spazio sul disco e ripetere l'operazione.")
                                          .c_str())});
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), before);
  EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("Velkaro.ini")});

  // A folder where the file should be (a file that cannot be replaced): read as empty when
  // shown, reported when closed, and the user still gets back to the menu.
  modal.clear();
  QFile::remove(folder.path(QStringLiteral("Velkaro.ini")));
  ASSERT_TRUE(QDir().mkdir(folder.path(QStringLiteral("Velkaro.ini"))));
  openYear();
  EXPECT_EQ(text("txtStudioMedico"), QString());
  EXPECT_EQ(text("txtMedico"), QString());
  click("cmdEsci");
  EXPECT_EQ(boxesShown(modal), QStringList{box("errore", kSettingsFailure)});
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
}

// ---------------------------------------------------------------------------------------
// New and its numbering

TEST_F(PrescriptionEditor, NewNumbersFromTheNumberingSectionAndTheArchivesCountWithTodaysYear) {
  struct Case {
    const char* name;
    QByteArray numbering;  // the section "Numerazione Prescrizioni" in Windows-1252, or nothing
    const char* year;      // the archive opened
    int stored;            // prescriptions already in it
    const char* number;
  };
  const Case cases[] = {
      {"no section, empty archive", "", "2025", 0, "1"},
      {"start 10, year mark, three stored", "Inizio=10\r\nIndicazione Anno Solare=S\xEC\r\n", "2025", 3, "13/2025"},
      {"the archive of another year takes today's year", "Inizio=10\r\nIndicazione Anno Solare=S\xEC\r\n", "2024", 3,
       "13/2025"},
      {"year mark off", "Inizio=10\r\nIndicazione Anno Solare=No\r\n", "2025", 3, "13"},
      {"year mark missing", "Inizio=10\r\n", "2025", 3, "13"},
      {"year mark without the accent", "Inizio=10\r\nIndicazione Anno Solare=si\r\n", "2025", 3, "13"},
      {"year mark in lower case", "Inizio=10\r\nIndicazione Anno Solare=s\xEC\r\n", "2025", 3, "13"},
      {"start blank", "Inizio=  \r\nIndicazione Anno Solare=S\xEC\r\n", "2025", 1, "2/2025"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    modal.clear();
    folder.write(QStringLiteral("Velkaro.ini"),
                 "[Intestazione Studio]\r\nDenominazione=Studio\r\nLuogo=Bologna\r\nMedico=Dott. Neri\r\n"
                 "Codice=NRENRC60A01A944X\r\n" +
                     (c.numbering.isEmpty() ? QByteArray() : "[Numerazione Prescrizioni]\r\n" + c.numbering));
    const QString year = QString::fromLatin1(c.year);
    QFile::remove(archive(year));
    store(archive(year), std::vector<NamedFields>(std::size_t(c.stored), NamedFields{}));
    openYear(year);
    for (const char* name : {"txtTipologia", "txtPaziente", "txtEsenzione", "txtPresc04", "txtQuant04", "txtNota04"})
      edit(name)->setText(QStringLiteral("da cancellare"));
    w->findChild<QLabel*>(QStringLiteral("lblFile02"))->setText(QStringLiteral("referto.pdf"));
    w->lblPosizione->setText(QStringLiteral("1"));
    click("cmdNuovo");

    EXPECT_TRUE(modal.asked().empty());
    EXPECT_EQ(text("txtNumFatt"), QString::fromLatin1(c.number));
    EXPECT_EQ(text("txtData"), QStringLiteral("10/06/2025"));
    for (const char* name : {"txtTipologia", "txtPaziente", "txtEsenzione", "txtPresc04", "txtQuant04", "txtNota04"})
      EXPECT_EQ(text(name), QString()) << name;
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblFile02"))->text(), QString());
    // The header, the place and the doctor stay.
    EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("Studio"));
    EXPECT_EQ(text("txtLuogo"), QStringLiteral("Bologna"));
    EXPECT_EQ(text("txtMedico"), QStringLiteral("Dott. Neri"));
    EXPECT_EQ(text("txtCodFiscMed"), QStringLiteral("NRENRC60A01A944X"));
    EXPECT_EQ(position(), QString());
    EXPECT_EQ(focused(), QStringLiteral("txtTipologia"));
    click("cmdEsci");
  }
}

TEST_F(PrescriptionEditor, AStartThatIsNoWholeNumberIsReportedBeforeAnythingChanges) {
  openYear();
  for (const char* start : {"abc", "1,5", "-3", "99999999999999999999"}) {
    SCOPED_TRACE(start);
    modal.clear();
    folder.write(QStringLiteral("Velkaro.ini"), QByteArray("[Numerazione Prescrizioni]\r\nInizio=") + start + "\r\n");
    edit("txtNumFatt")->setText(QStringLiteral("3"));
    edit("txtPaziente")->setText(QStringLiteral("Bianchi Anna"));
    w->lblPosizione->setText(QStringLiteral("3"));
    click("cmdNuovo");
    EXPECT_EQ(boxesShown(modal),
              QStringList{box("errore",
                              "Attenzione: il numero iniziale della numerazione non è valido.\n\r\n\rCorreggerlo con il "
                              "pulsante della numerazione e ripetere l'operazione.")});
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("3"));
    EXPECT_EQ(text("txtPaziente"), QStringLiteral("Bianchi Anna"));
    EXPECT_EQ(text("txtData"), QString());
    EXPECT_EQ(position(), QStringLiteral("3"));
  }
  EXPECT_FALSE(folder.exists(QStringLiteral("2025.med")));

  // An archive that cannot be counted: the error box, the screen as it was.
  modal.clear();
  folder.write(QStringLiteral("Velkaro.ini"), "[Numerazione Prescrizioni]\r\nInizio=1\r\n");
  ASSERT_TRUE(QDir().mkdir(archive()));
  click("cmdNuovo");
  EXPECT_EQ(boxesShown(modal), QStringList{box("errore", kArchiveMessage)});
  EXPECT_EQ(text("txtPaziente"), QStringLiteral("Bianchi Anna"));
  EXPECT_EQ(position(), QStringLiteral("3"));
}

// ---------------------------------------------------------------------------------------
// Save

TEST_F(PrescriptionEditor, TheFirstSaveCreatesTheYearsArchiveWithOneTrimmedRecord) {
  openYear();
  click("cmdNuovo");
  fillRequired();
  edit("txtStudioMedico")->setText(QStringLiteral("  Studio Medico Rossi  "));
  edit("txtMedico")->setText(u("Dott. Nicolò Rossi"));
  edit("txtCodFiscMed")->setText(QStringLiteral("RSSNCL60A01A944X"));
  edit("txtPaziente")->setText(u("  Bianchi\u00A0Anna "));
  edit("txtSesso")->setText(QStringLiteral("F"));
  edit("txtIndirizzo")->setText(QStringLiteral("Via Roma 1 40100 Bologna BO"));
  edit("txtPresc03")->setText(QStringLiteral(" Tachipirina 500 mg "));
  edit("txtQuant03")->setText(QStringLiteral("2"));
  edit("txtNota07")->setText(u("pasti – 3 volte →"));  // the arrow is not in the code page
  w->findChild<QLabel*>(QStringLiteral("lblFile01"))->setText(QStringLiteral("esame.pdf"));
  w->findChild<QLabel*>(QStringLiteral("lblDesc03"))->setText(QStringLiteral("Ecografia"));
  click("cmdSalva");

  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kAppended)});
  EXPECT_EQ(position(), QStringLiteral("1"));
  ASSERT_EQ(archiveBytes().size(), 5891);
  const QByteArray stored = record(0);
  struct Expected {
    const char* name;
    At at;
    QByteArray bytes;
  };
  const Expected fields[] = {
      {"StudioMedico", kStudioMedico, "Studio Medico Rossi"},
      {"NumFatt", kNumFatt, "7/2025"},
      {"Data", kData, "10/06/2025"},
      {"Medico", kMedico, "Dott. Nicol\xF2 Rossi"},
      {"CodFiscMed", kCodFiscMed, "RSSNCL60A01A944X"},
      {"Paziente", kPaziente, "Bianchi\xA0" "Anna"},
      {"Sesso", kSesso, "F"},
      {"CodFisc", kCodFisc, "BNCNNA80A41H501U"},
      {"Indirizzo", kIndirizzo, "Via Roma 1 40100 Bologna BO"},
      {"Esenzione", kEsenzione, ""},
      {"Presc03", kPresc03, "Tachipirina 500 mg"},
      {"Quant03", kQuant03, "2"},
      {"Nota07", kNota07, "pasti \x96 3 volte ?"},
      {"File01", kFile01, "esame.pdf"},
      {"Desc03", kDesc03, "Ecografia"},
  };
  for (const Expected& f : fields) EXPECT_EQ(counted(stored, f.at), f.bytes) << f.name;
  // The edits keep their blanks; only the stored copy is trimmed.
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("  Studio Medico Rossi  "));

  // Read back, every field is shown trimmed.
  click("cmdNuovo");
  EXPECT_EQ(text("txtNumFatt"), QStringLiteral("2"));
  click("cmdPrimo");
  EXPECT_EQ(position(), QStringLiteral("1"));
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("Studio Medico Rossi"));
  EXPECT_EQ(text("txtPaziente"), u("Bianchi\u00A0Anna"));
  EXPECT_EQ(text("txtPresc03"), QStringLiteral("Tachipirina 500 mg"));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblDesc03"))->text(), QStringLiteral("Ecografia"));
}

TEST_F(PrescriptionEditor, SavingRecordThreeOfFiveRewritesOnlyItsBytes) {
  std::vector<NamedFields> five;
  for (int n = 1; n <= 5; ++n)
    five.push_back({{QStringLiteral("NumFatt"), QString::number(n)},
                    {QStringLiteral("Paziente"), QStringLiteral("Paziente %1").arg(n)},
                    {QStringLiteral("Presc01"), QStringLiteral("Farmaco %1").arg(n)}});
  store(archive(), five);
  const QByteArray before = archiveBytes();
  ASSERT_EQ(before.size(), 29455);
  openYear();
  click("cmdUltimo");
  click("cmdIndietro");
  click("cmdIndietro");
  ASSERT_EQ(position(), QStringLiteral("3"));
  ASSERT_EQ(text("txtPaziente"), QStringLiteral("Paziente 3"));
  fillRequired();
  edit("txtPresc01")->setText(QStringLiteral("Amoxicillina"));
  modal.clear();
  click("cmdSalva");

  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kUpdated)});
  EXPECT_EQ(position(), QStringLiteral("3"));
  const QByteArray after = archiveBytes();
  ASSERT_EQ(after.size(), 29455);
  // Bytes 11,782 to 17,672 are the third record; nothing else changed.
  EXPECT_EQ(after.left(11782), before.left(11782));
  EXPECT_EQ(after.mid(17673), before.mid(17673));
  EXPECT_NE(after.mid(11782, kRecordSize), before.mid(11782, kRecordSize));
  EXPECT_EQ(counted(record(2), kPaziente), QByteArray("Bianchi Anna"));
  EXPECT_EQ(counted(record(2), At{2194, 250}), QByteArray("Amoxicillina"));

  // A number already in the archive is saved again without a word.
  click("cmdNuovo");
  fillRequired();
  edit("txtNumFatt")->setText(QStringLiteral("3"));
  modal.clear();
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kAppended)});
  EXPECT_EQ(position(), QStringLiteral("6"));
}

TEST_F(PrescriptionEditor, TheSaveChecksItsFieldsInOrderThenTheDate) {
  struct Step {
    const char* fill;  // the field filled before this save; nullptr for none
    const char* text;
    const char* warning;
    const char* focus;
  };
  const Step steps[] = {
      {nullptr, nullptr,
       "Attenzione: per salvare la prescrizione è necessario indicare la denominazione dello Studio Medico.",
       "txtStudioMedico"},
      {"txtStudioMedico", "Studio",
       "Attenzione: per salvare la scheda è necessario indicare il numero progressivo della prescrizione.",
       "txtNumFatt"},
      {"txtNumFatt", "1",
       "Attenzione: per salvare la scheda è necessario indicare la data di emissione della prescrizione.", "txtData"},
      {"txtData", "31/02/2024", "Attenzione: per salvare la scheda è necessario indicare la tipologia di prescrizione.",
       "txtTipologia"},
      {"txtTipologia", "Farmaci", "Attenzione: per salvare la prescrizione è necessario indicare il nome del paziente.",
       "txtPaziente"},
      {"txtPaziente", "Bianchi",
       "Attenzione: per salvare la prescrizione è necessario indicare il codice fiscale del paziente.", "txtCodFisc"},
      {"txtCodFisc", "BNCNNA80A41H501U",
       "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
       "valida nel formato gg/mm/anno.",
       "txtData"},
  };
  openYear();
  // Blanks count as empty.
  for (const char* name : {"txtStudioMedico", "txtNumFatt", "txtData", "txtTipologia", "txtPaziente", "txtCodFisc"})
    edit(name)->setText(QStringLiteral("   "));
  for (const Step& s : steps) {
    SCOPED_TRACE(s.warning);
    modal.clear();
    if (s.fill) edit(s.fill)->setText(QString::fromLatin1(s.text));
    edit("txtNota07")->setFocus();
    click("cmdSalva");
    EXPECT_EQ(boxesShown(modal), QStringList{box("avviso", s.warning)});
    EXPECT_EQ(focused(), QString::fromLatin1(s.focus));
    EXPECT_EQ(position(), QString());
  }
  EXPECT_FALSE(folder.exists(QStringLiteral("2025.med")));
}

TEST_F(PrescriptionEditor, TheDateOfIssueIsCheckedAsTypedAndTheDateOfBirthNotAtAll) {
  struct Case {
    const char* date;
    bool saved;
  };
  const Case cases[] = {
      {"10/06/2025", true},  {" 1/3/2025 ", true},  {"29/02/2024", true},  {"\t1/3/2025", false},
      {"1/3/2025\t", false}, {"29/02/2025", false}, {"31/02/2024", false}, {"10-06-2025", false},
  };
  openYear();
  fillRequired();
  edit("txtDataNasc")->setText(QStringLiteral("31/02/2024"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    modal.clear();
    w->lblPosizione->setText(QString());
    edit("txtData")->setText(QString::fromLatin1(c.date));
    click("cmdSalva");
    ASSERT_EQ(modal.asked().size(), 1u);
    EXPECT_EQ(modal.asked()[0].kind, c.saved ? platform::BoxKind::Information : platform::BoxKind::Warning);
    EXPECT_EQ(position().isEmpty(), !c.saved);
  }
  EXPECT_EQ(counted(record(0), At{1751, 10}), QByteArray("31/02/2024"));
}

TEST_F(PrescriptionEditor, ASaveThatCannotWriteShowsTheErrorBoxAndWritesNoGap) {
  openYear();
  fillRequired();
  ASSERT_TRUE(QDir().mkdir(archive()));
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal), QStringList{box("errore", kArchiveMessage)});
  EXPECT_EQ(position(), QString());
  EXPECT_EQ(text("txtPaziente"), QStringLiteral("Bianchi Anna"));

  // A position past the end (the archive was shortened meanwhile) is refused, not padded.
  ASSERT_TRUE(QDir().rmdir(archive()));
  store(archive(), {{}, {}});
  modal.clear();
  w->lblPosizione->setText(QStringLiteral("5"));
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal), QStringList{box("errore", kArchiveMessage)});
  EXPECT_EQ(archiveBytes().size(), 2 * kRecordSize);
  EXPECT_EQ(position(), QStringLiteral("5"));
}

// ---------------------------------------------------------------------------------------
// Browsing

TEST_F(PrescriptionEditor, BrowsingASmallArchiveMovesByThePositionShown) {
  store(archive(), {
                       {{QStringLiteral("NumFatt"), QStringLiteral("1")},
                        {QStringLiteral("Paziente"), QStringLiteral("  Primo  ")},
                        {QStringLiteral("Nota07"), QStringLiteral(" a stomaco pieno ")},
                        {QStringLiteral("File01"), QStringLiteral("  eco.pdf  ")}},
                       {{QStringLiteral("NumFatt"), QStringLiteral("2")}},
                       {{QStringLiteral("NumFatt"), QStringLiteral("3")}},
                   });
  openYear();
  const testing_support::BrowseCase cases[] = {
      {"", "cmdAvanti", "1", "1"},    {"", "cmdIndietro", "1", "1"},   {"1", "cmdIndietro", "digitato", "1"},
      {"1", "cmdAvanti", "2", "2"},   {"2", "cmdAvanti", "3", "3"},    {"3", "cmdAvanti", "digitato", "3"},
      {"3", "cmdIndietro", "2", "2"}, {"2", "cmdIndietro", "1", "1"},  {"", "cmdUltimo", "3", "3"},
      {"2", "cmdPrimo", "1", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from '" + c.start + "'");
    const testing_support::BrowseRun run =
        testing_support::runBrowse(*w, edit("txtNumFatt"), QString::fromLatin1(c.start), [&] { click(c.button); });
    EXPECT_EQ(run.shown, QString::fromLatin1(c.shown));
    EXPECT_EQ(run.position, QString::fromLatin1(c.after));
  }
  EXPECT_TRUE(modal.asked().empty());

  // The first prescription: every field trimmed, the attachments too.
  click("cmdPrimo");
  EXPECT_EQ(text("txtPaziente"), QStringLiteral("Primo"));
  EXPECT_EQ(text("txtNota07"), QStringLiteral("a stomaco pieno"));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblFile01"))->text(), QStringLiteral("eco.pdf"));
}

TEST_F(PrescriptionEditor, BrowsingAnEmptyOrMissingArchiveSaysItHoldsNoPrescription) {
  struct Case {
    const char* button;
    const char* start;
    bool told;          // the empty-archive information shown
    const char* after;  // lblPosizione afterwards
  };
  const Case cases[] = {
      {"cmdPrimo", "", true, ""},     {"cmdUltimo", "", true, ""},   {"cmdAvanti", "", true, ""},
      {"cmdIndietro", "", true, ""},  {"cmdAvanti", "2", true, ""},  {"cmdIndietro", "2", true, "2"},
      {"cmdIndietro", "1", false, "1"},
  };
  for (const bool missing : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(missing ? "missing: " : "empty: ") + c.button + " from '" + c.start + "'");
      QFile::remove(archive());
      if (!missing) folder.write(QStringLiteral("2025.med"), QByteArray());
      openYear();
      modal.clear();
      edit("txtPaziente")->setText(QStringLiteral("sullo schermo"));
      w->lblPosizione->setText(QString::fromLatin1(c.start));
      click(c.button);
      EXPECT_EQ(boxesShown(modal), c.told ? QStringList{box("informazione", kEmptyArchive)} : QStringList());
      EXPECT_EQ(position(), QString::fromLatin1(c.after));
      EXPECT_EQ(text("txtPaziente"), QStringLiteral("sullo schermo"));
      // Browsing a year without a file leaves it behind, empty.
      EXPECT_EQ(folder.read(QStringLiteral("2025.med")), QByteArray());
      EXPECT_TRUE(folder.exists(QStringLiteral("2025.med")));
    }
  }
}

TEST_F(PrescriptionEditor, BrowsingAnArchiveThatCannotBeOpenedShowsTheErrorBox) {
  ASSERT_TRUE(QDir().mkdir(archive()));
  openYear();
  for (const char* button : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
    SCOPED_TRACE(button);
    modal.clear();
    edit("txtPaziente")->setText(QStringLiteral("sullo schermo"));
    click(button);
    EXPECT_EQ(boxesShown(modal), QStringList{box("errore", kArchiveMessage)});
    EXPECT_EQ(text("txtPaziente"), QStringLiteral("sullo schermo"));
  }
}

// ---------------------------------------------------------------------------------------
// Input rules

TEST_F(PrescriptionEditor, EnterRunsRoundTheFortyTwoEditsInTheirCycle) {
  QStringList order = {"txtStudioMedico", "txtIntRigo02", "txtIntRigo03", "txtIntRigo04", "txtNumFatt",
                       "txtData",         "txtLuogo",     "txtMedico",    "txtCodFiscMed", "txtTipologia",
                       "txtPriorita",     "txtQuesito",   "txtPaziente",  "txtSesso",     "txtDataNasc",
                       "txtCodFisc",      "txtRecapito",  "txtTessera",   "txtAsl",       "txtIndirizzo",
                       "txtEsenzione"};
  for (int k = 1; k <= 7; ++k) order << "txtPresc" + two(k) << "txtQuant" + two(k) << "txtNota" + two(k);
  ASSERT_EQ(order.size(), 42);
  order << QStringLiteral("txtStudioMedico");
  openYear();
  edit("txtStudioMedico")->setFocus();
  for (qsizetype i = 1; i < order.size(); ++i) {
    QTest::keyClick(w->focusWidget(), i % 2 ? Qt::Key_Return : Qt::Key_Enter);
    EXPECT_EQ(focused(), order[i]) << i;
  }
  EXPECT_TRUE(modal.asked().empty());
  EXPECT_FALSE(folder.exists(QStringLiteral("2025.med")));  // Enter never saves

  // Tab goes the same way, through the buttons beside each field.
  const char* const tabs[] = {"btnLogo",  "txtStudioMedico", "txtIntRigo02", "txtIntRigo03", "txtIntRigo04",
                              "txtNumFatt", "txtData",        "impData",      "txtLuogo"};
  w->btnLogo->setFocus();
  for (std::size_t i = 1; i < std::size(tabs); ++i) {
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), QString::fromLatin1(tabs[i])) << i;
  }
  const char* const rowTabs[] = {"txtNota01", "txtPresc02", "impFarmaci02", "impEsami02", "txtQuant02", "txtNota02"};
  edit("txtNota01")->setFocus();
  for (std::size_t i = 1; i < std::size(rowTabs); ++i) {
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), QString::fromLatin1(rowTabs[i])) << i;
  }
}

TEST_F(PrescriptionEditor, TaxCodesAndSexTurnToCapitalsWhileTypedAndEveryEditTakesItsCapacity) {
  openYear();
  type(edit("txtCodFisc"), QStringLiteral("bncnna80a41h501u "));
  EXPECT_EQ(text("txtCodFisc"), QStringLiteral("BNCNNA80A41H501U"));
  type(edit("txtCodFiscMed"), QStringLiteral(" rssmra60"));
  EXPECT_EQ(text("txtCodFiscMed"), QStringLiteral("RSSMRA60"));
  type(edit("txtSesso"), QStringLiteral("f"));
  EXPECT_EQ(text("txtSesso"), QStringLiteral("F"));
  // Other fields keep what is typed, case and all; dates and quantities are free text.
  type(edit("txtPaziente"), QStringLiteral("de Rossi anna"));
  EXPECT_EQ(text("txtPaziente"), QStringLiteral("de Rossi anna"));
  type(edit("txtQuant02"), QStringLiteral("2 conf."));
  EXPECT_EQ(text("txtQuant02"), QStringLiteral("2 conf."));

  // What is typed stops at the field's capacity.
  struct Capacity {
    const char* edit;
    int capacity;
  };
  const Capacity capacities[] = {
      {"txtStudioMedico", 250}, {"txtIntRigo04", 250}, {"txtNumFatt", 30}, {"txtData", 10},     {"txtLuogo", 50},
      {"txtMedico", 50},        {"txtCodFiscMed", 16}, {"txtTipologia", 250}, {"txtPriorita", 30}, {"txtQuesito", 250},
      {"txtPaziente", 50},      {"txtSesso", 1},       {"txtDataNasc", 10},  {"txtCodFisc", 16},  {"txtRecapito", 30},
      {"txtTessera", 50},       {"txtAsl", 30},        {"txtIndirizzo", 250}, {"txtEsenzione", 50}, {"txtPresc01", 250},
      {"txtPresc07", 250},      {"txtQuant01", 10},    {"txtQuant07", 10},   {"txtNota01", 50},   {"txtNota07", 50},
  };
  for (const Capacity& c : capacities) {
    SCOPED_TRACE(c.edit);
    QLineEdit* e = edit(c.edit);
    e->clear();
    e->setFocus();
    QTest::keyClicks(e, QString(c.capacity + 3, QLatin1Char('X')));
    EXPECT_EQ(e->text().size(), c.capacity);
  }
}

TEST_F(PrescriptionEditor, TheDateButtonWritesTodayAndTheTaxCodeButtonsSendDigitsToTheVatNumberCheck) {
  openYear();
  click("impData");
  EXPECT_EQ(text("txtData"), QStringLiteral("10/06/2025"));

  const testing_support::CheckButtonCase cases[] = {
      {"txtCodFisc", "BNCNNA80A41H501U", "btnCodFisc", "TfrmCodFisc"},
      {"txtCodFisc", "", "btnCodFisc", "TfrmCodFisc"},
      {"txtCodFisc", " 01234567890 ", "btnCodFisc", "TfrmPartitaIva"},
      {"txtCodFisc", "0123 4567890", "btnCodFisc", "TfrmCodFisc"},
      {"txtCodFiscMed", "RSSMRA60A01A944X", "btnCodFiscMed", "TfrmCodFisc"},
      {"txtCodFiscMed", "   ", "btnCodFiscMed", "TfrmCodFisc"},
      {"txtCodFiscMed", "01234567890", "btnCodFiscMed", "TfrmPartitaIva"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " '" + c.text + "'");
    const auto run = testing_support::runCheckButton(modal, *w, edit(c.field), QString::fromLatin1(c.text),
                                                     [&] { click(c.button); });
    EXPECT_EQ(run.dialogsShown, QStringList{QString::fromLatin1(c.dialog)});
    EXPECT_EQ(run.entry, common::trimmed(QString::fromLatin1(c.text)));
    EXPECT_EQ(run.after, run.before);
  }
}

// ---------------------------------------------------------------------------------------
// The pickers, from the editor's buttons

class PrescriptionPickers : public PrescriptionEditor {
protected:
  // Opens a picker with the editor's button and chooses the line that shows `chosen`; returns
  // the tag the picker was given.
  QString pick(const QString& button, const QString& chosen) {
    return testing_support::pickLine(modal, chosen, [&] { click(button); });
  }

  // Something in every field, so that a picker writing where it should not is seen.
  void fillEverything() {
    for (const common::Field& f : clinical::prescriptionLayout().fields())
      platform::setControlText(w->control(clinical::prescriptionBindings().controlOf(f.name)), QStringLiteral("prima"));
    w->lblPosizione->setText(QStringLiteral("4"));
  }
};

TEST_F(PrescriptionPickers, ThePatientPickerFillsTheEightPatientFieldsWithTheAddressJoined) {
  testing_support::storeRecords(folder.path(QStringLiteral("Pazienti.pro")), patients::patientLayout(),
                                {{{QStringLiteral("Cognome"), QStringLiteral("Verdi")}, {QStringLiteral("Nome"), QStringLiteral("Luca")}},
                                 {{QStringLiteral("Cognome"), QStringLiteral(" Bianchi ")},
                                  {QStringLiteral("Nome"), QStringLiteral("Anna ")},
                                  {QStringLiteral("Sesso"), QStringLiteral("F")},
                                  {QStringLiteral("DataNasc"), QStringLiteral("01/01/1980")},
                                  {QStringLiteral("CodFisc"), QStringLiteral("BNCNNA80A41H501U")},
                                  {QStringLiteral("Recapito"), QStringLiteral("333 1234567")},
                                  {QStringLiteral("Tessera"), QStringLiteral("80380001")},
                                  {QStringLiteral("Asl"), QStringLiteral("AUSL Bologna")},
                                  {QStringLiteral("Indirizzo"), QStringLiteral(" Via Roma 1 ")},
                                  {QStringLiteral("Cap"), QStringLiteral("40100")},
                                  {QStringLiteral("ComuneRes"), QStringLiteral("Bologna")},
                                  {QStringLiteral("ProvRes"), QStringLiteral("BO")},
                                  {QStringLiteral("Pagamento"), QStringLiteral("Contanti")}}});
  openYear();
  fillEverything();
  QStringList expected = edits();
  const auto set = [&](const char* control, const char* value) {
    const QString prefix = QString::fromLatin1(control) + QStringLiteral(" = ");
    for (QString& line : expected)
      if (line.startsWith(prefix)) line = prefix + QString::fromUtf8(value);
  };
  set("txtPaziente", "Bianchi Anna");
  set("txtCodFisc", "BNCNNA80A41H501U");
  set("txtSesso", "F");
  set("txtDataNasc", "01/01/1980");
  set("txtRecapito", "333 1234567");
  set("txtTessera", "80380001");
  set("txtAsl", "AUSL Bologna");
  set("txtIndirizzo", "Via Roma 1 40100 Bologna BO");

  EXPECT_EQ(pick(QStringLiteral("impPaziente"), QStringLiteral("Bianchi")), QStringLiteral("prescrizioni"));
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmTrovaPazienti")});
  EXPECT_EQ(edits(), expected);
  EXPECT_EQ(position(), QStringLiteral("4"));
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmPrescrizioni")});
}

TEST_F(PrescriptionPickers, EachRowsDrugAndTestButtonsWriteOnlyThatRowsPrescription) {
  testing_support::storeRecords(folder.path(QStringLiteral("Farmaci.pro")), registers::drugLayout(),
                                {{{QStringLiteral("Farmaco"), QStringLiteral("Aspirina 500")}},
                                 {{QStringLiteral("Farmaco"), QStringLiteral(" Tachipirina 1000 mg compresse ")},
                                  {QStringLiteral("Forma"), QStringLiteral("Compresse")}}});
  // A test name longer than the 35 characters its line shows: the whole name is written.
  const QString longTest = QStringLiteral("Emocromo completo con formula leucocitaria");
  testing_support::storeRecords(folder.path(QStringLiteral("Analisi.pro")), clinical::analysisLayout(),
                                {{{QStringLiteral("Esame"), QStringLiteral("Glicemia")}},
                                 {{QStringLiteral("Esame"), QStringLiteral("  ") + longTest + QStringLiteral(" ")},
                                  {QStringLiteral("Laboratorio"), QStringLiteral("Lab Centrale")}}});
  openYear();
  for (int k = 1; k <= 7; ++k) {
    for (const bool drug : {true, false}) {
      const QString button = (drug ? QStringLiteral("impFarmaci") : QStringLiteral("impEsami")) + two(k);
      SCOPED_TRACE(button.toStdString());
      modal.clear();
      fillEverything();
      QStringList expected = edits();
      const QString presc = QStringLiteral("txtPresc") + two(k) + QStringLiteral(" = ");
      for (QString& line : expected)
        if (line.startsWith(presc)) line = presc + (drug ? QStringLiteral("Tachipirina 1000 mg compresse") : longTest);

      EXPECT_EQ(pick(button, drug ? QStringLiteral("Tachipirina") : QStringLiteral("Emocromo")),
                QStringLiteral("presc") + two(k));
      EXPECT_EQ(modal.dialogsShown(), QStringList{drug ? QStringLiteral("TfrmTrovaFarmaci") : QStringLiteral("TfrmTrovaAnalisi")});
      EXPECT_EQ(edits(), expected);
      EXPECT_EQ(position(), QStringLiteral("4"));
    }
  }
}

TEST_F(PrescriptionPickers, APickerClosedWithoutAChoiceWritesNothing) {
  openYear();
  fillEverything();
  const QStringList before = edits();
  for (const char* button : {"impPaziente", "impFarmaci03", "impEsami03"}) {
    SCOPED_TRACE(button);
    modal.onDialog([](QDialog& d) {
      auto& search = dynamic_cast<families::SearchWindow&>(d);
      search.btnCercaClick();
      return int(QDialog::Rejected);
    });
    click(button);
    EXPECT_EQ(edits(), before);
  }
}

TEST_F(PrescriptionPickers, APickedNameLongerThanItsFieldShowsAsTheSaveStoresIt) {
  // 37 + 1 + 20 characters: more than the 50 of the patient's name.
  const QString surname = QStringLiteral("Della Valle Brambilla Santamaria Lodi");
  const QString name = QStringLiteral("Anna Maria Vittoria");
  testing_support::storeRecords(folder.path(QStringLiteral("Pazienti.pro")), patients::patientLayout(),
                                {{{QStringLiteral("Cognome"), surname},
                                  {QStringLiteral("Nome"), name},
                                  {QStringLiteral("CodFisc"), QStringLiteral("DLLNMR80A41H501U")}}});
  openYear();
  fillRequired();
  pick(QStringLiteral("impPaziente"), QStringLiteral("Della Valle"));
  const QString whole = surname + QLatin1Char(' ') + name;
  ASSERT_EQ(whole.size(), 57);
  const QString shown = QStringLiteral("Della Valle Brambilla Santamaria Lodi Anna Maria V");
  EXPECT_EQ(text("txtPaziente"), shown);

  // Typing cannot make it longer, but may shorten it.
  QLineEdit* patient = edit("txtPaziente");
  patient->setFocus();
  patient->end(false);
  QTest::keyClick(patient, Qt::Key_X);
  EXPECT_EQ(text("txtPaziente"), shown);
  QTest::keyClick(patient, Qt::Key_Backspace);
  EXPECT_EQ(text("txtPaziente"), shown.left(49));
  QTest::keyClicks(patient, QStringLiteral("V"));

  // The save stores what the card shows.
  click("cmdSalva");
  EXPECT_EQ(counted(record(0), kPaziente), shown.toLatin1());
  EXPECT_EQ(text("txtPaziente"), shown);
  click("cmdPrimo");
  EXPECT_EQ(text("txtPaziente"), shown);
}

// ---------------------------------------------------------------------------------------
// The toolbar, the hints and the names

TEST_F(PrescriptionEditor, TheToolbarOpensItsWindowsWithTheirTags) {
  store(archive(), {{{QStringLiteral("File01"), QStringLiteral(" eco.pdf ")}, {QStringLiteral("Desc01"), QStringLiteral("Ecografia")}}});
  openYear();
  click("cmdPrimo");
  const common::RecordValues shown = w->storeForm();
  struct Case {
    const char* button;
    const char* dialog;
    const char* tag;     // its lblMemory; "" for a window without one
    const char* detail;  // the numbering dialog's caption, the help title, the first attachment
  };
  const Case cases[] = {
      {"cmdTrova", "TfrmTrovaPrescrizioni", "prescrizioni", ""},
      {"cmdEsporta", "TfrmExpPrescrizioni", "", ""},
      {"cmdAnteprima", "TfrmAnteprimaPresc", "", ""},
      {"cmdStampa", "TfrmStampaPresc", "", ""},
      {"cmdFile", "TfrmAllegaCartella", "prescrizioni", "eco.pdf|Ecografia"},
      {"cmdNumerazione", "TfrmNumerazione", "prescrizioni", "Impostazione inizio numerazione prescrizioni"},
      {"btnLogo", "TfrmLogo", "", ""},
      {"cmdGuida", "TfrmGuida", "", "Applicazione Emissione Prescrizioni."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const auto opening = testing_support::openFromToolbar(modal, [&] { click(c.button); });
    EXPECT_EQ(opening.dialogsShown, QStringList{QString::fromLatin1(c.dialog)});
    EXPECT_EQ(opening.tag, QString::fromLatin1(c.tag));
    EXPECT_EQ(opening.detail, QString::fromLatin1(c.detail));
    EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmPrescrizioni")});
    EXPECT_EQ(w->storeForm(), shown);
  }
  EXPECT_EQ(position(), QStringLiteral("1"));
}

TEST_F(PrescriptionEditor, TheToolbarShowsItsSixGroupsLeftToRight) {
  const std::vector<std::vector<const char*>> groups = {
      {"cmdNuovo", "cmdSalva", "cmdTrova"},
      {"cmdFile"},
      {"cmdAnteprima", "cmdStampa"},
      {"cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo"},
      {"cmdEsporta", "cmdNumerazione"},
      {"cmdGuida", "cmdEsci"},
  };
  openYear();
  QWidget* bar = w->findChild<QWidget*>(QStringLiteral("panToolbar"));
  ASSERT_TRUE(bar);
  int lastGroup = -1;
  for (const auto& group : groups) {
    QWidget* frame = nullptr;
    int last = -1;
    for (const char* name : group) {
      SCOPED_TRACE(name);
      QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_TRUE(c);
      EXPECT_TRUE(c->isVisible());
      if (!frame) frame = c->parentWidget();
      ASSERT_EQ(c->parentWidget(), frame);  // one white group, left to right
      const int at = frame->layout()->indexOf(c);
      EXPECT_GT(at, last);
      last = at;
    }
    const int at = bar->layout()->indexOf(frame);
    EXPECT_GT(at, lastGroup);
    lastGroup = at;
  }
}

TEST_F(PrescriptionEditor, EveryButtonHasItsHintAndEveryControlAnAccessibleName) {
  struct Hint {
    const char* control;
    const char* hint;
  };
  const Hint hints[] = {
      {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova prescrizione."},
      {"cmdSalva", "Salva la prescrizione corrente in archivio."},
      {"cmdTrova", "Trova una prescrizione in archivio."},
      {"cmdFile", "Allega file alla prescrizione corrente."},
      {"cmdAnteprima", "Visualizza l'anteprima di stampa della prescrizione corrente."},
      {"cmdStampa", "Stampa la prescrizione corrente."},
      {"cmdPrimo", "Visualizza la prima prescrizione in archivio."},
      {"cmdIndietro", "Visualizza la prescrizione precedente in archivio."},
      {"cmdAvanti", "Visualizza la prescrizione successiva in archivio."},
      {"cmdUltimo", "Visualizza l'ultima prescrizione in archivio."},
      {"cmdEsporta", "Esporta le prescrizioni in archivio in un file di Microsoft Excel."},
      {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle prescrizioni."},
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
      {"btnLogo", "Carica il logo dello Studio Medico."},
      {"impData", "Inserisci la data corrente."},
      {"btnCodFiscMed", "Controlla il codice fiscale."},
      {"btnCodFisc", "Controlla il codice fiscale."},
      {"impPaziente", "Importa i dati dall'Archivio Pazienti."},
      {"impFarmaci01", "Importa i dati dall'Archivio Farmaci."},
      {"impFarmaci07", "Importa i dati dall'Archivio Farmaci."},
      {"impEsami01", "Importa i dati dall'Archivio Analisi Cliniche."},
      {"impEsami07", "Importa i dati dall'Archivio Analisi Cliniche."},
      {"imgPaziente", ""},  // the patient icon and the backgrounds clear it
      {"shpScheda", ""},
      {"shpTitoloNota", ""},
  };
  openYear();
  QStringList shown, expected;
  for (const Hint& h : hints) {
    QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(h.control));
    ASSERT_TRUE(c) << h.control;
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(c, &enter);
    shown << QString::fromLatin1(h.control) + QStringLiteral(" = ") + w->panInfo->text();
    expected << QString::fromLatin1(h.control) + QStringLiteral(" = ") + QString::fromUtf8(h.hint);
  }
  EXPECT_EQ(shown, expected);

  // The row controls are named with their row's number.
  const testing_support::ControlText names[] = {
      {"txtPresc03", "Prescrizione 3"},   {"txtQuant03", "Quantità 3"},
      {"txtNota07", "Nota 7"},            {"impFarmaci05", "Importa un farmaco nella prescrizione 5"},
      {"impEsami05", "Importa un esame nella prescrizione 5"},
      {"txtPaziente", "Cognome e nome paziente"}, {"txtCodFiscMed", "Codice fiscale Medico"},
  };
  QStringList accessible, wanted;
  for (const auto& n : names) {
    accessible << QString::fromLatin1(n.control) + QStringLiteral(" = ") +
                      w->findChild<QWidget*>(QString::fromLatin1(n.control))->accessibleName();
    wanted << QString::fromLatin1(n.control) + QStringLiteral(" = ") + QString::fromUtf8(n.text);
  }
  EXPECT_EQ(accessible, wanted);
  // Every edit stands on its highlight, shown while it has the focus.
  for (const common::Field& f : clinical::prescriptionLayout().fields()) {
    if (f.name.startsWith(QLatin1String("File")) || f.name.startsWith(QLatin1String("Desc"))) continue;
    QWidget* highlight = w->findChild<QWidget*>(QStringLiteral("eff") + f.name);
    ASSERT_TRUE(highlight) << f.name.toStdString();
    edit(QStringLiteral("txt") + f.name)->setFocus();
    EXPECT_TRUE(highlight->isVisible()) << f.name.toStdString();
  }
  EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("effStudioMedico"))->isVisible());

  for (QWidget* c : w->findChildren<QWidget*>()) {
    const bool reached =
        qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<platform::Picture*>(c);
    if (!reached) continue;
    EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
  }
}

// A header value longer than any edit holds (32,767 characters) shows cut; closing writes it
// back whole while the user leaves it alone, and a changed key as its edit shows it.
TEST_F(PrescriptionEditor, AHeaderValueLongerThanItsEditSurvivesShowAndCloseUnchanged) {
  QByteArray name;
  while (name.size() < 40000) name += "Studio Medico Citt\xE0 ";
  name.truncate(40000);
  name.back() = 'Z';  // a blank at the end would be read without it
  const QByteArray before = "[Intestazione Studio]\r\nDenominazione=" + name +
                            "\r\nRigo 2=Via Roma 1\r\nRigo 3=Bologna\r\nRigo 4=Tel. 051 123456\r\nLuogo=Bologna\r\n"
                            "Medico=Dott. Rossi Mario\r\nCodice=RSSMRA60A01A944X\r\n";
  folder.write(QStringLiteral("Velkaro.ini"), before);
  openYear();
  EXPECT_LT(text("txtStudioMedico").size(), name.size());
  click("cmdEsci");
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), before);

  openYear();
  edit("txtMedico")->setText(QStringLiteral("Dott. Bianchi"));
  click("cmdEsci");
  QByteArray changed = before;
  changed.replace("Medico=Dott. Rossi Mario", "Medico=Dott. Bianchi");
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), changed);
  EXPECT_TRUE(modal.asked().empty());
}

}  // namespace
