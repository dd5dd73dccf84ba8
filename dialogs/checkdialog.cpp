/*
 * Builds the common check dialog from a CheckLook and gives derived dialogs refuse() and
 * conclude() to answer a click on Controlla, which each derived class connects itself. The banner,
 * instruction, entry and buttons stack in one column, with Tab running entry, Controlla, Chiudi.
 */
#include "dialogs/checkdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/widgets.h"

namespace dialogs {

using platform::limitTyping;
using platform::pressOnEnter;

CheckDialog::CheckDialog(QWidget* owner, const CheckLook& look)
    : FixedDialog(owner, QString::fromUtf8(look.caption), look.clientSize, Placement::Screen) {

  // The banner is as wide as the client area less the layout's 12-pixel side margins: a 519-wide
  // look gives 495.
  imgBanner = new platform::Picture(QStringLiteral("imgBanner"), QString::fromLatin1(look.banner),
                                    QSize(look.clientSize.width() - 24, 90), this);
  imgBanner->setAccessibleName(QString::fromUtf8(look.caption).trimmed());

  lblTitolo = new QLabel(QString::fromUtf8(look.instruction), this);
  lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
  lblTitolo->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
  lblTitolo->setWordWrap(true);

  entry_ = new QLineEdit(this);
  entry_->setObjectName(QString::fromLatin1(look.editName));
  entry_->setFont(platform::font(QStringLiteral("Courier New"), 20, true));
  entry_->setAccessibleName(QString::fromUtf8(look.editLabel));
  limitTyping(entry_, look.maxLength);
  // Both key filters are chosen by the look; the entry's length limit applies whatever they are.
  if (look.digitsOnly) platform::applyDigitKeyFilter(entry_);
  if (look.upperCaseOnTyping) platform::applyUpperCaseOnTyping(entry_);

  btnControlla = platform::button(QStringLiteral("btnControlla"), QStringLiteral("Controlla"), this);
  btnChiudi = platform::button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);
  pressOnEnter(btnControlla);
  pressOnEnter(btnChiudi);

  // Enter in the entry only moves on to "Controlla".
  platform::enterMovesFocus(entry_, btnControlla);
  // Chiudi closes without passing Accepted, which in this file only conclude() passes.
  platform::on(btnChiudi, &QPushButton::clicked, this, [this] { closeDialog(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnControlla);
  buttons->addWidget(btnChiudi);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 14);
  layout->setSpacing(8);
  layout->addWidget(imgBanner, 0, Qt::AlignHCenter);
  layout->addWidget(lblTitolo);
  layout->addWidget(entry_);
  layout->addStretch(1);
  layout->addLayout(buttons);

  setTabOrder(entry_, btnControlla);
  setTabOrder(btnControlla, btnChiudi);
}

void CheckDialog::refuse(const QString& warning) {
  platform::warning(this, warning);
  entry_->setFocus(Qt::OtherFocusReason);
}

void CheckDialog::conclude(bool valid, const QString& text) {
  if (valid)
    platform::information(this, text);
  else
    platform::warning(this, text);
  // Accepted follows every verdict, valid or not: a check that ran has concluded the dialog.
  closeDialog(Accepted);
}

void CheckDialog::showEvent(QShowEvent* event) {
  FixedDialog::showEvent(event);
  // Each showing puts the focus in the entry, after the base class has handled the event.
  entry_->setFocus(Qt::OtherFocusReason);
}

}  // namespace dialogs
