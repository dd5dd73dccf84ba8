#include "platform/input.h"

#include <QMouseEvent>

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStringListModel>
#include <algorithm>
#include <vector>

#include "common/decimal.h"
#include "common/text.h"
#include "platform/dialogparts.h"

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

namespace {

// The field's largest size grown by the highlight's margins: a field of fixed width (a
// province, a sex) keeps its highlight as tight as itself.
QSize grownMaximum(const QWidget* field) {
  const QSize most = field->maximumSize();
  return QSize(most.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : most.width() + 2 * kHighlightMargin,
               most.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : most.height() + 2 * kHighlightMargin);
}

// The highlight's rectangle paints its yellow itself, as a filled background would be painted
// under the frame: no palette of its own to make and resolve for each of a window's fields.
// Standing under a HighlightItem's field, it watches the field's focus itself.
class HighlightRectangle : public QFrame {
public:
  explicit HighlightRectangle(QWidget* parent) : QFrame(parent) {}

protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter(this).fillRect(rect(), QColor(0xFF, 0xFF, 0x00));
    QFrame::paintEvent(event);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) setVisible(true);
    if (event->type() == QEvent::FocusOut) setVisible(false);
    return false;
  }
};

QSize grown(const QSize& size) { return size + QSize(2 * kHighlightMargin, 2 * kHighlightMargin); }

}  // namespace

HighlightField::HighlightField(QWidget* field, const QString& highlightName, QWidget* parent)
    : QWidget(parent), field_(field), highlight_(new HighlightRectangle(this)) {
  highlight_->setObjectName(highlightName);
  highlight_->setVisible(false);
  field_->setParent(this);
  field_->installEventFilter(this);
  setFocusProxy(field_);
  // The pair is laid out as the field would be: it grows as the field may, never beyond it.
  setSizePolicy(field_->sizePolicy());
  setMaximumSize(grownMaximum(field_));
  // A field whose size hints change later asks its parent, this, to be laid out again.
  installEventFilter(this);
}

QSize HighlightField::sizeHint() const {
  return field_->sizeHint().expandedTo(field_->minimumSize()).boundedTo(field_->maximumSize()) +
         QSize(2 * kHighlightMargin, 2 * kHighlightMargin);
}

QSize HighlightField::minimumSizeHint() const {
  return field_->minimumSizeHint().expandedTo(field_->minimumSize()).boundedTo(field_->maximumSize()) +
         QSize(2 * kHighlightMargin, 2 * kHighlightMargin);
}

void HighlightField::resizeEvent(QResizeEvent*) {
  // The field takes what its limits allow of the space, the highlight lies just around it.
  field_->setGeometry(rect().adjusted(kHighlightMargin, kHighlightMargin, -kHighlightMargin, -kHighlightMargin));
  highlight_->setGeometry(field_->geometry().adjusted(-kHighlightMargin, -kHighlightMargin, kHighlightMargin, kHighlightMargin));
}

bool HighlightField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_) {
    if (event->type() == QEvent::FocusIn) highlight_->setVisible(true);
    if (event->type() == QEvent::FocusOut) highlight_->setVisible(false);
  } else if (watched == this && event->type() == QEvent::LayoutRequest) {
    // The field's hints changed (a width fitted to its usual text): the pair's change too.
    updateGeometry();
  }
  return false;
}

QFrame* highlightRectangle(const QString& highlightName, QWidget* parent) {
  auto* highlight = new HighlightRectangle(parent);
  highlight->setObjectName(highlightName);
  highlight->setVisible(false);
  return highlight;
}

namespace {

// The filter of keepHighlightMargins: the rectangles of one widget.
class HighlightMargins : public QObject {
public:
  HighlightMargins(QWidget* base, MarginMouse what) : QObject(base), what_(what) { base->installEventFilter(this); }
  MarginMouse what() const { return what_; }
  void add(const QWidget* highlight) { highlights_.push_back(highlight); }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove:
        if (what_ == MarginMouse::MovesWithoutButton && static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
          return false;
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        if (what_ == MarginMouse::MovesWithoutButton) return false;
        break;
      default: return false;
    }
    // A rectangle lies over its field's margins: where it stands, shown or not.
    const QPoint at = static_cast<QSinglePointEvent*>(event)->position().toPoint();
    for (const QWidget* highlight : highlights_)
      if (highlight->geometry().contains(at)) {
        event->accept();
        return true;
      }
    return false;
  }

private:
  MarginMouse what_;
  std::vector<const QWidget*> highlights_;
};

}  // namespace

