/*
 * Runs a search dialog over a record archive, with up to three pages in one window: an optional
 * year page that picks the archive file, the criteria page with one edit per table criterion, and
 * the list panel of results. With a year page, Apri writes the chosen file's path into lblFile,
 * and archivePath() then reads it from there; without one, each search asks the table for the
 * path. Cerca tests every record against the typed criteria, fills the list and switches to the
 * result page. A chosen line is loaded into the target that the tag in lblMemory names, and the
 * dialog closes. Every close goes through done(), which empties the list and hides the wait label.
 */
#include "families/searchwindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/clock.h"
#include "common/programfolder.h"
#include "common/recordarchive.h"
#include "common/text.h"
#include "families/yearmenu.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/widgets.h"

namespace families {

namespace {

// A two-digit, zero-padded name for a criterion caption, used when the table gives the caption no
// name of its own: n = 3 gives "lblCampo03".
QString campoName(int n) { return QStringLiteral("lblCampo%1").arg(n, 2, 10, QLatin1Char('0')); }

// A line of the year page on a blue band, in the given colour.
QWidget* band(QLabel* label, const QColor& text, QWidget* parent) {
  // The panel takes the label's name plus "Band", so lblTitolo sits in lblTitoloBand. The label is
  // moved into the panel and padded 12 pixels at the sides and 6 above and below.
  auto* panel = new platform::Panel(label->objectName() + QStringLiteral("Band"), QColor(0x1F, 0x4E, 0x79), QColor(),
                                    4, parent);
  label->setParent(panel);
  platform::setTextColour(label, text);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(12, 6, 12, 6);
  layout->addWidget(label);
  return panel;
}

}  // namespace

// Each row's four strings are, in order, the edit's name, the caption, the record field and the
// highlight, each converted from UTF-8.
QList<SearchCriterion> searchCriteria(std::initializer_list<std::array<const char*, 4>> rows) {
  QList<SearchCriterion> out;
  for (const auto& [edit, caption, field, highlight] : rows)
    out.append({QString::fromUtf8(edit), QString::fromUtf8(caption), QString::fromUtf8(field),
                QString::fromUtf8(highlight)});
  return out;
}

// For example, countWord "archivio" and 12 lines give "Il presente archivio contiene 12 schede.".
QString SearchWindow::countText(const QString& countWord, qsizetype lines) {
  return QStringLiteral("Il presente ") + countWord + QStringLiteral(" contiene ") + QString::number(lines) +
         QStringLiteral(" schede.");
}

// line_ is built from table_ after the move, so table_ must be declared before line_ in the class;
// otherwise line_ would read an unconstructed table.
SearchWindow::SearchWindow(SearchWindowTable table, QWidget* owner)
    : FixedDialog(owner, table.caption, ListPanel::windowSize(), Placement::Screen),
      table_(std::move(table)),
      line_(*table_.layout, table_.line) {

  // Built first so that panAnno already exists when the page layout below decides which page shows
  // first.
  if (table_.yearPage) buildYearPage(*table_.yearPage);

  // Criteria page.
  panAvvio = new QWidget(this);
  panAvvio->setObjectName(QStringLiteral("panAvvio"));
  lblRigo04 =
      instructionLabel(QStringLiteral("lblRigo04"),
                       QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle "
                                      "schede da trovare e premere il pulsante Cerca."),
                       panAvvio);
  lblRigo05 = instructionLabel(QStringLiteral("lblRigo05"), QStringLiteral("Lasciare in bianco tutti gli altri campi."),
                               panAvvio);
  lblRigo06 = instructionLabel(
      QStringLiteral("lblRigo06"),
      QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."), panAvvio);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(24);
  QList<QWidget*> order;
  // Two criteria per grid row: criterion i goes to row i/2, column i%2, so the fifth one (i = 4)
  // sits at row 2, column 0. edits_ keeps the table's order, and btnCercaClick pairs edits_[i]
  // with criteria[i] by that index.
  for (int i = 0; i < table_.criteria.size(); ++i) {
    const SearchCriterion& c = table_.criteria[i];
    auto* edit = new QLineEdit;
    edit->setObjectName(c.edit);
    auto* field = new platform::HighlightField(edit, c.highlight, panAvvio);
    QLabel* caption = platform::labelFor(edit, c.caption, panAvvio);
    caption->setObjectName(c.label.isEmpty() ? campoName(i + 1) : c.label);
    auto* cell = new QVBoxLayout;
    cell->setSpacing(2);
    cell->addWidget(caption);
    cell->addWidget(field);
    grid->addLayout(cell, i / 2, i % 2);
    edits_ << edit;
    lblCampo << caption;
    order << edit;
  }
  new platform::EnterChain(order, true, this);

  btnCerca = platform::button(QStringLiteral("btnCerca"), QStringLiteral("Cerca"), panAvvio);
  btnAnnulla = platform::button(QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), panAvvio);
  for (QPushButton* b : {btnCerca, btnAnnulla}) platform::pressOnEnter(b);
  lblConta = platform::stateLabel(QStringLiteral("lblConta"), panAvvio);
  // lblConta shows how many criteria the last search counted; it starts at 0 before any search.
  lblConta->setText(QStringLiteral("0"));
  lblMemory = platform::stateLabel(QStringLiteral("lblMemory"), panAvvio);
  // lblMemory holds the caller's tag, which targetOfTag() trims and matches against the table's
  // tags when a line is chosen.
  lblMemory->setText(QStringLiteral("lblMemory"));
  lblAttendere = instructionLabel(QStringLiteral("lblAttendere"), waitText(), panAvvio);
  lblAttendere->setFont(platform::font(QStringLiteral("Tahoma"), 12, true));
  lblAttendere->setVisible(false);
  // The label keeps its place while hidden, so "Cerca" does not move under the mouse when
  // the label appears.
  QSizePolicy waitPolicy = lblAttendere->sizePolicy();
  waitPolicy.setRetainSizeWhenHidden(true);
  lblAttendere->setSizePolicy(waitPolicy);
  // Lets eventFilter show the wait label as soon as the mouse is pressed on Cerca.
  btnCerca->installEventFilter(this);

