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

#include "domain/clinical/analysisrecord.h"
#include "clinical/clinicalwindows.h"
#include "clinical/prescriptionbindings.h"
#include "common/clock.h"
#include "common/text.h"
#include "dialogs/tfrmallegacartella.h"
#include "dialogs/tfrmguida.h"
#include "dialogs/tfrmnumerazione.h"
#include "families/searchwindow.h"
#include "domain/patients/patientrecord.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "domain/registers/registerrecords.h"
#include "shell/tfrmavvio.h"
#include "tests/clinical/clinicaleditors.h"
#include "tests/support/boxes.h"
#include "tests/support/cardcommands.h"
#include "tests/support/controltexts.h"
#include "tests/support/filelimit.h"
#include "tests/support/records.h"
#include "tests/support/picker.h"
#include "tests/support/shellfixture.h"
#include "tests/support/toolbaropening.h"

namespace {

using namespace clinical_test;

// Bytes per prescription record in the archive; the archives below are whole multiples of it, so
// five records take 5 × 5891 = 29,455 bytes.
constexpr int kRecordSize = 5891;

// Where a counted text lies in a prescription record.
constexpr At kStudioMedico{0, 250}, kNumFatt{1004, 30}, kData{1035, 10}, kMedico{1097, 50}, kCodFiscMed{1148, 16},
    kPaziente{1698, 50}, kSesso{1749, 1}, kCodFisc{1762, 16}, kIndirizzo{1892, 250}, kEsenzione{2143, 50},
    kPresc03{2696, 250}, kQuant03{3973, 10}, kNota07{4334, 50}, kFile01{4385, 250}, kDesc03{5640, 250};

// A counted text's characters, as bytes, checked against its capacity.
QByteArray counted(const QByteArray& record, At at) {
  // The first byte of a counted text is its length. It is read as unsigned char so that lengths
  // from 128 to 255 stay positive instead of turning negative.
  const int length = static_cast<unsigned char>(record.at(at.offset));
  // EXPECT rather than ASSERT, so a length over the capacity is reported and the characters are
  // still returned for the caller's own comparison.
  EXPECT_LE(length, at.capacity);
  // The characters start one byte after the length byte. For kStudioMedico {0, 250}, the length is
  // at byte 0 and the text at bytes 1 to length.
  return record.mid(at.offset + 1, length);
}

// Fixture for the prescription-only tests. The window, the test folder, the modal recorder and the
// helpers such as openYear, click and text come from ClinicalEditor.
class PrescriptionEditor : public ClinicalEditor<Prescriptions> {
protected:
  // Every edit of the window with its text, to compare a window before and after.
  QStringList edits() const {
    // Built in the order of the prescription layout's fields, so two calls on one window give
    // lists that compare line by line.
    QStringList all;
    for (const common::Field& f : clinical::prescriptionLayout().fields()) {
      // Each layout field name is mapped to its control through the bindings. A field with no edit
      // of its own still appears, under whatever control the bindings name.
      const QString name = clinical::prescriptionBindings().controlOf(f.name);
      all << name + QStringLiteral(" = ") + platform::controlText(w->control(name));
    }
    return all;
  }
};

// The tests both editors share, for the prescriptions.
INSTANTIATE_TYPED_TEST_SUITE_P(Prescrizioni, ClinicalEditor, Prescriptions);


// ---------------------------------------------------------------------------------------
// The way through the menus and the settings file

TEST_F(PrescriptionEditor, TheYearMenuOpensTheEditorOnAnEmptyPrescriptionUnderTheStoredHeader) {
  // The seven keys Denominazione, Rigo 2 to 4, Luogo, Medico and Codice feed the seven header
  // controls checked in the table below.
  folder.write(QStringLiteral("Velkaro.ini"),
               "[Intestazione Studio]\r\nDenominazione=Studio Medico Rossi\r\nRigo 2=Via Roma 1\r\nRigo 3=Bologna\r\n"
               "Rigo 4=Tel. 051 123456\r\nLuogo=Bologna\r\nMedico=Dott. Rossi Mario\r\nCodice=RSSMRA60A01A944X\r\n");
  // With no argument the year menu opens 2025, as the title and lblAnno confirm.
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
  // Pairs each control's actual text with the table's, so one failing comparison lists every
  // mismatch at once.
  auto [texts, expected] = testing_support::shownAndExpected(w, shown);
  EXPECT_EQ(texts, expected);
  for (const char* title : {"PRESCRIZIONE", "Q.TA'", "NOTA"}) EXPECT_TRUE(testing_support::hasLabel(w, u(title))) << title;
  // The editor opens with the cursor on the prescription type, the first field the user fills.
  EXPECT_EQ(focused(), QStringLiteral("txtTipologia"));
  // No box or question of any kind is raised just by opening.
  EXPECT_TRUE(modal.asked().empty());
  // Showing the editor opens no archive.
  EXPECT_FALSE(folder.exists(QStringLiteral("2025.med")));

  // Closing returns to the picture menu, never to the year menu; the next year opened clears
  // what was typed and reads the header again.
  type(edit("txtPaziente"), QStringLiteral("Bianchi Anna"));
  // cmdEsci hides the editor without saving the prescription. The check below shows only the start
  // window remaining.
  click("cmdEsci");
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  // The new settings give only Denominazione. The doctor coming back empty proves the header is
  // read again on each opening, not kept from the last one.
  folder.write(QStringLiteral("Velkaro.ini"), "[Intestazione Studio]\r\nDenominazione=Studio Due\r\n");
  openYear(QStringLiteral("2026"));
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmPrescrizioni")});
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velkaro 3.0 - Archivio prescrizioni anno 2026"));
  EXPECT_EQ(w->lblFile->text(), archive(QStringLiteral("2026")));
  // The patient typed before the close is gone, so each opening starts from an empty card.
  EXPECT_EQ(text("txtPaziente"), QString());
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("Studio Due"));
  EXPECT_EQ(text("txtMedico"), QString());
  w->close();  // the title bar's close box does the same
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  EXPECT_TRUE(modal.asked().empty());
}