void keepHighlightMargins(QWidget* base, const QWidget* highlight, MarginMouse what) {
  HighlightMargins* margins = nullptr;
  for (QObject* child : base->children())
    if (auto* found = dynamic_cast<HighlightMargins*>(child); found && found->what() == what) margins = found;
  if (!margins) margins = new HighlightMargins(base, what);
  margins->add(highlight);
}

HighlightItem::HighlightItem(QWidget* field, QFrame* highlight) : QWidgetItem(field), highlight_(highlight) {
  field->installEventFilter(highlight);
}

QSize HighlightItem::pairHint() const {
  return grown(wid->sizeHint().expandedTo(wid->minimumSize()).boundedTo(wid->maximumSize()));
}

QSize HighlightItem::pairMinimumHint() const {
  return grown(wid->minimumSizeHint().expandedTo(wid->minimumSize()).boundedTo(wid->maximumSize()));
}

// What a layout is told is what it is told of a HighlightField: the pair's hints, no minimum
// size of its own, the field's largest size grown by the margins and the field's size policy,
// taken as QWidgetItem takes them from a widget.
QSize HighlightItem::sizeHint() const {
  if (isEmpty()) return QSize(0, 0);
  const QSizePolicy policy = wid->sizePolicy();
  QSize size = pairHint().expandedTo(pairMinimumHint()).boundedTo(grownMaximum(wid));
  if (policy.horizontalPolicy() == QSizePolicy::Ignored) size.setWidth(0);
  if (policy.verticalPolicy() == QSizePolicy::Ignored) size.setHeight(0);
  return size;
}

QSize HighlightItem::minimumSize() const {
  if (isEmpty()) return QSize(0, 0);
  const QSizePolicy policy = wid->sizePolicy();
  const QSize hint = pairHint();
  const QSize least = pairMinimumHint();
  // A direction that may shrink goes down to the smallest hint, the others to the larger one.
  const auto smallest = [](QSizePolicy::Policy direction, int hinted, int leastHinted) {
    if (direction == QSizePolicy::Ignored) return 0;
    return direction & QSizePolicy::ShrinkFlag ? leastHinted : std::max(hinted, leastHinted);
  };
  return QSize(smallest(policy.horizontalPolicy(), hint.width(), least.width()),
               smallest(policy.verticalPolicy(), hint.height(), least.height()))
      .boundedTo(grownMaximum(wid))
      .expandedTo(QSize(0, 0));
}

QSize HighlightItem::maximumSize() const {
  if (isEmpty()) return QSize(0, 0);
  const QSizePolicy policy = wid->sizePolicy();
  const QSize hint = pairHint().expandedTo(pairMinimumHint());
  // A direction that may not grow keeps to the hint when the field sets no limit.
  QSize most = grownMaximum(wid);
  if (most.width() == QWIDGETSIZE_MAX && !(policy.horizontalPolicy() & QSizePolicy::GrowFlag)) most.setWidth(hint.width());
  if (most.height() == QWIDGETSIZE_MAX && !(policy.verticalPolicy() & QSizePolicy::GrowFlag)) most.setHeight(hint.height());
  return most;
}

Qt::Orientations HighlightItem::expandingDirections() const {
  return isEmpty() ? Qt::Orientations() : wid->sizePolicy().expandingDirections();
}

// The pair has no widget of its own to be hidden: it takes its place as long as its field is
// laid out in the window.
bool HighlightItem::isEmpty() const { return wid->isWindow(); }

void HighlightItem::setGeometry(const QRect& rect) {
  if (isEmpty()) return;
  // The pair takes the space up to its largest size, centred in what is left; the field takes
  // what its limits allow of it less the margins, the highlight lies just around the field.
  const QSize size = rect.size().boundedTo(maximumSize());
  const QRect pair(rect.x() + (rect.width() - size.width()) / 2, rect.y() + (rect.height() - size.height()) / 2,
                   size.width(), size.height());
  wid->setGeometry(pair.adjusted(kHighlightMargin, kHighlightMargin, -kHighlightMargin, -kHighlightMargin));
  highlight_->setGeometry(wid->geometry().adjusted(-kHighlightMargin, -kHighlightMargin, kHighlightMargin, kHighlightMargin));
}

