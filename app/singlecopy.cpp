/*
 * Decides at start whether this copy may run, from the state of the program folder's lock.
 * mayStart lets every state through except HeldElsewhere. In that case it builds the message from
 * the lock's folder and holder computer, writes it to standard error, and, when a screen is there,
 * also shows it in an error box.
 */
#include "app/singlecopy.h"

#include <QDir>
#include <cstdio>

#include "common/folderlock.h"
#include "platform/modal.h"

namespace app {

QString secondCopyMessage(const QString& folder, const QString& computer) {
  QString where = QDir::toNativeSeparators(QDir::cleanPath(folder));
  QString text = QStringLiteral("Attenzione: il programma è già in esecuzione");
  if (!computer.isEmpty()) text += QStringLiteral(" sul computer \"") + computer + QLatin1Char('"');
  text += QStringLiteral(" con la cartella del programma \"") + where +
          QStringLiteral("\".\n\nDue copie del programma aperte sulla stessa cartella salverebbero l'una sulle "
                         "schede dell'altra: chiudere l'altra copia prima di avviare di nuovo il programma.");
  return text;
}

bool mayStart(const common::ProgramFolderLock& lock, Telling telling) {
  if (lock.state() != common::ProgramFolderLock::State::HeldElsewhere) return true;
  const QString text = secondCopyMessage(lock.folder(), lock.holderComputer());
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  // Flushed before any box opens, so the text is already written while the modal box waits.
  std::fflush(stderr);
  if (telling == Telling::BoxAndStandardError) platform::error(nullptr, text);
  return false;
}

}  // namespace app
