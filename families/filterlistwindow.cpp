#include "families/filterlistwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/recordarchive.h"
#include "platform/guard.h"
#include "platform/modal.h"

namespace families {

FilterListWindow::FilterListWindow(FilterListTable table, QWidget* owner)
    : FixedDialog(owner, table.caption, ListPanel::windowSize(), Placement::Screen),
      table_(std::move(table)),
      line_(*table_.layout, table_.line) {

  panContainer = new ListPanel({table_.printTitle, table_.itemWidth, false}, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->addWidget(panContainer);

  platform::on(panContainer->btnChiudi, &QPushButton::clicked, this, [this] { closeDialog(); });
  platform::on(panContainer->lstRecords, &RecordList::lineChosen, this, &FilterListWindow::lstRecordsDblClick);
}

void FilterListWindow::showEvent(QShowEvent* event) {
  FixedDialog::showEvent(event);
  // The list is built once, when the window opens, not when it comes back on screen.
  if (!event->spontaneous()) FormShow();
}

void FilterListWindow::FormShow() {
  panContainer->forgetFind();
  buildList();
  panContainer->txtTrova->setFocus(Qt::OtherFocusReason);
}

void FilterListWindow::buildList() {
  panContainer->lstRecords->clear();
  ListedRecords listed;
  bool failed = false;
  try {
    listArchive(table_.archivePath(), *table_.layout, table_.passes, line_, listed);
  } catch (const std::exception&) {
    // An empty or short list must not pass for a complete one.
    failed = true;
  }
  if (table_.order == ListOrder::Sorted) sortLines(listed);
  panContainer->lstRecords->setLines(std::move(listed));
  if (failed) platform::showMessage(this, common::archiveErrorMessage());
}

void FilterListWindow::lstRecordsDblClick(int row) {
  // A failed load says nothing and closes the window, as a completed one does.
  loadListedRecord(*panContainer->lstRecords, row, table_.archivePath(), *table_.layout, &table_.target);
  closeDialog(Accepted);
}

void FilterListWindow::FormClose() { panContainer->lstRecords->clear(); }

void FilterListWindow::done(int result) {
  FormClose();
  FixedDialog::done(result);
}

}  // namespace families
