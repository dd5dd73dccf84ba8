// The supplier, price-list and drug searches driven offscreen: their criteria and lines on
// small archives, the double-click that loads a card into its register, and the pickers
// that write into the price list, the quote and invoice lines and the prescription lines.
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <functional>

#include "clinical/pickers.h"
#include "documents/pickers.h"
#include "families/searchwindow.h"
#include "platform/registry.h"
#include "platform/report.h"
#include "tests/registers/registerfixture.h"

namespace {

using common::RecordLayout;
using common::RecordValues;
using families::SearchWindow;
using Fields = std::vector<std::pair<QString, QString>>;
using OpenSearch = void (*)(QWidget* owner, const QString& tag);

// The expected lines hold the euro sign and must be read as UTF-8; the Latin-1 conversion used for
// plain names elsewhere would garble it.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// "txtCodice01" ... for lines 1 to n.
QStringList numbered(const char* name, int lines) {
  QStringList out;
  for (int n = 1; n <= lines; ++n)
    out << QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(n, 2, 10, QLatin1Char('0'));
  return out;
}

// One search of the registers: how a caller opens it, its archive and the register it loads.
struct Search {
  // The name only labels the SCOPED_TRACE output of each case.
  const char* name;
  OpenSearch open;
  const char* file;
  const RecordLayout& (*layout)();
  // This is the tag passed when a test opens the search as its own register does. Test 289 checks
  // that it shows in lblMemory after cmdTrova.
  const char* ownTag;
  const char* instance;  // the register window of the own tag
};

// These live at namespace scope because every Case struct below holds a reference to one of them.
const Search kSuppliers{"fornitori",     registers::openSupplierSearch,
                        "Fornitori.pro", registers::supplierLayout,
                        "fornitori",     "frmFornitori"};
const Search kPriceList{
    "servizi", registers::openPriceListSearch, "Magazzino.pro", registers::priceListLayout, "servizi", "frmServizi"};
const Search kDrugs{"farmaci",   registers::openDrugSearch, "Farmaci.pro", registers::drugLayout, "farmaci",
                    "frmFarmaci"};

// The base fixture supplies menu, modal, folder, the register windows and the helpers open, click,
// set, text and position.
class Pickers : public testing_support::RegisterTest {
protected:
  // Quotes and invoices get 120 edits each: 30 lines times code, description, price and quantity.
  // Prescriptions get 7 lines plus txtPaziente. No expected map names txtQuant or txtPaziente, so
  // any write to them fails a test.
  Pickers() {
    // The callers still to be built stand in with the controls the pickers write, and
    // a few they must leave alone.
    QStringList lines =
        numbered("txtCodice", 30) + numbered("txtDesc", 30) + numbered("txtPrezzo", 30) + numbered("txtQuant", 30);
    // Each window is registered in StartupRegistry under this object name, the same registry test
    // 277 searches by name for the registers' own windows.
    preventivi = standIn("frmPreventivi", lines);
    fatture = standIn("frmFatture", lines);
    prescrizioni = standIn("frmPrescrizioni", numbered("txtPresc", 7) << QStringLiteral("txtPaziente"));
    // The tags the quote, invoice and prescription editors enter for the pickers.
    documents::registerPickers();
    clinical::registerPickers();
  }

  // The registry takes ownership of the window, and each edit is parented to it. Every edit starts
  // as "prima" so standInChanges can spot any write.
  QWidget* standIn(const char* instance, const QStringList& edits) {
    QWidget* window = platform::StartupRegistry::add(std::make_unique<QWidget>());
    window->setObjectName(QString::fromLatin1(instance));
    for (const QString& name : edits) (new QLineEdit(QStringLiteral("prima"), window))->setObjectName(name);
    return window;
  }

  // The texts of every edit of the stand-ins that differ from "prima", by control name.
  QMap<QString, QString> standInChanges() const {
    // Keys look like "frmFatture.txtDesc30". A picker that wrote "prima" itself would go
    // unnoticed.
    QMap<QString, QString> changed;
    for (QWidget* window : {preventivi, fatture, prescrizioni})
      for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->text() != QLatin1String("prima"))
          changed.insert(window->objectName() + QLatin1Char('.') + e->objectName(), e->text());
    return changed;
  }

