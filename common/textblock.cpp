#include "common/textblock.h"

#include <QtGlobal>

namespace common {

TextBlock::TextBlock(qsizetype characters, qsizetype texts) {
  if (characters <= 0) return;
  // One more character per text for its terminating zero.
  auto [header, data] = QTypedArrayData<char16_t>::allocate(characters + texts);
  Q_CHECK_PTR(data);
  header_ = header;
  next_ = reinterpret_cast<QChar*>(data);
  end_ = next_ + characters + texts;
}

TextBlock::~TextBlock() {
  // The block holds one reference per text handed out; the one it was allocated with goes here.
  if (header_ && !header_->deref()) QTypedArrayData<char16_t>::deallocate(header_);
}

QString TextBlock::take(QChar* end) {
  const qsizetype size = end - next_;
  if (size <= 0) return QString();
  Q_ASSERT(end < end_);
  *end = QChar(u'\0');
  header_->ref();
  QString text(QString::DataPointer(static_cast<QTypedArrayData<char16_t>*>(header_),
                                    reinterpret_cast<char16_t*>(next_), size));
  next_ = end + 1;
  return text;
}

}  // namespace common
