// The register family's second form on real widgets: field bindings with memos and texts
// kept as typed, commands as table actions, and the paged-rows block; the member windows'
// tables bind every field to a control of the kind they name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

#include "common/programfolder.h"
#include "families/pagedrows.h"
#include "families/recordbrowser.h"
#include "patients/patientbindings.h"
#include "patients/tfrmpazienti.h"
#include "platform/widgets.h"
#include "registers/registerbindings.h"
#include "registers/tfrmfarmaci.h"
#include "registers/tfrmfornitori.h"
#include "registers/tfrmservizi.h"
#include "tests/support/scriptedmodal.h"
#include "tests/support/tempfolder.h"

namespace {

using namespace families;

const common::RecordLayout& letterLayout() {
  static const common::RecordLayout layout({
      {QStringLiteral("Nome"), 30},
      {QStringLiteral("Testo"), 400, common::FieldKind::Terminated},
      {QStringLiteral("Prov"), 2},
      {QStringLiteral("Urgente"), common::kYesNoCapacity},
      {QStringLiteral("Importo"), 12},
      {QStringLiteral("Data01"), 10},
      {QStringLiteral("Data02"), 10},
      {QStringLiteral("Data03"), 10},
      {QStringLiteral("Data04"), 10},
      {QStringLiteral("Cosa01"), 40},
      {QStringLiteral("Cosa02"), 40},
      {QStringLiteral("Cosa03"), 40},
      {QStringLiteral("Cosa04"), 40},
      {QStringLiteral("File01"), 250},
  });
  return layout;
}

const FieldBindings& letterBindings() {
  static const FieldBindings bindings(letterLayout(), joined({{edit("Nome"), memo("Testo"), combo("Prov"), check("Urgente"),
                                                                amount("Importo"), label("File01")},
                                                               rowsOf(edit("Data"), 1, 4), rowsOf(edit("Cosa"), 1, 4)}));
  return bindings;
}

// A small member: a name, a memo kept exactly as typed, a province, a mark, an amount, four
// rows two to a page, and its own action for the duplicate button.
class Letter : public RecordBrowserForm {
public:
  explicit Letter(QWidget* owner = nullptr) : RecordBrowserForm(table(), owner) {}

  static RecordBrowserTable table() {
    RecordBrowserTable t;
    t.caption = QStringLiteral(" Lettere");
    t.archivePath = [] { return common::inProgramFolder(QStringLiteral("Lettere.pro")); };
    t.bindings = &letterBindings();
    t.firstField = QStringLiteral("Nome");
    t.toolbar = {{{standardButton("cmdNuovo"), standardButton("cmdDuplica", act(&Letter::openList)),
                   standardButton("cmdSalva")}},
                 navigationGroup()};
    return t;
  }