QRect HighlightItem::geometry() const { return highlight_->geometry(); }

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

void enterMovesFocus(QWidget* widget, QWidget* target) {
  onKeyDown(widget, [target = QPointer<QWidget>(target)](int key) {
    if (!isEnterKey(key)) return false;
    if (target) target->setFocus(Qt::OtherFocusReason);
    return true;
  });
}

void onKeyUp(QWidget* widget, std::function<void()> handler) {
  widget->installEventFilter(new KeyHook(widget, QEvent::KeyRelease, [h = std::move(handler)](int) {
    h();
    return false;
  }));
}

}  // namespace platform

namespace platform {

namespace {

// Keys a filtered field lets through whatever it filters.
bool editingKey(int key) {
  return key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right ||
         key == Qt::Key_Tab || key == Qt::Key_Backtab || isEnterKey(key);
}

class KeyFilter : public QObject {
public:
  KeyFilter(QObject* parent, bool comma) : QObject(parent), comma_(comma) {}

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      // A shortcut (select all, paste, undo...) is taken as a key, and then refused below.
      auto* key = static_cast<QKeyEvent*>(event);
      if (!editingKey(key->key())) {
        event->accept();
        return true;
      }
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (editingKey(key->key())) return false;
    const QString text = key->text();
    if (text.size() == 1 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
      const QChar c = text.at(0);
      if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return false;
      if (comma_ && c == QLatin1Char(',')) return false;
    }
    return true;  // discarded
  }

private:
  bool comma_;
};

// Replaces the text after a change at the keyboard, keeping the caret after the character
// just typed (moved back to the end when the text got shorter).
void rewriteTyped(QLineEdit* edit, const std::function<QString(const QString&)>& rule) {
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, rule](const QString& text) {
    const QString fresh = rule(text);
    if (fresh == text) return;
    // Blanks trimmed off the start move the caret back by as many characters.
    int caret = edit->cursorPosition();
    int leading = 0;
    while (leading < caret && text.at(leading).unicode() <= 0x20) ++leading;
    caret -= leading;
    edit->setText(fresh);
    edit->setCursorPosition(std::clamp(caret, 0, int(fresh.size())));
  });
}

class LeaveRule : public QObject {
public:
  // `keepThroughPopup`: the focus going to the control's own drop-down list is no leaving.
  LeaveRule(QObject* parent, std::function<void()> onLeave, bool keepThroughPopup = false)
      : QObject(parent), onLeave_(std::move(onLeave)), keepThroughPopup_(keepThroughPopup) {}
  void run() { onLeave_(); }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut &&
        !(keepThroughPopup_ && static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason))
      onLeave_();
    return false;
  }

private:
  std::function<void()> onLeave_;
  bool keepThroughPopup_;
};

class ProvinceFocus : public QObject {
public:
  ProvinceFocus(QComboBox* combo, ProvinceLeaving leaving) : QObject(combo), combo_(combo), leaving_(leaving) {}

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      // Entering clears the list selection, never the text.
      const QString text = combo_->currentText();
      combo_->setCurrentIndex(-1);
      combo_->setEditText(text);
    } else if (event->type() == QEvent::FocusOut && leaving_ == ProvinceLeaving::Capitals) {
      const QString fresh = common::upperAZ(common::trimmed(combo_->currentText()));
      if (fresh != combo_->currentText()) combo_->setEditText(fresh);
    }
    return false;
  }

private:
  QComboBox* combo_;
  ProvinceLeaving leaving_;
};

}  // namespace

void applyDigitKeyFilter(QLineEdit* edit) { edit->installEventFilter(new KeyFilter(edit, false)); }

void applyDecimalKeyFilter(QLineEdit* edit) { edit->installEventFilter(new KeyFilter(edit, true)); }

void applyUpperCaseOnTyping(QLineEdit* edit) {
  rewriteTyped(edit, [](const QString& text) { return common::upperAZ(common::trimmed(text)); });
}

void applyTrimOnTyping(QLineEdit* edit) {
  rewriteTyped(edit, [](const QString& text) { return common::trimmed(text); });
  onLeave(edit, [edit] {
    const QString fresh = common::trimmed(edit->text());
    if (fresh != edit->text()) edit->setText(fresh);
  });
}

void onLeave(QWidget* widget, std::function<void()> rule) {
  widget->installEventFilter(new LeaveRule(widget, std::move(rule)));
}

