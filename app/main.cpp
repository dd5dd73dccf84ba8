// Velkaro 3.0: the program's entry.
#include "app/singlecopy.h"
#include "app/startup.h"
#include "common/folderlock.h"
#include "common/programfolder.h"
#include "platform/application.h"
#include "platform/registry.h"

int main(int argc, char** argv) {
  platform::prepareFramework();
  platform::Application application(argc, argv);
  // One running copy per program folder, taken before anything reads or writes a file of the
  // folder and held until the program ends.
  const common::ProgramFolderLock lock(common::programFolder());
  platform::prepareApplication(application);
  if (!app::mayStart(lock, platform::hasUserScreen() ? app::Telling::BoxAndStandardError
                                                     : app::Telling::StandardErrorOnly))
    return app::kSecondCopyExitCode;
  app::startUp();
  const int code = application.exec();
  platform::StartupRegistry::clear();
  return code;
}
