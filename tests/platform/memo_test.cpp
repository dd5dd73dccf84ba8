// The memo: its text as the record stores it, and a limit counted in stored characters that
// refuses typing and pasting whole, while a text set by code is shown whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "platform/memo.h"
#include "platform/widgets.h"

namespace {

// A line break is counted as stored, as a CR-LF pair: "\r\n", a lone "\n", a lone "\r" and a
// paragraph separator each count 2, while a no-break space counts 1.
TEST(StoredLength, ALineBreakCountsTwo) {
  EXPECT_EQ(platform::storedLength(QStringLiteral("abc")), 3);
  EXPECT_EQ(platform::storedLength(QStringLiteral("a\r\nb")), 4);
  EXPECT_EQ(platform::storedLength(QStringLiteral("a\nb")), 4);
  EXPECT_EQ(platform::storedLength(QStringLiteral("a\rb")), 4);
  EXPECT_EQ(platform::storedLength(QString(QChar::ParagraphSeparator)), 2);
  EXPECT_EQ(platform::storedLength(QStringLiteral("\u00A0")), 1);
}

// Each test gets a memo limited to 4000 stored characters, shown and focused so that key clicks
// reach it.
class MemoLimit : public ::testing::Test {
protected:
  MemoLimit() : memo(QStringLiteral("txtReferto")) {
    memo.setStoredLimit(4000);
    memo.show();
    memo.setFocus();
  }
  // Text set as code does, with the caret moved to the end so that typing and pasting append to
  // it.
  void setText(const QString& text) {
    platform::setControlText(&memo, text);
    memo.moveCursor(QTextCursor::End);
  }
  // The record's form of the text, where a typed or pasted line break appears as "\r\n".
  QString stored() const { return platform::controlText(&memo); }
  platform::Memo memo;
};

TEST_F(MemoLimit, ATextOf3999CharactersWithOneLineBreakFillsItExactly) {
  // 1999 + 2 + 1997 = 3998, so 'c' and 'd' reach exactly 4000.
  setText(QString(1999, QLatin1Char('a')) + QStringLiteral("\r\n") + QString(1997, QLatin1Char('b')));
  EXPECT_EQ(memo.storedLength(), 3998);
  QTest::keyClick(&memo, Qt::Key_C);
  QTest::keyClick(&memo, Qt::Key_D);
  EXPECT_EQ(memo.storedLength(), 4000);
  QTest::keyClick(&memo, Qt::Key_E);  // one more is refused
  EXPECT_EQ(memo.storedLength(), 4000);
  EXPECT_TRUE(stored().endsWith(QStringLiteral("bcd")));
}

TEST_F(MemoLimit, ALineBreakTypedAtOneCharacterFromTheLimitIsRefused) {
  setText(QString(3999, QLatin1Char('a')));
  // 3999 + 2 for the line break would be 4001, so the break is refused, while the single character
  // 'z' fits.
  QTest::keyClick(&memo, Qt::Key_Return);
  EXPECT_EQ(stored(), QString(3999, QLatin1Char('a')));
  QTest::keyClick(&memo, Qt::Key_Z);
  EXPECT_EQ(memo.storedLength(), 4000);
}

TEST_F(MemoLimit, APasteThatWouldPassTheLimitIsRefusedWholeAndOneThatFitsGoesIn) {
  setText(QString(3991, QLatin1Char('a')));
  // 3991 + 10 = 4001: the whole paste is refused, with no partial insert.
  QApplication::clipboard()->setText(QStringLiteral("0123456789"));  // 10: one too many
  memo.paste();
  EXPECT_EQ(memo.storedLength(), 3991);
  // 9 characters, but the "\n" counts 2.
  QApplication::clipboard()->setText(QStringLiteral("0123\n5678"));  // 10 stored
  memo.paste();
  EXPECT_EQ(memo.storedLength(), 3991);
  // 8 characters plus 1 more for the "\n" is 9, bringing the total to exactly 4000.
  QApplication::clipboard()->setText(QStringLiteral("012\n4567"));  // 9 stored: just fits
  memo.paste();
  EXPECT_EQ(stored(), QString(3991, QLatin1Char('a')) + QStringLiteral("012\r\n4567"));
}

TEST_F(MemoLimit, APasteOverASelectionCountsWhatItReplaces) {
  // The memo is full; replacing the last 5 characters with 5 new ones keeps it at 4000, so the
  // paste goes in.
  setText(QString(4000, QLatin1Char('a')));
  QTextCursor cursor = memo.textCursor();
  cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 5);
  memo.setTextCursor(cursor);
  QApplication::clipboard()->setText(QStringLiteral("12345"));
  memo.paste();
  EXPECT_EQ(stored(), QString(3995, QLatin1Char('a')) + QStringLiteral("12345"));
}

TEST_F(MemoLimit, ATextSetByCodeIsShownWhole) {
  // Text set by code over the limit is kept whole at 5000, and deleting from it is still allowed.
  setText(QString(5000, QLatin1Char('x')));
  EXPECT_EQ(memo.storedLength(), 5000);
  QTest::keyClick(&memo, Qt::Key_Backspace);  // deleting still works
  EXPECT_EQ(memo.storedLength(), 4999);
}

}  // namespace
