#pragma once
// A memo: a multi-line text control whose text is stored as typed, line breaks as CR LF.
// Its limit is counted as the record will store it (a line break counts two), and what the
// user types, pastes or drops is refused whole when it would pass the limit, so the save
// never cuts a text the screen still shows whole. Every other edit of the text (the context
// menu, a screen reader or dictation tool inserting or replacing text through the
// accessibility interface) is held to the limit too: one that would pass it is undone at
// once, before it is ever painted. A text set as a whole (setPlainText, a loaded record) is
// shown whole, however long; the save refuses it when the record cannot hold it.

#include <QPlainTextEdit>

namespace platform {

class Memo : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit Memo(const QString& objectName, QWidget* parent = nullptr);

  // The most characters the record stores, a line break counting two; 0: no limit.
  void setStoredLimit(int limit) { limit_ = limit; }
  int storedLimit() const { return limit_; }
  // The length of the text as the record stores it.
  int storedLength() const;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

private:
  // Whether `inserted`, put in place of the selection, keeps the text within the limit.
  bool fits(const QString& inserted) const;
  // After each change of the text: an edit that makes it longer than both the limit and the
  // text before is put back as it was.
  void holdLimit();

  int limit_ = 0;
  QString shown_;  // the text after the last change let through, in the document's form
  bool restoring_ = false;
};

// The stored length of a text: each line break (CR LF, a lone CR or LF, or a paragraph
// separator) counts two, every other character one.
int storedLength(const QString& text);

}  // namespace platform
