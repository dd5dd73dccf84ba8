#pragma once
// Values a window reads from a file into its controls when it shows and writes back when it
// closes (the settings a header or a form keeps). A control holds less than a value may: an
// edit at most its length (32,767 characters when none is set), so a longer value shows cut.
// Writing back what the control shows would cut the stored value without a word; a value
// goes back only as the user left it:
// - a control that still shows what it showed when the value was read gives back the value
//   read, whole and unchanged;
// - a control the user changed (or the program, as browsing does to the VAT rate) gives what
//   it shows, as the caller takes it (trimmed or not).

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace platform {

class ShownValues {
public:
  // Puts `value` into the control (platform::setControlText) and remembers it with the text
  // the control shows for it. A control shown again is remembered afresh.
  void show(QWidget* control, const QString& value);

  // What goes back for the control: the value read when the control still shows what it
  // showed for it, `edited` otherwise (and for a control never shown through show()).
  QString left(const QWidget* control, const QString& edited) const;

  // Forgets every value read.
  void clear() { shown_.clear(); }

private:
  struct Shown {
    QPointer<const QWidget> control;
    QString value;  // as read
    QString text;   // as the control showed it
  };
  std::vector<Shown> shown_;
};

}  // namespace platform
