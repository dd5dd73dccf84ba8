#pragma once
// Texts made in one allocation. A grid row of twenty values built one text at a time costs
// twenty allocations and twenty frees; a TextBlock gives the row's texts one block of memory
// and cuts them from it. Each text it hands out is an ordinary QString sharing the block, as
// copies of one QString share theirs: the block is freed with the last of them, and a text
// that is written to (or resized) while others still share the block first copies itself
// away. Each text is followed by a terminating zero in the block, as every QString is.

#include <QString>

namespace common {

class TextBlock {
public:
  // Room for `texts` texts of `characters` characters in all.
  TextBlock(qsizetype characters, qsizetype texts);
  ~TextBlock();  // frees the block when no text was handed out
  TextBlock(const TextBlock&) = delete;
  TextBlock& operator=(const TextBlock&) = delete;

  // Where the next text's characters go.
  QChar* next() const { return next_; }

  // The text written from next() to `end`, which becomes the next text's start: a null text
  // when nothing was written (no room is taken), else one sharing the block. Never more
  // characters or texts than the block was made for.
  QString take(QChar* end) {
    const qsizetype size = end - next_;
    if (size <= 0) return QString();
    Q_ASSERT(end < end_ && unused_ > 0);
    *end = QChar(u'\0');
    --unused_;
    QString text(QString::DataPointer(static_cast<QTypedArrayData<char16_t>*>(header_),
                                      reinterpret_cast<char16_t*>(next_), size));
    next_ = end + 1;
    return text;
  }

private:
  QArrayData* header_ = nullptr;
  QChar* next_ = nullptr;
  QChar* end_ = nullptr;  // past the block's last character
  qsizetype unused_ = 0;  // references held for texts not handed out yet
};

}  // namespace common