  auto* criteriaLayout = new QVBoxLayout(panAvvio);
  criteriaLayout->setContentsMargins(0, 0, 0, 0);
  criteriaLayout->addWidget(lblRigo04);
  criteriaLayout->addWidget(lblRigo05);
  criteriaLayout->addWidget(lblRigo06);
  criteriaLayout->addSpacing(12);
  criteriaLayout->addLayout(grid);
  criteriaLayout->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblAttendere, 1);
  buttons->addWidget(btnCerca);
  buttons->addWidget(btnAnnulla);
  criteriaLayout->addLayout(buttons);

  // Result page, shown once a search has run.
  panContainer = new ListPanel({table_.printTitle, table_.itemWidth, true}, this);
  panContainer->setVisible(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  // With a year page, that page shows first and the criteria page waits until btnApriClick.
  if (panAnno) {
    layout->addWidget(panAnno);
    panAvvio->setVisible(false);
  }
  layout->addWidget(panAvvio);
  layout->addWidget(panContainer);

  // Tab goes through the criteria in the table's order, then "Cerca" and "Chiudi"; on the
  // result page the list panel's own order follows.
  order << btnCerca << btnAnnulla << panContainer->txtTrova;
  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  platform::on(btnCerca, &QPushButton::clicked, this, &SearchWindow::btnCercaClick);
  platform::on(btnAnnulla, &QPushButton::clicked, this, [this] { closeDialog(); });
  platform::on(panContainer->btnChiudi, &QPushButton::clicked, this, [this] { closeDialog(); });
  platform::on(panContainer->lstRecords, &RecordList::lineChosen, this, &SearchWindow::lstRecordsDblClick);
}

