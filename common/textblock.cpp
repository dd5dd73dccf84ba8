#include "common/textblock.h"

#include <QtGlobal>

namespace common {

TextBlock::TextBlock(qsizetype characters, qsizetype texts) {
  if (characters <= 0) return;
  // One more character per text for its terminating zero.
  auto [header, data] = QTypedArrayData<char16_t>::allocate(characters + texts);
  Q_CHECK_PTR(data);
  header_ = header;
  // One reference for each text the block may hand out and one for the block itself, set
  // while no other thread can see the block: handing a text out then takes no atomic
  // operation, and the block gives back, once, what it did not hand out.
  header_->ref_.storeRelaxed(int(texts) + 1);
  unused_ = texts;
  next_ = reinterpret_cast<QChar*>(data);
  end_ = next_ + characters + texts;
}

TextBlock::~TextBlock() {
  if (header_ && header_->ref_.fetchAndSubOrdered(int(unused_) + 1) == int(unused_) + 1)
    QTypedArrayData<char16_t>::deallocate(header_);
}

}  // namespace common
