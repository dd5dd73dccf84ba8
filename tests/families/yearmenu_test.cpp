// The year menus: proposing the year, opening a year's archive in the editor, the routing
// of the close handler, the year key filter, the help, and the statistics of the invoices.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTest>

#include "clinical/clinicalwindows.h"
#include "documents/documentwindows.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "dialogs/tfrmguida.h"
#include "tests/support/scriptedmodal.h"
#include "tests/support/tempfolder.h"

namespace {

using platform::StartupRegistry;
using testing_support::ScriptedModal;
using testing_support::TempProgramFolder;

// The warning text expected whenever a year is refused.
const QString kWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// What each member must show and hand over, written out here rather than read from its table.
struct Member {
  // Used by PrintTo and for the names of the generated tests.
  const char* name;  // for the test names
  // Instance name of the year menu in the start-up registry.
  const char* menu;
  const char* caption;
  // Object names of the year edit and open button; three members share the estimates names and
  // only invoices has its own.
  const char* yearEdit;
  const char* openButton;
  // Text of a label in the year box, found by text because its object name is not listed.
  const char* yearBoxTitle;
  // Object name of the info label and the text it must show.
  const char* infoName;
  const char* info;
  // Appended to the four-digit year to form the archive file name in the program folder.
  const char* extension;
  // Instance name of the editor that receives the archive.
  const char* editor;
  // Editor caption up to the year, which is appended after it.
  const char* editorCaption;
  // Value of the hidden lblMemory label after a successful open; before that it reads "avvio".
  const char* tag;
  const char* helpTitle;
  // Number of paragraphs in the help text, counted between empty lines.
  int helpParagraphs;
  const char* helpOpening;
  // Whether the menu has the statistics button; only invoices does.
  bool statistics;
};

// Four rows, one per menu. Estimates and invoices share the help title and opening, which
// HelpTextsAreParagraphsJoinedByAnEmptyLine also checks.
const Member kMembers[] = {
    {"Referti", "frmMenuReferti", " Velkaro 3.0 - Emissione Referti", "txtAnnoPreventivi", "btnApriPreventivi",
     "Archivio referti:", "lblInfo", "In questo ambiente è possibile emettere referti per i propri pazienti.", ".ref",
     "frmReferti", " Velkaro 3.0 - Emissione referti anno ", "referti", "Applicazione Emissione Referti.", 6,
     "L'applicazione Emissione Referti è studiata per la stesura del referto medico da rilasciare al paziente al "
     "termine di una prestazione.",
     false},
    {"Prescrizioni", "frmMenuPrescrizioni", " Velkaro 3.0 - Emissione Prescrizioni", "txtAnnoPreventivi",
     "btnApriPreventivi", "Archivio prescrizioni:", "lblInfo",
     "In questo ambiente è possibile emettere prescrizioni di farmaci o analisi cliniche per i propri pazienti.",
     ".med", "frmPrescrizioni", " Velkaro 3.0 - Archivio prescrizioni anno ", "prescrizioni", "Applicazione Emissione Prescrizioni.",
     6,
     "L'applicazione Emissione Prescrizioni consente di emettere prescrizioni per il paziente riferite a farmaci o "
     "a esami medici.",
     false},
    {"Preventivi", "frmMenuPreventivi", " Velkaro 3.0 - Emissione Preventivi", "txtAnnoPreventivi",
     "btnApriPreventivi", "Archivio preventivi:", "lblInfo",
     "In questo ambiente è possibile emettere preventivi per i propri pazienti.", ".pre", "frmPreventivi",
     " Velkaro 3.0 - Archivio preventivi anno ", "preventivi", "Applicazione Emissione preventivi e fatture proforma.", 8,
     "Velkaro 3.0 dispone di ambienti di lavoro per la compilazione e la stampa (su carta o su file PDF) di "
     "preventivi e di fatture proforma.",
     false},
    {"Fatture", "frmMenuFatture", " Velkaro 3.0 - Emissione fatture proforma", "txtAnnoFatture", "btnApriFatture",
     "Archivio fatture proforma:", "lblInformazioni",
     "In questo ambiente è possibile emettere fatture proforma per i propri pazienti e visualizzare grafici "
     "statistici degli incassi mensili.",
     ".fat", "frmFatture", " Velkaro 3.0 - Archivio fatture proforma anno ", "fatture",
     "Applicazione Emissione preventivi e fatture proforma.", 8,
     "Velkaro 3.0 dispone di ambienti di lavoro per la compilazione e la stampa (su carta o su file PDF) di "
     "preventivi e di fatture proforma.",
     true},
};

// Found by gtest through argument lookup, so failing parameters print by name instead of as raw
// bytes.
void PrintTo(const Member& member, std::ostream* os) { *os << member.name; }

// Decodes UTF-8 literals so the accented texts compare equal to what the windows show.
QString q(const char* text) { return QString::fromUtf8(text); }

// Four-digit year of today's date, which every showing of a menu must propose.
QString currentYear() { return QDate::currentDate().toString(QStringLiteral("yyyy")); }

// The picture menu as far as these windows need it: a resident window to be shown.
class FakePictureMenu : public platform::ResidentWindow {
public:
  // Placed maximised like the real picture menu; it needs no content because tests only show it,
  // hide it and check its visibility.
  FakePictureMenu() : ResidentWindow(Placement::Maximised) {}
};

// Every window the year menus reach, created as the start-up does.
class YearMenus : public ::testing::Test {
protected:
  // Each test gets the same set of windows as start-up. The fake menu is given the "frmAvvio"
  // name, which the routing checks use to find it.
  void SetUp() override {
    StartupRegistry::add(std::make_unique<FakePictureMenu>())->setObjectName(QStringLiteral("frmAvvio"));
    StartupRegistry::add(std::make_unique<TfrmMenuPreventivi>());
    StartupRegistry::add(std::make_unique<TfrmPreventivi>());
    StartupRegistry::add(std::make_unique<TfrmMenuFatture>());
    StartupRegistry::add(std::make_unique<TfrmFatture>());
    StartupRegistry::add(std::make_unique<TfrmStatistiche>());
    StartupRegistry::add(std::make_unique<TfrmMenuReferti>());
    StartupRegistry::add(std::make_unique<TfrmReferti>());
    StartupRegistry::add(std::make_unique<TfrmMenuPrescrizioni>());
    StartupRegistry::add(std::make_unique<TfrmPrescrizioni>());
  }
  // Clearing the registry deletes the windows, so no visibility, labels or lblMemory state leaks
  // into the next test.
  void TearDown() override { StartupRegistry::clear(); }

