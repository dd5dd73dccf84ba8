// The appointment book's dated grids and the year export, driven offscreen over the book's
// calendar and open year with a fixed today: which appointments each grid takes, their keys,
// their numbers in file order and the order shown; the year's end with and without the next
// year's archive; records that do not convert; an archive that cannot be read; the four
// spreadsheet files on bytes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

#include "appointments/appointmentgrids.h"
#include "appointments/tfrmscadenzario.h"
#include "domain/appointments/appointmentrecord.h"
#include "domain/appointments/imminent.h"
#include "common/clock.h"
#include "common/recordarchive.h"
#include "common/recordlayout.h"
#include "dialogs/tfrmguida.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "shell/tfrmavvio.h"
#include "tests/support/files.h"
#include "tests/support/scriptedmodal.h"
#include "tests/support/tempfolder.h"

namespace {

using platform::Answer;
using platform::BoxKind;
using testing_support::sameBytes;

// Builds QStrings from UTF-8 literals, so accented texts in the source compare with the program's
// strings character by character.
QString s(const char* utf8) { return QString::fromUtf8(utf8); }

// ---- the texts the user reads --------------------------------------------------------------

const QString kArchiveMessage = s(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi "
    "di scrittura nella cartella di installazione del programma.");
// The archive message with a second paragraph after the same "\n\r\n\r" separator it uses inside;
// it is shown as a plain box when an export is refused.
const QString kNotExported = kArchiveMessage + s(
    "\n\r\n\rLe schede non sono state esportate perché l'archivio non è stato letto per intero: il file di Excel "
    "esistente non è stato modificato.");
// The two questions of every export, asked in this order; the tests script their answers with
// answerBoxes, the second answer deciding whether the file is opened.
const QString kQuestionBefore = s(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kQuestionAfter =
    s("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");

// ---- appointments on bytes -----------------------------------------------------------------

using Fields = std::vector<std::pair<const char*, QString>>;

// Encodes one record from name/value pairs: values start as one empty string per layout field,
// each named field goes to its layout index, and encodeRecord turns the whole into bytes. An
// unknown name fails the EXPECT and is skipped, so the record is still built with that field
// empty.
QByteArray appointment(const Fields& fields) {
  const common::RecordLayout& layout = appointments::appointmentLayout();
  common::RecordValues values(layout.fields().size());
  for (const auto& [name, value] : fields) {
    const int i = layout.indexOf(QString::fromLatin1(name));
    EXPECT_GE(i, 0) << name;
    if (i >= 0) values[std::size_t(i)] = value;
  }
  return common::encodeRecord(layout, values);
}

// An appointment as the card saves it: day, month name, year, the built date and time, the
// notice and the patient.
QByteArray saved(const char* day, const char* month, int monthNumber, const char* year, const char* hour,
                 const char* minutes, const char* notice, const char* patient) {
  // Day and year are used as given and the month number is padded to two digits: ("02", 3, "2024")
  // gives "02/03/2024", while a day passed as "2" would stay "2".
  const QString date = QStringLiteral("%1/%2/%3").arg(QString::fromLatin1(day)).arg(monthNumber, 2, 10, QLatin1Char('0')).arg(QString::fromLatin1(year));
  // Ora joins hour and minutes with a colon; the five fixed fields reappear in the expected export
  // rows as Visita, Dott. Neri, 0,00 and the two No cells.
  return appointment({{"Giorno", QString::fromLatin1(day)},
                      {"Mese", s(month)},
                      {"Anno", QString::fromLatin1(year)},
                      {"Data", date},
                      {"OreApp", QString::fromLatin1(hour)},
                      {"MinutiApp", QString::fromLatin1(minutes)},
                      {"Ora", QString::fromLatin1(hour) + ':' + QString::fromLatin1(minutes)},
                      {"Avviso", QString::fromLatin1(notice)},
                      {"Conducente", s(patient)},
                      {"Manutenzione", s("Visita")},
                      {"Contatto", s("Dott. Neri")},
                      {"Costo", s("0,00")},
                      {"DaConfermare", s("No")},
                      {"Effettuata", s("No")}});
}

// ---- the spreadsheet on bytes ---------------------------------------------------------------

const QByteArray kTableStart = "<table x:str>";
const QByteArray kClosing = "</table></body></html>";
// Cuts each file at its table so byte comparisons skip the part before it, whose sheet name is
// checked separately with contains.
QByteArray fromTable(const QByteArray& file) { return file.mid(file.indexOf(kTableStart)); }

// One bold left-aligned cell per column, the width written as a decimal number; titles are byte
// strings and go into the row unchanged.
QByteArray headerRow(const std::vector<std::pair<const char*, int>>& columns) {
  QByteArray row = "<tr>";
  for (const auto& [title, width] : columns)
    row += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + '>' + title +
           "</td>";
  return row + "</tr>";
}
// The header rows in Windows-1252: the dated grids' 20 columns and the year export's 19.
const QByteArray kDatedHeader = headerRow({{"Data appuntamento", 150},     {"Ora appuntamento", 150},
                                           {"Medico esecutore", 250},      {"Cognome e nome Paziente", 250},
                                           {"Codice fiscale", 200},        {"Recapito preferenziale", 250},
                                           {"E-mail", 250},                {"Tel. casa", 180},
                                           {"Tel. ufficio", 180},          {"Tel cellulare", 180},
                                           {"Fax", 180},                   {"Modalit\xE0 di pagamento", 300},
                                           {"Tipologia prestazione", 250}, {"Dettagli intervento", 300},
                                           {"Prodotti utilizzati", 300},   {"Importo totale", 200},
                                           {"Appuntamento da confermare", 250}, {"Prestazione effettuata", 200},
                                           {"Note", 300},                  {"Codice univoco", 150}});
// The year export's 19 columns: Medico esecutore moves after Importo totale and Codice univoco is
// gone.
const QByteArray kYearHeader = headerRow({{"Data appuntamento", 150},     {"Ora appuntamento", 150},
                                          {"Cognome e nome Paziente", 250}, {"Codice fiscale", 200},
                                          {"Recapito preferenziale", 250}, {"E-mail", 250},
                                          {"Tel. casa", 180},              {"Tel. ufficio", 180},
                                          {"Tel cellulare", 180},          {"Fax", 180},
                                          {"Modalit\xE0 di pagamento", 300}, {"Tipologia prestazione", 250},
                                          {"Dettagli intervento", 300},    {"Prodotti utilizzati", 300},
                                          {"Importo totale", 200},         {"Medico esecutore", 250},
                                          {"Appuntamento da confermare", 250}, {"Prestazione effettuata", 200},
                                          {"Note", 300}});

// A cell kept as text by both spreadsheet programs, and the amount's plain cell.
QByteArray textCell(const QByteArray& value) {
  // The backslash is escaped for C++, so the file holds mso-number-format:'\@'.
  return "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">" + value + "</td>";
}
// Only the alignment is set, with no text format, unlike every other data cell.
QByteArray amountCell(const QByteArray& value) { return "<td style=\"text-align: left;\">" + value + "</td>"; }
// A data row; the cell at `amount` is the amount's.
QByteArray dataRow(const QList<QByteArray>& values, int amount) {
  QByteArray row = "<tr>";
  // Every value becomes a text cell except the one at index amount; a row of 20 empty values with
  // amount 15 gives 15 text cells, one amount cell, then 4 text cells.
  for (int i = 0; i < values.size(); ++i) row += i == amount ? amountCell(values[i]) : textCell(values[i]);
  return row + "</tr>";
}
// Index of Importo totale among a dated row's values, counting from Data appuntamento at 0.
constexpr int kDatedAmount = 15;
// In the year rows it is 14, one less, because Medico esecutore now follows it.
constexpr int kYearAmount = 14;

// ---- the book ----------------------------------------------------------------------------------

// The appointment book as the grids meet it: its calendar, and its hidden label naming the open
// year's archive; today is 30 December 2024.
class Grids : public ::testing::Test {
protected:
  // The clock is fixed before any window is built so the book's calendar starts on 30 December
  // 2024; the menu is registered first, then the book, whose pointer is the widget add returns.
  // The calendar is then moved to 15 March 2024, the month the monthly tests store.
  Grids() {
    common::setClock([] { return QDateTime(QDate(2024, 12, 30), QTime(9, 0)); });
    platform::StartupRegistry::add(std::make_unique<TfrmAvvio>());
    book = static_cast<TfrmScadenzario*>(platform::StartupRegistry::add(std::make_unique<TfrmScadenzario>()));
    book->control(QStringLiteral("calAppuntamenti"));  // its controls, as at its first showing
    calendar = book->calAppuntamenti;
    lblFile = book->lblFile;
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 12, 30));  // the calendar starts on today
    calendar->setSelectedDate(QDate(2024, 3, 15));
  }
  // Clears the registry and hands the clock an empty function in place of the fixed one, so later
  // tests do not keep this today.
  ~Grids() override {
    platform::StartupRegistry::clear();
    common::setClock({});
  }

public:
  // Appends the records, in the given order, to the archive of that year at appointmentArchivePath
  // with the fixed record size; this order is the file order the grids number by.
  void store(int year, const QList<QByteArray>& records) {
    common::RecordArchive archive(appointments::appointmentArchivePath(year), appointments::kAppointmentRecordSize);
    for (const QByteArray& r : records) archive.append(r);
  }
  // Names the open year as the book's hidden label holds it, the archive path between single
  // spaces; the year export reads it, while the dated grids go by the calendar or by today.
  void openYear(int year) { lblFile->setText(QStringLiteral(" ") + appointments::appointmentArchivePath(year) + QStringLiteral(" ")); }

