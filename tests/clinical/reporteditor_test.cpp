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
#include "domain/clinical/reportrecord.h"
#include "common/clock.h"
#include "domain/patients/patientrecord.h"
#include "patients/tfrmtrovapazienti.h"
#include "common/text.h"
#include "platform/memo.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "shell/tfrmavvio.h"
#include "dialogs/tfrmallegacartella.h"
#include "dialogs/tfrmguida.h"
#include "dialogs/tfrmnumerazione.h"
#include "tests/clinical/clinicaleditors.h"
#include "tests/support/boxes.h"
#include "tests/support/cardcommands.h"
#include "tests/support/controltexts.h"
#include "tests/support/filelimit.h"
#include "tests/support/records.h"
#include "tests/support/shellfixture.h"
#include "tests/support/toolbaropening.h"

namespace {

using namespace clinical_test;

// Where the fields of a report lie in its 27,299 bytes, and their capacities.
constexpr At kStudioMedico{0, 250}, kNumFatt{1004, 30}, kData{1035, 10}, kLuogo{1046, 50}, kOraInizio{1097, 5},
    kImporto{1402, 15}, kPaziente{1418, 50}, kSesso{1469, 1}, kCodFisc{1482, 16}, kSintomi{1784, 4000},
    kReferto{5785, 4000}, kEmergenza{25790, 2};

// A field's text up to its terminator, as bytes.
QByteArray fieldBytes(const QByteArray& record, At at) {
  // Reads one byte past the capacity, the slot where a field filled to capacity keeps its
  // terminator; for kEmergenza {25790, 2} the window is 3 bytes, so a stored "S\xEC\0" gives back
  // the 2 bytes "S\xEC".
  const QByteArray field = record.mid(at.offset, at.capacity + 1);
  const qsizetype end = field.indexOf('\0');
  // No terminator in the window means the field runs to its last byte, so the whole capacity+1
  // window is returned rather than an empty array.
  return end < 0 ? field : field.left(end);
}

using ReportEditor = ClinicalEditor<Reports>;

// The tests both editors share, for the reports.
INSTANTIATE_TYPED_TEST_SUITE_P(Referti, ClinicalEditor, Reports);


// ---------------------------------------------------------------------------------------
// The way through the menus

TEST_F(ReportEditor, TheYearMenuOpensTheEditorOnAClearedReportUnderTheStoredHeader) {
  // The header section is written with CRLF endings before the editor opens, so whatever the
  // editor shows must have been read from this file at opening.
  folder.write(QStringLiteral("Velkaro.ini"),
               "[Intestazione Studio]\r\nDenominazione=Studio Medico Rossi\r\nRigo 2=Via Roma 1\r\nRigo 3=Bologna\r\n"
               "Rigo 4=Tel. 051 123456\r\nLuogo=Bologna\r\n");
  // With no argument the checks below expect the year 2024, in the title and in lblAnno alike.
  openYear();

  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmReferti")});
  EXPECT_TRUE(w->isMaximized());
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velkaro 3.0 - Emissione referti anno 2024"));
  EXPECT_EQ(w->lblFile->text(), archive());
  EXPECT_EQ(w->lblAnno->text(), QStringLiteral("2024"));
  // Each pair is a control's object name and the text it must show: the header comes from the
  // settings file, the amount shows "0,00" even on a cleared report, and an empty lblPosizione
  // means no stored report is on screen.
  const testing_support::ControlText shown[] = {
      {"txtStudioMedico", "Studio Medico Rossi"}, {"txtIntRigo02", "Via Roma 1"}, {"txtIntRigo03", "Bologna"},
      {"txtIntRigo04", "Tel. 051 123456"},       {"txtLuogo", "Bologna"},      {"txtNumFatt", ""},
      {"txtData", ""},                            {"txtOraInizio", ""},         {"txtImporto", "0,00"},
      {"txtPaziente", ""},                        {"txtSintomi", ""},           {"lblPosizione", ""},
      {"panInfo", "Pronto per archiviare una nuova scheda..."},
  };
  // Both lists are built from the same table, so one comparison reports every control whose text
  // differs.
  const auto [texts, expected] = testing_support::shownAndExpected(w, shown);
  EXPECT_EQ(texts, expected);
  EXPECT_FALSE(w->chkEmergenza->isChecked());
  // Section 1 is the first of the six tabs, the one whose memo is memo(1).
  EXPECT_EQ(w->currentSection(), 1);
  EXPECT_EQ(focused(), QStringLiteral("txtEstremiRic"));
  // Opening the editor asks nothing: no box and no dialog is recorded.
  EXPECT_TRUE(modal.asked().empty());
  // Showing the editor opens no archive.
  EXPECT_FALSE(folder.exists(QStringLiteral("2024.ref")));
}

// Only the year menu's opening clears the report and reads the header; a window that is merely
// shown again must do neither.
TEST_F(ReportEditor, OnlyTheMenusShowingRunsTheShowHandlerAndClosingReturnsToThePictureMenu) {
  folder.write(QStringLiteral("Velkaro.ini"), "[Intestazione Studio]\r\nDenominazione=Studio Uno\r\n");
  openYear();
  type(edit("txtPaziente"), QStringLiteral("Bianchi Anna"));
  // memo(1) is the first section's memo, the one saved into kSintomi.
  w->memo(1)->setPlainText(QStringLiteral("Cefalea"));

  // Minimised and restored, the report being typed stays and the header is not read again.
  folder.write(QStringLiteral("Velkaro.ini"), "[Intestazione Studio]\r\nDenominazione=Studio Due\r\n");
  // The settings file was changed just before, so if minimising and restoring ran the show handler
  // again, the header would switch to the second name.
  w->showMinimized();
  QCoreApplication::processEvents();
  w->showMaximized();
  QCoreApplication::processEvents();
  EXPECT_EQ(text("txtPaziente"), QStringLiteral("Bianchi Anna"));
  EXPECT_EQ(w->memo(1)->toPlainText(), QStringLiteral("Cefalea"));
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("Studio Uno"));