  void openList() { ++listsOpened; }
  int listsOpened = 0;
  PagedRows* rows = nullptr;

protected:
  void buildContent() override {
    QWidget* board = buildBoard();
    auto* column = new QVBoxLayout(board);
    column->addWidget(buildToolbar());
    column->addWidget(buildFieldRows({{{.field = "Nome", .caption = "Nome:"},
                                       {.field = "Prov", .caption = "Prov.", .rule = InputRule::Province},
                                       {.field = "Urgente", .caption = "Urgente", .rule = InputRule::Flag},
                                       {.field = "Importo", .caption = "Importo:", .rule = InputRule::Amount}}},
                                     {})
                          .content);
    auto* text = new QPlainTextEdit(board);
    text->setObjectName(QStringLiteral("txtTesto"));
    column->addWidget(text);
    rows = new PagedRows({.columns = {{.stem = "Data", .caption = "Data:"}, {.stem = "Cosa", .caption = "Cosa:", .highlight = true}},
                          .first = 1,
                          .last = 4,
                          .perPage = 2,
                          .pagePanel = "panRighe",
                          .pager = {.back = "btnIndietro", .forward = "btnAvanti", .label = "lblPagina", .pageText = "pag. %1 / 2"},
                          .enter = RowsEnter::AlongRow},
                         bindings(), statusHint(), board);
    column->addWidget(rows);
    column->addWidget(buildStatusBar(QStringLiteral("Pronto")));
    centreBoard(board);
  }
  void clearForm() override { clearRecord(); }
};

class RegisterFamily : public ::testing::Test {
protected:
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedModal modal;
};

template <class T>
T* named(QWidget& window, const char* name) {
  return window.findChild<T*>(QString::fromLatin1(name));
}

TEST_F(RegisterFamily, AMemoKeepsItsTextAsTypedAndStoresLineBreaksAsCrLf) {
  Letter w;
  w.ensureBuilt();
  auto* memo = named<QPlainTextEdit>(w, "txtTesto");
  ASSERT_TRUE(memo);
  // Stored with CR LF, a non-breaking space, blanks at both ends and a tab: shown as two
  // lines, every character kept.
  const QString stored = QStringLiteral("  Gentile collega,\r\nil paziente\u00A0sta bene.\t ");
  common::RecordValues values(letterLayout().fields().size());
  values[1] = stored;
  values[0] = QStringLiteral("  Rossi  ");
  w.fillForm(values);
  ASSERT_EQ(memo->document()->blockCount(), 2);
  EXPECT_EQ(memo->document()->firstBlock().text(), QStringLiteral("  Gentile collega,"));
  EXPECT_EQ(memo->document()->lastBlock().text(), QStringLiteral("il paziente\u00A0sta bene.\t "));
  EXPECT_EQ(named<QLineEdit>(w, "txtNome")->text(), QStringLiteral("Rossi"));  // a trimmed field
  const common::RecordValues back = w.storeForm();
  EXPECT_EQ(back[1], stored);
  // On disk: the terminated text as typed, Windows-1252, the non-breaking space one byte A0.
  const QByteArray record = common::encodeRecord(letterLayout(), back);
  const common::Field& text = *letterLayout().field(QStringLiteral("Testo"));
  EXPECT_EQ(record.mid(text.offset, 43),
            QByteArray("  Gentile collega,\r\nil paziente\xA0sta bene.\t \0", 43));
}

TEST_F(RegisterFamily, AMemoTakesALoneLineFeedOrCarriageReturnAsALineBreakAndGivesBackCrLf) {
  Letter w;
  w.ensureBuilt();
  auto* memo = named<QPlainTextEdit>(w, "txtTesto");
  const struct {
    const char* stored;
    const char* back;
  } cases[] = {{"uno\ndue", "uno\r\ndue"}, {"uno\rdue", "uno\r\ndue"}, {"uno\r\n\r\ndue", "uno\r\n\r\ndue"}, {"", ""}};
  for (const auto& c : cases) {
    platform::setControlText(memo, QString::fromLatin1(c.stored));
    EXPECT_EQ(platform::controlText(memo), QString::fromLatin1(c.back)) << c.stored;
  }
  // Typed at the keyboard: Enter makes a line break stored as CR LF.
  memo->clear();
  memo->setFocus();
  QTest::keyClicks(memo, QStringLiteral("prima"));
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, QStringLiteral("seconda"));
  EXPECT_EQ(platform::controlText(memo), QStringLiteral("prima\r\nseconda"));
}

