/*
 * Tests RecordArchive, a file of fixed-size records addressed by zero-based index. It covers
 * creating or opening the file, counting whole records, reading, appending, updating in place,
 * scanning in blocks, closing, and how each failure is reported. A fixture gives every test a
 * temporary folder and checks afterwards that the test left no file handle open. Tests of failed
 * writes fork a child process with a file size limit. A sparse file covers offsets past 2 GiB.
 * archiveErrorMessage turns an exception into the text shown to the user.
 */
#include "common/recordarchive.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using common::ArchiveError;
using common::RecordArchive;

constexpr int R = 8;

QByteArray rec(char c) { return QByteArray(R, c); }

// The number of file handles this process holds now.
int openHandles() {
  // Counts the entries of /proc/self/fd, one for each descriptor this process has open.
  return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

class RecordArchiveTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The count is taken after the temporary folder exists, so TearDown sees only what the test
    // itself opened and did not close.
    handles_ = openHandles();
  }
  // Every path, failures included, gives its file back.
  void TearDown() override { EXPECT_EQ(openHandles(), handles_); }

  QString path(const QString& name = QStringLiteral("Pazienti.pro")) const { return dir_.filePath(name); }

  static void put(const QString& file, const QByteArray& bytes) { testing_support::putFile(file, bytes); }
  static QByteArray get(const QString& file) { return testing_support::getFile(file); }

  QTemporaryDir dir_;
  int handles_ = 0;
};

TEST_F(RecordArchiveTest, ErrorMessageWordForWord) {
  EXPECT_EQ(common::archiveErrorMessage(),
            QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
                           "possedere i privilegi di scrittura nella cartella di installazione del programma."));
}

TEST_F(RecordArchiveTest, MissingFileIsCreatedEmpty) {
  {
    // The inner scope closes the archive before the file on disk is inspected.
    RecordArchive archive(path(), R);
    EXPECT_EQ(archive.count(), 0);
    EXPECT_THROW(archive.read(0), ArchiveError);
  }
  EXPECT_TRUE(QFileInfo(path()).isFile());
  EXPECT_EQ(QFileInfo(path()).size(), 0);
}

TEST_F(RecordArchiveTest, AppendReadAndOverwrite) {
  RecordArchive archive(path(), R);
  EXPECT_EQ(archive.append(rec('a')), 1);
  EXPECT_EQ(archive.append(rec('b')), 2);
  // write returns the record's 1-based position. Index 2 equals the count, so the record is
  // appended and 3 comes back.
  EXPECT_EQ(archive.write(2, rec('c')), 3);  // at the count: a new record
  EXPECT_EQ(archive.count(), 3);
  EXPECT_EQ(archive.write(1, rec('B')), 2);  // in place
  EXPECT_EQ(archive.count(), 3);
  EXPECT_EQ(archive.read(0), rec('a'));
  EXPECT_EQ(archive.read(1), rec('B'));
  EXPECT_EQ(archive.read(2), rec('c'));
  EXPECT_EQ(get(path()), rec('a') + rec('B') + rec('c'));
}

TEST_F(RecordArchiveTest, ExistingFileIsOpenedAsItIs) {
  // The file holds 19 bytes. 19 / 8 gives 2 whole records, the 3 stray bytes are ignored, and
  // opening and closing leave them in place.
  const QByteArray bytes = rec('a') + rec('b') + QByteArray("xyz");
  put(path(), bytes);
  {
    RecordArchive archive(path(), R);
    EXPECT_EQ(archive.count(), 2);
    EXPECT_EQ(archive.read(1), rec('b'));
    archive.close();
  }
  EXPECT_EQ(get(path()), bytes);
}

TEST_F(RecordArchiveTest, IncompleteTailIsNotCountedAndNextAppendWritesOverIt) {
  put(path(), rec('a') + rec('b') + QByteArray("xyz"));
  RecordArchive archive(path(), R);
  EXPECT_EQ(archive.count(), 2);
  EXPECT_THROW(archive.read(2), ArchiveError);
  // The append goes to count × R = 16, so the new record covers the stray bytes and the file is
  // exactly 24 bytes.
  EXPECT_EQ(archive.append(rec('c')), 3);
  EXPECT_EQ(get(path()), rec('a') + rec('b') + rec('c'));
}

