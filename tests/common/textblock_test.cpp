/*
 * Tests for TextBlocks, which hands out QStrings written straight into shared character blocks. A
 * caller reserves room, writes characters from next(), and passes the end pointer to take(), which
 * yields a zero-terminated QString. Texts that do not fit the current block run on into new ones.
 * The taken texts must outlive the blocks and each other, and writing to one must leave the others
 * unchanged.
 */
#include "common/textblock.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

namespace {

// Copies `text` to where the next text goes and takes it.
QString put(common::TextBlocks& blocks, const QString& text) {
  // Room is reserved before next() is called, so the pointer it returns can hold the whole text.
  blocks.reserve(text.size(), 1);
  QChar* out = blocks.next();
  std::copy(text.cbegin(), text.cend(), out);
  // take() is given the end of what was written. The next text then starts after this one's room.
  return blocks.take(out + text.size());
}

TEST(TextBlocks, TextsReadBackEachEndedByZero) {
  const QStringList wanted = {QStringLiteral("12"), QStringLiteral("Rossi Mario"), QStringLiteral("però è già"),
                              QStringLiteral("€")};
  QStringList texts;
  {
    common::TextBlocks blocks;
    for (const QString& w : wanted) texts << put(blocks, w);
  }
  EXPECT_EQ(texts, wanted);
  for (const QString& t : texts) {
    EXPECT_FALSE(t.isNull());
    // The character past the end must be zero, so each text ends in its terminator inside the
    // block.
    EXPECT_EQ(t.utf16()[t.size()], 0) << qPrintable(t);
  }
}

TEST(TextBlocks, TextsRunOnIntoNewBlocks) {
  // Blocks of 8 characters: 3 + 1 and 2 + 1 fit in the first, 5 + 1 does not, 20 + 1 is a
  // block of its own.
  const QStringList wanted = {QStringLiteral("uno"), QStringLiteral("di"), QStringLiteral("cinque"),
                              QStringLiteral("una riga di venti ch"), QStringLiteral("fine")};
  QStringList texts;
  {
    // Blocks of 8 characters, so the longer texts force new blocks.
    common::TextBlocks blocks(8);
    for (const QString& w : wanted) texts << put(blocks, w);
    // One more text after the 20-character one checks that filling resumes after an oversized
    // text.
    texts << put(blocks, QStringLiteral("ancora"));
  }
  EXPECT_EQ(texts.mid(0, 5), wanted);
  EXPECT_EQ(texts.last(), QStringLiteral("ancora"));
  for (const QString& t : texts) EXPECT_EQ(t.utf16()[t.size()], 0) << qPrintable(t);
}

TEST(TextBlocks, NothingWrittenIsTheNullTextAndTakesNoRoom) {
  common::TextBlocks blocks(3);
  // Here the block size equals the reserved text length.
  blocks.reserve(3, 2);
  // Taking at the pointer next() gave, with nothing written, yields a null QString.
  const QString empty = blocks.take(blocks.next());
  EXPECT_TRUE(empty.isNull());
  QChar* out = blocks.next();
  for (char c : {'a', 'b', 'c'}) *out++ = QLatin1Char(c);
  // The three characters are taken after the empty take, so they confirm that the empty take used
  // up none of the room.
  EXPECT_EQ(blocks.take(out), QStringLiteral("abc"));

  // A default block set with room reserved for zero characters still gives a null text.
  common::TextBlocks none;
  none.reserve(0, 1);
  EXPECT_TRUE(none.take(none.next()).isNull());
}

TEST(TextBlocks, WritingToOneTextLeavesTheOthers) {
  QString first, second, third;
  {
    common::TextBlocks blocks;
    first = put(blocks, QStringLiteral("uno"));
    second = put(blocks, QStringLiteral("due"));
    third = put(blocks, QStringLiteral("tre"));
    // first grows while the other texts sit after it in the same block, and they must keep their
    // contents.
    first += QStringLiteral(" e mezzo");  // while the block is still being filled
    EXPECT_EQ(put(blocks, QStringLiteral("quattro")), QStringLiteral("quattro"));
  }
  // The write happens after the blocks are gone.
  second[0] = QLatin1Char('D');
  EXPECT_EQ(first, QStringLiteral("uno e mezzo"));
  EXPECT_EQ(second, QStringLiteral("Due"));
  EXPECT_EQ(third, QStringLiteral("tre"));
}

TEST(TextBlocks, TextsOutliveTheBlocksAndEachOther) {
  QStringList texts;
  {
    common::TextBlocks blocks(4);
    texts << put(blocks, QStringLiteral("ab")) << put(blocks, QStringLiteral("cd")) << put(blocks, QStringLiteral("ef"));
    // This text is released before its block closes.
    texts.removeFirst();  // let go while its block is still open
  }
  const QString copy = texts[0];
  texts.clear();
  EXPECT_EQ(copy, QStringLiteral("cd"));
  QString last = copy;
  // last shares its data with copy, so appending must leave copy as it was.
  last.append(QStringLiteral("ghijklmnopqrstuvwxyz"));  // shared with `copy`: copies itself first
  EXPECT_EQ(copy, QStringLiteral("cd"));
  EXPECT_EQ(last, QStringLiteral("cdghijklmnopqrstuvwxyz"));
}

// Only the first of the three texts is kept past the blocks, and it is then grown well beyond the
// block's room.
TEST(TextBlocks, TheLastTextLeftGrowsOverTheOthersRoom) {
  QString only;
  {
    common::TextBlocks blocks;
    QStringList texts;
    texts << put(blocks, QStringLiteral("ab")) << put(blocks, QStringLiteral("cd")) << put(blocks, QStringLiteral("ef"));
    only = texts[0];
  }
  only.append(QStringLiteral("xyz"));
  only.append(QStringLiteral(" and then some more than the block held"));
  EXPECT_EQ(only, QStringLiteral("abxyz and then some more than the block held"));
}

}  // namespace
