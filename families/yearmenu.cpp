/*
 * Builds and drives the year menu, a maximised window that opens one year's archive in a document
 * editor. The constructor builds the panel, the year box and an optional second box, then sets the
 * tab order and connects the buttons. "Apri" checks the year and writes the archive path, the year
 * and a caption into the editor window, which it finds through the start-up registry. lblMemory_
 * is the state shared by the whole window: every route out writes a tag there before calling
 * close(), and FormClose reads it back to choose the next start-up window. A window that closes
 * without opening a year shows the picture menu.
 */
#include "families/yearmenu.h"

#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <stdexcept>

#include "common/programfolder.h"
#include "common/text.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "dialogs/tfrmguida.h"

namespace families {

namespace {

// Runs a window's handler on every event of a control before the control sees it; the
// event is swallowed when the handler returns true.
QString unavailableWindow(const QString& instance) {
  // Message naming a start-up instance that the registry cannot find. It is shown as an error when
  // the editor is missing, and it becomes the exception text when the close target is missing.
  return QStringLiteral("La finestra \"%1\" non è disponibile.").arg(instance);
}

// The "#name" selector styles only the widget with that objectName, so the labels and buttons
// inside the frame do not get its border or background.
QFrame* box(const QString& objectName, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(objectName);
  frame->setStyleSheet(QStringLiteral("#%1 { background: #F4F8FC; border: 1px solid #9CC3E6; border-radius: 6px; }")
                           .arg(objectName));
  return frame;
}

QLabel* boxTitle(const QString& objectName, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setFont(platform::font(QStringLiteral("Verdana"), 13, true));
  return label;
}

}  // namespace

// Trims first, then requires exactly four characters that are all digits. For example, " 1999 "
// gives "1999", while "123" and "12a4" give nothing. "0000" passes, because only the length and
// the digits are tested.
std::optional<QString> YearMenu::checkedYear(const QString& text) {
  const QString year = common::trimmed(text);
  if (year.size() != 4 || !common::isAllDigits(year)) return std::nullopt;
  return year;
}

// build() creates txtAnno_, so it must run before FormCreate(), which sets that edit's length
// limit.
YearMenu::YearMenu(YearMenuTable table, QWidget* owner)
    : ResidentWindow(Placement::Maximised, owner), table_(std::move(table)) {
  build();
  FormCreate();
}

void YearMenu::build() {
  setWindowTitle(table_.caption);
  setGradientBackground(true);

  // The stretches above and below, with the horizontal centring, keep the fixed-size panel in the
  // middle of the maximised window.
  QFrame* panel = buildPanel();
  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);
  layout->addWidget(panel, 0, Qt::AlignHCenter);
  layout->addStretch(1);

  // The selector starts on the picture menu, so closing before any year is opened goes back there.
  lblMemory_ = platform::stateLabel(QStringLiteral("lblMemory"), this);
  lblMemory_->setText(backToMenuTag());

  setTabOrders();
  connectControls();
}

// The white panel: the picture beside the boxes, the information line under them, help and
// exit at its foot.
QFrame* YearMenu::buildPanel() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("shpSfondo"));
  panel->setStyleSheet(
      QStringLiteral("#shpSfondo { background: white; border: 2px solid #9CC3E6; border-radius: 10px; }"));
  panel->setFixedSize(760, 520);

  auto* picture = new platform::Picture(QStringLiteral("imgTitolo"), table_.picture, QSize(176, 160), panel);
  picture->setAccessibleName(table_.yearBoxTitle);

  QFrame* yearBox = buildYearBox(panel);
  auto* boxes = new QVBoxLayout;
  boxes->addWidget(yearBox);
  // The second box is built only when the table has one. Otherwise btnSecondo_ stays nullptr,
  // which setTabOrders and connectControls both test.
  if (table_.secondBox) boxes->addWidget(buildSecondBox(*table_.secondBox, panel));
  boxes->addStretch(1);

  auto* top = new QHBoxLayout;
  top->addWidget(picture, 0, Qt::AlignTop);
  top->addSpacing(16);
  top->addLayout(boxes, 1);

  auto* info = new QLabel(table_.information, panel);
  info->setObjectName(table_.informationName);
  info->setFont(platform::font(QStringLiteral("Tahoma"), 14));
  info->setWordWrap(true);
  info->setAlignment(Qt::AlignCenter);

  imgGuida_ = new platform::PictureButton(QStringLiteral("imgGuida"), QStringLiteral("guida.svg"), QSize(56, 56),
                                          QStringLiteral("Guida"), panel);
  imgEsci_ = new platform::PictureButton(QStringLiteral("imgEsci"), QStringLiteral("esci.svg"), QSize(56, 56),
                                         QStringLiteral("Esci"), panel);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(imgGuida_);
  bottom->addStretch(1);
  bottom->addWidget(imgEsci_);

  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(24, 24, 24, 16);
  panelLayout->addLayout(top);
  panelLayout->addSpacing(12);
  panelLayout->addWidget(info);
  panelLayout->addStretch(1);
  panelLayout->addLayout(bottom);
  return panel;
}

