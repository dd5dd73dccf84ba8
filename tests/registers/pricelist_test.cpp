// The price list's own behaviour: the amount and whole-number fields, the value of the
// stock on exact decimals, the save's defaults and refusals, and the stock dialog on a
// table of quantities.
#include <QDir>
#include <QPushButton>

#include "tests/registers/registerfixture.h"

namespace {

using platform::BoxKind;

class PriceList : public testing_support::RegisterTest {
protected:
  PriceList() { open(servizi); }

  QString stored(int index, const char* field) const {
    return storedField(QStringLiteral("Magazzino.pro"), registers::priceListLayout(), index, QString::fromLatin1(field));
  }
  void describe() { edit(QStringLiteral("txtDescrizione"))->setText(QStringLiteral("Visita di controllo")); }
};

TEST_F(PriceList, AmountsAreNormalisedWhenLeft) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "0,00"},       {"12", "12,00"},       {"12,5", "12,50"}, {"12,345", "12,345"}, {"12,34567", "12,3457"},
      {"0012,50", "12,50"}, {",5", "0,50"},      {"5,", "5,00"},    {",", "0,00"},        {"1,2,3", "0,00"},
      {"1,00005", "1,0001"},
  };
  for (const char* name : {"txtPrezzo", "txtCosto", "txtValore"}) {
    QLineEdit* amount = edit(QString::fromLatin1(name));
    for (const auto& [typed, shown] : cases) {
      SCOPED_TRACE(std::string(name) + " " + typed);
      amount->clear();
      type(amount, QString::fromLatin1(typed));
      leave(amount);
      EXPECT_EQ(amount->text(), QString::fromLatin1(shown));
    }
  }
  // Set by other means (a paste, a picker), a text that does not convert or an exponent
  // still leaves as an amount, never in an exponent form.
  QLineEdit* price = edit(QStringLiteral("txtPrezzo"));
  for (const auto& [pasted, shown] : {std::pair{"abc", "0,00"}, std::pair{"1e3", "1000,00"}}) {
    price->setText(QString::fromLatin1(pasted));
    leave(price);
    EXPECT_EQ(price->text(), QString::fromLatin1(shown));
  }
}

TEST_F(PriceList, StockAndThresholdAreWholeNumbersWhenLeft) {
  const std::pair<const char*, const char*> cases[] = {{"007", "7"}, {"", "0"}, {"12a,5", "125"}};
  for (const char* name : {"txtGiacenza", "txtSottoscorta"}) {
    QLineEdit* number = edit(QString::fromLatin1(name));
    for (const auto& [typed, shown] : cases) {
      SCOPED_TRACE(std::string(name) + " " + typed);
      number->clear();
      type(number, QString::fromLatin1(typed));
      leave(number);
      EXPECT_EQ(number->text(), QString::fromLatin1(shown));
    }
  }
}

TEST_F(PriceList, TheValueIsCostTimesStockOnExactDecimals) {
  struct Case {
    const char* cost;
    const char* stock;
    const char* value;
    const char* costAfter;
    const char* stockAfter;
  };
  const Case cases[] = {
      {"10,5", "3", "31,50", "10,5", "3"},
      {"2,3333", "3", "7,00", "2,3333", "3"},
      {"1,005", "1", "1,01", "1,005", "1"},  // half a cent rounds up, which a binary double would not
      {"0,125", "3", "0,38", "0,125", "3"},
      {"10,5", "0", "0,00", "10,5", "0"},
      {"10,5", "-2", "-21,00", "10,5", "-2"},
      {"", "", "0,00", "0,00", "0"},
      {"abc", "3", "0,00", "abc", "3"},  // a cost that does not convert: the value is 0,00, both stay
      {"10,5", "x", "0,00", "10,5", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cost) + " x " + c.stock);
    set(QStringLiteral("txtCosto"), QString::fromLatin1(c.cost));
    set(QStringLiteral("txtGiacenza"), QString::fromLatin1(c.stock));
    set(QStringLiteral("txtValore"), QStringLiteral("99,99"));
    click(QStringLiteral("btnValore"));
    EXPECT_EQ(text(QStringLiteral("txtValore")), QString::fromLatin1(c.value));
    EXPECT_EQ(text(QStringLiteral("txtCosto")), QString::fromLatin1(c.costAfter));
    EXPECT_EQ(text(QStringLiteral("txtGiacenza")), QString::fromLatin1(c.stockAfter));
  }
  EXPECT_TRUE(modal.asked().empty());
}