// The section name and a key are in a different case from the ones the editor uses. The expected
// file shows they are matched regardless of case and keep their own spelling when rewritten.
TEST_F(PrescriptionEditor, TheSevenHeaderKeysAreWrittenTrimmedInOneSectionAndEveryOtherLineIsKept) {
  folder.write(QStringLiteral("Velkaro.ini"),
               "; impostazioni\r\n[Numerazione Prescrizioni]\r\nInizio=5\r\n\r\n[intestazione studio]\r\n"
               "DENOMINAZIONE=Vecchio\r\nMedico=Dott. Neri\r\nAltro=resta\r\n");
  openYear();
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("Vecchio"));
  EXPECT_EQ(text("txtMedico"), QStringLiteral("Dott. Neri"));
  // Inner double blanks stay; only the ends are trimmed when written.
  edit("txtStudioMedico")->setText(QStringLiteral("  Studio  Rossi  "));
  edit("txtIntRigo02")->setText(u("Via Città 2"));
  edit("txtLuogo")->setText(QStringLiteral(" Bologna"));
  edit("txtMedico")->clear();  // an empty doctor is stored empty
  // Typed, not set, so the edit's input rule applies. The lower-case code ends up in the file in
  // upper case.
  type(edit("txtCodFiscMed"), QStringLiteral("rssmra60a01a944x"));
  click("cmdEsci");
  // Keys already present are rewritten in place. The missing ones are added at the end of that
  // same section in a fixed order: Rigo 2, Rigo 3, Rigo 4, Luogo, Codice. The comment line, the
  // numbering section, the blank line and the unknown key Altro are untouched, and à is written as
  // the single Windows-1252 byte E0.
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
  // One stored prescription with its own header. Browsing to it with cmdPrimo replaces the header
  // edits, and the close then writes those browsed values to the settings file.
  store(archive(), {{{QStringLiteral("StudioMedico"), QStringLiteral("Studio Antico")},
                     {QStringLiteral("Medico"), QStringLiteral("Dott. Verdi")},
                     {QStringLiteral("CodFiscMed"), QStringLiteral("VRDGPP50A01H501Z")}}});
  click("cmdPrimo");
  click("cmdEsci");
  const QByteArray ini = folder.read(QStringLiteral("Velkaro.ini"));
  EXPECT_TRUE(ini.contains("DENOMINAZIONE=Studio Antico\r\nMedico=Dott. Verdi\r\n")) << ini.toStdString();
  EXPECT_TRUE(ini.contains("Codice=VRDGPP50A01H501Z\r\n")) << ini.toStdString();
}

