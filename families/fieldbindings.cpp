#include "families/fieldbindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <cstring>
#include <stdexcept>

#include "common/cp1252.h"
#include "common/recordlayout.h"
#include "common/text.h"
#include "platform/widgets.h"

namespace families {

namespace {

FieldBinding entry(const QString& prefix, const QString& field, ControlKind kind, LoadRule load, const QString& cleared) {
  return {field, prefix + field, kind, load, cleared};
}

std::invalid_argument bad(const char* what, const QString& name) {
  return std::invalid_argument(std::string(what) + ": " + name.toStdString());
}

}  // namespace

FieldBinding edit(const QString& field, const QString& cleared) {
  return entry(QStringLiteral("txt"), field, ControlKind::LineEdit, LoadRule::Trimmed, cleared);
}
FieldBinding amount(const QString& field) { return edit(field, QStringLiteral("0,00")); }
FieldBinding wholeNumber(const QString& field) { return edit(field, QStringLiteral("0")); }
FieldBinding memo(const QString& field) {
  return entry(QStringLiteral("txt"), field, ControlKind::Memo, LoadRule::Exact, QString());
}
FieldBinding label(const QString& field) {
  return entry(QStringLiteral("lbl"), field, ControlKind::Label, LoadRule::Trimmed, QString());
}
FieldBinding check(const QString& field) {
  return entry(QStringLiteral("chk"), field, ControlKind::CheckBox, LoadRule::Trimmed, QString());
}
FieldBinding combo(const QString& field) {
  return entry(QStringLiteral("txt"), field, ControlKind::Combo, LoadRule::Trimmed, QString());
}

FieldBinding asTyped(FieldBinding binding) {
  binding.load = LoadRule::Exact;
  return binding;
}

std::vector<FieldBinding> rowsOf(const FieldBinding& model, int first, int last) {
  const QString prefix = model.control.left(model.control.size() - model.field.size());
  std::vector<FieldBinding> list;
  for (const common::FieldSpec& spec : common::rows(model.field, first, last, 1)) {
    FieldBinding b = model;
    b.field = spec.name;
    b.control = prefix + spec.name;
    list.push_back(std::move(b));
  }
  return list;
}

std::vector<FieldBinding> attachmentBindings() {
  std::vector<FieldBinding> list;
  for (const common::FieldSpec& spec : common::attachmentFields()) list.push_back(label(spec.name));
  return list;
}

std::vector<FieldBinding> joined(std::initializer_list<std::vector<FieldBinding>> parts) {
  std::vector<FieldBinding> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

FieldBindings::FieldBindings(const common::RecordLayout& layout, std::vector<FieldBinding> entries)
    : layout_(&layout) {
  std::vector<const FieldBinding*> byIndex(layout.fields().size(), nullptr);
  QSet<QString> controls;
  for (const FieldBinding& b : entries) {
    const int index = layout.indexOf(b.field);
    if (index < 0) throw bad("a binding for a field the record lacks", b.field);
    if (byIndex[std::size_t(index)]) throw bad("a field bound twice", b.field);
    if (controls.contains(b.control)) throw bad("two fields on one control", b.control);
    controls.insert(b.control);
    byIndex[std::size_t(index)] = &b;
  }
  entries_.reserve(byIndex.size());
  for (std::size_t i = 0; i < byIndex.size(); ++i) {
    if (!byIndex[i]) throw bad("a field without its control", layout.fields()[i].name);
    entries_.push_back(*byIndex[i]);
  }
}

const FieldBinding* FieldBindings::of(const QString& field) const {
  const int index = layout_->indexOf(field);
  return index < 0 ? nullptr : &entries_[std::size_t(index)];
}

QString FieldBindings::controlOf(const QString& field) const {
  const FieldBinding* b = of(field);
  return b ? b->control : QString();
}

bool isOfKind(const QWidget* control, ControlKind kind) {
  switch (kind) {
    case ControlKind::LineEdit: return qobject_cast<const QLineEdit*>(control) != nullptr;
    case ControlKind::Memo: return qobject_cast<const QPlainTextEdit*>(control) != nullptr;
    case ControlKind::Label: return qobject_cast<const QLabel*>(control) != nullptr;
    case ControlKind::CheckBox: return qobject_cast<const QCheckBox*>(control) != nullptr;
    case ControlKind::Combo: return qobject_cast<const QComboBox*>(control) != nullptr;
  }
  return false;
}

namespace {

// The control as the kind its binding names, or null. Most controls are of that very class,
// known by one comparison; a derived one is looked up through the class chain. A save or a
// load meets some 250 of them.
template <class Control>
Control* as(QWidget* control) {
  if (control->metaObject() == &Control::staticMetaObject) return static_cast<Control*>(control);
  return qobject_cast<Control*>(control);
}

}  // namespace

QString boundText(const QWidget* control, const FieldBinding&) { return platform::controlText(control); }

namespace {

// Whether the edit stands as a fresh setText of `length` characters leaves it: the cursor at
// its end, nothing selected, nothing to undo or redo, not modified, no mask to apply and no
// typing under way (the focus elsewhere). (The focus test is the edit's own focus child: it is
// set whenever the edit takes the focus, so an edit being typed in always fails it.)
bool asFreshlySet(const QLineEdit* edit, qsizetype length) {
  return edit->cursorPosition() == length && !edit->isModified() && !edit->hasSelectedText() &&
         !edit->isUndoAvailable() && !edit->isRedoAvailable() && edit->focusWidget() != edit &&
         edit->inputMask().isEmpty();
}

// Whether setting `text` would leave the edit as it is: the same text, standing as a fresh
// setText leaves it. setText would then change nothing and signal no change.
bool alreadyHolds(const QLineEdit* edit, QStringView text) {
  const QString shown = edit->text();
  return shown.size() == text.size() &&
         (text.isEmpty() || std::memcmp(shown.constData(), text.data(), std::size_t(text.size()) * sizeof(QChar)) == 0) &&
         asFreshlySet(edit, text.size());
}

}  // namespace

void setBoundText(QWidget* control, const FieldBinding& binding, const QString& stored) {
  // The text to show, looked at in place: a copy of a text is an atomic count on its data, and
  // a load meets some 250 of them.
  const QStringView text = binding.load == LoadRule::Trimmed ? common::trimmedView(stored) : QStringView(stored);
  // A record loaded after another mostly repeats its blanks and zeros: an edit that already
  // shows its text as a fresh setText leaves it is not written again.
  if (binding.kind == ControlKind::LineEdit) {
    if (auto* edit = as<QLineEdit>(control); edit && alreadyHolds(edit, text)) return;
  } else if (binding.kind == ControlKind::Combo) {
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit() && alreadyHolds(combo->lineEdit(), text))
      return;
  } else if (binding.kind == ControlKind::Label) {
    if (auto* shown = as<QLabel>(control); shown && shown->text() == text) return;
  } else if (binding.kind == ControlKind::CheckBox) {
    // The mark setControlText would set ("Sì" ticks it, anything else clears it).
    const Qt::CheckState mark = text == QStringLiteral("Sì") ? Qt::Checked : Qt::Unchecked;
    if (auto* check = as<QCheckBox>(control); check && check->checkState() == mark) return;
  }
  platform::setControlText(control, text.size() == stored.size() ? stored : text.toString());
}

namespace {

// The stored bytes as the load rule shows them: a trimmed text without the bytes up to
// 0x20 at its ends (they decode to the characters the trim removes, and no other does).
QByteArrayView shownBytes(QByteArrayView bytes, LoadRule load) {
  if (load != LoadRule::Trimmed) return bytes;
  qsizetype begin = 0, end = bytes.size();
  while (begin < end && static_cast<unsigned char>(bytes[begin]) <= 0x20) ++begin;
  while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= 0x20) --end;
  return bytes.sliced(begin, end - begin);
}

// Whether the edit already shows the stored bytes as a fresh setText would leave it.
bool alreadyHoldsStored(const QLineEdit* edit, QByteArrayView bytes) {
  return common::sameAsCp1252(edit->text(), bytes) && asFreshlySet(edit, bytes.size());
}

}  // namespace

void setBoundStored(QWidget* control, const FieldBinding& binding, const common::Field& field, const char* record) {
  // Edits and labels are compared with the bytes themselves: most fields of a record loaded
  // after another (the issuer, the terms, empty lines) show the same text already, and are
  // then neither decoded nor written. Everything else goes the usual way.
  if (binding.kind == ControlKind::LineEdit) {
    if (auto* edit = as<QLineEdit>(control);
        edit && alreadyHoldsStored(edit, shownBytes(common::storedBytes(field, record), binding.load)))
      return;
  } else if (binding.kind == ControlKind::Label) {
    if (auto* label = as<QLabel>(control);
        label && common::sameAsCp1252(label->text(), shownBytes(common::storedBytes(field, record), binding.load)))
      return;
  }
  setBoundText(control, binding, common::decodeField(field, record + field.offset));
}

}  // namespace families
