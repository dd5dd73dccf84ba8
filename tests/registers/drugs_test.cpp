// The drug register's own behaviour: the price field, the to-order mark through save and
// duplicate, the Enter ring and the windows its buttons open.
#include "tests/registers/registerfixture.h"

namespace {

// Each test opens the drug register window through the shared fixture, drives its controls by
// object name, and checks the widgets, the bytes saved in Farmaci.pro, or the dialogs and boxes
// recorded by the fixture's modal recorder. Every save of a new or duplicated card here adds one
// fixed-size record, so the file size counts records.
class DrugWindow : public testing_support::RegisterTest {
protected:
  DrugWindow() { open(farmaci); }
};

TEST_F(DrugWindow, ThePriceTakesDigitsAndACommaAndIsNormalisedWhenLeft) {
  QLineEdit* price = edit(QStringLiteral("txtPrezzo"));
  // Each pair is what is typed and what the field shows once left: at least two decimals, rounded
  // to four past that, so 1,23456 becomes 1,2346 and 1,00005 rounds up to 1,0001; of -7.5a only 7
  // and 5 get in, giving 75,00.
  const std::pair<const char*, const char*> cases[] = {
      {"", "0,00"}, {"7", "7,00"}, {"7,5", "7,50"}, {"1,23456", "1,2346"}, {"1,00005", "1,0001"},
      {"-7.5a", "75,00"},  // letters, the point and the minus sign are not typed
  };
  for (const auto& [typed, shown] : cases) {
    SCOPED_TRACE(typed);
    price->clear();
    type(price, QString::fromLatin1(typed));
    // Normalising happens when focus leaves the field, so the text is read only after leaving.
    leave(price);
    EXPECT_EQ(price->text(), QString::fromLatin1(shown));
  }
  EXPECT_EQ(price->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// The mark and an attached file name are set on the original; the duplicate must take neither,
// while the drug name carries over.
TEST_F(DrugWindow, TheToOrderMarkIsStoredButNotDuplicated) {
  edit(QStringLiteral("txtFarmaco"))->setText(QStringLiteral("Amoxicillina"));
  check(QStringLiteral("chkDaOrdinare"))->setChecked(true);
  label(QStringLiteral("lblFile02"))->setText(QStringLiteral("foglietto.pdf"));
  click(QStringLiteral("cmdSalva"));
  QByteArray bytes = folder.read(QStringLiteral("Farmaci.pro"));
  ASSERT_EQ(bytes.size(), registers::kDrugRecordSize);
  // These three bytes hold the original's mark; after the duplicate is saved, the same offset in
  // the second record must hold different bytes.
  EXPECT_EQ(bytes.mid(2440, 3), QByteArray("\x02\x53\xEC", 3));
  // The price was never touched, yet it is stored as the normalised 0,00.
  EXPECT_EQ(bytes.mid(1169, 5), QByteArray("\x04" "0,00", 5));

  click(QStringLiteral("cmdDuplica"));
  EXPECT_FALSE(check(QStringLiteral("chkDaOrdinare"))->isChecked());
  EXPECT_TRUE(label(QStringLiteral("lblFile02"))->text().isEmpty());
  EXPECT_EQ(edit(QStringLiteral("txtFarmaco"))->text(), QStringLiteral("Amoxicillina"));
  click(QStringLiteral("cmdSalva"));
  bytes = folder.read(QStringLiteral("Farmaci.pro"));
  ASSERT_EQ(bytes.size(), 2 * registers::kDrugRecordSize);
  EXPECT_EQ(bytes.mid(registers::kDrugRecordSize + 2440, 3), QByteArray("\x02\x4E\x6F", 3));
  EXPECT_EQ(bytes.mid(2440, 3), QByteArray("\x02\x53\xEC", 3));  // the original keeps its mark
}

TEST_F(DrugWindow, APriceTypedAndSavedAtOnceIsStoredNormalised) {
  edit(QStringLiteral("txtFarmaco"))->setText(QStringLiteral("Paracetamolo"));
  edit(QStringLiteral("txtPrezzo"))->clear();
  type(edit(QStringLiteral("txtPrezzo")), QStringLiteral("4,5"));
  click(QStringLiteral("cmdSalva"));
  // No leave happens before the save, so the save itself must normalise 4,5 to 4,50, both in the
  // file and in the field.
  EXPECT_EQ(storedField(QStringLiteral("Farmaci.pro"), registers::drugLayout(), 0, QStringLiteral("Prezzo")), QStringLiteral("4,50"));
  EXPECT_EQ(edit(QStringLiteral("txtPrezzo"))->text(), QStringLiteral("4,50"));
}

TEST_F(DrugWindow, EnterMovesAlongTheRecordOrder) {
  const std::pair<const char*, const char*> steps[] = {
      {"txtFarmaco", "txtProduttore"},       {"txtAtc", "txtForma"}, {"txtPrezzo", "txtIndicazioni"},
      {"txtAnnotazioni", "txtFarmaco"},
  };
  for (const auto& [from, to] : steps) {
    SCOPED_TRACE(from);
    // The last field wraps to the first, which closes the ring.
    EXPECT_EQ(focusAfterEnter(from), w->control(QString::fromLatin1(to)));
  }
  EXPECT_TRUE(modal.asked().empty());
}

TEST_F(DrugWindow, ToolbarButtonsOpenTheirWindows) {
  const std::pair<const char*, const char*> cases[] = {
      {"cmdTrova", "TfrmTrovaFarmaci"}, {"cmdStampa", "TfrmStampaFarmaco"},
      {"cmdEsporta", "TfrmExpFarmaci"}, {"cmdDisponibili", "TfrmDaOrdinare"},
  };
  for (const auto& [button, dialog] : cases) {
    // Clearing before each click leaves only that button's dialog in the record.
    modal.clear();
    click(QString::fromLatin1(button));
    EXPECT_EQ(modal.dialogsShown(), QStringList{QString::fromLatin1(dialog)}) << button;
  }
}

}  // namespace
