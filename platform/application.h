#pragma once
// The application object: no exception ever crosses the event loop; what a handler lets
// escape is shown in the error box and the program goes on.

#include <QApplication>

namespace platform {

class Application : public QApplication {
  Q_OBJECT
public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Settings made before the application object exists: software rendering, no GPU needed;
// SIGXFSZ ignored, so that a write past a file-size limit fails (EFBIG) and is reported
// like any other failed write instead of ending the program; freed memory kept by the
// process for reuse rather than given back to the system after every list.
void prepareFramework();

// Loads Qt's own Italian texts (standard buttons, dialogs), sets the program's names and
// the process-wide formats (platform/formats.h).
void prepareApplication(QApplication& app);

// Whether the framework draws on a screen a user sees: false on the offscreen and minimal
// platforms, where no one could answer a box.
bool hasUserScreen();

// Reports an exception that escaped a handler. Used by notify and by guards.
void reportEscapedError(const char* what);

}  // namespace platform