TEST_F(PriceList, TheSaveFillsDefaultsRoundsTheStockAndRecalculatesTheValue) {
  describe();
  for (const char* name : {"txtGiacenza", "txtSottoscorta", "txtCosto", "txtValore"}) set(QString::fromLatin1(name), QString());
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(modal.boxTexts(), QStringList{families::RecordBrowserForm::appendedMessage()});
  EXPECT_EQ(stored(0, "Giacenza"), QStringLiteral("0"));
  EXPECT_EQ(stored(0, "Sottoscorta"), QStringLiteral("0"));
  EXPECT_EQ(stored(0, "Costo"), QStringLiteral("0,00"));
  EXPECT_EQ(stored(0, "Valore"), QStringLiteral("0,00"));

  set(QStringLiteral("txtGiacenza"), QStringLiteral("-2"));
  set(QStringLiteral("txtSottoscorta"), QStringLiteral("007"));
  set(QStringLiteral("txtCosto"), QStringLiteral("10,5"));
  set(QStringLiteral("txtValore"), QStringLiteral("1234,00"));  // typed by hand: replaced
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(stored(0, "Giacenza"), QStringLiteral("-2"));
  EXPECT_EQ(stored(0, "Sottoscorta"), QStringLiteral("7"));
  EXPECT_EQ(stored(0, "Valore"), QStringLiteral("-21,00"));
  EXPECT_EQ(text(QStringLiteral("txtValore")), QStringLiteral("-21,00"));
}

TEST_F(PriceList, ThePriceBeingTypedIsCommittedBeforeTheSave) {
  describe();
  QLineEdit* price = edit(QStringLiteral("txtPrezzo"));
  price->clear();
  type(price, QStringLiteral("12"));
  ASSERT_EQ(w->focusWidget(), price);
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(stored(0, "Prezzo"), QStringLiteral("12,00"));

  price->clear();
  price->setFocus();
  price->insert(QStringLiteral("abc"));  // pasted: the key filter never saw it
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(stored(0, "Prezzo"), QStringLiteral("0,00"));
}

TEST_F(PriceList, TheSaveRefusesWhatItCannotStoreWhole) {
  struct Refusal {
    const char* field;
    const char* value;
    const char* focus;
    QString (*message)();
  };
  // The texts as a record loaded from the archive, or a field left by the user, puts them.
  const Refusal cases[] = {
      {"txtPrezzo", "", "txtPrezzo", &TfrmServizi::priceWarning},
      {"txtPrezzo", "12345678,90", "txtPrezzo", &families::RecordBrowserForm::numberTooLongMessage},  // 12345678,9 left
      {"txtGiacenza", "1234567890123456", "txtGiacenza", &families::RecordBrowserForm::numberTooLongMessage},
      {"txtGiacenza", "12.5", "txtGiacenza", &TfrmServizi::notAWholeNumberMessage},
      {"txtSottoscorta", "dieci", "txtSottoscorta", &TfrmServizi::notAWholeNumberMessage},
      {"txtCosto", "999999999,99", "txtValore", &families::RecordBrowserForm::numberTooLongMessage},
      {"txtCosto", "999999999999999", "txtCosto", &families::RecordBrowserForm::numberTooLongMessage},  // beyond 10^26
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value);
    modal.clear();
    click(QStringLiteral("cmdNuovo"));
    describe();
    set(QStringLiteral("txtGiacenza"), QStringLiteral("999999999999"));
    QLineEdit* field = edit(QString::fromLatin1(c.field));
    field->setText(QString::fromLatin1(c.value));
    w->lblPosizione->setFocus();
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(modal.asked().size(), 1u);
    EXPECT_EQ(modal.asked()[0].kind, BoxKind::Warning);
    EXPECT_EQ(modal.asked()[0].text, c.message());
    EXPECT_EQ(w->focusWidget(), w->control(QString::fromLatin1(c.focus)));
    EXPECT_TRUE(position().isEmpty());
  }
  EXPECT_FALSE(folder.exists(QStringLiteral("Magazzino.pro")));
}

