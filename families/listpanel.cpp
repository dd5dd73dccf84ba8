/*
 * Implements the list page that the search windows and filtered lists share, and the step that
 * carries a chosen line back to a record. RecordList shows a ListedRecords value through a private
 * model that holds the lines together with their record indices, so a row always maps back to the
 * archive index it was built from. "Trova" goes through findNextLine, which passes the list, its
 * selection and the per-class text from lastFindText to findNextInList. A double-click or Enter
 * emits lineChosen; the caller then hands the row to loadListedRecord, which reads that record
 * again and writes it into its target through fillTarget. The only state shared across windows is
 * the static table of last find texts, keyed by class name.
 */
#include "families/listpanel.h"

#include <QAbstractListModel>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/recordarchive.h"
#include "common/text.h"
#include "families/recordbrowser.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/registry.h"
#include "platform/report.h"
#include "platform/widgets.h"
#include "platform/dialogparts.h"
#include "platform/guard.h"

namespace families {

// The lines and record indices behind the list view. Every item has the same font and
// size, so the view lays out ten thousand lines without measuring each one.
class RecordList::Model : public QAbstractListModel {
public:
  // setStyleHint(Monospace) lets Qt fall back to another fixed-pitch family when Courier New is
  // absent, so the columns still line up.
  Model(int itemWidth, QObject* parent)
      : QAbstractListModel(parent), font_(platform::font(QStringLiteral("Courier New"), 12)), itemWidth_(itemWidth) {
    font_.setStyleHint(QFont::Monospace);
    font_.setFixedPitch(true);
  }

  // A flat list: only the invisible root has rows, so a valid parent returns 0.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(listed_.lines.size()); }

  QVariant data(const QModelIndex& index, int role) const override {
    // Rows past the end of the lines give an empty QVariant rather than reading out of range.
    if (!index.isValid() || index.row() >= listed_.lines.size()) return {};
    switch (role) {
      case Qt::DisplayRole:
      case Qt::AccessibleTextRole:
        return listed_.lines.at(index.row());
      case Qt::FontRole:
        return font_;
      case Qt::ForegroundRole:
        return QColor(Qt::black);
      // Every item reports the same size: the look's width (1600 pixels by default) and one font
      // line plus 4 pixels, which is what lets setUniformItemSizes measure only once.
      case Qt::SizeHintRole:
        return QSize(itemWidth_, QFontMetrics(font_).height() + 4);
      default:
        return {};
    }
  }

  void set(ListedRecords listed) {
    // The reset around the swap makes the view drop its current index and selection, which is why
    // setLines empties the selection.
    beginResetModel();
    listed_ = std::move(listed);
    endResetModel();
  }

  const ListedRecords& listed() const { return listed_; }

private:
  ListedRecords listed_;
  QFont font_;
  int itemWidth_;
};

// The model is parented to the list, so it is deleted with it.
RecordList::RecordList(int itemWidth, QWidget* parent) : QListView(parent), model_(new Model(itemWidth, this)) {
  setObjectName(QStringLiteral("lstRecords"));
  setAccessibleName(QStringLiteral("Elenco delle schede"));
  setModel(model_);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Items are wider than the view, so horizontal scrolling runs by pixel rather than by item.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  // The same strong colours in an active and an inactive window, so that the chosen line
  // never fades into the list.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Highlight, selectedBackground());
    p.setColor(group, QPalette::HighlightedText, selectedText());
  }
  setPalette(p);
}

void RecordList::setLines(ListedRecords lines) { model_->set(std::move(lines)); }
void RecordList::clear() { model_->set({}); }
int RecordList::count() const { return int(model_->listed().lines.size()); }

QString RecordList::line(int row) const {
  return row >= 0 && row < count() ? model_->listed().lines.at(row) : QString();
}

qint64 RecordList::record(int row) const {
  // Out-of-range rows give -1, which loadListedRecord takes as "no line chosen".
  return row >= 0 && row < count() ? model_->listed().records[std::size_t(row)] : -1;
}

const QStringList& RecordList::lines() const { return model_->listed().lines; }

int RecordList::currentRow() const {
  const QModelIndex current = currentIndex();
  // The current index can outlive the selection (setCurrentRow with a bad row clears only the
  // selection), so an unselected current line counts as none.
  return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

void RecordList::setCurrentRow(int row) {
  if (row < 0 || row >= count()) {
    // The current index is left in place; focusInEvent can later select that same row again.
    selectionModel()->clear();
    return;
  }
  const QModelIndex index = model_->index(row);
  // ClearAndSelect keeps exactly one line selected, and scrollTo brings it into view.
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  scrollTo(index);
}

void RecordList::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base handler runs first so the press has already made the line current; only a left
  // double-click chooses.
  QListView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit lineChosen(currentRow());
}