  // The grid as the user sees it: one line per row, "N. | date | time | patient | key".
  template <class Window>
  static QStringList shown(const Window& w) {
    // Columns 0 to 2 are the number, date and time; patient and key are found by name, and a
    // window without colCodice gets -1 and an empty last field, so its lines end with " | ".
    QStringList lines;
    const int patient = w.columnOf(QStringLiteral("colConducente"));
    const int key = w.columnOf(QStringLiteral("colCodice"));
    for (int r = 0; r < w.rowCount(); ++r)
      lines << QStringList{w.cell(r, 0), w.cell(r, 1), w.cell(r, 2), w.cell(r, patient),
                           key < 0 ? QString() : w.cell(r, key)}
                   .join(QStringLiteral(" | "));
    return lines;
  }

  // The temporary program folder the archives and exports are written in, as 2024.sca and the .xls
  // files checked below show.
  testing_support::TempProgramFolder folder;
  // Scripted answers to message boxes and dialogs, and the record of what was asked, shown and
  // opened.
  testing_support::ScriptedModal modal;
  TfrmScadenzario* book = nullptr;
  QCalendarWidget* calendar = nullptr;
  QLabel* lblFile = nullptr;
};

// ---- selection, keys, numbers and order ----------------------------------------------------

TEST_F(Grids, TheMonthlyGridNumbersInFileOrderAndShowsByDateAndTime) {
  // Stored into 2024 in this order; the grid takes only March 2024 records: month names match
  // regardless of case and surrounding spaces, while the misspelt month, April, the record dated
  // 2023 inside the 2024 file and the whole 2023 archive are left out.
  store(2024, {
                  saved("15", "Marzo", 3, "2024", "10", "30", "1", "Rossi"),
                  saved("02", "MARZO", 3, "2024", "09", "05", "1", "Verdi"),
                  saved("20", " marzo ", 3, "2024", "08", "00", "1", "Bianchi"),
                  saved("15", "Aprile", 4, "2024", "08", "00", "1", "Aprile"),   // another month
                  saved("15", "Marzo", 3, "2023", "08", "00", "1", "Altro anno"),  // Anno 2023 in this file
                  saved("15", "Marzi", 3, "2024", "08", "00", "1", "Refuso"),    // no such month
                  saved("02", "Marzo", 3, "2024", "09", "05", "1", "Gialli"),    // the same minute as Verdi
                  saved("15", "Marzo", 3, "2024", "07", "45", "1", "Neri"),
              });
  store(2023, {saved("15", "Marzo", 3, "2023", "10", "30", "1", "Archivio 2023")});
  TfrmExpMensili window(book);
  window.show();
  EXPECT_EQ(window.windowTitle(), s(" Scadenze del mese"));
  // Numbers count only the chosen records in file order, so Gialli, seventh in the file, is 4.
  // Rows sort by the key of month, day, hour and minutes: 2 March at 09:05 gives 03020905.
  EXPECT_EQ(shown(window), (QStringList{
                               s("2 | 02/03/2024 | 09:05 | Verdi | 03020905"),
                               s("4 | 02/03/2024 | 09:05 | Gialli | 03020905"),  // equal keys keep file order
                               s("5 | 15/03/2024 | 07:45 | Neri | 03150745"),
                               s("1 | 15/03/2024 | 10:30 | Rossi | 03151030"),
                               s("3 | 20/03/2024 | 08:00 | Bianchi | 03200800"),
                           }));
  EXPECT_TRUE(modal.asked().empty());
}