TEST_F(RecordArchiveTest, ScanVisitsEveryWholeRecordAcrossBlocksAndCanStop) {
  // Records of 46,020 bytes: a megabyte block holds 22, so 50 records take three blocks.
  const int size = 46020;
  {
    common::RecordArchive archive(path(), size);
    for (int i = 0; i < 50; ++i) archive.append(QByteArray(size, char('A' + i % 26)));
  }
  put(path(), get(path()) + QByteArray(100, 'z'));  // a partial tail is not a record
  std::vector<qint64> seen;
  bool contentsRight = true;
  common::RecordArchive archive(path(), size);
  // The callback gets each index and a pointer to that record's bytes. Records must come in order
  // across block borders, and the 100 stray bytes must not cause a 51st call.
  archive.scan([&](qint64 index, const char* record) {
    seen.push_back(index);
    contentsRight = contentsRight && record[0] == char('A' + index % 26) && record[size - 1] == record[0];
    return true;
  });
  ASSERT_EQ(seen.size(), 50u);
  EXPECT_EQ(seen.front(), 0);
  EXPECT_EQ(seen.back(), 49);
  EXPECT_TRUE(contentsRight);
  int visits = 0;
  // Returning false stops the scan. The 30th call returns false, so visits ends at 30 and records
  // 30 to 49 are not reached.
  archive.scan([&](qint64, const char*) { return ++visits < 30; });
  EXPECT_EQ(visits, 30);
}

TEST_F(RecordArchiveTest, IndexOutsideTheArchiveFailsAndWritesNothing) {
  put(path(), rec('a') + rec('b'));
  RecordArchive archive(path(), R);
  EXPECT_THROW(archive.read(-1), ArchiveError);
  EXPECT_THROW(archive.read(2), ArchiveError);
  EXPECT_THROW(archive.write(-1, rec('x')), ArchiveError);
  EXPECT_THROW(archive.write(3, rec('x')), ArchiveError);  // would leave a gap record
  // A record of the wrong length is refused as std::invalid_argument, not ArchiveError, even at a
  // valid index.
  EXPECT_THROW(archive.write(1, QByteArray(R - 1, 'x')), std::invalid_argument);
  EXPECT_THROW(archive.write(2, QByteArray(R + 1, 'x')), std::invalid_argument);
  EXPECT_EQ(get(path()), rec('a') + rec('b'));
}

// Another copy of the program may shorten the file (by writing a shorter archive over it)
// while a window still shows a later position: an update there is a failure, not a write
// past the end that leaves gap records before it.
TEST_F(RecordArchiveTest, UpdatePastTheEndAfterTheFileShrankFails) {
  put(path(), rec('a') + rec('b') + rec('c'));
  RecordArchive archive(path(), R);
  ASSERT_EQ(archive.count(), 3);
  // The file is cut to one record behind the archive's back. count() reads the length again, so
  // index 2 is now past the end, while index 1 equals the count and appends.
  ASSERT_TRUE(QFile::resize(path(), R));
  EXPECT_EQ(archive.count(), 1);
  EXPECT_THROW(archive.write(2, rec('C')), ArchiveError);
  EXPECT_EQ(get(path()), rec('a'));
  EXPECT_EQ(archive.write(1, rec('B')), 2);
  EXPECT_EQ(get(path()), rec('a') + rec('B'));
}

TEST_F(RecordArchiveTest, DirectoryInTheArchivesPlaceFails) {
  ASSERT_TRUE(QDir().mkdir(path()));
  put(path() + QStringLiteral("/dentro.txt"), "keep");
  try {
    RecordArchive archive(path(), R);
    ADD_FAILURE() << "opened a directory";
  } catch (const ArchiveError& e) {
    // The message must name the archive file. The folder and its contents stay as they were.
    EXPECT_NE(std::string(e.what()).find("Pazienti.pro"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(QFileInfo(path()).isDir());
  EXPECT_EQ(get(path() + QStringLiteral("/dentro.txt")), QByteArray("keep"));
}

TEST_F(RecordArchiveTest, OtherThanARegularFileFails) {
  // A FIFO is not a regular file. The fixture's handle check shows that the descriptor opened for
  // it was closed again.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
  EXPECT_THROW(RecordArchive(path(), R), ArchiveError);  // opened, refused and closed again
  EXPECT_FALSE(QFileInfo(path()).isFile());
}

TEST_F(RecordArchiveTest, MissingFolderFailsAndCreatesNothing) {
  const QString missing = dir_.filePath(QStringLiteral("manca/Pazienti.pro"));
  EXPECT_THROW(RecordArchive(missing, R), ArchiveError);
  // The missing folder is not created on the way.
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("manca"))));
}

