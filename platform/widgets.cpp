#include "platform/widgets.h"

#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

#include "common/programfolder.h"

namespace platform {

QFont font(const QString& family, int pixelSize, bool bold) {
  QFont f(family);
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

QString picturePath(const QString& file) { return common::inProgramFolder(QStringLiteral("Immagini/") + file); }

PictureArt::PictureArt(QString file) : file_(std::move(file)) {}
PictureArt::~PictureArt() = default;

void PictureArt::paint(QPainter& painter, const QRect& rect, const QString& fallbackText) {
  if (!tried_) {
    tried_ = true;
    const QString path = picturePath(file_);
    if (QFileInfo::exists(path)) {
      renderer_ = std::make_unique<QSvgRenderer>(path);
      if (!renderer_->isValid()) renderer_.reset();
    }
  }
  if (renderer_) {
    renderer_->render(&painter, QRectF(rect));
    return;
  }
  painter.save();
  painter.setPen(QColor(0x46, 0x82, 0xB4));
  painter.setBrush(QColor(0xF0, 0xF5, 0xFA));
  painter.drawRoundedRect(rect.adjusted(1, 1, -2, -2), 6, 6);
  painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, fallbackText);
  painter.restore();
}

Picture::Picture(const QString& objectName, const QString& file, QSize size, QWidget* parent)
    : QWidget(parent), size_(size), art_(file) {
  setObjectName(objectName);
  setFixedSize(size);
}

void Picture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  art_.paint(painter, rect(), accessibleName());
}

PictureButton::PictureButton(const QString& objectName, const QString& file, QSize size,
                             const QString& accessibleName, QWidget* parent)
    : QAbstractButton(parent), size_(size), art_(file) {
  setObjectName(objectName);
  setAccessibleName(accessibleName);
  setToolTip(accessibleName);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setFixedSize(size);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  art_.paint(painter, rect(), accessibleName());
  if (hasFocus()) {
    painter.setPen(QPen(QColor(0x46, 0x82, 0xB4), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

LinkLabel::LinkLabel(const QString& objectName, const QString& text, QWidget* parent) : QLabel(text, parent) {
  setObjectName(objectName);
  setAccessibleName(text);
  QFont f = platform::font(QStringLiteral("Tahoma"), 14);
  f.setUnderline(true);
  setFont(f);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setTextColour(normalColour());
}

void LinkLabel::bindIcon(QWidget* icon) {
  icon->installEventFilter(this);
  icon->setCursor(Qt::PointingHandCursor);
  if (icon->accessibleName().isEmpty()) icon->setAccessibleName(text());
}

QColor LinkLabel::textColour() const { return palette().color(QPalette::WindowText); }

void LinkLabel::setTextColour(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, colour);
  setPalette(p);
}

void LinkLabel::press() {
  pressed_ = true;
  setTextColour(pressedColour());
}

void LinkLabel::release() { setTextColour(normalColour()); }

void LinkLabel::click() {
  setTextColour(normalColour());
  emit activated();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) press();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool wasPressed = pressed_;
  pressed_ = false;
  release();
  if (wasPressed && rect().contains(event->position().toPoint())) click();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
    click();
    return;
  }
  QLabel::keyPressEvent(event);
}

bool LinkLabel::eventFilter(QObject* watched, QEvent* event) {
  auto* icon = qobject_cast<QWidget*>(watched);
  if (!icon) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) press();
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return true;
    const bool wasPressed = pressed_;
    pressed_ = false;
    release();
    if (wasPressed && icon->rect().contains(mouse->position().toPoint())) click();
    return true;
  }
  return false;
}

QLabel* labelFor(QWidget* field, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(field);
  QString name = text.trimmed();
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  field->setAccessibleName(name);
  return label;
}

QPushButton* button(const QString& objectName, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(objectName);
  b->setAccessibleName(caption);
  b->setAutoDefault(false);
  return b;
}

QLabel* stateLabel(const QString& objectName, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  label->setVisible(false);
  return label;
}

}  // namespace platform