TEST_F(RegisterFamily, NewShowsEachBindingsClearedText) {
  Letter w;
  w.ensureBuilt();
  named<QLineEdit>(w, "txtNome")->setText(QStringLiteral("Rossi"));
  named<QLineEdit>(w, "txtImporto")->setText(QStringLiteral("12,50"));
  named<QCheckBox>(w, "chkUrgente")->setChecked(true);
  named<QComboBox>(w, "txtProv")->setEditText(QStringLiteral("BO"));
  platform::setControlText(named<QPlainTextEdit>(w, "txtTesto"), QStringLiteral("testo"));
  named<QLineEdit>(w, "txtCosa03")->setText(QStringLiteral("visita"));
  w.lblPosizione->setText(QStringLiteral("4"));
  w.cmdNuovoClick();
  const common::RecordValues values = w.storeForm();
  EXPECT_EQ(values[0], QString());
  EXPECT_EQ(values[1], QString());
  EXPECT_EQ(values[2], QString());
  EXPECT_EQ(values[3], QStringLiteral("No"));
  EXPECT_EQ(values[4], QStringLiteral("0,00"));
  EXPECT_EQ(values[11], QString());
  EXPECT_EQ(values[13], QString());  // the attachment slot
  EXPECT_TRUE(w.lblPosizione->text().isEmpty());
}

TEST_F(RegisterFamily, AMemberGivesItsOwnActionToAStandardButtonByItsTable) {
  Letter w;
  w.ensureBuilt();
  w.lblPosizione->setText(QStringLiteral("1"));
  QAbstractButton* duplicate = w.toolbarButton(QStringLiteral("cmdDuplica"));
  ASSERT_TRUE(duplicate);
  EXPECT_EQ(duplicate->accessibleName(), QStringLiteral("Duplica scheda"));
  duplicate->click();
  EXPECT_EQ(w.listsOpened, 1);
  EXPECT_TRUE(modal.asked().empty());             // not the family's duplicate: no message
  EXPECT_EQ(w.lblPosizione->text(), QStringLiteral("1"));  // and the card stays stored
  // The family's own commands still run from their buttons.
  w.toolbarButton(QStringLiteral("cmdPrimo"))->click();
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].text, QStringLiteral("L'archivio non contiene nessuna scheda."));
}

TEST_F(RegisterFamily, PagedRowsAreNamedAfterTheirFieldsReadAsCaptionAndNumberAndPagedByTheLabel) {
  Letter w;
  w.ensureBuilt();
  PagedRows& rows = *w.rows;
  for (int n = 1; n <= 4; ++n) {
    auto* date = named<QLineEdit>(w, QStringLiteral("txtData%1").arg(n, 2, 10, QLatin1Char('0')).toLatin1().constData());
    ASSERT_TRUE(date) << n;
    EXPECT_EQ(date->accessibleName(), QStringLiteral("Data: %1").arg(n));
    EXPECT_EQ(date->maxLength(), 10);
  }
  EXPECT_TRUE(named<QWidget>(w, "effCosa04"));
  EXPECT_FALSE(named<QWidget>(w, "effData04"));
  auto* label = named<QLabel>(w, "lblPagina");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), QStringLiteral("pag. 1 / 2"));
  auto* forward = named<QPushButton>(w, "btnAvanti");
  auto* back = named<QPushButton>(w, "btnIndietro");
  forward->click();
  EXPECT_EQ(label->text(), QStringLiteral("pag. 2 / 2"));
  EXPECT_TRUE(named<QWidget>(w, "panRighe01")->isHidden());
  EXPECT_FALSE(named<QWidget>(w, "panRighe02")->isHidden());
  forward->click();  // at the last page: nothing
  EXPECT_EQ(rows.currentPage(), 2);
  back->click();
  back->click();
  EXPECT_EQ(label->text(), QStringLiteral("pag. 1 / 2"));
  EXPECT_FALSE(named<QWidget>(w, "panRighe01")->isHidden());
  // The Tab order goes row by row.
  EXPECT_EQ(rows.order().size(), 8);
  EXPECT_EQ(rows.order()[1]->objectName(), QStringLiteral("txtCosa01"));
  EXPECT_EQ(rows.order()[2]->objectName(), QStringLiteral("txtData02"));
}

TEST_F(RegisterFamily, EnterInPagedRowsGoesAlongTheRowAndStopsAtItsEnd) {
  Letter w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto* date = named<QLineEdit>(w, "txtData01");
  auto* what = named<QLineEdit>(w, "txtCosa01");
  date->setFocus();
  QTest::keyClick(date, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), what);
  QTest::keyClick(what, Qt::Key_Enter);
  EXPECT_EQ(QApplication::focusWidget(), what);  // not on to the next row
  w.hide();
}

