// The patient window's control of every field of the patient record.
#include "patients/patientbindings.h"

#include <gtest/gtest.h>

#include <utility>

#include "common/recordlayout.h"

namespace {

using patients::patientLayout;

// controlNameOf turns a record field name into its control's name. File and Desc fields map to
// "lbl" labels and the other sampled fields map to "txt" edits.
TEST(PatientRecordTest, ControlNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"Cognome", "txtCognome"},   {"ProvNasc", "txtProvNasc"}, {"Dente07", "txtDente07"},
      {"ImpPrest96", "txtImpPrest96"}, {"File01", "lblFile01"}, {"File03", "lblFile03"},
      {"Desc02", "lblDesc02"},     {"Raccomandazioni", "txtRaccomandazioni"},
  };
  for (const auto& [field, control] : cases) {
    EXPECT_EQ(patients::controlNameOf(QLatin1String(field)), QLatin1String(control)) << field;
  }
  // Every field of the layout must get one of the two prefixes followed by its own unchanged name.
  for (const common::Field& f : patientLayout().fields()) {
    const QString control = patients::controlNameOf(f.name);
    EXPECT_TRUE(control == QStringLiteral("txt") + f.name || control == QStringLiteral("lbl") + f.name);
  }
}

}  // namespace
