// Velkaro 3.0: the program's entry.
#include "app/startup.h"
#include "platform/application.h"
#include "platform/registry.h"

int main(int argc, char** argv) {
  platform::prepareFramework();
  platform::Application application(argc, argv);
  platform::prepareApplication(application);
  app::startUp();
  const int code = application.exec();
  platform::StartupRegistry::clear();
  return code;
}