// A member drawing its rows as one grid a page: a description, a cost whose change makes its
// row's figures stale, a done mark whose change makes only those outside the rows stale, a
// button closing each row, and a row of its own below the pages.
const common::RecordLayout& orderLayout() {
  static const common::RecordLayout layout({
      {QStringLiteral("Cosa01"), 20}, {QStringLiteral("Cosa02"), 20}, {QStringLiteral("Cosa03"), 20}, {QStringLiteral("Cosa04"), 20},
      {QStringLiteral("Costo01"), 8}, {QStringLiteral("Costo02"), 8}, {QStringLiteral("Costo03"), 8}, {QStringLiteral("Costo04"), 8},
      {QStringLiteral("Fatto01"), common::kYesNoCapacity}, {QStringLiteral("Fatto02"), common::kYesNoCapacity},
      {QStringLiteral("Fatto03"), common::kYesNoCapacity}, {QStringLiteral("Fatto04"), common::kYesNoCapacity},
  });
  return layout;
}

const FieldBindings& orderBindings() {
  static const FieldBindings bindings(orderLayout(), joined({rowsOf(edit("Cosa"), 1, 4), rowsOf(edit("Costo"), 1, 4),
                                                             rowsOf(check("Fatto"), 1, 4)}));
  return bindings;
}

class OrderRows : public PagedRows {
public:
  OrderRows()
      : PagedRows({.columns = {{.stem = "Cosa", .caption = "Cosa:", .width = 3},
                               {.stem = "Costo", .caption = "Costo:", .stale = RowColumn::Stale::Row},
                               {.stem = "Fatto", .caption = "Fatto", .stale = RowColumn::Stale::Outside}},
                   .first = 1,
                   .last = 4,
                   .perPage = 2,
                   .pagePanel = "panOrdine",
                   .enter = RowsEnter::AlongRow,
                   .button = {.stem = "impRiga", .size = QSize(16, 16), .accessible = "Apri la riga %1"},
                   .grid = {.used = true, .numberStem = "lblRiga"}},
                  nullptr) {
    build(&orderBindings(), nullptr);
    outside = new QLineEdit(this);
    outside->setObjectName(QStringLiteral("txtTotale"));
    addOutside(outside, {outside});
  }
  QLineEdit* outside = nullptr;
  std::vector<int> emptied;

protected:
  void emptyStale(int row) override { emptied.push_back(row); }
};

TEST_F(RegisterFamily, GridRowsCarryTheirNumbersAndAButtonPerRowThatReportsItsRow) {
  OrderRows rows;
  auto* number = rows.findChild<QLabel*>(QStringLiteral("lblRiga03"));
  ASSERT_TRUE(number);
  EXPECT_EQ(number->text(), QStringLiteral("3."));
  auto* button = rows.findChild<QAbstractButton*>(QStringLiteral("impRiga03"));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->accessibleName(), QStringLiteral("Apri la riga 3"));
  EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(rows.page(2)->isAncestorOf(button));
  std::vector<int> clicked;
  QObject::connect(&rows, &PagedRows::rowButtonClicked, [&](int row) { clicked.push_back(row); });
  button->click();
  rows.findChild<QAbstractButton*>(QStringLiteral("impRiga01"))->click();
  EXPECT_EQ(clicked, (std::vector<int>{3, 1}));
  // The fields of a row, then the rows outside the pager, in the order; not the buttons.
  ASSERT_EQ(rows.order().size(), 13);
  EXPECT_EQ(rows.order()[3]->objectName(), QStringLiteral("txtCosa02"));
  EXPECT_EQ(rows.order().last(), rows.outside);
  EXPECT_EQ(rows.field(2, 4)->objectName(), QStringLiteral("chkFatto04"));
}

