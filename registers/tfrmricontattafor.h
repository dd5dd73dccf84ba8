#pragma once
// The suppliers to re-contact: the suppliers whose card carries the mark "Da ricontattare",
// listed when the window opens; a double-click loads the chosen card into the supplier
// register.

#include "families/filterlistwindow.h"

namespace registers {

const families::FilterListTable& recontactListTable();

}  // namespace registers

class TfrmRicontattaFor : public families::FilterListWindow {
  Q_OBJECT
public:
  explicit TfrmRicontattaFor(QWidget* owner = nullptr);
};
