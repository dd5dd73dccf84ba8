/*
 * Builds the small widgets the windows are made of, and moves record text between controls and
 * stored strings. PictureArt loads an SVG on its first paint and is shared by Picture,
 * PictureButton and PicturePushButton, which differ only in their base class. LinkLabel turns
 * mouse and key input into colour changes and an activated() signal; the input can come from the
 * label itself or from a bound icon through its event filter. announceValue installs an
 * accessibility factory once, so that chosen labels are read as name and value. controlText and
 * setControlText convert control contents to and from record text, and setControlText holds a
 * ProgramWrite so change handlers can tell the program's writes from the user's edits.
 */
#include "platform/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLinearGradient>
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

// Only joins the file name under the "Immagini" subfolder; whether the file exists is checked in
// PictureArt::paint.
QString picturePath(const QString& file) { return common::inProgramFolder(QStringLiteral("Immagini/") + file); }

PictureArt::PictureArt(QString file) : file_(std::move(file)) {}
PictureArt::~PictureArt() = default;

// Only the first call looks for and parses the file. Later calls reuse the renderer or, if loading
// failed, go straight to the fallback, so a missing picture is not searched for on every repaint.
void PictureArt::paint(QPainter& painter, const QRect& rect, const QString& fallbackText) {
  if (!tried_) {
    tried_ = true;
    const QString path = picturePath(file_);
    if (QFileInfo::exists(path)) {
      renderer_ = std::make_unique<QSvgRenderer>(path);
      // A file that exists but does not parse as SVG is dropped, so it falls back exactly like a
      // missing one.
      if (!renderer_->isValid()) renderer_.reset();
    }
  }
  if (renderer_) {
    // The SVG is stretched to fill the whole rect given.
    renderer_->render(&painter, QRectF(rect));
    return;
  }
  // save and restore keep the pen and brush set here from reaching whatever the caller paints
  // next, such as the focus frame.
  painter.save();
  painter.setPen(QColor(0x46, 0x82, 0xB4));
  painter.setBrush(QColor(0xF0, 0xF5, 0xFA));
  // The inset keeps the rounded frame inside the widget: a 32 by 32 rect becomes a 29 by 29 rect
  // starting at (1,1).
  painter.drawRoundedRect(rect.adjusted(1, 1, -2, -2), 6, 6);
  // The text is laid out over the whole rect and wrapped at its width.
  painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, fallbackText);
  painter.restore();
}

// The fixed size keeps layouts from stretching the widget; size_ is kept only to answer sizeHint.
Picture::Picture(const QString& objectName, const QString& file, QSize size, QWidget* parent)
    : QWidget(parent), size_(size), art_(file) {
  setObjectName(objectName);
  setFixedSize(size);
}

void Picture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The accessible name is the fallback text, so a picture that cannot be loaded shows its name
  // instead.
  art_.paint(painter, rect(), accessibleName());
}

PictureButton::PictureButton(const QString& objectName, const QString& file, QSize size,
                             const QString& accessibleName, QWidget* parent)
    : QAbstractButton(parent), size_(size), art_(file) {
  setObjectName(objectName);
  setAccessibleName(accessibleName);
  setToolTip(accessibleName);
  setCursor(Qt::PointingHandCursor);
  // Tab focus only: a mouse click does not take the focus, while keyboard users reach the button
  // by Tab and see the dotted frame.
  setFocusPolicy(Qt::TabFocus);
  setFixedSize(size);
}

