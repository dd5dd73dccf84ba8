#include "platform/dialogparts.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QValidator>

#include "platform/input.h"

namespace platform {

FixedDialog::FixedDialog(QWidget* owner, const QString& caption, QSize clientSize, Placement placement)
    : TransientModalDialog(owner), placement_(placement) {
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(clientSize);
}

void FixedDialog::showEvent(QShowEvent* event) {
  if (placement_ == Placement::Owner)
    centreOnOwner(this);
  else
    centreOnScreen(this);
  TransientModalDialog::showEvent(event);
}

void FixedDialog::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paintBackdrop(painter, rect());
  TransientModalDialog::paintEvent(event);
}

namespace {

// The line edit validates every change; a change made by code has no undo history (setting
// a text clears it), while typing, pasting and dropping add to it. Only the latter are held
// to the limit, and only when they would lengthen the text beyond it.
class TypingLimit : public QValidator {
public:
  TypingLimit(QLineEdit* edit, int limit) : QValidator(edit), edit_(edit), limit_(limit), accepted_(edit->text().size()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text.size(); });
  }

  State validate(QString& input, int&) const override {
    const bool typed = edit_->isUndoAvailable();
    return typed && input.size() > limit_ && input.size() > accepted_ ? Invalid : Acceptable;
  }

private:
  QLineEdit* edit_;
  int limit_;
  qsizetype accepted_;
};

}  // namespace

void limitTyping(QLineEdit* edit, int limit) { edit->setValidator(new TypingLimit(edit, limit)); }

void pressOnEnter(QPushButton* button) {
  button->setAutoDefault(false);
  button->setDefault(false);
  onKeyDown(button, [button](int key) {
    if (!isEnterKey(key)) return false;
    button->click();
    return true;
  });
}

}  // namespace platform
