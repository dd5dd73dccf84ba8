// Start-up with every window created until the login window is exposed, against the floor
// of one empty Qt window shown the same way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "app/startup.h"
#include "patients/tfrmpazienti.h"
#include "common/programfolder.h"
#include "platform/registry.h"

namespace {

void BM_StartUpToLogin(benchmark::State& state) {
  for (auto _ : state) {
    app::startUp();
    QWidget* login = platform::StartupRegistry::find(QStringLiteral("frmPassword"));
    if (!QTest::qWaitForWindowExposed(login)) state.SkipWithError("login never exposed");
    state.PauseTiming();
    platform::StartupRegistry::clear();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToLogin)->Unit(benchmark::kMillisecond);

void BM_BareWindowFloor(benchmark::State& state) {
  for (auto _ : state) {
    auto* window = new QWidget;
    window->resize(388, 405);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) state.SkipWithError("window never exposed");
    state.PauseTiming();
    delete window;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BareWindowFloor)->Unit(benchmark::kMillisecond);

// The heaviest window alone, built as at its first showing: the patient card with its 538
// record controls.
void BM_PatientWindowCreation(benchmark::State& state) {
  for (auto _ : state) {
    auto* window = new TfrmPazienti;
    window->ensureBuilt();
    state.PauseTiming();
    delete window;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PatientWindowCreation)->Unit(benchmark::kMillisecond);

}  // namespace
