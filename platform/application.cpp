#include "platform/application.h"

#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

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

void prepareFramework() {
  QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void prepareApplication(QApplication& app) {
  app.setApplicationName(QStringLiteral("Velkaro"));
  app.setApplicationDisplayName(QStringLiteral("Velkaro 3.0"));
  app.setApplicationVersion(QStringLiteral("3.0"));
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
