// The article search over a price list of 100,000 articles (314 MB), each figure against
// the floor it is compared with:
//  - reading the price list once, start to end, in large blocks (the floor);
//  - the search with no criterion, which lists and builds the line of every article;
//  - the search with a description criterion that lists one article in a hundred;
//  - "Cerca" in the article picker with that criterion typed, the list filled included.
// Real time is reported: reading the file is most of a search.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>

#include "common/programfolder.h"
#include "common/recordlayout.h"
#include "families/listlines.h"
#include "families/listpanel.h"
#include "registers/registerrecords.h"
#include "registers/tfrmtrovaservizi.h"

namespace {

using common::RecordValues;
using registers::kPriceListRecordSize;
using registers::priceListLayout;

constexpr int kArticles = 100000;

// An article with every field filled close to its capacity; one description in a hundred
// is a specialist visit.
RecordValues sampleArticle(int n) {
  static const QString words = QStringLiteral("Guanti in nitrile, taglia media; però è già più comodo. ");
  RecordValues values;
  for (const common::Field& f : priceListLayout().fields()) {
    QString text = QString::number(n) + QLatin1Char(' ');
    while (text.size() < f.capacity) text += words;
    values.push_back(text.left(std::max(1, f.capacity - n % 3)));
  }
  const auto set = [&values](const char* field, const QString& text) {
    values[std::size_t(priceListLayout().indexOf(QString::fromLatin1(field)))] = text;
  };
  set("Descrizione",
      (n % 100 == 0 ? QStringLiteral("Visita specialistica %1") : QStringLiteral("Guanti in nitrile %1")).arg(n));
  set("Prezzo", QStringLiteral("%1,%2").arg(n % 1000).arg(n % 100, 2, 10, QLatin1Char('0')));
  set("Giacenza", QString::number(n % 500));
  return values;
}

// The price list, written once for the whole run into a temporary program folder.
class PriceList {
public:
  static PriceList& get() {
    static PriceList list;
    return list;
  }
  bool ok() const { return ok_; }
  QString path() const { return registers::priceListArchivePath(); }

private:
  PriceList() {
    if (!dir_.isValid()) return;
    common::setProgramFolder(dir_.path());
    QFile file(path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    for (int n = 0; n < kArticles; ++n) {
      const QByteArray record = common::encodeRecord(priceListLayout(), sampleArticle(n));
      if (file.write(record) != record.size()) return;
    }
    ok_ = file.flush();
  }
  QTemporaryDir dir_;
  bool ok_ = false;
};

void reportPeak(benchmark::State& state) {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
  state.SetBytesProcessed(state.iterations() * qint64(kArticles) * kPriceListRecordSize);
}

// ---- the floor ----------------------------------------------------------------------------

void BM_ReadPriceListOnceFloor(benchmark::State& state) {
  if (!PriceList::get().ok()) return state.SkipWithError("price list not written");
  QByteArray buffer(1 << 20, Qt::Uninitialized);
  for (auto _ : state) {
    const int fd = ::open(QFile::encodeName(PriceList::get().path()).constData(), O_RDONLY | O_CLOEXEC);
    qint64 total = 0;
    ssize_t n;
    while ((n = ::read(fd, buffer.data(), size_t(buffer.size()))) > 0) total += n;
    ::close(fd);
    if (total != qint64(kArticles) * kPriceListRecordSize) state.SkipWithError("short read");
    benchmark::DoNotOptimize(buffer.data());
  }
  reportPeak(state);
}
BENCHMARK(BM_ReadPriceListOnceFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the search without a window ----------------------------------------------------------

void searchPriceList(benchmark::State& state, const QString& description, qsizetype expected) {
  if (!PriceList::get().ok()) return state.SkipWithError("price list not written");
  const families::SearchWindowTable& table = registers::priceListSearchTable();
  QStringList fields;
  QStringList typed;
  for (const families::SearchCriterion& c : table.criteria) {
    fields << c.field;
    typed << (c.field == QLatin1String("Descrizione") ? description : QString());
  }
  const families::CriteriaTest test(priceListLayout(), fields, typed);
  const families::FixedWidthLine line(priceListLayout(), table.line);
  for (auto _ : state) {
    families::ListedRecords listed;
    families::listArchive(
        PriceList::get().path(), priceListLayout(), [&test](const char* r) { return test.passes(r); }, line, listed);
    if (listed.size() != expected) state.SkipWithError("unexpected number of articles");
    benchmark::DoNotOptimize(listed.lines.data());
  }
  reportPeak(state);
}

void BM_ArticleSearchEveryArticle(benchmark::State& state) { searchPriceList(state, QString(), kArticles); }
BENCHMARK(BM_ArticleSearchEveryArticle)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArticleSearchByDescription(benchmark::State& state) {
  searchPriceList(state, QStringLiteral("visita"), kArticles / 100);
}
BENCHMARK(BM_ArticleSearchByDescription)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the window ---------------------------------------------------------------------------

// "Cerca" in the article picker with "visita" typed: one article in a hundred listed and
// shown.
void BM_ArticlePickerSearchByDescription(benchmark::State& state) {
  if (!PriceList::get().ok()) return state.SkipWithError("price list not written");
  TfrmTrovaServizi window;
  window.lblMemory->setText(QStringLiteral("pre_art_01"));
  window.show();
  window.criterion(QStringLiteral("txtDescrizione"))->setText(QStringLiteral("visita"));
  for (auto _ : state) {
    window.btnCercaClick();
    if (window.panContainer->lstRecords->count() != kArticles / 100)
      state.SkipWithError("unexpected number of articles");
  }
  reportPeak(state);
}
BENCHMARK(BM_ArticlePickerSearchByDescription)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