// ---------------------------------------------------------------------------------------
// New and its numbering

TEST_F(PrescriptionEditor, NewNumbersFromTheNumberingSectionAndTheArchivesCountWithTodaysYear) {
  // One numbering scenario. The expected number equals the start (1 when the key is missing or
  // blank) plus the records already stored. The calendar-year suffix is added only for the exact
  // value Sì.
  struct Case {
    const char* name;
    QByteArray numbering;  // the section "Numerazione Prescrizioni" in Windows-1252, or nothing
    const char* year;      // the archive opened
    int stored;            // prescriptions already in it
    const char* number;
  };
  // Traced: Inizio=10 with three stored gives 10 + 3 = 13. A blank start with one stored gives 1 +
  // 1 = 2. Si without the accent, or sì in lower case, leaves the suffix off.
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
    // Forget the boxes of the previous case, so the check after New sees only this case's.
    modal.clear();
    // The numbering section is appended only when the case has one, so the first case has no such
    // section at all.
    folder.write(QStringLiteral("Velkaro.ini"),
                 "[Intestazione Studio]\r\nDenominazione=Studio\r\nLuogo=Bologna\r\nMedico=Dott. Neri\r\n"
                 "Codice=NRENRC60A01A944X\r\n" +
                     (c.numbering.isEmpty() ? QByteArray() : "[Numerazione Prescrizioni]\r\n" + c.numbering));
    const QString year = QString::fromLatin1(c.year);
    // Removed first, so the archive holds exactly this case's count of records.
    QFile::remove(archive(year));
    // Empty records are enough: only their count matters to the numbering.
    store(archive(year), std::vector<NamedFields>(std::size_t(c.stored), NamedFields{}));
    openYear(year);
    // Text in body fields, an attachment label and a position, so New's clearing of each can be
    // seen.
    for (const char* name : {"txtTipologia", "txtPaziente", "txtEsenzione", "txtPresc04", "txtQuant04", "txtNota04"})
      edit(name)->setText(QStringLiteral("da cancellare"));
    w->findChild<QLabel*>(QStringLiteral("lblFile02"))->setText(QStringLiteral("referto.pdf"));
    w->lblPosizione->setText(QStringLiteral("1"));
    // New must clear the body, number from the settings and the count, and fill in today's date.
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
    // A new, unsaved prescription has no position.
    EXPECT_EQ(position(), QString());
    EXPECT_EQ(focused(), QStringLiteral("txtTipologia"));
    click("cmdEsci");
  }
}

// ---------------------------------------------------------------------------------------
// Save

