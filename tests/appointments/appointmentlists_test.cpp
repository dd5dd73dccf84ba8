// The appointment book's lists and search, driven offscreen over the archive of the year open in
// the book: the three fixed-condition lists on their marks, the search's criteria each matched
// against its own field, the sorted order with equal lines, the chosen line loaded into the
// book's card (by double-click and by Enter), the caller tags, and archives that cannot be read.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "appointments/appointmentlists.h"
#include "domain/appointments/appointmentrecord.h"
#include "appointments/tfrmscadenzario.h"
#include "common/cp1252.h"
#include "common/recordarchive.h"
#include "platform/report.h"
#include "platform/widgets.h"
#include "shell/tfrmavvio.h"
#include "tests/support/boxes.h"
#include "tests/support/records.h"
#include "tests/support/shellfixture.h"
#include "tests/support/windowscript.h"

namespace {

using families::RecordList;
using testing_support::NamedFields;

// Turns a UTF-8 literal into a QString; the accented marks and names ("Sì", "Niccolò", "Àlvaro")
// are written in this source as UTF-8, so every expected text goes through here.
QString s(const char* utf8) { return QString::fromUtf8(utf8); }

// ---- the texts the user reads ---------------------------------------------------------------

const QString kArchiveMessage = s(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi "
    "di scrittura nella cartella di installazione del programma.");

// ---- appointments on bytes ------------------------------------------------------------------

// One appointment with the named fields stored as given, blanks and all (the book trims what it
// saves; an archive written otherwise may not be), every other field empty.
QByteArray appointment(const NamedFields& fields) {
  const common::RecordLayout& layout = appointments::appointmentLayout();
  // Zero-filled, so each field not named in `fields` keeps a length byte of 0 and reads as empty.
  QByteArray bytes(layout.size(), '\0');
  for (const auto& [name, text] : fields) {
    const common::Field* f = layout.field(name);
    // An unknown field name fails the test with the name attached, and the next line skips it so a
    // null field is never dereferenced.
    EXPECT_TRUE(f) << name.toStdString();
    if (!f) continue;
    // Stored in CP1252, one byte per character, so "Niccolò Forlì" takes 13 bytes, not the 15 of
    // its UTF-8 form.
    const QByteArray stored = common::toCp1252(text);
    // The text must fit the field's capacity; the length is then written into a single byte, so it
    // also has to stay below 256.
    EXPECT_LE(stored.size(), f->capacity) << name.toStdString();
    // Each field is length-prefixed: the byte at the offset holds the count and the text follows
    // it. For "Rossi Mario" this is 11 at `offset`, then 11 bytes from `offset + 1`.
    bytes[f->offset] = char(stored.size());
    bytes.replace(f->offset + 1, stored.size(), stored);
  }
  return bytes;
}

// ---- the appointment line -------------------------------------------------------------------

TEST(AppointmentLine, ColumnsOfTrimmedTextsCutToTheirWidthsAndTheNotesWholeFromCharacter122) {
  // Each case pairs the stored fields with the exact line the book builds from them; `what` names
  // the case in the failure trace.
  struct Case {
    const char* what;
    NamedFields fields;
    const char* line;
  };
  // The column widths come from the second case. The patient is cut to 30 characters and padded by
  // 2. "Data: " is followed by 10 and 2, "Ora: " by 5 and 2. The service is cut to 30 plus 2, and
  // "Tel. " to 14 plus 2. The notes come last, trimmed but not cut.
  const Case cases[] = {
      {"short texts are padded",
       {{"Conducente", "Rossi Mario"}, {"Data", "05/03/2024"}, {"Ora", "09:30"}, {"Manutenzione", "Visita di controllo"},
        {"Recapito", "333 1234567"}, {"Note", "Portare le lastre"}},
       "Rossi Mario                     Data: 05/03/2024  Ora: 09:30  Visita di controllo             "
       "Tel. 333 1234567     Note: Portare le lastre"},
      {"blanks trimmed; a name of 31, a service of 34 and a contact of 16 characters cut",
       {{"Conducente", "  Della Valle Maria Antonietta XY  "}, {"Data", " 5/3/2024 "}, {"Ora", "9:30"},
        {"Manutenzione", "Igiene orale professionale e oltre"}, {"Recapito", "0039 333 1234567"},
        {"Note", "  Note lunghe,   con spazi interni  "}},
       "Della Valle Maria Antonietta X  Data: 5/3/2024    Ora: 9:30   Igiene orale professionale e o  "
       "Tel. 0039 333 12345  Note: Note lunghe,   con spazi interni"},
      {"an empty appointment keeps every column",
       {},
       "                                Data:             Ora:                                        "
       "Tel.                 Note: "},
      {"accented letters are one character each",
       {{"Conducente", "Niccolò Forlì"}, {"Manutenzione", "Visita è più lunga"}, {"Note", "Già pagato"}},
       "Niccolò Forlì                   Data:             Ora:        Visita è più lunga              "
       "Tel.                 Note: Già pagato"},
  };
  // The same builder the lists use, made from the appointment layout and the book's line
  // description.
  const families::FixedWidthLine line(appointments::appointmentLayout(), appointments::appointmentLine());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from fresh bytes, so fields from one case never leak into the next.
    const QString built = line.build(appointment(c.fields));
    EXPECT_EQ(built, s(c.line));
    // The offset is counted from zero: 32 + 18 + 12 + 32 + 21 = 115 is where "Note: " starts, and
    // adding its 6 characters gives 121. The check holds even for the empty appointment, because
    // every column keeps its padding.
    EXPECT_EQ(built.indexOf(s("Note: ")) + 6, 121);  // the notes start at character 122
  }
}

