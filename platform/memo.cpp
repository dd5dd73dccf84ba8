#include "platform/memo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

namespace platform {

int storedLength(const QString& text) {
  int length = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
      length += 2;
      ++i;
    } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::ParagraphSeparator ||
               c == QChar::LineSeparator) {
      length += 2;
    } else {
      ++length;
    }
  }
  return length;
}

Memo::Memo(const QString& objectName, QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(objectName);
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, &Memo::holdLimit);
}

void Memo::holdLimit() {
  const QString now = document()->toRawText();
  // A text set as a whole replaces the document with its undo stack switched off; an edit
  // through a cursor (typing, the context menu, the accessibility interface) is recorded.
  const bool edit = document()->isUndoRedoEnabled() && !restoring_;
  if (!edit || limit_ <= 0) {
    shown_ = now;
    return;
  }
  const int length = storedLength();
  if (length <= limit_ || length <= platform::storedLength(shown_)) {
    shown_ = now;
    return;
  }
  // The part the edit changed: what lies between the text's common start and common end.
  const QString& before = shown_;
  qsizetype head = 0;
  while (head < before.size() && head < now.size() && before[head] == now[head]) ++head;
  qsizetype tail = 0;
  while (tail < before.size() - head && tail < now.size() - head &&
         before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
    ++tail;
  restoring_ = true;
  QTextCursor cursor(document());
  cursor.setPosition(int(head));
  cursor.setPosition(int(now.size() - tail), QTextCursor::KeepAnchor);
  cursor.insertText(before.mid(head, before.size() - head - tail));
  restoring_ = false;
  shown_ = document()->toRawText();
}

int Memo::storedLength() const {
  // Each block is its text; between two blocks a line break of two characters.
  const QTextDocument* doc = document();
  return doc->characterCount() - 1 + (doc->blockCount() - 1);
}

bool Memo::fits(const QString& inserted) const {
  if (limit_ <= 0) return true;
  const QString selected = textCursor().selectedText();  // line breaks as paragraph separators
  return storedLength() - platform::storedLength(selected) + platform::storedLength(inserted) <= limit_;
}

void Memo::keyPressEvent(QKeyEvent* event) {
  QString inserted;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    inserted = QStringLiteral("\n");
  else if (!event->text().isEmpty() && event->text().at(0).isPrint())
    inserted = event->text();
  if (!inserted.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !fits(inserted)) {
    event->accept();  // refused whole, as an edit at its maximum length does
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void Memo::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty() && !fits(event->commitString())) {
    event->accept();
    return;
  }
  QPlainTextEdit::inputMethodEvent(event);
}

void Memo::insertFromMimeData(const QMimeData* source) {
  if (source && source->hasText() && !fits(source->text())) return;
  QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace platform