// A clickable picture: the art, and a dotted frame while it has the focus.
static void paintPictureButton(QWidget* button, PictureArt& art) {
  QPainter painter(button);
  painter.setRenderHint(QPainter::Antialiasing);
  art.paint(painter, button->rect(), button->accessibleName());
  // The frame is drawn after the art so it lies on top; the -1 adjustment keeps the one-pixel line
  // inside the last row and column of the widget.
  if (button->hasFocus()) {
    painter.setPen(QPen(QColor(0x46, 0x82, 0xB4), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(button->rect().adjusted(0, 0, -1, -1));
  }
}

void PictureButton::paintEvent(QPaintEvent*) { paintPictureButton(this, art_); }

PicturePushButton::PicturePushButton(const QString& objectName, const QString& file, QSize size,
                                     const QString& accessibleName, QWidget* parent)
    : QPushButton(parent), size_(size), art_(file) {
  setObjectName(objectName);
  setAccessibleName(accessibleName);
  setToolTip(accessibleName);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  // Without auto-default, the button never becomes the default that Enter presses in a dialog.
  setAutoDefault(false);
  setFlat(true);
  setFixedSize(size);
}

void PicturePushButton::paintEvent(QPaintEvent*) { paintPictureButton(this, art_); }

LinkLabel::LinkLabel(const QString& objectName, const QString& text, QWidget* parent) : QLabel(text, parent) {
  setObjectName(objectName);
  // The accessible name is the caption as given here; later setText calls do not change it.
  setAccessibleName(text);
  QFont f = platform::font(QStringLiteral("Tahoma"), 14);
  f.setUnderline(true);
  setFont(f);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  // The colour goes through the palette's WindowText role, which textColour reads back.
  setTextColour(normalColour());
}

// The label filters the icon's events, so mouse presses and releases on the icon run press,
// release and click on this label. The icon takes the link's text as its accessible name only when
// it has none.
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

// pressed_ records that a press began on the link or its icon; only a release that follows a press
// can count as a click.
void LinkLabel::press() {
  pressed_ = true;
  setTextColour(pressedColour());
}

// Colour only: the callers clear pressed_ and decide on the click themselves.
void LinkLabel::release() { setTextColour(normalColour()); }

// Also reached from the keyboard with no press before it, so it sets the normal colour itself.
void LinkLabel::click() {
  setTextColour(normalColour());
  emit activated();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) press();
}

// A click needs a press first and a release inside the label. A press on the text, a drag away and
// a release outside restore the colour but emit nothing.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool wasPressed = pressed_;
  pressed_ = false;
  release();
  if (wasPressed && rect().contains(event->position().toPoint())) click();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  // Return, Enter and Space activate the link; all other keys get QLabel's own handling.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
    click();
    return;
  }
  QLabel::keyPressEvent(event);
}

// The watched objects are the bound icons. The hit test uses the icon's own rect, because the
// event position is in icon coordinates.
bool LinkLabel::eventFilter(QObject* watched, QEvent* event) {
  auto* icon = qobject_cast<QWidget*>(watched);
  if (!icon) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) press();
    // Every mouse press on an icon is consumed, whatever the button, so the icon itself never sees
    // it.
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A release of another button is consumed too, but it neither changes the colour nor clears
    // pressed_.
    if (mouse->button() != Qt::LeftButton) return true;
    const bool wasPressed = pressed_;
    pressed_ = false;
    release();
    if (wasPressed && icon->rect().contains(mouse->position().toPoint())) click();
    return true;
  }
  // Other events, such as painting and hover, reach the icon as usual.
  return false;
}

// The buddy lets the label's mnemonic move the focus to the field. The trailing colon is removed
// after trimming, so "Nome: " gives the accessible name "Nome".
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
  // With auto-default off, Enter in a dialog does not press whichever of these buttons happens to
  // take the default role.
  b->setAutoDefault(false);
  return b;
}

QLabel* stateLabel(const QString& objectName, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  // Never shown: it exists only to hold a text under its object name.
  label->setVisible(false);
  return label;
}

