// The main of benchmarks that build windows: a real QApplication, offscreen, with the
// program's set-up.
#include <benchmark/benchmark.h>

#include "platform/application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::prepareFramework();
  platform::Application application(argc, argv);
  platform::prepareApplication(application);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
