/*
 * Implements how resident windows show, close and paint, and the helpers that place windows and
 * paint the backdrop. showEvent runs FormShow only for shows the program asks for; closeEvent runs
 * FormClose and keeps the window open, with the error reported, if it throws. ReturnToMenuWindow
 * reopens the start-up window by name when it closes.
 */
#include "platform/windows.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <exception>

#include "platform/modal.h"
#include "platform/registry.h"

namespace platform {

ResidentWindow::ResidentWindow(Placement placement, QWidget* parent)
    : QWidget(parent, Qt::Window), placement_(placement) {}

void ResidentWindow::showResident() {
  if (placement_ == Placement::Maximised) {
    showMaximized();
  } else {
    centreOnScreen(this);
    show();
  }
  raise();
  activateWindow();
}

void ResidentWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous shows come from the window system, for example when a minimised window is
  // restored, so FormShow runs only when the program shows the window.
  if (!event->spontaneous()) FormShow();
}

void ResidentWindow::closeEvent(QCloseEvent* event) {
  try {
    FormClose();
    event->accept();
  } catch (const std::exception& e) {
    event->ignore();
    error(this, QString::fromUtf8(e.what()));
  }
}

void ResidentWindow::paintEvent(QPaintEvent* event) {
  if (gradient_) {
    QPainter painter(this);
    paintBackdrop(painter, rect());
  }
  QWidget::paintEvent(event);
}

void ReturnToMenuWindow::returnToMenu() { showStartupWindow(QStringLiteral("frmAvvio")); }

TransientModalDialog::TransientModalDialog(QWidget* owner) : QDialog(owner) {
  setModal(true);
}

void centreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // Before the window is shown its frame size is not used and size() is taken instead. A 400 by
  // 300 window on a 1920 by 1040 area moves to (759, 369), because the area's centre is (959,
  // 519).
  const QSize size = window->frameSize().isValid() && window->isVisible() ? window->frameSize() : window->size();
  window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void centreOnOwner(QWidget* window) {
  QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  if (!owner || !owner->isVisible()) {
    centreOnScreen(window);
    return;
  }
  const QRect frame = owner->frameGeometry();
  // The window is centred on the owner's outer frame; an owner that is missing or hidden leads to
  // centring on the screen instead.
  window->move(frame.center() - QPoint(window->width() / 2, window->height() / 2));
}

void paintBackdrop(QPainter& painter, const QRect& rect) {
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0.0, QColor(0x46, 0x82, 0xB4));  // steel blue
  gradient.setColorAt(1.0, Qt::white);
  painter.fillRect(rect, gradient);
}

}  // namespace platform