  static QWidget* window(const char* instance) { return StartupRegistry::find(q(instance)); }
  // findChild yields null for a missing name, and labelText dereferences that result without
  // checking.
  static QLabel* label(QWidget* window, const char* name) { return window->findChild<QLabel*>(q(name)); }
  static QString labelText(const char* instance, const char* name) { return label(window(instance), name)->text(); }

  // The picture menu shows a year menu and hides itself.
  static void showFromPictureMenu(const char* menu) {
    // The menu is shown through the platform call, as the picture menu would, and frmAvvio is
    // hidden so visibleWindows sees only the target.
    platform::showStartupWindow(q(menu));
    window("frmAvvio")->hide();
  }

  // The windows visible now, by instance name.
  static QStringList visibleWindows() {
    // Names come out in registry order, so the expected lists follow the order in SetUp.
    QStringList names;
    for (QWidget* w : StartupRegistry::all())
      if (w->isVisible()) names << w->objectName();
    return names;
  }

  // Records every message box and modal dialog and answers them, so no test blocks on a modal
  // loop.
  ScriptedModal modal_;
  // Program folder of the test; its path() gives the full path expected in the editor's lblFile.
  TempProgramFolder folder_;
};

class EachYearMenu : public YearMenus, public ::testing::WithParamInterface<Member> {
protected:
  // The Member row of the current instantiation.
  const Member& m() const { return GetParam(); }
  QWidget* menu() const { return window(m().menu); }
  QLineEdit* yearEdit() const { return menu()->findChild<QLineEdit*>(q(m().yearEdit)); }
  QPushButton* openButton() const { return menu()->findChild<QPushButton*>(q(m().openButton)); }
  QString memory() const { return label(menu(), "lblMemory")->text(); }
  QAbstractButton* picture(const char* name) const { return menu()->findChild<QAbstractButton*>(q(name)); }