  // Closing writes the header and shows the picture menu, never the year menu.
  click("cmdEsci");
  // Only the picture menu is visible after the close; the year menu stays hidden.
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  // The section gains every header key, the empty ones too, in this order, while Denominazione
  // keeps the name read at opening.
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")),
            QByteArray("[Intestazione Studio]\r\nDenominazione=Studio Uno\r\nRigo 2=\r\nRigo 3=\r\nRigo 4=\r\nLuogo=\r\n"));

  // The menu's next opening shows the editor again: cleared, the header read again.
  folder.write(QStringLiteral("Velkaro.ini"), "[Intestazione Studio]\r\nDenominazione=Studio Tre\r\n");
  // Another year opens the same editor reset: patient and memo empty, the header read again from
  // the changed file, and lblFile naming that year's archive.
  openYear(QStringLiteral("2025"));
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmReferti")});
  EXPECT_EQ(text("txtPaziente"), QString());
  EXPECT_EQ(w->memo(1)->toPlainText(), QString());
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("Studio Tre"));
  EXPECT_EQ(w->lblFile->text(), archive(QStringLiteral("2025")));
  w->close();  // the title bar's close box does the same
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  // Neither the close button nor the title bar's close box asks anything before closing.
  EXPECT_TRUE(modal.asked().empty());
}

// ---------------------------------------------------------------------------------------
// The practice header in the settings file

TEST_F(ReportEditor, TheHeaderIsWrittenTrimmedInItsSectionAndEveryOtherLineIsKept) {
  // The file holds a comment line, another section, and the header section written in lower case
  // with an upper-case key, so the writer has to match names without regard to case and leave
  // every line it does not own in place.
  folder.write(QStringLiteral("Velkaro.ini"),
               "; impostazioni\r\n[Numerazione Referti]\r\nInizio=5\r\n\r\n[intestazione studio]\r\nDENOMINAZIONE=Vecchio\r\n"
               "Medico=Dott. Neri\r\n");
  openYear();
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("Vecchio"));
  // Only the ends are trimmed on writing: the double blank inside the name survives, as the
  // expected bytes show.
  edit("txtStudioMedico")->setText(QStringLiteral("  Studio  Rossi  "));
  edit("txtIntRigo02")->setText(u("Via Città 2"));
  edit("txtLuogo")->setText(QStringLiteral(" Bologna"));
  click("cmdEsci");
  // Existing keys are rewritten in place with their own spelling (DENOMINAZIONE), the unknown key
  // Medico stays, and the missing keys are appended at the section's end; the accented letter is
  // written as the single Windows-1252 byte E0.
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")),
            QByteArray("; impostazioni\r\n[Numerazione Referti]\r\nInizio=5\r\n\r\n[intestazione studio]\r\n"
                       "DENOMINAZIONE=Studio  Rossi\r\nMedico=Dott. Neri\r\nRigo 2=Via Citt\xE0 2\r\nRigo 3=\r\nRigo 4=\r\n"
                       "Luogo=Bologna\r\n"));

  // Browsing to an old report brings its header, which the next close keeps.
  store(archive(), {{{QStringLiteral("StudioMedico"), QStringLiteral("Studio Antico")}}});
  // The stored report carries its own StudioMedico, so moving to it replaces the header on screen.
  openYear();
  click("cmdPrimo");
  click("cmdEsci");
  // The close writes whatever header is on screen, here the one loaded from the old report.
  EXPECT_TRUE(folder.read(QStringLiteral("Velkaro.ini")).contains("DENOMINAZIONE=Studio Antico\r\n"));
}