// The key's letters a to z sort as their capitals: "[" comes after every letter, small or
// capital, and before none of them, and the capital and small forms of a letter tie, keeping
// file order.
TEST_F(Grids, TheKeysLettersSortWithoutRegardToCase) {
  // Records with no hour or minutes and a letter in Giorno, so each key is the month digits
  // followed by that letter alone, e.g. 03A.
  const auto typed = [](const char* day, const char* patient) {
    return appointment({{"Mese", s("Marzo")}, {"Anno", s("2024")}, {"Data", s("01/03/2024")},
                        {"Giorno", s(day)}, {"Conducente", s(patient)}});
  };
  store(2024, {typed("[", "Parentesi"), typed("b", "Minuscola"), typed("A", "Maiuscola"), typed("a", "Pari")});
  TfrmExpMensili window(book);
  window.show();
  // Letters compare as capitals: A and a tie and keep file order, b follows, and "[", which in
  // ASCII lies between Z and a, falls after every letter compared as a capital.
  EXPECT_EQ(shown(window), (QStringList{
                               s("3 | 01/03/2024 |  | Maiuscola | 03A"),
                               s("4 | 01/03/2024 |  | Pari | 03a"),
                               s("2 | 01/03/2024 |  | Minuscola | 03b"),
                               s("1 | 01/03/2024 |  | Parentesi | 03["),
                           }));
}

TEST_F(Grids, TheDailyGridTakesTheCalendarsDateExactlyAndSortsByTime) {
  // The daily grid reads the archive of the calendar's year, 2025, while 2024 is open in the book.
  calendar->setSelectedDate(QDate(2025, 7, 4));  // another year than the one open in the book
  openYear(2024);
  // The date must equal 04/07/2025, two-digit day and month, once surrounding spaces are dropped:
  // " 04/07/2025 " is taken, "4/7/2025" and 5 July are not, so Mattina, second in the file, is
  // numbered 2 and Mezzogiorno, fifth, is 3.
  store(2025, {
                  saved("04", "Luglio", 7, "2025", "16", "00", "1", "Pomeriggio"),
                  appointment({{"Data", s(" 04/07/2025 ")}, {"Giorno", s("04")}, {"OreApp", s("08")},
                               {"MinutiApp", s("15")}, {"Ora", s("08:15")}, {"Conducente", s("Mattina")}}),
                  appointment({{"Data", s("4/7/2025")}, {"Conducente", s("Data scritta diversa")}}),
                  saved("05", "Luglio", 7, "2025", "07", "00", "1", "Giorno dopo"),
                  saved("04", "Luglio", 7, "2025", "12", "30", "1", "Mezzogiorno"),
              });
  store(2024, {saved("04", "Luglio", 7, "2024", "09", "00", "1", "Anno aperto")});
  TfrmExpGiornaliere window(book);
  window.show();
  EXPECT_EQ(window.windowTitle(), s(" Scadenze del giorno"));
  EXPECT_EQ(shown(window), (QStringList{
                               s("2 | 04/07/2025 | 08:15 | Mattina | 07040815"),
                               s("3 | 04/07/2025 | 12:30 | Mezzogiorno | 07041230"),
                               s("1 | 04/07/2025 | 16:00 | Pomeriggio | 07041600"),
                           }));
}

