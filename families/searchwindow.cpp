#include "families/searchwindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/recordarchive.h"
#include "common/text.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/widgets.h"

namespace families {

namespace {

QString campoName(int n) { return QStringLiteral("lblCampo%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

QList<SearchCriterion> searchCriteria(std::initializer_list<std::array<const char*, 4>> rows) {
  QList<SearchCriterion> out;
  for (const auto& [edit, caption, field, highlight] : rows)
    out.append({QString::fromUtf8(edit), QString::fromUtf8(caption), QString::fromUtf8(field),
                QString::fromUtf8(highlight)});
  return out;
}

QList<CallerTag> lineTags(const QString& tagPrefix, int lines, const QString& instance,
                          const QList<TargetControl>& lineControls) {
  QList<CallerTag> out;
  for (int n = 1; n <= lines; ++n) {
    const QString number = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    RecordTarget target{instance, {}, {}};
    for (const TargetControl& c : lineControls) target.controls.append({c.control + number, c.fields});
    out.append({tagPrefix + number, std::move(target)});
  }
  return out;
}

QString SearchWindow::countText(const QString& countWord, qsizetype lines) {
  return QStringLiteral("Il presente ") + countWord + QStringLiteral(" contiene ") + QString::number(lines) +
         QStringLiteral(" schede.");
}

SearchWindow::SearchWindow(SearchWindowTable table, QWidget* owner)
    : FixedDialog(owner, table.caption, ListPanel::windowSize(), Placement::Screen),
      table_(std::move(table)),
      line_(*table_.layout, table_.line) {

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
  lblConta->setText(QStringLiteral("0"));
  lblMemory = platform::stateLabel(QStringLiteral("lblMemory"), panAvvio);
  lblMemory->setText(QStringLiteral("lblMemory"));
  lblAttendere = instructionLabel(QStringLiteral("lblAttendere"), waitText(), panAvvio);
  lblAttendere->setFont(platform::font(QStringLiteral("Tahoma"), 12, true));
  lblAttendere->setVisible(false);
  // The label keeps its place while hidden, so "Cerca" does not move under the mouse when
  // the label appears.
  QSizePolicy waitPolicy = lblAttendere->sizePolicy();
  waitPolicy.setRetainSizeWhenHidden(true);
  lblAttendere->setSizePolicy(waitPolicy);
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

QLineEdit* SearchWindow::criterion(const QString& editName) const {
  for (QLineEdit* edit : edits_)
    if (edit->objectName() == editName) return edit;
  return nullptr;
}

void SearchWindow::showEvent(QShowEvent* event) {
  FixedDialog::showEvent(event);
  FormShow();
}

void SearchWindow::FormShow() {
  panContainer->forgetFind();
  if (!edits_.isEmpty()) edits_.first()->setFocus(Qt::OtherFocusReason);
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only the mouse shows the wait label: a search started from the keyboard does not.
  if (watched == btnCerca && event->type() == QEvent::MouseButtonPress) lblAttendere->setVisible(true);
  return FixedDialog::eventFilter(watched, event);
}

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
  try {
    listArchive(
        table_.archivePath(), *table_.layout, [&test](const char* record) { return test.passes(record); }, line_,
        listed);
  } catch (const std::exception&) {
    // The criteria page stays as it was, so the user can correct and search again.
    platform::showMessage(this, common::archiveErrorMessage());
    return;
  }
  if (table_.order == ListOrder::Sorted) sortLines(listed);
  const qsizetype found = listed.size();
  panContainer->lstRecords->setLines(std::move(listed));
  panContainer->lblTrovate->setText(countText(table_.countWord, found));
  panAvvio->setVisible(false);
  panContainer->setVisible(true);
  panContainer->txtTrova->clear();
  panContainer->txtTrova->setFocus(Qt::OtherFocusReason);
}

const RecordTarget* SearchWindow::targetOfTag() const {
  const QString tag = common::trimmed(lblMemory->text());
  for (const CallerTag& t : table_.tags)
    if (t.tag == tag) return &t.target;
  return nullptr;
}

void SearchWindow::lstRecordsDblClick(int row) {
  // A failed load says nothing and closes the window, as a completed one does.
  loadListedRecord(*panContainer->lstRecords, row, table_.archivePath(), *table_.layout, targetOfTag());
  closeDialog(Accepted);
}

void SearchWindow::FormClose() {
  panContainer->lstRecords->clear();
  lblAttendere->setVisible(false);
}

void SearchWindow::done(int result) {
  FormClose();
  FixedDialog::done(result);
}

}  // namespace families