// ---------------------------------------------------------------------------------------
// New and its numbering

TEST_F(ReportEditor, NewNumbersFromTheNumberingSectionAndTheArchivesCount) {
  // One numbering scenario: the section's text, the archive opened and how many reports it already
  // holds.
  struct Case {
    const char* name;
    QByteArray numbering;  // the section "Numerazione Referti" in Windows-1252, or nothing
    const char* year;      // the archive opened
    int stored;            // reports already in it
    // txtNumFatt after New.
    const char* number;
    const char* start;  // lblInizio afterwards
  };
  // The number is the start plus the reports already stored, with 1 as the start when Inizio is
  // missing or blank: start 100 with five reports gives 105, and start 12 with two gives 14. The
  // "/year" suffix is added only when the mark reads exactly "Sì" once trimmed, and it takes the
  // clock's year: the 2023 archive with three reports gives 4 followed by the clock's year.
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
    // Boxes recorded by the previous case would otherwise count against this one.
    modal.clear();
    // The numbering section is appended only when the case has one, so the first case runs with no
    // section at all.
    folder.write(QStringLiteral("Velkaro.ini"),
                 "[Intestazione Studio]\r\nDenominazione=Studio\r\nLuogo=Bologna\r\n" +
                     (c.numbering.isEmpty() ? QByteArray() : "[Numerazione Referti]\r\n" + c.numbering));
    const QString year = QString::fromLatin1(c.year);
    // Removed first, so the count New sees is only this case's c.stored reports.
    QFile::remove(archive(year));
    // Empty reports: only their number matters to the numbering.
    store(archive(year), std::vector<NamedFields>(std::size_t(c.stored), NamedFields{}));
    openYear(year);
    // A typed patient and a forged position, so the checks below show that New clears both.
    type(edit("txtPaziente"), QStringLiteral("da cancellare"));
    w->lblPosizione->setText(QStringLiteral("1"));
    click("cmdNuovo");

    EXPECT_TRUE(modal.asked().empty());
    EXPECT_EQ(text("txtNumFatt"), QString::fromLatin1(c.number));
    // Date and time come from the fixture's clock, written day/month/year and hours:minutes.
    EXPECT_EQ(text("txtData"), QStringLiteral("15/03/2024"));
    EXPECT_EQ(text("txtOraInizio"), QStringLiteral("09:05"));
    EXPECT_EQ(text("txtPaziente"), QString());
    // New keeps the practice header and the place on screen; only the report's own fields are
    // cleared.
    EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("Studio"));
    EXPECT_EQ(text("txtLuogo"), QStringLiteral("Bologna"));
    EXPECT_EQ(position(), QString());
    EXPECT_EQ(focused(), QStringLiteral("txtEstremiRic"));
    // lblInizio shows the start in use: trimmed ("  12 " gives "12"), and "1" when the section
    // gives none.
    EXPECT_EQ(w->lblInizio->text(), QString::fromLatin1(c.start));
    // Closing returns to the picture menu, so the next case's openYear starts from the year menu
    // again.
    click("cmdEsci");
  }
}

TEST_F(ReportEditor, NewOnAnArchiveThatCannotBeOpenedIsReportedAndChangesNothing) {
  // A folder stands where the year's archive file should be, so the archive cannot be opened as a
  // file.
  ASSERT_TRUE(QDir().mkdir(archive()));
  openYear();
  edit("txtPaziente")->setText(QStringLiteral("Bianchi Anna"));
  click("cmdNuovo");
  // Exactly one error box, carrying the archive message.
  EXPECT_EQ(boxesShown(modal), QStringList{box("errore", kArchiveMessage)});
  // The failed New leaves the screen as it was: the patient stays and no number is given.
  EXPECT_EQ(text("txtPaziente"), QStringLiteral("Bianchi Anna"));
  EXPECT_EQ(text("txtNumFatt"), QString());
}

