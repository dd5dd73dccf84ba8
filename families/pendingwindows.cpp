/*
 * Builds placeholder windows whose content is a centred, wrapped bold note that the area or window
 * is in preparation, plus a button to leave it. PendingAreaWindow stacks the note over a back
 * button that closes it. PendingEditorWindow then inserts a row of numbering and optional logo
 * buttons between those two. PendingDialog uses the same note with a close button that rejects the
 * dialog.
 */
#include "families/pendingwindows.h"

#include <QLabel>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/guard.h"
#include "platform/widgets.h"
#include "dialogs/tfrmlogo.h"
#include "dialogs/tfrmnumerazione.h"

namespace families {

namespace {
QLabel* note(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // All three windows give their note this same object name.
  label->setObjectName(QStringLiteral("lblInPreparazione"));
  label->setFont(platform::font(QStringLiteral("Verdana"), 18, true));
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}
}  // namespace

PendingAreaWindow::PendingAreaWindow(const QString& caption, QWidget* owner)
    : ReturnToMenuWindow(Placement::Maximised, owner) {
  setWindowTitle(caption);
  setGradientBackground(true);
  auto* back = platform::button(QStringLiteral("cmdEsci"), QStringLiteral("Torna al menu"), this);
  platform::on(back, &QPushButton::clicked, this, &QWidget::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(note(pendingNote(), this), 1);
  layout->addWidget(back, 0, Qt::AlignHCenter);
  layout->addSpacing(24);
}

// lblFile and lblAnno are created through stateLabel but are not added to a layout here.
PendingEditorWindow::PendingEditorWindow(const QString& caption, const QString& numberingTag, bool hasLogo,
                                         QWidget* owner)
    : PendingAreaWindow(caption, owner),
      lblFile(platform::stateLabel(QStringLiteral("lblFile"), this)),
      lblAnno(platform::stateLabel(QStringLiteral("lblAnno"), this)) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  auto* numbering = platform::button(QStringLiteral("cmdNumerazione"), QStringLiteral("Numerazione"), this);
  // The tag is captured by value, so the button opens numbering for the tag given at construction.
  platform::on(numbering, &QPushButton::clicked, this, [this, numberingTag] { dialogs::openNumbering(this, numberingTag); });
  row->addWidget(numbering);
  if (hasLogo) {
    auto* logo = platform::button(QStringLiteral("btnLogo"), QStringLiteral("Logo"), this);
    platform::on(logo, &QPushButton::clicked, this, [this] { dialogs::openLogo(this); });
    row->addWidget(logo);
  }
  row->addStretch(1);
  // Index 1 places the row between the note at index 0 and the back button that follows it in the
  // base layout.
  static_cast<QVBoxLayout*>(layout())->insertLayout(1, row);
}

PendingDialog::PendingDialog(QWidget* owner) : TransientModalDialog(owner) {
  setWindowTitle(QStringLiteral(" Velkaro 3.0"));
  auto* close = platform::button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);
  platform::on(close, &QPushButton::clicked, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(note(pendingNote(), this), 1);
  layout->addWidget(close, 0, Qt::AlignHCenter);
}

}  // namespace families