TEST_F(RegisterFamily, AChangeInAGridRowEmptiesWhatItMakesStaleButNotTheProgramsOwnWrites) {
  OrderRows rows;
  QTest::keyClicks(rows.field(1, 2), QStringLiteral("12"));
  EXPECT_EQ(rows.emptied, (std::vector<int>{2, 2}));
  rows.emptied.clear();
  QTest::keyClicks(rows.field(0, 2), QStringLiteral("x"));  // the description makes nothing stale
  static_cast<QCheckBox*>(rows.field(2, 3))->click();       // the mark: only what stands outside
  EXPECT_EQ(rows.emptied, (std::vector<int>{0}));
  rows.emptied.clear();
  {
    const platform::ProgramWrite write;
    static_cast<QLineEdit*>(rows.field(1, 4))->setText(QStringLiteral("5"));
    static_cast<QCheckBox*>(rows.field(2, 4))->setChecked(true);
  }
  EXPECT_TRUE(rows.emptied.empty());
}

TEST_F(RegisterFamily, SwitchingGridPagesShowsTheOneAskedAndGivesTheFocus) {
  OrderRows rows;
  rows.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&rows));
  rows.field(0, 1)->setFocus();
  rows.switchPage(2, rows.field(0, 3));
  EXPECT_EQ(rows.currentPage(), 2);
  EXPECT_TRUE(rows.page(1)->isHidden());
  EXPECT_FALSE(rows.page(2)->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), rows.field(0, 3));
  QTest::keyClick(rows.field(0, 3), Qt::Key_Return);  // Enter goes along the row
  EXPECT_EQ(QApplication::focusWidget(), rows.field(1, 3));
  rows.switchPage(3, nullptr);  // no such page: nothing
  EXPECT_EQ(rows.currentPage(), 2);
}

TEST_F(RegisterFamily, AScreenReaderReadsThePositionWithItsValueAsTheCardsAreBrowsed) {
  Letter w;
  w.ensureBuilt();
  auto reading = [&] { return QAccessible::queryAccessibleInterface(w.lblPosizione)->text(QAccessible::Name); };
  EXPECT_EQ(reading(), QStringLiteral("Posizione in archivio"));
  named<QLineEdit>(w, "txtNome")->setText(QStringLiteral("Rossi"));
  w.cmdSalvaClick();
  EXPECT_EQ(reading(), QStringLiteral("Posizione in archivio: 1"));
  w.cmdNuovoClick();
  named<QLineEdit>(w, "txtNome")->setText(QStringLiteral("Bianchi"));
  w.cmdSalvaClick();
  EXPECT_EQ(reading(), QStringLiteral("Posizione in archivio: 2"));
  w.cmdPrimoClick();
  EXPECT_EQ(reading(), QStringLiteral("Posizione in archivio: 1"));
  w.cmdNuovoClick();
  EXPECT_EQ(reading(), QStringLiteral("Posizione in archivio"));
}

TEST(FieldBindingsTable, EveryFieldHasExactlyOneControl) {
  const common::RecordLayout layout({{QStringLiteral("A"), 5}, {QStringLiteral("B"), 5}});
  EXPECT_NO_THROW(FieldBindings(layout, {edit("B"), label("A")}));
  EXPECT_EQ(FieldBindings(layout, {edit("B"), label("A")}).at(0).control, QStringLiteral("lblA"));  // layout order
  EXPECT_THROW(FieldBindings(layout, {edit("A")}), std::invalid_argument);                          // B unbound
  EXPECT_THROW(FieldBindings(layout, {edit("A"), edit("B"), edit("C")}), std::invalid_argument);    // no field C
  EXPECT_THROW(FieldBindings(layout, {edit("A"), edit("A"), edit("B")}), std::invalid_argument);    // A twice
  FieldBinding sameControl = edit("B");
  sameControl.control = QStringLiteral("txtA");
  EXPECT_THROW(FieldBindings(layout, {edit("A"), sameControl}), std::invalid_argument);
}

