/*
 * Builds the stock adjustment dialog: a current-stock edit and a quantity edit, both limited to
 * whole numbers, a read-only total, and three buttons. The caller sets the quantity caption, and
 * that caption picks the calculation. btnTotaleClick parses both edits as exact decimals and adds
 * or subtracts them into the total. btnAggiornaClick runs the same calculation again before
 * copying the total into the parent's "txtGiacenza" edit, so the value written back always
 * reflects the current contents of the two edits.
 */
#include "registers/tfrmgiacenza.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/decimal.h"
#include "common/text.h"
#include "families/recordbrowser.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/widgets.h"

namespace {

// An edit of the dialog takes at most 16 characters: when it holds more than 15 (not
// blank), a digit about to be typed first empties it. Keys that type nothing, or that the
// digit filter refuses, leave it as it is.
class StartAfresh : public QObject {
public:
  // The edit becomes the filter's parent, so the filter is deleted with the edit; the bare "new
  // StartAfresh(edit)" in the constructor depends on this.
  explicit StartAfresh(QLineEdit* edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Returning false on every path passes each event on; the filter only clears the edit before
    // the key reaches it and never swallows a key.
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    // A key counts as a digit only if it types exactly one character from '0' to '9' without Ctrl,
    // Alt or Meta, so shortcuts such as Ctrl+1 never clear the edit.
    const bool digit = typed.size() == 1 && typed.at(0) >= QLatin1Char('0') && typed.at(0) <= QLatin1Char('9') &&
                       !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QString text = edit_->text();
    // For example, an edit holding the 16 characters "1234567890123456" is emptied when "7" is
    // pressed, because 16 > kTypedLimit (15); a text of exactly 15 characters is kept.
    if (digit && text.size() > TfrmGiacenza::kTypedLimit && !common::trimmed(text).isEmpty()) edit_->clear();
    return false;
  }

private:
  QLineEdit* edit_;
};

// Each numeric edit starts at "0", right-aligned in bold Verdana 14, so a blank-free value is
// shown before anything is typed.
QLineEdit* numberEdit(const QString& name, const QString& accessible, QWidget* parent) {
  auto* edit = new QLineEdit(QStringLiteral("0"), parent);
  edit->setObjectName(name);
  edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  edit->setAccessibleName(accessible);
  edit->setFont(platform::font(QStringLiteral("Verdana"), 14, true));
  return edit;
}

QLabel* caption(const QString& name, const QString& text, QWidget* parent) {
  QLabel* label = families::fieldCaption(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

TfrmGiacenza::TfrmGiacenza(QWidget* owner)
    : FixedDialog(owner, QStringLiteral(" Aggiornamento giacenza"), QSize(364, 339), Placement::Screen) {
  imgTitolo = new platform::Picture(QStringLiteral("imgTitolo"), QStringLiteral("sez_merce.svg"), QSize(56, 56), this);
  imgTitolo->setAccessibleName(QStringLiteral("Aggiornamento giacenza"));
  imgMagazzino = new platform::Picture(QStringLiteral("imgMagazzino"), QStringLiteral("sottoscorta.svg"), QSize(37, 39), this);
  imgMagazzino->setAccessibleName(QStringLiteral("Magazzino"));
  auto* title = new QLabel(QStringLiteral("Aggiornamento giacenza"), this);
  title->setFont(platform::font(QStringLiteral("Verdana"), 16, true));
  platform::setTextColour(title, QColor(0x1F, 0x3A, 0x5A));

  lblGiacenza = caption(QStringLiteral("lblGiacenza"), QStringLiteral("Giacenza attuale:"), this);
  txtGiacenza = numberEdit(QStringLiteral("txtGiacenza"), QStringLiteral("Giacenza attuale"), this);
  lblAggiunta = caption(QStringLiteral("lblAggiunta"), addingCaption(), this);
  txtAggiunta = numberEdit(QStringLiteral("txtAggiunta"), QStringLiteral("Quantità"), this);
  btnTotale = platform::button(QStringLiteral("btnTotale"), QStringLiteral("Calcola totale"), this);
  txtTotale = numberEdit(QStringLiteral("txtTotale"), QStringLiteral("Nuova giacenza"), this);
  // Only btnTotaleClick writes the total, so it always holds a calculated result or the value the
  // caller preset.
  txtTotale->setReadOnly(true);
  btnAggiorna = platform::button(QStringLiteral("btnAggiorna"), QStringLiteral("Applica e chiudi"), this);
  btnChiudi = platform::button(QStringLiteral("btnChiudi"), QStringLiteral("Annulla"), this);
  for (QPushButton* b : {btnTotale, btnAggiorna, btnChiudi}) platform::pressOnEnter(b);

  for (QLineEdit* edit : {txtGiacenza, txtAggiunta}) {
    platform::applyWholeNumberInput(edit);
    new StartAfresh(edit);
  }
  platform::enterMovesFocus(txtGiacenza, txtAggiunta);
  platform::enterMovesFocus(txtAggiunta, btnTotale);

  // Closer than the rows below, so that the title fits whole between its two pictures.
  auto* head = new QHBoxLayout;
  head->setSpacing(6);
  head->addWidget(imgTitolo);
  head->addWidget(title, 1);
  head->addWidget(imgMagazzino);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(8);
  grid->addWidget(lblGiacenza, 0, 0);
  grid->addWidget(txtGiacenza, 0, 1);
  grid->addWidget(lblAggiunta, 1, 0);
  grid->addWidget(txtAggiunta, 1, 1);
  grid->addWidget(btnTotale, 2, 0);
  grid->addWidget(txtTotale, 2, 1);
  grid->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnChiudi);
  buttons->addStretch(1);
  buttons->addWidget(btnAggiorna);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 14);
  layout->setSpacing(10);
  layout->addLayout(head);
  // The two stretches around the grid keep the rows centred vertically and push the button row to
  // the bottom edge.
  layout->addStretch(1);
  layout->addLayout(grid);
  layout->addStretch(1);
  layout->addLayout(buttons);

  setTabOrder(txtGiacenza, txtAggiunta);
  setTabOrder(txtAggiunta, btnTotale);
  setTabOrder(btnTotale, btnAggiorna);
  setTabOrder(btnAggiorna, btnChiudi);

  platform::on(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
  platform::on(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
  platform::on(btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);
}

// Blank edits become "0" first, so an empty quantity counts as zero rather than as a failure. For
// example, stock "12" with quantity "5" gives "17" under the adding caption and "7" under the
// subtracting one.
bool TfrmGiacenza::btnTotaleClick() {
  for (QLineEdit* edit : {txtGiacenza, txtAggiunta, txtTotale})
    if (common::trimmed(edit->text()).isEmpty()) edit->setText(QStringLiteral("0"));
  const auto stock = common::Decimal::parse(common::trimmed(txtGiacenza->text()));
  const auto quantity = common::Decimal::parse(common::trimmed(txtAggiunta->text()));
  std::optional<common::Decimal> total;
  if (stock && quantity) {
    // The caption is compared after trimming. If it matches neither mode text, the method returns
    // true and leaves txtTotale alone, so apply then writes back whatever the total already shows.
    const QString mode = common::trimmed(lblAggiunta->text());
    if (mode == addingCaption())
      total = stock->plus(*quantity);
    else if (mode == subtractingCaption())
      total = stock->minus(*quantity);
    else
      return true;  // no mode: the total is left as it is
  }
  // total stays empty when the stock or the quantity text does not parse.
  if (!total) {
    for (QLineEdit* edit : {txtGiacenza, txtAggiunta, txtTotale}) edit->setText(QStringLiteral("0"));
    return false;
  }
  txtTotale->setText(total->toText());
  return true;
}

void TfrmGiacenza::btnAggiornaClick() {
  // A failed calculation has put "0" into the edits: writing that back would replace the
  // stock with 0 unseen, so nothing is written and the dialog stays open.
  if (!btnTotaleClick()) return;
  // If the parent is not a RecordBrowserForm, or has no QLineEdit named "txtGiacenza", nothing is
  // written, but the dialog still closes as accepted.
  auto* owner = qobject_cast<families::RecordBrowserForm*>(parentWidget());
  if (owner)
    if (auto* stock = qobject_cast<QLineEdit*>(owner->control(QStringLiteral("txtGiacenza"))))
      stock->setText(common::trimmed(txtTotale->text()));
  closeDialog(Accepted);
}
