// The article lines of the invoice editor, each against its floor in the same run:
// - "Calcola" on a full document of 30 lines from the editor (91 texts, 30 amounts and 30
//   marks read, the amounts and totals computed, 35 texts written) against reading the same
//   texts and writing the same 35 texts without computing; each round starts with the 35
//   figures emptied, as a key press leaves them;
// - the calculation alone on the 30 lines' texts against parsing the 91 number texts;
// - a key press in a price field (the key rule and the emptying of the stale figures, then
//   Backspace) against the same keys in a plain QLineEdit, with the figures already empty
//   (typing on) and with the six figures to empty (the first key after a calculation; the
//   plain edit's round sets and empties the same six labels itself).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <array>

#include "common/decimal.h"
#include "common/programfolder.h"
#include "documents/documentwindows.h"
#include "documents/linearea.h"
#include "domain/documents/linecalculation.h"
#include "silentmodal.h"
#include "platform/modal.h"

namespace {

// The texts of line n of a full document.
QString quantityOf(int n) { return QString::number(n % 7 + 1); }
QString priceOf(int n) { return QStringLiteral("%1,%2").arg(n * 37 + 5).arg(n * 13 % 100, 2, 10, QLatin1Char('0')); }
QString discountOf(int n) { return n % 3 == 0 ? QStringLiteral("12,5") : QString(); }

struct Editor {
  Editor() {
    common::setProgramFolder(dir.path());
    platform::installModal(&modal);
    window.ensureBuilt();
    window.resize(1366, 768);
    window.show();
    QApplication::setActiveWindow(&window);
    lines = window.lineArea();
    for (int n = 1; n <= documents::kDocumentLines; ++n) {
      lines->quantity(n)->setText(quantityOf(n));
      lines->price(n)->setText(priceOf(n));
      lines->discount(n)->setText(discountOf(n));
      lines->mark(n)->setChecked(n % 5 == 0);
    }
    lines->rate()->setText(QStringLiteral("22"));
    lines->calculate();
    for (int n = 1; n <= documents::kDocumentLines; ++n) results[std::size_t(n - 1)] = lines->amount(n)->text();
    for (std::size_t i = 0; i < 5; ++i) results[30 + i] = lines->totals()[i]->text();
  }
  ~Editor() {
    platform::installModal(nullptr);
    common::setProgramFolder(QString());
  }

  // The 35 figures, in order.
  QLabel* figure(std::size_t i) const { return i < 30 ? lines->amount(int(i) + 1) : lines->totals()[i - 30]; }
  void emptyFigures() const {
    for (std::size_t i = 0; i < 35; ++i) figure(i)->setText(QString());
  }

  QTemporaryDir dir;
  benchsupport::SilentModal modal;
  TfrmFatture window;
  documents::LineArea* lines = nullptr;
  std::array<QString, 35> results;
};

void BM_CalculateFromEditor(benchmark::State& state) {
  Editor e;
  for (auto _ : state) {
    e.emptyFigures();
    if (!e.lines->calculate()) state.SkipWithError("the calculation failed");
  }
  if (e.lines->totals()[4]->text() != e.results[34]) state.SkipWithError("another grand total");
}
BENCHMARK(BM_CalculateFromEditor)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ReadAndWriteTextsFloor(benchmark::State& state) {
  Editor e;
  for (auto _ : state) {
    e.emptyFigures();
    qsizetype read = 0;
    for (int n = 1; n <= documents::kDocumentLines; ++n) {
      read += e.lines->quantity(n)->text().size() + e.lines->price(n)->text().size() +
              e.lines->discount(n)->text().size() + e.lines->amount(n)->text().size();
      read += e.lines->mark(n)->isChecked() ? 1 : 0;
    }
    read += e.lines->rate()->text().size();
    benchmark::DoNotOptimize(read);
    for (std::size_t i = 0; i < 35; ++i) e.figure(i)->setText(e.results[i]);
  }
}
BENCHMARK(BM_ReadAndWriteTextsFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

std::vector<documents::LineTexts> fullLines() {
  std::vector<documents::LineTexts> lines;
  for (int n = 1; n <= documents::kDocumentLines; ++n) lines.push_back({quantityOf(n), priceOf(n), discountOf(n), {}, n % 5 == 0});
  return lines;
}

void BM_CalculationCore(benchmark::State& state) {
  const std::vector<documents::LineTexts> lines = fullLines();
  const QString rate = QStringLiteral("22");
  for (auto _ : state) {
    const documents::DocumentCalculation result = documents::calculateDocument(lines, rate);
    benchmark::DoNotOptimize(result.totals.grand.size());
  }
}
BENCHMARK(BM_CalculationCore)->Unit(benchmark::kMicrosecond);

void BM_ParseNumberTextsFloor(benchmark::State& state) {
  const std::vector<documents::LineTexts> lines = fullLines();
  const QString rate = QStringLiteral("22");
  for (auto _ : state) {
    int converted = 0;
    for (const documents::LineTexts& line : lines)
      for (const QString* text : {&line.quantity, &line.price, &line.discount})
        converted += common::Decimal::parse(*text, common::Decimal::Syntax::Loose) ? 1 : 0;
    converted += common::Decimal::parse(rate, common::Decimal::Syntax::Loose) ? 1 : 0;
    benchmark::DoNotOptimize(converted);
  }
}
BENCHMARK(BM_ParseNumberTextsFloor)->Unit(benchmark::kMicrosecond);

// A key typed and taken back: "5" then Backspace. With `stale`, the six figures the price
// field empties show a figure before each round.
void keyRounds(benchmark::State& state, QLineEdit* field, const std::array<QLabel*, 6>& figures, bool stale) {
  field->setFocus();
  field->setText(QStringLiteral("12"));
  for (auto _ : state) {
    if (stale)
      for (QLabel* figure : figures) figure->setText(QStringLiteral("1,00"));
    QTest::keyClick(field, Qt::Key_5);
    QTest::keyClick(field, Qt::Key_Backspace);
    // The plain edit empties the same figures itself, as the price field does.
    if (stale && figures[0]->text().size() != 0)
      for (QLabel* figure : figures) figure->setText(QString());
  }
  if (field->text() != QStringLiteral("12")) state.SkipWithError("the keys were not typed");
}

void BM_KeyInPriceField(benchmark::State& state) {
  Editor e;
  const std::array<QLabel*, 6> figures = {e.lines->amount(7), e.lines->totals()[0], e.lines->totals()[1],
                                          e.lines->totals()[2], e.lines->totals()[3], e.lines->totals()[4]};
  keyRounds(state, e.lines->price(7), figures, state.range(0) != 0);
  for (QLabel* figure : figures)
    if (!figure->text().isEmpty()) state.SkipWithError("a stale figure stayed");
}
BENCHMARK(BM_KeyInPriceField)->Arg(0)->Arg(1)->ArgName("stale")->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_KeyInPlainEditFloor(benchmark::State& state) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* edit = new QLineEdit(&window);
  layout->addWidget(edit);
  std::array<QLabel*, 6> figures{};
  for (QLabel*& figure : figures) layout->addWidget(figure = new QLabel(&window));
  window.resize(400, 300);
  window.show();
  QApplication::setActiveWindow(&window);
  keyRounds(state, edit, figures, state.range(0) != 0);
}
BENCHMARK(BM_KeyInPlainEditFloor)->Arg(0)->Arg(1)->ArgName("stale")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