void commitEdit(QWidget* widget) {
  if (!widget) return;
  for (QObject* child : widget->children())
    if (auto* rule = dynamic_cast<LeaveRule*>(child)) rule->run();
}

QString wholeNumberText(const QString& text) {
  const auto value = common::Decimal::parse(common::trimmed(text));
  return value ? value->rounded(0).toText(0) : QStringLiteral("0");
}

namespace {
// Replaces the edit's text by its normal form, when it differs.
void normaliseOnLeaving(QLineEdit* edit, QString (*normal)(const QString&)) {
  onLeave(edit, [edit, normal] {
    const QString fresh = normal(edit->text());
    if (fresh != edit->text()) edit->setText(fresh);
  });
}
QString amountText(const QString& text) { return common::normalisedAmount(common::trimmed(text)); }
}  // namespace

namespace {

// A number field entered while it shows only its zero ("0,00", "0") takes the first digit
// or comma typed in place of the zero: clicking into the field and typing 12,50 gives
// 12,50, not 0,0012,50 (which would turn back into 0,00 when left, the typed value lost).
// Only the first key after entering: a value typed through the text of zero (0,005) keeps
// every key.
class ZeroReplacedByTyping : public QObject {
public:
  ZeroReplacedByTyping(QLineEdit* edit, QString zero) : QObject(edit), edit_(edit), zero_(std::move(zero)) {}

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      armed_ = edit_->text() == zero_;
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const bool armed = armed_;
    armed_ = false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (!armed || text.size() != 1 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
      return false;
    const QChar c = text.at(0);
    const bool number = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',');
    if (number && edit_->text() == zero_ && !edit_->hasSelectedText() && !edit_->isReadOnly()) edit_->selectAll();
    return false;
  }

private:
  QLineEdit* edit_;
  QString zero_;
  bool armed_ = false;
};

}  // namespace

void applyAmountInput(QLineEdit* edit) {
  applyDecimalKeyFilter(edit);
  edit->installEventFilter(new ZeroReplacedByTyping(edit, QStringLiteral("0,00")));
  normaliseOnLeaving(edit, &amountText);
}

void applyWholeNumberInput(QLineEdit* edit) {
  applyDigitKeyFilter(edit);
  edit->installEventFilter(new ZeroReplacedByTyping(edit, QStringLiteral("0")));
  normaliseOnLeaving(edit, &wholeNumberText);
}

const QStringList& provinceCodes() {
  static const QStringList codes = QStringLiteral(
      "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC FE FG "
      "FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA PC PD PE PG "
      "PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE "
      "VI VR VT VV")
                                       .split(QLatin1Char(' '));
  return codes;
}

namespace {

// A province list's size hints, fitted to the widest of its 112 codes, are the same for every
// province list of the same font and style: measured once for all of them.
class ProvinceBox : public QComboBox {
public:
  explicit ProvinceBox(QWidget* parent) : QComboBox(parent) {}
  void setCodes(QAbstractItemModel* codes) {
    setModel(codes);
    codes_ = codes;
  }
  QSize sizeHint() const override { return hints().size; }
  QSize minimumSizeHint() const override { return hints().minimum; }

private:
  struct Hints {
    QFont font;
    const QStyle* style;
    bool editable;
    bool frame;
    int count;
    int adjust;
    int contents;
    QSize iconSize;
    QString placeholder;
    QSize size;
    QSize minimum;
  };

  Hints hints() const {
    Hints mine{font(), style(), isEditable(), hasFrame(), count(), int(sizeAdjustPolicy()), minimumContentsLength(),
               iconSize(), placeholderText(), QSize(), QSize()};
    // Another model, or hints that follow the contents once shown: worked out as usual.
    if (model() != codes_ || sizeAdjustPolicy() == QComboBox::AdjustToContents) {
      mine.size = QComboBox::sizeHint();
      mine.minimum = QComboBox::minimumSizeHint();
      return mine;
    }
    // Kept to the end of the process: fonts are not let go after the application.
    static auto* known = new std::vector<Hints>;
    for (const Hints& h : *known)
      if (h.style == mine.style && h.editable == mine.editable && h.frame == mine.frame && h.count == mine.count &&
          h.adjust == mine.adjust && h.contents == mine.contents && h.iconSize == mine.iconSize &&
          h.placeholder == mine.placeholder && h.font == mine.font)
        return h;
    mine.size = QComboBox::sizeHint();
    mine.minimum = QComboBox::minimumSizeHint();
    if (known->size() < 16) known->push_back(mine);
    return mine;
  }