  // The control Tab moves to from `from`.
  static QWidget* nextByTab(QWidget* from) {
    // Walks the focus chain from the next widget and stops on the first one that takes Tab, is
    // visible and enabled; null if the walk returns to the start. Visibility requires the menu to
    // be shown first.
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) return w;
    return nullptr;
  }

  // Typing key by key passes the year edit's key filter and maximum length, unlike setText, which
  // the refusal test uses for pasted text.
  void typeYear(const QString& year) const {
    yearEdit()->clear();
    QTest::keyClicks(yearEdit(), year);
  }
};

TEST_P(EachYearMenu, IsBuiltFromItsTable) {
  ASSERT_NE(menu(), nullptr);
  ASSERT_NE(yearEdit(), nullptr);
  ASSERT_NE(openButton(), nullptr);
  EXPECT_EQ(menu()->windowTitle(), q(m().caption));
  // Four characters at most: the keyboard can never produce a fifth digit.
  EXPECT_EQ(yearEdit()->maxLength(), 4);
  EXPECT_EQ(yearEdit()->accessibleName(), QStringLiteral("Anno"));
  EXPECT_EQ(openButton()->text(), QStringLiteral("Apri"));
  ASSERT_NE(label(menu(), m().infoName), nullptr);
  EXPECT_EQ(label(menu(), m().infoName)->text(), q(m().info));
  bool titleShown = false;
  // All labels are scanned because only the year box title's text is known.
  for (QLabel* l : menu()->findChildren<QLabel*>()) titleShown |= l->text() == q(m().yearBoxTitle);
  EXPECT_TRUE(titleShown);
  EXPECT_EQ(memory(), QStringLiteral("avvio"));
  // The memory label holds routing state and is hidden; isVisibleTo is used because the menu
  // itself is not shown yet.
  EXPECT_FALSE(label(menu(), "lblMemory")->isVisibleTo(menu()));
  ASSERT_NE(picture("imgGuida"), nullptr);
  ASSERT_NE(picture("imgEsci"), nullptr);
  EXPECT_FALSE(picture("imgGuida")->accessibleName().isEmpty());
  EXPECT_FALSE(picture("imgEsci")->accessibleName().isEmpty());
  // Tab order: the year, then the open button, then (invoices) the statistics button.
  showFromPictureMenu(m().menu);
  EXPECT_EQ(nextByTab(yearEdit()), openButton());
  auto* stats = menu()->findChild<QPushButton*>(QStringLiteral("btnApriRiepStats"));
  EXPECT_EQ(stats != nullptr, m().statistics);
  // Estimates, reports and prescriptions go straight from the open button to the help picture;
  // invoices go through the statistics button.
  EXPECT_EQ(nextByTab(openButton()), stats ? static_cast<QWidget*>(stats) : picture("imgGuida"));
}

TEST_P(EachYearMenu, EveryShowingProposesTheCurrentYear) {
  showFromPictureMenu(m().menu);
  EXPECT_EQ(yearEdit()->text(), currentYear());
  EXPECT_EQ(memory(), QStringLiteral("avvio"));
  // Focus starts in the year edit, so the proposed year can be overtyped at once.
  EXPECT_EQ(menu()->focusWidget(), yearEdit());

  // A year typed earlier is not remembered.
  typeYear(QStringLiteral("1999"));
  // Hiding and showing again must replace the typed 1999 with the current year.
  menu()->hide();
  showFromPictureMenu(m().menu);
  EXPECT_EQ(yearEdit()->text(), currentYear());
}

