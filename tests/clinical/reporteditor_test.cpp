// The medical report editor driven offscreen from its year menu: the round trip through the
// menus, the practice header kept in the settings file, numbering, the save's checks and its
// record on bytes, browsing, the input rules, the buttons beside the fields and the windows
// and dialogs the toolbar opens.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "clinical/clinicalwindows.h"
#include "clinical/reportrecord.h"
#include "common/clock.h"
#include "patients/patientrecord.h"
#include "patients/tfrmtrovapazienti.h"
#include "common/text.h"
#include "platform/memo.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "shell/tfrmavvio.h"
#include "dialogs/tfrmallegacartella.h"
#include "dialogs/tfrmguida.h"
#include "dialogs/tfrmnumerazione.h"
#include "tests/support/boxes.h"
#include "tests/support/cardcommands.h"
#include "tests/support/controltexts.h"
#include "tests/support/filelimit.h"
#include "tests/support/records.h"
#include "tests/support/shellfixture.h"
#include "tests/support/toolbaropening.h"

namespace {

using testing_support::box;
using testing_support::boxesShown;
using testing_support::NamedFields;

QString u(const char* text) { return QString::fromUtf8(text); }

const char kArchiveMessage[] =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.";
const char kEmptyArchive[] = "L'archivio non contiene nessuna scheda.";
const char kAppended[] = "La scheda corrente è stata inserita in archivio.";
const char kUpdated[] = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";

// Where the fields of a report lie in its 27,299 bytes, and their capacities.
struct At {
  int offset;
  int capacity;
};
constexpr At kStudioMedico{0, 250}, kNumFatt{1004, 30}, kData{1035, 10}, kLuogo{1046, 50}, kOraInizio{1097, 5},
    kImporto{1402, 15}, kPaziente{1418, 50}, kSesso{1469, 1}, kCodFisc{1482, 16}, kSintomi{1784, 4000},
    kReferto{5785, 4000}, kEmergenza{25790, 2};

// A field's text up to its terminator, as bytes.
QByteArray fieldBytes(const QByteArray& record, At at) {
  const QByteArray field = record.mid(at.offset, at.capacity + 1);
  const qsizetype end = field.indexOf('\0');
  return end < 0 ? field : field.left(end);
}

class ReportEditor : public testing_support::RegistryTest {
protected:
  ReportEditor() {
    common::setClock([] { return QDateTime(QDate(2024, 3, 15), QTime(9, 5, 42)); });
    menu = add<TfrmAvvio>();
    yearMenu = add<TfrmMenuReferti>();
    w = add<TfrmReferti>();
  }
  ~ReportEditor() override { common::setClock({}); }

  // The picture menu shows the report year menu, the year is typed and opened.
  void openYear(const QString& year = QStringLiteral("2024")) {
    platform::showStartupWindow(QStringLiteral("frmMenuReferti"));
    menu->hide();
    QApplication::setActiveWindow(yearMenu);
    auto* edit = yearMenu->findChild<QLineEdit*>(QStringLiteral("txtAnnoPreventivi"));
    edit->setText(year);
    QTest::mouseClick(yearMenu->findChild<QPushButton*>(QStringLiteral("btnApriPreventivi")), Qt::LeftButton);
    // The editor is the active window, as the user meets it: leaving a field runs its rule.
    QApplication::setActiveWindow(w);
  }

  QLineEdit* edit(const char* name) const {
    QLineEdit* e = w->field(QString::fromLatin1(name));
    EXPECT_TRUE(e) << name;
    return e;
  }
  QString text(const char* name) const { return edit(name)->text(); }
  void click(const char* name) {
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(b) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  QString position() const { return w->lblPosizione->text(); }
  QString archive(const QString& year = QStringLiteral("2024")) const { return folder.path(year + QStringLiteral(".ref")); }
  QByteArray record(int index) const {
    return folder.read(QStringLiteral("2024.ref")).mid(index * clinical::kReportRecordSize, clinical::kReportRecordSize);
  }
  QString focused() const {
    QWidget* f = w->focusWidget();
    return f ? f->objectName() : QStringLiteral("<none>");
  }

  void store(const QString& path, const std::vector<NamedFields>& reports) {
    testing_support::storeRecords(path, clinical::reportLayout(), reports);
  }

  // A report the save accepts.
  void fillRequired() {
    edit("txtStudioMedico")->setText(QStringLiteral("Studio Medico Rossi"));
    edit("txtNumFatt")->setText(QStringLiteral("7"));
    edit("txtData")->setText(QStringLiteral("15/03/2024"));
    edit("txtTipologia")->setText(QStringLiteral("Visita cardiologica"));
    edit("txtPaziente")->setText(QStringLiteral("Bianchi Anna"));
    edit("txtCodFisc")->setText(QStringLiteral("BNCNNA80A41H501U"));
  }

  TfrmAvvio* menu;
  TfrmMenuReferti* yearMenu;
  TfrmReferti* w;
};

// ---------------------------------------------------------------------------------------
// The way through the menus

TEST_F(ReportEditor, TheYearMenuOpensTheEditorOnAClearedReportUnderTheStoredHeader) {
  folder.write(QStringLiteral("Velkaro.ini"),
               "[Intestazione Studio]\r\nDenominazione=Studio Medico Rossi\r\nRigo 2=Via Roma 1\r\nRigo 3=Bologna\r\n"
               "Rigo 4=Tel. 051 123456\r\nLuogo=Bologna\r\n");
  openYear();

  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmReferti")});
  EXPECT_TRUE(w->isMaximized());
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velkaro 3.0 - Emissione referti anno 2024"));
  EXPECT_EQ(w->lblFile->text(), archive());
  EXPECT_EQ(w->lblAnno->text(), QStringLiteral("2024"));
  const testing_support::ControlText shown[] = {
      {"txtStudioMedico", "Studio Medico Rossi"}, {"txtIntRigo02", "Via Roma 1"}, {"txtIntRigo03", "Bologna"},
      {"txtIntRigo04", "Tel. 051 123456"},       {"txtLuogo", "Bologna"},      {"txtNumFatt", ""},
      {"txtData", ""},                            {"txtOraInizio", ""},         {"txtImporto", "0,00"},
      {"txtPaziente", ""},                        {"txtSintomi", ""},           {"lblPosizione", ""},
      {"panInfo", "Pronto per archiviare una nuova scheda..."},
  };
  const auto [texts, expected] = testing_support::shownAndExpected(w, shown);
  EXPECT_EQ(texts, expected);
  EXPECT_FALSE(w->chkEmergenza->isChecked());
  EXPECT_EQ(w->currentSection(), 1);
  EXPECT_EQ(focused(), QStringLiteral("txtEstremiRic"));
  EXPECT_TRUE(modal.asked().empty());
  // Showing the editor opens no archive.
  EXPECT_FALSE(folder.exists(QStringLiteral("2024.ref")));
}

TEST_F(ReportEditor, OnlyTheMenusShowingRunsTheShowHandlerAndClosingReturnsToThePictureMenu) {
  folder.write(QStringLiteral("Velkaro.ini"), "[Intestazione Studio]\r\nDenominazione=Studio Uno\r\n");
  openYear();
  type(edit("txtPaziente"), QStringLiteral("Bianchi Anna"));
  w->memo(1)->setPlainText(QStringLiteral("Cefalea"));

  // Minimised and restored, the report being typed stays and the header is not read again.
  folder.write(QStringLiteral("Velkaro.ini"), "[Intestazione Studio]\r\nDenominazione=Studio Due\r\n");
  w->showMinimized();
  QCoreApplication::processEvents();
  w->showMaximized();
  QCoreApplication::processEvents();
  EXPECT_EQ(text("txtPaziente"), QStringLiteral("Bianchi Anna"));
  EXPECT_EQ(w->memo(1)->toPlainText(), QStringLiteral("Cefalea"));
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("Studio Uno"));