  QAbstractItemModel* codes_ = nullptr;
};

}  // namespace

QComboBox* provinceCombo(const QString& objectName, QWidget* parent, ProvinceLeaving leaving) {
  auto* combo = new ProvinceBox(parent);
  combo->setObjectName(objectName);
  // The codes in a list model of their own: a standard item model makes an item object for
  // each of the 112 codes, which makes a window of two provinces noticeably slower to build.
  // Given before the list is made editable, its drop-down view is made on them once.
  combo->setCodes(new QStringListModel(provinceCodes(), combo));
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->setCurrentIndex(-1);
  combo->setEditText(QString());
  combo->setMaxVisibleItems(16);
  QLineEdit* edit = combo->lineEdit();
  edit->setObjectName(objectName + QStringLiteral("Edit"));
  // Only typing is held to the two characters: setMaxLength would cut a longer text set by
  // code, which the user would then see shortened and the settings file would lose.
  limitTyping(edit, 2);
  applyUpperCaseOnTyping(edit);
  auto* focus = new ProvinceFocus(combo, leaving);
  combo->installEventFilter(focus);
  edit->installEventFilter(focus);
  return combo;
}

void clearListSelection(QComboBox* combo) {
  const QString text = combo->currentText();
  combo->setCurrentIndex(-1);
  if (combo->isEditable()) combo->setEditText(text);
}

namespace {

// The keys, the wheel and the focus of a list-only combo.
class ListOnlyKeys : public QObject {
public:
  explicit ListOnlyKeys(QComboBox* combo) : QObject(combo), combo_(combo) {}

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
        // About to be used: no item selected, the text as it was.
        clearListSelection(combo_);
        return false;
      case QEvent::Wheel:
        return true;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = key->key();
        if (code == Qt::Key_Backspace || code == Qt::Key_Delete) {
          combo_->setEditText(QString());
          return true;
        }
        if (code == Qt::Key_Left || code == Qt::Key_Right || code == Qt::Key_Tab || code == Qt::Key_Backtab ||
            isEnterKey(code))
          return false;
        if (code == Qt::Key_F4 || ((code == Qt::Key_Down || code == Qt::Key_Up) && (key->modifiers() & Qt::AltModifier)))
          combo_->showPopup();
        return true;  // discarded
      }
      default:
        return false;
    }
  }

private:
  QComboBox* combo_;
};

}  // namespace

QComboBox* listOnlyCombo(const QString& objectName, const QStringList& items, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(objectName);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->addItems(items);
  combo->setCurrentIndex(-1);
  combo->setEditText(QString());
  combo->setMaxVisibleItems(12);
  QLineEdit* edit = combo->lineEdit();
  edit->setObjectName(objectName + QStringLiteral("Edit"));
  // Shows the text, takes none: no typing, pasting, dropping or undoing into it.
  edit->setReadOnly(true);
  auto* keys = new ListOnlyKeys(combo);
  combo->installEventFilter(keys);
  edit->installEventFilter(keys);
  combo->installEventFilter(new LeaveRule(
      combo,
      [combo] {
        const QString text = common::trimmed(combo->currentText());
        if (combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0 && !combo->currentText().isEmpty())
          combo->setEditText(QString());
      },
      true));
  return combo;
}

StatusHint::StatusHint(QLabel* status, QObject* parent) : QObject(parent), status_(status) {}

void StatusHint::add(QWidget* control, const QString& hint) {
  hints_.insert(control, hint);
  control->setStatusTip(QString());
  control->installEventFilter(this);
  control->setAttribute(Qt::WA_Hover, true);
}

void StatusHint::clearOn(QWidget* background) {
  hints_.insert(background, QString());
  background->setMouseTracking(true);
  background->installEventFilter(this);
}

QString StatusHint::hintOf(QWidget* control) const { return hints_.value(control); }

bool StatusHint::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Enter || type == QEvent::MouseMove || type == QEvent::HoverEnter) {
    const auto it = hints_.constFind(watched);
    if (it != hints_.constEnd() && status_->text() != *it) status_->setText(*it);
  }
  return false;
}

}  // namespace platform