void RecordList::keyPressEvent(QKeyEvent* event) {
  // Enter chooses the selected line as a double-click does; the view's own handling would
  // only pass the key on to the window.
  if (platform::isEnterKey(event->key())) {
    event->accept();
    emit lineChosen(currentRow());
    return;
  }
  QListView::keyPressEvent(event);
}

void RecordList::focusInEvent(QFocusEvent* event) {
  QListView::focusInEvent(event);
  // Reached with Tab (or given the focus by a window), the list selects its current line,
  // or the first, so that there is a line to see and Enter never chooses an unseen one. A
  // mouse press selects by itself.
  if (event->reason() == Qt::MouseFocusReason || count() == 0 || currentRow() >= 0) return;
  const QModelIndex current = currentIndex();
  // A current but unselected line is selected again; with no current index at all, the first line
  // is.
  setCurrentRow(current.isValid() ? current.row() : 0);
}

QLabel* instructionLabel(const QString& objectName, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setWordWrap(true);
  label->setFont(platform::font(QStringLiteral("Tahoma"), 12));
  return label;
}

FindRow buildFindRow(int itemWidth, QWidget* parent) {
  FindRow row;
  row.txtTrova = new QLineEdit(parent);
  row.txtTrova->setObjectName(QStringLiteral("txtTrova"));
  row.txtTrova->setAccessibleName(QStringLiteral("Testo da trovare"));
  row.btnTrova = platform::button(QStringLiteral("btnTrova"), QStringLiteral("Trova"), parent);
  row.lstRecords = new RecordList(itemWidth, parent);
  // Enter in the find text moves to "Trova" without pressing it.
  platform::enterMovesFocus(row.txtTrova, row.btnTrova);
  return row;
}

QString& lastFindText(const QWidget* window) {
  // One text per class name: the first call for a class inserts an empty text, and every window of
  // that class then reads and writes the same string.
  static QHash<QByteArray, QString> texts;
  return texts[QByteArray(window->metaObject()->className())];
}

bool findNextLine(const FindRow& row, const QWidget* window) {
  // An empty list returns before findNextInList runs, so the last find text is left as it was.
  if (row.lstRecords->count() == 0) return false;
  row.lstRecords->setCurrentRow(findNextInList(row.lstRecords->lines(), row.lstRecords->currentRow(),
                                               row.txtTrova->text(), lastFindText(window)));
  return true;
}

ListPanel::ListPanel(const Look& look, QWidget* parent) : QWidget(parent), printTitle_(look.printTitle) {
  setObjectName(QStringLiteral("panContainer"));
  lblRigo01 =
      instructionLabel(QStringLiteral("lblRigo01"),
                       QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da "
                                      "cercare e premere il pulsante Trova."),
                       this);
  lblRigo02 =
      instructionLabel(QStringLiteral("lblRigo02"),
                       QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, "
                                      "fare di nuovo clic su Trova."),
                       this);
  lblRigo03 =
      instructionLabel(QStringLiteral("lblRigo03"),
                       QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."), this);
  platform::setTextColour(lblRigo03, QColor(0xDC, 0x14, 0x3C));  // crimson

  const FindRow find = buildFindRow(look.itemWidth, this);
  txtTrova = find.txtTrova;
  btnTrova = find.btnTrova;
  lstRecords = find.lstRecords;
  // Without the count label, lblTrovate stays null and a stretch takes its place in the bottom
  // row.
  if (look.countLabel) {
    lblTrovate = new QLabel(QStringLiteral("Il presente elenco contiene 0 schede."), this);
    lblTrovate->setObjectName(QStringLiteral("lblTrovate"));
    lblTrovate->setFont(platform::font(QStringLiteral("Tahoma"), 12, true));
    platform::announceValue(lblTrovate, countName());
  }
  btnStampa = platform::button(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), this);
  btnChiudi = platform::button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);
  for (QPushButton* b : {btnTrova, btnStampa, btnChiudi}) platform::pressOnEnter(b);

  // btnChiudi is not connected here; what it does is left to the window holding the panel.
  platform::on(btnTrova, &QPushButton::clicked, this, &ListPanel::btnTrovaClick);
  platform::on(btnStampa, &QPushButton::clicked, this, &ListPanel::btnStampaClick);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lblRigo01);
  layout->addWidget(lblRigo02);
  auto* findRow = new QHBoxLayout;
  findRow->addWidget(txtTrova, 1);
  findRow->addWidget(btnTrova);
  layout->addLayout(findRow);
  layout->addWidget(lstRecords, 1);
  layout->addWidget(lblRigo03);
  auto* bottom = new QHBoxLayout;
  if (lblTrovate)
    bottom->addWidget(lblTrovate, 1);
  else
    bottom->addStretch(1);
  bottom->addWidget(btnStampa);
  bottom->addWidget(btnChiudi);
  layout->addLayout(bottom);

  // Tab goes find text, "Trova", the list, "Stampa", "Chiudi".
  setTabOrder(txtTrova, btnTrova);
  setTabOrder(btnTrova, lstRecords);
  setTabOrder(lstRecords, btnStampa);
  setTabOrder(btnStampa, btnChiudi);
}