  // Closing writes the header and shows the picture menu, never the year menu.
  click("cmdEsci");
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")),
            QByteArray("[Intestazione Studio]\r\nDenominazione=Studio Uno\r\nRigo 2=\r\nRigo 3=\r\nRigo 4=\r\nLuogo=\r\n"));

  // The menu's next opening shows the editor again: cleared, the header read again.
  folder.write(QStringLiteral("Velkaro.ini"), "[Intestazione Studio]\r\nDenominazione=Studio Tre\r\n");
  openYear(QStringLiteral("2025"));
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmReferti")});
  EXPECT_EQ(text("txtPaziente"), QString());
  EXPECT_EQ(w->memo(1)->toPlainText(), QString());
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("Studio Tre"));
  EXPECT_EQ(w->lblFile->text(), archive(QStringLiteral("2025")));
  w->close();  // the title bar's close box does the same
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  EXPECT_TRUE(modal.asked().empty());
}

// ---------------------------------------------------------------------------------------
// The practice header in the settings file

TEST_F(ReportEditor, TheHeaderIsWrittenTrimmedInItsSectionAndEveryOtherLineIsKept) {
  folder.write(QStringLiteral("Velkaro.ini"),
               "; impostazioni\r\n[Numerazione Referti]\r\nInizio=5\r\n\r\n[intestazione studio]\r\nDENOMINAZIONE=Vecchio\r\n"
               "Medico=Dott. Neri\r\n");
  openYear();
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("Vecchio"));
  edit("txtStudioMedico")->setText(QStringLiteral("  Studio  Rossi  "));
  edit("txtIntRigo02")->setText(u("Via Città 2"));
  edit("txtLuogo")->setText(QStringLiteral(" Bologna"));
  click("cmdEsci");
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")),
            QByteArray("; impostazioni\r\n[Numerazione Referti]\r\nInizio=5\r\n\r\n[intestazione studio]\r\n"
                       "DENOMINAZIONE=Studio  Rossi\r\nMedico=Dott. Neri\r\nRigo 2=Via Citt\xE0 2\r\nRigo 3=\r\nRigo 4=\r\n"
                       "Luogo=Bologna\r\n"));

  // Browsing to an old report brings its header, which the next close keeps.
  store(archive(), {{{QStringLiteral("StudioMedico"), QStringLiteral("Studio Antico")}}});
  openYear();
  click("cmdPrimo");
  click("cmdEsci");
  EXPECT_TRUE(folder.read(QStringLiteral("Velkaro.ini")).contains("DENOMINAZIONE=Studio Antico\r\n"));
}

