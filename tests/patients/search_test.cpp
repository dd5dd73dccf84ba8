// The patient search and picker driven offscreen: criteria typed, "Cerca", "Trova",
// "Stampa" and the double-click that writes the chosen card into the caller's window.
#include <QAccessible>
#include <QDir>
#include <QWindow>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "clinical/pickers.h"
#include "common/recordarchive.h"
#include "common/recordlayout.h"
#include "domain/patients/patientrecord.h"
#include "families/pickertargets.h"
#include "patients/tfrmpazienti.h"
#include "patients/tfrmtrovapazienti.h"
#include "platform/report.h"
#include "shell/tfrmavvio.h"
#include "tests/support/shellfixture.h"

namespace {

using common::RecordValues;
using families::RecordList;
using patients::patientLayout;

// A card by field name; every other field empty.
RecordValues patientCard(std::initializer_list<std::pair<const char*, QString>> fields) {
  // Sized to the layout's field count, so every field not named stays empty; an unknown name fails
  // through EXPECT_GE and is skipped rather than used as index -1.
  RecordValues values(patientLayout().fields().size());
  for (const auto& [name, text] : fields) {
    const int i = patientLayout().indexOf(QString::fromLatin1(name));
    EXPECT_GE(i, 0) << name;
    if (i >= 0) values[std::size_t(i)] = text;
  }
  return values;
}

// Each test starts with the start-up window and the patient window registered and frmPazienti
// shown as the startup window. patientWindow is then the caller that openPatientSearch receives
// and that a pick under the tag "pazienti" writes into.
class PatientSearch : public testing_support::RegistryTest {
protected:
  PatientSearch() {
    add<TfrmAvvio>();
    patientWindow = add<TfrmPazienti>();
    platform::showStartupWindow(QStringLiteral("frmPazienti"));
  }

  // The archive sits in the fixture's folder, so each test has its own Pazienti.pro; a test that
  // never calls store has no archive file at all.
  QString archive() const { return folder.path(QStringLiteral("Pazienti.pro")); }

  // Cards are appended in the order given, so the first card stored is the one the patient window
  // later reports at position 1, the second at 2, and so on.
  void store(const QList<RecordValues>& cards) {
    common::RecordArchive a(archive(), patients::kPatientRecordSize);
    for (const RecordValues& c : cards) a.append(common::encodeRecord(patientLayout(), c));
  }

  // Opens the search as a caller does, with `tag`, and lets `script` drive it while it is
  // shown. Returns whether the window was closed by the time the script returned.
  bool run(const QString& tag, const std::function<void(TfrmTrovaPazienti&)>& script) {
    bool closed = false;
    // The handler runs while the search is shown. It checks that the tag reached lblMemory, runs
    // the script, samples visibility and returns the dialog's own result.
    modal.onDialog([&](QDialog& d) {
      auto& search = static_cast<TfrmTrovaPazienti&>(d);
      EXPECT_EQ(search.lblMemory->text(), tag);
      script(search);
      // Sampled right after the script, so true means the script's own actions, such as Chiudi or
      // a double-click, hid the window.
      closed = !search.isVisible();
      return search.result();
    });
    patients::openPatientSearch(patientWindow, tag);
    EXPECT_EQ(modal.dialogsShown().last(), QStringLiteral("TfrmTrovaPazienti"));
    return closed;
  }

  // A missing criterion fails the test by name and returns null; the caller then acts on a null
  // edit.
  static QLineEdit* criterion(TfrmTrovaPazienti& s, const char* name) {
    QLineEdit* edit = s.criterion(QString::fromLatin1(name));
    EXPECT_TRUE(edit) << name;
    return edit;
  }
  static void typeCriterion(TfrmTrovaPazienti& s, const char* name, const QString& text) {
    type(criterion(s, name), text);
  }
  // A mouse click, unlike a key press on the button, is the path on which lblAttendere appears;
  // compare the keyboard case in CountsAndBlankCriteria.
  static void search(TfrmTrovaPazienti& s) { QTest::mouseClick(s.btnCerca, Qt::LeftButton); }
  static RecordList* list(TfrmTrovaPazienti& s) { return s.panContainer->lstRecords; }
  static void doubleClick(TfrmTrovaPazienti& s, int row) {
    RecordList* l = list(s);
    l->setCurrentRow(row);
    // Row 0 of the model gives the cell whose centre is clicked; visualRect is in viewport
    // coordinates, which is why the double-click goes to the viewport and not the list.
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(row, 0)).center());
  }
  static void find(TfrmTrovaPazienti& s, const QString& text) {
    // The text is set directly rather than typed, so no key handler of txtTrova runs before Trova
    // is clicked.
    s.panContainer->txtTrova->setText(text);
    QTest::mouseClick(s.panContainer->btnTrova, Qt::LeftButton);
  }

  // Set in the constructor; the search writes the chosen card and its position into this window.
  TfrmPazienti* patientWindow;
};