TEST_F(PriceList, AFailedSaveIsAWarningAndAFailedBrowseAnError) {
  QDir().mkdir(archive(QStringLiteral("Magazzino.pro")));
  describe();
  click(QStringLiteral("cmdSalva"));
  click(QStringLiteral("cmdPrimo"));
  ASSERT_EQ(modal.asked().size(), 2u);
  EXPECT_EQ(modal.asked()[0].kind, BoxKind::Warning);
  EXPECT_EQ(modal.asked()[1].kind, BoxKind::Error);
  EXPECT_EQ(modal.boxTexts(), QStringList({common::archiveErrorMessage(), common::archiveErrorMessage()}));
}

// One use of the stock dialog: the stock shown, the button that opens it, what the user
// does there, and what the price list and the dialog show afterwards.
struct StockCase {
  const char* stock;     // the price list's stock before
  const char* button;    // btnAggiungi or btnSottrai
  const char* dialogStock;  // typed over the dialog's stock, nullptr to keep it
  const char* quantity;  // typed into the quantity, nullptr to leave "0"
  const char* dropped;   // dropped onto the dialog's stock while the quantity has the focus
  bool calculate;        // "Calcola totale" first
  const char* finish;    // btnAggiorna or btnChiudi
  const char* total;     // the dialog's total at the end
  const char* after;     // the price list's stock after
  bool stillOpen;        // the dialog did not close
};

TEST_F(PriceList, TheStockDialogAddsAndSubtractsExactly) {
  const StockCase cases[] = {
      {"10", "btnAggiungi", nullptr, "5", nullptr, true, "btnAggiorna", "15", "15", false},
      {"3", "btnSottrai", nullptr, "5", nullptr, true, "btnAggiorna", "-2", "-2", false},
      {"10", "btnAggiungi", nullptr, "5", nullptr, false, "btnAggiorna", "15", "15", false},  // Apply calculates first
      {"10", "btnAggiungi", nullptr, "5", nullptr, true, "btnChiudi", "15", "10", false},     // Annulla writes nothing
      {"", "btnAggiungi", nullptr, nullptr, nullptr, false, "btnChiudi", "0", "0", false},    // an empty stock reads 0 at once
      {"7", "btnSottrai", "20", nullptr, nullptr, false, "btnAggiorna", "20", "20", false},   // corrected in the dialog
      {"abc", "btnAggiungi", nullptr, "5", nullptr, false, "btnAggiorna", "5", "5", false},  // left: "abc" became 0
      {"9007199254740993", "btnAggiungi", nullptr, "0", nullptr, true, "btnAggiorna", "9007199254740993",
       "9007199254740993", false},
      {"9999999999999999", "btnAggiungi", nullptr, "1", nullptr, true, "btnAggiorna", "10000000000000000",
       "10000000000000000", false},
      // A failed calculation puts "0" into the edits: Apply then writes nothing and stays open.
      {"8", "btnAggiungi", nullptr, "5", "abc", false, "btnAggiorna", "0", "8", true},
  };
  for (const StockCase& c : cases) {
    SCOPED_TRACE(std::string(c.stock) + " " + c.button + " " + (c.quantity ? c.quantity : "-"));
    modal.clear();
    set(QStringLiteral("txtGiacenza"), QString::fromLatin1(c.stock));
    QString total, mode, shownStock;
    bool open = false;
    modal.onDialog([&](QDialog& d) {
      auto& dialog = static_cast<TfrmGiacenza&>(d);
      activate(&d);
      mode = dialog.lblAggiunta->text();
      shownStock = dialog.txtGiacenza->text();
      if (c.dialogStock) {
        dialog.txtGiacenza->clear();
        type(dialog.txtGiacenza, QString::fromLatin1(c.dialogStock));
      }
      if (c.quantity) {
        dialog.txtAggiunta->clear();
        type(dialog.txtAggiunta, QString::fromLatin1(c.quantity));
      }
      if (c.dropped) dialog.txtGiacenza->setText(QString::fromLatin1(c.dropped));
      if (c.calculate) QTest::mouseClick(dialog.btnTotale, Qt::LeftButton);
      QTest::mouseClick(c.finish == std::string("btnAggiorna") ? dialog.btnAggiorna : dialog.btnChiudi, Qt::LeftButton);
      total = dialog.txtTotale->text();
      open = dialog.isVisible();
      return d.result();
    });
    click(QString::fromLatin1(c.button));
    EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmGiacenza")});
    EXPECT_EQ(mode, c.button == std::string("btnAggiungi") ? TfrmGiacenza::addingCaption() : TfrmGiacenza::subtractingCaption());
    EXPECT_EQ(shownStock, *c.stock ? QString::fromLatin1(c.stock) : QStringLiteral("0"));
    EXPECT_EQ(total, QString::fromLatin1(c.total));
    EXPECT_EQ(text(QStringLiteral("txtGiacenza")), QString::fromLatin1(c.after));
    EXPECT_EQ(open, c.stillOpen);
    EXPECT_TRUE(modal.boxTexts().isEmpty());
  }
  EXPECT_FALSE(folder.exists(QStringLiteral("Magazzino.pro")));  // only the save stores the stock
}