// ---------------------------------------------------------------------------------------
// Save

TEST_F(ReportEditor, TheFirstSaveAppendsTheSecondUpdatesAndTextsAreStoredAsTyped) {
  openYear();
  click("cmdNuovo");
  // fillRequired fills the fields the save checks; the tax code read back below comes from it.
  fillRequired();
  edit("txtStudioMedico")->setText(QStringLiteral("  Studio Medico Rossi  "));
  // The leading and trailing blanks and the no-break space must all survive the save.
  edit("txtPaziente")->setText(u("  Bianchi\u00A0Anna "));
  // memo(2) is the second section's memo, saved into kReferto; its text keeps its CRLF.
  platform::setControlText(w->memo(2), u("Prima riga\r\n  seconda: 37,5° \u00A0"));
  // Ticking the box makes the save write the mark "Sì".
  QTest::mouseClick(w->chkEmergenza, Qt::LeftButton);
  // The amount is typed and saved at once: the save first commits it.
  edit("txtImporto")->clear();
  type(edit("txtImporto"), QStringLiteral("80,5"));
  // The amount still has the focus, so "80,50" below can only come from the save committing the
  // typed text, not from leaving the field.
  ASSERT_EQ(focused(), QStringLiteral("txtImporto"));
  click("cmdSalva");

  // A report with no position is appended, and the box says so; afterwards the position names the
  // new record.
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kAppended)});
  EXPECT_EQ(position(), QStringLiteral("1"));
  EXPECT_EQ(text("txtImporto"), QStringLiteral("80,50"));
  EXPECT_EQ(text("txtNumFatt"), QStringLiteral("7"));
  EXPECT_EQ(focused(), QStringLiteral("txtImporto"));
  QByteArray stored = record(0);
  // One report is exactly 27,299 bytes, so the file's size is the number of reports times that.
  ASSERT_EQ(folder.read(QStringLiteral("2024.ref")).size(), 27299);
  // Texts are stored as typed, blanks at both ends included.
  EXPECT_EQ(fieldBytes(stored, kStudioMedico), QByteArray("  Studio Medico Rossi  "));
  // The no-break space is stored as the single Windows-1252 byte A0.
  EXPECT_EQ(fieldBytes(stored, kPaziente), QByteArray("  Bianchi\xA0" "Anna "));
  // The degree sign is the byte B0; the memo's CRLF and its trailing blank and no-break space are
  // kept.
  EXPECT_EQ(fieldBytes(stored, kReferto), QByteArray("Prima riga\r\n  seconda: 37,5\xB0 \xA0"));
  EXPECT_EQ(fieldBytes(stored, kImporto), QByteArray("80,50"));
  EXPECT_EQ(fieldBytes(stored, kData), QByteArray("15/03/2024"));
  EXPECT_EQ(fieldBytes(stored, kOraInizio), QByteArray("09:05"));
  // A ticked box is stored as "Sì", two bytes in Windows-1252.
  EXPECT_EQ(fieldBytes(stored, kEmergenza), QByteArray("S\xEC"));
  EXPECT_EQ(fieldBytes(stored, kCodFisc), QByteArray("BNCNNA80A41H501U"));
  // The bytes after a terminator are zeros.
  EXPECT_EQ(stored.mid(kPaziente.offset + 16, 35), QByteArray(35, '\0'));

  // The second save overwrites the same report.
  edit("txtLuogo")->setText(QStringLiteral("Bologna"));
  // Unticking makes the next save write "No" over the same record.
  QTest::mouseClick(w->chkEmergenza, Qt::LeftButton);
  modal.clear();
  click("cmdSalva");
  // The screen already has position 1, so this save updates record 0 instead of appending.
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kUpdated)});
  EXPECT_EQ(position(), QStringLiteral("1"));
  // Still a single record: the update did not grow the file.
  ASSERT_EQ(folder.read(QStringLiteral("2024.ref")).size(), 27299);
  stored = record(0);
  EXPECT_EQ(fieldBytes(stored, kLuogo), QByteArray("Bologna"));
  EXPECT_EQ(fieldBytes(stored, kEmergenza), QByteArray("No"));

  // Read back, every text is what was typed.
  click("cmdNuovo");
  // With one report stored and no numbering section, New gives 1+1.
  EXPECT_EQ(text("txtNumFatt"), QStringLiteral("2"));
  // Reading back the first record puts on screen exactly the stored bytes, blanks and line breaks
  // included.
  click("cmdPrimo");
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("  Studio Medico Rossi  "));
  EXPECT_EQ(text("txtPaziente"), u("  Bianchi\u00A0Anna "));
  EXPECT_EQ(platform::controlText(w->memo(2)), u("Prima riga\r\n  seconda: 37,5° \u00A0"));

  // A new report after it is appended as the second.
  click("cmdNuovo");
  fillRequired();
  modal.clear();
  click("cmdSalva");
  // New cleared the position, so this save appends again.
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kAppended)});
  EXPECT_EQ(position(), QStringLiteral("2"));
  // Two records now, each 27,299 bytes.
  EXPECT_EQ(folder.read(QStringLiteral("2024.ref")).size(), 2 * 27299);
}