// A record loaded from its archive is compared with what the controls show on its bytes:
// a control already showing the field as a fresh write would is left alone, any other is
// written with the decoded text, by the same load rules.
TEST(FieldBindingsTable, ARecordsBytesAreShownAsTheirDecodedTexts) {
  const common::RecordLayout layout({{QStringLiteral("Nome"), 10},
                                     {QStringLiteral("Note"), 8},
                                     {QStringLiteral("Nota"), 4, common::FieldKind::Terminated},
                                     {QStringLiteral("File01"), 10},
                                     {QStringLiteral("Urgente"), 2}});
  const auto& f = layout.fields();
  // The texts as the archive holds them: a counted name with blanks around it, "€ 5" whose
  // euro is the byte 0x80, a terminated text filling its field with no zero, a file name, "Sì".
  QByteArray record(layout.size(), '\0');
  record.replace(f[0].offset, 9, QByteArray("\x08  Rossi "));
  record.replace(f[1].offset, 5, QByteArray("\x04\x80 5 ", 5));
  record.replace(f[2].offset, 5, QByteArray("abcde"));
  record.replace(f[3].offset, 6, QByteArray("\x05" "b.pdf"));
  record.replace(f[4].offset, 3, QByteArray("\x02" "S\xEC"));

  QLineEdit name, note, nota;
  QLabel file;
  QCheckBox urgent;
  int changes = 0;
  for (QLineEdit* e : {&name, &note, &nota}) QObject::connect(e, &QLineEdit::textChanged, [&] { ++changes; });
  const auto load = [&] {
    setBoundStored(&name, edit("Nome"), f[0], record.constData());
    setBoundStored(&note, asTyped(edit("Note")), f[1], record.constData());
    setBoundStored(&nota, edit("Nota"), f[2], record.constData());
    setBoundStored(&file, label("File01"), f[3], record.constData());
    setBoundStored(&urgent, check("Urgente"), f[4], record.constData());
  };
  load();
  EXPECT_EQ(name.text(), QStringLiteral("Rossi"));
  EXPECT_EQ(note.text(), QStringLiteral("€ 5 "));
  EXPECT_EQ(nota.text(), QStringLiteral("abcde"));
  EXPECT_EQ(file.text(), QStringLiteral("b.pdf"));
  EXPECT_TRUE(urgent.isChecked());
  EXPECT_EQ(changes, 3);

  load();  // the same record again: nothing is written
  EXPECT_EQ(changes, 3);

  name.end(false);
  name.insert(QStringLiteral("x"));  // typed and taken back: the same text with an undo step
  name.backspace();
  note.setText(QStringLiteral("\u0080 5 "));  // the control character, not the euro
  const int typed = changes;
  load();
  EXPECT_EQ(changes, typed + 1);  // the name is rewritten with the text it shows: no change signalled
  EXPECT_FALSE(name.isUndoAvailable());
  EXPECT_EQ(name.text(), QStringLiteral("Rossi"));
  EXPECT_EQ(note.text(), QStringLiteral("€ 5 "));

  // A length byte above the capacity is read as the capacity, as the decoder reads it.
  record.replace(f[0].offset, 11, QByteArray("\xFF" "Bianchi Ma"));
  load();
  EXPECT_EQ(name.text(), QStringLiteral("Bianchi Ma"));
}