TEST_F(ReportEditor, AHeaderThatCannotBeWrittenIsReportedTheMenuStillShownAndTheOldFileWhole) {
  const QByteArray before = "[Intestazione Studio]\r\nDenominazione=Studio Uno\r\n" + QByteArray(200, ';') + "\r\n";
  folder.write(QStringLiteral("Velkaro.ini"), before);
  openYear();
  edit("txtStudioMedico")->setText(QStringLiteral("Studio Nuovo"));
  {
    // The disk is full: the replacement of the file cannot be written.
    testing_support::ScopedFileSizeLimit full(64);
    ASSERT_TRUE(full.ok());
    click("cmdEsci");
  }
  EXPECT_EQ(boxesShown(modal),
            QStringList{box("errore",
                            "Attenzione: non è stato possibile salvare le impostazioni nel file Velkaro.ini.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                            "programma.\n\r\n\rIl disco è pieno: liberare spazio sul disco e ripetere l'operazione.")});
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), before);
  EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("Velkaro.ini")});

  // A folder where the file should be: read as empty when shown, reported when closed.
  modal.clear();
  QFile::remove(folder.path(QStringLiteral("Velkaro.ini")));
  ASSERT_TRUE(QDir().mkdir(folder.path(QStringLiteral("Velkaro.ini"))));
  openYear();
  EXPECT_EQ(text("txtStudioMedico"), QString());
  click("cmdEsci");
  EXPECT_EQ(boxesShown(modal),
            QStringList{box("errore",
                            "Attenzione: non è stato possibile salvare le impostazioni nel file Velkaro.ini.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                            "programma.")});
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
}

// ---------------------------------------------------------------------------------------
// New and its numbering

TEST_F(ReportEditor, NewNumbersFromTheNumberingSectionAndTheArchivesCount) {
  struct Case {
    const char* name;
    QByteArray numbering;  // the section "Numerazione Referti" in Windows-1252, or nothing
    const char* year;      // the archive opened
    int stored;            // reports already in it
    const char* number;
    const char* start;  // lblInizio afterwards
  };
  const Case cases[] = {
      {"no section, empty archive", "", "2024", 0, "1", "1"},
      {"start 100, five reports", "Inizio=100\r\n", "2024", 5, "105", "100"},
      {"start blank, year mark on", "Inizio=\r\nIndicazione Anno Solare=S\xEC\r\n", "2024", 0, "1/2024", "1"},
      {"year mark with blanks around it", "Inizio=  12 \r\nIndicazione Anno Solare= S\xEC \r\n", "2024", 2, "14/2024",
       "12"},
      {"year mark without the accent", "Inizio=7\r\nIndicazione Anno Solare=Si\r\n", "2024", 2, "9", "7"},
      {"year mark in lower case", "Inizio=7\r\nIndicazione Anno Solare=s\xEC\r\n", "2024", 0, "7", "7"},
      {"year mark off", "Inizio=7\r\nIndicazione Anno Solare=No\r\n", "2024", 1, "8", "7"},
      {"the archive of another year takes today's year", "Indicazione Anno Solare=S\xEC\r\n", "2023", 3, "4/2024", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    modal.clear();
    folder.write(QStringLiteral("Velkaro.ini"),
                 "[Intestazione Studio]\r\nDenominazione=Studio\r\nLuogo=Bologna\r\n" +
                     (c.numbering.isEmpty() ? QByteArray() : "[Numerazione Referti]\r\n" + c.numbering));
    const QString year = QString::fromLatin1(c.year);
    QFile::remove(archive(year));
    store(archive(year), std::vector<NamedFields>(std::size_t(c.stored), NamedFields{}));
    openYear(year);
    type(edit("txtPaziente"), QStringLiteral("da cancellare"));
    w->lblPosizione->setText(QStringLiteral("1"));
    click("cmdNuovo");

    EXPECT_TRUE(modal.asked().empty());
    EXPECT_EQ(text("txtNumFatt"), QString::fromLatin1(c.number));
    EXPECT_EQ(text("txtData"), QStringLiteral("15/03/2024"));
    EXPECT_EQ(text("txtOraInizio"), QStringLiteral("09:05"));
    EXPECT_EQ(text("txtPaziente"), QString());
    EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("Studio"));
    EXPECT_EQ(text("txtLuogo"), QStringLiteral("Bologna"));
    EXPECT_EQ(position(), QString());
    EXPECT_EQ(focused(), QStringLiteral("txtEstremiRic"));
    EXPECT_EQ(w->lblInizio->text(), QString::fromLatin1(c.start));
    click("cmdEsci");
  }
}

TEST_F(ReportEditor, AStartThatIsNoWholeNumberIsReportedAndChangesNothing) {
  openYear();
  for (const char* start : {"abc", "1,5", "-3", "1e3", "99999999999999999999"}) {
    SCOPED_TRACE(start);
    modal.clear();
    folder.write(QStringLiteral("Velkaro.ini"), QByteArray("[Numerazione Referti]\r\nInizio=") + start + "\r\n");
    edit("txtNumFatt")->setText(QStringLiteral("3"));
    edit("txtPaziente")->setText(QStringLiteral("Bianchi Anna"));
    w->lblPosizione->setText(QStringLiteral("3"));
    click("cmdNuovo");
    EXPECT_EQ(boxesShown(modal), QStringList{box("errore",
                                                 "Attenzione: il numero iniziale della numerazione non è valido.\n\r\n\r"
                                                 "Correggerlo con il pulsante della numerazione e ripetere "
                                                 "l'operazione.")});
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("3"));
    EXPECT_EQ(text("txtPaziente"), QStringLiteral("Bianchi Anna"));
    EXPECT_EQ(text("txtData"), QString());
    EXPECT_EQ(position(), QStringLiteral("3"));
  }
  // The archive was not even opened.
  EXPECT_FALSE(folder.exists(QStringLiteral("2024.ref")));
}

TEST_F(ReportEditor, NewOnAnArchiveThatCannotBeOpenedIsReportedAndChangesNothing) {
  ASSERT_TRUE(QDir().mkdir(archive()));
  openYear();
  edit("txtPaziente")->setText(QStringLiteral("Bianchi Anna"));
  click("cmdNuovo");
  EXPECT_EQ(boxesShown(modal), QStringList{box("errore", kArchiveMessage)});
  EXPECT_EQ(text("txtPaziente"), QStringLiteral("Bianchi Anna"));
  EXPECT_EQ(text("txtNumFatt"), QString());
}

// ---------------------------------------------------------------------------------------
// Save

TEST_F(ReportEditor, TheFirstSaveAppendsTheSecondUpdatesAndTextsAreStoredAsTyped) {
  openYear();
  click("cmdNuovo");
  fillRequired();
  edit("txtStudioMedico")->setText(QStringLiteral("  Studio Medico Rossi  "));
  edit("txtPaziente")->setText(u("  Bianchi\u00A0Anna "));
  platform::setControlText(w->memo(2), u("Prima riga\r\n  seconda: 37,5° \u00A0"));
  QTest::mouseClick(w->chkEmergenza, Qt::LeftButton);
  // The amount is typed and saved at once: the save first commits it.
  edit("txtImporto")->clear();
  type(edit("txtImporto"), QStringLiteral("80,5"));
  ASSERT_EQ(focused(), QStringLiteral("txtImporto"));
  click("cmdSalva");

  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kAppended)});
  EXPECT_EQ(position(), QStringLiteral("1"));
  EXPECT_EQ(text("txtImporto"), QStringLiteral("80,50"));
  EXPECT_EQ(text("txtNumFatt"), QStringLiteral("7"));
  EXPECT_EQ(focused(), QStringLiteral("txtImporto"));
  QByteArray stored = record(0);
  ASSERT_EQ(folder.read(QStringLiteral("2024.ref")).size(), 27299);
  EXPECT_EQ(fieldBytes(stored, kStudioMedico), QByteArray("  Studio Medico Rossi  "));
  EXPECT_EQ(fieldBytes(stored, kPaziente), QByteArray("  Bianchi\xA0" "Anna "));
  EXPECT_EQ(fieldBytes(stored, kReferto), QByteArray("Prima riga\r\n  seconda: 37,5\xB0 \xA0"));
  EXPECT_EQ(fieldBytes(stored, kImporto), QByteArray("80,50"));
  EXPECT_EQ(fieldBytes(stored, kData), QByteArray("15/03/2024"));
  EXPECT_EQ(fieldBytes(stored, kOraInizio), QByteArray("09:05"));
  EXPECT_EQ(fieldBytes(stored, kEmergenza), QByteArray("S\xEC"));
  EXPECT_EQ(fieldBytes(stored, kCodFisc), QByteArray("BNCNNA80A41H501U"));
  // The bytes after a terminator are zeros.
  EXPECT_EQ(stored.mid(kPaziente.offset + 16, 35), QByteArray(35, '\0'));

  // The second save overwrites the same report.
  edit("txtLuogo")->setText(QStringLiteral("Bologna"));
  QTest::mouseClick(w->chkEmergenza, Qt::LeftButton);
  modal.clear();
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kUpdated)});
  EXPECT_EQ(position(), QStringLiteral("1"));
  ASSERT_EQ(folder.read(QStringLiteral("2024.ref")).size(), 27299);
  stored = record(0);
  EXPECT_EQ(fieldBytes(stored, kLuogo), QByteArray("Bologna"));
  EXPECT_EQ(fieldBytes(stored, kEmergenza), QByteArray("No"));

  // Read back, every text is what was typed.
  click("cmdNuovo");
  EXPECT_EQ(text("txtNumFatt"), QStringLiteral("2"));
  click("cmdPrimo");
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("  Studio Medico Rossi  "));
  EXPECT_EQ(text("txtPaziente"), u("  Bianchi\u00A0Anna "));
  EXPECT_EQ(platform::controlText(w->memo(2)), u("Prima riga\r\n  seconda: 37,5° \u00A0"));

  // A new report after it is appended as the second.
  click("cmdNuovo");
  fillRequired();
  modal.clear();
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kAppended)});
  EXPECT_EQ(position(), QStringLiteral("2"));
  EXPECT_EQ(folder.read(QStringLiteral("2024.ref")).size(), 2 * 27299);
}