TEST_P(EachYearMenu, OpeningAYearHandsItsArchiveToTheEditor) {
  showFromPictureMenu(m().menu);
  typeYear(QStringLiteral("2026"));
  QTest::mouseClick(openButton(), Qt::LeftButton);

  // A valid year raises no message box at all.
  EXPECT_TRUE(modal_.boxTexts().isEmpty());
  // For 2026 and ".ref" the editor must receive the program folder path of "2026.ref".
  EXPECT_EQ(labelText(m().editor, "lblFile"), folder_.path(QStringLiteral("2026") + q(m().extension)));
  EXPECT_EQ(labelText(m().editor, "lblAnno"), QStringLiteral("2026"));
  EXPECT_EQ(window(m().editor)->windowTitle(), q(m().editorCaption) + QStringLiteral("2026"));
  EXPECT_EQ(memory(), q(m().tag));
  // The menu hides itself; only the editor is left visible, maximised.
  EXPECT_EQ(visibleWindows(), QStringList{q(m().editor)});
  EXPECT_TRUE(window(m().editor)->isMaximized());

  // The editor returns to the picture menu, not to the year menu.
  window(m().editor)->close();
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});

  // Shown again, the menu leads back to the picture menu until a year is opened again.
  showFromPictureMenu(m().menu);
  // Showing the menu again resets the tag to "avvio", so closing it also leads to the picture
  // menu.
  EXPECT_EQ(memory(), QStringLiteral("avvio"));
  menu()->close();
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
}

TEST_P(EachYearMenu, EnterMovesToTheOpenButtonWhichOpensTheProposedYear) {
  showFromPictureMenu(m().menu);
  // Enter in the year edit only moves focus; the menu staying visible shows that nothing was
  // opened.
  QTest::keyClick(yearEdit(), Qt::Key_Return);
  EXPECT_EQ(menu()->focusWidget(), openButton());
  EXPECT_TRUE(menu()->isVisible()) << "Enter must not press the button";
  EXPECT_EQ(yearEdit()->text(), currentYear());

  // Enter on the focused button opens the proposed year with no year typed.
  QTest::keyClick(openButton(), Qt::Key_Return);
  EXPECT_EQ(labelText(m().editor, "lblAnno"), currentYear());
  EXPECT_EQ(visibleWindows(), QStringList{q(m().editor)});
}

