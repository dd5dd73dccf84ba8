/*
 * Implements the dialog frame, the typing limit, the Enter-press helper and the check dialog.
 * FixedDialog re-centres itself on every show and paints the program's backdrop before the base
 * class paints. CheckDialog builds its banner, instruction, entry and two buttons on that frame.
 * It makes Enter in the entry only move the focus. It leaves the check itself to derived classes,
 * which end it by calling refuse or conclude. TypingLimit tells typed changes from changes made by
 * code by looking at the edit's undo state.
 */
#include "shell/dialogparts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

#include "platform/formats.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/widgets.h"

namespace shell {

FixedDialog::FixedDialog(QWidget* owner, const QString& caption, QSize clientSize, Placement placement)
    : TransientModalDialog(owner), placement_(placement) {
  setWindowTitle(caption);
  // These flags keep a title bar with its caption but without close, minimise or maximise buttons.
  // The fixed-size hint keeps the frame from offering a resize on Windows, and setFixedSize pins
  // the size on every platform.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(clientSize);
}

void FixedDialog::showEvent(QShowEvent* event) {
  // The placement is applied on each show, so a dialog shown again is centred afresh rather than
  // left where it was. The base showEvent runs only after the move.
  if (placement_ == Placement::Owner)
    platform::centreOnOwner(this);
  else
    platform::centreOnScreen(this);
  TransientModalDialog::showEvent(event);
}

void FixedDialog::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The backdrop covers the whole rectangle first, so whatever the base class paints lands on top
  // of it.
  platform::paintBackdrop(painter, rect());
  TransientModalDialog::paintEvent(event);
}

namespace {

// The line edit validates every change; a change made by code has no undo history (setting
// a text clears it), while typing, pasting and dropping add to it. Only the latter are held
// to the limit, and only when they would lengthen the text beyond it.
class TypingLimit : public QValidator {
public:
  // accepted_ starts at the edit's current length. It then follows every textChanged, whether the
  // change came from typing or from code.
  TypingLimit(QLineEdit* edit, int limit) : QValidator(edit), edit_(edit), limit_(limit), accepted_(edit->text().size()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text.size(); });
  }

  State validate(QString& input, int&) const override {
    // Worked example with limit 10. Code sets a 14-character text, which leaves no undo history,
    // so the text is accepted. The user deletes one character: input 13 is below accepted_ 14, so
    // it is accepted and accepted_ becomes 13. The user then types one character: input 14 is
    // above both 10 and 13, so it is refused. A change that stays at or below the limit is always
    // accepted.
    const bool typed = edit_->isUndoAvailable();
    return typed && input.size() > limit_ && input.size() > accepted_ ? Invalid : Acceptable;
  }

private:
  QLineEdit* edit_;
  int limit_;
  qsizetype accepted_;
};

}  // namespace

// The validator is parented to the edit, so it is freed together with it.
void limitTyping(QLineEdit* edit, int limit) { edit->setValidator(new TypingLimit(edit, limit)); }

void pressOnEnter(QPushButton* button) {
  // Clearing both flags means a QDialog never presses this button for Enter typed in some other
  // widget. Only the key handler below presses it, and only when the button itself has the focus.
  button->setAutoDefault(false);
  button->setDefault(false);
  // The handler returns true only for Enter keys, after clicking, so that key is consumed. Every
  // other key returns false and is handled as usual.
  platform::onKeyDown(button, [button](int key) {
    if (!platform::isEnterKey(key)) return false;
    button->click();
    return true;
  });
}

CheckDialog::CheckDialog(QWidget* owner, const CheckLook& look)
    : FixedDialog(owner, QString::fromUtf8(look.caption), look.clientSize, Placement::Screen) {
  platform::setFormats();

  // The banner is 24 pixels narrower than the client area, matching the 12-pixel left and right
  // margins of the layout below. For a client width of 480, the banner is 456 by 90.
  imgBanner = new platform::Picture(QStringLiteral("imgBanner"), QString::fromLatin1(look.banner),
                                    QSize(look.clientSize.width() - 24, 90), this);
  // The accessible name uses the caption without the leading and trailing spaces it may carry.
  imgBanner->setAccessibleName(QString::fromUtf8(look.caption).trimmed());

  lblTitolo = new QLabel(QString::fromUtf8(look.instruction), this);
  lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
  lblTitolo->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
  lblTitolo->setWordWrap(true);

  entry_ = new QLineEdit(this);
  entry_->setObjectName(QString::fromLatin1(look.editName));
  entry_->setFont(platform::font(QStringLiteral("Courier New"), 20, true));
  entry_->setAccessibleName(QString::fromUtf8(look.editLabel));
  // The typing limit is set before the optional digit filter and upper-case conversion.
  limitTyping(entry_, look.maxLength);
  if (look.digitsOnly) platform::applyDigitKeyFilter(entry_);
  if (look.upperCaseOnTyping) platform::applyUpperCaseOnTyping(entry_);

  btnControlla = platform::button(QStringLiteral("btnControlla"), QStringLiteral("Controlla"), this);
  btnChiudi = platform::button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);
  // Both buttons answer Enter when focused, so the dialog can be driven from the keyboard without
  // any default button.
  pressOnEnter(btnControlla);
  pressOnEnter(btnChiudi);

  // Enter in the entry only moves on to "Controlla".
  platform::onKeyDown(entry_, [this](int key) {
    if (!platform::isEnterKey(key)) return false;
    btnControlla->setFocus(Qt::OtherFocusReason);
    return true;
  });
  // "Chiudi" closes with the default Rejected result. conclude closes with Accepted, so the caller
  // can tell a completed check from a dismissal.
  connect(btnChiudi, &QPushButton::clicked, this, [this] { closeDialog(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnControlla);
  buttons->addWidget(btnChiudi);

  // The layout places the banner, the instruction, the entry, a stretch and the button row from
  // top to bottom. The stretch pushes the buttons to the bottom of the fixed-size frame.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 14);
  layout->setSpacing(8);
  layout->addWidget(imgBanner, 0, Qt::AlignHCenter);
  layout->addWidget(lblTitolo);
  layout->addWidget(entry_);
  layout->addStretch(1);
  layout->addLayout(buttons);

  // Tab moves from the entry to "Controlla" and then to "Chiudi", matching the order in which
  // Enter leads the user.
  setTabOrder(entry_, btnControlla);
  setTabOrder(btnControlla, btnChiudi);
}

void CheckDialog::refuse(const QString& warning) {
  // The dialog stays open, and the focus goes back to the entry so the user can correct the text
  // at once.
  platform::warning(this, warning);
  entry_->setFocus(Qt::OtherFocusReason);
}

void CheckDialog::conclude(bool valid, const QString& text) {
  // A valid text gets an information box and an invalid one a warning. Either way, the dialog
  // closes with Accepted afterwards.
  if (valid)
    platform::information(this, text);
  else
    platform::warning(this, text);
  closeDialog(Accepted);
}

void CheckDialog::showEvent(QShowEvent* event) {
  // The base showEvent places the dialog first. The entry then takes the focus on every show, not
  // only the first.
  FixedDialog::showEvent(event);
  entry_->setFocus(Qt::OtherFocusReason);
}

}  // namespace shell
