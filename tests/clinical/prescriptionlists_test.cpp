// The prescription search and the prescription export, driven offscreen over the archive of the
// year open in the prescription editor: the line of a prescription, the criteria, the lines
// sorted a to z without regard to case, find-next and the print in the order shown, the chosen
// line loading exactly its own prescription (header, place and doctor too) once it is read
// whole, the tags, an archive that cannot be read, and the spreadsheet's bytes.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <functional>
#include <memory>

#include "clinical/clinicalwindows.h"
#include "clinical/prescriptionlists.h"
#include "domain/clinical/prescriptionrecord.h"
#include "clinical/tfrmprescrizioni.h"
#include "common/recordarchive.h"
#include "common/recordlayout.h"
#include "dialogs/tfrmguida.h"
#include "domain/listlines.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/report.h"
#include "platform/widgets.h"
#include "shell/tfrmavvio.h"
#include "tests/clinical/clinicallists.h"
#include "tests/support/boxes.h"
#include "tests/support/files.h"
#include "tests/support/shellfixture.h"
#include "tests/support/windowscript.h"

namespace {

using families::RecordList;
using platform::Answer;
using platform::BoxKind;
using testing_support::sameBytes;

// Turns a UTF-8 literal into a QString, so the accented letters typed in these sources reach the
// fields as text; raw fields and expected export bytes are written as Windows-1252 bytes instead.
QString s(const char* utf8) { return QString::fromUtf8(utf8); }

// ---- the messages the user reads -----------------------------------------------------------

const QString kEmptyList = s("Ricerca non applicabile: la lista non contiene nessuna voce.");

// ---- prescriptions on bytes ----------------------------------------------------------------

using Fields = std::vector<std::pair<const char*, QString>>;
// Counted texts put straight into a field, length byte and characters as given (Windows-1252):
// blanks around a text, which the editor's save never stores, or a damaged length byte.
using RawFields = std::vector<std::pair<const char*, QByteArray>>;

// Builds one archive record from named texts. It starts with a value slot for every field of the
// prescription layout and fills the named ones by index. It encodes the record, then lays each raw
// field's bytes over that field's offset. The raw bytes go in after encoding, so they replace what
// the encoder wrote, blanks and bad length bytes included.
QByteArray prescription(const Fields& fields, const RawFields& raw = {}) {
  const common::RecordLayout& layout = clinical::prescriptionLayout();
  // Fields not named in the list keep the value these slots are built with.
  common::RecordValues values(layout.fields().size());
  for (const auto& [name, text] : fields) {
    const int i = layout.indexOf(QString::fromLatin1(name));
    EXPECT_GE(i, 0) << name;
    // EXPECT_GE does not stop the test, so an unknown field name (index -1) is skipped here rather
    // than used to index the vector.
    if (i >= 0) values[std::size_t(i)] = text;
  }
  // The encoded bytes have the layout's fixed record size, which the raw overlay below keeps
  // unchanged.
  QByteArray bytes = common::encodeRecord(layout, values);
  for (const auto& [name, content] : raw) {
    const common::Field* f = layout.field(QString::fromLatin1(name));
    EXPECT_TRUE(f && content.size() <= f->size()) << name;
    // Replacing content.size() bytes with content.size() bytes keeps the record's length. The
    // check above keeps the overlay inside the field.
    if (f) bytes.replace(f->offset, content.size(), content);
  }
  return bytes;
}

// A counted text with its length byte: the characters as they are, blanks included.
QByteArray counted(const QByteArray& characters) { return char(characters.size()) + characters; }

// ---- the line of a prescription ------------------------------------------------------------

TEST(PrescriptionLine, ColumnsOfTrimmedTextsCutToTheirWidthsAndTheContactWhole) {
  // One record, the line the editor's list must build from it, and a label that SCOPED_TRACE
  // prints on failure.
  struct Case {
    const char* what;
    QByteArray record;
    const char* line;
  };
  // The second case shows the cutting. "PRESC-2024-000123" (17 characters) keeps its first 12,
  // "PRESC-2024-0". The type and the patient keep their first 30 characters, while the contact
  // after "Tel. " is not cut.
  const Case cases[] = {
      {"short texts are padded",
       prescription({{"NumFatt", s("12/2024")}, {"Data", s("03/02/2024")}, {"Tipologia", s("Visita cardiologica")},
                     {"Paziente", s("Rossi Mario")}, {"CodFisc", s("RSSMRA80A01H501U")},
                     {"Recapito", s("333 1234567")}}),
       "Presc. n. 12/2024       Data: 03/02/2024  Visita cardiologica             Paz. Rossi Mario            "
       "         C.F. RSSMRA80A01H501U  Tel. 333 1234567"},
      {"blanks around the stored texts are trimmed, long texts cut, the contact kept whole",
       prescription({{"NumFatt", s("PRESC-2024-000123")},
                     {"Tipologia", s("Ecografia dell'addome completo con mezzo di contrasto")},
                     {"Paziente", s("De Rossi D'Alessandro Maria Vittoria")},
                     {"CodFisc", s("DMCNCL70B01D704X")}},
                    {{"Data", counted(" 3/2/2024 ")}, {"Recapito", counted("  051 123456 / 333 1234567  ")}}),
       "Presc. n. PRESC-2024-0  Data: 3/2/2024    Ecografia dell'addome completo  Paz. De Rossi D'Alessandro "
       "Maria Vi  C.F. DMCNCL70B01D704X  Tel. 051 123456 / 333 1234567"},
      {"an empty prescription keeps every column",
       prescription({}),
       "Presc. n.               Data:                                             Paz.                        "
       "         C.F.                   Tel. "},
      {"accented letters are one character each",
       prescription({{"NumFatt", s("5/2024")}, {"Tipologia", s("Visita è più lunga")},
                     {"Paziente", s("Niccolò Forlì")}}),
       "Presc. n. 5/2024        Data:             Visita è più lunga              Paz. Niccolò Forlì          "
       "         C.F.                   Tel. "},
  };
  // The line is built from the prescription layout together with the column spec the list uses, so
  // this checks the same text the search windows show.
  const families::FixedWidthLine line(clinical::prescriptionLayout(), clinical::prescriptionLine());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString built = line.build(c.record);
    EXPECT_EQ(built, s(c.line));
    // "  Tel. " starts at character 132 whatever the texts are: short ones are padded and long
    // ones cut. It is counted in QString characters, so "ò" or "è" takes one column, as in the
    // last case.
    EXPECT_EQ(built.indexOf(s("  Tel. ")), 132);
  }
}

