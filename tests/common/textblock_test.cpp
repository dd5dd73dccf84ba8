#include "common/textblock.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

namespace {

// Copies `text` to where the block's next text goes and takes it.
QString put(common::TextBlock& block, const QString& text) {
  QChar* out = block.next();
  std::copy(text.cbegin(), text.cend(), out);
  return block.take(out + text.size());
}

TEST(TextBlock, TextsReadBackEachEndedByZero) {
  const QStringList wanted = {QStringLiteral("12"), QStringLiteral("Rossi Mario"), QStringLiteral("però è già"),
                              QStringLiteral("€")};
  QStringList texts;
  {
    common::TextBlock block(2 + 11 + 10 + 1, wanted.size());
    for (const QString& w : wanted) texts << put(block, w);
  }
  EXPECT_EQ(texts, wanted);
  for (const QString& t : texts) {
    EXPECT_FALSE(t.isNull());
    EXPECT_EQ(t.utf16()[t.size()], 0) << qPrintable(t);
  }
}

TEST(TextBlock, NothingWrittenIsTheNullTextAndTakesNoRoom) {
  common::TextBlock block(3, 2);
  const QString empty = block.take(block.next());
  EXPECT_TRUE(empty.isNull());
  const QString abc = put(block, QStringLiteral("abc"));
  EXPECT_EQ(abc, QStringLiteral("abc"));

  common::TextBlock none(0, 1);
  EXPECT_TRUE(none.take(none.next()).isNull());
}

TEST(TextBlock, WritingToOneTextLeavesTheOthers) {
  QString first, second, third;
  {
    common::TextBlock block(9, 3);
    first = put(block, QStringLiteral("uno"));
    second = put(block, QStringLiteral("due"));
    third = put(block, QStringLiteral("tre"));
  }
  first += QStringLiteral(" e mezzo");
  second[0] = QLatin1Char('D');
  EXPECT_EQ(first, QStringLiteral("uno e mezzo"));
  EXPECT_EQ(second, QStringLiteral("Due"));
  EXPECT_EQ(third, QStringLiteral("tre"));
}

TEST(TextBlock, TextsOutliveTheBlockAndEachOther) {
  QStringList texts;
  {
    common::TextBlock block(6, 3);
    texts << put(block, QStringLiteral("ab")) << put(block, QStringLiteral("cd")) << put(block, QStringLiteral("ef"));
  }
  const QString copy = texts[1];
  texts.clear();
  EXPECT_EQ(copy, QStringLiteral("cd"));
  QString last = copy;
  last.append(QStringLiteral("ghijklmnopqrstuvwxyz"));  // shared with `copy`: copies itself first
  EXPECT_EQ(copy, QStringLiteral("cd"));
  EXPECT_EQ(last, QStringLiteral("cdghijklmnopqrstuvwxyz"));
}

TEST(TextBlock, TheLastTextLeftGrowsOverTheOthersRoom) {
  QString only;
  {
    common::TextBlock block(6, 3);
    QStringList texts;
    texts << put(block, QStringLiteral("ab")) << put(block, QStringLiteral("cd")) << put(block, QStringLiteral("ef"));
    only = texts[0];
  }
  only.append(QStringLiteral("xyz"));
  only.append(QStringLiteral(" and then some more than the block held"));
  EXPECT_EQ(only, QStringLiteral("abxyz and then some more than the block held"));
}

}  // namespace