// "ross" matches the surnames Rossi and DE ROSSI D'ALESSANDRO but not the Bianchi card, where it
// is only in the note, nor the card without a surname, where it is only in the town; so the list
// holds two lines.
TEST_F(PatientSearch, CriteriaListTheMatchingCardsAsFixedWidthLines) {
  store({
      patientCard({{"Cognome", QStringLiteral("Rossi")},
                   {"Nome", QStringLiteral("Mario")},
                   {"Recapito", QStringLiteral("06 1234567 interno 12")},
                   {"CodFisc", QStringLiteral("RSSMRA80A01H501U")},
                   {"Note", QStringLiteral("  allergico  ")}}),
      patientCard({{"Cognome", QStringLiteral("Bianchi")},
                   {"Nome", QStringLiteral("Anna")},
                   {"Note", QStringLiteral("cugina di Rossi")}}),
      patientCard({{"Cognome", QStringLiteral("DE ROSSI D'ALESSANDRO")}, {"Nome", QStringLiteral("Maria Vittoria")}}),
      patientCard({{"Nome", QStringLiteral("Senza cognome")}, {"ComuneRes", QStringLiteral("Rossano")}}),
  });
  const bool closed = run(QStringLiteral("pazienti"), [](TfrmTrovaPazienti& s) {
    EXPECT_EQ(s.windowTitle(), QStringLiteral(" Trova pazienti in archivio"));
    EXPECT_EQ(s.focusWidget(), criterion(s, "txtCognome"));
    EXPECT_TRUE(s.panAvvio->isVisible());
    EXPECT_FALSE(s.panContainer->isVisible());
    typeCriterion(s, "txtCognome", QStringLiteral("ross"));
    search(s);
    EXPECT_TRUE(s.lblAttendere->isVisibleTo(s.panAvvio));  // shown when the mouse went down on "Cerca"
    // lblConta counts the criteria entered, not the cards: one criterion here while two cards are
    // listed.
    EXPECT_EQ(s.lblConta->text(), QStringLiteral("1"));
    EXPECT_EQ(
        list(s)->lines(),
        (QStringList{
            // Surname and name are joined and cut to 30 columns plus two blanks, so "Maria
            // Vittoria" ends as "Maria Vi". The phone is cut to 15 ("06 1234567 inte") and the
            // code takes 16 columns. An empty field still leaves its blank columns.
            QStringLiteral(
                "Rossi Mario                     Tel. 06 1234567 inte  C.F. RSSMRA80A01H501U  Note: allergico"),
            QStringLiteral("DE ROSSI D'ALESSANDRO Maria Vi  Tel.                  C.F.                   Note: ")}));
    // 32 name columns + "Tel. " (5) + 15 + 2 + "C.F. " (5) + 16 + 2 + "Note: " (6) = 83; the note
    // lands there only if its leading blanks are trimmed.
    EXPECT_EQ(list(s)->lines()[0].indexOf(QStringLiteral("allergico")), 83);
    EXPECT_EQ(s.panContainer->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede."));
    EXPECT_FALSE(s.panAvvio->isVisible());
    EXPECT_TRUE(s.panContainer->isVisible());
    EXPECT_EQ(s.focusWidget(), s.panContainer->txtTrova);
    // Chiudi both empties the list and hides the window, which is why the run reports it as
    // closed.
    QTest::mouseClick(s.panContainer->btnChiudi, Qt::LeftButton);
    EXPECT_EQ(list(s)->count(), 0);  // the close empties the list
  });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(patientWindow->lblPosizione->text().isEmpty());  // "Chiudi" writes nothing
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

// Two cards share the name "Anna Maria" and differ only in surname, so each case's count shows
// which criteria took part in the match.
TEST_F(PatientSearch, CountsAndBlankCriteria) {
  store({
      patientCard({{"Cognome", QStringLiteral("Rossi")}, {"Nome", QStringLiteral("Anna Maria")}}),
      patientCard({{"Cognome", QStringLiteral("Verdi")}, {"Nome", QStringLiteral("Anna Maria")}}),
  });
  struct Case {
    const char* what;
    const char* surname;
    const char* name;
    const char* count;
    const char* found;
  };
  // Criteria made only of blanks are dropped, but other criteria are not trimmed: " rossi" counts
  // as a criterion (count 1), yet no surname contains it, so nothing is listed.
  const Case cases[] = {
      {"no criterion lists every card", "", "", "0", "Il presente riepilogo contiene 2 schede."},
      {"one card found keeps the plural", "rossi", "", "1", "Il presente riepilogo contiene 1 schede."},
      // The blank in "Anna Maria" must not stand in for the surname Verdi lacks.
      {"blanks only are no criterion", "rossi", " ", "1", "Il presente riepilogo contiene 1 schede."},
      {"a leading blank counts", " rossi", "", "1", "Il presente riepilogo contiene 0 schede."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    run(QStringLiteral("pazienti"), [&](TfrmTrovaPazienti& s) {
      typeCriterion(s, "txtCognome", QString::fromLatin1(c.surname));
      typeCriterion(s, "txtNome", QString::fromLatin1(c.name));
      // Space activates Cerca from the keyboard, so no mouse press reaches the button.
      QTest::keyClick(s.btnCerca, Qt::Key_Space);
      EXPECT_FALSE(s.lblAttendere->isVisibleTo(s.panAvvio));  // not from the keyboard
      EXPECT_EQ(s.lblConta->text(), QString::fromLatin1(c.count));
      EXPECT_EQ(s.panContainer->lblTrovate->text(), QString::fromLatin1(c.found));
    });
  }
}

// With no Pazienti.pro, Cerca creates it and lists nothing. Trova on the empty list then raises
// the empty-list box, and that box is the only one shown.
TEST_F(PatientSearch, AMissingArchiveIsCreatedAndListsNothing) {
  run(QStringLiteral("pazienti"), [](TfrmTrovaPazienti& s) {
    search(s);
    EXPECT_EQ(s.panContainer->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    find(s, QStringLiteral("x"));
  });
  EXPECT_TRUE(folder.exists(QStringLiteral("Pazienti.pro")));
  EXPECT_EQ(modal.boxTexts(), QStringList{families::ListPanel::emptyListMessage()});
}

TEST_F(PatientSearch, EnterMovesAlongTheCriteriaAndNeverSearches) {
  run(QStringLiteral("pazienti"), [](TfrmTrovaPazienti& s) {
    // The last entry repeats the first: Enter on txtNote wraps back to txtCognome.
    const char* order[] = {"txtCognome",   "txtNome",    "txtCodFisc", "txtIva",  "txtDataNasc", "txtComuneNasc",
                           "txtComuneRes", "txtTessera", "txtOrari",   "txtNote", "txtCognome"};
    criterion(s, order[0])->setFocus();
    for (std::size_t i = 1; i < std::size(order); ++i) {
      QTest::keyClick(s.focusWidget(), Qt::Key_Return);
      EXPECT_EQ(s.focusWidget(), criterion(s, order[i])) << order[i];
    }
    // After Enter has passed through every criterion, the criteria pane is still the one shown, so
    // Cerca was never triggered.
    EXPECT_TRUE(s.panAvvio->isVisible());
    EXPECT_FALSE(s.panContainer->isVisible());
    // lblCampo is indexed from zero while its object names count from 01, so index 8 is
    // lblCampo09. The criterion's accessible name is that caption without the colon.
    EXPECT_EQ(s.lblCampo[8]->text(), QStringLiteral("Giorni e orari preferiti per appuntamenti:"));
    EXPECT_EQ(s.lblCampo[8]->objectName(), QStringLiteral("lblCampo09"));
    EXPECT_EQ(criterion(s, "txtOrari")->accessibleName(), QStringLiteral("Giorni e orari preferiti per appuntamenti"));
  });
}

// Every line contains "Tel.", so with "TEL." Trova matches each line in turn, which shows that the
// text is compared without regard to case.
TEST_F(PatientSearch, TrovaWalksTheLinesAndStartsAgainForANewText) {
  store({patientCard({{"Cognome", QStringLiteral("Rossi")}}), patientCard({{"Cognome", QStringLiteral("Verdi")}}),
         patientCard({{"Cognome", QStringLiteral("Neri")}})});
  run(QStringLiteral("pazienti"), [](TfrmTrovaPazienti& s) {
    search(s);
    auto* txtTrova = s.panContainer->txtTrova;
    type(txtTrova, QStringLiteral("TEL."));
    QTest::keyClick(txtTrova, Qt::Key_Return);  // moves to "Trova" without pressing it
    EXPECT_EQ(s.focusWidget(), s.panContainer->btnTrova);
    EXPECT_EQ(list(s)->currentRow(), -1);
    // Only Enter on the button itself runs Trova; the first match is row 0.
    QTest::keyClick(s.panContainer->btnTrova, Qt::Key_Return);
    EXPECT_EQ(list(s)->currentRow(), 0);
    // Three more presses step to rows 1 and 2 and then wrap back to row 0.
    const int expected[] = {1, 2, 0};
    for (int row : expected) {
      QTest::mouseClick(s.panContainer->btnTrova, Qt::LeftButton);
      EXPECT_EQ(list(s)->currentRow(), row);
    }
    // No line holds "bianchi": the current row stays where it was, and no box is shown, as the
    // final check confirms.
    find(s, QStringLiteral("bianchi"));
    EXPECT_EQ(list(s)->currentRow(), 0);
    // The new text is searched from the top again, so "neri" lands on its own row 2, not on a row
    // after the previous match.
    find(s, QStringLiteral("neri"));
    EXPECT_EQ(list(s)->currentRow(), 2);
  });
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

// The tag " pazienti " carries blanks around it and still targets the patient window, because tags
// are trimmed (see TagsAreComparedTrimmedAndExactly).
TEST_F(PatientSearch, DoubleClickLoadsExactlyTheChosenCardIntoThePatientWindow) {
  // Three cards give the same line; only the e-mail and the town set them apart, and the
  // second is not listed by a search on the town.
  const auto twin = [](const char* town, const char* email) {
    return patientCard({{"Cognome", QStringLiteral("Rossi")},
                        {"Nome", QStringLiteral("Mario")},
                        {"ComuneRes", QString::fromLatin1(town)},
                        {"Email", QString::fromLatin1(email)}});
  };
  store({twin("Roma", "primo@posta.it"), twin("Milano", "secondo@posta.it"), twin("Roma", "terzo@posta.it")});
  struct Case {
    const char* town;
    int row;
    const char* position;
    const char* email;
  };
  // A search on "roma" lists archive cards 1 and 3, so list row 1 must load archive position 3.
  // The lines are identical, so only the record behind each line can give the right e-mail.
  const Case cases[] = {
      {"roma", 0, "1", "primo@posta.it"},
      {"roma", 1, "3", "terzo@posta.it"},
      {"milano", 0, "2", "secondo@posta.it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.email);
    // Cleared before each case, so the position checked afterwards can only come from that case's
    // pick.
    patientWindow->lblPosizione->clear();
    const bool closed = run(QStringLiteral(" pazienti "), [&](TfrmTrovaPazienti& s) {
      typeCriterion(s, "txtComuneRes", QString::fromLatin1(c.town));
      search(s);
      doubleClick(s, c.row);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(patientWindow->lblPosizione->text(), QString::fromLatin1(c.position));
    EXPECT_EQ(patientWindow->field(QStringLiteral("txtEmail"))->text(), QString::fromLatin1(c.email));
  }
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

// The toolbar's cmdTrova opens the search with the tag "pazienti". Verdi, the second card stored,
// loads at position 2, and the search is the only dialog shown.
TEST_F(PatientSearch, ThePatientWindowsFindButtonOpensTheSearchForItself) {
  store({patientCard({{"Cognome", QStringLiteral("Rossi")}}), patientCard({{"Cognome", QStringLiteral("Verdi")}})});
  modal.onDialog([](QDialog& d) {
    auto& s = static_cast<TfrmTrovaPazienti&>(d);
    EXPECT_EQ(s.lblMemory->text(), QStringLiteral("pazienti"));
    typeCriterion(s, "txtCognome", QStringLiteral("verdi"));
    search(s);
    doubleClick(s, 0);
    // Returns the dialog's result as run does, since this handler takes run's place.
    return d.result();
  });
  QTest::mouseClick(patientWindow->toolbarButton(QStringLiteral("cmdTrova")), Qt::LeftButton);
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmTrovaPazienti")});
  EXPECT_EQ(patientWindow->field(QStringLiteral("txtCognome"))->text(), QStringLiteral("Verdi"));
  EXPECT_EQ(patientWindow->lblPosizione->text(), QStringLiteral("2"));
}

TEST_F(PatientSearch, TheKeyboardAloneSearchesChoosesALineWithEnterAndComesBack) {
  // Three cards give the same line, so only the line's own record can be the one loaded.
  const auto twin = [](const char* email) {
    return patientCard({{"Cognome", QStringLiteral("Rossi")},
                        {"Nome", QStringLiteral("Mario")},
                        {"Email", QString::fromLatin1(email)}});
  };
  store({twin("primo@posta.it"), twin("secondo@posta.it"), twin("terzo@posta.it"),
         patientCard({{"Cognome", QStringLiteral("Verdi")}})});
  const auto focusName = [](TfrmTrovaPazienti& s) {
    return s.focusWidget() ? s.focusWidget()->objectName() : QStringLiteral("<none>");
  };
  // Tab `count` times from the focused control, with the name of each control reached.
  const auto tabs = [&](TfrmTrovaPazienti& s, int count, Qt::Key key = Qt::Key_Tab) {
    QStringList reached;
    for (int i = 0; i < count; ++i) {
      QTest::keyClick(s.focusWidget(), key);
      reached << focusName(s);
    }
    return reached;
  };
  struct Case {
    Qt::Key enter;
    int downs;  // arrow presses after the list takes the focus
    const char* position;
    const char* email;
  };
  // The three Rossi cards are the first three stored, so the position loaded is always downs + 1;
  // the Verdi card is left out of the list by the criterion.
  const Case cases[] = {
      {Qt::Key_Return, 0, "1", "primo@posta.it"},
      {Qt::Key_Enter, 2, "3", "terzo@posta.it"},  // the keypad's Enter
      {Qt::Key_Return, 1, "2", "secondo@posta.it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.email);
    patientWindow->lblPosizione->setText(QString());
    // The patient window is made active before opening, so the check after the pick can show that
    // activation comes back to it.
    QApplication::setActiveWindow(patientWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(patientWindow));
    const bool closed = run(QStringLiteral("pazienti"), [&](TfrmTrovaPazienti& s) {
      QApplication::setActiveWindow(&s);
      ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
      ASSERT_EQ(focusName(s), QStringLiteral("txtCognome"));
      // The criteria pane's tab order is the ten criteria, then Cerca and Annulla, wrapping to
      // txtCognome; "rossi" is therefore typed into the surname.
      EXPECT_EQ(tabs(s, 12), (QStringList{"txtNome", "txtCodFisc", "txtIva", "txtDataNasc", "txtComuneNasc",
                                          "txtComuneRes", "txtTessera", "txtOrari", "txtNote", "btnCerca",
                                          "btnAnnulla", "txtCognome"}));
      testing_support::typeKeys(s.focusWidget(), QStringLiteral("rossi"));
      EXPECT_EQ(tabs(s, 2, Qt::Key_Backtab), (QStringList{"btnAnnulla", "btnCerca"}));
      // Unlike Enter in a criterion, Enter on the focused Cerca button runs the search.
      QTest::keyClick(s.focusWidget(), Qt::Key_Return);  // "Cerca"
      ASSERT_TRUE(s.panContainer->isVisible());
      EXPECT_EQ(focusName(s), QStringLiteral("txtTrova"));
      // The results pane has its own cycle: txtTrova, Trova, the list, Stampa and Chiudi, then
      // back to txtTrova.
      EXPECT_EQ(tabs(s, 5),
                (QStringList{"btnTrova", "lstRecords", "btnStampa", "btnChiudi", "txtTrova"}));
      EXPECT_EQ(tabs(s, 3, Qt::Key_Backtab), (QStringList{"btnChiudi", "btnStampa", "lstRecords"}));
      // Reached from the keyboard, the list shows its first line selected.
      RecordList* l = list(s);
      ASSERT_EQ(l->count(), 3);
      EXPECT_EQ(l->currentRow(), 0);
      for (int i = 0; i < c.downs; ++i) QTest::keyClick(l, Qt::Key_Down);
      EXPECT_EQ(l->currentRow(), c.downs);
      EXPECT_EQ(l->selectionModel()->selectedRows().size(), 1);
      // Both Return and the keypad's Enter pick the current line, close the search and write the
      // card.
      QTest::keyClick(l, c.enter);
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(QTest::qWaitForWindowActive(patientWindow));  // back in the window that opened it
    EXPECT_EQ(patientWindow->lblPosizione->text(), QString::fromLatin1(c.position));
    EXPECT_EQ(patientWindow->field(QStringLiteral("txtEmail"))->text(), QString::fromLatin1(c.email));
  }
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

// windowHandle() is the window the platform receives, so its title being the bare caption means
// nothing is appended to it.
TEST_F(PatientSearch, TheCountIsReadWithItsTextAndTheCaptionHasNothingAfterIt) {
  store({patientCard({{"Cognome", QStringLiteral("Rossi")}}), patientCard({{"Cognome", QStringLiteral("Verdi")}})});
  run(QStringLiteral("pazienti"), [](TfrmTrovaPazienti& s) {
    // The caption as the window system gets it: the window's own, no program name after it.
    ASSERT_TRUE(s.windowHandle());
    EXPECT_EQ(s.windowHandle()->title(), QStringLiteral(" Trova pazienti in archivio"));
    typeCriterion(s, "txtCognome", QStringLiteral("verdi"));
    search(s);
    QAccessibleInterface* count = QAccessible::queryAccessibleInterface(s.panContainer->lblTrovate);
    ASSERT_TRUE(count);
    // The accessible name of the count label adds the prefix "Esito della ricerca: " to the
    // visible text.
    EXPECT_EQ(count->text(QAccessible::Name),
              QStringLiteral("Esito della ricerca: Il presente riepilogo contiene 1 schede."));
  });
}

TEST_F(PatientSearch, TheWholeCardIsLoadedTrimmedAndTheWindowKeepsItsSectionPageAndFocus) {
  // Every field holds its own name, cut to its capacity, with blanks around it.
  RecordValues full;
  // Each value is the field's own name cut to its capacity with one blank on each side, so every
  // loaded value can be checked against its trimmed form.
  for (const common::Field& f : patientLayout().fields())
    full.push_back(QStringLiteral(" ") + f.name.left(f.capacity) + QStringLiteral(" "));
  // The full card is stored second and is the only one whose Cognome contains "cognome", so the
  // list holds just that card and it loads at position 2.
  store({patientCard({{"Cognome", QStringLiteral("Altro")}}), full});
  // Section 4, the next service page and the focus on txtDataPrest20 are set before the search so
  // the test can check that loading the card leaves all three as they were.
  patientWindow->chooseSection(4);
  patientWindow->btnAvantiPrestClick();
  QLineEdit* focused = patientWindow->field(QStringLiteral("txtDataPrest20"));
  focused->setFocus();
  const int page = patientWindow->currentServicePage();

  run(QStringLiteral("pazienti"), [&](TfrmTrovaPazienti& s) {
    typeCriterion(s, "txtCognome", QStringLiteral("cognome"));
    search(s);
    ASSERT_EQ(list(s)->count(), 1);
    doubleClick(s, 0);
  });
  const RecordValues shown = patientWindow->storeForm();
  const auto& fields = patientLayout().fields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    EXPECT_EQ(shown[i], full[i].trimmed()) << fields[i].name.toStdString();
  EXPECT_EQ(patientWindow->lblPosizione->text(), QStringLiteral("2"));
  EXPECT_EQ(patientWindow->currentSection(), 4);
  EXPECT_EQ(patientWindow->currentServicePage(), page);
  EXPECT_EQ(patientWindow->focusWidget(), focused);
}

TEST_F(PatientSearch, TagsAreComparedTrimmedAndExactly) {
  store({patientCard({{"Cognome", QStringLiteral("Rossi")}})});
  // None of these tags selects a target: "Pazienti" differs only in case, "fornitori" is another
  // tag, and the empty tag and the label's own name match nothing.
  const char* tags[] = {"Pazienti", "fornitori", "", "lblMemory"};
  for (const char* tag : tags) {
    SCOPED_TRACE(tag);
    const bool closed = run(QString::fromLatin1(tag), [](TfrmTrovaPazienti& s) {
      search(s);
      doubleClick(s, 0);
    });
    EXPECT_TRUE(closed);  // the window closes whether or not a card was written
    EXPECT_TRUE(patientWindow->lblPosizione->text().isEmpty());
    EXPECT_TRUE(patientWindow->field(QStringLiteral("txtCognome"))->text().isEmpty());
  }
}

TEST_F(PatientSearch, APickerTagWritesItsControlsAndPassesOverMissingOnes) {
  // A stand-in prescription editor with only some of the picker's controls; the tag and
  // what it fills are those the clinical area enters.
  clinical::registerPickers();
  auto* editor = platform::StartupRegistry::add(std::make_unique<QWidget>());
  editor->setObjectName(QStringLiteral("frmPrescrizioni"));
  // Each control starts as "prima", so any control the pick does not write keeps that text.
  for (const char* name : {"txtPaziente", "txtCodFisc", "txtIndirizzo", "txtNote"}) {
    auto* e = new QLineEdit(QStringLiteral("prima"), editor);
    e->setObjectName(QString::fromLatin1(name));
  }
  // An empty surname and the sex "M" on a card that has a name and a fiscal code; the other fields
  // are empty.
  store({patientCard({{"Nome", QStringLiteral("Ugo")},
                      {"CodFisc", QStringLiteral("NREUGO")},
                      {"Cognome", QString()},
                      {"Sesso", QStringLiteral("M")}})});
  run(QStringLiteral("prescrizioni"), [](TfrmTrovaPazienti& s) {
    search(s);
    doubleClick(s, 0);
  });
  const auto text = [editor](const char* name) {
    return editor->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
  };
  // txtPaziente joins surname and name with one blank, so an empty surname gives " Ugo".
  EXPECT_EQ(text("txtPaziente"), QStringLiteral(" Ugo"));  // an empty surname leaves the blank
  EXPECT_EQ(text("txtCodFisc"), QStringLiteral("NREUGO"));
  EXPECT_EQ(text("txtIndirizzo"), QStringLiteral("   "));  // four empty parts, three blanks
  EXPECT_EQ(text("txtNote"), QStringLiteral("prima"));     // not a control of the picker
  EXPECT_TRUE(patientWindow->lblPosizione->text().isEmpty());
}

// Each RecordTarget names the caller's form and maps one of its controls to the card fields
// written into it.
TEST_F(PatientSearch, APickWritesWhatTheCallerEnteredForItsTagAndNothingElse) {
  auto* caller = platform::StartupRegistry::add(std::make_unique<QWidget>());
  caller->setObjectName(QStringLiteral("frmProva"));
  for (const char* name : {"txtChi", "txtTelefono"})
    (new QLineEdit(QStringLiteral("prima"), caller))->setObjectName(QString::fromLatin1(name));
  const auto into = [](const char* control, const char* field) {
    return families::RecordTarget{QStringLiteral("frmProva"), {{QString::fromLatin1(control), {QString::fromLatin1(field)}}}, {}};
  };
  const QString patientPicker = QString::fromLatin1(families::kPatientPicker);
  families::registerPickerTargets(patientPicker, {{QStringLiteral("prova"), into("txtChi", "Cognome")},
                                                  {QStringLiteral("rientrata"), into("txtChi", "Nome")}});
  // A second entry for a tag replaces the first.
  families::registerPickerTargets(patientPicker, {{QStringLiteral("rientrata"), into("txtTelefono", "Recapito")}});
  // A tag entered for another picker is not this picker's.
  families::registerPickerTargets(QString::fromLatin1(families::kDrugPicker),
                                  {{QStringLiteral("altrove"), into("txtChi", "Cognome")}});
  store({patientCard({{"Cognome", QStringLiteral("Rossi")}, {"Nome", QStringLiteral("Ugo")},
                      {"Recapito", QStringLiteral("0432 1234")}})});
  const struct {
    const char* tag;
    const char* chi;
    const char* telefono;
  } cases[] = {
      {"prova", "Rossi", "prima"},
      {" prova ", "Rossi", "prima"},
      {"rientrata", "prima", "0432 1234"},
      {"altrove", "prima", "prima"},
      {"nessuno", "prima", "prima"},
      {"Prova", "prima", "prima"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    // Every control is reset so each case sees only the writes of its own pick.
    for (QLineEdit* e : caller->findChildren<QLineEdit*>()) e->setText(QStringLiteral("prima"));
    EXPECT_TRUE(run(QString::fromLatin1(c.tag), [](TfrmTrovaPazienti& s) {
      search(s);
      doubleClick(s, 0);
    }));
    EXPECT_EQ(caller->findChild<QLineEdit*>(QStringLiteral("txtChi"))->text(), QString::fromLatin1(c.chi));
    EXPECT_EQ(caller->findChild<QLineEdit*>(QStringLiteral("txtTelefono"))->text(), QString::fromLatin1(c.telefono));
    EXPECT_TRUE(patientWindow->lblPosizione->text().isEmpty());
  }
}

TEST_F(PatientSearch, AnArchiveThatCannotBeOpenedIsReportedAndTheCriteriaStay) {
  // A directory where the archive file should be makes the archive impossible to open as a file.
  ASSERT_TRUE(QDir().mkdir(archive()));
  run(QStringLiteral("pazienti"), [](TfrmTrovaPazienti& s) {
    typeCriterion(s, "txtCognome", QStringLiteral("rossi"));
    search(s);
    // After the failure the criteria pane stays up with the wait label still shown and the typed
    // criterion kept, so the user can retry.
    EXPECT_TRUE(s.panAvvio->isVisible());
    EXPECT_FALSE(s.panContainer->isVisible());
    EXPECT_TRUE(s.lblAttendere->isVisibleTo(s.panAvvio));
    EXPECT_EQ(criterion(s, "txtCognome")->text(), QStringLiteral("rossi"));
  });
  // The second box asked is a plain box with the archive error; only that one is checked here.
  ASSERT_EQ(modal.asked().size(), 2u);
  EXPECT_EQ(modal.asked()[1].kind, platform::BoxKind::Plain);
  EXPECT_EQ(modal.asked()[1].text, common::archiveErrorMessage());
}

TEST_F(PatientSearch, AChosenCardThatCanNoLongerBeReadWritesNothing) {
  store({patientCard({{"Cognome", QStringLiteral("Rossi")}}), patientCard({{"Cognome", QStringLiteral("Verdi")}})});
  patientWindow->field(QStringLiteral("txtCognome"))->setText(QStringLiteral("Sullo schermo"));
  const bool closed = run(QStringLiteral("pazienti"), [this](TfrmTrovaPazienti& s) {
    search(s);
    // The archive loses its second card while the list shows it.
    QFile::resize(archive(), patients::kPatientRecordSize + 100);
    doubleClick(s, 1);
  });
  EXPECT_TRUE(closed);
  // The window still closes, but the patient window keeps what it showed and gets no position, and
  // no box is raised.
  EXPECT_EQ(patientWindow->field(QStringLiteral("txtCognome"))->text(), QStringLiteral("Sullo schermo"));
  EXPECT_TRUE(patientWindow->lblPosizione->text().isEmpty());
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_F(PatientSearch, StampaPrintsTheLinesAsTheyStand) {
  store({patientCard({{"Cognome", QStringLiteral("Rossi")}, {"Note", QStringLiteral("nota")}}),
         patientCard({{"Cognome", QStringLiteral("Verdi")}})});
  QStringList shown;
  run(QStringLiteral("pazienti"), [&](TfrmTrovaPazienti& s) {
    search(s);
    shown = list(s)->lines();
    QTest::mouseClick(s.panContainer->btnStampa, Qt::LeftButton);
    QTest::mouseClick(s.panContainer->btnStampa, Qt::LeftButton);
  });
  // Here the second box asked is the first print request, titled "Riepilogo pazienti in archivio".
  ASSERT_EQ(modal.asked().size(), 3u);
  EXPECT_EQ(modal.asked()[1].what, QStringLiteral("print"));
  EXPECT_EQ(modal.asked()[1].text, QStringLiteral("Riepilogo pazienti in archivio"));
  ASSERT_TRUE(modal.lastDocument());
  QStringList printed;
  // The list lines are the runs in Courier New; the title is checked separately through the
  // document's text.
  for (const platform::LaidOutPage& page : modal.lastDocument()->pages)
    for (const platform::LaidOutRun& run : page.runs)
      if (run.font.family == QLatin1String("Courier New")) printed << run.text;
  EXPECT_EQ(printed, shown);  // the second print holds the same lines, not twice as many
  EXPECT_TRUE(modal.lastDocument()->text().contains(QStringLiteral("Riepilogo pazienti in archivio")));
}

TEST_F(PatientSearch, StampaWithoutAPrinterSaysSoAndKeepsTheList) {
  store({patientCard({{"Cognome", QStringLiteral("Rossi")}})});
  // With no printer, Stampa shows kNoPrinterMessage and lays out no document, while the search
  // stays open with its list intact.
  modal.setPrinterAvailable(false);
  run(QStringLiteral("pazienti"), [](TfrmTrovaPazienti& s) {
    search(s);
    QTest::mouseClick(s.panContainer->btnStampa, Qt::LeftButton);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(list(s)->count(), 1);
  });
  EXPECT_EQ(modal.boxTexts(), QStringList{platform::kNoPrinterMessage});
  EXPECT_EQ(modal.lastDocument(), nullptr);
}

}  // namespace
