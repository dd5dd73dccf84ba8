#include "families/fieldinput.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <vector>

#include "platform/dialogparts.h"
#include "platform/input.h"
#include "platform/widgets.h"

namespace families {

bool isNumberRule(InputRule rule) { return rule == InputRule::Amount || rule == InputRule::WholeNumber; }

void applyInputRule(QLineEdit* edit, InputRule rule, int capacity, LengthLimit limit) {
  switch (rule) {
    case InputRule::Upper: platform::applyUpperCaseOnTyping(edit); break;
    case InputRule::Email: platform::applyTrimOnTyping(edit); break;
    case InputRule::Digits: platform::applyDigitKeyFilter(edit); break;
    case InputRule::Amount: platform::applyAmountInput(edit); break;
    case InputRule::WholeNumber: platform::applyWholeNumberInput(edit); break;
    default: break;
  }
  if (isNumberRule(rule) || limit == LengthLimit::Typing)
    platform::limitTyping(edit, capacity);
  else
    edit->setMaxLength(capacity);
}

namespace {

// The advance of a usual text in a font: a window's rows repeat the same few texts in the
// same font, measured once each.
int advanceOf(const QFont& font, const QString& text) {
  struct Measured {
    QFont font;
    QString text;
    int advance;
  };
  // Kept to the end of the process: fonts are not let go after the application.
  static auto* measured = new std::vector<Measured>;
  for (const Measured& m : *measured)
    if (m.text == text && m.font == font) return m.advance;
  const int advance = QFontMetrics(font).horizontalAdvance(text);
  if (measured->size() < 64) measured->push_back({font, text, advance});
  return advance;
}

// The width an edit needs for `text`, worked out as QLineEdit::sizeHint works out its own
// from the width of 17 letters: the text's advance, the edit's two pixels each side, its text
// margins, the caret and the bearings of the first and last letter, then the style's frame.
int widthFor(const QLineEdit* edit, const QString& text) {
  const QFontMetrics metrics(edit->font());
  const QMargins margins = edit->textMargins();
  const int width = advanceOf(edit->font(), text) + 2 * 2 + margins.left() + margins.right() + 1 +
                    std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, metrics.height()), edit).width();
}

constexpr char kUsualText[] = "usualText";

void applyUsualWidth(QLineEdit* edit, const QString& text) {
  const int width = widthFor(edit, text);
  if (edit->minimumWidth() == width) return;
  edit->setMinimumWidth(width);
  // A field standing on its highlight takes its width from the field.
  if (QWidget* parent = edit->parentWidget()) parent->updateGeometry();
}

// Works the width out again when the edit's font or style changes.
class UsualWidth : public QObject {
public:
  explicit UsualWidth(QLineEdit* edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
      applyUsualWidth(edit_, edit_->property(kUsualText).toString());
    return false;
  }

private:
  QLineEdit* edit_;
};

}  // namespace

void fitUsualText(QLineEdit* edit, const QString& text) {
  if (!edit->property(kUsualText).isValid()) new UsualWidth(edit);
  edit->setProperty(kUsualText, text);
  applyUsualWidth(edit, text);
}

QLabel* fieldCaption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(platform::font(QStringLiteral("Verdana"), 11, true));
  platform::setTextColour(label, QColor(0x1F, 0x3A, 0x5A));
  return label;
}

}  // namespace families