// The imminent grid on 30 December: today's archive and the next year's when it is there; the
// records whose date or notice does not convert are left out and the others still sorted; the
// next year's after this year's although their keys are smaller; exactly what the book counts.
TEST_F(Grids, TheImminentGridAtTheYearsEndWithAndWithoutTheNextYearsArchive) {
  openYear(2023);  // the year open in the book plays no part
  // Today is 30 December 2024, and the cases keep only appointments from today to at most their
  // notice in days ahead: Oggi with notice 0, Domani one day ahead with notice 1, Preavviso lungo
  // within its 30. Ieri is past, and the impossible date, the unreadable notice x and the empty
  // notice do not convert, so they drop out and leave numbers 1 to 3 to the three kept.
  store(2024, {
                  saved("31", "Dicembre", 12, "2024", "18", "00", "1", "Domani"),
                  appointment({{"Data", s("31/13/2024")}, {"Avviso", s("5")}, {"Conducente", s("Data impossibile")}}),
                  saved("30", "Dicembre", 12, "2024", "09", "00", "0", "Oggi"),
                  saved("29", "Dicembre", 12, "2024", "09", "00", "5", "Ieri"),
                  saved("31", "Dicembre", 12, "2024", "08", "00", "x", "Avviso illeggibile"),
                  saved("30", "Dicembre", 12, "2024", "08", "30", "", "Senza avviso"),
                  saved("31", "Dicembre", 12, "2024", "07", "00", "30", "Preavviso lungo"),
              });
  const QStringList thisYear = {
      s("2 | 30/12/2024 | 09:00 | Oggi | 12300900"),
      s("3 | 31/12/2024 | 07:00 | Preavviso lungo | 12310700"),
      s("1 | 31/12/2024 | 18:00 | Domani | 12311800"),
  };
  {
    TfrmExpImminenti window(book);
    window.show();
    EXPECT_EQ(window.windowTitle(), s(" Scadenze imminenti"));
    EXPECT_EQ(shown(window), thisYear);
    EXPECT_EQ(window.rowCount(), appointments::countImminent(common::today()));
  }
  EXPECT_FALSE(folder.exists(QStringLiteral("2025.sca")));  // looked for, never created

  // With the next year's archive present its imminent records follow: Capodanno two days ahead
  // with notice 2 and Anno nuovo three ahead with notice 5, while Troppo lontano, 21 days ahead,
  // exceeds its 5.
  store(2025, {
                  saved("20", "Gennaio", 1, "2025", "10", "00", "5", "Troppo lontano"),
                  saved("02", "Gennaio", 1, "2025", "10", "00", "5", "Anno nuovo"),
                  saved("01", "Gennaio", 1, "2025", "00", "00", "2", "Capodanno"),
              });
  TfrmExpImminenti window(book);
  window.show();
  // The 2025 rows come after all of this year's, though their keys are smaller, and are numbered
  // on from 4 in their own file order, Troppo lontano skipped.
  EXPECT_EQ(shown(window), (thisYear + QStringList{
                                           s("5 | 01/01/2025 | 00:00 | Capodanno | 01010000"),
                                           s("4 | 02/01/2025 | 10:00 | Anno nuovo | 01021000"),
                                       }));
  EXPECT_EQ(window.rowCount(), appointments::countImminent(common::today()));
  EXPECT_TRUE(modal.asked().empty());
}

// ---- the files -----------------------------------------------------------------------------

// Every value of a dated grid's row, accented letters and characters HTML gives a meaning to
// included: escaped in the file, each in its column, the cell typed into the grid as typed.
TEST_F(Grids, TheMonthlyExportWritesTheGridAsShownEscapedAndInWindows1252) {
  // One record filling all 25 fields with surrounding spaces, accents and HTML characters, plus a
  // plainer one dated earlier, which therefore sorts first.
  store(2024, {
                  appointment({{"Giorno", s("07")},
                               {"Mese", s("Marzo")},
                               {"Anno", s("2024")},
                               {"Data", s(" 07/03/2024 ")},
                               {"OreApp", s("09")},
                               {"MinutiApp", s("05")},
                               {"Ora", s("09:05")},
                               {"Avviso", s("3")},
                               {"Conducente", s("  D'Amico Nicolò  ")},
                               {"CodFisc", s("DMCNCL70B01D704X")},
                               {"Recapito", s("Cellulare <sera>")},
                               {"Veicolo", s("nicolo@example.it")},
                               {"Marca", s("0543 123456")},
                               {"Modello", s("0543 654321")},
                               {"Colore", s("333 1234567")},
                               {"Alimentazione", s("0543 000000")},
                               {"Targa", s("Bonifico € 30 gg")},
                               {"Manutenzione", s("Visita <urgente> & \"controllo\"")},
                               {"Dettagli", s("Più lunga del solito")},
                               {"Officina", s("Garze & cerotti")},
                               {"Costo", s("1.250,50")},
                               {"Contatto", s("Dott.ssa Bianchi")},
                               {"Note", s("</td></tr><script>x</script>")},
                               {"DaConfermare", s("Sì")},
                               {"Effettuata", s("No")}}),
                  saved("01", "Marzo", 3, "2024", "08", "00", "1", "Primo"),
              });
  TfrmExpMensili window(book);
  window.show();
  ASSERT_EQ(window.rowCount(), 2);

  // "Importo totale" changed in the grid, as a user types into it.
  QTableView* grid = window.grdRecords();
  // Row 1 is the 7 March record after sorting; the cell's editor is the line edit named edtCella,
  // and typing replaces the selected amount.
  const QModelIndex amount = grid->model()->index(1, window.columnOf(QStringLiteral("colCosto")));
  grid->setCurrentIndex(amount);
  grid->edit(amount);
  auto* editor = grid->findChild<QLineEdit*>(QStringLiteral("edtCella"));
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "99,90");

  // Yes to both questions: the export runs and the file is then opened, its path passed in double
  // quotes.
  modal.answerBoxes({Answer::Yes, Answer::Yes});
  QTest::mouseClick(window.cmdEsporta(), Qt::LeftButton);
  EXPECT_EQ(modal.boxTexts(), (QStringList{kQuestionBefore, kQuestionAfter}));
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + folder.path(QStringLiteral("Appuntamenti_Mensili.xls")) +
                                        QLatin1Char('"')});
  const QByteArray file = folder.read(QStringLiteral("Appuntamenti_Mensili.xls"));
  EXPECT_TRUE(file.contains("<x:Name>Appuntamenti del mese</x:Name>"));
  // The row follows the grid's columns, not the record's: Contatto goes under Medico esecutore,
  // Veicolo under E-mail, Marca to Alimentazione under the four phone and fax columns, Targa under
  // Modalità di pagamento, Manutenzione under Tipologia prestazione, Officina under Prodotti
  // utilizzati. Values are trimmed, <, >, & and double quotes become entities while the apostrophe
  // stays, and the amount is the 99,90 typed in the grid; the key closes the row.
  EXPECT_TRUE(sameBytes(
      fromTable(file),
      kTableStart + kDatedHeader +
          dataRow({"01/03/2024", "08:00", "Dott. Neri", "Primo", "", "", "", "", "", "", "", "", "Visita", "", "",
                   "0,00", "No", "No", "", "03010800"},
                  kDatedAmount) +
          dataRow({"07/03/2024", "09:05", "Dott.ssa Bianchi", "D'Amico Nicol\xF2", "DMCNCL70B01D704X",
                   "Cellulare &lt;sera&gt;", "nicolo@example.it", "0543 123456", "0543 654321", "333 1234567",
                   "0543 000000", "Bonifico \x80 30 gg", "Visita &lt;urgente&gt; &amp; &quot;controllo&quot;",
                   "Pi\xF9 lunga del solito", "Garze &amp; cerotti", "99,90", "S\xEC", "No",
                   "&lt;/td&gt;&lt;/tr&gt;&lt;script&gt;x&lt;/script&gt;", "03070905"},
                  kDatedAmount) +
          kClosing));
  // The whole file is written on a single line.
  EXPECT_FALSE(file.contains('\n'));
  // The archive keeps its own amount.
  TfrmExpMensili again(book);
  again.show();
  // A new window rereads the archive, whose amount the grid edit never changed.
  EXPECT_EQ(again.cell(1, again.columnOf(QStringLiteral("colCosto"))), s("1.250,50"));
}