TEST_P(EachYearMenu, AYearThatIsNotFourDigitsIsRefused) {
  struct Case {
    const char* text;
    // Typed cases go through the key filter; pasted ones use setText, since blanks and letters
    // cannot be typed.
    bool typed;  // typed on the keyboard, otherwise pasted
  };
  const Case cases[] = {
      {"202", true}, {"", true}, {" 202", false}, {"202 ", false}, {"    ", false}, {"20a6", false}, {"../x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Boxes are cleared per case so asked() holds only this case's warning.
    modal_.clear();
    showFromPictureMenu(m().menu);
    if (c.typed)
      typeYear(q(c.text));
    else
      yearEdit()->setText(q(c.text));
    // Focus is moved to the button first, so the later focus check proves the refusal returns it
    // to the year edit.
    openButton()->setFocus();
    QTest::mouseClick(openButton(), Qt::LeftButton);

    // Exactly one warning box per refused year.
    ASSERT_EQ(modal_.asked().size(), 1u);
    EXPECT_EQ(modal_.asked()[0].kind, platform::BoxKind::Warning);
    EXPECT_EQ(modal_.asked()[0].text, kWarning);
    EXPECT_EQ(visibleWindows(), QStringList{q(m().menu)});
    EXPECT_EQ(menu()->focusWidget(), yearEdit());
    EXPECT_EQ(memory(), QStringLiteral("avvio"));
    // The refused text stays in the edit for correcting, and the editor's labels stay empty
    // because nothing was handed over.
    EXPECT_EQ(yearEdit()->text(), q(c.text));
    EXPECT_TRUE(labelText(m().editor, "lblFile").isEmpty());
    EXPECT_TRUE(labelText(m().editor, "lblAnno").isEmpty());
    // Hidden so the next case starts from a fresh showing.
    menu()->hide();
  }

  // Right after a warning the exit picture still returns to the picture menu.
  showFromPictureMenu(m().menu);
  typeYear(QStringLiteral("20"));
  QTest::mouseClick(openButton(), Qt::LeftButton);
  // The warning must not change the tag, so exit still leads to the picture menu.
  QTest::mouseClick(picture("imgEsci"), Qt::LeftButton);
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
}

TEST_P(EachYearMenu, TypingAFifthDigitIsCutByTheMaximumLength) {
  showFromPictureMenu(m().menu);
  typeYear(QStringLiteral("20265"));
  // Of "20265" only the first four keys are accepted.
  EXPECT_EQ(yearEdit()->text(), QStringLiteral("2026"));
}

TEST_P(EachYearMenu, LeavingWithoutAYearReturnsToThePictureMenu) {
  // Both the exit picture and a plain close must take the same route back.
  for (const bool byExitPicture : {true, false}) {
    SCOPED_TRACE(byExitPicture ? "exit picture" : "title bar");
    showFromPictureMenu(m().menu);
    typeYear(QStringLiteral("2026"));
    if (byExitPicture)
      QTest::mouseClick(picture("imgEsci"), Qt::LeftButton);
    else
      menu()->close();
    EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
    // A typed but unopened year must reach neither the editor's labels nor any box.
    EXPECT_TRUE(labelText(m().editor, "lblFile").isEmpty());
    EXPECT_TRUE(modal_.boxTexts().isEmpty());
  }
}

TEST_P(EachYearMenu, ALaterYearOverwritesWhatTheEditorReceived) {
  showFromPictureMenu(m().menu);
  typeYear(QStringLiteral("2025"));
  QTest::mouseClick(openButton(), Qt::LeftButton);
  // Closing the editor leaves its labels as they were, so the second open must overwrite 2025 with
  // 2026.
  window(m().editor)->close();

  showFromPictureMenu(m().menu);
  typeYear(QStringLiteral("2026"));
  QTest::mouseClick(openButton(), Qt::LeftButton);
  EXPECT_EQ(labelText(m().editor, "lblFile"), folder_.path(QStringLiteral("2026") + q(m().extension)));
  EXPECT_EQ(labelText(m().editor, "lblAnno"), QStringLiteral("2026"));
  EXPECT_TRUE(window(m().editor)->windowTitle().endsWith(QStringLiteral("anno 2026")));
}

TEST_P(EachYearMenu, TheYearKeyFilterLetsOnlyDigitsAndEditingKeysThrough) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Every case starts from "202" with the cursor after the "0".
    const char* text;  // the edit's text after the key, starting from "20|2"
    int cursor;
  };
  // The digit case inserts at the cursor: "20" + "7" + "2" gives "2072", cursor 3. Backspace
  // removes the "0", giving "22" at 1; Delete removes the last "2". Home, select-all and paste are
  // filtered out, so text and cursor stay put.
  const Case cases[] = {
      {"digit", Qt::Key_7, Qt::NoModifier, "2072", 3},
      {"keypad digit", Qt::Key_0, Qt::KeypadModifier, "2002", 3},
      {"letter", Qt::Key_A, Qt::NoModifier, "202", 2},
      {"capital letter", Qt::Key_A, Qt::ShiftModifier, "202", 2},
      {"blank", Qt::Key_Space, Qt::NoModifier, "202", 2},
      {"minus", Qt::Key_Minus, Qt::NoModifier, "202", 2},
      {"comma", Qt::Key_Comma, Qt::NoModifier, "202", 2},
      {"Home", Qt::Key_Home, Qt::NoModifier, "202", 2},
      {"select all", Qt::Key_A, Qt::ControlModifier, "202", 2},
      {"paste of a digit", Qt::Key_V, Qt::ControlModifier, "202", 2},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "22", 1},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, "20", 2},
      {"Left", Qt::Key_Left, Qt::NoModifier, "202", 1},
      {"Right", Qt::Key_Right, Qt::NoModifier, "202", 3},
  };
  // With "9" on the clipboard, a paste that got through would turn "202" into "2092" and fail the
  // check.
  QGuiApplication::clipboard()->setText(QStringLiteral("9"));
  showFromPictureMenu(m().menu);
  // A shortcut of the window must not fire from the year edit either.
  int shortcutsFired = 0;
  auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+G")), menu());
  QObject::connect(shortcut, &QShortcut::activated, [&] { ++shortcutsFired; });
  // A window shortcut fires only in the active window, so the menu is made active to make the
  // count meaningful.
  QApplication::setActiveWindow(menu());
  QTest::keyClick(yearEdit(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(shortcutsFired, 0);
  // Deleted so the shortcut cannot affect the key cases below.
  delete shortcut;

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    yearEdit()->setText(QStringLiteral("202"));
    yearEdit()->setCursorPosition(2);
    QTest::keyClick(yearEdit(), c.key, c.modifiers);
    EXPECT_EQ(yearEdit()->text(), q(c.text));
    EXPECT_EQ(yearEdit()->cursorPosition(), c.cursor);
    EXPECT_TRUE(menu()->isVisible());
    // No filtered key may move focus out of the year edit or close the menu.
    EXPECT_EQ(menu()->focusWidget(), yearEdit());
  }
  // The filter refuses keys silently, without a warning box.
  EXPECT_TRUE(modal_.asked().empty());
}

