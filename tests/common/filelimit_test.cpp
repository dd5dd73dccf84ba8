// A file-size limit (a quota, `ulimit -f`) does not end the program: after the set-up the
// program runs at start, a write past the limit fails like any other, the archive keeps only
// whole records, every earlier one byte for byte, and the settings file stays the old one.
// Each case runs in a child process with the limit set.
#include <gtest/gtest.h>

#include "common/inifile.h"
#include "common/programfolder.h"
#include "common/recordarchive.h"
#include "platform/application.h"
#include "tests/support/filelimit.h"
#include "tests/support/files.h"

#include <QDir>
#include <QTemporaryDir>

#include <csignal>

namespace {

using testing_support::getFile;
using testing_support::limitFileSize;
using testing_support::putFile;
using testing_support::runInChild;
using testing_support::sameBytes;

constexpr int kCard = 46020;  // a patient card

// A card whose bytes differ from any other's.
QByteArray card(int n) {
  QByteArray bytes(kCard, Qt::Uninitialized);
  for (int i = 0; i < kCard; ++i) bytes[i] = char((i * 7 + n * 31) % 251);
  return bytes;
}

const QString kArchiveMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.\n\r\n\r"
    "Il disco è pieno: liberare spazio sul disco e ripetere l'operazione.");

class FileSizeLimit : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    common::setProgramFolder(dir_.path());
  }
  void TearDown() override { common::setProgramFolder(QString()); }

  QString archivePath() const { return dir_.filePath(QStringLiteral("Pazienti.pro")); }
  QStringList entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  // Runs `write` on the archive in a child process prepared as the program prepares itself,
  // under the limit: 0 when it failed for lack of space with the full-disk message.
  static int archiveWriteInChild(const QString& path, rlim_t limit, const std::function<void(common::RecordArchive&)>& write) {
    return runInChild([&] {
      platform::prepareFramework();
      if (!limitFileSize(limit)) return 3;
      try {
        common::RecordArchive archive(path, kCard);
        write(archive);
        return 1;
      } catch (const common::ArchiveError& e) {
        if (!e.lackOfSpace()) return 4;
        return common::archiveErrorMessage(e) == kArchiveMessage ? 0 : 5;
      }
    });
  }

  QTemporaryDir dir_;
};

const char* const kCodes = "1: reported as done, 3: no limit, 4: not a lack of space, 5: another message, -25: SIGXFSZ";

// The third card of a full archive only partly fits: the file is cut back to the two cards.
TEST_F(FileSizeLimit, AnAppendFailsAndLeavesTheArchiveAsItWas) {
  putFile(archivePath(), card(1) + card(2));
  const int code = archiveWriteInChild(archivePath(), 2 * kCard + 23010,
                                       [](common::RecordArchive& archive) { archive.append(card(3)); });
  EXPECT_EQ(code, 0) << kCodes;
  EXPECT_TRUE(sameBytes(getFile(archivePath()), card(1) + card(2)));
}

// An update in place that crosses the limit: the file keeps its length and the card its old bytes.
TEST_F(FileSizeLimit, AnUpdateFailsAndLeavesTheArchiveAsItWas) {
  const struct {
    qint64 index;
    rlim_t limit;
  } cases[] = {{2, 2 * kCard + 23010}, {1, kCard + 100}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const QByteArray before = card(1) + card(2) + card(3);
    putFile(archivePath(), before);
    const int code = archiveWriteInChild(archivePath(), c.limit,
                                         [&](common::RecordArchive& archive) { archive.write(c.index, card(9)); });
    EXPECT_EQ(code, 0) << kCodes;
    EXPECT_TRUE(sameBytes(getFile(archivePath()), before));
  }
}

TEST_F(FileSizeLimit, ASettingsWriteFailsAndLeavesTheOldFile) {
  const QByteArray before("; impostazioni\r\n[Numerazione Fatture]\r\nInizio=11\r\n");
  putFile(common::settingsPath(), before);
  const int code = runInChild([] {
    platform::prepareFramework();
    if (!limitFileSize(48)) return 3;
    try {
      common::IniFile(common::settingsPath())
          .writeStrings(QStringLiteral("Numerazione Fatture"),
                        {{QStringLiteral("Inizio"), QStringLiteral("250")},
                         {QStringLiteral("Indicazione Anno Solare"), QStringLiteral("Sì")}});
      return 1;
    } catch (const common::IniError& e) {
      return e.lackOfSpace() ? 0 : 4;
    }
  });
  EXPECT_EQ(code, 0) << kCodes;
  EXPECT_EQ(getFile(common::settingsPath()), before);
  EXPECT_EQ(entries(), (QStringList{QStringLiteral("Velkaro.ini")}));
}

// Without the program's set-up the same append ends the process: what the cases above guard.
TEST_F(FileSizeLimit, WithoutTheSetUpTheSignalEndsTheProcess) {
  putFile(archivePath(), card(1) + card(2));
  const int code = runInChild([&] {
    std::signal(SIGXFSZ, SIG_DFL);
    if (!limitFileSize(2 * kCard + 23010)) return 3;
    common::RecordArchive archive(archivePath(), kCard);
    archive.append(card(3));
    return 1;
  });
  EXPECT_EQ(code, -SIGXFSZ);
}

}  // namespace