// ---------------------------------------------------------------------------------------
// Browsing

TEST_F(ReportEditor, AMarkNeitherSiNorNoShowsTheBoxUnticked) {
  // Five marks: exact "Sì", "X", "Sì", empty and lower-case "sì"; only the exact form ticks the
  // box.
  store(archive(), {{{QStringLiteral("Emergenza"), u("Sì")}},
                    {{QStringLiteral("Emergenza"), QStringLiteral("X")}},
                    {{QStringLiteral("Emergenza"), u("Sì")}},
                    {{QStringLiteral("Emergenza"), QString()}},
                    {{QStringLiteral("Emergenza"), u("sì")}}});
  openYear();
  // One entry per stored report, in file order.
  const bool ticked[] = {true, false, true, false, false};
  click("cmdPrimo");
  for (std::size_t i = 0; i < std::size(ticked); ++i) {
    SCOPED_TRACE(i + 1);
    // cmdPrimo shows the first report; each cmdAvanti moves one report on.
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
  // record() counts from zero, so record(1) is the second report, whose "X" is replaced by the
  // "No" of the unticked box.
  EXPECT_EQ(fieldBytes(record(1), kEmergenza), QByteArray("No"));
}

// ---------------------------------------------------------------------------------------
// The six sections and their memos

TEST_F(ReportEditor, EachTabShowsItsSectionAndItsSelectedPicture) {
  openYear();
  // Index k-1 holds section k, in the order of the tabs.
  const char* const stems[] = {"Sintomi", "Referto", "Esami", "Interventi", "Farmaci", "Diagnosi"};
  // The current section's button is hidden and the editor opens on section 1, so going from 6 down
  // to 1 clicks only buttons that are visible.
  for (int k = 6; k >= 1; --k) {
    SCOPED_TRACE(stems[k - 1]);
    click((std::string("cmd") + stems[k - 1]).c_str());
    for (int j = 1; j <= 6; ++j) {
      const QString stem = QString::fromLatin1(stems[j - 1]);
      // Only the chosen section's panel and picture are visible; its button is the only one
      // hidden.
      EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("pan") + stem)->isVisible(), j == k) << j;
      EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("tmp") + stem)->isVisible(), j == k) << j;
      EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("cmd") + stem)->isVisible(), j != k) << j;
    }
    // Choosing a section puts the focus on its memo, named "txt" plus the stem.
    EXPECT_EQ(focused(), QStringLiteral("txt") + QString::fromLatin1(stems[k - 1]));
    EXPECT_EQ(w->currentSection(), k);
  }
  // New goes back to the first section, the focus on the request's reference.
  click("cmdNuovo");
  // New puts the editor back on the first section.
  EXPECT_EQ(w->currentSection(), 1);
  EXPECT_EQ(focused(), QStringLiteral("txtEstremiRic"));
}