// The year box: its title over "Anno:", the year and "Apri".
QFrame* YearMenu::buildYearBox(QFrame* panel) {
  auto* yearBox = box(QStringLiteral("shpAnno"), panel);
  txtAnno_ = new QLineEdit(yearBox);
  txtAnno_->setObjectName(table_.yearEditName);
  txtAnno_->setFont(platform::font(QStringLiteral("Verdana"), 14, true));
  txtAnno_->setAlignment(Qt::AlignCenter);
  txtAnno_->setFixedWidth(90);
  QLabel* yearLabel = platform::labelFor(txtAnno_, QStringLiteral("Anno:"), yearBox);
  yearLabel->setObjectName(QStringLiteral("lblEtichettaAnno"));
  yearLabel->setFont(platform::font(QStringLiteral("Verdana"), 14, true));
  btnApri_ = platform::button(table_.openButtonName, QStringLiteral("Apri"), yearBox);
  btnApri_->setAutoDefault(true);  // Enter on the focused button presses it
  btnApri_->setAccessibleDescription(table_.yearBoxTitle);

  auto* yearRow = new QHBoxLayout;
  yearRow->addWidget(yearLabel);
  yearRow->addWidget(txtAnno_);
  yearRow->addWidget(btnApri_);
  yearRow->addStretch(1);
  auto* yearLayout = new QVBoxLayout(yearBox);
  yearLayout->addWidget(boxTitle(QStringLiteral("lblArchivio"), table_.yearBoxTitle, yearBox));
  yearLayout->addLayout(yearRow);
  return yearBox;
}

// The second box (statistics of the invoice menu): its picture beside its title and button.
QFrame* YearMenu::buildSecondBox(const YearMenuSecondBox& second, QFrame* panel) {
  auto* secondFrame = box(QStringLiteral("shpStatistiche"), panel);
  auto* chart = new platform::Picture(QStringLiteral("imgGrafico"), second.picture, QSize(64, 64), secondFrame);
  chart->setAccessibleName(second.title);
  btnSecondo_ = platform::button(second.buttonName, QStringLiteral("Apri"), secondFrame);
  btnSecondo_->setAutoDefault(true);
  btnSecondo_->setAccessibleDescription(second.title);
  auto* column = new QVBoxLayout;
  column->addWidget(boxTitle(QStringLiteral("lblStatistiche"), second.title, secondFrame));
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(btnSecondo_);
  buttonRow->addStretch(1);
  column->addLayout(buttonRow);
  auto* secondLayout = new QHBoxLayout(secondFrame);
  secondLayout->addWidget(chart);
  secondLayout->addLayout(column, 1);
  return secondFrame;
}

// The tab chain runs from the year edit to "Apri", then to the second button when it exists, then
// to help and exit. The "last" pointer joins help to whichever button came before it.
void YearMenu::setTabOrders() {
  setTabOrder(txtAnno_, btnApri_);
  QWidget* last = btnApri_;
  if (btnSecondo_) {
    setTabOrder(btnApri_, btnSecondo_);
    last = btnSecondo_;
  }
  setTabOrder(last, imgGuida_);
  setTabOrder(imgGuida_, imgEsci_);
}

