#pragma once
// Input conventions shared by every window, applied from a window's tables rather than
// repeated per control.

#include <QFrame>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace platform {

// True for both Enter keys (main keyboard and keypad).
bool isEnterKey(int key);

// A field standing on its highlight rectangle: the rectangle (named `eff...`) is shown
// while the field has the focus and hidden when it leaves.
class HighlightField : public QWidget {
  Q_OBJECT
public:
  HighlightField(QWidget* field, const QString& highlightName, QWidget* parent = nullptr);
  QWidget* field() const { return field_; }
  QFrame* highlight() const { return highlight_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* field_;
  QFrame* highlight_;
};

// Enter in a field moves the focus to the next one of a fixed order (the last to the first
// when `cyclic`, otherwise Enter in the last does nothing). Enter never does anything else.
class EnterChain : public QObject {
  Q_OBJECT
public:
  EnterChain(QList<QWidget*> order, bool cyclic, QObject* parent);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QList<QPointer<QWidget>> order_;
  bool cyclic_;
};

// Calls `handler(key)` for every key pressed in `widget` before the widget sees it; the key
// is swallowed when the handler returns true. The handler is the window's ...KeyDown.
void onKeyDown(QWidget* widget, std::function<bool(int key)> handler);

// Calls `handler()` for every key released in `widget` (the window's ...KeyUp).
void onKeyUp(QWidget* widget, std::function<void()> handler);

}  // namespace platform