// A memo counts a line break as two stored characters, so its limit of 4,000 is measured in stored
// characters, not in what the memo shows.
TEST_F(ReportEditor, AMemoTakesAtMostFourThousandStoredCharactersTypedOrPastedAndTheSaveKeepsThemWhole) {
  openYear();
  fillRequired();
  platform::Memo* memo = w->memo(1);
  // 3,999 characters with one line break: 4,000 stored.
  const QString full = QString(1999, QLatin1Char('a')) + QStringLiteral("\r\n") + QString(1999, QLatin1Char('b'));
  // One character short of full: 3,999 stored.
  platform::setControlText(memo, full.left(full.size() - 1));
  memo->setFocus();
  memo->moveCursor(QTextCursor::End);
  // This B fills the memo to exactly 4,000; the C and the paste after it find no room left.
  QTest::keyClick(memo, Qt::Key_B);
  QTest::keyClick(memo, Qt::Key_C);  // one more: refused
  QApplication::clipboard()->setText(QStringLiteral("x"));
  memo->paste();  // refused too
  EXPECT_EQ(platform::controlText(memo), full);
  // A paste that fits goes in whole, one that does not is refused whole.
  platform::Memo* other = w->memo(3);
  // 3,990 characters leave room for exactly 10 more.
  platform::setControlText(other, QString(3990, QLatin1Char('e')));
  other->setFocus();
  other->moveCursor(QTextCursor::End);
  QApplication::clipboard()->setText(QStringLiteral("12345\r\n6789"));  // 11 stored: one too many
  other->paste();
  // The paste that did not fit left nothing behind: no part of it went in.
  EXPECT_EQ(platform::storedLength(platform::controlText(other)), 3990);
  QApplication::clipboard()->setText(QStringLiteral("12345\n678"));  // 10 stored
  other->paste();
  // The pasted "\n" reads back as "\r\n", so 5+2+3 stored characters fill the 10 left exactly.
  EXPECT_EQ(platform::controlText(other), QString(3990, QLatin1Char('e')) + QStringLiteral("12345\r\n678"));

  click("cmdSalva");
  const QByteArray stored = record(0);
  // The full memo is stored whole, all 4,000 bytes.
  EXPECT_EQ(fieldBytes(stored, kSintomi), full.toLatin1());
  // The byte after the 4,000 is the terminator, in the extra slot past the capacity.
  EXPECT_EQ(stored.at(kSintomi.offset + 4000), '\0');
}

TEST_F(ReportEditor, EnterInAMemoGoesToThePracticeNameAndTypesNothing) {
  openYear();
  // Every modifier, and both the main Return key and the keypad's Enter, must behave the same.
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
        Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
        Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      // Section 5 is chosen first so its memo is visible and can take the keys.
      w->chooseSection(5);
      platform::Memo* memo = w->memo(5);
      platform::setControlText(memo, QStringLiteral("Aspirina"));
      memo->moveCursor(QTextCursor::End);
      QTest::keyClick(memo, key, modifiers);
      // The key inserts no line break into the memo.
      EXPECT_EQ(platform::controlText(memo), QStringLiteral("Aspirina"));
      // Instead the focus leaves the memo for the practice name.
      EXPECT_EQ(focused(), QStringLiteral("txtStudioMedico"));
    }
  }
}

// ---------------------------------------------------------------------------------------
// The buttons beside the fields and the windows of the toolbar

TEST_F(ReportEditor, TheDateAndTimeButtonsWriteTodayAndTheTimeOfDay) {
  openYear();
  // Both buttons use the fixture's clock.
  click("impData");
  click("impOraInizio");
  // The clock is moved on before the end time, so txtOraFine must differ from txtOraInizio.
  common::setClock([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 45, 59)); });
  click("impOraFine");
  EXPECT_EQ(text("txtData"), QStringLiteral("15/03/2024"));
  EXPECT_EQ(text("txtOraInizio"), QStringLiteral("09:05"));
  // Seconds are dropped, not rounded: 10:45:59 shows as "10:45".
  EXPECT_EQ(text("txtOraFine"), QStringLiteral("10:45"));
}