TEST_F(PrescriptionEditor, TheFirstSaveCreatesTheYearsArchiveWithOneTrimmedRecord) {
  openYear();
  click("cmdNuovo");
  // fillRequired supplies the fields the save demands. The stored number and patient code checked
  // below come from it, since this test never sets them.
  fillRequired();
  edit("txtStudioMedico")->setText(QStringLiteral("  Studio Medico Rossi  "));
  edit("txtMedico")->setText(u("Dott. Nicolò Rossi"));
  edit("txtCodFiscMed")->setText(QStringLiteral("RSSNCL60A01A944X"));
  // Two blanks before and one after are trimmed on save. The no-break space inside is kept and
  // stored as byte A0.
  edit("txtPaziente")->setText(u("  Bianchi\u00A0Anna "));
  edit("txtSesso")->setText(QStringLiteral("F"));
  edit("txtIndirizzo")->setText(QStringLiteral("Via Roma 1 40100 Bologna BO"));
  edit("txtPresc03")->setText(QStringLiteral(" Tachipirina 500 mg "));
  edit("txtQuant03")->setText(QStringLiteral("2"));
  // The en dash becomes Windows-1252 byte 96. The arrow has no byte in that code page and is
  // stored as a question mark.
  edit("txtNota07")->setText(u("pasti – 3 volte →"));  // the arrow is not in the code page
  w->findChild<QLabel*>(QStringLiteral("lblFile01"))->setText(QStringLiteral("esame.pdf"));
  w->findChild<QLabel*>(QStringLiteral("lblDesc03"))->setText(QStringLiteral("Ecografia"));
  click("cmdSalva");

  // A save of a prescription without a position appends it and says so in one information box.
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kAppended)});
  EXPECT_EQ(position(), QStringLiteral("1"));
  // One appended record makes the new archive exactly one record long.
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
  // Each field's length byte and characters are compared against the table, naming the field on
  // failure.
  for (const Expected& f : fields) EXPECT_EQ(counted(stored, f.at), f.bytes) << f.name;
  // The edits keep their blanks; only the stored copy is trimmed.
  EXPECT_EQ(text("txtStudioMedico"), QStringLiteral("  Studio Medico Rossi  "));

  // Read back, every field is shown trimmed.
  click("cmdNuovo");
  // No numbering section and one stored record: 1 + 1 gives 2, with no year suffix.
  EXPECT_EQ(text("txtNumFatt"), QStringLiteral("2"));
  // Reading back from the archive shows the trimmed stored copy, not the blanks that were typed.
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
  // Five records with different numbers, patients and first prescriptions, so browsing to a record
  // can be checked by its patient.
  store(archive(), five);
  const QByteArray before = archiveBytes();
  // 5 × 5891 = 29,455 bytes.
  ASSERT_EQ(before.size(), 29455);
  openYear();
  // Last, then back twice: from position 5 to 4 to 3.
  click("cmdUltimo");
  click("cmdIndietro");
  click("cmdIndietro");
  ASSERT_EQ(position(), QStringLiteral("3"));
  ASSERT_EQ(text("txtPaziente"), QStringLiteral("Paziente 3"));
  // fillRequired changes the patient to the name checked at the end of the test, so the record
  // really differs.
  fillRequired();
  edit("txtPresc01")->setText(QStringLiteral("Amoxicillina"));
  modal.clear();
  // A save of a prescription that has a position overwrites that record in place instead of
  // appending.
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
  // Presc01 starts at 2194. Each prescription field takes one length byte plus 250 characters, so
  // Presc03 lies 2 × 251 bytes later, at 2696.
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

// ---------------------------------------------------------------------------------------
// The pickers, from the editor's buttons

class PrescriptionPickers : public PrescriptionEditor {
protected:
  // Opens a picker with the editor's button and chooses the line that shows `chosen`; returns
  // the tag the picker was given.
  QString pick(const QString& button, const QString& chosen) {
    // pickLine receives the click as a callback, so it can answer the modal picker that the click
    // opens.
    return testing_support::pickLine(modal, chosen, [&] { click(button); });
  }

