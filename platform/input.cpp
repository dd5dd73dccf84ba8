#include "platform/input.h"

#include <QEvent>
#include <QKeyEvent>

namespace platform {

namespace {
constexpr int kHighlightMargin = 3;

class KeyHook : public QObject {
public:
  KeyHook(QObject* parent, QEvent::Type type, std::function<bool(int)> handler)
      : QObject(parent), type_(type), handler_(std::move(handler)) {}

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != type_) return false;
    return handler_(static_cast<QKeyEvent*>(event)->key());
  }

private:
  QEvent::Type type_;
  std::function<bool(int)> handler_;
};
}  // namespace

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

HighlightField::HighlightField(QWidget* field, const QString& highlightName, QWidget* parent)
    : QWidget(parent), field_(field), highlight_(new QFrame(this)) {
  highlight_->setObjectName(highlightName);
  highlight_->setAutoFillBackground(true);
  QPalette p = highlight_->palette();
  p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x00));
  highlight_->setPalette(p);
  highlight_->setVisible(false);
  field_->setParent(this);
  field_->installEventFilter(this);
  setFocusProxy(field_);
}

QSize HighlightField::sizeHint() const {
  return field_->sizeHint() + QSize(2 * kHighlightMargin, 2 * kHighlightMargin);
}

QSize HighlightField::minimumSizeHint() const {
  return field_->minimumSizeHint() + QSize(2 * kHighlightMargin, 2 * kHighlightMargin);
}

void HighlightField::resizeEvent(QResizeEvent*) {
  highlight_->setGeometry(rect());
  field_->setGeometry(rect().adjusted(kHighlightMargin, kHighlightMargin, -kHighlightMargin, -kHighlightMargin));
}

bool HighlightField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_) {
    if (event->type() == QEvent::FocusIn) highlight_->setVisible(true);
    if (event->type() == QEvent::FocusOut) highlight_->setVisible(false);
  }
  return false;
}

EnterChain::EnterChain(QList<QWidget*> order, bool cyclic, QObject* parent) : QObject(parent), cyclic_(cyclic) {
  for (QWidget* w : order) {
    order_.append(w);
    w->installEventFilter(this);
  }
}

bool EnterChain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !isEnterKey(static_cast<QKeyEvent*>(event)->key())) return false;
  for (int i = 0; i < order_.size(); ++i) {
    if (order_[i] != watched) continue;
    int next = i + 1;
    if (next == order_.size()) {
      if (!cyclic_) return true;
      next = 0;
    }
    if (order_[next]) order_[next]->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return false;
}

void onKeyDown(QWidget* widget, std::function<bool(int)> handler) {
  widget->installEventFilter(new KeyHook(widget, QEvent::KeyPress, std::move(handler)));
}

void onKeyUp(QWidget* widget, std::function<void()> handler) {
  widget->installEventFilter(new KeyHook(widget, QEvent::KeyRelease, [h = std::move(handler)](int) {
    h();
    return false;
  }));
}

}  // namespace platform
