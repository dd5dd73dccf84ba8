// The editor's control of the document record's fields, and the table of the two kinds.
#include <gtest/gtest.h>

#include "documents/documentbindings.h"
#include "documents/documentkind.h"

namespace {

// Each record field is bound to a control whose name is the field name with a prefix, and which
// has a fixed kind. Amounts, totals, and the mem- fields are labels; the province fields are combo
// boxes. None of these bindings lists any cleared controls.
TEST(DocumentRecord, FieldsMeetTheirControlsByName) {
  const families::FieldBindings& b = documents::documentBindings();
  const struct {
    const char* field;
    const char* control;
    families::ControlKind kind;
  } cases[] = {
      {"NumFatt", "txtNumFatt", families::ControlKind::LineEdit},
      {"ProvDitta", "txtProvDitta", families::ControlKind::Combo},
      {"ProvCliente", "txtProvCliente", families::ControlKind::Combo},
      {"Veicolo", "memVeicolo", families::ControlKind::Label},
      {"Targa", "memTarga", families::ControlKind::Label},
      {"Quant07", "txtQuant07", families::ControlKind::LineEdit},
      {"Importo12", "txtImporto12", families::ControlKind::Label},
      {"Es30", "chkEs30", families::ControlKind::CheckBox},
      {"TotFattura", "txtTotFattura", families::ControlKind::Label},
      {"PercIva", "txtPercIva", families::ControlKind::LineEdit},
      {"Note", "txtNote", families::ControlKind::LineEdit},
      {"Saldata", "chkSaldata", families::ControlKind::CheckBox},
  };
  for (const auto& c : cases) {
    // `of` returns null for a field that has no binding; the ASSERT then ends the test at that
    // field.
    const families::FieldBinding* e = b.of(QString::fromLatin1(c.field));
    ASSERT_TRUE(e) << c.field;
    EXPECT_EQ(e->control, QString::fromLatin1(c.control)) << c.field;
    EXPECT_EQ(e->kind, c.kind) << c.field;
    EXPECT_TRUE(e->cleared.isEmpty()) << c.field;
  }
}

// Quotes and invoices share one editor. Only their extension, numbering section, total caption and
// window caption prefix differ, and invoices alone are checked for an article tag prefix.
TEST(DocumentKinds, TheTwoKindsDifferOnlyInTheirTable) {
  EXPECT_STREQ(documents::quoteKind().extension, ".pre");
  EXPECT_STREQ(documents::invoiceKind().extension, ".fat");
  EXPECT_STREQ(documents::quoteKind().numberingSection, "Numerazione Preventivi");
  EXPECT_STREQ(documents::invoiceKind().numberingSection, "Numerazione Fatture");
  EXPECT_STREQ(documents::quoteKind().totalCaption, "TOTALE PREVENTIVO:");
  EXPECT_STREQ(documents::invoiceKind().totalCaption, "TOTALE PROFORMA:");
  EXPECT_STREQ(documents::invoiceKind().articleTagPrefix, "fat_art_");
  EXPECT_STREQ(documents::quoteKind().captionPrefix, " Velkaro 3.0 - Archivio preventivi anno ");
  EXPECT_STREQ(documents::invoiceKind().captionPrefix, " Velkaro 3.0 - Archivio fatture proforma anno ");
}

}  // namespace