TEST_P(EachYearMenu, HelpShowsTheMembersTitleAndText) {
  QString title, text;
  // Dialogs other than the help window are rejected; the help window's title and text are read
  // before accepting it.
  modal_.onDialog([&](QDialog& dialog) {
    auto* guida = qobject_cast<TfrmGuida*>(&dialog);
    if (!guida) return int(QDialog::Rejected);
    title = guida->lblTitolo->text();
    text = guida->txtGuida->toPlainText();
    return int(QDialog::Accepted);
  });
  showFromPictureMenu(m().menu);
  QTest::mouseClick(picture("imgGuida"), Qt::LeftButton);

  EXPECT_EQ(modal_.dialogsShown(), QStringList{QStringLiteral("TfrmGuida")});
  EXPECT_EQ(title, q(m().helpTitle));
  // The memo shows line breaks as its own; compare paragraphs, not separators.
  const QStringList paragraphs = text.split(QRegularExpression(QStringLiteral("\\R\\R")));
  EXPECT_EQ(paragraphs.size(), m().helpParagraphs);
  EXPECT_TRUE(paragraphs.value(0).startsWith(q(m().helpOpening)));
  for (const QString& p : paragraphs) EXPECT_FALSE(p.trimmed().isEmpty());
  // Closing the help leaves only the year menu visible.
  EXPECT_EQ(visibleWindows(), QStringList{q(m().menu)});
}

// Each generated test takes the member's name as its suffix, such as
// Members/EachYearMenu.IsBuiltFromItsTable/Fatture.
INSTANTIATE_TEST_SUITE_P(Members, EachYearMenu, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<Member>& info) { return std::string(info.param.name); });

TEST_F(YearMenus, TheInvoiceStatisticsOpenWhateverYearIsTyped) {
  QWidget* menu = window("frmMenuFatture");
  // A valid year, a short year and an empty one must all open the statistics with no warning.
  for (const char* year : {"2026", "20", ""}) {
    SCOPED_TRACE(year);
    showFromPictureMenu("frmMenuFatture");
    menu->findChild<QLineEdit*>(QStringLiteral("txtAnnoFatture"))->setText(q(year));
    QTest::mouseClick(menu->findChild<QPushButton*>(QStringLiteral("btnApriRiepStats")), Qt::LeftButton);

    EXPECT_TRUE(modal_.boxTexts().isEmpty());
    // The tag "statistiche_fat" routes the statistics window's close back to the picture menu.
    EXPECT_EQ(label(menu, "lblMemory")->text(), QStringLiteral("statistiche_fat"));
    EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmStatistiche")});
    // The statistics take no year, so the invoice editor's file label stays empty.
    EXPECT_TRUE(labelText("frmFatture", "lblFile").isEmpty()) << "no year is passed";

    // The statistics return to the picture menu.
    window("frmStatistiche")->close();
    EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  }
}