  // Something in every field, so that a picker writing where it should not is seen.
  void fillEverything() {
    // Every field gets the same marker text. After a pick, any line other than those expected to
    // change must still show it.
    for (const common::Field& f : clinical::prescriptionLayout().fields())
      platform::setControlText(w->control(clinical::prescriptionBindings().controlOf(f.name)), QStringLiteral("prima"));
    // A position of 4, so a picker that moves or clears the position is also caught.
    w->lblPosizione->setText(QStringLiteral("4"));
  }
};

TEST_F(PrescriptionPickers, ThePatientPickerFillsTheEightPatientFieldsWithTheAddressJoined) {
  // Two patients, so the chosen line has to be found by its text. The second has blanks around the
  // surname, the name and the street, which the picker trims.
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
  // The expected list starts as the marker everywhere; `set` then changes just the eight patient
  // fields.
  QStringList expected = edits();
  // The prefix includes " = " so that a control whose name begins with another's is not matched as
  // well.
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

  // The picker is tagged with the editor's archive kind, and returns that tag as the first result.
  EXPECT_EQ(pick(QStringLiteral("impPaziente"), QStringLiteral("Bianchi")), QStringLiteral("prescrizioni"));
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmTrovaPazienti")});
  EXPECT_EQ(edits(), expected);
  // Picking a patient leaves the card where it was: same position, same window.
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
  // The long test name is stored with blanks at both ends. It is expected back trimmed but
  // otherwise whole, 42 characters.
  testing_support::storeRecords(folder.path(QStringLiteral("Analisi.pro")), clinical::analysisLayout(),
                                {{{QStringLiteral("Esame"), QStringLiteral("Glicemia")}},
                                 {{QStringLiteral("Esame"), QStringLiteral("  ") + longTest + QStringLiteral(" ")},
                                  {QStringLiteral("Laboratorio"), QStringLiteral("Lab Centrale")}}});
  openYear();
  // All seven prescription rows, each tried with both its drug button and its test button.
  for (int k = 1; k <= 7; ++k) {
    for (const bool drug : {true, false}) {
      // The button names end in the row's two-digit suffix, as in impFarmaci03, which matches
      // txtPresc03.
      const QString button = (drug ? QStringLiteral("impFarmaci") : QStringLiteral("impEsami")) + two(k);
      SCOPED_TRACE(button.toStdString());
      modal.clear();
      // Refilled before every pick, so an earlier row's write cannot mask a wrong write in this
      // one.
      fillEverything();
      QStringList expected = edits();
      const QString presc = QStringLiteral("txtPresc") + two(k) + QStringLiteral(" = ");
      // Only this row's prescription line changes: the drug trimmed, or the whole trimmed test
      // name.
      for (QString& line : expected)
        if (line.startsWith(presc)) line = presc + (drug ? QStringLiteral("Tachipirina 1000 mg compresse") : longTest);

      // Each row's picker is tagged with its own row, for example presc03 for the third.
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
    // The handler runs a search, so lines are listed, and then closes the picker as rejected. Even
    // a picker holding results must write nothing unless a line is chosen.
    modal.onDialog([](QDialog& d) {
      auto& search = dynamic_cast<families::SearchWindow&>(d);
      search.btnCercaClick();
      return int(QDialog::Rejected);
    });
    click(button);
    // Checked after each button, so a stray write from any of the three fails here.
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
  // The surname and name joined make 57 characters, seven more than the 50 the patient field
  // stores.
  pick(QStringLiteral("impPaziente"), QStringLiteral("Della Valle"));
  const QString whole = surname + QLatin1Char(' ') + name;
  ASSERT_EQ(whole.size(), 57);
  // The first 50 characters of the joined name: the picker cuts to the field's length.
  const QString shown = QStringLiteral("Della Valle Brambilla Santamaria Lodi Anna Maria V");
  EXPECT_EQ(text("txtPaziente"), shown);

  // Typing cannot make it longer, but may shorten it.
  QLineEdit* patient = edit("txtPaziente");
  patient->setFocus();
  // Moves the cursor to the end without selecting, so the next key press inserts rather than
  // replaces.
  patient->end(false);
  // At 50 characters the edit refuses an extra key.
  QTest::keyClick(patient, Qt::Key_X);
  EXPECT_EQ(text("txtPaziente"), shown);
  // Backspace takes the last character off, leaving 49; the V typed next brings it back to the
  // shown 50.
  QTest::keyClick(patient, Qt::Key_Backspace);
  EXPECT_EQ(text("txtPaziente"), shown.left(49));
  QTest::keyClicks(patient, QStringLiteral("V"));

  // The save stores what the card shows.
  click("cmdSalva");
  EXPECT_EQ(counted(record(0), kPaziente), shown.toLatin1());
  EXPECT_EQ(text("txtPaziente"), shown);
  // Reading the record back shows the same 50 characters.
  click("cmdPrimo");
  EXPECT_EQ(text("txtPaziente"), shown);
}

// ---------------------------------------------------------------------------------------
// The toolbar, the hints and the names

TEST_F(PrescriptionEditor, TheToolbarShowsItsSixGroupsLeftToRight) {
  // The six groups in their left-to-right order, each listing its controls in order.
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
  // The index of the previous group's frame in the toolbar's layout; each group's frame must come
  // after it.
  int lastGroup = -1;
  for (const auto& group : groups) {
    QWidget* frame = nullptr;
    int last = -1;
    for (const char* name : group) {
      SCOPED_TRACE(name);
      QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_TRUE(c);
      EXPECT_TRUE(c->isVisible());
      // The first control's parent is taken as the group's frame; every other control in the group
      // must share it.
      if (!frame) frame = c->parentWidget();
      ASSERT_EQ(c->parentWidget(), frame);  // one white group, left to right
      // The position inside the frame's layout must grow with each control in the list.
      const int at = frame->layout()->indexOf(c);
      EXPECT_GT(at, last);
      last = at;
    }
    // The frames themselves must also sit in the toolbar's layout in the listed order.
    const int at = bar->layout()->indexOf(frame);
    EXPECT_GT(at, lastGroup);
    lastGroup = at;
  }
}


// A header value longer than any edit holds (32,767 characters) shows cut; closing writes it
// back whole while the user leaves it alone, and a changed key as its edit shows it.
TEST_F(PrescriptionEditor, AHeaderValueLongerThanItsEditSurvivesShowAndCloseUnchanged) {
  // Built from a repeated phrase with byte E0 in it, cut to 40,000 bytes, more than an edit's
  // default limit of 32,767 characters.
  QByteArray name;
  while (name.size() < 40000) name += "Studio Medico Citt\xE0 ";
  name.truncate(40000);
  name.back() = 'Z';  // a blank at the end would be read without it
  const QByteArray before = "[Intestazione Studio]\r\nDenominazione=" + name +
                            "\r\nRigo 2=Via Roma 1\r\nRigo 3=Bologna\r\nRigo 4=Tel. 051 123456\r\nLuogo=Bologna\r\n"
                            "Medico=Dott. Rossi Mario\r\nCodice=RSSMRA60A01A944X\r\n";
  folder.write(QStringLiteral("Velkaro.ini"), before);
  openYear();
  // The edit shows less than the stored value, because the value exceeds the edit's limit.
  EXPECT_LT(text("txtStudioMedico").size(), name.size());
  click("cmdEsci");
  // Left untouched, the long value is written back whole, and the file comes back byte for byte.
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), before);

  openYear();
  // Only the doctor changes this time; the over-long name is still left alone.
  edit("txtMedico")->setText(QStringLiteral("Dott. Bianchi"));
  click("cmdEsci");
  QByteArray changed = before;
  // The only difference is the doctor's line. The long Denominazione is still written in full, not
  // as the cut text its edit holds.
  changed.replace("Medico=Dott. Rossi Mario", "Medico=Dott. Bianchi");
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), changed);
  EXPECT_TRUE(modal.asked().empty());
}

}  // namespace