void SearchWindow::buildYearPage(const YearPage& page) {
  panAnno = new QWidget(this);
  panAnno->setObjectName(QStringLiteral("panAnno"));
  lblTitolo = new QLabel(page.title);
  lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
  lblTitolo->setFont(platform::font(QStringLiteral("Verdana"), 24, true));
  lblTitolo->setWordWrap(true);
  lblInfo01 = instructionLabel(QStringLiteral("lblInfo01"), page.information, panAnno);
  lblInfoAnno = instructionLabel(QStringLiteral("lblInfoAnno"), page.prompt, panAnno);
  lblInfo02 = instructionLabel(QStringLiteral("lblInfo02"), page.notice, panAnno);
  const QColor yellow(0xFF, 0xEB, 0x3B);

  txtAnno = new QLineEdit(panAnno);
  txtAnno->setObjectName(QStringLiteral("txtAnno"));
  txtAnno->setAccessibleName(QStringLiteral("Anno solare"));
  txtAnno->setFont(platform::font(QStringLiteral("Verdana"), 28, true));
  txtAnno->setAlignment(Qt::AlignCenter);
  txtAnno->setMaxLength(4);
  // Wide enough for five zeros in the 28-point font plus 24 pixels, so any four-digit year shows
  // whole.
  txtAnno->setFixedWidth(txtAnno->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 24);
  btnApri = platform::button(QStringLiteral("btnApri"), QStringLiteral("Apri"), panAnno);
  btnClose = platform::button(QStringLiteral("btnClose"), QStringLiteral("Chiudi"), panAnno);
  btnNoCerca = platform::button(QStringLiteral("btnNoCerca"), QStringLiteral("Cerca"), panAnno);
  btnNoCerca->setEnabled(false);
  for (QPushButton* b : {btnApri, btnClose}) platform::pressOnEnter(b);
  lblFile = platform::stateLabel(QStringLiteral("lblFile"), panAnno);
  // Digits alone, shortcuts included; Enter moves to "Apri".
  platform::applyDigitKeyFilter(txtAnno);
  platform::enterMovesFocus(txtAnno, btnApri);

  auto* year = new QHBoxLayout;
  year->addStretch(1);
  year->addWidget(txtAnno);
  year->addWidget(btnApri);
  year->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnNoCerca);
  buttons->addWidget(btnClose);

  auto* layout = new QVBoxLayout(panAnno);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  layout->addWidget(band(lblTitolo, Qt::white, panAnno));
  layout->addWidget(band(lblInfo01, yellow, panAnno));
  layout->addStretch(1);
  // Across the page's width, centred: a label placed by its own width would wrap its words.
  layout->addWidget(lblInfoAnno);
  lblInfoAnno->setAlignment(Qt::AlignCenter);
  layout->addLayout(year);
  layout->addStretch(1);
  layout->addWidget(band(lblInfo02, yellow, panAnno));
  layout->addLayout(buttons);

  setTabOrder(txtAnno, btnApri);
  setTabOrder(btnApri, btnClose);
  platform::on(btnApri, &QPushButton::clicked, this, &SearchWindow::btnApriClick);
  platform::on(btnClose, &QPushButton::clicked, this, [this] { closeDialog(); });
}

// lblFile exists only when the year page was built, so a window with a year page always searches
// the file chosen there. Otherwise the table's function is called at every search.
QString SearchWindow::archivePath() const {
  return lblFile ? common::trimmed(lblFile->text()) : table_.archivePath();
}

// On a refused year nothing changes but the focus. On an accepted one, the path is the program
// folder, the checked year and the page's extension joined as they are, and the window moves to
// the criteria page.
void SearchWindow::btnApriClick() {
  const std::optional<QString> year = YearMenu::checkedYear(txtAnno->text());
  if (!year) {
    // The answer does not matter: the year page stays for another year.
    platform::warning(this, YearMenu::yearWarning());
    txtAnno->setFocus(Qt::OtherFocusReason);
    return;
  }
  lblFile->setText(common::programFolder() + *year + table_.yearPage->extension);
  panAnno->setVisible(false);
  panContainer->setVisible(false);
  panAvvio->setVisible(true);
  if (!edits_.isEmpty()) edits_.first()->setFocus(Qt::OtherFocusReason);
}

