// The one atomic file writer on real files: whole replacements, and failures (a folder in
// the file's place, a missing folder, a rename that fails, a full disk in a child process)
// that leave the old file whole, no temporary file behind and an error of the writer's own
// kind that tells a lack of space.
#include "common/atomicfile.h"

#include <gtest/gtest.h>

#include "tests/support/filelimit.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <sys/stat.h>

namespace {

using common::FileWriteError;
using common::replaceFile;

// Each test gets a fresh temporary folder, so the entries checks can require that nothing but the
// expected names is left in it once the writer has finished.
class AtomicFileTest : public testing::Test {
protected:
  // If the temporary folder could not be made, the test stops before any path is used.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // The default name is the one most tests replace.
  QString path(const QString& name = QStringLiteral("Logo.bmp")) const { return dir_.filePath(name); }
  static void put(const QString& file, const QByteArray& bytes) { testing_support::putFile(file, bytes); }
  static QByteArray get(const QString& file) { return testing_support::getFile(file); }
  QStringList entries() const {
    // Hidden and System are included so that a temporary file left behind would still be listed,
    // even if its name starts with a dot.
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  static mode_t modeOf(const QString& file) {
    struct stat info {};
    stat(QFile::encodeName(file).constData(), &info);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits, so a regular file can be compared with a plain mode such as 0640.
    return info.st_mode & 07777;
  }

  QTemporaryDir dir_;
};

// The old file is 5000 bytes and the new one 10, so any leftover tail of 'x' bytes would fail the
// check; the embedded NUL shows the bytes are taken by length, not as a C string.
TEST_F(AtomicFileTest, ReplacesTheWholeFileKeepingItsPermissions) {
  put(path(), QByteArray(5000, 'x'));
  // An unusual mode is set first, so the mode check afterwards shows the permissions carried over
  // to the replacement.
  ASSERT_EQ(chmod(QFile::encodeName(path()).constData(), 0640), 0);
  replaceFile(path(), QByteArray("nuovo\0dati", 10));
  EXPECT_EQ(get(path()), QByteArray("nuovo\0dati", 10));
  EXPECT_EQ(modeOf(path()), mode_t(0640));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("Logo.bmp")});

  // A new file gets 0666 less the umask; an empty one is still created.
  const mode_t mask = umask(0);
  // The umask can only be read by changing it, so the mask read by setting 0 is put back at once,
  // before the writer runs; with a umask of 022 the expected mode is 0644.
  umask(mask);
  replaceFile(path(QStringLiteral("vuoto.txt")), QByteArray());
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("vuoto.txt"))).isFile());
  EXPECT_EQ(get(path(QStringLiteral("vuoto.txt"))), QByteArray());
  EXPECT_EQ(modeOf(path(QStringLiteral("vuoto.txt"))), mode_t(0666 & ~mask));
}

TEST_F(AtomicFileTest, AStreamedWriteJoinsItsPieces) {
  put(path(QStringLiteral("Pazienti.xls")), "vecchio");
  replaceFile(path(QStringLiteral("Pazienti.xls")), [](QIODevice& file) {
    EXPECT_EQ(file.write("<table>"), 7);
    // Three pieces of 1 << 20 = 1048576 bytes each, between a 7-byte and an 8-byte tag, make
    // 3145743 bytes in all; each write must report its full length.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(file.write(QByteArray(1 << 20, char('a' + i))), 1 << 20);
    EXPECT_EQ(file.write("</table>"), 8);
  });
  const QByteArray expected = "<table>" + QByteArray(1 << 20, 'a') + QByteArray(1 << 20, 'b') +
                              QByteArray(1 << 20, 'c') + "</table>";
  EXPECT_TRUE(testing_support::sameBytes(get(path(QStringLiteral("Pazienti.xls"))), expected));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("Pazienti.xls")});
}

