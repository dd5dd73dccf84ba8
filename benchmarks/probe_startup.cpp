// The program's start as main() runs it, ending once the login window is exposed.
#include <QTimer>
#include <QWindow>

#include "app/singlecopy.h"
#include "app/startup.h"
#include "common/folderlock.h"
#include "common/programfolder.h"
#include "platform/application.h"
#include "platform/registry.h"

int main(int argc, char** argv) {
  platform::prepareFramework();
  platform::Application application(argc, argv);
  // As main() does: the program folder's lock first.
  const common::ProgramFolderLock lock(common::programFolder());
  platform::prepareApplication(application);
  if (!app::mayStart(lock, app::Telling::StandardErrorOnly)) return app::kSecondCopyExitCode;
  app::startUp();
  QWidget* login = platform::StartupRegistry::find(QStringLiteral("frmPassword"));
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (login->windowHandle() && login->windowHandle()->isExposed()) QCoreApplication::quit();
  });
  poll.start(0);
  const int code = application.exec();
  platform::StartupRegistry::clear();
  return code;
}