void YearMenu::connectControls() {
  // The year takes digits alone, shortcuts included; Enter moves to "Apri" without opening.
  platform::applyDigitKeyFilter(txtAnno_);
  platform::enterMovesFocus(txtAnno_, btnApri_);
  platform::on(btnApri_, &QPushButton::clicked, this, &YearMenu::btnApriPreventiviClick);
  if (btnSecondo_) platform::on(btnSecondo_, &QPushButton::clicked, this, &YearMenu::btnApriRiepStatsClick);
  platform::on(imgGuida_, &QAbstractButton::clicked, this, &YearMenu::imgGuidaClick);
  platform::on(imgEsci_, &QAbstractButton::clicked, this, &YearMenu::imgEsciClick);
}

// With the digit filter, the length limit keeps the edit to at most four digits. A shorter text
// such as "23" can still reach checkedYear, which rejects it.
void YearMenu::FormCreate() {
  txtAnno_->setMaxLength(4);
}

// Each time the window is shown, the current year is proposed and selected, so typing replaces it.
// The selector is reset too, so a tag left by an earlier opening cannot redirect the next close.
void YearMenu::FormShow() {
  txtAnno_->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
  lblMemory_->setText(backToMenuTag());
  txtAnno_->setFocus(Qt::OtherFocusReason);
  txtAnno_->selectAll();
}

// A bad year warns the user and puts the focus back on the edit without touching the editor. A
// good year is written into the editor only after both of its labels are found.
void YearMenu::btnApriPreventiviClick() {
  const std::optional<QString> year = checkedYear(txtAnno_->text());
  if (!year) {
    platform::warning(this, yearWarning());
    txtAnno_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // The editor must already be registered and must have both lblFile and lblAnno. If either label
  // is missing, nothing is written and the menu stays open.
  QWidget* editor = platform::StartupRegistry::find(table_.editorInstance);
  QLabel* file = editor ? editor->findChild<QLabel*>(QStringLiteral("lblFile")) : nullptr;
  QLabel* anno = editor ? editor->findChild<QLabel*>(QStringLiteral("lblAnno")) : nullptr;
  if (!file || !anno) {
    platform::error(this, unavailableWindow(table_.editorInstance));
    return;
  }
  // The archive path is plain concatenation with no separator added. For example, with a table
  // extension of ".ref" and the year "1999", lblFile receives the program folder followed by
  // "1999.ref".
  file->setText(common::programFolder() + *year + table_.extension);
  anno->setText(*year);
  editor->setWindowTitle(table_.editorCaption + *year);
  // The editor's labels are set before the close, so the editor already holds its archive path
  // when FormClose shows it.
  closeTowards(table_.editorTag);
}

// Does nothing when the table has no second box, although the button is only connected when one
// exists.
void YearMenu::btnApriRiepStatsClick() {
  if (table_.secondBox) closeTowards(table_.secondBox->tag);
}

void YearMenu::imgEsciClick() { close(); }

void YearMenu::imgGuidaClick() { dialogs::showHelp(this, table_.helpTitle, table_.helpText); }

// The tag must be written before close(), because FormClose reads it during the close. If close()
// returns false, the window is still shown, so the selector goes back to the picture menu.
void YearMenu::closeTowards(const QString& tag) {
  lblMemory_->setText(tag);
  if (!close()) lblMemory_->setText(backToMenuTag());
}

// Maps each selector value to the start-up instance to show: the picture menu tag, the editor tag,
// or the second box's tag when that box exists.
QString YearMenu::routeOf(const QString& tag) const {
  if (tag == backToMenuTag()) return pictureMenuInstance();
  if (tag == table_.editorTag) return table_.editorInstance;
  if (table_.secondBox && tag == table_.secondBox->tag) return table_.secondBox->targetInstance;
  // No other value is ever written; should one appear, the picture menu is the way back.
  return pictureMenuInstance();
}

void YearMenu::FormClose() {
  const QString target = routeOf(common::trimmed(lblMemory_->text()));
  // Without its target the menu stays open: hiding it would leave no window to go on from.
  if (!platform::StartupRegistry::find(target)) throw std::runtime_error(unavailableWindow(target).toStdString());
  // Reached only when the registry holds the target, which is then shown as the window that
  // follows the menu.
  platform::showStartupWindow(target);
}

}  // namespace families
