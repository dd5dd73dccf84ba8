// One running copy per program folder: the lock on real files in this process, the message
// through the scripted seam, and the real program started twice over one folder.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "app/singlecopy.h"
#include "common/folderlock.h"
#include "tests/support/boxes.h"
#include "tests/support/scriptedmodal.h"

#include <gtest/gtest.h>

namespace {

using common::ProgramFolderLock;
using State = ProgramFolderLock::State;
using testing_support::ScriptedModal;

// Every file below the folder with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder) {
  QMap<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    QByteArray bytes = QByteArrayLiteral("<folder>");
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    files.insert(QDir(folder).relativeFilePath(path), bytes);
  }
  return files;
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// A process number that no running process has: that of a process that has ended.
qint64 endedProcessNumber() {
  QProcess p;
  p.start(QStringLiteral("true"), {});
  EXPECT_TRUE(p.waitForFinished(30000));
  return p.processId() ? p.processId() : 999999;
}

QString held(const QString& folder, const QString& computer) {
  QString text = QStringLiteral("Attenzione: il programma è già in esecuzione");
  if (!computer.isEmpty()) text += QStringLiteral(" sul computer \"") + computer + QLatin1Char('"');
  return text + QStringLiteral(" con la cartella del programma \"") + folder +
         QStringLiteral("\".\n\nDue copie del programma aperte sulla stessa cartella salverebbero l'una sulle schede "
                        "dell'altra: chiudere l'altra copia prima di avviare di nuovo il programma.");
}

class FolderLock : public testing::Test {
protected:
  QString lockFile() const { return dir.filePath(QStringLiteral("Velkaro.lock")); }
  QTemporaryDir dir;
};

TEST_F(FolderLock, ASecondLockIsRefusedAndWritesNothingAndTheFolderIsFreeAgainOnceReleased) {
  {
    const ProgramFolderLock first(dir.path());
    ASSERT_EQ(first.state(), State::Taken);
    const QList<QByteArray> lines = readFile(lockFile()).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0].toLongLong(), QCoreApplication::applicationPid());
    EXPECT_EQ(QString::fromUtf8(lines[2]), QSysInfo::machineHostName());

    const auto before = snapshot(dir.path());
    const ProgramFolderLock second(dir.path());
    EXPECT_EQ(second.state(), State::HeldElsewhere);
    EXPECT_EQ(second.holderComputer(), QSysInfo::machineHostName());
    EXPECT_EQ(snapshot(dir.path()), before);
  }
  // Released with the first: the lock file is gone and the next start takes the folder.
  EXPECT_EQ(snapshot(dir.path()), (QMap<QString, QByteArray>{}));
  const ProgramFolderLock next(dir.path());
  EXPECT_EQ(next.state(), State::Taken);
}

TEST_F(FolderLock, LeftLockFiles) {
  const QByteArray host = QSysInfo::machineHostName().toUtf8();
  const QByteArray ended = QByteArray::number(endedProcessNumber());
  const struct Case {
    const char* what;
    QByteArray contents;
    qint64 ageSeconds;
    State state;
    const char* computer;
  } cases[] = {
      // A copy of this computer that crashed or was killed: stale, taken.
      {"copy gone", ended + "\nVelkaro\n" + host + "\n", 0, State::Taken, ""},
      // Its number now belongs to a process of another program: stale too.
      {"number reused", QByteArray::number(QCoreApplication::applicationPid()) + "\nsh\n" + host + "\n", 0,
       State::Taken, ""},
      // A copy on another desk over a shared folder: nothing here can tell it is gone.
      {"another computer", ended + "\nVelkaro\nPC-RECEPTION\n", 0, State::HeldElsewhere, "PC-RECEPTION"},
      // Contents that cannot be read: a copy may be making the file this moment...
      {"unreadable, just made", QByteArray(), 0, State::HeldElsewhere, ""},
      // ...but not a minute later.
      {"unreadable, old", QByteArray("garbage"), 60, State::Taken, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(lockFile(), c.contents);
    if (c.ageSeconds) {
      QFile file(lockFile());
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-c.ageSeconds),
                                   QFileDevice::FileModificationTime));
    }
    {
      const ProgramFolderLock lock(dir.path());
      EXPECT_EQ(lock.state(), c.state);
      EXPECT_EQ(lock.holderComputer(), QString::fromLatin1(c.computer));
      if (c.state == State::HeldElsewhere) {
        EXPECT_EQ(readFile(lockFile()), c.contents);  // left as it was
      } else {
        EXPECT_EQ(readFile(lockFile()).split('\n').value(0).toLongLong(), QCoreApplication::applicationPid());
      }
    }
    QFile::remove(lockFile());
  }
}

