#include "appointments/appointmentgrids.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <algorithm>
#include <vector>

#include "domain/appointments/appointmentrecord.h"
#include "domain/appointments/imminent.h"
#include "common/clock.h"
#include "common/cp1252.h"
#include "common/recordarchive.h"
#include "common/recordlayout.h"
#include "common/text.h"
#include "common/textblock.h"
#include "domain/listlines.h"
#include "families/recordbrowser.h"
#include "platform/modal.h"
#include "platform/registry.h"

namespace appointments {

namespace {

using families::ArchiveColumn;
using families::kEditable;
using families::kFixed;
using families::numbers;

// The dated grids' columns after "N.": grid header, screen width, file width, field, whether
// the user may type in it, and the file's own title where it differs. The key column has no
// field: it is built from four.
// Column and field names are the stored ones the windows exchange, whatever they hold now
// (`colVeicolo` holds the e-mail, `colMarca` the home telephone): they stay as stored.
constexpr ArchiveColumn kDatedColumns[] = {
    {"colData", "Data appuntamento", 150, 150, "Data", kFixed},
    {"colOra", "Ora appuntamento", 150, 150, "Ora", kFixed},
    {"colContatto", "Medico esecutore", 250, 250, "Contatto", kEditable},
    {"colConducente", "Cognome e nome Paziente", 250, 250, "Conducente", kFixed},
    {"colCodFisc", "Codice fiscale", 180, 200, "CodFisc", kFixed},
    {"colRecapito", "Recapito preferenziale", 250, 250, "Recapito", kFixed},
    {"colVeicolo", "E-mail", 250, 250, "Veicolo", kFixed},
    {"colMarca", "Tel. casa", 180, 180, "Marca", kFixed},
    {"colModello", "Tel. ufficio", 180, 180, "Modello", kFixed},
    {"colColore", "Tel. cellulare", 180, 180, "Colore", kFixed, "Tel cellulare"},
    {"colAlimentazione", "Fax", 180, 180, "Alimentazione", kFixed},
    {"colTarga", "Modalità di pagamento", 250, 300, "Targa", kFixed},
    {"colManutenzione", "Tipologia prestazione", 250, 250, "Manutenzione", kFixed},
    {"colDettagli", "Dettagli intervento", 300, 300, "Dettagli", kFixed},
    {"colOfficina", "Prodotti utilizzati", 300, 300, "Officina", kEditable},
    numbers({"colCosto", "Importo totale", 180, 200, "Costo", kEditable}),
    {"colDaConfermare", "Appuntamento da confermare", 200, 250, "DaConfermare", kEditable},
    {"colEffettuata", "Prestazione effettuata", 200, 200, "Effettuata", kEditable},
    {"colNote", "Note", 300, 300, "Note", kFixed},
    {"colCodice", "Codice univoco", 150, 150, nullptr, kEditable},
};
constexpr int kDatedColumnCount = int(std::size(kDatedColumns));

// The year export's columns after "N.": the doctor after the amount, no key.
// The stored names stay here too (`colVeicolo` "E-mail", `colMarca` "Tel. casa").
constexpr ArchiveColumn kYearColumns[] = {
    {"colData", "Data appuntamento", 150, 150, "Data", kFixed},
    {"colOra", "Ora appuntamento", 150, 150, "Ora", kFixed},
    {"colConducente", "Cognome e nome Paziente", 250, 250, "Conducente", kFixed},
    {"colCodFisc", "Codice fiscale", 180, 200, "CodFisc", kFixed},
    {"colRecapito", "Recapito preferenziale", 250, 250, "Recapito", kFixed},
    {"colVeicolo", "E-mail", 250, 250, "Veicolo", kFixed},
    {"colMarca", "Tel. casa", 180, 180, "Marca", kFixed},
    {"colModello", "Tel. ufficio", 180, 180, "Modello", kFixed},
    {"colColore", "Tel. cellulare", 180, 180, "Colore", kFixed, "Tel cellulare"},
    {"colAlimentazione", "Fax", 180, 180, "Alimentazione", kFixed},
    {"colTarga", "Modalità di pagamento", 250, 300, "Targa", kFixed},
    {"colManutenzione", "Tipologia prestazione", 250, 250, "Manutenzione", kFixed},
    {"colDettagli", "Dettagli intervento", 300, 300, "Dettagli", kFixed},
    {"colOfficina", "Prodotti utilizzati", 300, 300, "Officina", kEditable},
    numbers({"colCosto", "Importo totale", 180, 200, "Costo", kEditable}),
    {"colContatto", "Medico esecutore", 250, 250, "Contatto", kEditable},
    {"colDaConfermare", "Appuntamento da confermare", 200, 250, "DaConfermare", kEditable},
    {"colEffettuata", "Prestazione effettuata", 200, 200, "Effettuata", kEditable},
    {"colNote", "Note", 300, 300, "Note", kFixed},
};

const char* const kMonthNames[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                   "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// A control of the book: a child of that name, or one a register window builds when first
// asked for it.
QWidget* controlOf(QWidget* window, const QString& name) {
  if (!window) return nullptr;
  if (auto* control = window->findChild<QWidget*>(name)) return control;
  if (auto* form = qobject_cast<families::RecordBrowserForm*>(window)) return form->control(name);
  return nullptr;
}

// The book's control: in the window that opened the grid or one of its owners, else in the
// book's start-up instance (built if it has not been yet: its calendar starts on today).
QWidget* bookControl(QWidget* owner, const QString& name) {
  for (QWidget* w = owner; w; w = w->parentWidget())
    if (QWidget* control = w->findChild<QWidget*>(name)) return control;
  return controlOf(platform::StartupRegistry::find(QString::fromLatin1(kBookInstance)), name);
}

// Whether a field's stored text, trimmed, is `wanted` (ASCII); with `foldAZ` the stored
// letters A to Z count as a to z. Compared on the stored bytes, without decoding the text: a
// Windows-1252 byte below 0x80 is the ASCII character, one above it no ASCII character. Every
// record of the archive is tested.
bool storedTextIs(const common::Field& field, const char* record, const QByteArray& wanted, bool foldAZ = false) {
  const QByteArrayView stored = common::trimmedCountedBytes(field, record);
  if (stored.size() != wanted.size()) return false;
  for (qsizetype i = 0; i < stored.size(); ++i) {
    char c = stored[i];
    if (foldAZ && c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != wanted[i]) return false;
  }
  return true;
}

// The rows of the dated grids, read from their records. A row's texts (its number, the 19
// fields trimmed and the key) are decoded straight into shared blocks of memory, a block
// holding many rows, rather than allocated one by one.
class DatedRowReader {
public:
  DatedRowReader() {
    const common::RecordLayout& layout = appointmentLayout();
    for (const ArchiveColumn& column : kDatedColumns)
      columns_.push_back(column.field ? layout.field(QString::fromLatin1(column.field)) : nullptr);
    date_ = layout.field(QStringLiteral("Data"));
    day_ = layout.field(QStringLiteral("Giorno"));
    hour_ = layout.field(QStringLiteral("OreApp"));
    minutes_ = layout.field(QStringLiteral("MinutiApp"));
  }

  // The row numbered `number`: "N." and the values, each field trimmed, the key last.
  families::NumberedRow row(qsizetype number, const char* record, common::TextBlocks& blocks) const {
    // appointmentKey() of the four trimmed fields, straight from their bytes: a Windows-1252
    // character is one byte, so the month's two characters are bytes 3 and 4 of the date.
    const QByteArrayView date = common::trimmedCountedBytes(*date_, record);
    const QByteArrayView keyParts[] = {
        date.size() > 3 ? date.sliced(3, std::min<qsizetype>(2, date.size() - 3)) : QByteArrayView(),
        common::trimmedCountedBytes(*day_, record), common::trimmedCountedBytes(*hour_, record),
        common::trimmedCountedBytes(*minutes_, record)};
    QByteArrayView fields[kDatedColumnCount];
    char digits[24];
    char* const digitsEnd = digits + sizeof digits;
    char* firstDigit = digitsEnd;
    for (auto n = quint64(number); firstDigit == digitsEnd || n > 0; n /= 10) *--firstDigit = char('0' + n % 10);

    qsizetype characters = digitsEnd - firstDigit;
    for (int c = 0; c < kDatedColumnCount; ++c) {
      if (columns_[std::size_t(c)]) fields[c] = common::trimmedCountedBytes(*columns_[std::size_t(c)], record);
      characters += fields[c].size();
    }
    for (const QByteArrayView& part : keyParts) characters += part.size();

    blocks.reserve(characters, kDatedColumnCount + 1);
    families::NumberedRow row;
    row.number = blocks.take(common::fromCp1252(firstDigit, digitsEnd - firstDigit, blocks.next()));
    row.values.resize(kDatedColumnCount);  // null texts, each then replaced in place
    QString* values = row.values.data();
    for (int c = 0; c < kDatedColumnCount; ++c) {
      if (columns_[std::size_t(c)]) {
        values[c] = blocks.take(common::fromCp1252(fields[c].data(), fields[c].size(), blocks.next()));
        continue;
      }
      QChar* out = blocks.next();
      for (const QByteArrayView& part : keyParts) out = common::fromCp1252(part.data(), part.size(), out);
      // An empty key is the empty text, as appointmentKey() gives.
      values[c] = out == blocks.next() ? QString(qsizetype(0), Qt::Uninitialized) : blocks.take(out);
    }
    return row;
  }

private:
  std::vector<const common::Field*> columns_;
  const common::Field* date_;
  const common::Field* day_;
  const common::Field* hour_;
  const common::Field* minutes_;
};

// Rows gathered in file order, then put in the order shown.
class Selection {
public:
  void add(int year, const DatedRowReader& reader, const char* record) {
    const qsizetype number = qsizetype(rows_.size()) + 1;
    rows_.push_back(reader.row(number, record, blocks_));
    const QString& key = rows_.back().values.back();
    order_.push_back(Entry{year, prefixOf(key), key.size() <= 8 && fitsPrefix(key), rows_.size() - 1});
  }

  families::SelectedRows sorted(bool archiveHasRecords) {
    // The key leaves out the year: the imminent list, which reaches into later years' archives,
    // shows a later year's appointments after an earlier year's. The keys (each row's last
    // value) are compared without regard to the case of a to z, as sortsBefore does. Stable:
    // appointments at the same minute keep their file order.
    std::stable_sort(order_.begin(), order_.end(), [this](const Entry& a, const Entry& b) {
      if (a.year != b.year) return a.year < b.year;
      if (a.prefix != b.prefix) return a.prefix < b.prefix;
      const QString& x = rows_[a.index].values.back();
      const QString& y = rows_[b.index].values.back();
      if (a.whole && b.whole) return x.size() < y.size();
      return families::sortsBefore(x, y);
    });
    families::SelectedRows result;
    result.archiveHasRecords = archiveHasRecords;
    result.rows.reserve(rows_.size());
    for (const Entry& e : order_) result.rows.push_back(std::move(rows_[e.index]));
    rows_.clear();
    order_.clear();
    return result;
  }

private:
  // A row being sorted. `prefix` holds the key's first eight characters, as sortsBefore orders
  // them: each folded onto its capital and cut to 0xFF, eight bits each, the first in the highest
  // byte, a shorter key padded with zeros. Cutting never turns an order round, so unequal
  // prefixes order their rows. A key that is `whole` (eight characters at most, none above 0xFF)
  // is all in its prefix: two of them with equal prefixes differ at most in length, the shorter
  // first, as sortsBefore has it; any other pair is left to sortsBefore. Most comparisons end on
  // the entries, side by side in memory, and never reach the texts.
  struct Entry {
    int year;
    quint64 prefix;
    bool whole;
    std::size_t index;
  };

  static char16_t folded(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c; }

  static quint64 prefixOf(const QString& key) {
    quint64 prefix = 0;
    const qsizetype n = std::min<qsizetype>(key.size(), 8);
    for (qsizetype i = 0; i < n; ++i)
      prefix |= quint64(std::min<char16_t>(folded(key.at(i).unicode()), 0xFF)) << (56 - 8 * i);
    return prefix;
  }

  static bool fitsPrefix(const QString& key) {
    for (const QChar c : key)
      if (c.unicode() > 0xFF) return false;
    return true;
  }

  common::TextBlocks blocks_;
  std::vector<families::NumberedRow> rows_;
  std::vector<Entry> order_;
};

// The daily and monthly grids: the records of `day`'s year that `selected` takes.
template <class Rule>
families::SelectedRows datedRows(const QDate& day, const Rule& selected) {
  const DatedRowReader reader;
  Selection selection;
  common::RecordArchive archive(appointmentArchivePath(day.year()), kAppointmentRecordSize);
  const bool hasRecords = archive.count() > 0;
  archive.scan([&](qint64, const char* record) {
    if (selected(record)) selection.add(day.year(), reader, record);
    return true;
  });
  archive.close();
  return selection.sorted(hasRecords);
}

families::ExportTable datedTable(const char* caption, const char* fileName, const char* sheetName,
                                 std::function<families::SelectedRows(QWidget*)> rows) {
  families::ExportTable table;
  table.caption = text(caption);
  table.fileName = text(fileName);
  table.sheetName = text(sheetName);
  table.columns = families::archiveColumns(kDatedColumns);
  table.selectedRows = std::move(rows);
  table.helpTitle = QStringLiteral("Visualizzazione appuntamenti.");
  table.helpParagraphs = {
      text("Per visualizzare l'elenco degli appuntamenti imminenti è sufficiente fare clic sul pulsante OK "
           "nell'ambiente Gestione appuntamenti. Tale pulsante diventa attivo solo se sono presenti appuntamenti "
           "imminenti in archivio."),
      text("Si osservi che la lista degli appuntamenti imminenti tiene conto del numero di giorni di preavviso "
           "indicato dall'utente per ciascuna scadenza. Questo") +
          text(" significa che tale lista potrebbe visualizzare anche appuntamenti non proprio prossimi se l'utente "
               "ha deciso di essere avvisato con notevole anticipo."),
      text("In calce al calendario sono presenti due pulsanti che consentono di richiamare le scadenze relative al "
           "giorno o al mese selezionato."),
      text("Le scadenze in elenco sono ordinate in base alla data e all'ora di ciascun appuntamento e la loro "
           "disposizione cronologica avviene indipendentemente dall'ordine con") +
          text(" cui l'utente le ha archiviate."),
      text("E' possibile esportare la lista degli appuntamenti in un foglio di Microsoft Excel. A tal fine, basta "
           "fare clic sulla relativa icona e salvare il") +
          text(" file che viene generato in tempo reale."),
  };
  return table;
}

}  // namespace

QDate calendarDate(QWidget* owner) {
  if (auto* calendar = qobject_cast<QCalendarWidget*>(bookControl(owner, QStringLiteral("calAppuntamenti"))))
    if (calendar->selectedDate().isValid()) return calendar->selectedDate();
  // The calendar starts on today.
  return common::today();
}

QString openYearArchive(QWidget* owner) {
  const auto* file = qobject_cast<QLabel*>(bookControl(owner, QStringLiteral("lblFile")));
  const QString path = file ? common::trimmed(file->text()) : QString();
  // Before a year is opened the label holds no path; a relative name would be opened (and
  // created) in whatever folder the program was started from.
  return QDir::isAbsolutePath(path) ? path : QString();
}

QString appointmentKey(const QString& date, const QString& day, const QString& hour, const QString& minutes) {
  return date.mid(3, 2) + day + hour + minutes;
}

families::SelectedRows imminentRows(const QDate& today) {
  const common::RecordLayout& layout = appointmentLayout();
  const common::Field& date = *layout.field(QStringLiteral("Data"));
  const common::Field& notice = *layout.field(QStringLiteral("Avviso"));
  const DatedRowReader reader;
  Selection selection;
  bool hasRecords = false;
  // The archives the book's count reads: today's year and the later ones that exist and that
  // the longest notice reaches; none is created.
  const int lastYear = today.addDays(kMaxNoticeDays).year();
  for (int year = today.year(); year <= lastYear; ++year) {
    const QString path = appointmentArchivePath(year);
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile()) continue;
    common::RecordArchive archive(path, kAppointmentRecordSize);
    hasRecords = hasRecords || archive.count() > 0;
    archive.scan([&](qint64, const char* record) {
      if (isImminent(common::decodeField(date, record + date.offset), common::decodeField(notice, record + notice.offset),
                     today))
        selection.add(year, reader, record);
      return true;
    });
    archive.close();
  }
  return selection.sorted(hasRecords);
}

families::SelectedRows dailyRows(const QDate& day) {
  const common::Field& date = *appointmentLayout().field(QStringLiteral("Data"));
  const QByteArray wanted = day.toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
  return datedRows(day, [&](const char* record) { return storedTextIs(date, record, wanted); });
}

families::SelectedRows monthlyRows(const QDate& day) {
  const common::RecordLayout& layout = appointmentLayout();
  const common::Field& month = *layout.field(QStringLiteral("Mese"));
  const common::Field& year = *layout.field(QStringLiteral("Anno"));
  const QByteArray wantedMonth(kMonthNames[day.month() - 1]);
  const QByteArray wantedYear = day.toString(QStringLiteral("yyyy")).toLatin1();
  return datedRows(day, [&](const char* record) {
    return storedTextIs(month, record, wantedMonth, true) && storedTextIs(year, record, wantedYear);
  });
}

families::ExportTable imminentTable() {
  return datedTable(" Scadenze imminenti", "Appuntamenti_Imminenti.xls", "Appuntamenti imminenti",
                    [](QWidget*) { return imminentRows(common::today()); });
}

families::ExportTable dailyTable() {
  return datedTable(" Scadenze del giorno", "Appuntamenti_Giornalieri.xls", "Appuntamenti del giorno",
                    [](QWidget* owner) { return dailyRows(calendarDate(owner)); });
}

families::ExportTable monthlyTable() {
  families::ExportTable table =
      datedTable(" Scadenze del mese", "Appuntamenti_Mensili.xls", "Appuntamenti del mese",
                 [](QWidget* owner) { return monthlyRows(calendarDate(owner)); });
  // This grid's own header of the mobile telephone.
  for (families::ExportColumn& column : table.columns)
    if (column.name == QLatin1String("colColore")) column.title = QStringLiteral("Tel cellulare");
  return table;
}

families::ExportTable yearExportTable() {
  families::ExportTable table;
  table.caption = QStringLiteral(" Esporta archivio appuntamenti");
  table.fileName = QStringLiteral("Scadenzario_Appuntamenti.xls");
  table.sheetName = QStringLiteral("Scadenzario Appuntamenti");
  table.columns = families::archiveColumns(kYearColumns);
  table.archivePath = [](QWidget* owner) { return openYearArchive(owner); };
  table.layout = &appointmentLayout();
  table.helpTitle = QStringLiteral("Esportazione archivio appuntamenti in Microsoft Excel.");
  table.helpParagraphs = families::exportHelp(
      text("Il pulsante Esporta archivio consente di esportare tutti gli appuntamenti registrati nel corso dell'anno "
           "solare in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado "
           "di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office)."));
  return table;
}

void openImminentGrid(QWidget* owner) { platform::runTransient<TfrmExpImminenti>(owner); }
void openDailyGrid(QWidget* owner) { platform::runTransient<TfrmExpGiornaliere>(owner); }
void openMonthlyGrid(QWidget* owner) { platform::runTransient<TfrmExpMensili>(owner); }
void openYearExport(QWidget* owner) { platform::runTransient<TfrmExpScadenzario>(owner); }

}  // namespace appointments

TfrmExpImminenti::TfrmExpImminenti(QWidget* owner) : ExportWindow(appointments::imminentTable(), owner) {}

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* owner) : ExportWindow(appointments::dailyTable(), owner) {}

TfrmExpMensili::TfrmExpMensili(QWidget* owner) : ExportWindow(appointments::monthlyTable(), owner) {}

TfrmExpScadenzario::TfrmExpScadenzario(QWidget* owner) : ExportWindow(appointments::yearExportTable(), owner) {}
