#pragma once
// Texts made a few allocations at a time. A grid of 10,000 rows of twenty values built one
// text at a time costs 200,000 allocations and as many frees; TextBlocks cuts the texts from
// blocks of memory of some tens of kilobytes, one after the other. Each text it hands out is
// an ordinary QString sharing its block, as copies of one QString share theirs: a block is
// freed with the last text cut from it, and a text that is written to (or resized) while
// others still share its block first copies itself away. Each text is followed by a
// terminating zero in the block, as every QString is. A block stays whole in memory while
// any text cut from it is kept: meant for texts that are kept, and let go, together.

#include <QString>

namespace common {

class TextBlocks {
public:
  // Blocks of at least `blockCharacters` characters.
  explicit TextBlocks(qsizetype blockCharacters = 16384) : blockCharacters_(blockCharacters) {}
  ~TextBlocks() { close(); }
  TextBlocks(const TextBlocks&) = delete;
  TextBlocks& operator=(const TextBlocks&) = delete;

  // Makes room for `texts` more texts of `characters` characters in all: in the current
  // block, or in a new one (of a single such run when it is larger than a block).
  void reserve(qsizetype characters, qsizetype texts) {
    if (characters > 0 && characters + texts > qsizetype(end_ - next_)) open(characters + texts);
  }

  // Where the next text's characters go.
  QChar* next() const { return next_; }

  // The text written from next() to `end`, which becomes the next text's start: a null text
  // when nothing was written (no room is taken), else one sharing the block. Never more than
  // the room reserved.
  QString take(QChar* end) {
    const qsizetype size = end - next_;
    if (size <= 0) return QString();
    Q_ASSERT(end < end_ && handedOut_ < kHeld);
    *end = QChar(u'\0');
    ++handedOut_;
    QString text(QString::DataPointer(static_cast<QTypedArrayData<char16_t>*>(block_),
                                      reinterpret_cast<char16_t*>(next_), size));
    next_ = end + 1;
    return text;
  }

private:
  // A new block holds this many references, set while no other thread can see it: handing a
  // text out then takes no atomic operation, and closing the block gives back, once, those
  // it did not hand out. A text let go before then takes back only its own.
  static constexpr int kHeld = 1 << 30;

  void open(qsizetype room);
  void close();

  qsizetype blockCharacters_;
  QArrayData* block_ = nullptr;
  QChar* next_ = nullptr;
  QChar* end_ = nullptr;  // past the block's last character
  int handedOut_ = 0;
};

}  // namespace common
