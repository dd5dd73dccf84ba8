#pragma once
// The pickers between areas: a search window of one area that writes the chosen record into
// a window of another. The area that offers a picker enters how to open it under the
// picker's name; each caller enters, from its own folder, its tag and what a pick fills in
// its window. The picker is opened with the caller's tag in its lblMemory, as the windows
// exchange it, and looks the tag up here: the picker's area never names a caller's controls,
// and a caller never includes the picker's window.

#include <QList>
#include <QString>
#include <functional>

#include "families/listpanel.h"

class QWidget;

namespace families {

// The names the pickers are entered under.
inline constexpr char kPatientPicker[] = "TrovaPazienti";
inline constexpr char kPriceListPicker[] = "TrovaServizi";
inline constexpr char kDrugPicker[] = "TrovaFarmaci";

// A caller tag and the window it fills.
struct CallerTag {
  QString tag;  // compared with the trimmed lblMemory, exactly and case-sensitively
  RecordTarget target;
};

// The tags of a caller's numbered lines, line 1 to `lines` in order: `tagPrefix` followed by
// the line's number in two digits ("pre_art_01"), each filling the controls of its own line
// in `instance`: every control of `lineControls` named with the same two digits after its
// name ("txtCodice" -> "txtCodice01"), with that control's fields.
QList<CallerTag> lineTags(const QString& tagPrefix, int lines, const QString& instance,
                          const QList<TargetControl>& lineControls);

// Opens a picker for a caller: a new window owned by `owner`, `tag` in its lblMemory, shown
// modally and freed when it closes.
using PickerOpener = std::function<void(QWidget* owner, const QString& tag)>;

// Entered by the picker's area: how to open the picker of that name (a second entry
// replaces the first).
void registerPicker(const QString& picker, PickerOpener open);

// Opens the picker of that name for `owner` with the caller's tag; a picker nobody entered
// opens nothing.
void openPicker(const QString& picker, QWidget* owner, const QString& tag);

// Entered by a caller: what a pick from `picker` writes for each of its tags (an entry for a
// tag already entered replaces it).
void registerPickerTargets(const QString& picker, const QList<CallerTag>& tags);

// What a pick from `picker` writes for the caller of `tag`, or nullptr for a tag nobody
// entered for that picker.
const RecordTarget* pickerTarget(const QString& picker, const QString& tag);

}  // namespace families
