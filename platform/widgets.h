#pragma once
// Small controls the windows are built from: pictures drawn from the program's SVG files,
// clickable pictures, hyperlink texts, fonts and labelled fields.

#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace platform {

// Fonts as the windows name them; sizes are in pixels.
QFont font(const QString& family, int pixelSize, bool bold = false);

// The program's pictures live in the folder "Immagini" of the program folder. A picture is
// read when it is first painted, never at creation; a missing picture is drawn as a framed
// box with its accessible name, so the program stays usable.
QString picturePath(const QString& file);

class PictureArt {
public:
  explicit PictureArt(QString file);
  ~PictureArt();
  void paint(QPainter& painter, const QRect& rect, const QString& fallbackText);
  const QString& file() const { return file_; }
  bool loaded() const { return tried_; }

private:
  QString file_;
  bool tried_ = false;
  std::unique_ptr<QSvgRenderer> renderer_;
};

// A picture with no handler.
class Picture : public QWidget {
  Q_OBJECT
public:
  Picture(const QString& objectName, const QString& file, QSize size, QWidget* parent = nullptr);
  QSize sizeHint() const override { return size_; }
  PictureArt& art() { return art_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QSize size_;
  PictureArt art_;
};

// A clickable picture with the hand cursor; its accessible name says what it opens.
class PictureButton : public QAbstractButton {
  Q_OBJECT
public:
  PictureButton(const QString& objectName, const QString& file, QSize size, const QString& accessibleName,
                QWidget* parent = nullptr);
  QSize sizeHint() const override { return size_; }
  PictureArt& art() { return art_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QSize size_;
  PictureArt art_;
};

// The same picture on a push button: for a button that other windows reach as a
// QPushButton (an editor's numbering button, made before its toolbar).
class PicturePushButton : public QPushButton {
  Q_OBJECT
public:
  PicturePushButton(const QString& objectName, const QString& file, QSize size, const QString& accessibleName,
                    QWidget* parent = nullptr);
  QSize sizeHint() const override { return size_; }
  QSize minimumSizeHint() const override { return size_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QSize size_;
  PictureArt art_;
};

// A text drawn as a hyperlink: underlined, dark blue, hand cursor. Pressing the mouse on it
// (or on an icon bound to it) turns the text orange, releasing turns it dark blue again,
// and a click sets it dark blue and emits activated().
class LinkLabel : public QLabel {
  Q_OBJECT
public:
  static QColor normalColour() { return QColor(0x00, 0x00, 0x8B); }  // dark blue
  static QColor pressedColour() { return QColor(0xFF, 0xA5, 0x00); }  // orange

  LinkLabel(const QString& objectName, const QString& text, QWidget* parent = nullptr);

  // The icon beside the link runs the same three handlers; the colour changes apply to
  // this text whichever of the two was pressed.
  void bindIcon(QWidget* icon);

  QColor textColour() const;

signals:
  void activated();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void setTextColour(const QColor& colour);
  void press();
  void release();
  void click();
  bool pressed_ = false;
};

// A label that names a field: sets the field's accessible name to the label text without
// its final colon, and makes the field the label's buddy.
QLabel* labelFor(QWidget* field, const QString& text, QWidget* parent = nullptr);

// A push button with its caption as accessible name.
QPushButton* button(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

// A hidden label that holds window state (lblMemory, lblFile, lblAnno...).
QLabel* stateLabel(const QString& objectName, QWidget* parent);

// A label that shows a value (a position, a count, a page) is read by screen readers as
// "name: value" ("Posizione in archivio: 3"), with the text it holds at the moment it is
// read; a blank text is read as the name alone. Every setText then tells the screen reader
// that the name changed (QLabel::clear() does not: write an empty text instead). The
// label's accessibleName property is emptied and must stay empty, since a fixed name
// would take the place of the value again.
void announceValue(QLabel* label, const QString& name);

// What a label given announceValue is read as: "name: value", or the name alone for a
// blank value.
QString announcedName(const QString& name, const QString& value);

// A rounded panel painted with a fill and a border (or a vertical gradient): the white
// boards, toolbar groups, title bars and status bars of the windows. Painted directly,
// without style sheets, so that windows of hundreds of controls are built quickly.
class Panel : public QFrame {
  Q_OBJECT
public:
  Panel(const QString& objectName, QColor fill, QColor border, int radius, QWidget* parent = nullptr);
  void setGradient(QColor top, QColor bottom);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QColor fill_, border_, bottom_;
  int radius_;
};

// Sets the colour of a label's (or any widget's) text through its palette.
void setTextColour(QWidget* widget, const QColor& colour);

// A thin horizontal separator line.
QFrame* separator(QWidget* parent);

// The text a control holds for a record field, whatever kind of control it is: an edit's
// text, a memo's text with its line breaks as CR LF and every other character as typed, a
// combo's edit text, a label's text, or for a check box "Sì" or "No".
QString controlText(const QWidget* control);

// Puts a record field's text into a control: an edit's or label's text, a memo's text (CR
// LF, or a lone CR or LF, shown as a line break), a combo's edit text (its list selection
// left alone), or for a check box checked on "Sì" and unchecked otherwise. It is a write of
// the program's (ProgramWrite below) for as long as it runs.
void setControlText(QWidget* control, const QString& text);

// A write the program makes into its controls (a record loaded, a card cleared, a
// calculation's results), as opposed to a change the user makes, by keys, mouse or the
// accessibility interface. While one is open programWriting() is true: rules that answer a
// user's change on a control's change signal (textChanged, toggled) skip the program's own
// writes with it. Every record load, search pick and clear goes through setControlText,
// which opens one; a block that writes its controls with their own setters opens one itself.
// Scopes nest; they belong to the user-interface thread.
class ProgramWrite {
public:
  ProgramWrite();
  ~ProgramWrite();
  ProgramWrite(const ProgramWrite&) = delete;
  ProgramWrite& operator=(const ProgramWrite&) = delete;
};
bool programWriting();

}  // namespace platform
