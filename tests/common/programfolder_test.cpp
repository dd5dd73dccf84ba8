/*
 * Checks that setProgramFolder stores the folder with exactly one trailing slash, whether or not
 * the caller gives one, and that inProgramFolder joins a file name onto it.
 */
#include "common/programfolder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class ProgramFolderTest : public testing::Test {
protected:
  // The folder is process-wide state, so it is cleared after each test.
  void TearDown() override { common::setProgramFolder(QString()); }
  QTemporaryDir dir_;
};

TEST_F(ProgramFolderTest, SetFolderEndsWithSlash) {
  ASSERT_TRUE(dir_.isValid());
  common::setProgramFolder(dir_.path());
  EXPECT_EQ(common::programFolder(), dir_.path() + QLatin1Char('/'));
  EXPECT_EQ(common::inProgramFolder(QStringLiteral("Velkaro.ini")), dir_.path() + QStringLiteral("/Velkaro.ini"));
}

TEST_F(ProgramFolderTest, TrailingSlashIsNotDoubled) {
  ASSERT_TRUE(dir_.isValid());
  common::setProgramFolder(dir_.path() + QStringLiteral("/"));
  EXPECT_EQ(common::programFolder(), dir_.path() + QLatin1Char('/'));
}

}  // namespace