// ---- the windows ---------------------------------------------------------------------------

using namespace clinical_test;

// The picture menu and the prescription editor as the start-up creates them, the editor shown
// with the year 2024 open.
class PrescriptionLists : public ClinicalLists<PrescriptionList> {
protected:
  using ClinicalLists::list;
  // The result list sits inside the panel that appears after a search.
  static RecordList* list(TfrmTrovaPrescrizioni& w) { return w.panContainer->lstRecords; }
  // Find-next: the text goes into the find box and the find button is pressed, as a user would do.
  static void find(TfrmTrovaPrescrizioni& w, const QString& text) {
    w.panContainer->txtTrova->setText(text);
    QTest::mouseClick(w.panContainer->btnTrova, Qt::LeftButton);
  }
  // The prescription numbers of the listed lines, as the lines show them.
  static QStringList numbers(RecordList* l) {
    QStringList out;
    // "Presc. n. " is 10 characters and the number column is 12 wide, so mid(10, 12) trimmed gives
    // back the number as the line shows it, e.g. "12/2024" from the first line above.
    for (const QString& line : l->lines()) out << line.mid(10, 12).trimmed();
    return out;
  }
};

// Four prescriptions whose numbers, once sorted, read 112, 12, 12/2025, 7.
QList<QByteArray> fourPrescriptions() {
  // The sort is by characters. "112" comes before "12" because '1' < '2' in the second place, and
  // "12" before "12/2025" because it is a prefix of it. The "ESAMI"/"esami" pair and the two TO3
  // records make the criteria cases below tell fields apart.
  return {
      prescription({{"NumFatt", s("12")}, {"Data", s("03/02/2024")}, {"Tipologia", s("Esami ematochimici")},
                    {"Quesito", s("Controllo glicemia")}, {"Paziente", s("ROSSI MARIO")},
                    {"CodFisc", s("RSSMRA80A01H501U")}, {"Tessera", s("80380001")}, {"Asl", s("TO3")},
                    {"Medico", s("Dott. Bianchi")}, {"CodFiscMed", s("BNCLGU60A01L219X")}}),
      prescription({{"NumFatt", s("112")}, {"Data", s("15/03/2024")}, {"Tipologia", s("Visita specialistica")},
                    {"Quesito", s("Dolore toracico")}, {"Paziente", s("De Rossi Anna")},
                    {"CodFisc", s("DRSNNA75C41F205Z")}, {"Tessera", s("80380002")}, {"Asl", s("TO1")},
                    {"Medico", s("Dott.ssa Verdi")}, {"CodFiscMed", s("VRDLRA70B41L219Y")}}),
      prescription({{"NumFatt", s("12/2025")}, {"Data", s("01/12/2024")}, {"Tipologia", s("esami ematochimici")},
                    {"Quesito", s("Anemia")}, {"Paziente", s("Àlvaro Neri")}, {"CodFisc", s("NRELVR90A01H501Q")},
                    {"Tessera", s("1234")}, {"Asl", s("Romagna")}, {"Medico", s("Dott. Bianchi")},
                    {"CodFiscMed", s("BNCLGU60A01L219X")}}),
      prescription({{"NumFatt", s("7")}, {"Data", s("20/06/2024")}, {"Tipologia", s("Ecografia")},
                    {"Paziente", s("Bianchi Carla")}, {"CodFisc", s("BNCCRL85M41H501W")}, {"Tessera", s("999")},
                    {"Asl", s("TO3")}, {"Medico", s("Dott. Gialli")}, {"CodFiscMed", s("GLLMRA55A01L219K")}}),
  };
}

