#pragma once
// The practice header that the report and the prescription editors share: the section
// "Intestazione Studio" of the settings file and the controls that show its keys. Whichever
// of the two editors closes last sets them.

#include <vector>

#include "families/numberededitor.h"

namespace clinical {

inline const char* practiceHeaderSection() { return "Intestazione Studio"; }

// The five keys both editors keep: the practice's name, three header lines and the place.
inline std::vector<families::SettingsKey> practiceHeaderKeys() {
  return {{"Denominazione", "txtStudioMedico"},
          {"Rigo 2", "txtIntRigo02"},
          {"Rigo 3", "txtIntRigo03"},
          {"Rigo 4", "txtIntRigo04"},
          {"Luogo", "txtLuogo"}};
}

}  // namespace clinical