// ---- the appointment book -------------------------------------------------------------------

// The card's controls, in record order, then the position.
const char* const kCardControls[] = {
    "txtGiorno",   "txtMese",     "lblAnno",       "lblData",          "txtOreApp",       "txtMinutiApp",
    "lblOra",      "txtAvviso",   "txtConducente", "txtCodFisc",       "txtRecapito",     "txtVeicolo",
    "txtMarca",    "txtModello",  "txtColore",     "txtAlimentazione", "txtTarga",        "txtManutenzione",
    "txtDettagli", "txtOfficina", "txtCosto",      "txtContatto",      "txtNote",         "chkDaConfermare",
    "chkEffettuata", "lblPosizione"};

// Drives the appointment book offscreen. The start window and the book are registered first, then
// the book is shown and the year 2024 is opened. Helpers write appointments straight into that
// year's archive, read and set the card's controls by name, and open the list and search windows
// from the toolbar. `modal` runs those windows and records what they ask.
class AppointmentLists : public testing_support::RegistryTest {
protected:
  // Both windows must be registered before the startup window is shown by name; opening the year
  // leaves every test on the card with the 2024 archive in use.
  AppointmentLists() {
    add<TfrmAvvio>();
    book = add<TfrmScadenzario>();
    platform::showStartupWindow(QStringLiteral("frmScadenzario"));
    openYear("2024");
  }

  // The book's start panel: the year typed and "Apri", which shows the card.
  void openYear(const char* year) {
    book->txtAnno->setText(QString::fromLatin1(year));
    QTest::mouseClick(book->btnApri, Qt::LeftButton);
    // When this fails, the helper returns early, but the constructor still goes on.
    ASSERT_TRUE(book->panContainer->isVisible());
  }
  // The year defaults to "2024", the one the constructor opens. The file sits in the fixture's
  // folder, so each test starts without it.
  QString archive(const char* year = "2024") const { return folder.path(QString::fromLatin1(year) + ".sca"); }
  void store(const std::vector<NamedFields>& records) {
    // Records are appended in order, so the n-th entry of `records` becomes record n, counting
    // from 0. The book shows that record at position n + 1.
    common::RecordArchive a(archive(), appointments::kAppointmentRecordSize);
    for (const NamedFields& r : records) a.append(appointment(r));
  }
  // A folder in the archive's place: the archive can be neither opened nor created.
  void breakArchive() {
    // The file goes first, so the folder can take its exact path.
    QFile::remove(archive());
    ASSERT_TRUE(QDir().mkpath(archive()));
  }

  // The card as the user sees it: each control's text, "Sì" or "No" for the marks.
  QMap<QString, QString> card() const {
    QMap<QString, QString> out;
    // Controls are read in `kCardControls` order. The result is a map, so a comparison reports
    // each differing control by name.
    for (const char* name : kCardControls)
      out.insert(QString::fromLatin1(name), platform::controlText(book->control(QString::fromLatin1(name))));
    return out;
  }
  QString shown(const char* control) const { return platform::controlText(book->control(QString::fromLatin1(control))); }
  void put(const char* control, const QString& text) {
    platform::setControlText(book->control(QString::fromLatin1(control)), text);
  }
  // Something on the card before a line is chosen: every text "sullo schermo" (the combos
  // an item of their lists), both marks ticked, position 9.
  void fillCardWithOtherValues() {
    // The generic text goes everywhere first. Then the day, month, hour and minute get values
    // their combo lists hold, the marks are ticked, and the position is set to 9. A loaded
    // appointment therefore shows up as a change in every control it sets.
    for (const char* name : kCardControls) put(name, s("sullo schermo"));
    put("txtGiorno", s("17"));
    put("txtMese", s("Dicembre"));
    put("txtOreApp", s("18"));
    put("txtMinutiApp", s("45"));
    put("chkDaConfermare", s("Sì"));
    put("chkEffettuata", s("Sì"));
    put("lblPosizione", s("9"));
  }

  // Opens a window from the book's toolbar and lets `script` drive it while it is shown;
  // returns whether it was closed by the time the script returned.
  template <class Window>
  bool run(const char* button, const std::function<void(Window&)>& script) {
    // An empty result from the runner counts as not closed, the same as a window still open when
    // the script returned.
    return testing_support::runWindow<Window>(modal, book, [&] {
             QAbstractButton* b = book->toolbarButton(QString::fromLatin1(button));
             // A missing toolbar button is reported by name and is not clicked, so the script
             // never runs on a window that did not open.
             EXPECT_TRUE(b) << button;
             if (b) QTest::mouseClick(b, Qt::LeftButton);
           }, script).value_or(false);
  }
  bool toPerform(const std::function<void(families::FilterListWindow&)>& script) {
    return run<families::FilterListWindow>("cmdDaEffettuare", script);
  }
  bool search(const std::function<void(TfrmTrovaScadenzario&)>& script) {
    return run<TfrmTrovaScadenzario>("cmdTrova", script);
  }
  // The search opened by another caller, with its own tag.
  bool searchWithTag(const QString& tag, const std::function<void(TfrmTrovaScadenzario&)>& script) {
    bool closed = false;
    // The handler is registered before the window is created, so it runs once the dialog is shown.
    // `closed` is read after the script, and the dialog's own result is handed back.
    modal.onDialog([&](QDialog& d) {
      auto& w = dynamic_cast<TfrmTrovaScadenzario&>(d);
      script(w);
      closed = !w.isVisible();
      return w.result();
    });
    // The callback writes the caller's tag into `lblMemory`. Opened from the toolbar, that label
    // holds "Scadenzario" instead, as the criteria test checks.
    platform::runTransient<TfrmTrovaScadenzario>(book, [&tag](TfrmTrovaScadenzario& w) { w.lblMemory->setText(tag); });
    return closed;
  }

