#pragma once
// The tests covered by the national health service: the catalogue's tests whose card carries
// the mark "Mutuabile", listed in archive order when the window opens; a double-click loads
// the chosen card into the catalogue.

#include "families/filterlistwindow.h"

namespace clinical {

const families::FilterListTable& coveredListTable();

}  // namespace clinical

class TfrmMutuabili : public families::FilterListWindow {
  Q_OBJECT
public:
  explicit TfrmMutuabili(QWidget* owner = nullptr);
};