// Writing through a link must change the file it points to, and the link itself must not become a
// regular file.
TEST_F(AtomicFileTest, ALinkIsFollowedAndStaysALink) {
  put(path(QStringLiteral("vero.ini")), "[A]\r\nK=1\r\n");
  ASSERT_TRUE(QFile::link(path(QStringLiteral("vero.ini")), path(QStringLiteral("Velkaro.ini"))));
  replaceFile(path(QStringLiteral("Velkaro.ini")), "[A]\r\nK=2\r\n");
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("Velkaro.ini"))).isSymLink());
  EXPECT_EQ(get(path(QStringLiteral("vero.ini"))), QByteArray("[A]\r\nK=2\r\n"));
  EXPECT_EQ(entries(), (QStringList{QStringLiteral("Velkaro.ini"), QStringLiteral("vero.ini")}));
}

TEST_F(AtomicFileTest, AFolderInTheFilesPlaceOrNoFolderIsAnErrorOfItsKind) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Logo.bmp")));
  // The file inside the folder shows that the folder and its contents survive the failed attempts.
  put(path(QStringLiteral("Logo.bmp/dentro.txt")), "kept");
  const struct {
    QString target;
    int error;
  } cases[] = {
      {path(), EISDIR},
      {path(QStringLiteral("manca/Logo.bmp")), ENOENT},
  };
  // Each case must throw FileWriteError with the expected errno, not marked as lack of space, with
  // a message that names the target path.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.toStdString());
    try {
      replaceFile(c.target, QByteArray("x"));
      // Reached only if replaceFile returned without throwing.
      ADD_FAILURE() << "no error";
    } catch (const FileWriteError& e) {
      EXPECT_EQ(e.errorNumber(), c.error);
      EXPECT_FALSE(e.lackOfSpace());
      EXPECT_NE(std::string(e.what()).find(c.target.toStdString()), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(get(path(QStringLiteral("Logo.bmp/dentro.txt"))), QByteArray("kept"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("Logo.bmp")});
}

TEST_F(AtomicFileTest, AWriterThatGivesUpLeavesTheOldFileAndItsOwnError) {
  put(path(), "vecchio logo");
  // The callback's own exception must come out as std::logic_error, not wrapped in FileWriteError,
  // even after 100000 bytes have gone to the new file.
  EXPECT_THROW(replaceFile(path(),
                           [](QIODevice& file) {
                             file.write(QByteArray(100000, 'n'));
                             throw std::logic_error("archivio illeggibile");
                           }),
               std::logic_error);
  EXPECT_EQ(get(path()), QByteArray("vecchio logo"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("Logo.bmp")});
}

TEST_F(AtomicFileTest, ARenameThatFailsLeavesNoTemporaryFile) {
  // While the new file is written, a folder takes the target's name: the rename fails.
  try {
    // The callback runs before the rename, and Logo.bmp does not exist beforehand, so making the
    // folder here is what turns the rename into an EISDIR failure.
    replaceFile(path(), [this](QIODevice& file) {
      file.write("nuovo");
      ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Logo.bmp")));
    });
    ADD_FAILURE() << "no error";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(e.errorNumber(), EISDIR) << e.what();
    EXPECT_FALSE(e.lackOfSpace());
  }
  // The folder made during the write stays; only the writer's temporary file must go.
  EXPECT_TRUE(QFileInfo(path()).isDir());
  EXPECT_EQ(entries(), QStringList{QStringLiteral("Logo.bmp")});
}

// A full disk: a file-size limit in a child process, below the new file's size. Every way of
// writing fails with EFBIG, reported as a lack of space, and the old file stays whole.
TEST_F(AtomicFileTest, AFullDiskLeavesTheOldFileWholeAndSaysSo) {
  const QByteArray before("[Accesso]\r\nValore=0A1B\r\n");
  // 200000 bytes is far over the 4000-byte limit set in the child.
  const QByteArray big(200000, 'n');
  const struct {
    const char* name;
    std::function<void(const QString&)> replace;
  } cases[] = {
      {"whole bytes", [&](const QString& p) { replaceFile(p, big); }},
      {"pieces, each checked",
       [&](const QString& p) {
         replaceFile(p, [&](QIODevice& file) {
           for (int i = 0; i < 4; ++i)
             if (file.write(big) != big.size()) throw std::runtime_error(file.errorString().toStdString());
         });
       }},
      {"pieces, failure not noticed",
       [&](const QString& p) {
         replaceFile(p, [&](QIODevice& file) {
           // The return values are ignored, so the writer itself must notice the failed writes and
           // still throw.
           for (int i = 0; i < 4; ++i) file.write(big);
         });
       }},
      {"a limit that cuts the last piece",
       [&](const QString& p) { replaceFile(p, [&](QIODevice& file) { file.write(QByteArray(4090, 'n')); }); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The old file is put back in the parent before each case, so every child starts from the same
    // content.
    put(path(), before);
    // The file-size limit and the ignored signal apply only in the child, so the test process
    // itself can keep writing files.
    const int code = testing_support::runInChild([&] {
      // Without this, going past the limit would kill the child with SIGXFSZ instead of making the
      // write fail with EFBIG.
      std::signal(SIGXFSZ, SIG_IGN);
      if (!testing_support::limitFileSize(4000)) return 3;
      try {
        c.replace(path());
        return 1;
      } catch (const FileWriteError& e) {
        // All three must agree: the errno, the error's own flag and the free function on the same
        // exception.
        return e.errorNumber() == EFBIG && e.lackOfSpace() && common::isLackOfSpace(e) ? 0 : 4;
      } catch (...) {
        return 2;
      }
    });
    EXPECT_EQ(code, 0) << "1: reported as done, 2: another error, 3: no limit, 4: not a lack of space, <0: signal";
    EXPECT_EQ(get(path()), before);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Logo.bmp")});
  }
}

// The disk-full sentence is added only for ENOSPC, EFBIG and EDQUOT, including EDQUOT on a
// FileSystemError; any other number, no number or another exception leaves the message as it is.
TEST(DiskFullSentence, FollowsTheMessageOnlyForALackOfSpace) {
  const QString message = QStringLiteral("Attenzione: non è stato possibile salvare il logo.");
  const QString full = QStringLiteral(
      "Attenzione: non è stato possibile salvare il logo.\n\r\n\r"
      "Il disco è pieno: liberare spazio sul disco e ripetere l'operazione.");
  const struct {
    const char* name;
    std::function<void()> fail;
    QString shown;
  } cases[] = {
      {"ENOSPC", [] { throw FileWriteError("x", ENOSPC); }, full},
      {"EFBIG", [] { throw FileWriteError("x", EFBIG); }, full},
      {"EDQUOT", [] { throw common::FileSystemError("x", EDQUOT); }, full},
      {"EACCES", [] { throw FileWriteError("x", EACCES); }, message},
      {"EIO", [] { throw FileWriteError("x", EIO); }, message},
      {"no number", [] { throw FileWriteError("x"); }, message},
      {"another exception", [] { throw std::runtime_error("x"); }, message},
  };
  for (const auto& c : cases) {
    try {
      // Each error is caught as std::exception, so withDiskFullSentence must find the error number
      // through the base type.
      c.fail();
    } catch (const std::exception& e) {
      EXPECT_EQ(common::withDiskFullSentence(message, e), c.shown) << c.name;
    }
  }
  try {
    throw FileWriteError("x", ENOSPC);
  } catch (const std::exception& e) {
    // A third argument replaces the default separator placed between the message and the sentence.
    EXPECT_EQ(common::withDiskFullSentence(QStringLiteral("Errore."), e, QStringLiteral("\r\n\r\n")),
              QStringLiteral("Errore.\r\n\r\nIl disco è pieno: liberare spazio sul disco e ripetere l'operazione."));
  }
}

}  // namespace