// Each case opens a fresh search window over the same four records. The counter label shows how
// many criteria were taken into account: an edit holding only blanks is not counted.
TEST_F(PrescriptionLists, EachFilledInCriterionIsLookedForInItsOwnField) {
  store(fourPrescriptions());
  struct Case {
    const char* what;
    Fields typed;  // criterion edit -> text typed
    const char* counted;
    QStringList listed;
  };
  // The cases show that matching is a substring test per field, with all filled-in criteria joined
  // by "and". Case is ignored for plain letters but not for "à", and a criterion is never looked
  // for in another field.
  const Case cases[] = {
      {"no criterion lists the whole year", {}, "0", {"112", "12", "12/2025", "7"}},
      {"a number is found anywhere in the number", {{"txtNumFatt", s("12")}}, "1", {"112", "12", "12/2025"}},
      {"small letters find capitals", {{"txtPaziente", s("rossi")}}, "1", {"112", "12"}},
      {"an accented small letter does not find its capital", {{"txtPaziente", s("àlvaro")}}, "1", {}},
      {"every filled-in criterion must hold", {{"txtTipologia", s("ESAMI")}, {"txtAsl", s("to3")}}, "2", {"12"}},
      {"the doctor and the doctor's tax code",
       {{"txtMedico", s("bianchi")}, {"txtCodFiscMed", s("l219x")}},
       "2",
       {"12", "12/2025"}},
      {"the patient's surname is not looked for in the doctor's name", {{"txtPaziente", s("bianchi")}}, "1", {"7"}},
      {"blanks only are no criterion", {{"txtQuesito", s("   ")}, {"txtData", s("/2024")}}, "1",
       {"112", "12", "12/2025", "7"}},
      {"the card number and the month", {{"txtTessera", s("8038")}, {"txtData", s("/03/")}}, "2", {"112"}},
      {"the question", {{"txtQuesito", s("DOLORE")}}, "1", {"112"}},
      {"the patient's tax code", {{"txtCodFisc", s("h501")}}, "1", {"12", "12/2025", "7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // search runs the callback while the search window is open. An ASSERT inside it leaves only
    // the callback, not the whole test.
    search([&](TfrmTrovaPrescrizioni& w) {
      for (const auto& [edit, text] : c.typed) {
        QLineEdit* e = criterion(w, edit);
        // The keys are typed into whichever widget has focus, so each criterion edit takes focus
        // first.
        e->setFocus(Qt::OtherFocusReason);
        testing_support::typeKeys(e, text);
      }
      QTest::mouseClick(w.btnCerca, Qt::LeftButton);
      // The result panel must be showing before its list and labels are read. Without it the rest
      // of the case has nothing to check.
      ASSERT_TRUE(w.panContainer->isVisible());
      EXPECT_EQ(w.lblConta->text(), QString::fromLatin1(c.counted));
      EXPECT_EQ(numbers(list(w)), c.listed);
      EXPECT_EQ(w.panContainer->lblTrovate->text(),
                s("Il presente riepilogo contiene ") + QString::number(c.listed.size()) + s(" schede."));
      // After a search the focus lands on the find box, ready for find-next.
      EXPECT_EQ(w.focusWidget(), w.panContainer->txtTrova);
    });
  }
  // No case may raise a message box, not even the one that matches nothing.
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

// Thirteen prescriptions of one patient on one day, stored out of order: the numbers alone set
// their lines apart, but for two pairs: 5 twice (the two differ in everything the line does
// not show) and x1 and X1, which differ only in the case of a letter.
QByteArray twin(const char* header, const char* place, const char* doctor, const char* drug, const char* file) {
  // Two records alike in every column the line shows: number 5, the same date, type, patient, tax
  // code and contact. They differ in header, place, doctor, first drug and file, which only the
  // editor shows. Header and place go in raw, so their surrounding blanks reach the archive as
  // stored.
  return prescription({{"NumFatt", s("5")},
                       {"Data", s("03/02/2024")},
                       {"Tipologia", s("Farmaci")},
                       {"Paziente", s("Rossi Mario")},
                       {"CodFisc", s("RSSMRA80A01H501U")},
                       {"Recapito", s("333 1234567")},
                       {"IntRigo02", s("Via Roma 1")},
                       {"IntRigo03", s("")},
                       {"IntRigo04", s("Tel. 011 555")},
                       {"Medico", s(doctor)},
                       {"CodFiscMed", s("BNCLGU60A01L219X")},
                       {"Priorita", s("B")},
                       {"Quesito", s("Faringite")},
                       {"Sesso", s("M")},
                       {"DataNasc", s("01/01/1980")},
                       {"Tessera", s("80380001")},
                       {"Asl", s("TO3")},
                       {"Indirizzo", s("Via Po 3 10100 Torino TO")},
                       {"Presc01", s(drug)},
                       {"Quant01", s("1")},
                       {"Nota01", s("dopo i pasti")},
                       {"Presc07", s("Paracetamolo 500 mg")},
                       {"Quant07", s("2")},
                       {"File01", s(file)},
                       {"Desc01", s("Ricetta")}},
                      {{"StudioMedico", counted(header)}, {"Luogo", counted(place)}});
}

QList<QByteArray> thirteenPrescriptions() {
  // Records that differ only in their number, so their lines sort by the number alone.
  const auto numbered = [](const char* number) {
    return prescription({{"NumFatt", s(number)},
                         {"Data", s("03/02/2024")},
                         {"Tipologia", s("Farmaci")},
                         {"Paziente", s("Rossi Mario")},
                         {"CodFisc", s("RSSMRA80A01H501U")},
                         {"Recapito", s("333 1234567")}});
  };
  // The order here is archive order. The trailing indices are what the record checks below compare
  // against: record index 4 is the Torino twin and 12 the Milano one.
  return {
      numbered("b7"),                                                                                  // 0
      numbered("10"),                                                                                  // 1
      numbered("x1"),                                                                                  // 2
      numbered("_9"),                                                                                  // 3
      twin("  Studio Alfa  ", " Torino ", "Dott. Neri", "Amoxicillina 1 g", "ricetta_alfa.pdf"),      // 4
      numbered("\xC3\x88" "1"),                                                                        // 5: "È1"
      numbered("2"),                                                                                   // 6
      numbered("X1"),                                                                                  // 7
      numbered("a8"),                                                                                  // 8
      numbered("[3]"),                                                                                 // 9
      numbered("1/2025"),                                                                              // 10
      numbered("B6"),                                                                                  // 11
      twin("Studio Beta", "Milano", "Dott.ssa Verdi", "Claritromicina 500 mg", "ricetta_beta.pdf"),   // 12
  };
}

}  // namespace

// Thirteen prescriptions, the one from Milano fifth in the sorted list.
QList<QByteArray> clinical_test::PrescriptionList::archiveForTags() { return thirteenPrescriptions(); }

// The two equal lines, by a double-click and by Enter, each load their own prescription whole
// (header, place and doctor too) over another one the editor shows, its own header and notes.
std::vector<clinical_test::ChosenCase> clinical_test::PrescriptionList::chosenCases() {
  // row is the line clicked in the sorted list and keyboard picks Enter over a double-click.
  // position is the record's 1-based place in the archive: row 3 holds record 4, shown as "5", and
  // row 4 holds record 12, shown as "13".
  struct Case {
    int row;
    bool keyboard;
    const char* position;
    const char* header;
    const char* place;
    const char* doctor;
    const char* drug;
    const char* file;
  };
  const Case cases[] = {
      {3, false, "5", "Studio Alfa", "Torino", "Dott. Neri", "Amoxicillina 1 g", "ricetta_alfa.pdf"},
      {4, false, "13", "Studio Beta", "Milano", "Dott.ssa Verdi", "Claritromicina 500 mg", "ricetta_beta.pdf"},
      {3, true, "5", "Studio Alfa", "Torino", "Dott. Neri", "Amoxicillina 1 g", "ricetta_alfa.pdf"},
      {4, true, "13", "Studio Beta", "Milano", "Dott.ssa Verdi", "Claritromicina 500 mg", "ricetta_beta.pdf"},
  };
  ControlTexts before;
  for (const char* control : {"txtStudioMedico", "txtIntRigo03", "txtLuogo", "txtMedico", "txtEsenzione",
                              "txtNota07", "lblDesc03"})
    before.push_back({control, s("sullo schermo")});
  std::vector<ChosenCase> out;
  for (const Case& c : cases) {
    // The header comes back as "Studio Alfa" although it was stored with blanks around it, so the
    // load trims what it reads.
    const ControlTexts after = {
        {"txtStudioMedico", s(c.header)},  // trimmed
        {"txtIntRigo02", s("Via Roma 1")},
        {"txtIntRigo03", s("")},
        {"txtIntRigo04", s("Tel. 011 555")},
        {"txtNumFatt", s("5")},
        {"txtData", s("03/02/2024")},
        {"txtLuogo", s(c.place)},
        {"txtMedico", s(c.doctor)},
        {"txtCodFiscMed", s("BNCLGU60A01L219X")},
        {"txtTipologia", s("Farmaci")},
        {"txtPriorita", s("B")},
        {"txtQuesito", s("Faringite")},
        {"txtPaziente", s("Rossi Mario")},
        {"txtSesso", s("M")},
        {"txtDataNasc", s("01/01/1980")},
        {"txtCodFisc", s("RSSMRA80A01H501U")},
        {"txtRecapito", s("333 1234567")},
        {"txtTessera", s("80380001")},
        {"txtAsl", s("TO3")},
        {"txtIndirizzo", s("Via Po 3 10100 Torino TO")},
        {"txtEsenzione", s("")},
        {"txtPresc01", s(c.drug)},
        {"txtQuant01", s("1")},
        {"txtNota01", s("dopo i pasti")},
        {"txtPresc07", s("Paracetamolo 500 mg")},
        {"txtQuant07", s("2")},
        {"txtNota07", s("")},
        {"lblFile01", s(c.file)},
        {"lblDesc01", s("Ricetta")},
        {"lblDesc03", s("")},
    };
    // The same screen text before, and per case the row, the input, the position and the expected
    // texts after.
    out.push_back({c.row, c.keyboard, c.position, before, after});
  }
  return out;
}

namespace {

// The tests both lists share, for the prescriptions.
INSTANTIATE_TYPED_TEST_SUITE_P(Prescrizioni, ClinicalLists, PrescriptionList);

// All thirteen records match, and the order shown is checked both as numbers and as archive
// indices.
TEST_F(PrescriptionLists, TheLinesAreSortedAToZWithoutRegardToCaseEqualLinesInArchiveOrder) {
  store(thirteenPrescriptions());
  search([](TfrmTrovaPrescrizioni& w) {
    QTest::mouseClick(w.btnCerca, Qt::LeftButton);
    // "10" before "2"; "/" before the digits; letters compared as capitals, so "a8" before
    // "B6" before "b7", and "x1" (stored first) before "X1"; "[" and "_" after every letter;
    // "È" by its code, last.
    EXPECT_EQ(numbers(list(w)), (QStringList{s("1/2025"), s("10"), s("2"), s("5"), s("5"), s("a8"), s("B6"),
                                             s("b7"), s("x1"), s("X1"), s("[3]"), s("_9"), s("È1")}));
    // record(row) gives the archive index behind each line. This is what tells the two equal "5"
    // lines apart, and x1 from X1.
    std::vector<qint64> records;
    for (int row = 0; row < list(w)->count(); ++row) records.push_back(list(w)->record(row));
    // 4 before 12 and 2 before 7: lines that compare equal keep their archive order.
    EXPECT_EQ(records, (std::vector<qint64>{10, 1, 6, 4, 12, 8, 11, 0, 2, 7, 9, 3, 5}));
    // The two twins really produce the same text, so only the record behind each line can tell
    // them apart.
    EXPECT_EQ(list(w)->line(3), list(w)->line(4));
    EXPECT_EQ(list(w)->line(1),
              s("Presc. n. 10            Data: 03/02/2024  Farmaci                         Paz. Rossi Mario            "
                "         C.F. RSSMRA80A01H501U  Tel. 333 1234567"));
    // With no criterion typed the counter reads 0, while the panel still counts all 13 records.
    EXPECT_EQ(w.lblConta->text(), s("0"));
    EXPECT_EQ(w.panContainer->lblTrovate->text(), s("Il presente riepilogo contiene 13 schede."));
  });
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

// Find-next and the print must both follow the sorted list, not archive order.
TEST_F(PrescriptionLists, FindNextAndThePrintFollowTheOrderShown) {
  store(thirteenPrescriptions());
  QStringList shown;
  search([&](TfrmTrovaPrescrizioni& w) {
    QTest::mouseClick(w.btnCerca, Qt::LeftButton);
    // The lines are kept as shown so the printed lines can be compared with them once the window
    // is closed.
    shown = list(w)->lines();
    // Each press goes on to the next line shown that holds the text, then back to the first;
    // a changed text starts again from the top.
    const std::pair<const char*, int> presses[] = {
        {"n. b", 6},  {"n. b", 7},  {"n. b", 6},  // B6, b7, and round again
        {"n. 1", 0},  {"n. 1", 1},  {"n. 1", 0},  // 1/2025, 10
        {"N. X", 8},  {"n. x", 9},  {"n. x", 8},  // the same text whatever its case
        {"n. 5", 3},  {"n. 5", 4},                // the two equal lines
        {"è1", 4},                                // an accented small letter does not find its capital
        {"n. 1", 0},
    };
    // "è1" finds nothing, and the selection stays on row 4. The "n. 1" after it is a changed text,
    // so the search starts again from the top, at row 0.
    for (const auto& [text, row] : presses) {
      find(w, s(text));
      EXPECT_EQ(list(w)->currentRow(), row) << text;
    }
    // Clears what the modal layer recorded so far, so the print is the only request counted below.
    modal.clear();
    QTest::mouseClick(w.panContainer->btnStampa, Qt::LeftButton);
    QTest::mouseClick(w.panContainer->btnChiudi, Qt::LeftButton);
  });
  // One request only, the print, with the summary's title.
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].what, s("print"));
  EXPECT_EQ(modal.asked()[0].text, s("Riepilogo prescrizioni"));
  ASSERT_TRUE(modal.lastDocument());
  QStringList printed;
  // The list lines are the runs set in Courier New. Runs in any other font are left out of the
  // comparison.
  for (const platform::LaidOutPage& page : modal.lastDocument()->pages)
    for (const platform::LaidOutRun& run : page.runs)
      if (run.font.family == QLatin1String("Courier New")) printed << run.text;
  // The print holds exactly the lines the list showed, in that order, starting from "1/2025".
  EXPECT_EQ(printed, shown);
  EXPECT_TRUE(printed.first().startsWith(s("Presc. n. 1/2025 ")));
}

// No record is stored, so the search runs over a year without a file and lists nothing.
TEST_F(PrescriptionLists, FindNextOnAnEmptyListSaysSo) {
  search([](TfrmTrovaPrescrizioni& w) {
    QTest::mouseClick(w.btnCerca, Qt::LeftButton);
    EXPECT_EQ(w.panContainer->lblTrovate->text(), s("Il presente riepilogo contiene 0 schede."));
    find(w, s("rossi"));
  });
  // Find-next on an empty list shows a single message, and nothing else.
  EXPECT_EQ(testing_support::boxesShown(modal), QStringList{s("messaggio: ") + kEmptyList});
  // Opening the year for the search leaves a 2024 file of zero bytes behind.
  EXPECT_TRUE(folder.exists(s("2024.med")));  // a year without a file is created empty
  EXPECT_EQ(folder.read(s("2024.med")).size(), 0);
}

// The choice must remember which archive record it came from, so the save writes that record and
// no other, even when its line equals another one.
TEST_F(PrescriptionLists, APrescriptionChosenInTheListIsSavedOverItsOwnRecord) {
  store(thirteenPrescriptions());
  const QByteArray before = folder.read(s("2024.med"));
  search([](TfrmTrovaPrescrizioni& w) {
    QTest::mouseClick(w.btnCerca, Qt::LeftButton);
    // Row 3 is the first twin line, which maps to record 4.
    doubleClick(list(w), 3);  // the earlier of the two equal lines: the record at index 4
  });
  // The editor shows position 5, record 4 counted from one.
  ASSERT_EQ(position(), s("5"));
  put("txtNota07", s("ripetere tra un mese"));
  click("cmdSalva");
  EXPECT_EQ(testing_support::boxesShown(modal),
            QStringList{s("informazione: Le modifiche apportate alla scheda corrente sono state salvate in archivio.")});
  const QByteArray after = folder.read(s("2024.med"));
  // The save rewrites in place: the archive keeps its 13 records and does not grow.
  ASSERT_EQ(after.size(), before.size());
  const qsizetype size = clinical::kPrescriptionRecordSize;
  // Records sit one after another at i * size. Every record except 4 must keep each of its bytes.
  for (int i = 0; i < 13; ++i) {
    if (i == 4) continue;
    EXPECT_TRUE(sameBytes(after.mid(i * size, size), before.mid(i * size, size))) << i;
  }
  const common::RecordValues stored = common::decodeRecord(clinical::prescriptionLayout(), after.mid(4 * size, size));
  EXPECT_EQ(stored[std::size_t(clinical::prescriptionLayout().indexOf(s("Nota07")))], s("ripetere tra un mese"));
  // The header is stored as the editor showed it, trimmed, while the record was first written with
  // blanks around it.
  EXPECT_EQ(stored[std::size_t(clinical::prescriptionLayout().indexOf(s("StudioMedico")))], s("Studio Alfa"));
}

// A double-click that arrives with no line selected still closes the window, but loads nothing.
TEST_F(PrescriptionLists, ADoubleClickWithNoLineSelectedLoadsNothing) {
  store(thirteenPrescriptions());
  put("txtLuogo", s("sullo schermo"));
  const bool closed = search([](TfrmTrovaPrescrizioni& w) {
    QTest::mouseClick(w.btnCerca, Qt::LeftButton);
    list(w)->setCurrentRow(-1);
    // The handler is called with -1, as for a double-click that hits no line.
    w.lstRecordsDblClick(-1);
  });
  EXPECT_TRUE(closed);
  // The screen text and the empty position show that the editor was not touched.
  EXPECT_EQ(shown("txtLuogo"), s("sullo schermo"));
  EXPECT_TRUE(position().isEmpty());
}

// The archive changed between the search and the choice: the chosen prescription can no
// longer be read whole, so nothing of it reaches the editor, and the window closes without a
// message.
TEST_F(PrescriptionLists, APrescriptionThatCanNoLongerBeReadWholeLoadsNothing) {
  struct Change {
    const char* what;
    std::function<void(const QString& path)> make;
  };
  const Change changes[] = {
      {"the archive cut short inside the chosen record",
       [](const QString& path) { ASSERT_TRUE(QFile::resize(path, 12 * qint64(clinical::kPrescriptionRecordSize) + 100)); }},
      {"a folder in the archive's place",
       [](const QString& path) {
         // The file is removed and a folder put at its path, so opening the archive fails.
         ASSERT_TRUE(QFile::remove(path));
         ASSERT_TRUE(QDir().mkpath(path));
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Both forms are removed, because the previous change may have left a folder at the archive's
    // path. store then writes a fresh file.
    QFile::remove(archive());
    QDir(archive()).removeRecursively();
    store(thirteenPrescriptions());
    put("txtLuogo", s("sullo schermo"));
    put("txtStudioMedico", s("sullo schermo"));
    // A position set by hand, so any load would show by changing it.
    editor->lblPosizione->setText(s("2"));
    const bool closed = search([&](TfrmTrovaPrescrizioni& w) {
      QTest::mouseClick(w.btnCerca, Qt::LeftButton);
      // The change comes after the search, so the list still shows the line of a record that can
      // no longer be read.
      change.make(archive());
      // Row 4 is the second twin, record 12, the last one and the one the cut leaves short.
      doubleClick(list(w), 4);  // the record at index 12, the last
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(shown("txtLuogo"), s("sullo schermo"));
    EXPECT_EQ(shown("txtStudioMedico"), s("sullo schermo"));
    // Nothing reached the editor: texts and position stay as they were.
    EXPECT_EQ(position(), s("2"));
  }
  // The failed load closes the window without any message, in every case.
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

// ---- an archive that cannot be read ----------------------------------------------------------

// The search and the export over an archive that cannot be read, shared with the reports.
using UnreadablePrescriptions =
    ::testing::Types<Unreadable<PrescriptionList, AFolderInTheYearsPlace>,
                     Unreadable<PrescriptionList, AYearInAFolderThatIsGone>>;
// UnreadableName gives each of the two archive failures its own test name.
INSTANTIATE_TYPED_TEST_SUITE_P(Prescrizioni, UnreadableArchive, UnreadablePrescriptions, UnreadableName);

// ---- the export ------------------------------------------------------------------------------

// The file up to the header row: the opening tag with its namespaces, the head naming the code
// page and the worksheet, the start of the table.
const QByteArray kOpening =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Archivio Prescrizioni</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>"
    "False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
    "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";
// The end of the table, body and document, written after the last data row.
const QByteArray kClosing = "</table></body></html>";

// The header row: the 24 titles in Windows-1252 with their widths in the file.
QByteArray headerRow() {
  // 24 titles, one per exported column. The running number of the grid is not exported, and some
  // widths in the file differ from the grid's widths on screen (the date 180 against 150, the
  // doctor's tax code 250 against 200).
  const std::pair<const char*, int> columns[] = {
      {"Prescrizione n.", 200},        {"Data emissione", 180},         {"Luogo", 250},
      {"Cognome e nome Medico", 250},  {"Codice fiscale Medico", 250},  {"Tipologia prescrizione", 300},
      {"Priorit\xE0", 250},            {"Quesito diagnostico", 300},    {"Cognome e nome Paziente", 250},
      {"Sesso", 100},                  {"Data di nascita", 180},        {"Codice fiscale", 200},
      {"Recapito preferenziale", 250}, {"Tessera sanitaria n.", 250},   {"ASL di provenienza", 250},
      {"Indirizzo di residenza", 300}, {"Esenzione", 250},              {"Prescrizione 1", 300},
      {"Prescrizione 2", 300},         {"Prescrizione 3", 300},         {"Prescrizione 4", 300},
      {"Prescrizione 5", 300},         {"Prescrizione 6", 300},         {"Prescrizione 7", 300}};
  // Each title is a bold, left-aligned cell with its width, all in one row.
  QByteArray row = "<tr>";
  for (const auto& [title, width] : columns)
    row += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + '>' + title +
           "</td>";
  return row + "</tr>";
}
// Every cell is kept as text by both spreadsheet programs: numbers, dates and codes as typed.
QByteArray dataRow(const QList<QByteArray>& values) {
  // Each data row has one value per exported column.
  EXPECT_EQ(values.size(), 24);
  QByteArray row = "<tr>";
  for (const QByteArray& value : values)
    row += "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">" + value + "</td>";
  return row + "</tr>";
}

// Only the year open in the editor is exported. The first record carries markup, quotes, "&", "€"
// and accented letters to check escaping and the code page. The second has a damaged length byte.
TEST_F(PrescriptionLists, TheExportWritesTheYearOpenInTheEditorWholeAndEscaped) {
  // A 2023 archive next to 2024: its record must not appear in the export.
  store({prescription({{"NumFatt", s("9/2023")}})}, "2023");  // another year: not exported
  store({
      prescription({{"StudioMedico", s("Studio non esportato")},
                    {"NumFatt", s("0012/2024")},
                    {"Data", s("03/02/2024")},
                    {"Medico", s("Dott. Neri")},
                    {"CodFiscMed", s("NRELCU70B02L219X")},
                    {"Tipologia", s("<script>alert('x')</script>")},
                    {"Priorita", s("Urgente & \"subito\"")},
                    {"Quesito", s("</td></tr><tr><td>")},
                    {"Paziente", s("D'Amico Nicolò")},
                    {"Sesso", s("M")},
                    {"DataNasc", s("01/02/1970")},
                    {"CodFisc", s("00123456789")},
                    {"Recapito", s("0543 123456")},
                    {"Tessera", s("80380000123456789012")},
                    {"Asl", s("Romagna")},
                    {"Indirizzo", s("Via Forlì 3 € 5")},
                    {"Esenzione", s("E01")},
                    {"Presc01", s("Amoxicillina 1 g")},
                    {"Quant01", s("non esportata")},
                    {"Nota01", s("non esportata")},
                    {"Presc07", s("Emocromo > 2 volte")},
                    {"File01", s("non esportato.pdf")}},
                   {{"Luogo", counted("  Forl\xEC  ")}}),
      // A damaged length byte, above the field's 16: the 16 characters there are read.
      prescription({{"NumFatt", s("13")}}, {{"CodFisc", "\xFFRSSMRA80A01H501U"}}),
  });
  // An earlier, longer export: nothing of it may remain.
  folder.write(s("Archivio_Prescrizioni.xls"), QByteArray(200000, 'x'));
  // The callback runs while the export window is open. closed reports whether the window has
  // closed by the end.
  const bool closed = exportYear([&](TfrmExpPrescrizioni& w) {
    EXPECT_EQ(w.windowTitle(), s(" Esporta archivio prescrizioni in Microsoft Excel"));
    EXPECT_EQ(w.size(), QSize(862, 560));
    // The grid shows the two records of 2024.
    ASSERT_EQ(w.rowCount(), 2);
    const QAbstractItemModel* model = w.grdRecords()->model();
    // 25 columns: the running number plus the 24 exported fields.
    ASSERT_EQ(model->columnCount(), 25);
    // The running number counts rows from 1.
    EXPECT_EQ(w.cell(0, 0), s("1"));
    EXPECT_EQ(w.cell(1, 0), s("2"));
    // The place was stored as "  Forl\xEC  ". The grid shows it trimmed and read as Windows-1252.
    EXPECT_EQ(w.cell(0, w.columnOf(s("colLuogo"))), s("Forlì"));
    // The length byte 0xFF is above the field's 16, and the 16 characters stored there are what
    // the grid shows.
    EXPECT_EQ(w.cell(1, w.columnOf(s("colCodFisc"))), s("RSSMRA80A01H501U"));
    // The grid's columns: name, header and width on screen.
    const std::tuple<const char*, const char*, int> grid[] = {
        {"colNum", "N.", 60},
        {"colNumFatt", "Prescrizione n.", 200},
        {"colData", "Data emissione", 150},
        {"colLuogo", "Luogo", 250},
        {"colMedico", "Cognome e nome Medico", 250},
        {"colCodFiscMed", "Codice fiscale Medico", 200},
        {"colTipologia", "Tipologia prescrizione", 300},
        {"colPriorita", "Priorità", 250},
        {"colQuesito", "Quesito diagnostico", 300},
        {"colPaziente", "Cognome e nome Paziente", 250},
        {"colSesso", "Sesso", 100},
        {"colDataNasc", "Data di nascita", 180},
        {"colCodFisc", "Codice fiscale", 200},
        {"colRecapito", "Recapito preferenziale", 250},
        {"colTessera", "Tessera sanitaria n.", 250},
        {"colAsl", "ASL di provenienza", 250},
        {"colIndirizzo", "Indirizzo di residenza", 300},
        {"colEsenzione", "Esenzione", 250},
        {"colPresc01", "Prescrizione 1", 300},
        {"colPresc02", "Prescrizione 2", 300},
        {"colPresc03", "Prescrizione 3", 300},
        {"colPresc04", "Prescrizione 4", 300},
        {"colPresc05", "Prescrizione 5", 300},
        {"colPresc06", "Prescrizione 6", 300},
        {"colPresc07", "Prescrizione 7", 300},
    };
    // Each column is checked by name, position, header text and width on screen.
    for (int c = 0; c < 25; ++c) {
      const auto& [name, title, width] = grid[c];
      SCOPED_TRACE(name);
      EXPECT_EQ(w.columnOf(s(name)), c);
      EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), s(title));
      EXPECT_EQ(w.grdRecords()->columnWidth(c), width);
    }
    // Two questions come up, one before writing and one after. Two Yes answers let the export go
    // on to open the file.
    modal.answerBoxes({Answer::Yes, Answer::Yes});
    QTest::mouseClick(w.cmdEsporta(), Qt::LeftButton);
    // After the export the window stays open for further use.
    EXPECT_TRUE(w.isVisible());  // the window stays open
  });
  EXPECT_FALSE(closed);
  EXPECT_EQ(modal.boxTexts(), (QStringList{kExportQuestionBefore, kExportQuestionAfter}));
  // The file is handed to the system to open, its path in double quotes.
  EXPECT_EQ(modal.opened(),
            QStringList{QLatin1Char('"') + folder.path(s("Archivio_Prescrizioni.xls")) + QLatin1Char('"')});
  // The file is compared byte for byte, so a longer earlier file must be cut to the new length.
  // "<", ">", "&" and '"' are escaped while the apostrophe is not. Header, quantities, notes and
  // files are left out, and prescriptions 2 to 6 stay as empty cells.
  EXPECT_TRUE(sameBytes(
      folder.read(s("Archivio_Prescrizioni.xls")),
      kOpening + headerRow() +
          dataRow({"0012/2024", "03/02/2024", "Forl\xEC", "Dott. Neri", "NRELCU70B02L219X",
                   "&lt;script&gt;alert('x')&lt;/script&gt;", "Urgente &amp; &quot;subito&quot;",
                   "&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;", "D'Amico Nicol\xF2", "M", "01/02/1970", "00123456789",
                   "0543 123456", "80380000123456789012", "Romagna", "Via Forl\xEC 3 \x80 5", "E01",
                   "Amoxicillina 1 g", "", "", "", "", "", "Emocromo &gt; 2 volte"}) +
          dataRow({"13", "", "", "", "", "", "", "", "", "", "", "RSSMRA80A01H501U", "", "", "", "", "", "", "", "",
                   "", "", "", ""}) +
          kClosing));
  // The export adds one file to the folder and leaves the two archives as they were.
  EXPECT_EQ(folder.entries(), (QStringList{s("2023.med"), s("2024.med"), s("Archivio_Prescrizioni.xls")}));
}

// Answering No at the first question stops the export before any file is written, and no second
// question is asked.
TEST_F(PrescriptionLists, NoToTheFirstQuestionWritesNothing) {
  store(fourPrescriptions());
  exportYear([&](TfrmExpPrescrizioni& w) {
    modal.answerBoxes({Answer::No});
    QTest::mouseClick(w.cmdEsporta(), Qt::LeftButton);
  });
  EXPECT_FALSE(folder.exists(s("Archivio_Prescrizioni.xls")));
  EXPECT_EQ(modal.boxTexts(), QStringList{kExportQuestionBefore});
}

}  // namespace

// Ten empty rows of 24 cells between the header row and the end of the table.
QByteArray clinical_test::PrescriptionList::emptyYearExport() {
  // QList<QByteArray>(24) is 24 empty values, and repeated(10) writes that empty row ten times.
  return kOpening + headerRow() + dataRow(QList<QByteArray>(24)).repeated(10) + kClosing;
}