// A loaded value leaves each control as a fresh write would, also where the control already
// shows that text: the user's undo steps, selection, cursor and modified mark do not survive a
// load, and a tristate mark's third state does not either.
TEST(FieldBindingsTable, ALoadLeavesAControlAsAFreshWriteWouldEvenOverTheSameText) {
  QLineEdit name;
  setBoundText(&name, edit("Nome"), QStringLiteral("  Rossi "));
  EXPECT_EQ(name.text(), QStringLiteral("Rossi"));
  name.end(false);
  name.insert(QStringLiteral("x"));  // typed, then taken back: the same text with an undo step
  name.backspace();
  ASSERT_EQ(name.text(), QStringLiteral("Rossi"));
  ASSERT_TRUE(name.isUndoAvailable());
  ASSERT_TRUE(name.isModified());
  setBoundText(&name, edit("Nome"), QStringLiteral("Rossi"));
  EXPECT_FALSE(name.isUndoAvailable());
  EXPECT_FALSE(name.isModified());

  name.setSelection(0, 2);
  setBoundText(&name, edit("Nome"), QStringLiteral("Rossi"));
  EXPECT_FALSE(name.hasSelectedText());
  EXPECT_EQ(name.cursorPosition(), 5);

  name.setCursorPosition(1);
  setBoundText(&name, edit("Nome"), QStringLiteral("Rossi"));
  EXPECT_EQ(name.cursorPosition(), 5);

  int changes = 0;
  QObject::connect(&name, &QLineEdit::textChanged, [&] { ++changes; });
  setBoundText(&name, edit("Nome"), QStringLiteral("Rossi"));
  EXPECT_EQ(changes, 0);
  setBoundText(&name, edit("Nome"), QStringLiteral("Bianchi"));
  EXPECT_EQ(name.text(), QStringLiteral("Bianchi"));
  EXPECT_EQ(changes, 1);

  QComboBox province;
  province.setEditable(true);
  setBoundText(&province, combo("Prov"), QStringLiteral("BO"));
  province.lineEdit()->setSelection(0, 1);
  setBoundText(&province, combo("Prov"), QStringLiteral("BO"));
  EXPECT_EQ(province.currentText(), QStringLiteral("BO"));
  EXPECT_FALSE(province.lineEdit()->hasSelectedText());

  QCheckBox urgent;
  urgent.setTristate(true);
  urgent.setCheckState(Qt::PartiallyChecked);
  setBoundText(&urgent, check("Urgente"), QStringLiteral("No"));
  EXPECT_EQ(urgent.checkState(), Qt::Unchecked);
  setBoundText(&urgent, check("Urgente"), QStringLiteral("Sì"));
  EXPECT_EQ(urgent.checkState(), Qt::Checked);

  QLabel file;
  setBoundText(&file, label("File01"), QStringLiteral("a.pdf"));
  setBoundText(&file, label("File01"), QStringLiteral(" b.pdf"));
  EXPECT_EQ(file.text(), QStringLiteral("b.pdf"));
}

// The member windows: every field of their record is bound to a control the window has,
// of the kind the binding names.
struct Member {
  const char* name;
  RecordBrowserForm* (*make)();
  const FieldBindings& (*bindings)();
  int fields;
};

const Member kMembers[] = {
    {"patients", []() -> RecordBrowserForm* { return new TfrmPazienti; }, &patients::patientBindings, 538},
    {"suppliers", []() -> RecordBrowserForm* { return new TfrmFornitori; }, &registers::supplierBindings, 30},
    {"priceList", []() -> RecordBrowserForm* { return new TfrmServizi; }, &registers::priceListBindings, 21},
    {"drugs", []() -> RecordBrowserForm* { return new TfrmFarmaci; }, &registers::drugBindings, 32},
};

class Members : public ::testing::TestWithParam<Member> {};

TEST_P(Members, BindEveryFieldToAControlOfItsKind) {
  std::unique_ptr<RecordBrowserForm> window(GetParam().make());
  window->ensureBuilt();
  const FieldBindings& bindings = GetParam().bindings();
  ASSERT_EQ(int(bindings.entries().size()), GetParam().fields);
  for (const FieldBinding& b : bindings.entries()) {
    const QList<QWidget*> found = window->findChildren<QWidget*>(b.control);
    ASSERT_EQ(found.size(), 1) << b.control.toStdString();
    EXPECT_TRUE(isOfKind(found[0], b.kind)) << b.control.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Registers, Members, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<Member>& info) { return std::string(info.param.name); });

}  // namespace