TEST_F(PriceList, TheStockDialogsEditsStartAfreshPastSixteenCharacters) {
  modal.onDialog([&](QDialog& d) {
    auto& dialog = static_cast<TfrmGiacenza&>(d);
    activate(&d);
    for (QLineEdit* e : {dialog.txtGiacenza, dialog.txtAggiunta}) {
      SCOPED_TRACE(e->objectName().toStdString());
      e->clear();
      type(e, QStringLiteral("1234567890123456"));
      EXPECT_EQ(e->text(), QStringLiteral("1234567890123456"));
      QTest::keyClick(e, Qt::Key_Shift);
      QTest::keyClick(e, 'x');
      QTest::keyClick(e, Qt::Key_Left);
      EXPECT_EQ(e->text(), QStringLiteral("1234567890123456"));  // nothing typed: nothing lost
      QTest::keyClick(e, '7');
      EXPECT_EQ(e->text(), QStringLiteral("7"));
    }
    dialog.txtGiacenza->setFocus();
    QTest::keyClick(dialog.txtGiacenza, Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), dialog.txtAggiunta);
    QTest::keyClick(dialog.txtAggiunta, Qt::Key_Enter);
    EXPECT_EQ(d.focusWidget(), dialog.btnTotale);
    EXPECT_TRUE(dialog.isVisible());  // Enter pressed no button
    for (const auto& [entered, left] : {std::pair{"007", "7"}, std::pair{"", "0"}}) {
      dialog.txtAggiunta->setText(QString::fromLatin1(entered));
      dialog.txtAggiunta->setFocus();
      dialog.txtGiacenza->setFocus();
      EXPECT_EQ(dialog.txtAggiunta->text(), QString::fromLatin1(left));
    }
    return int(QDialog::Rejected);
  });
  click(QStringLiteral("btnAggiungi"));
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmGiacenza")});
}

TEST_F(PriceList, ButtonsOpenTheirWindows) {
  const std::pair<const char*, const char*> cases[] = {
      {"cmdTrova", "TfrmTrovaServizi"},   {"cmdStampa", "TfrmStampaServizi"}, {"cmdEsporta", "TfrmExpServizi"},
      {"cmdSottoscorta", "TfrmSottoscorta"}, {"impFornitore", "TfrmTrovaFornitori"},
  };
  for (const auto& [button, dialog] : cases) {
    modal.clear();
    click(QString::fromLatin1(button));
    EXPECT_EQ(modal.dialogsShown(), QStringList{QString::fromLatin1(dialog)}) << button;
  }
  auto* store = w->findChild<QLabel*>(QStringLiteral("lblTitoloMagazzino"));
  ASSERT_TRUE(store);
  EXPECT_EQ(store->text(), QStringLiteral("INFORMAZIONI SU PRODOTTO IN MAGAZZINO"));
}

}  // namespace
