#pragma once
// The list part that the search windows and the filtered lists share: the list of record
// lines `lstRecords` (each line keeps the index of the record it shows), the quick find
// "Trova" over the lines, the "Stampa" list report, the instruction lines and "Chiudi"; and
// the writing of a chosen record into the window that receives it.

#include <QColor>
#include <QListView>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "common/recordlayout.h"
#include "domain/listlines.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace families {

// The list of record lines: one item per line, in "Courier New" 12, black, so that the
// columns line up; every item is `itemWidth` wide, so that long lines scroll sideways.
// A line is chosen with a double-click or, from the keyboard, with Enter on the selected
// line. The selected line is drawn white on dark blue, and a list reached from the keyboard
// selects its current line (the first one when there is none), so the line Enter would
// choose always stands out.
class RecordList : public QListView {
  Q_OBJECT
public:
  RecordList(int itemWidth, QWidget* parent = nullptr);

  // Replaces every line; the selection is emptied.
  void setLines(ListedRecords lines);
  void clear();

  int count() const;
  QString line(int row) const;
  qint64 record(int row) const;  // the 0-based index of the record the line shows
  const QStringList& lines() const;

  int currentRow() const;  // the selected line, -1 for none
  void setCurrentRow(int row);

  // The colours of the selected line.
  static QColor selectedBackground() { return QColor(0x0A, 0x3D, 0x91); }
  static QColor selectedText() { return QColor(Qt::white); }

signals:
  // A double-click on the list or Enter in it, with the selected line (-1 when none is
  // selected).
  void lineChosen(int row);

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

private:
  class Model;
  Model* model_;
};

// A line of instructions or a notice of the list windows.
QLabel* instructionLabel(const QString& objectName, const QString& text, QWidget* parent);

// The find row and the list of a list page: `txtTrova`, "Trova" and `lstRecords`, made one
// after the other in `parent` (so that Tab goes from one to the next), Enter in the find text
// moving to "Trova" without pressing it. The list page below and the invoice summaries build
// theirs with it.
struct FindRow {
  QLineEdit* txtTrova;
  QPushButton* btnTrova;
  RecordList* lstRecords;
};
FindRow buildFindRow(int itemWidth, QWidget* parent);

// The last find text of a window's class (one per class, not per window): windows of a class
// are made anew for each use and share what was last looked for.
QString& lastFindText(const QWidget* window);

// "Trova": selects the next line of the list holding the find text, after the selected one,
// as FindNextInList does with the last find text of `window`'s class. False, with nothing
// done, when the list is empty (the caller tells the user).
bool findNextLine(const FindRow& row, const QWidget* window);

// The list page (`panContainer`): `txtTrova` and "Trova", the list, the optional count
// label `lblTrovate`, "Stampa" and "Chiudi", and the three instruction lines.
class ListPanel : public QWidget {
  Q_OBJECT
public:
  struct Look {
    QString printTitle;    // the title of the list report
    int itemWidth = 1600;  // of each list item, in pixels
    bool countLabel = true;
  };
  ListPanel(const Look& look, QWidget* parent);

  // The client size of every list window, search or filtered list.
  static constexpr QSize windowSize() { return QSize(862, 560); }

  static QString emptyListMessage() {
    return QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
  }
  // What a screen reader says before the count text of lblTrovate.
  static QString countName() { return QStringLiteral("Esito della ricerca"); }

  QLabel* lblRigo01;
  QLabel* lblRigo02;
  QLabel* lblRigo03;
  QLineEdit* txtTrova;
  QPushButton* btnTrova;
  RecordList* lstRecords;
  QLabel* lblTrovate = nullptr;
  QPushButton* btnStampa;
  QPushButton* btnChiudi;

  // The last find text of the window's class (one per class, not per window).
  QString& lastFindText() const;
  // The window is shown: its class forgets the last find text and the find edit is emptied.
  void forgetFind();

  // FindNextInList over the list with the text of txtTrova.
  void btnTrovaClick();
  // The list as it stands, printed as a list report through the print dialog.
  void btnStampaClick();

private:
  QString printTitle_;
};

// A value of a record for one control of a target window: its fields, each trimmed, joined
// by one blank (the joined text is not trimmed again).
struct TargetControl {
  QString control;  // objectName in the target window
  QStringList fields;
};

// Where a chosen record goes: the controls of one start-up instance, or the instance's own
// load of the whole record (with its 1-based position).
struct RecordTarget {
  QString instance;  // "frmPazienti"
  QList<TargetControl> controls;
  std::function<void(QWidget* window, const common::RecordValues& values, qint64 position)> load;
};

// The joined value of a target control.
QString targetValue(const common::RecordLayout& layout, const common::RecordValues& values, const QStringList& fields);

// Writes the record into the target: each control in order (a control the window does not
// have is passed over), then the whole-record load if there is one. A control of a register
// window's record field gets the value as that field keeps it (trimmed and cut to its
// capacity), so the window shows what its save stores. A target instance that does not
// exist receives nothing.
void fillTarget(const RecordTarget& target, const common::RecordLayout& layout, const common::RecordValues& values,
                qint64 position);

// A register window (a RecordBrowserForm start-up instance) as a target: the whole record
// goes in as the window's own browsing loads one (fillForm), then its 1-based position into
// lblPosizione, so that the window's next save overwrites that record.
RecordTarget registerWindowTarget(const QString& instance);

// The double-click (or Enter) of a list window: reads again the record that the line at
// `row` was built from (that record and no other, whatever the lines of the others) and,
// once it is read whole, writes it into `target`. Nothing is written when no line is chosen, there is
// no target or the record can no longer be read; returns whether the record was written.
bool loadListedRecord(const RecordList& list, int row, const QString& archivePath, const common::RecordLayout& layout,
                      const RecordTarget* target);

}  // namespace families