// An archive without records keeps the grid's ten designed rows, and the file ten rows of empty
// cells; records of which none is selected give an empty grid, and the file its header alone.
TEST_F(Grids, AnEmptyArchiveExportsTenEmptyRowsAndNothingSelectedTheHeaderAlone) {
  // Each case deletes the 2024 archive first, then builds both dated grids over it with the
  // calendar on 15 March 2024.
  struct Case {
    const char* what;
    std::function<void(Grids&)> prepare;
    int rows;
  };
  const Case cases[] = {
      {"a missing archive, created empty", [](Grids&) {}, 10},
      {"an empty archive", [](Grids& g) { g.store(2024, {}); }, 10},
      {"appointments of other months only",
       [](Grids& g) { g.store(2024, {saved("15", "Aprile", 4, "2024", "08", "00", "1", "Aprile")}); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(appointments::appointmentArchivePath(2024));
    c.prepare(*this);
    for (int daily = 0; daily < 2; ++daily) {
      std::unique_ptr<families::ExportWindow> window;
      if (daily)
        window = std::make_unique<TfrmExpGiornaliere>(book);
      else
        window = std::make_unique<TfrmExpMensili>(book);
      window->show();
      // A missing archive is created empty; an archive with no records fills the grid with ten
      // blank rows, while records none of which match give zero rows.
      EXPECT_EQ(window->rowCount(), c.rows);
      EXPECT_TRUE(folder.exists(QStringLiteral("2024.sca")));
      modal.clear();
      // Yes then No: the file is written but not opened.
      modal.answerBoxes({Answer::Yes, Answer::No});
      QTest::mouseClick(window->cmdEsporta(), Qt::LeftButton);
      EXPECT_EQ(modal.boxTexts(), (QStringList{kQuestionBefore, kQuestionAfter}));
      const QString name = daily ? s("Appuntamenti_Giornalieri.xls") : s("Appuntamenti_Mensili.xls");
      // The file holds one row of 20 empty cells per grid row: ten, or none, leaving the header
      // alone.
      EXPECT_TRUE(sameBytes(fromTable(folder.read(name)),
                            kTableStart + kDatedHeader + dataRow(QList<QByteArray>(20), kDatedAmount).repeated(c.rows) +
                                kClosing));
      EXPECT_TRUE(modal.opened().isEmpty());
    }
  }
}

TEST_F(Grids, TheImminentExportOfNothingImminentHoldsTheHeaderAlone) {
  // 20 December is before today, so nothing is imminent and the grid has no rows, unlike the ten
  // blank rows of an empty archive; the file uses the dated header.
  store(2024, {saved("20", "Dicembre", 12, "2024", "08", "00", "1", "Passato")});
  TfrmExpImminenti window(book);
  window.show();
  EXPECT_EQ(window.rowCount(), 0);
  modal.answerBoxes({Answer::Yes, Answer::No});
  QTest::mouseClick(window.cmdEsporta(), Qt::LeftButton);
  const QByteArray file = folder.read(QStringLiteral("Appuntamenti_Imminenti.xls"));
  EXPECT_TRUE(file.contains("<x:Name>Appuntamenti imminenti</x:Name>"));
  EXPECT_TRUE(sameBytes(fromTable(file), kTableStart + kDatedHeader + kClosing));
}

// The whole year open in the book, in file order, "Medico esecutore" after the amount and no
// key; the calendar plays no part.
TEST_F(Grids, TheYearExportWritesTheOpenYearInFileOrder) {
  openYear(2024);
  // Stored into the open year 2024; the 2025 archive and the calendar are ignored, and rows stay
  // in file order, so 20 March is 1 and 2 January is 2.
  store(2024, {
                  saved("20", "Marzo", 3, "2024", "08", "00", "1", "Primo in archivio"),
                  appointment({{"Data", s("02/01/2024")},
                               {"Ora", s("10:00")},
                               {"Conducente", s("Niccolò & <Figli>")},
                               {"Colore", s("333 1234567")},
                               {"Targa", s("Contanti")},
                               {"Officina", s("Garze")},
                               {"Costo", s("15,00")},
                               {"Contatto", s("Dott. Neri")},
                               {"DaConfermare", s("Sì")},
                               {"Effettuata", s("sì")},
                               {"Note", s("\"urgente\"")}}),
              });
  store(2025, {saved("01", "Gennaio", 1, "2025", "08", "00", "1", "Altro anno")});
  TfrmExpScadenzario window(book);
  window.show();
  EXPECT_EQ(window.windowTitle(), s(" Esporta archivio appuntamenti"));
  // The grid shows the patient unescaped; only the file turns & and < into entities.
  EXPECT_EQ(shown(window), (QStringList{s("1 | 20/03/2024 | 08:00 | Primo in archivio | "),
                                        s("2 | 02/01/2024 | 10:00 | Niccolò & <Figli> | ")}));
  modal.answerBoxes({Answer::Yes, Answer::Yes});
  QTest::mouseClick(window.cmdEsporta(), Qt::LeftButton);
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') +
                                        folder.path(QStringLiteral("Scadenzario_Appuntamenti.xls")) + QLatin1Char('"')});
  const QByteArray file = folder.read(QStringLiteral("Scadenzario_Appuntamenti.xls"));
  EXPECT_TRUE(file.contains("<x:Name>Scadenzario Appuntamenti</x:Name>"));
  // Year rows put Contatto after the amount under Medico esecutore and end at Note, with no key.
  EXPECT_TRUE(sameBytes(
      fromTable(file),
      kTableStart + kYearHeader +
          dataRow({"20/03/2024", "08:00", "Primo in archivio", "", "", "", "", "", "", "", "", "Visita", "", "", "0,00",
                   "Dott. Neri", "No", "No", ""},
                  kYearAmount) +
          dataRow({"02/01/2024", "10:00", "Niccol\xF2 &amp; &lt;Figli&gt;", "", "", "", "", "", "333 1234567", "",
                   "Contanti", "", "", "Garze", "15,00", "Dott. Neri", "S\xEC", "s\xEC", "&quot;urgente&quot;"},
                  kYearAmount) +
          kClosing));

  // An empty year: ten rows of 19 empty cells.
  openYear(2026);
  // 2026 has no archive: the grid shows ten blank rows, and exporting overwrites the same file
  // with ten rows of 19 empty cells.
  TfrmExpScadenzario empty(book);
  empty.show();
  EXPECT_EQ(empty.rowCount(), 10);
  modal.answerBoxes({Answer::Yes, Answer::No});
  QTest::mouseClick(empty.cmdEsporta(), Qt::LeftButton);
  EXPECT_TRUE(sameBytes(fromTable(folder.read(QStringLiteral("Scadenzario_Appuntamenti.xls"))),
                        kTableStart + kYearHeader + dataRow(QList<QByteArray>(19), kYearAmount).repeated(10) + kClosing));
}