namespace {

// The dynamic property that holds the name of a label given announceValue.
constexpr char kAnnouncedName[] = "announcedName";

// A value label as screen readers see it: its name is worked out each time it is asked
// for, from the label's text at that moment, so it is never behind the label.
class AnnouncedLabel : public QAccessibleWidget {
public:
  explicit AnnouncedLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  // The name joins the stored name with the live text: a stored "Posizione in archivio" and a text
  // of " 3 " give "Posizione in archivio: 3". The value is the trimmed text, and every other text
  // kind keeps QAccessibleWidget's answer.
  QString text(QAccessible::Text t) const override {
    auto* label = static_cast<const QLabel*>(widget());
    if (t == QAccessible::Name) return announcedName(label->property(kAnnouncedName).toString(), label->text());
    if (t == QAccessible::Value) return label->text().trimmed();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* announcedLabelFactory(const QString&, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  // The property being set, not its content, is what marks a label; every other object gets null,
  // which leaves it to the next factory or to Qt's default.
  if (!label || !label->property(kAnnouncedName).isValid()) return nullptr;
  return new AnnouncedLabel(label);
}

}  // namespace

QString announcedName(const QString& name, const QString& value) {
  const QString shown = value.trimmed();
  // A blank or whitespace-only value gives the bare name, so no dangling colon is read.
  return shown.isEmpty() ? name : name + QStringLiteral(": ") + shown;
}

void announceValue(QLabel* label, const QString& name) {
  // A function-local static installs the factory on the first call only, however many labels are
  // announced.
  static const bool installed = [] {
    QAccessible::installFactory(announcedLabelFactory);
    return true;
  }();
  (void)installed;
  // With no accessible name of its own, QLabel::setText sends the name-changed event.
  label->setAccessibleName(QString());
  // The factory looks for this property, so an interface can become an AnnouncedLabel only once
  // the property is set.
  label->setProperty(kAnnouncedName, name);
  // An interface made for the label before this call would go on with the plain name.
  QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(label);
  // An interface of another kind may already exist, for example one made for the accessible-name
  // change just above. Deleting it makes the next query ask the factories again, and they now
  // return an AnnouncedLabel.
  if (existing && !dynamic_cast<AnnouncedLabel*>(existing))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
  // Screen readers learn of the new "name: value" form now, without waiting for the next setText.
  QAccessibleEvent changed(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

static QString memoText(const QPlainTextEdit* memo) {
  // The document's raw text keeps every character as typed (toPlainText() would turn a
  // non-breaking space into a blank); its paragraph and line separators become CR LF.
  QString text = memo->document()->toRawText();
  QString stored;
  // Each line break becomes two characters, so the reserve allows for about one break per 16
  // characters: 160 characters reserve 170.
  stored.reserve(text.size() + text.size() / 16);
  for (QChar c : text) {
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n'))
      stored += QStringLiteral("\r\n");
    else
      stored += c;
  }
  return stored;
}

static void setMemoText(QPlainTextEdit* memo, const QString& stored) {
  // CR LF, a lone CR and a lone LF each make one line break.
  QString text = stored;
  // CR LF must be replaced before a lone CR, or each CR LF would turn into two breaks: "a\r\nb\rc"
  // gives "a\nb\nc".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  memo->setPlainText(text);
}

// A yes/no mark as the records store it.
static QString markText(bool checked) { return checked ? QStringLiteral("Sì") : QStringLiteral("No"); }

QString controlText(const QWidget* control) {
  // Most controls are of these very classes, known by one comparison; the casts below find
  // the others (derived classes) through the class chain. A save reads some 250 controls.
  const QMetaObject* meta = control ? control->metaObject() : nullptr;
  // A null control has no meta object and falls through every test, including the qobject_casts,
  // to an empty string.
  if (meta == &QLineEdit::staticMetaObject) return static_cast<const QLineEdit*>(control)->text();
  if (meta == &QLabel::staticMetaObject) return static_cast<const QLabel*>(control)->text();
  if (meta == &QCheckBox::staticMetaObject) return markText(static_cast<const QCheckBox*>(control)->isChecked());
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* memo = qobject_cast<const QPlainTextEdit*>(control)) return memoText(memo);
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* check = qobject_cast<const QCheckBox*>(control)) return markText(check->isChecked());
  // Any other kind of control yields an empty string, so its field is saved blank.
  return {};
}

namespace {
// A count rather than a flag, so closing an inner scope does not end an outer one: two nested
// scopes give 2, then 1, and programWriting stays true until 0.
int programWrites = 0;
}  // namespace

ProgramWrite::ProgramWrite() { ++programWrites; }
ProgramWrite::~ProgramWrite() { --programWrites; }
bool programWriting() { return programWrites > 0; }

void setControlText(QWidget* control, const QString& text) {
  // The scope covers the change signals the setters below emit while they run, so directly
  // connected handlers see programWriting() as true. A control of any other kind is left
  // untouched.
  const ProgramWrite write;
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(text);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    setMemoText(memo, text);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    combo->setEditText(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
    // Anything but "Sì" (a blank or damaged mark) reads as not ticked, so a mark of the card
    // shown before never carries over into the next save.
    check->setChecked(text == QStringLiteral("Sì"));
  }
}

Panel::Panel(const QString& objectName, QColor fill, QColor border, int radius, QWidget* parent)
    : QFrame(parent), fill_(fill), border_(border), radius_(radius) {
  // paintEvent draws the whole panel itself, so QFrame's own frame painting is not used.
  setObjectName(objectName);
}

void Panel::setGradient(QColor top, QColor bottom) {
  // The top colour replaces the plain fill; a valid bottom colour makes paintEvent draw a gradient
  // from then on.
  fill_ = top;
  bottom_ = bottom;
  update();
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset puts the one-pixel antialiased border on pixel centres, so it draws crisp
  // and wholly inside the widget.
  const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (bottom_.isValid()) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, fill_);
    gradient.setColorAt(1, bottom_);
    painter.setBrush(gradient);
  } else {
    painter.setBrush(fill_);
  }
  // An invalid border colour, such as a default-constructed QColor, means no outline.
  painter.setPen(border_.isValid() ? QPen(border_, 1) : QPen(Qt::NoPen));
  painter.drawRoundedRect(area, radius_, radius_);
}

void setTextColour(QWidget* widget, const QColor& colour) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, colour);
  // Both WindowText, used by labels and frames, and Text, used by edit controls, are set, so one
  // call suits either kind of widget.
  p.setColor(QPalette::Text, colour);
  widget->setPalette(p);
}

QFrame* separator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setObjectName(QStringLiteral("shpSeparatore"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  // A plain HLine frame is drawn in the palette's WindowText colour, which is why the line's
  // colour is set this way.
  setTextColour(line, QColor(0x9C, 0xC3, 0xE6));
  return line;
}

}  // namespace platform