TEST_F(FolderLock, AFolderWhereNoLockFileCanBeMadeDoesNotStopTheProgram) {
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
  if (QFileInfo(dir.path()).isWritable() || QFile(dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly)) {
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    GTEST_SKIP() << "the folder stays writable for this user";
  }
  {
    const ProgramFolderLock lock(dir.path());
    EXPECT_EQ(lock.state(), State::NotLockable);
    ScriptedModal modal;
    EXPECT_TRUE(app::mayStart(lock, app::Telling::BoxAndStandardError));
    EXPECT_TRUE(modal.asked().empty());
  }
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(snapshot(dir.path()), (QMap<QString, QByteArray>{}));
}

TEST_F(FolderLock, TheSecondCopyIsToldInAnErrorBoxNamingTheFolderAndTheComputer) {
  ScriptedModal modal;
  writeFile(lockFile(), "4242\nVelkaro\nPC-RECEPTION\n");
  {
    const ProgramFolderLock lock(dir.path() + QLatin1Char('/'));
    ASSERT_EQ(lock.state(), State::HeldElsewhere);
    EXPECT_FALSE(app::mayStart(lock, app::Telling::BoxAndStandardError));
    EXPECT_EQ(testing_support::boxesShown(modal),
              QStringList{QStringLiteral("errore: ") + held(dir.path(), QStringLiteral("PC-RECEPTION"))});
  }
  // A lock file that does not name its computer: the message names the folder alone.
  writeFile(lockFile(), QByteArray());
  modal.clear();
  {
    const ProgramFolderLock lock(dir.path());
    EXPECT_FALSE(app::mayStart(lock, app::Telling::BoxAndStandardError));
    EXPECT_EQ(modal.boxTexts(), QStringList{held(dir.path(), QString())});
  }
  // With no screen for a user, only the standard error is told.
  modal.clear();
  {
    const ProgramFolderLock lock(dir.path());
    EXPECT_FALSE(app::mayStart(lock, app::Telling::StandardErrorOnly));
    EXPECT_TRUE(modal.asked().empty());
  }
  // The folder's own copy may start.
  QFile::remove(lockFile());
  const ProgramFolderLock own(dir.path());
  EXPECT_TRUE(app::mayStart(own, app::Telling::BoxAndStandardError));
  EXPECT_TRUE(modal.asked().empty());
}

// ---- the real program, started as separate processes over one program folder ---------------

class TwoCopies : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    program = dir.filePath(QStringLiteral("Velkaro"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELKARO_EXECUTABLE), program));
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
  void TearDown() override {
    for (QProcess* p : {&first, &third}) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(30000);
      }
    }
  }

  void start(QProcess& p) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(program, {});
    ASSERT_TRUE(p.waitForStarted(30000));
  }

  // Waits until the lock file names `p` as its holder: that copy took the folder.
  bool holds(QProcess& p) {
    return QTest::qWaitFor(
        [&] {
          return readFile(dir.filePath(QStringLiteral("Velkaro.lock"))).split('\n').value(0).toLongLong() ==
                 p.processId();
        },
        60000);
  }

  QTemporaryDir dir;
  QString program;
  QProcess first;
  QProcess third;
};

TEST_F(TwoCopies, TheSecondIsRefusedAndWritesNothingAndAStartAfterTheFirstWasKilledSucceeds) {
  start(first);
  ASSERT_TRUE(holds(first));
  const auto before = snapshot(dir.path());

  QProcess second;
  start(second);
  ASSERT_TRUE(second.waitForFinished(60000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 3);
  EXPECT_TRUE(QString::fromUtf8(second.readAllStandardError()).contains(held(dir.path(), QSysInfo::machineHostName())));
  EXPECT_EQ(snapshot(dir.path()), before);
  EXPECT_EQ(first.state(), QProcess::Running);

  // The first copy killed: its lock file stays behind, and the next start takes it over.
  first.kill();
  ASSERT_TRUE(first.waitForFinished(30000));
  ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Velkaro.lock"))));
  start(third);
  EXPECT_TRUE(holds(third));
  EXPECT_EQ(third.state(), QProcess::Running);
}

}  // namespace