TEST_F(ReportEditor, TheSaveChecksItsFieldsInOrderThenTheDate) {
  struct Step {
    const char* fill;  // the field filled before this save; nullptr for none
    const char* text;
    const char* warning;
    const char* focus;
  };
  const Step steps[] = {
      {nullptr, nullptr,
       "Attenzione: per salvare il referto è necessario indicare la denominazione dello Studio Medico.",
       "txtStudioMedico"},
      {"txtStudioMedico", "Studio",
       "Attenzione: per salvare la scheda è necessario indicare il numero progressivo del referto.", "txtNumFatt"},
      {"txtNumFatt", "1", "Attenzione: per salvare la scheda è necessario indicare la data di emissione del referto.",
       "txtData"},
      {"txtData", "31/02/2024",
       "Attenzione: per salvare il referto è necessario indicare la tipologia di prestazione.", "txtTipologia"},
      {"txtTipologia", "Visita", "Attenzione: per salvare il referto è necessario indicare il nome del Paziente.",
       "txtPaziente"},
      {"txtPaziente", "Bianchi",
       "Attenzione: per salvare il referto è necessario indicare il codice fiscale del Paziente.", "txtCodFisc"},
      {"txtCodFisc", "BNCNNA80A41H501U",
       "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
       "valida nel formato gg/mm/anno.",
       "txtData"},
  };
  openYear();
  // Blanks count as empty; the amount is emptied without the focus in it.
  for (const char* name : {"txtStudioMedico", "txtNumFatt", "txtData", "txtTipologia", "txtPaziente", "txtCodFisc"})
    edit(name)->setText(QStringLiteral("   "));
  edit("txtImporto")->setText(QString());
  for (const Step& s : steps) {
    SCOPED_TRACE(s.warning);
    modal.clear();
    if (s.fill) edit(s.fill)->setText(QString::fromLatin1(s.text));
    edit("txtMedicoRef")->setFocus();
    click("cmdSalva");
    EXPECT_EQ(boxesShown(modal), QStringList{box("avviso", s.warning)});
    EXPECT_EQ(focused(), QString::fromLatin1(s.focus));
    EXPECT_EQ(position(), QString());
  }
  // By the date check an empty amount has become "0,00"; nothing was written.
  EXPECT_EQ(text("txtImporto"), QStringLiteral("0,00"));
  EXPECT_FALSE(folder.exists(QStringLiteral("2024.ref")));
}