  // The file name is resolved through archive(), the same path the registers open, so each search
  // reads exactly these records.
  void store(const Search& s, const std::vector<Fields>& records) {
    storeRecords(archive(QString::fromLatin1(s.file)), s.layout(), records);
  }

  // Opens a search as `open` does and lets `script` drive it while it is shown. Returns
  // whether the window had closed when the script returned.
  bool drive(const std::function<void()>& open, const std::function<void(SearchWindow&)>& script) {
    // The handler must be installed before open(), because open() is what shows the window
    // modally. The script runs while the window is up, visibility is sampled right after it, and
    // the window's own result is returned as the dialog's result. If no dialog is ever shown, this
    // returns false.
    bool closed = false;
    modal.onDialog([&](QDialog& d) {
      auto& search = dynamic_cast<SearchWindow&>(d);
      script(search);
      closed = !search.isVisible();
      return search.result();
    });
    open();
    return closed;
  }
  // This binds the search's opener to a tag and an owner widget.
  bool drive(const Search& s, const QString& tag, QWidget* owner, const std::function<void(SearchWindow&)>& script) {
    return drive([&] { s.open(owner, tag); }, script);
  }

  // ASSERT_TRUE inside a void helper returns only from the helper, so the caller's script keeps
  // running. The failure message names the missing criterion.
  static void typeCriterion(SearchWindow& s, const char* edit, const QString& text) {
    QLineEdit* e = s.criterion(QString::fromLatin1(edit));
    ASSERT_TRUE(e) << edit;
    type(e, text);
  }
  static void search(SearchWindow& s) { QTest::mouseClick(s.btnCerca, Qt::LeftButton); }
  static families::RecordList* list(SearchWindow& s) { return s.panContainer->lstRecords; }
  // The current row is set, then the double-click lands on the centre of that row's rectangle.
  // Viewport coordinates are used because a list view receives mouse events on its viewport.
  static void doubleClick(SearchWindow& s, int row) {
    families::RecordList* l = list(s);
    l->setCurrentRow(row);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(row, 0)).center());
  }
  // Searches by one criterion and double-clicks the first line.
  static void pickFirst(SearchWindow& s, const char* edit, const QString& text) {
    // The ASSERT stops before the double-click when nothing matched, so an empty list fails
    // instead of clicking an invalid index.
    typeCriterion(s, edit, text);
    search(s);
    ASSERT_GE(list(s)->count(), 1);
    doubleClick(s, 0);
  }

  // These are owned by the registry, not the fixture.
  QWidget* preventivi;
  QWidget* fatture;
  QWidget* prescrizioni;
};

