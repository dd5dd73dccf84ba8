#pragma once
// Field bindings: which control of a window shows each field of a record, as a table.
//
// Each field of a layout has one entry: the control's objectName, the kind of control, how
// a stored value is put into it (trimmed, or exactly as stored: the texts a user typed with
// their blanks and line breaks) and the text a cleared card shows. Loading a record into a
// window and storing a window into a record are one routine over this table; no control
// name is worked out from a field name at run time.

#include <QString>
#include <QStringList>
#include <vector>

#include "common/recordlayout.h"

class QWidget;

namespace families {

enum class ControlKind {
  LineEdit,  // QLineEdit
  Memo,      // QPlainTextEdit: line breaks stored as CR LF
  Label,     // QLabel: hidden slots and calculated values
  CheckBox,  // QCheckBox: a yes/no mark, "Sì" or "No"
  Combo,     // QComboBox: its edit text
};

enum class LoadRule {
  Trimmed,  // blanks and control characters at both ends removed
  Exact,    // as stored
};

struct FieldBinding {
  QString field;    // the record field
  QString control;  // the objectName of its control
  ControlKind kind = ControlKind::LineEdit;
  LoadRule load = LoadRule::Trimmed;
  QString cleared;  // what a new card shows
};

// The entries of one kind, each named after its field with the kind's prefix: "txt" for
// edits, memos and combos, "lbl" for labels, "chk" for check boxes.
FieldBinding edit(const QString& field, const QString& cleared = QString());
FieldBinding amount(const QString& field);       // an edit cleared to "0,00"
FieldBinding wholeNumber(const QString& field);  // an edit cleared to "0"
FieldBinding memo(const QString& field);         // kept exactly as typed
FieldBinding label(const QString& field);
FieldBinding check(const QString& field);
FieldBinding combo(const QString& field);

// The same entry loaded exactly as stored: a text kept as typed (a zero-terminated field).
FieldBinding asTyped(FieldBinding binding);

// Numbered rows made after a model entry named by their stem: rowsOf(edit("DataPrest"), 1, 96)
// binds DataPrest01 ... DataPrest96 to txtDataPrest01 ... txtDataPrest96.
std::vector<FieldBinding> rowsOf(const FieldBinding& model, int first, int last);

// The hidden labels of the attachment slots: File01 ... Desc03 on lblFile01 ... lblDesc03.
std::vector<FieldBinding> attachmentBindings();

// The table of one layout: exactly one entry per field, kept in the layout's order.
class FieldBindings {
public:
  // Throws std::invalid_argument for an entry whose field the layout lacks, a field bound
  // twice or not at all, or two fields on one control.
  FieldBindings(const common::RecordLayout& layout, std::vector<FieldBinding> entries);

  const common::RecordLayout& layout() const { return *layout_; }
  const std::vector<FieldBinding>& entries() const { return entries_; }  // layout order
  const FieldBinding& at(int index) const { return entries_[std::size_t(index)]; }
  const FieldBinding* of(const QString& field) const;
  QString controlOf(const QString& field) const;  // empty when the field is not in the layout

private:
  const common::RecordLayout* layout_;
  std::vector<FieldBinding> entries_;
};

// Joins lists of entries into one.
std::vector<FieldBinding> joined(std::initializer_list<std::vector<FieldBinding>> parts);

// Whether `control` is of the kind the entry names.
bool isOfKind(const QWidget* control, ControlKind kind);

// The text a bound control holds for its field, and a stored text put into it by the
// entry's load rule.
QString boundText(const QWidget* control, const FieldBinding& binding);
void setBoundText(QWidget* control, const FieldBinding& binding, const QString& stored);
// The same for the field as stored in a record read from its archive: decoded only when the
// control does not already show it as setBoundText would leave it.
void setBoundStored(QWidget* control, const FieldBinding& binding, const common::Field& field, const char* record);

}  // namespace families