TEST_F(ReportEditor, TheDateIsCheckedAsTyped) {
  struct Case {
    const char* date;
    bool saved;
  };
  const Case cases[] = {
      {"15/03/2024", true},  {" 1/3/2024 ", true},  {"1/3/2024", true},    {"29/02/2024", true},
      {"\t1/3/2024", false},  // a character the trimming would drop
      {"1/3/2024\t", false}, {"29/02/2023", false}, {"15-03-2024", false}, {"15/13/2024", false},
      {"32/01/2024", false},
  };
  openYear();
  fillRequired();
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
}

TEST_F(ReportEditor, ASaveThatCannotWriteShowsThePlainBoxAndKeepsThePosition) {
  openYear();
  fillRequired();
  ASSERT_TRUE(QDir().mkdir(archive()));
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal), QStringList{box("messaggio", kArchiveMessage)});
  EXPECT_EQ(position(), QString());
  EXPECT_EQ(text("txtPaziente"), QStringLiteral("Bianchi Anna"));
}

// ---------------------------------------------------------------------------------------
// Browsing

TEST_F(ReportEditor, BrowsingASmallArchiveMovesByThePositionShown) {
  store(archive(), {
                       {{QStringLiteral("NumFatt"), QStringLiteral("1")},
                        {QStringLiteral("Paziente"), QStringLiteral("  Primo  ")},
                        {QStringLiteral("Referto"), QStringLiteral("riga\r\nriga")},
                        {QStringLiteral("File01"), QStringLiteral("  eco.pdf  ")},
                        {QStringLiteral("Emergenza"), u("Sì")}},
                       {{QStringLiteral("NumFatt"), QStringLiteral("2")}},
                       {{QStringLiteral("NumFatt"), QStringLiteral("3")}, {QStringLiteral("Emergenza"), QStringLiteral("No")}},
                   });
  openYear();
  struct Case {
    const char* start;
    const char* button;
    const char* shown;  // the number shown afterwards; "digitato" when nothing was loaded
    const char* after;
  };
  const Case cases[] = {
      {"", "cmdAvanti", "1", "1"},         {"", "cmdIndietro", "1", "1"},     {"1", "cmdIndietro", "digitato", "1"},
      {"1", "cmdAvanti", "2", "2"},         {"2", "cmdAvanti", "3", "3"},      {"3", "cmdAvanti", "digitato", "3"},
      {"3", "cmdIndietro", "2", "2"},       {"2", "cmdIndietro", "1", "1"},    {"", "cmdUltimo", "3", "3"},
      {"2", "cmdPrimo", "1", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from '" + c.start + "'");
    const testing_support::BrowseRun run =
        testing_support::runBrowse(*w, edit("txtNumFatt"), QString::fromLatin1(c.start), [&] { click(c.button); });
    EXPECT_EQ(run.shown, QString::fromLatin1(c.shown));
    EXPECT_EQ(run.position, QString::fromLatin1(c.after));
  }
  EXPECT_TRUE(modal.asked().empty());

  // The first report as stored: texts untrimmed, the attachment trimmed, the mark ticked; the
  // section shown stays.
  w->chooseSection(4);
  click("cmdPrimo");
  EXPECT_EQ(text("txtPaziente"), QStringLiteral("  Primo  "));
  EXPECT_EQ(platform::controlText(w->memo(2)), QStringLiteral("riga\r\nriga"));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblFile01"))->text(), QStringLiteral("eco.pdf"));
  EXPECT_TRUE(w->chkEmergenza->isChecked());
  EXPECT_EQ(w->currentSection(), 4);
}

TEST_F(ReportEditor, AMarkNeitherSiNorNoShowsTheBoxUnticked) {
  store(archive(), {{{QStringLiteral("Emergenza"), u("Sì")}},
                    {{QStringLiteral("Emergenza"), QStringLiteral("X")}},
                    {{QStringLiteral("Emergenza"), u("Sì")}},
                    {{QStringLiteral("Emergenza"), QString()}},
                    {{QStringLiteral("Emergenza"), u("sì")}}});
  openYear();
  const bool ticked[] = {true, false, true, false, false};
  click("cmdPrimo");
  for (std::size_t i = 0; i < std::size(ticked); ++i) {
    SCOPED_TRACE(i + 1);
    if (i > 0) click("cmdAvanti");
    EXPECT_EQ(position(), QString::number(i + 1));
    EXPECT_EQ(w->chkEmergenza->isChecked(), ticked[i]);
  }
  // Saved again, the strange mark is written as the box shows it.
  click("cmdIndietro");
  click("cmdIndietro");
  click("cmdIndietro");
  ASSERT_EQ(position(), QStringLiteral("2"));
  fillRequired();
  click("cmdSalva");
  EXPECT_EQ(fieldBytes(record(1), kEmergenza), QByteArray("No"));
}

TEST_F(ReportEditor, BrowsingAnEmptyOrMissingArchiveSaysItHoldsNoReport) {
  for (const bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "missing" : "empty");
    QFile::remove(archive());
    if (!missing) folder.write(QStringLiteral("2024.ref"), QByteArray());
    openYear();
    for (const char* button : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
      SCOPED_TRACE(button);
      modal.clear();
      edit("txtPaziente")->setText(QStringLiteral("sullo schermo"));
      click(button);
      EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kEmptyArchive)});
      EXPECT_EQ(position(), QString());
      EXPECT_EQ(text("txtPaziente"), QStringLiteral("sullo schermo"));
    }
    // Browsing a year without a file creates it empty.
    EXPECT_TRUE(folder.exists(QStringLiteral("2024.ref")));
    EXPECT_EQ(folder.read(QStringLiteral("2024.ref")), QByteArray());
    click("cmdEsci");
  }
}

