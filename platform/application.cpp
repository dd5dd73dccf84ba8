#include "platform/application.h"

#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <malloc.h>

#include <csignal>
#include <exception>

#include "platform/formats.h"
#include "platform/modal.h"

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    reportEscapedError(e.what());
  } catch (...) {
    reportEscapedError(nullptr);
  }
  return false;
}

void reportEscapedError(const char* what) {
  QString text = QStringLiteral("Si è verificato un errore imprevisto.");
  if (what && *what) text += QStringLiteral("\n\n") + QString::fromUtf8(what);
  error(QApplication::activeWindow(), text);
}

bool hasUserScreen() {
  const QString name = QGuiApplication::platformName();
  return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

void prepareFramework() {
  // A write past a file-size limit (a quota, `ulimit -f`) then fails with EFBIG and is
  // reported like a full disk, instead of the signal ending the program with the card on
  // screen lost.
  std::signal(SIGXFSZ, SIG_IGN);
  // Memory freed is kept for the next allocations instead of going back to the system: a
  // list of every record of a year (tens of thousands of lines, allocated one by one) and the
  // blocks an archive is read in are freed when the list is replaced or its window closes, and
  // the system would otherwise hand the same pages back, one fault each, to the next listing,
  // which then costs several times the reading of its archive. The peak stays what the largest
  // list needs; blocks up to the mmap threshold (the archive's read blocks, a year's line
  // tables) are taken from the same reused memory.
  mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void prepareApplication(QApplication& app) {
  // No display name: Qt would append it to every window's caption ("... — Velkaro 3.0"),
  // and the captions are the windows' own.
  app.setApplicationName(QStringLiteral("Velkaro"));
  app.setApplicationVersion(QStringLiteral("3.0"));
  // Dates as "dd/mm/yyyy" and the decimal comma for the whole process, once, before any
  // window exists.
  setFormats();
  app.setQuitOnLastWindowClosed(false);  // the program ends only by its own three ways
  // The windows name Windows fonts; these are the close faces installed with the program.
  QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* name : {"qtbase_it"}) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QString::fromLatin1(name), folder))
      QCoreApplication::installTranslator(translator);
    else
      delete translator;
  }
}

}  // namespace platform