TEST_F(ReportEditor, ThePatientPickerFillsThePatientsData) {
  // One patient stored in the patient archive through its own layout, each field filled so every
  // copied value can be checked.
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
  // A number is typed first, to show that picking a patient leaves it alone.
  edit("txtNumFatt")->setText(QStringLiteral("12"));
  QString tag;
  // The script runs while the picker is shown modally: it notes the tag, runs the search, picks
  // row 0 by double click and returns the dialog's result.
  modal.onDialog([&](QDialog& d) {
    auto& search = static_cast<TfrmTrovaPazienti&>(d);
    tag = search.lblMemory->text();
    search.btnCercaClick();
    search.lstRecordsDblClick(0);
    return search.result();
  });
  click("impPaziente");
  // Exactly one dialog, the patient picker, was shown.
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmTrovaPazienti")});
  // The picker receives the editor's tag in lblMemory.
  EXPECT_EQ(tag, QStringLiteral("referti"));
  // The patient's name is surname then first name; lblPosizione stays empty, since picking a
  // patient does not tie the screen to a stored report.
  const testing_support::ControlText filled[] = {
      {"txtPaziente", "Bianchi Anna"}, {"txtSesso", "F"},         {"txtDataNasc", "01/01/1980"},
      {"txtCodFisc", "BNCNNA80A41H501U"}, {"txtRecapito", "333 1234567"}, {"txtTessera", "80380001"},
      {"txtAsl", "Bologna"},           {"txtPagamento", "Contanti"}, {"txtNumFatt", "12"},
      {"lblPosizione", ""},
  };
  const auto [texts, expected] = testing_support::shownAndExpected(w, filled);
  EXPECT_EQ(texts, expected);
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
  // A snapshot of the screen taken before printing, compared after each pass to show that the
  // export changes nothing on screen.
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
    // Removed on each pass, so each pass writes a fresh file.
    QFile::remove(folder.path(file));
    // The first answer confirms the export and the second says whether to open the file.
    modal.answerBoxes({platform::Answer::Yes, open ? platform::Answer::Yes : platform::Answer::No});
    click("cmdStampa");
    EXPECT_EQ(boxesShown(modal), (QStringList{box("domanda", kBefore), box("domanda", kAfter)}));
    const QByteArray rtf = folder.read(file);
    // The header is trimmed and its braces are escaped with a backslash.
    EXPECT_TRUE(rtf.contains(R"(\qc\b\f0\fs40 Studio \{Rossi\}\par \fs28 \par)"));
    // The typed backslash is doubled, so "\b" in the name does not act as a bold command; the
    // patient text is trimmed too.
    EXPECT_TRUE(rtf.contains(R"(il Paziente \b Bianchi \\b Anna\b0 , sesso:)"));
    // The memo's leading and trailing line breaks and blanks are trimmed, and the break inside it
    // becomes \line.
    EXPECT_TRUE(rtf.contains(R"(\par \b 4. INTERVENTI CONSIGLIATI\par \b0 Riposo\line per due giorni\par)"));
    EXPECT_TRUE(rtf.endsWith(R"(\par })"));
    // The path, in quotes, goes to the opener only when the second answer is Yes.
    EXPECT_EQ(modal.opened(), open ? QStringList{QLatin1Char('"') + folder.path(file) + QLatin1Char('"')} : QStringList());
    EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmReferti")});
    EXPECT_EQ(w->storeForm(), onScreen);
  }

  // A file that cannot be replaced: the plain box, no second question, the old file whole.
  modal.clear();
  // The file written by the last pass, compared afterwards to show it was not damaged.
  const QByteArray old = folder.read(file);
  {
    // The size limit makes a write larger than 64 bytes fail partway through, as on a full disk.
    testing_support::ScopedFileSizeLimit full(64);
    ASSERT_TRUE(full.ok());
    modal.answerBoxes({platform::Answer::Yes, platform::Answer::Yes});
    click("cmdStampa");
  }
  // Only one question is asked; the failure shows a plain message box with a line about the full
  // disk added.
  EXPECT_EQ(boxesShown(modal),
            (QStringList{box("domanda", kBefore),
                         box("messaggio", (std::string(kFailed) +
                                           "\n\r\n\rIl disco è pieno: liberare spazio sul disco e ripetere l'operazione.")
                                              .c_str())}));
  // The old file is still whole, so the failed write did not cut it short.
  EXPECT_EQ(folder.read(file), old);
  EXPECT_TRUE(modal.opened().isEmpty());

  modal.clear();
  QFile::remove(folder.path(file));
  // A folder where the file should go: the write fails, this time without the full-disk line.
  ASSERT_TRUE(QDir().mkdir(folder.path(file)));
  modal.answerBoxes({platform::Answer::Yes, platform::Answer::Yes});
  click("cmdStampa");
  // The failure does not say the disk is full.
  EXPECT_EQ(boxesShown(modal), (QStringList{box("domanda", kBefore), box("messaggio", kFailed)}));
  EXPECT_EQ(w->storeForm(), onScreen);
}

}  // namespace