TEST_F(ReportEditor, BrowsingAnArchiveThatCannotBeOpenedShowsTheErrorBox) {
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
// The six sections and their memos

TEST_F(ReportEditor, EachTabShowsItsSectionAndItsSelectedPicture) {
  openYear();
  const char* const stems[] = {"Sintomi", "Referto", "Esami", "Interventi", "Farmaci", "Diagnosi"};
  for (int k = 6; k >= 1; --k) {
    SCOPED_TRACE(stems[k - 1]);
    click((std::string("cmd") + stems[k - 1]).c_str());
    for (int j = 1; j <= 6; ++j) {
      const QString stem = QString::fromLatin1(stems[j - 1]);
      EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("pan") + stem)->isVisible(), j == k) << j;
      EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("tmp") + stem)->isVisible(), j == k) << j;
      EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("cmd") + stem)->isVisible(), j != k) << j;
    }
    EXPECT_EQ(focused(), QStringLiteral("txt") + QString::fromLatin1(stems[k - 1]));
    EXPECT_EQ(w->currentSection(), k);
  }
  // New goes back to the first section, the focus on the request's reference.
  click("cmdNuovo");
  EXPECT_EQ(w->currentSection(), 1);
  EXPECT_EQ(focused(), QStringLiteral("txtEstremiRic"));
}

TEST_F(ReportEditor, AMemoTakesAtMostFourThousandStoredCharactersTypedOrPastedAndTheSaveKeepsThemWhole) {
  openYear();
  fillRequired();
  platform::Memo* memo = w->memo(1);
  // 3,999 characters with one line break: 4,000 stored.
  const QString full = QString(1999, QLatin1Char('a')) + QStringLiteral("\r\n") + QString(1999, QLatin1Char('b'));
  platform::setControlText(memo, full.left(full.size() - 1));
  memo->setFocus();
  memo->moveCursor(QTextCursor::End);
  QTest::keyClick(memo, Qt::Key_B);
  QTest::keyClick(memo, Qt::Key_C);  // one more: refused
  QApplication::clipboard()->setText(QStringLiteral("x"));
  memo->paste();  // refused too
  EXPECT_EQ(platform::controlText(memo), full);
  // A paste that fits goes in whole, one that does not is refused whole.
  platform::Memo* other = w->memo(3);
  platform::setControlText(other, QString(3990, QLatin1Char('e')));
  other->setFocus();
  other->moveCursor(QTextCursor::End);
  QApplication::clipboard()->setText(QStringLiteral("12345\r\n6789"));  // 11 stored: one too many
  other->paste();
  EXPECT_EQ(platform::storedLength(platform::controlText(other)), 3990);
  QApplication::clipboard()->setText(QStringLiteral("12345\n678"));  // 10 stored
  other->paste();
  EXPECT_EQ(platform::controlText(other), QString(3990, QLatin1Char('e')) + QStringLiteral("12345\r\n678"));

  click("cmdSalva");
  const QByteArray stored = record(0);
  EXPECT_EQ(fieldBytes(stored, kSintomi), full.toLatin1());
  EXPECT_EQ(stored.at(kSintomi.offset + 4000), '\0');
}

TEST_F(ReportEditor, EnterInAMemoGoesToThePracticeNameAndTypesNothing) {
  openYear();
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
        Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
        Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      w->chooseSection(5);
      platform::Memo* memo = w->memo(5);
      platform::setControlText(memo, QStringLiteral("Aspirina"));
      memo->moveCursor(QTextCursor::End);
      QTest::keyClick(memo, key, modifiers);
      EXPECT_EQ(platform::controlText(memo), QStringLiteral("Aspirina"));
      EXPECT_EQ(focused(), QStringLiteral("txtStudioMedico"));
    }
  }
}

// ---------------------------------------------------------------------------------------
// Input rules of the edits

TEST_F(ReportEditor, EnterMovesAlongTheFieldsInARing) {
  const char* const order[] = {
      "txtStudioMedico", "txtIntRigo02", "txtIntRigo03", "txtIntRigo04", "txtNumFatt",    "txtData",
      "txtLuogo",        "txtOraInizio", "txtOraFine",   "txtEstremiRic", "txtMedicoRic", "txtTipologia",
      "txtImporto",      "txtPaziente",  "txtSesso",     "txtDataNasc",  "txtCodFisc",    "txtRecapito",
      "txtTessera",      "txtAsl",       "txtPagamento", "txtMedicoRef", "txtStudioMedico",
  };
  openYear();
  edit("txtStudioMedico")->setFocus();
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focused(), QString::fromLatin1(order[i])) << i;
  }
  EXPECT_TRUE(modal.asked().empty());
  EXPECT_FALSE(folder.exists(QStringLiteral("2024.ref")));  // Enter never saves
}

TEST_F(ReportEditor, TaxCodeAndSexAreCapitalsAndTheAmountTakesDigitsAndTheComma) {
  openYear();
  type(edit("txtCodFisc"), QStringLiteral("bncnna80a41h501u"));
  EXPECT_EQ(text("txtCodFisc"), QStringLiteral("BNCNNA80A41H501U"));
  type(edit("txtSesso"), QStringLiteral("f"));
  EXPECT_EQ(text("txtSesso"), QStringLiteral("F"));
  edit("txtImporto")->clear();
  type(edit("txtImporto"), QStringLiteral("1a2.3,456 78"));
  EXPECT_EQ(text("txtImporto"), QStringLiteral("123,45678"));
  edit("txtPaziente")->setFocus();  // leaving normalises it
  EXPECT_EQ(text("txtImporto"), QStringLiteral("123,4568"));
  edit("txtImporto")->setText(QStringLiteral(",,"));
  edit("txtImporto")->setFocus();
  edit("txtPaziente")->setFocus();
  EXPECT_EQ(text("txtImporto"), QStringLiteral("0,00"));
  // The edits take at most their fields' capacities.
  EXPECT_EQ(edit("txtStudioMedico")->maxLength(), 250);
  EXPECT_EQ(edit("txtNumFatt")->maxLength(), 30);
  EXPECT_EQ(edit("txtOraFine")->maxLength(), 5);
  EXPECT_EQ(edit("txtSesso")->maxLength(), 1);
  EXPECT_EQ(edit("txtCodFisc")->maxLength(), 16);
}