  static RecordList* list(families::ListPanel* panel) { return panel->lstRecords; }
  // The patients of the listed lines, as the lines show them.
  static QStringList patients(families::ListPanel* panel) {
    QStringList out;
    // The patient fills the first 30 characters of each line, then the padding, so this gives back
    // the name as stored, trimmed.
    for (const QString& line : list(panel)->lines()) out << line.left(30).trimmed();
    return out;
  }
  static std::vector<qint64> records(families::ListPanel* panel) {
    std::vector<qint64> out;
    // `record(row)` is the archive record number behind a line, counted from 0, which is
    // independent of the sorted row order.
    for (int row = 0; row < list(panel)->count(); ++row) out.push_back(list(panel)->record(row));
    return out;
  }
  static void doubleClick(RecordList* l, int row) {
    // The row is made current first, then the double-click lands on the centre of that row's
    // rectangle in viewport coordinates, where the list takes mouse input.
    l->setCurrentRow(row);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(row, 0)).center());
  }
  static void pressEnter(RecordList* l, int row) {
    // Focus comes first so that the Return key is delivered to the list and not to the search box
    // that had focus.
    l->setFocus(Qt::OtherFocusReason);
    l->setCurrentRow(row);
    QTest::keyClick(l, Qt::Key_Return);
  }
  static void choose(RecordList* l, int row, bool keyboard) {
    if (keyboard)
      pressEnter(l, row);
    else
      doubleClick(l, row);
  }

  TfrmScadenzario* book = nullptr;
};

// ---- the three fixed-condition lists --------------------------------------------------------

// One appointment for each pair of marks, stored out of order: "Sì" and "No" as the book writes
// them, and marks the lists take for neither ("sì", empty, "NO", "SÌ", "si").
const std::vector<NamedFields> kMarks = {
    {{"Conducente", "D vuoti"}, {"Effettuata", ""}, {"DaConfermare", ""}},
    {{"Conducente", "A effettuata da confermare"}, {"Effettuata", "Sì"}, {"DaConfermare", "Sì"}},
    {{"Conducente", "G maiuscole"}, {"Effettuata", "NO"}, {"DaConfermare", "SÌ"}},
    {{"Conducente", "F effettuata confermata"}, {"Effettuata", "Sì"}, {"DaConfermare", "No"}},
    {{"Conducente", "C minuscole"}, {"Effettuata", "sì"}, {"DaConfermare", "sì"}},
    {{"Conducente", "B da effettuare confermata"}, {"Effettuata", "No"}, {"DaConfermare", "No"}},
    {{"Conducente", "E da effettuare da confermare"}, {"Effettuata", "No"}, {"DaConfermare", "Sì"}},
    {{"Conducente", "H senza accento"}, {"Effettuata", "si"}, {"DaConfermare", "si"}},
};

