/*
 * Keeps two tables that live for the whole process and link pickers to the windows they fill. The
 * first maps a picker's name to the function that opens it. The second maps a pair of picker name
 * and caller tag to the window target that a pick fills. lineTags builds the numbered tag lists
 * that a caller enters.
 */
#include "families/pickertargets.h"

#include <map>
#include <utility>

namespace families {

namespace {

std::map<QString, PickerOpener>& openers() {
  // Function-local statics are created on first use, so registrations from any file work whatever
  // order they run in.
  static std::map<QString, PickerOpener> entered;
  return entered;
}

std::map<std::pair<QString, QString>, RecordTarget>& targets() {
  static std::map<std::pair<QString, QString>, RecordTarget> entered;
  return entered;
}

}  // namespace

QList<CallerTag> lineTags(const QString& tagPrefix, int lines, const QString& instance,
                          const QList<TargetControl>& lineControls) {
  QList<CallerTag> out;
  for (int n = 1; n <= lines; ++n) {
    // The number is padded with zeros to two digits: 3 gives "03" and 12 gives "12", while 100
    // keeps all three digits.
    const QString number = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    RecordTarget target{instance, {}, {}};
    for (const TargetControl& c : lineControls) target.controls.append({c.control + number, c.fields});
    out.append({tagPrefix + number, std::move(target)});
  }
  return out;
}

void registerPicker(const QString& picker, PickerOpener open) { openers()[picker] = std::move(open); }

void openPicker(const QString& picker, QWidget* owner, const QString& tag) {
  const auto found = openers().find(picker);
  // An entry that holds an empty function is skipped, just like a name that was never entered.
  if (found != openers().end() && found->second) found->second(owner, tag);
}

void registerPickerTargets(const QString& picker, const QList<CallerTag>& tags) {
  for (const CallerTag& t : tags) targets()[{picker, t.tag}] = t.target;
}

const RecordTarget* pickerTarget(const QString& picker, const QString& tag) {
  const auto found = targets().find({picker, tag});
  return found == targets().end() ? nullptr : &found->second;
}

}  // namespace families