// ---------------------------------------------------------------------------------------
// The buttons beside the fields and the windows of the toolbar

TEST_F(ReportEditor, TheDateAndTimeButtonsWriteTodayAndTheTimeOfDay) {
  openYear();
  click("impData");
  click("impOraInizio");
  common::setClock([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 45, 59)); });
  click("impOraFine");
  EXPECT_EQ(text("txtData"), QStringLiteral("15/03/2024"));
  EXPECT_EQ(text("txtOraInizio"), QStringLiteral("09:05"));
  EXPECT_EQ(text("txtOraFine"), QStringLiteral("10:45"));
}

TEST_F(ReportEditor, TheTaxCodeButtonSendsADigitsOnlyCodeToTheVatNumberCheck) {
  openYear();
  const testing_support::CheckButtonCase cases[] = {
      {"txtCodFisc", "BNCNNA80A41H501U", "btnCodFisc", "TfrmCodFisc"},
      {"txtCodFisc", " bncnna80a41h ", "btnCodFisc", "TfrmCodFisc"},
      {"txtCodFisc", " 01234567890 ", "btnCodFisc", "TfrmPartitaIva"},
      {"txtCodFisc", "   ", "btnCodFisc", "TfrmCodFisc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto run = testing_support::runCheckButton(modal, *w, edit(c.field), QString::fromLatin1(c.text),
                                                     [&] { click(c.button); });
    EXPECT_EQ(run.dialogsShown, QStringList{QString::fromLatin1(c.dialog)});
    EXPECT_EQ(run.entry, common::trimmed(QString::fromLatin1(c.text)));
    EXPECT_EQ(run.after, run.before);
  }
}

TEST_F(ReportEditor, ThePatientPickerFillsThePatientsData) {
  testing_support::storeRecords(folder.path(QStringLiteral("Pazienti.pro")), patients::patientLayout(),
                                {{{QStringLiteral("Cognome"), QStringLiteral("Bianchi")},
                                  {QStringLiteral("Nome"), QStringLiteral("Anna")},
                                  {QStringLiteral("Sesso"), QStringLiteral("F")},
                                  {QStringLiteral("DataNasc"), QStringLiteral("01/01/1980")},
                                  {QStringLiteral("CodFisc"), QStringLiteral("BNCNNA80A41H501U")},
                                  {QStringLiteral("Recapito"), QStringLiteral("333 1234567")},
                                  {QStringLiteral("Tessera"), QStringLiteral("80380001")},
                                  {QStringLiteral("Asl"), QStringLiteral("Bologna")},
                                  {QStringLiteral("Pagamento"), QStringLiteral("Contanti")}}});
  openYear();
  edit("txtNumFatt")->setText(QStringLiteral("12"));
  QString tag;
  modal.onDialog([&](QDialog& d) {
    auto& search = static_cast<TfrmTrovaPazienti&>(d);
    tag = search.lblMemory->text();
    search.btnCercaClick();
    search.lstRecordsDblClick(0);
    return search.result();
  });
  click("impPaziente");
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmTrovaPazienti")});
  EXPECT_EQ(tag, QStringLiteral("referti"));
  const testing_support::ControlText filled[] = {
      {"txtPaziente", "Bianchi Anna"}, {"txtSesso", "F"},         {"txtDataNasc", "01/01/1980"},
      {"txtCodFisc", "BNCNNA80A41H501U"}, {"txtRecapito", "333 1234567"}, {"txtTessera", "80380001"},
      {"txtAsl", "Bologna"},           {"txtPagamento", "Contanti"}, {"txtNumFatt", "12"},
      {"lblPosizione", ""},
  };
  const auto [texts, expected] = testing_support::shownAndExpected(w, filled);
  EXPECT_EQ(texts, expected);
}