// The help texts are taken from the member tables directly, not from the windows.
TEST_F(YearMenus, HelpTextsAreParagraphsJoinedByAnEmptyLine) {
  for (const QString& text : {TfrmMenuReferti::memberTable().helpText, TfrmMenuPrescrizioni::memberTable().helpText,
                              TfrmMenuPreventivi::memberTable().helpText}) {
    EXPECT_FALSE(text.startsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(text.endsWith(QStringLiteral("\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("\r\n\r\n\r\n")));
    // Each "\r\n\r\n" holds two "\n", so this equality leaves no "\n" outside the paragraph
    // separators: no single line breaks inside a paragraph.
    EXPECT_EQ(text.count(QStringLiteral("\n")), 2 * text.count(QStringLiteral("\r\n\r\n")));
  }
  // Invoices and estimates share the same help title and text.
  EXPECT_EQ(TfrmMenuFatture::memberTable().helpText, TfrmMenuPreventivi::memberTable().helpText);
  EXPECT_EQ(TfrmMenuFatture::memberTable().helpTitle, TfrmMenuPreventivi::memberTable().helpTitle);
}

TEST_F(YearMenus, AMissingTargetKeepsTheMenuOpen) {
  // Only the picture menu and the invoice menu were created: neither the editor nor the
  // statistics can be shown, so the menu says so and stays where it is.
  StartupRegistry::clear();
  StartupRegistry::add(std::make_unique<FakePictureMenu>())->setObjectName(QStringLiteral("frmAvvio"));
  StartupRegistry::add(std::make_unique<TfrmMenuFatture>());
  QWidget* menu = window("frmMenuFatture");
  for (const char* button : {"btnApriFatture", "btnApriRiepStats"}) {
    SCOPED_TRACE(button);
    modal_.clear();
    showFromPictureMenu("frmMenuFatture");
    QTest::mouseClick(menu->findChild<QPushButton*>(q(button)), Qt::LeftButton);

    ASSERT_EQ(modal_.asked().size(), 1u);
    // A missing window gives an error box, unlike a bad year, which gives a warning.
    EXPECT_EQ(modal_.asked()[0].kind, platform::BoxKind::Error);
    EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmMenuFatture")});
    // The tag stays "avvio" because nothing was opened.
    EXPECT_EQ(label(menu, "lblMemory")->text(), QStringLiteral("avvio"));
  }

  // Left by its exit picture it still returns to the picture menu.
  QTest::mouseClick(menu->findChild<QAbstractButton*>(QStringLiteral("imgEsci")), Qt::LeftButton);
  // The failed opens leave the routing as it was.
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
}

TEST(YearMenuCheck, TheYearIsFourDigitsWithoutSurroundingBlanks) {
  struct Case {
    const char* text;
    const char* year;  // nullptr: refused
  };
  // "0999" passes, so a leading zero is allowed; a blank at either end, a fifth digit or any other
  // character refuses the text.
  const Case cases[] = {
      {"2026", "2026"}, {"0999", "0999"}, {"9999", "9999"}, {"202", nullptr},   {"20265", nullptr},
      {"", nullptr},    {" 202", nullptr}, {"    ", nullptr}, {"20a6", nullptr}, {"../x", nullptr},
      {"２０２６", nullptr},  // full-width digits are not the digits 0 to 9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The check needs no window and returns the year unchanged or no value.
    const auto year = families::YearMenu::checkedYear(QString::fromUtf8(c.text));
    if (c.year)
      EXPECT_EQ(year, std::optional<QString>(QString::fromUtf8(c.year)));
    else
      EXPECT_FALSE(year.has_value());
  }
}

}  // namespace