// window() is the top-level window, so the key is that window's class and not the panel's.
QString& ListPanel::lastFindText() const { return families::lastFindText(window()); }

void ListPanel::forgetFind() {
  // Clearing the shared text means the first "Trova" after showing starts at the first line, even
  // if the same words are typed again.
  lastFindText().clear();
  txtTrova->clear();
}

void ListPanel::btnTrovaClick() {
  if (!findNextLine({txtTrova, btnTrova, lstRecords}, window())) platform::showMessage(window(), emptyListMessage());
}

void ListPanel::btnStampaClick() {
  // The report takes the lines as they stand, whatever is selected.
  platform::printReport(window(), platform::listReport(printTitle_, lstRecords->lines()));
}

QString targetValue(const common::RecordLayout& layout, const common::RecordValues& values, const QStringList& fields) {
  QStringList parts;
  for (const QString& name : fields) {
    const int i = layout.indexOf(name);
    // A name missing from the layout, or past the end of the values, adds an empty part that is
    // still joined: "ROSSI" plus a missing field gives "ROSSI " with its trailing blank.
    parts << (i >= 0 && std::size_t(i) < values.size() ? common::trimmed(values[std::size_t(i)]) : QString());
  }
  return parts.join(QLatin1Char(' '));
}

void fillTarget(const RecordTarget& target, const common::RecordLayout& layout, const common::RecordValues& values,
                qint64 position) {
  // A target instance that is not in the start-up registry gets nothing, and neither its controls
  // nor load are touched.
  QWidget* window = platform::StartupRegistry::find(target.instance);
  if (!window) return;
  // A register window builds its controls when first asked for one.
  auto* browser = qobject_cast<RecordBrowserForm*>(window);
  for (const TargetControl& c : target.controls) {
    // Other windows are searched by objectName through all their descendants; a control found in
    // neither way is skipped.
    QWidget* control = browser ? browser->control(c.control) : window->findChild<QWidget*>(c.control);
    if (!control) continue;
    // A register window keeps what its record can store: the card shows what its save writes.
    const QString value = targetValue(layout, values, c.fields);
    platform::setControlText(control, browser ? browser->fittedToField(c.control, value) : value);
  }
  // The whole-record load runs after the controls, so what it writes is what stays.
  if (target.load) target.load(window, values, position);
}

RecordTarget registerWindowTarget(const QString& instance) {
  // No controls: everything goes through fillForm, and a window that is no RecordBrowserForm is
  // left untouched.
  return RecordTarget{instance, {}, [](QWidget* window, const common::RecordValues& values, qint64 position) {
                        auto* form = qobject_cast<RecordBrowserForm*>(window);
                        if (!form) return;
                        form->fillForm(values);
                        form->lblPosizione->setText(QString::number(position));
                      }};
}

bool loadListedRecord(const RecordList& list, int row, const QString& archivePath, const common::RecordLayout& layout,
                      const RecordTarget* target) {
  // The index comes from the line itself, so the record read is the one the line was built from
  // even if other lines have changed since.
  const qint64 index = list.record(row);
  if (index < 0 || !target) return false;
  try {
    // The archive is opened for this one read and closed before decoding; any exception from
    // opening, reading, decoding or filling returns false.
    common::RecordArchive archive(archivePath, layout.size());
    const QByteArray record = archive.read(index);
    archive.close();
    // The position is 1-based: the record at index 0 is shown as "1".
    fillTarget(*target, layout, common::decodeRecord(layout, record), index + 1);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace families
