#pragma once
// The two window lifetimes.
//
// A resident window is created once at start-up and only shown and hidden; while hidden it
// keeps what its controls hold. A transient window is created per use with its caller as
// owner, filled, shown modally through the modal seam and freed when it returns
// (platform::runTransient).

#include <QDialog>
#include <QWidget>

class QPainter;

namespace platform {

class ResidentWindow : public QWidget {
  Q_OBJECT
public:
  enum class Placement { Maximised, Centred };
  explicit ResidentWindow(Placement placement = Placement::Maximised, QWidget* parent = nullptr);

  Placement placement() const { return placement_; }

  // Shows the window as its placement wants: maximised, or at its size centred on the screen.
  void showResident();

protected:
  // The window's own show and close handlers. A close handler that throws is reported in
  // the error box and the window stays open.
  virtual void FormShow() {}
  virtual void FormClose() {}

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  // Paints the background as a vertical gradient from steel blue to white.
  void setGradientBackground(bool on) { gradient_ = on; update(); }

private:
  Placement placement_;
  bool gradient_ = false;
};

// A resident window reached from the picture menu: closing it shows the menu again.
class ReturnToMenuWindow : public ResidentWindow {
  Q_OBJECT
public:
  using ResidentWindow::ResidentWindow;

protected:
  void FormClose() override { returnToMenu(); }
  static void returnToMenu();
};

class TransientModalDialog : public QDialog {
  Q_OBJECT
public:
  explicit TransientModalDialog(QWidget* owner = nullptr);
};

// Centres a top-level window on the screen (or on its owner) at its current size.
void centreOnScreen(QWidget* window);
void centreOnOwner(QWidget* window);

// Paints a vertical steel-blue-to-white gradient over `rect`.
void paintBackdrop(QPainter& painter, const QRect& rect);

}  // namespace platform