TEST_F(ReportEditor, TheToolbarOpensItsWindowsWithTheirTags) {
  store(archive(), {{{QStringLiteral("File01"), QStringLiteral(" eco.pdf ")}, {QStringLiteral("Desc01"), QStringLiteral("Ecografia")}}});
  openYear();
  click("cmdPrimo");
  struct Case {
    const char* button;
    const char* dialog;
    const char* tag;     // its lblMemory; "" for a window without one
    const char* detail;  // the numbering dialog's caption, the help title, the first attachment
  };
  const Case cases[] = {
      {"cmdTrova", "TfrmTrovaReferti", "referti", ""},
      {"cmdDuplica", "TfrmRefertiEmergenze", "", ""},
      {"cmdEsporta", "TfrmExpReferti", "", ""},
      {"cmdFile", "TfrmAllegaCartella", "referti", "eco.pdf|Ecografia"},
      {"cmdNumerazione", "TfrmNumerazione", "referti", " Impostazione inizio numerazione referti"},
      {"cmdGuida", "TfrmGuida", "", "Applicazione Emissione Referti."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const auto opening = testing_support::openFromToolbar(modal, [&] { click(c.button); });
    EXPECT_EQ(opening.dialogsShown, QStringList{QString::fromLatin1(c.dialog)});
    EXPECT_EQ(opening.tag, QString::fromLatin1(c.tag));
    EXPECT_EQ(opening.detail, QString::fromLatin1(c.detail));
    EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmReferti")});
  }
  EXPECT_EQ(position(), QStringLiteral("1"));
}

TEST_F(ReportEditor, ThePrintButtonWritesTheReportOnScreenAsAnRtfDocument) {
  const char kBefore[] =
      "Questa procedura esporterà il presente referto in un documento in formato RTF.\r\n\r\nSi conferma la creazione "
      "del file?";
  const char kAfter[] = "Il file del referto è stato creato con successo.\r\n\r\nSi vuole aprire il documento?";
  const char kFailed[] =
      "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento non sia già aperto.";
  const QString file = QStringLiteral("Referto_Medico.rtf");
  openYear();
  edit("txtStudioMedico")->setText(QStringLiteral("  Studio {Rossi}  "));
  edit("txtPaziente")->setText(u("  Bianchi \\b Anna "));
  platform::setControlText(w->memo(4), QStringLiteral("\r\n  Riposo\r\nper due giorni \r\n"));
  const common::RecordValues onScreen = w->storeForm();

  // No to the first question writes nothing.
  modal.answerBoxes({platform::Answer::No});
  click("cmdStampa");
  EXPECT_EQ(boxesShown(modal), QStringList{box("domanda", kBefore)});
  EXPECT_FALSE(folder.exists(file));

  // Yes and Yes: written from the screen, trimmed and escaped, and handed to the opener.
  for (const bool open : {true, false}) {
    SCOPED_TRACE(open ? "opened" : "kept");
    modal.clear();
    QFile::remove(folder.path(file));
    modal.answerBoxes({platform::Answer::Yes, open ? platform::Answer::Yes : platform::Answer::No});
    click("cmdStampa");
    EXPECT_EQ(boxesShown(modal), (QStringList{box("domanda", kBefore), box("domanda", kAfter)}));
    const QByteArray rtf = folder.read(file);
    EXPECT_TRUE(rtf.contains(R"(\qc\b\f0\fs40 Studio \{Rossi\}\par \fs28 \par)"));
    EXPECT_TRUE(rtf.contains(R"(il Paziente \b Bianchi \\b Anna\b0 , sesso:)"));
    EXPECT_TRUE(rtf.contains(R"(\par \b 4. INTERVENTI CONSIGLIATI\par \b0 Riposo\line per due giorni\par)"));
    EXPECT_TRUE(rtf.endsWith(R"(\par })"));
    EXPECT_EQ(modal.opened(), open ? QStringList{QLatin1Char('"') + folder.path(file) + QLatin1Char('"')} : QStringList());
    EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmReferti")});
    EXPECT_EQ(w->storeForm(), onScreen);
  }

  // A file that cannot be replaced: the plain box, no second question, the old file whole.
  modal.clear();
  const QByteArray old = folder.read(file);
  {
    testing_support::ScopedFileSizeLimit full(64);
    ASSERT_TRUE(full.ok());
    modal.answerBoxes({platform::Answer::Yes, platform::Answer::Yes});
    click("cmdStampa");
  }
  EXPECT_EQ(boxesShown(modal),
            (QStringList{box("domanda", kBefore),
                         box("messaggio", (std::string(kFailed) +
                                           "\n\r\n\rIl disco è pieno: liberare spazio sul disco e ripetere l'operazione.")
                                              .c_str())}));
  EXPECT_EQ(folder.read(file), old);
  EXPECT_TRUE(modal.opened().isEmpty());

  modal.clear();
  QFile::remove(folder.path(file));
  ASSERT_TRUE(QDir().mkdir(folder.path(file)));
  modal.answerBoxes({platform::Answer::Yes, platform::Answer::Yes});
  click("cmdStampa");
  EXPECT_EQ(boxesShown(modal), (QStringList{box("domanda", kBefore), box("messaggio", kFailed)}));
  EXPECT_EQ(w->storeForm(), onScreen);
}

TEST_F(ReportEditor, EveryControlHasItsHintAndAnAccessibleName) {
  struct Hint {
    const char* control;
    const char* hint;
  };
  const Hint hints[] = {
      {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo referto."},
      {"cmdDuplica", "Visualizza il riepilogo dei referti riferiti a casi di emergenza."},
      {"cmdSalva", "Salva il referto corrente in archivio."},
      {"cmdTrova", "Trova un referto in archivio."},
      {"cmdFile", "Allega file al referto corrente."},
      {"cmdPrimo", "Visualizza il primo referto in archivio."},
      {"cmdIndietro", "Visualizza il referto precedente in archivio."},
      {"cmdAvanti", "Visualizza il referto successivo in archivio."},
      {"cmdUltimo", "Visualizza l'ultimo referto in archivio."},
      {"cmdStampa", "Esporta e stampa il referto corrente."},
      {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei referti."},
      {"cmdEsporta", "Esporta i referti in archivio in un file di Microsoft Excel."},
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
      {"cmdReferto", "Visualizza la sezione relativa al referto medico."},
      {"cmdEsami", "Visualizza la sezione relativa agli esami richiesti."},
      {"cmdInterventi", "Visualizza la sezione relativa agli interventi consigliati."},
      {"cmdFarmaci", "Visualizza la sezione relativa ai farmaci prescritti."},
      {"cmdDiagnosi", "Visualizza la sezione relativa alle conclusioni diagnostiche."},
      {"chkEmergenza", "Contrassegna come referto riferito a caso di emergenza."},
      {"btnCodFisc", "Controlla il codice fiscale."},
      {"impPaziente", "Importa i dati dall'Archivio Pazienti."},
      {"impData", "Inserisci la data corrente."},
      {"impOraInizio", "Inserisci l'ora corrente."},
      {"impOraFine", "Inserisci l'ora corrente."},
      {"panSintomi", ""},  // the background clears it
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
  // The section shown hides its tab: the first tab's hint, once another section is shown.
  w->chooseSection(2);
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(w->findChild<QWidget*>(QStringLiteral("cmdSintomi")), &enter);
  EXPECT_EQ(w->panInfo->text(), QStringLiteral("Visualizza la sezione relativa ai sintomi riscontrati."));

  for (QWidget* c : w->findChildren<QWidget*>()) {
    const bool reached = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
                         qobject_cast<QPlainTextEdit*>(c) || qobject_cast<platform::Picture*>(c);
    if (!reached) continue;
    EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
  }
}

}  // namespace