// Each search holds three records, and two match the criterion. The third matches only in a field
// the criterion ignores: a supplier's Note, or a price item's Note.
TEST_F(Pickers, EachSearchListsItsArchiveAsFixedWidthLines) {
  struct Case {
    const Search& search;
    const char* caption;
    const char* firstCriterion;
    std::vector<Fields> records;
    const char* criterion;
    const char* typed;
    QStringList lines;
  };
  // This shows how lines are formatted. Spaces around a stored value are trimmed, so " Forniture
  // Rossi Srl " starts the line bare. A text longer than its column is cut: "02 1234567 interno 45
  // e 46" ends at "interno 4". Matching ignores case, since "GUANTI sterili" and "VISITA DI
  // CONTROLLO" are listed.
  const Case cases[] = {
      {kSuppliers,
       " Trova fornitori in archivio",
       "txtDitta",
       {{{"Ditta", " Forniture Rossi Srl "},
         {"Titolare", "Mario Rossi"},
         {"Recapito", "011 555 1234"},
         {"Articoli", "Guanti in lattice"},
         {"Note", "consegna rapida"}},
        {{"Ditta", "Ottica Verdi"}, {"Articoli", "Lenti"}, {"Note", "guanti da ordinare"}},
        {{"Ditta", "Dentalia Spa"},
         {"Titolare", "Anna Bianchi"},
         {"Recapito", "02 1234567 interno 45 e 46"},
         {"Articoli", "GUANTI sterili"}}},
       // Articles only: a note that mentions gloves does not count.
       "txtArticoli",
       "guanti",
       {u("Forniture Rossi Srl             Mario Rossi                     Tel. 011 555 1234          consegna rapida"),
        u("Dentalia Spa                    Anna Bianchi                    Tel. 02 1234567 interno 4  ")}},
      {kPriceList,
       " Trova prodotto o servizio in tariffario",
       "txtDescrizione",
       {{{"Descrizione", "Visita specialistica"},
         {"Tipologia", "Prestazione"},
         {"Prezzo", "80,00"},
         {"Giacenza", "0"},
         {"Note", "prima visita"}},
        {{"Descrizione", "Guanti in nitrile"}, {"Note", "visita"}},
        {{"Descrizione", "VISITA DI CONTROLLO"}, {"Tipologia", "Prestazione"}, {"Prezzo", "45"}, {"Giacenza", "12"}}},
       "txtDescrizione",
       "visita",
       {u("Visita specialistica                 Tipo: Prestazione                Importo: € 80,00       "
          "Giacenza: 0             Note: prima visita"),
        u("VISITA DI CONTROLLO                  Tipo: Prestazione                Importo: € 45          "
          "Giacenza: 12            Note: ")}},
      {kDrugs,
       " Trova farmaci in archivio",
       "txtFarmaco",
       {{{"Farmaco", "Ibuprofene 400"}, {"Forma", "Compresse"}},
        {{"Farmaco", "PARACETAMOLO E CODEINA FOSFATO EMIIDRATO"},
         {"Forma", "Compresse"},
         {"NotaAifa", "66"},
         {"Atc", "N02AJ06"},
         {"CodMin", "012745093"},
         {"Prezzo", " 6,90 "}},
        {{"Farmaco", "Paracetamolo 500"},
         {"Forma", "Compresse effervescenti"},
         {"Atc", "N02BE01"},
         {"CodMin", "033004018"},
         {"Prezzo", "3,50"}}},
       "txtFarmaco",
       "paracetamolo",
       {u("PARACETAMOLO E CODEINA FOSFATO EMII  Forma: Compresse                       AIFA: 66          ATC: N02AJ06  "
          "   Minsan: 012745093   Prezzo: € 6,90"),
        u("Paracetamolo 500                     Forma: Compresse effervescenti         AIFA:             ATC: N02BE01  "
          "   Minsan: 033004018   Prezzo: € 3,50")}},
  };
  // Each case writes a different archive, so earlier cases leave the later searches' data alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search.name);
    store(c.search, c.records);
    const bool closed = drive(c.search, QString::fromLatin1(c.search.ownTag), menu, [&](SearchWindow& s) {
      EXPECT_EQ(s.windowTitle(), u(c.caption));
      // On opening, the focus is on the first criterion, which is not always the one typed into.
      EXPECT_EQ(s.focusWidget(), s.criterion(QString::fromLatin1(c.firstCriterion)));
      typeCriterion(s, c.criterion, QString::fromLatin1(c.typed));
      search(s);
      EXPECT_EQ(s.lblConta->text(), QStringLiteral("1"));
      EXPECT_EQ(list(s)->lines(), c.lines);
      // The summary reports 2 schede, the count of listed lines, not the 3 stored records.
      EXPECT_EQ(s.panContainer->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede."));
      // After a search, the focus moves to the text box beside the list.
      EXPECT_EQ(s.focusWidget(), s.panContainer->txtTrova);
      QTest::mouseClick(s.panContainer->btnChiudi, Qt::LeftButton);
    });
    // Chiudi must close the window, so the script ends with it hidden.
    EXPECT_TRUE(closed);
  }
  // No message box appears in any of the three searches.
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_F(Pickers, EachCriterionIsLookedForInItsOwnFieldOnly) {
  // Record k holds the key in the field of criterion k and a different text in every other
  // criterion's field, so a criterion wired to the wrong field lists the wrong record.
  for (const Search* s : {&kSuppliers, &kPriceList, &kDrugs}) {
    SCOPED_TRACE(s->name);
    // The archive is removed so this first opening only reads the criteria table, whatever earlier
    // data there was.
    QFile::remove(archive(QString::fromLatin1(s->file)));
    QList<families::SearchCriterion> criteria;
    // The script reads the criteria without closing the window. The dialog's result still ends the
    // modal run.
    drive(*s, QString::fromLatin1(s->ownTag), menu, [&](SearchWindow& w) { criteria = w.table().criteria; });
    // Each search offers ten criteria. The loop below builds one record per criterion.
    ASSERT_EQ(criteria.size(), 10);
    std::vector<Fields> records;
    // For k = 3, record 3 holds "Con CHIAVE 3" in criterion 3's field and "altro" in the other
    // nine. Typing lowercase "chiave" also checks that matching ignores case.
    for (int k = 0; k < criteria.size(); ++k) {
      Fields fields;
      for (int j = 0; j < criteria.size(); ++j)
        fields.emplace_back(criteria[j].field,
                            j == k ? QStringLiteral("Con CHIAVE %1").arg(k) : QStringLiteral("altro"));
      records.push_back(fields);
    }
    store(*s, records);
    for (int k = 0; k < criteria.size(); ++k) {
      SCOPED_TRACE(criteria[k].edit.toStdString());
      drive(*s, QString::fromLatin1(s->ownTag), menu, [&](SearchWindow& w) {
        QLineEdit* edit = w.criterion(criteria[k].edit);
        ASSERT_TRUE(edit);
        type(edit, QStringLiteral("chiave"));
        search(w);
        ASSERT_EQ(list(w)->count(), 1);
        // record(0) gives the archive index behind the only line, so it must equal k.
        EXPECT_EQ(list(w)->record(0), k);
      });
    }
  }
}

// The flag and File01 fields check that loading covers more than the text fields.
TEST_F(Pickers, ADoubleClickLoadsExactlyItsCardIntoTheRegisterAndASaveOverwritesIt) {
  // The first and the third card give the same line; only fields outside the line tell
  // them apart.
  struct Case {
    const Search& search;
    const char* lineField;
    const char* hiddenField;  // not in the line
    const char* flag;         // a yes/no mark, or nullptr
    Fields saveNeeds;         // what the register's save asks for besides the line field
  };
  const Case cases[] = {
      {kSuppliers, "Ditta", "Email", "Ricontatta", {}},
      {kPriceList, "Descrizione", "Marca", nullptr, {{"Prezzo", "80,00"}, {"Giacenza", "5"}, {"Sottoscorta", "2"}}},
      {kDrugs, "Farmaco", "Produttore", "DaOrdinare", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search.name);
    const RecordLayout& layout = c.search.layout();
    // Each card starts from saveNeeds, then adds the line field, the hidden field, a File01 named
    // after the hidden text, and the flag when there is one.
    const auto card = [&](const char* name, const char* hidden, const QString& flag) {
      Fields f = c.saveNeeds;
      f.insert(f.end(), {{c.lineField, QString::fromLatin1(name)},
                         {c.hiddenField, QString::fromLatin1(hidden)},
                         {QStringLiteral("File01"), QStringLiteral("%1.pdf").arg(QString::fromLatin1(hidden))}});
      if (c.flag) f.emplace_back(c.flag, flag);
      return f;
    };
    // Only the first card is flagged with yesText, so a flag carried over from a previous pick
    // would show up on the third.
    store(c.search, {card("Uguale", "primo", common::yesText()), card("Diversa", "secondo", QStringLiteral("No")),
                     card("Uguale", "terzo", QStringLiteral("No"))});
    // The register is found by object name, and qobject_cast yields null if that window is not a
    // RecordBrowserForm.
    open(qobject_cast<families::RecordBrowserForm*>(
        platform::StartupRegistry::find(QString::fromLatin1(c.search.instance))));
    struct Pick {
      int row;
      const char* position;
      const char* hidden;
      bool flagged;
    };
    // Rows are zero-based, while the register's position label counts from 1: row 2 shows "3".
    for (const Pick& p : {Pick{0, "1", "primo", true}, Pick{2, "3", "terzo", false}}) {
      SCOPED_TRACE(p.hidden);
      // Opening through the register's cmdTrova is what sets the search's lblMemory to the
      // register's own tag.
      const bool closed = drive([this] { click(QStringLiteral("cmdTrova")); },
                                [&](SearchWindow& s) {
                                  EXPECT_EQ(s.lblMemory->text(), QString::fromLatin1(c.search.ownTag));
                                  search(s);
                                  ASSERT_EQ(list(s)->count(), 3);
                                  // The two "Uguale" cards give identical lines, so only the row
                                  // picked decides which card loads.
                                  EXPECT_EQ(list(s)->line(0), list(s)->line(2));
                                  doubleClick(s, p.row);
                                });
      EXPECT_TRUE(closed);
      EXPECT_EQ(position(), QString::fromLatin1(p.position));
      // Every field as stored: the whole card and nothing of the other one.
      EXPECT_EQ(w->storeForm(), storedRecord(QString::fromLatin1(c.search.file), layout, p.row));
      EXPECT_EQ(text(registers::controlNameOf(QString::fromLatin1(c.hiddenField))), QString::fromLatin1(p.hidden));
      EXPECT_EQ(label(QStringLiteral("lblFile01"))->text(), QString::fromLatin1(p.hidden) + QStringLiteral(".pdf"));
      if (c.flag) {
        EXPECT_EQ(check(registers::controlNameOf(QString::fromLatin1(c.flag)))->isChecked(), p.flagged);
      }
    }
    // The register now names the third card, so its save overwrites that card.
    set(registers::controlNameOf(QString::fromLatin1(c.hiddenField)), QStringLiteral("cambiato"));
    modal.clear();
    click(QStringLiteral("cmdSalva"));
    // The message must be the update message, not the append one.
    EXPECT_EQ(modal.boxTexts(), QStringList{families::RecordBrowserForm::updatedMessage()});
    // The file keeps the size of three records, so the save wrote in place and added none.
    EXPECT_EQ(folder.read(QString::fromLatin1(c.search.file)).size(), 3 * layout.size());
    EXPECT_EQ(storedField(QString::fromLatin1(c.search.file), layout, 2, QString::fromLatin1(c.hiddenField)),
              QStringLiteral("cambiato"));
    // The first card keeps "primo": only the named card was overwritten.
    EXPECT_EQ(storedField(QString::fromLatin1(c.search.file), layout, 0, QString::fromLatin1(c.hiddenField)),
              QStringLiteral("primo"));
    // The register is hidden before the next case opens another one.
    w->hide();
  }
}

TEST_F(Pickers, TheSupplierPickerGivesThePriceListItsSupplierAndOrderingMethod) {
  // " per fax " is stored with spaces and arrives trimmed. The second supplier's ordering method
  // is empty.
  store(kSuppliers, {{{"Ditta", "Forniture Rossi Srl"}, {"Articoli", "guanti"}, {"Ordine", " per fax "}},
                     {{"Ditta", "Dentalia Spa"}, {"Articoli", "Guanti sterili"}, {"Ordine", ""}}});
  open(servizi);
  set(QStringLiteral("txtDescrizione"), QStringLiteral("Guanti in nitrile"));
  set(QStringLiteral("txtFornitore"), QStringLiteral("Vecchio fornitore"));
  set(QStringLiteral("txtOrdine"), QStringLiteral("per telefono"));
  // The position is set by hand to show that the picker fills fields without moving the price list
  // to another record.
  servizi->lblPosizione->setText(QStringLiteral("4"));
  struct Pick {
    int row;
    const char* supplier;
    const char* ordering;
  };
  // An empty ordering method empties the price list's one.
  for (const Pick& p : {Pick{0, "Forniture Rossi Srl", "per fax"}, Pick{1, "Dentalia Spa", ""}}) {
    SCOPED_TRACE(p.supplier);
    // The price list's impFornitore opens the supplier search with the tag "servizi".
    drive([this] { click(QStringLiteral("impFornitore")); },
          [&](SearchWindow& s) {
            EXPECT_EQ(s.lblMemory->text(), QStringLiteral("servizi"));
            // Uppercase "GUANTI" matches both "guanti" and "Guanti sterili".
            typeCriterion(s, "txtArticoli", QStringLiteral("GUANTI"));
            search(s);
            ASSERT_EQ(list(s)->count(), 2);
            doubleClick(s, p.row);
          });
    EXPECT_EQ(modal.dialogsShown().last(), QStringLiteral("TfrmTrovaFornitori"));
    EXPECT_EQ(text(QStringLiteral("txtFornitore")), QString::fromLatin1(p.supplier));
    EXPECT_EQ(text(QStringLiteral("txtOrdine")), QString::fromLatin1(p.ordering));
    // The description typed earlier survives: the picker writes only the supplier and the ordering
    // method.
    EXPECT_EQ(text(QStringLiteral("txtDescrizione")), QStringLiteral("Guanti in nitrile"));
    EXPECT_EQ(position(), QStringLiteral("4"));
  }
  // The suppliers register is not loaded by this pick; its position stays empty.
  EXPECT_TRUE(fornitori->lblPosizione->text().isEmpty());
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_F(Pickers, AnArticleOrDrugPickerFillsOnlyTheLineItsTagNames) {
  // Supplementi becomes the line's code, so " A-100 " arrives as "A-100".
  store(kPriceList, {{{"Descrizione", "Ecografia"}, {"Prezzo", "60,00"}},
                     {{"Descrizione", " Visita specialistica "},
                      {"Supplementi", " A-100 "},
                      {"Prezzo", "80"},  // stored without decimals, and arrives so
                      {"Giacenza", "5"}}});
  store(kDrugs, {{{"Farmaco", "Ibuprofene 400"}}, {{"Farmaco", " Paracetamolo 500 "}, {"Prezzo", "3,50"}}});
  struct Case {
    const Search& search;
    const char* tag;
    const char* criterion;
    const char* typed;
    QMap<QString, QString> written;
  };
  // " fat_art_30 " checks that spaces around the tag are ignored, and 30 and 01 are the first and
  // last lines. presc07 is the last prescription line.
  const Case cases[] = {
      {kPriceList,
       "pre_art_07",
       "txtDescrizione",
       "visita",
       {{"frmPreventivi.txtCodice07", "A-100"},
        {"frmPreventivi.txtDesc07", "Visita specialistica"},
        {"frmPreventivi.txtPrezzo07", "80"}}},
      {kPriceList,
       " fat_art_30 ",
       "txtDescrizione",
       "visita",
       {{"frmFatture.txtCodice30", "A-100"},
        {"frmFatture.txtDesc30", "Visita specialistica"},
        {"frmFatture.txtPrezzo30", "80"}}},
      {kPriceList,
       "fat_art_01",
       "txtDescrizione",
       "visita",
       {{"frmFatture.txtCodice01", "A-100"},
        {"frmFatture.txtDesc01", "Visita specialistica"},
        {"frmFatture.txtPrezzo01", "80"}}},
      {kDrugs, "presc03", "txtFarmaco", "paracetamolo", {{"frmPrescrizioni.txtPresc03", "Paracetamolo 500"}}},
      {kDrugs, "presc07", "txtFarmaco", "paracetamolo", {{"frmPrescrizioni.txtPresc07", "Paracetamolo 500"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // Every edit goes back to "prima" before each case, so standInChanges shows only this case's
    // writes.
    for (QWidget* window : {preventivi, fatture, prescrizioni})
      for (QLineEdit* e : window->findChildren<QLineEdit*>()) e->setText(QStringLiteral("prima"));
    // The quote window is the owner for every case, yet invoice and prescription tags write to
    // their own windows. The tag, not the owner, picks the target.
    const bool closed = drive(c.search, QString::fromLatin1(c.tag), preventivi,
                              [&](SearchWindow& s) { pickFirst(s, c.criterion, QString::fromLatin1(c.typed)); });
    EXPECT_TRUE(closed);
    // The maps must be equal, so the quantity column and every other line must stay untouched.
    EXPECT_EQ(standInChanges(), c.written);
  }
  // The registers' own windows are not the pickers' callers.
  EXPECT_TRUE(servizi->lblPosizione->text().isEmpty());
  // The drugs register's position stays empty, so the drug picks did not load a card there.
  EXPECT_TRUE(farmaci->lblPosizione->text().isEmpty());
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_F(Pickers, TheKeyboardPicksAnArticleForAQuoteLineWithEnter) {
  // Two of the three records match "visita", so the list has two lines in archive order.
  store(kPriceList, {{{"Descrizione", "Visita specialistica"}, {"Supplementi", "A-100"}, {"Prezzo", "80,00"}},
                     {{"Descrizione", "Ecografia"}, {"Supplementi", "B-200"}, {"Prezzo", "60,00"}},
                     {{"Descrizione", "Visita di controllo"}, {"Supplementi", "A-101"}, {"Prezzo", "45,00"}}});
  struct Case {
    const char* tag;
    Qt::Key enter;
    int downs;
    QMap<QString, QString> written;
  };
  // Return after one Down picks the second listed line, "Visita di controllo". Enter with no Down
  // picks the first. The price arrives as stored, "80,00".
  const Case cases[] = {
      {"pre_art_04",
       Qt::Key_Return,
       1,
       {{"frmPreventivi.txtCodice04", "A-101"},
        {"frmPreventivi.txtDesc04", "Visita di controllo"},
        {"frmPreventivi.txtPrezzo04", "45,00"}}},
      {"fat_art_12",
       Qt::Key_Enter,
       0,
       {{"frmFatture.txtCodice12", "A-100"},
        {"frmFatture.txtDesc12", "Visita specialistica"},
        {"frmFatture.txtPrezzo12", "80,00"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    for (QWidget* window : {preventivi, fatture, prescrizioni})
      for (QLineEdit* e : window->findChildren<QLineEdit*>()) e->setText(QStringLiteral("prima"));
    const bool closed = drive(kPriceList, QString::fromLatin1(c.tag), preventivi, [&](SearchWindow& s) {
      // The window must be active for the key clicks to follow focus.
      activate(&s);
      ASSERT_EQ(s.focusWidget(), s.criterion(QStringLiteral("txtDescrizione")));
      testing_support::typeKeys(s.focusWidget(), QStringLiteral("visita"));
      // From the first criterion, Backtab twice reaches "Cerca"; Enter presses it.
      QTest::keyClick(s.focusWidget(), Qt::Key_Backtab);
      QTest::keyClick(s.focusWidget(), Qt::Key_Backtab);
      ASSERT_EQ(s.focusWidget(), s.btnCerca);
      QTest::keyClick(s.btnCerca, Qt::Key_Return);
      // Once the search runs, the focus is on txtTrova. Two tabs from there reach the list.
      ASSERT_EQ(s.focusWidget(), s.panContainer->txtTrova);
      QTest::keyClick(s.focusWidget(), Qt::Key_Tab);
      QTest::keyClick(s.focusWidget(), Qt::Key_Tab);
      families::RecordList* l = list(s);
      ASSERT_EQ(s.focusWidget(), l);
      ASSERT_EQ(l->count(), 2);
      // The first line is current straight after the search, so zero Downs picks row 0.
      EXPECT_EQ(l->currentRow(), 0);
      for (int i = 0; i < c.downs; ++i) QTest::keyClick(l, Qt::Key_Down);
      QTest::keyClick(l, c.enter);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(standInChanges(), c.written);
  }
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_F(Pickers, AnUnknownTagWritesNothingAndTheWindowStillCloses) {
  store(kSuppliers, {{{"Ditta", "Forniture Rossi Srl"}, {"Ordine", "per fax"}}});
  store(kPriceList, {{{"Descrizione", "Visita"}, {"Supplementi", "A-100"}, {"Prezzo", "80,00"}}});
  store(kDrugs, {{{"Farmaco", "Paracetamolo 500"}}});
  const std::pair<const Search*, const char*> cases[] = {
      {&kSuppliers, "Fornitori"},  {&kSuppliers, "farmaci"},    {&kSuppliers, "lblMemory"},  {&kPriceList, "pre_art_7"},
      {&kPriceList, "pre_art_31"}, {&kPriceList, "fat_art_00"}, {&kPriceList, "PRE_ART_07"}, {&kPriceList, "presc01"},
      {&kPriceList, ""},           {&kDrugs, "presc3"},         {&kDrugs, "presc08"},        {&kDrugs, "Farmaci"},
      {&kDrugs, "pre_art_01"},
  };
  for (const auto& [s, tag] : cases) {
    SCOPED_TRACE(std::string(s->name) + " '" + tag + "'");
    // Each search is opened from the menu with the odd tag. The double-click must still close it.
    const bool closed = drive(*s, QString::fromLatin1(tag), menu, [&](SearchWindow& w) {
      search(w);
      ASSERT_EQ(list(w)->count(), 1);
      doubleClick(w, 0);
    });
    EXPECT_TRUE(closed);
  }
  // No line of any document window changed across all thirteen picks.
  EXPECT_TRUE(standInChanges().isEmpty());
  for (families::RecordBrowserForm* r :
       std::initializer_list<families::RecordBrowserForm*>{fornitori, servizi, farmaci})
    EXPECT_TRUE(r->lblPosizione->text().isEmpty()) << r->objectName().toStdString();
  // The supplier picks wrote nothing into the price list's supplier field either.
  EXPECT_TRUE(platform::controlText(servizi->control(QStringLiteral("txtFornitore"))).isEmpty());
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_F(Pickers, StampaPrintsTheLinesUnderEachSearchsTitle) {
  store(kSuppliers, {{{"Ditta", "Forniture Rossi Srl"}}, {{"Ditta", "Dentalia Spa"}}});
  store(kPriceList, {{{"Descrizione", "Visita"}, {"Prezzo", "80,00"}}});
  store(kDrugs, {{{"Farmaco", "Paracetamolo 500"}, {"Prezzo", "3,50"}}});
  const std::pair<const Search*, const char*> cases[] = {
      {&kSuppliers, "Riepilogo fornitori"},
      {&kPriceList, "Riepilogo prodotti e servizi in tariffario"},
      {&kDrugs, "Riepilogo farmaci"},
  };
  for (const auto& [s, title] : cases) {
    SCOPED_TRACE(s->name);
    // The dialog log is cleared so asked() holds only this search's requests.
    modal.clear();
    QStringList shown;
    drive(*s, QString::fromLatin1(s->ownTag), menu, [&](SearchWindow& w) {
      search(w);
      // The lines are captured before printing, to compare them with the printed page.
      shown = list(w)->lines();
      QTest::mouseClick(w.panContainer->btnStampa, Qt::LeftButton);
    });
    // The second request must be the print job, titled after the search.
    ASSERT_EQ(modal.asked().size(), 2u);
    EXPECT_EQ(modal.asked()[1].what, QStringLiteral("print"));
    EXPECT_EQ(modal.asked()[1].text, QString::fromLatin1(title));
    ASSERT_TRUE(modal.lastDocument());
    QStringList printed;
    // Only Courier New runs are collected, which keeps the fixed-width lines and drops the title
    // and any other text on the page.
    for (const platform::LaidOutPage& page : modal.lastDocument()->pages)
      for (const platform::LaidOutRun& run : page.runs)
        if (run.font.family == QLatin1String("Courier New")) printed << run.text;
    EXPECT_EQ(printed, shown);  // the euro sign included
  }
}

}  // namespace