TEST_F(RecordArchiveTest, ReadOnlyFileFailsAndIsNotEmptied) {
  if (geteuid() == 0) GTEST_SKIP() << "root opens read-only files for writing";
  put(path(), rec('a'));
  ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
  EXPECT_THROW(RecordArchive(path(), R), ArchiveError);
  EXPECT_EQ(get(path()), rec('a'));
}

TEST_F(RecordArchiveTest, ReadOnlyFolderWithoutArchiveFails) {
  if (geteuid() == 0) GTEST_SKIP() << "root creates files in read-only folders";
  const QString sub = dir_.filePath(QStringLiteral("sola lettura"));
  ASSERT_TRUE(QDir().mkdir(sub));
  ASSERT_TRUE(QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  EXPECT_THROW(RecordArchive(sub + QStringLiteral("/Pazienti.pro"), R), ArchiveError);
  EXPECT_FALSE(QFileInfo::exists(sub + QStringLiteral("/Pazienti.pro")));
  // Write permission is given back so QTemporaryDir can remove the folder.
  QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A browse reads right after opening and takes the count the open found; count() asks the
// file again, and a write checks its length itself.
TEST_F(RecordArchiveTest, CountAtOpenIsTheLengthTheOpenFound) {
  put(path(), rec('a') + rec('b') + rec('c') + QByteArray(R / 2, 'x'));
  RecordArchive archive(path(), R);
  // The 3 whole records found at opening are kept after the file shrinks, while count() reads the
  // length again and gives 1.
  EXPECT_EQ(archive.countAtOpen(), 3);
  ASSERT_TRUE(QFile::resize(path(), R));
  EXPECT_EQ(archive.countAtOpen(), 3);
  EXPECT_EQ(archive.count(), 1);
  EXPECT_THROW(archive.write(2, rec('C')), ArchiveError);
  EXPECT_EQ(get(path()), rec('a'));
}

TEST_F(RecordArchiveTest, UseAfterCloseFails) {
  RecordArchive archive(path(), R);
  archive.append(rec('a'));
  archive.close();
  archive.close();  // a second close does nothing
  EXPECT_THROW(archive.count(), ArchiveError);
  EXPECT_THROW(archive.read(0), ArchiveError);
  EXPECT_THROW(archive.append(rec('b')), ArchiveError);
  EXPECT_EQ(get(path()), rec('a'));
}

// A full disk, simulated by a file size limit in a child process (with SIGXFSZ ignored the
// write fails with EFBIG): the append fails, the records before it are intact, and what
// part of the record got written is cut away again, so the next append starts at the end
// of the last whole record.
TEST_F(RecordArchiveTest, WriteThatFailsPartWayKeepsEarlierRecords) {
  constexpr int kSize = 1000;
  const QByteArray first(kSize, 'a');
  const QByteArray second(kSize, 'b');
  struct Case {
    rlim_t limit;
    qint64 leftBytes;
  };
  // With a limit of 2000, nothing of the new record fits. With 2300, 300 bytes go in before the
  // failure. Both cases must end at 2000 bytes.
  for (const Case c : {Case{2 * kSize, 2 * kSize}, Case{2 * kSize + 300, 2 * kSize}}) {
    SCOPED_TRACE(c.limit);
    put(path(), first + second);
    // The limit and the ignored SIGXFSZ apply only in the child, so this process can still write.
    // The child reports through _exit codes without running this process's cleanup.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = c.limit;
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
      try {
        RecordArchive archive(path(), kSize);
        archive.append(QByteArray(kSize, 'c'));
        _exit(1);  // reported as success
      } catch (const ArchiveError&) {
        _exit(0);
      } catch (...) {
        _exit(2);
      }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
    ASSERT_EQ(WEXITSTATUS(status), 0) << "1: no failure reported, 2: wrong exception, 3: no limit";

    const QByteArray after = get(path());
    EXPECT_EQ(after.size(), c.leftBytes);
    EXPECT_EQ(after.left(2 * kSize), first + second);

    // Reopened here without a limit, the archive sees 2 records and the next append lands at 2000.
    RecordArchive archive(path(), kSize);
    EXPECT_EQ(archive.count(), 2);
    EXPECT_EQ(archive.append(QByteArray(kSize, 'c')), 3);
    EXPECT_EQ(get(path()), first + second + QByteArray(kSize, 'c'));
    archive.close();
    ASSERT_TRUE(QFile::remove(path()));
  }
}

// What a failed write may leave, with the limit at each point of the record: an append
// over an incomplete tail gives the tail back as it was (never shorter than the file before
// the write), an update gives the record its old bytes; the error says it was for lack of
// space.
TEST_F(RecordArchiveTest, AFailedWriteGivesBackWhatItChanged) {
  constexpr int kSize = 1000;
  const QByteArray first(kSize, 'a');
  const QByteArray second(kSize, 'b');
  const QByteArray tail(300, 'z');
  const struct {
    const char* name;
    QByteArray before;
    qint64 index;
    rlim_t limit;
  } cases[] = {
      {"append over a tail, stopped inside the tail", first + second + tail, 2, 2 * kSize + 100},
      {"append over a tail, stopped after it", first + second + tail, 2, 2 * kSize + 700},
      {"append, stopped at the start", first + second, 2, 2 * kSize},
      {"update of the last record", first + second, 1, kSize + 999},
      {"update of the first record", first + second, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    put(path(), c.before);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = c.limit;
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
      try {
        RecordArchive archive(path(), kSize);
        archive.write(c.index, QByteArray(kSize, 'n'));
        _exit(1);
      } catch (const ArchiveError& e) {
        // The child exits with 0 only when the error is flagged as lack of space and carries
        // EFBIG, the error number a size limit gives.
        _exit(e.lackOfSpace() && e.errorNumber() == EFBIG ? 0 : 4);
      } catch (...) {
        _exit(2);
      }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no failure reported, 2: wrong exception, 3: no limit, 4: not for lack of space";
    // In every case the file must match, byte for byte, what it held before the write.
    EXPECT_EQ(get(path()), c.before);
  }
}

TEST_F(RecordArchiveTest, TheMessageNamesAFullDiskOnlyWhenTheDiskIsFull) {
  const QString plain = QStringLiteral(
      "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
      "scrittura nella cartella di installazione del programma.");
  // The full-disk paragraph goes only with ENOSPC, EFBIG and EDQUOT. Other error numbers, an error
  // without a number and other exception types get the plain text.
  const QString full = plain + QStringLiteral("\n\r\n\rIl disco è pieno: liberare spazio sul disco e ripetere l'operazione.");
  const struct {
    const char* name;
    std::function<void()> fail;
    QString shown;
  } cases[] = {
      {"ENOSPC", [] { throw ArchiveError("cannot write archive", ENOSPC); }, full},
      {"EFBIG", [] { throw ArchiveError("cannot write archive", EFBIG); }, full},
      {"EDQUOT", [] { throw ArchiveError("cannot write archive", EDQUOT); }, full},
      {"EACCES", [] { throw ArchiveError("cannot open archive", EACCES); }, plain},
      {"no number", [] { throw ArchiveError("no such record to update"); }, plain},
      {"another exception", [] { throw std::runtime_error("x"); }, plain},
      {"a folder in the archive's place", [this] {
         // If mkdir fails, ASSERT_TRUE returns from the lambda without throwing, which shows up as
         // "no error". Otherwise the constructor throws ArchiveError.
         ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Pazienti.pro")));
         RecordArchive archive(path(), R);
       }, plain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.fail();
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      EXPECT_EQ(common::archiveErrorMessage(e), c.shown);
    }
  }
}

// Offsets past 2 GiB: a sparse file of 46,700 records of 46,020 bytes (2,149,134,000 bytes).
TEST_F(RecordArchiveTest, RecordsPastTwoGigabytes) {
  constexpr int kSize = 46020;
  // 46,700 × 46,020 = 2,149,134,000 bytes, which is past 2^31 = 2,147,483,648. The last record
  // starts at 2,149,087,980, a value that does not fit in a 32-bit int.
  constexpr qint64 kCount = 46700;
  {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // resize makes a sparse file. Where the file system cannot hold it, the test is skipped rather
    // than failed.
    if (!f.resize(kCount * kSize)) GTEST_SKIP() << "no large sparse file here: " << f.errorString().toStdString();
  }
  RecordArchive archive(path(), kSize);
  ASSERT_EQ(archive.count(), kCount);
  const QByteArray last(kSize, 'L');
  const QByteArray added(kSize, 'N');
  EXPECT_EQ(archive.write(kCount - 1, last), kCount);
  EXPECT_EQ(archive.append(added), kCount + 1);
  EXPECT_EQ(archive.count(), kCount + 1);
  EXPECT_EQ(archive.read(kCount - 1), last);
  EXPECT_EQ(archive.read(kCount), added);
  // Parts of the sparse file that were never written read as zeros.
  EXPECT_EQ(archive.read(0), QByteArray(kSize, '\0'));
  EXPECT_EQ(QFileInfo(path()).size(), (kCount + 1) * kSize);
}

}  // namespace