// With `kMarks`, only exact "No" and "Sì" count. "To perform" takes Effettuata "No" (B, E),
// "performed" takes Effettuata "Sì" (A, F), and "to confirm" takes DaConfermare "Sì" (A, E). G
// ("NO"/"SÌ"), C ("sì") and H ("si") fall into none of them.
TEST_F(AppointmentLists, EachListTakesOnlyItsMarkWrittenExactly) {
  store(kMarks);
  struct Case {
    const char* button;
    const char* className;
    const char* caption;
    QStringList listed;
    const char* printTitle;
  };
  const Case cases[] = {
      {"cmdDaEffettuare", "TfrmConfermati", " Riepilogo prestazioni da effettuare",
       {s("B da effettuare confermata"), s("E da effettuare da confermare")}, "Riepilogo prestazioni da effettuare"},
      {"cmdEffettuate", "TfrmNonConfermati", " Riepilogo prestazioni effettuate",
       {s("A effettuata da confermare"), s("F effettuata confermata")}, "Riepilogo prestazioni effettuate"},
      {"cmdDaConfermare", "TfrmDaConfermare", " Riepilogo appuntamenti da confermare",
       {s("A effettuata da confermare"), s("E da effettuare da confermare")}, "Riepilogo appuntamenti da confermare"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    // Cleared for each case, so `asked()` holds only this window and its print.
    modal.clear();
    QStringList shownLines;
    const bool closed = run<families::FilterListWindow>(c.button, [&](families::FilterListWindow& w) {
      EXPECT_STREQ(w.metaObject()->className(), c.className);
      EXPECT_EQ(w.windowTitle(), s(c.caption));
      EXPECT_EQ(w.size(), QSize(862, 560));
      EXPECT_EQ(patients(w.panContainer), c.listed);
      EXPECT_EQ(w.focusWidget(), w.panContainer->txtTrova);
      // The lines are copied before printing, so the printout can be compared with the list as
      // shown.
      shownLines = list(w.panContainer)->lines();
      QTest::mouseClick(w.panContainer->btnStampa, Qt::LeftButton);
      QTest::mouseClick(w.panContainer->btnChiudi, Qt::LeftButton);
    });
    EXPECT_TRUE(closed);
    ASSERT_EQ(modal.asked().size(), 2u);  // the window, then its print
    EXPECT_EQ(modal.asked()[1].what, QStringLiteral("print"));
    EXPECT_EQ(modal.asked()[1].text, s(c.printTitle));
    ASSERT_TRUE(modal.lastDocument());
    QStringList printed;
    // Only the Courier New runs are collected, and the test expects them to be exactly the list
    // lines, one each and in the same order.
    for (const platform::LaidOutPage& page : modal.lastDocument()->pages)
      for (const platform::LaidOutRun& r : page.runs)
        if (r.font.family == QLatin1String("Courier New")) printed << r.text;
    EXPECT_EQ(printed, shownLines);
  }
  // Checked once after all three lists: none of them opened a message box, printing included.
  EXPECT_TRUE(testing_support::boxesShown(modal).isEmpty());
}

// ---- the search's criteria ------------------------------------------------------------------

TEST_F(AppointmentLists, TheSearchCriteriaCaptionsHighlightsAndEnterRing) {
  // Only the start panel is checked here; no search is run.
  search([](TfrmTrovaScadenzario& w) {
    EXPECT_EQ(w.windowTitle(), s(" Trova appuntamenti in archivio"));
    EXPECT_EQ(w.size(), QSize(862, 560));
    EXPECT_EQ(w.lblMemory->text(), s("Scadenzario"));
    struct Criterion {
      const char* edit;
      const char* caption;
      const char* highlight;
    };
    const Criterion criteria[] = {
        {"txtData", "Data appuntamento (gg/mm/aaaa):", "effData"},
        {"txtOra", "Ora appuntamento (hh:mm):", "effOra"},
        {"txtConducente", "Paziente:", "effConducente"},
        {"txtCodFisc", "Codice fiscale:", "effCodFisc"},
        {"txtManutenzione", "Tel. cellulare:", "effManutenzione"},
        {"txtTarga", "Medico esecutore:", "effTarga"},
        {"txtMarca", "Tipologia prestazione:", "effMarca"},
        {"txtModello", "Prodotti utilizzati:", "effModello"},
        {"txtDettagli", "Dettagli intervento:", "effDettagli"},
        {"txtNote", "Note:", "effNote"},
    };
    // Each of the ten captions is the buddy of its criterion's edit, in the order of `criteria`
    // below. The names don't all line up: txtManutenzione is the mobile telephone, txtTarga the
    // doctor, txtMarca the service type, txtModello the products.
    ASSERT_EQ(w.lblCampo.size(), 10);
    EXPECT_EQ(w.focusWidget(), w.criterion(QStringLiteral("txtData")));
    for (int i = 0; i < 10; ++i) {
      const Criterion& c = criteria[i];
      SCOPED_TRACE(c.edit);
      QLineEdit* edit = w.criterion(QString::fromLatin1(c.edit));
      ASSERT_TRUE(edit);
      EXPECT_EQ(w.lblCampo[i]->text(), s(c.caption));
      EXPECT_EQ(w.lblCampo[i]->buddy(), edit);
      EXPECT_TRUE(w.findChild<QWidget*>(QString::fromLatin1(c.highlight)));
      // 32767 is QLineEdit's default maximum length.
      EXPECT_EQ(edit->maxLength(), 32767);  // no limit of its own
      // Enter moves on, from the last criterion back to the first, and never searches.
      EXPECT_EQ(w.focusWidget(), edit);
      QTest::keyClick(edit, Qt::Key_Return);
      // The modulo wraps the check from the tenth criterion, txtNote, back to txtData.
      EXPECT_EQ(w.focusWidget(), w.criterion(QString::fromLatin1(criteria[(i + 1) % 10].edit)));
    }
    // After ten presses of Return, the start panel is still up and the list panel hidden: Enter
    // never ran a search.
    EXPECT_TRUE(w.panAvvio->isVisible());
    EXPECT_FALSE(w.panContainer->isVisible());
  });
}

// The appointment to find, a decoy that holds every typed text but each in another field than
// its criterion's (among them the namesakes of the edits that look elsewhere), and one more.
const std::vector<NamedFields> kCriteria = {
    {{"Conducente", "Verdi Luca"}, {"Data", "12/04/2024"}, {"Ora", "10:15"}, {"CodFisc", "VRDLCU80A01H501Z"},
     {"Colore", "347 555 0101"}, {"Contatto", "Dott. Neri"}, {"Manutenzione", "Igiene orale"},
     {"Officina", "Fluoro gel"}, {"Dettagli", "Ablazione tartaro"}, {"Note", "Paga in contanti"}},
    {{"Conducente", "Esca"}, {"Manutenzione", "347"}, {"Targa", "Bonifico Neri"}, {"Marca", "igiene"},
     {"Modello", "fluoro"}, {"Note", "verdi /04/ 10: vrdl tartaro"}, {"Dettagli", "contanti"},
     {"Recapito", "12/04/2024 10:15"}, {"Alimentazione", "VRDLCU80"}},
    {{"Conducente", "altro Paziente"}, {"Data", "01/05/2024"}},
};

// Each single criterion must find only "Verdi Luca". The decoy "Esca" holds every typed text, but
// always in another field, including the fields named like the edits that look elsewhere
// (Manutenzione "347", Targa "…Neri", Marca "igiene", Modello "fluoro"). The mixed-case texts
// ("VERDI", "vrdl") show the match ignores case.
TEST_F(AppointmentLists, EachCriterionIsLookedForInTheFieldItStandsFor) {
  store(kCriteria);
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> typed;  // criterion edit -> text typed
    const char* counted;
    QStringList listed;
  };
  const QStringList found{s("Verdi Luca")};
  // `counted` is the number of criteria with text besides blanks. In the blanks case, only "/0"
  // counts: it is in "12/04/2024" and "01/05/2024", and "Esca" has no date. In the last case,
  // "verdi" picks out Verdi Luca, whose date has /04/, so nothing is left.
  const Case cases[] = {
      {"the date in Data", {{"txtData", "/04/"}}, "1", found},
      {"the time in Ora", {{"txtOra", "10:"}}, "1", found},
      {"the patient in Conducente", {{"txtConducente", "VERDI"}}, "1", found},
      {"the tax code in CodFisc", {{"txtCodFisc", "vrdl"}}, "1", found},
      {"the mobile telephone in Colore", {{"txtManutenzione", "347"}}, "1", found},
      {"the doctor in Contatto", {{"txtTarga", "neri"}}, "1", found},
      {"the service type in Manutenzione", {{"txtMarca", "igiene"}}, "1", found},
      {"the products in Officina", {{"txtModello", "fluoro"}}, "1", found},
      {"the details in Dettagli", {{"txtDettagli", "tartaro"}}, "1", found},
      {"the notes in Note", {{"txtNote", "contanti"}}, "1", found},
      {"all ten together",
       {{"txtData", "/04/"}, {"txtOra", "10:"}, {"txtConducente", "verdi"}, {"txtCodFisc", "VRDL"},
        {"txtManutenzione", "347"}, {"txtTarga", "neri"}, {"txtMarca", "igiene"}, {"txtModello", "fluoro"},
        {"txtDettagli", "tartaro"}, {"txtNote", "contanti"}},
       "10",
       found},
      {"no criterion lists everything, sorted", {}, "0", {s("altro Paziente"), s("Esca"), s("Verdi Luca")}},
      {"blanks only are no criterion", {{"txtNote", "   "}, {"txtData", "/0"}}, "1",
       {s("altro Paziente"), s("Verdi Luca")}},
      {"each filled-in criterion must hold", {{"txtConducente", "verdi"}, {"txtData", "/05/"}}, "2", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    search([&](TfrmTrovaScadenzario& w) {
      for (const auto& [edit, text] : c.typed) {
        QLineEdit* e = w.criterion(QString::fromLatin1(edit));
        ASSERT_TRUE(e) << edit;
        // The `type` helper enters the text into the edit; it comes from the fixture's support
        // code.
        type(e, s(text));
      }
      QTest::mouseClick(w.btnCerca, Qt::LeftButton);
      ASSERT_TRUE(w.panContainer->isVisible());
      EXPECT_FALSE(w.panAvvio->isVisible());
      // `lblConta` shows the number of criteria used, while `lblTrovate` below counts the listed
      // lines.
      EXPECT_EQ(w.lblConta->text(), QString::fromLatin1(c.counted));
      EXPECT_EQ(patients(w.panContainer), c.listed);
      EXPECT_EQ(w.panContainer->lblTrovate->text(),
                s("Il presente elenco contiene ") + QString::number(c.listed.size()) + s(" schede."));
      EXPECT_EQ(w.focusWidget(), w.panContainer->txtTrova);
      QTest::mouseClick(w.panContainer->btnChiudi, Qt::LeftButton);
    });
  }
  EXPECT_TRUE(testing_support::boxesShown(modal).isEmpty());
}

// ---- the sorted order and the line that loads its own appointment ---------------------------

// The same patient, date, time, service, contact and notes five times (once with capitals),
// told apart by the details, the marks and the fields the line does not show; and patients
// whose names sort around them.
NamedFields twin(const char* patient, const char* details, const char* performed, const char* toConfirm,
                 const char* notice) {
  // All twins share the six fields the line shows. Records 0, 2, 4 and 5 thus build the same line
  // apart from the capital in record 2. The notice field carries the twin's own number, so a
  // loaded card shows which record it came from.
  return {{"Conducente", patient}, {"Data", "05/03/2024"}, {"Ora", "09:30"}, {"Manutenzione", "Visita"},
          {"Recapito", "333 1234567"}, {"Note", "Prima visita"}, {"Dettagli", details},
          {"Effettuata", performed}, {"DaConfermare", toConfirm}, {"Avviso", notice}};
}
// The list is sorted by line without regard to case, with "_" after the letters and "À" after "_".
// Equal lines keep their record order, 0 before 2 before 4. Record 5 is performed, so it appears
// only in the search.
const std::vector<NamedFields> kTwins = {
    twin("rossi mario", "scheda 1", "No", "Sì", "1"),                // 0
    {{"Conducente", "Bianchi Anna"}, {"Effettuata", "No"}},          // 1
    twin("Rossi Mario", "scheda 3", "No", "No", "3"),                // 2: equal but for the case
    {{"Conducente", "_Prova"}, {"Effettuata", "No"}},                // 3: "_" after the letters
    twin("rossi mario", "scheda 5", "No", "No", "5"),                // 4
    twin("rossi mario", "scheda 6", "Sì", "Sì", "6"),                // 5: performed, same line
    {{"Conducente", "Zeta Carla"}, {"Effettuata", "No"}},            // 6
    {{"Conducente", "Àlvaro Neri"}, {"Effettuata", "No"}},           // 7: by its code, after "_"
};

// Loading goes by the record behind the chosen line, never by its text. For example, row 2 is
// record 2 and loads position "3", while row 0 is Bianchi, record 1, and loads position "2" with
// empty details.
TEST_F(AppointmentLists, TheListIsSortedAndEachLineLoadsTheAppointmentItWasBuiltFrom) {
  store(kTwins);
  struct Case {
    int row;
    bool keyboard;
    const char* position;
    const char* details;
    const char* toConfirm;
  };
  // The rows of the list to perform: Bianchi, rossi (1), Rossi (3), rossi (5), Zeta, _Prova,
  // Àlvaro. Row 3 is never the performed appointment 6, which comes later with the same line.
  const Case cases[] = {
      {1, false, "1", "scheda 1", "Sì"}, {2, true, "3", "scheda 3", "No"}, {3, false, "5", "scheda 5", "No"},
      {3, true, "5", "scheda 5", "No"},  {1, true, "1", "scheda 1", "Sì"}, {0, true, "2", "", "No"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    fillCardWithOtherValues();
    const bool closed = toPerform([&](families::FilterListWindow& w) {
      EXPECT_EQ(patients(w.panContainer), (QStringList{s("Bianchi Anna"), s("rossi mario"), s("Rossi Mario"),
                                                       s("rossi mario"), s("Zeta Carla"), s("_Prova"),
                                                       s("Àlvaro Neri")}));
      // These are the record numbers behind the rows listed just above, read in the same order.
      EXPECT_EQ(records(w.panContainer), (std::vector<qint64>{1, 0, 2, 4, 6, 3, 7}));
      choose(list(w.panContainer), c.row, c.keyboard);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(shown("lblPosizione"), s(c.position));
    EXPECT_EQ(shown("txtDettagli"), s(c.details));
    // Each to-perform line loads "No" here, replacing the "Sì" that `fillCardWithOtherValues`
    // ticked.
    EXPECT_EQ(shown("chkEffettuata"), s("No"));
    // For Bianchi, the empty DaConfermare mark loads as "No", the same as the marks that are
    // neither value in the full-card test.
    EXPECT_EQ(shown("chkDaConfermare"), s(c.toConfirm));
  }
  // From the search, the performed twin is listed and loads itself.
  fillCardWithOtherValues();
  const bool closed = search([&](TfrmTrovaScadenzario& w) {
    type(w.criterion(QStringLiteral("txtConducente")), s("rossi"));
    QTest::mouseClick(w.btnCerca, Qt::LeftButton);
    // The search takes record 5 as well. It sorts last among the equal lines, so row 3 is record
    // 5, shown at position "6".
    EXPECT_EQ(records(w.panContainer), (std::vector<qint64>{0, 2, 4, 5}));
    EXPECT_EQ(w.panContainer->lblTrovate->text(), s("Il presente elenco contiene 4 schede."));
    choose(list(w.panContainer), 3, false);
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(shown("lblPosizione"), s("6"));
  EXPECT_EQ(shown("txtDettagli"), s("scheda 6"));
  EXPECT_EQ(shown("chkEffettuata"), s("Sì"));
  EXPECT_EQ(shown("txtAvviso"), s("6"));
  EXPECT_TRUE(testing_support::boxesShown(modal).isEmpty());
}

TEST_F(AppointmentLists, FindNextFollowsTheOrderShown) {
  store(kTwins);
  // Each press looks for the text without regard to case, searching from the row after the current
  // one and wrapping around. The fourth "ROSSI" goes back to row 1. "carla" lands on row 4 again,
  // as the only line holding it, and "nessuno", found nowhere, leaves row 4 current.
  toPerform([&](families::FilterListWindow& w) {
    // Rows 1 to 3 show "rossi mario" in either case; "Zeta" is row 4.
    const std::pair<const char*, int> presses[] = {{"ROSSI", 1}, {"ROSSI", 2}, {"ROSSI", 3}, {"ROSSI", 1},
                                                   {"zeta", 4},  {"carla", 4}, {"nessuno", 4}};
    for (const auto& [text, row] : presses) {
      w.panContainer->txtTrova->setText(s(text));
      QTest::mouseClick(w.panContainer->btnTrova, Qt::LeftButton);
      EXPECT_EQ(list(w.panContainer)->currentRow(), row) << text;
    }
    QTest::mouseClick(w.panContainer->btnChiudi, Qt::LeftButton);
  });
}

TEST_F(AppointmentLists, ALoadedLineFillsTheTwentyThreeTextsTrimmedTheMarksAndThePosition) {
  // Record 0, "Altro", has no tax code, so the "rss" criterion lists only record 1. Its blanks,
  // including the leading tab in Dettagli, must all be trimmed on the card.
  store({
      {{"Conducente", "Altro"}},
      {{"Giorno", "05"}, {"Mese", " Marzo "}, {"Anno", "2024"}, {"Data", "05/03/2024"}, {"OreApp", "09"},
       {"MinutiApp", "30"}, {"Ora", "09:30"}, {"Avviso", " 3 "}, {"Conducente", "  Rossi Mario  "},
       {"CodFisc", "RSSMRA80A01H501U"}, {"Recapito", "333 1234567 "}, {"Veicolo", " rossi@example.it "},
       {"Marca", "011 1234567"}, {"Modello", "011 7654321"}, {"Colore", "347 5550101"}, {"Alimentazione", "011 111"},
       {"Targa", "  Bancomat  "}, {"Manutenzione", "Visita"}, {"Dettagli", "\tControllo annuale "},
       {"Officina", " Nessuno"}, {"Costo", " 80,00 "}, {"Contatto", "Dott. Neri"}, {"Note", "  Portare referti  "},
       {"DaConfermare", "No"}, {"Effettuata", "sì"}},
  });
  fillCardWithOtherValues();
  search([&](TfrmTrovaScadenzario& w) {
    type(w.criterion(QStringLiteral("txtCodFisc")), s("rss"));
    QTest::mouseClick(w.btnCerca, Qt::LeftButton);
    // If there are not exactly one line, the script returns here, and no line is chosen.
    ASSERT_EQ(list(w.panContainer)->count(), 1);
    choose(list(w.panContainer), 0, true);
  });
  // A mark that is neither "Sì" nor "No" shows the box unticked.
  const QMap<QString, QString> expected{
      {"txtGiorno", s("05")},
      {"txtMese", s("Marzo")},
      {"lblAnno", s("2024")},
      {"lblData", s("05/03/2024")},
      {"txtOreApp", s("09")},
      {"txtMinutiApp", s("30")},
      {"lblOra", s("09:30")},
      {"txtAvviso", s("3")},
      {"txtConducente", s("Rossi Mario")},
      {"txtCodFisc", s("RSSMRA80A01H501U")},
      {"txtRecapito", s("333 1234567")},
      {"txtVeicolo", s("rossi@example.it")},
      {"txtMarca", s("011 1234567")},
      {"txtModello", s("011 7654321")},
      {"txtColore", s("347 5550101")},
      {"txtAlimentazione", s("011 111")},
      {"txtTarga", s("Bancomat")},
      {"txtManutenzione", s("Visita")},
      {"txtDettagli", s("Controllo annuale")},
      {"txtOfficina", s("Nessuno")},
      {"txtCosto", s("80,00")},
      {"txtContatto", s("Dott. Neri")},
      {"txtNote", s("Portare referti")},
      {"chkDaConfermare", s("No")},
      {"chkEffettuata", s("No")},
      {"lblPosizione", s("2")},
  };
  // Effettuata "sì" loads as "No". Position "2" is the second stored record.
  EXPECT_EQ(card(), expected);
}

// ---- the caller's tag -----------------------------------------------------------------------

TEST_F(AppointmentLists, OnlyTheTagScadenzarioWithItsCapitalLoadsTheChosenLine) {
  // The tag is trimmed before comparing, since " Scadenzario\t" still loads, but the comparison
  // keeps case. Row 0 is always Bianchi Anna, record 1, so a load shows position "2".
  store(kTwins);
  struct Case {
    const char* tag;
    const char* position;  // empty: nothing loaded
  };
  // "scadenzario" in small letters is the patient picker's tag for the book, not the search's.
  const Case cases[] = {{"Scadenzario", "2"},  {" Scadenzario\t", "2"}, {"scadenzario", ""},
                        {"SCADENZARIO", ""},   {"pazienti", ""},        {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    fillCardWithOtherValues();
    // Blanked so that the empty `position` of the non-loading cases is really what the book left.
    put("lblPosizione", QString());
    const bool closed = searchWithTag(s(c.tag), [](TfrmTrovaScadenzario& w) {
      QTest::mouseClick(w.btnCerca, Qt::LeftButton);
      doubleClick(list(w.panContainer), 0);  // Bianchi Anna, the second appointment
    });
    EXPECT_TRUE(closed);  // the window closes whether or not it loaded anything
    EXPECT_EQ(shown("lblPosizione"), s(c.position));
    // When no load happens, the patient keeps the text set by `fillCardWithOtherValues`.
    EXPECT_EQ(shown("txtConducente"), *c.position ? s("Bianchi Anna") : s("sullo schermo"));
  }
  EXPECT_TRUE(testing_support::boxesShown(modal).isEmpty());
}

// ---- archives that cannot be read -----------------------------------------------------------

TEST_F(AppointmentLists, AListThatCannotReadItsArchiveSaysSoAndTheSearchKeepsItsCriteria) {
  // The archive is broken in two ways: a folder in its place, or a blank file name on the book.
  // Both must end in the same message.
  struct Source {
    const char* what;
    std::function<void()> prepare;
  };
  const Source sources[] = {
      {"a folder in the archive's place", [this] { breakArchive(); }},
      {"no archive named in the book", [this] { book->lblFile->setText(QStringLiteral("  ")); }},
  };
  const char* const lists[] = {"cmdDaEffettuare", "cmdEffettuate", "cmdDaConfermare"};
  // Saved so that each source can put back the book's file name at the end of its run.
  const QString named = book->lblFile->text();
  for (const Source& source : sources) {
    SCOPED_TRACE(source.what);
    // In the second pass, the folder from the first pass is already gone, so the appointments land
    // in a new file under the name now blanked on the book.
    store(kMarks);
    source.prepare();
    // Cleared so the four boxes counted below belong to this source alone.
    modal.clear();
    for (const char* button : lists) {
      run<families::FilterListWindow>(button, [](families::FilterListWindow& w) {
        EXPECT_EQ(w.panContainer->lstRecords->count(), 0);
        QTest::mouseClick(w.panContainer->btnChiudi, Qt::LeftButton);
      });
    }
    search([](TfrmTrovaScadenzario& w) {
      type(w.criterion(QStringLiteral("txtNote")), s("visita"));
      QTest::mouseClick(w.btnCerca, Qt::LeftButton);
      // A failed read leaves the search on its start panel, with "Attendere" shown and the typed
      // criterion kept, so `btnAnnulla` is what closes it.
      EXPECT_TRUE(w.panAvvio->isVisible());
      EXPECT_FALSE(w.panContainer->isVisible());
      EXPECT_TRUE(w.lblAttendere->isVisible());
      EXPECT_EQ(w.criterion(QStringLiteral("txtNote"))->text(), s("visita"));
      QTest::mouseClick(w.btnAnnulla, Qt::LeftButton);
    });
    const QString box = s("messaggio: ") + kArchiveMessage;
    // One box per window: the three lists, then the search. They are shown as `boxesShown` reports
    // them, with the "messaggio: " prefix.
    EXPECT_EQ(testing_support::boxesShown(modal), (QStringList{box, box, box, box}));
    // This removes the folder left by the first source; the second has none, and the call then
    // fails without effect.
    QDir().rmdir(archive());
    book->lblFile->setText(named);
  }
}

TEST_F(AppointmentLists, AMissingArchiveIsCreatedEmptyAndListsNothingWithoutAMessage) {
  // No test has stored anything yet in this fixture's folder, so the year's archive does not exist
  // at this point.
  ASSERT_FALSE(QFile::exists(archive()));
  toPerform([](families::FilterListWindow& w) {
    EXPECT_EQ(w.panContainer->lstRecords->count(), 0);
    // Find on an empty list gives the only message of this test. The empty search just reports 0
    // cards, without a box.
    QTest::mouseClick(w.panContainer->btnTrova, Qt::LeftButton);
    QTest::mouseClick(w.panContainer->btnChiudi, Qt::LeftButton);
  });
  search([](TfrmTrovaScadenzario& w) {
    QTest::mouseClick(w.btnCerca, Qt::LeftButton);
    EXPECT_EQ(w.panContainer->lblTrovate->text(), s("Il presente elenco contiene 0 schede."));
    QTest::mouseClick(w.panContainer->btnChiudi, Qt::LeftButton);
  });
  // Opening the lists and the search created the missing archive.
  EXPECT_TRUE(QFile::exists(archive()));
  EXPECT_EQ(testing_support::boxesShown(modal),
            QStringList{s("messaggio: Ricerca non applicabile: la lista non contiene nessuna voce.")});
}

TEST_F(AppointmentLists, ALineWhoseAppointmentCanNoLongerBeReadLeavesTheCardAsItWas) {
  struct Case {
    const char* what;
    std::function<void()> spoil;  // done while the list is open
    bool keyboard;
  };
  const Case cases[] = {
      {"the archive shortened under the line",
       [this] {
         QFile f(archive());
         // The file is cut to three whole records plus 100 bytes. Record 3 is then only partly
         // present, and record 4, which row 3 stands for, begins past the end.
         ASSERT_TRUE(f.resize(qint64(appointments::kAppointmentRecordSize) * 3 + 100));
       },
       false},
      {"a folder in the archive's place", [this] { breakArchive(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left, a file or a folder, whichever exists, before fresh
    // records are stored.
    QFile::remove(archive());
    QDir().rmdir(archive());
    store(kTwins);
    fillCardWithOtherValues();
    const QMap<QString, QString> before = card();
    const bool closed = toPerform([&](families::FilterListWindow& w) {
      // Row 3 must be record 4. When it isn't, the ASSERT returns from the script before the
      // archive is spoiled.
      ASSERT_EQ(records(w.panContainer)[3], 4);  // the fifth appointment, beyond the shortened end
      c.spoil();
      choose(list(w.panContainer), 3, c.keyboard);
    });
    EXPECT_TRUE(closed);
    // The card is unchanged, and the window still closes.
    EXPECT_EQ(card(), before);
  }
  // A line that can no longer be read shows no box either, in both cases.
  EXPECT_TRUE(testing_support::boxesShown(modal).isEmpty());
}

}  // namespace