// ---- archives that cannot be read -----------------------------------------------------------

// The grid says so, keeps no partial list, and its export leaves the earlier file as it was.
TEST_F(Grids, AGridWhoseArchiveCannotBeReadSaysSoAndExportsNothing) {
  using Make = std::function<std::unique_ptr<families::ExportWindow>(QWidget* book)>;
  const Make daily = [](QWidget* b) { return std::unique_ptr<families::ExportWindow>(new TfrmExpGiornaliere(b)); };
  const Make monthly = [](QWidget* b) { return std::unique_ptr<families::ExportWindow>(new TfrmExpMensili(b)); };
  const Make year = [](QWidget* b) { return std::unique_ptr<families::ExportWindow>(new TfrmExpScadenzario(b)); };
  // A folder made at the 2024 archive's path, the calendar's year, so the dated grids cannot read
  // it as a file.
  const auto folderInTheYearsPlace = [](Grids&) {
    EXPECT_TRUE(QDir().mkpath(appointments::appointmentArchivePath(2024)));
  };
  struct Case {
    const char* what;
    std::function<void(Grids&)> prepare;
    Make make;
    const char* file;
  };
  // The year export fails with no year opened, the fixture leaving the label untouched, with a
  // label text that is no path, and with a path inside a folder that does not exist.
  const Case cases[] = {
      {"the daily grid, a folder in the year's place", folderInTheYearsPlace, daily, "Appuntamenti_Giornalieri.xls"},
      {"the monthly grid, a folder in the year's place", folderInTheYearsPlace, monthly, "Appuntamenti_Mensili.xls"},
      {"the year export, no year opened yet", [](Grids&) {}, year, "Scadenzario_Appuntamenti.xls"},
      {"the year export, a name that is no path", [](Grids& g) { g.lblFile->setText(QStringLiteral("FilePath")); },
       year, "Scadenzario_Appuntamenti.xls"},
      {"the year export, a year in a folder that is gone",
       [](Grids& g) { g.lblFile->setText(g.folder.path(QStringLiteral("manca/2024.sca"))); }, year,
       "Scadenzario_Appuntamenti.xls"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case first writes an earlier export and records the entries after preparing, so any
    // file the window creates shows up.
    folder.write(QString::fromLatin1(c.file), "earlier export");
    c.prepare(*this);
    const QStringList entries = folder.entries();
    modal.clear();
    auto window = c.make(book);
    window->show();
    // Showing the window raises the archive message once and leaves ten blank rows, no partial
    // list.
    ASSERT_EQ(modal.asked().size(), 1u);
    EXPECT_EQ(modal.asked()[0].text, kArchiveMessage);
    EXPECT_EQ(window->rowCount(), 10);
    EXPECT_EQ(window->cell(0, 0), QString());
    modal.answerBoxes({Answer::Yes, Answer::Yes});
    QTest::mouseClick(window->cmdEsporta(), Qt::LeftButton);
    // After clicking export exactly one more box appears, the plain refusal: the question before
    // exporting is never asked, so the scripted Yes answers go unused, and the earlier file keeps
    // its bytes.
    ASSERT_EQ(modal.asked().size(), 2u);
    EXPECT_EQ(modal.asked()[1].kind, BoxKind::Plain);
    EXPECT_EQ(modal.asked()[1].text, kNotExported);
    EXPECT_EQ(folder.read(QString::fromLatin1(c.file)), QByteArray("earlier export"));
    EXPECT_EQ(folder.entries(), entries);  // nothing created
    // The label text FilePath must not have been taken as a file name in the current directory.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("FilePath")));
    // Removes the folder the first two cases made, before the next case prepares.
    QDir(appointments::appointmentArchivePath(2024)).removeRecursively();
  }
}

// ---- the windows -----------------------------------------------------------------------------

// The grids' headers, widths and the columns the user may type in; the help.
TEST_F(Grids, TheGridsColumnsAndHelp) {
  // Index 0 is the number column N.; widths differ from the file's in places, e.g. Codice fiscale
  // is 180 here against 200 in the file.
  const QStringList datedHeaders = {
      "N.", "Data appuntamento", "Ora appuntamento", "Medico esecutore", "Cognome e nome Paziente",
      "Codice fiscale", "Recapito preferenziale", "E-mail", "Tel. casa", "Tel. ufficio", "Tel. cellulare", "Fax",
      s("Modalità di pagamento"), "Tipologia prestazione", "Dettagli intervento", "Prodotti utilizzati",
      "Importo totale", "Appuntamento da confermare", "Prestazione effettuata", "Note", "Codice univoco"};
  const QList<int> datedWidths = {60, 150, 150, 250, 250, 180, 250, 250, 180, 180, 180,
                                  180, 250, 250, 300, 300, 180, 200, 200, 300, 150};
  // The editable dated columns are Medico esecutore, Prodotti utilizzati, Importo totale,
  // Appuntamento da confermare, Prestazione effettuata and Codice univoco.
  const QList<int> datedEditable = {3, 15, 16, 17, 18, 20};
  QStringList monthlyHeaders = datedHeaders;
  // The monthly grid alone titles column 10 Tel cellulare, without the dot, as the file does.
  monthlyHeaders[10] = QStringLiteral("Tel cellulare");
  const QStringList yearHeaders = {
      "N.", "Data appuntamento", "Ora appuntamento", "Cognome e nome Paziente", "Codice fiscale",
      "Recapito preferenziale", "E-mail", "Tel. casa", "Tel. ufficio", "Tel. cellulare", "Fax",
      s("Modalità di pagamento"), "Tipologia prestazione", "Dettagli intervento", "Prodotti utilizzati",
      "Importo totale", "Medico esecutore", "Appuntamento da confermare", "Prestazione effettuata", "Note"};
  const QList<int> yearWidths = {60, 150, 150, 250, 180, 250, 250, 180, 180, 180,
                                 180, 250, 250, 300, 300, 180, 250, 200, 200, 300};
  // In the year grid, Prodotti utilizzati through Prestazione effettuata, Medico esecutore among
  // them.
  const QList<int> yearEditable = {14, 15, 16, 17, 18};

  struct Case {
    std::function<std::unique_ptr<families::ExportWindow>()> open;
    QStringList headers;
    QList<int> widths;
    QList<int> editable;
    const char* helpTitle;
  };
  const Case cases[] = {
      {[&] { return std::unique_ptr<families::ExportWindow>(new TfrmExpImminenti(book)); }, datedHeaders, datedWidths,
       datedEditable, "Visualizzazione appuntamenti."},
      {[&] { return std::unique_ptr<families::ExportWindow>(new TfrmExpGiornaliere(book)); }, datedHeaders,
       datedWidths, datedEditable, "Visualizzazione appuntamenti."},
      {[&] { return std::unique_ptr<families::ExportWindow>(new TfrmExpMensili(book)); }, monthlyHeaders, datedWidths,
       datedEditable, "Visualizzazione appuntamenti."},
      {[&] { return std::unique_ptr<families::ExportWindow>(new TfrmExpScadenzario(book)); }, yearHeaders, yearWidths,
       yearEditable, "Esportazione archivio appuntamenti in Microsoft Excel."},
  };
  // Opens 2024 so the year export has an archive path to read.
  openYear(2024);
  for (const Case& c : cases) {
    auto window = c.open();
    SCOPED_TRACE(window->metaObject()->className());
    window->show();
    QTableView* grid = window->grdRecords();
    const QAbstractItemModel* model = grid->model();
    ASSERT_EQ(model->columnCount(), c.headers.size());
    for (int col = 0; col < model->columnCount(); ++col) {
      EXPECT_EQ(model->headerData(col, Qt::Horizontal).toString(), c.headers[col]) << col;
      EXPECT_EQ(grid->columnWidth(col), c.widths[col]) << col;
      EXPECT_EQ(bool(model->flags(model->index(0, col)) & Qt::ItemIsEditable), c.editable.contains(col)) << col;
    }
    EXPECT_EQ(window->panInfo()->text(), s("Esportazione archivio in Microsoft Excel."));
    QString title, help;
    // The help dialog is scripted to hand back its title and text and then be rejected; only the
    // year export has a title of its own.
    modal.onDialog([&](QDialog& dialog) {
      auto& guide = static_cast<TfrmGuida&>(dialog);
      title = guide.lblTitolo->text();
      help = guide.txtGuida->toPlainText();
      return int(QDialog::Rejected);
    });
    QTest::mouseClick(window->cmdGuida(), Qt::LeftButton);
    EXPECT_EQ(title, s(c.helpTitle));
    EXPECT_FALSE(help.isEmpty());
  }
}

TEST_F(Grids, TheDatedGridsHelpText) {
  TfrmExpGiornaliere window(book);
  window.show();
  QString help;
  modal.onDialog([&](QDialog& dialog) {
    help = static_cast<TfrmGuida&>(dialog).txtGuida->toPlainText();
    return int(QDialog::Rejected);
  });
  QTest::mouseClick(window.cmdGuida(), Qt::LeftButton);
  EXPECT_EQ(help,
            s("Per visualizzare l'elenco degli appuntamenti imminenti è sufficiente fare clic sul pulsante OK "
              "nell'ambiente Gestione appuntamenti. Tale pulsante diventa attivo solo se sono presenti appuntamenti "
              "imminenti in archivio.\n\n"
              "Si osservi che la lista degli appuntamenti imminenti tiene conto del numero di giorni di preavviso "
              "indicato dall'utente per ciascuna scadenza. Questo significa che tale lista potrebbe visualizzare "
              "anche appuntamenti non proprio prossimi se l'utente ha deciso di essere avvisato con notevole "
              "anticipo.\n\n"
              "In calce al calendario sono presenti due pulsanti che consentono di richiamare le scadenze relative "
              "al giorno o al mese selezionato.\n\n"
              "Le scadenze in elenco sono ordinate in base alla data e all'ora di ciascun appuntamento e la loro "
              "disposizione cronologica avviene indipendentemente dall'ordine con cui l'utente le ha archiviate.\n\n"
              "E' possibile esportare la lista degli appuntamenti in un foglio di Microsoft Excel. A tal fine, basta "
              "fare clic sulla relativa icona e salvare il file che viene generato in tempo reale."));
}

// The book's buttons open each window over the book, modally: the imminent list from "OK",
// enabled by the notice, the day and the month of the calendar, the export of the open year.
TEST_F(Grids, TheBooksButtonsOpenEachWindowOverTheBook) {
  // Rossi on 15 March and Domani on 31 December go into 2024, Vecchio into 2023; Domani, one day
  // ahead with notice 1, is the one imminent record, and btnOK must be enabled.
  store(2024, {saved("15", "Marzo", 3, "2024", "08", "00", "1", "Rossi"),
               saved("31", "Dicembre", 12, "2024", "08", "00", "1", "Domani")});
  store(2023, {saved("15", "Marzo", 3, "2023", "08", "00", "1", "Vecchio")});
  QStringList seen;
  // Each of the five dialogs must have the book as parent; the script notes its class and row
  // count and rejects it.
  const auto script = [&](QDialog& dialog) {
    EXPECT_EQ(dialog.parentWidget(), book);
    seen << QStringLiteral("%1 %2").arg(QString::fromLatin1(dialog.metaObject()->className()))
                .arg(static_cast<families::ExportWindow&>(dialog).rowCount());
    return int(QDialog::Rejected);
  };
  // One handler is queued per expected dialog.
  for (int i = 0; i < 5; ++i) modal.onDialog(script);
  platform::showStartupWindow(QString::fromLatin1(appointments::kBookInstance));
  ASSERT_TRUE(book->btnOK->isEnabled());
  QTest::mouseClick(book->btnOK, Qt::LeftButton);
  QTest::mouseClick(book->btnGiorno, Qt::LeftButton);
  // With the calendar moved to 1 March the daily grid finds nothing, while the month grid still
  // finds Rossi.
  calendar->setSelectedDate(QDate(2024, 3, 1));  // the same month, another day
  QTest::mouseClick(book->btnGiorno, Qt::LeftButton);
  QTest::mouseClick(book->btnMese, Qt::LeftButton);
  // Typing 2023 and pressing btnApri opens that year, so the year export then lists Vecchio.
  book->txtAnno->setText(QStringLiteral("2023"));
  QTest::mouseClick(book->btnApri, Qt::LeftButton);
  QAbstractButton* exportButton = book->toolbarButton(QStringLiteral("cmdEsporta"));
  ASSERT_NE(exportButton, nullptr);
  QTest::mouseClick(exportButton, Qt::LeftButton);
  EXPECT_EQ(seen, (QStringList{"TfrmExpImminenti 1", "TfrmExpGiornaliere 1", "TfrmExpGiornaliere 0",
                               "TfrmExpMensili 1", "TfrmExpScadenzario 1"}));
}

}  // namespace