// Linear search by object name; returns nullptr when no criterion edit has that name.
QLineEdit* SearchWindow::criterion(const QString& editName) const {
  for (QLineEdit* edit : edits_)
    if (edit->objectName() == editName) return edit;
  return nullptr;
}

// FormShow runs on every show, after the base class has handled the event.
void SearchWindow::showEvent(QShowEvent* event) {
  FixedDialog::showEvent(event);
  FormShow();
}

// The pages stay as the last use left them. Only while the year page is visible is it given the
// current year, zero-padded to four digits and selected, so that typing replaces it.
void SearchWindow::FormShow() {
  panContainer->forgetFind();
  if (panAnno && panAnno->isVisible()) {
    txtAnno->setText(QStringLiteral("%1").arg(common::today().year(), 4, 10, QLatin1Char('0')));
    txtAnno->setFocus(Qt::OtherFocusReason);
    txtAnno->selectAll();
    return;
  }
  if (!edits_.isEmpty()) edits_.first()->setFocus(Qt::OtherFocusReason);
}

// A click is emitted only on release, so showing the label on the press lets it paint before the
// search starts. Only FormClose hides it again. The event still goes on to the base filter.
bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only the mouse shows the wait label: a search started from the keyboard does not.
  if (watched == btnCerca && event->type() == QEvent::MouseButtonPress) lblAttendere->setVisible(true);
  return FixedDialog::eventFilter(watched, event);
}

// Every criterion takes part, blank or not; CriteriaTest gets the fields and the typed texts as
// parallel lists, in table order.
void SearchWindow::btnCercaClick() {
  QStringList fields;
  QStringList typed;
  for (int i = 0; i < table_.criteria.size(); ++i) {
    fields << table_.criteria[i].field;
    typed << edits_[i]->text();
  }
  const CriteriaTest test(*table_.layout, fields, typed);
  lblConta->setText(QString::number(test.count()));

  ListedRecords listed;
  // If reading the archive throws, the message is shown and the method returns before the list or
  // the pages are touched.
  try {
    listArchive(
        archivePath(), *table_.layout, [&test](const char* record) { return test.passes(record); }, line_,
        listed);
  } catch (const std::exception&) {
    // The criteria page stays as it was, so the user can correct and search again.
    platform::showMessage(this, common::archiveErrorMessage());
    return;
  }
  // Lines are sorted only when the table asks for it; otherwise they stay in archive order.
  if (table_.order == ListOrder::Sorted) sortLines(listed);
  // The count must be read before `listed` is moved into the list.
  const qsizetype found = listed.size();
  panContainer->lstRecords->setLines(std::move(listed));
  panContainer->lblTrovate->setText(countText(table_.countWord, found));
  panAvvio->setVisible(false);
  panContainer->setVisible(true);
  panContainer->txtTrova->clear();
  panContainer->txtTrova->setFocus(Qt::OtherFocusReason);
}

// The first tag equal to the trimmed lblMemory text wins. With no match, the picker's target is
// used if the table names a picker, else nullptr.
const RecordTarget* SearchWindow::targetOfTag() const {
  const QString tag = common::trimmed(lblMemory->text());
  for (const CallerTag& t : table_.tags)
    if (t.tag == tag) return &t.target;
  return table_.picker.isEmpty() ? nullptr : pickerTarget(table_.picker, tag);
}

// The load's result is ignored, and the window always closes as Accepted.
void SearchWindow::lstRecordsDblClick(int row) {
  // A failed load says nothing and closes the window, as a completed one does.
  loadListedRecord(*panContainer->lstRecords, row, archivePath(), *table_.layout, targetOfTag());
  closeDialog(Accepted);
}

// Clears the list, so that the next opening shows no lines from this search.
void SearchWindow::FormClose() {
  panContainer->lstRecords->clear();
  lblAttendere->setVisible(false);
}

// Overriding done() makes FormClose run on every path that ends the dialog through it, before the
// base class finishes closing.
void SearchWindow::done(int result) {
  FormClose();
  FixedDialog::done(result);
}

}  // namespace families
