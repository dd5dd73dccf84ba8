// The appointment book driven offscreen from the picture menu: the notice of imminent
// appointments with its sound on a fixed today, the year opened, the save's checks in their
// order, append and update on bytes, browsing a small, an empty and a missing archive,
// duplicate, the windows it opens, the e-mail reminder read back from its link and the card
// print's page.
#include <gtest/gtest.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QUrl>
#include <QUrlQuery>

#include "appointments/helptexts.h"
#include "dialogs/tfrmguida.h"
#include "domain/patients/patientrecord.h"
#include "patients/tfrmtrovapazienti.h"
#include "platform/input.h"
#include "platform/opener.h"
#include "platform/report.h"
#include "tests/appointments/bookfixture.h"
#include "tests/support/cardcommands.h"

namespace {

using testing_support::appointment;
using testing_support::box;
using testing_support::boxesShown;
using testing_support::NamedFields;
using testing_support::u8;

// The error box text expected whenever the year's archive cannot be opened. The tests cause this
// by replacing the .sca file with a folder of the same name. The "\n\r\n\r" separators must match
// exactly.
const char kArchiveMessage[] =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.";
// The information box text expected when a browse or duplicate finds an archive with no records.
const char kEmptyArchive[] = "L'archivio non contiene nessuna scheda.";

// Members used below, such as folder, modal, w, store, openBook, openYear, set, click and
// position, come from testing_support::BookTest.
class Book : public testing_support::BookTest {};

// ---- the notice ---------------------------------------------------------------------------------

TEST_F(Book, EachOpeningCountsTheImminentAppointmentsAfreshAndRingsOnlyWhenThereAreSome) {
  // The expected sound request is "play " followed by the full path of Avviso.mp3 in the test
  // folder, not the bare file name.
  const QString play = QStringLiteral("play ") + folder.path(QStringLiteral("Avviso.mp3"));
  struct Step {
    const char* what;
    QDate today;
    std::function<void()> prepare;
    bool imminent;
  };
  // The steps run in order on one shared folder, so each step starts from the files the one before
  // left behind. For example, the second step checks the empty 2024.sca that the first step's
  // count created.
  const Step steps[] = {
      {"no archive at all", QDate(2024, 3, 15), [] {}, false},
      // The first opening's count created the year's archive, empty.
      {"the same again", QDate(2024, 3, 15),
       [this] {
         EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("2024.sca")});
         EXPECT_EQ(folder.read(QStringLiteral("2024.sca")), QByteArray());
       },
       false},
      {"an appointment today with no notice", QDate(2024, 3, 15),
       [this] { store(QStringLiteral("2024"), {appointment("15", "Marzo", "15/03/2024", "0", "Bianchi Anna")}); },
       true},
      // The same archive the next day: yesterday's appointment is never imminent, and the
      // notice does not keep what the last opening showed.
      {"yesterday's appointment", QDate(2024, 3, 16), [] {}, false},
      // On 30 December the notice reaches into the next year's archive.
      {"2 January with five days of notice, on 30 December", QDate(2024, 12, 30),
       [this] { store(QStringLiteral("2025"), {appointment("02", "Gennaio", "02/01/2025", "5", "Verdi Luca")}); },
       true},
      // An archive that cannot be read: the count gives nothing, silently.
      {"archives that cannot be read", QDate(2024, 12, 30),
       [this] {
         // Replacing the archive with a folder makes a 2025.sca exist that cannot be opened as a
         // file. The expected result shows that the failed read counts as no imminent appointment,
         // with no box.
         QFile::remove(archive(QStringLiteral("2025")));
         QDir(folder.path()).mkdir(QStringLiteral("2025.sca"));
       },
       false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // The today has to be set before openBook, because the count runs when the window is shown.
    setToday(step.today);
    step.prepare();
    // Clearing the recorder makes soundRequests hold only this opening's requests, which the
    // comparison below depends on.
    modal.clear();
    openBook();
    EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmScadenzario")});
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velkaro 3.0 - Gestione Appuntamenti"));
    EXPECT_TRUE(w->panAvvio->isVisible());
    EXPECT_FALSE(w->panContainer->isVisible());
    EXPECT_EQ(w->txtAnno->text(), QString::number(step.today.year()));
    EXPECT_EQ(focused(), QStringLiteral("txtAnno"));
    // The two pictures are exclusive, and btnOK is enabled only when something is imminent, so its
    // list window is never opened empty from here.
    EXPECT_EQ(w->imgPresenti->isVisible(), step.imminent);
    EXPECT_EQ(w->imgAssenti->isVisible(), !step.imminent);
    EXPECT_EQ(w->btnOK->isEnabled(), step.imminent);
    // At most one play request per opening, and none at all when nothing is imminent.
    EXPECT_EQ(modal.soundRequests(), step.imminent ? QStringList{play} : QStringList());
    EXPECT_TRUE(modal.asked().empty());

    // Closing stops the sound and shows the picture menu.
    QTest::mouseClick(w->imgEsci, Qt::LeftButton);
    // Only the last request is checked, because the earlier ones differ between the imminent and
    // quiet steps.
    EXPECT_EQ(modal.soundRequests().last(), QStringLiteral("stop"));
    EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  }
}

// Minimising and restoring shows the window again. This test pins that the count and sound run
// only on a real opening, and that a card being typed survives the restore.
TEST_F(Book, RestoringTheWindowFromMinimisedNeitherCountsNorLeavesTheCard) {
  store(QStringLiteral("2024"), {appointment("16", "Marzo", "16/03/2024", "1", "Bianchi Anna")});
  openYear();
  set("txtConducente", "Verdi Luca");
  // One play request: the appointment on 16/03 with one day of notice is imminent on the fixed
  // today of 15/03/2024 that the print tests also show.
  ASSERT_EQ(modal.soundRequests().size(), 1);
  w->showMinimized();
  QCoreApplication::processEvents();
  w->showMaximized();
  QCoreApplication::processEvents();
  EXPECT_TRUE(w->panContainer->isVisible());
  EXPECT_EQ(edit("txtConducente")->text(), QStringLiteral("Verdi Luca"));
  // Still one request after the restore, so showMaximized did not count again.
  EXPECT_EQ(modal.soundRequests().size(), 1);

  // The title bar's close box: the caption back, the start panel for the next opening.
  w->close();
  // The close box behaves like imgEsci: the first play followed by a single stop.
  EXPECT_EQ(modal.soundRequests(), (QStringList{QStringLiteral("play ") + folder.path(QStringLiteral("Avviso.mp3")),
                                                QStringLiteral("stop")}));
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velkaro 3.0 - Gestione Appuntamenti"));
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  openBook();
  EXPECT_TRUE(w->panAvvio->isVisible());
  EXPECT_FALSE(w->panContainer->isVisible());
  // Three requests: play, stop, and play again. Each new opening counts afresh from the archive
  // and does not reuse the earlier result.
  EXPECT_EQ(modal.soundRequests().size(), 3);
}

// ---- opening a year ------------------------------------------------------------------------------

TEST_F(Book, AYearOfFourDigitsOpensOnAnEmptyCardAndAnyOtherIsRefused) {
  // Refused years: three digits, empty, a letter among digits, and four characters padded with
  // spaces. The last shows that the year is not trimmed before its four digits are counted.
  const char* refused[] = {"202", "", "20a4", " 24 "};
  openBook();
  for (const char* year : refused) {
    SCOPED_TRACE(year);
    modal.clear();
    w->txtAnno->setText(QString::fromLatin1(year));
    QTest::mouseClick(w->btnApri, Qt::LeftButton);
    // Each refusal shows the same warning and puts the focus back on txtAnno, and the start panel
    // stays up.
    EXPECT_EQ(boxesShown(modal), QStringList{box("avviso", "Attenzione: indicare l'anno solare utilizzando quattro cifre.")});
    EXPECT_EQ(focused(), QStringLiteral("txtAnno"));
    EXPECT_TRUE(w->panAvvio->isVisible());
  }

  // A card left filled in an earlier opening is emptied by the next year opened.
  modal.clear();
  // A 2023 card is dirtied with text, a tick and a position label, then the window is closed
  // without saving, before 2024 is opened.
  w->txtAnno->setText(QStringLiteral("2023"));
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  fillCard();
  w->chkEffettuata->setChecked(true);
  w->lblPosizione->setText(QStringLiteral("4"));
  w->close();
  openYear(QStringLiteral("2024"));

  EXPECT_TRUE(modal.asked().empty());
  EXPECT_FALSE(w->panAvvio->isVisible());
  EXPECT_TRUE(w->panContainer->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velkaro 3.0 - Gestione appuntamenti anno 2024"));
  // lblFile holds the full archive path of the year just opened.
  EXPECT_EQ(w->lblFile->text(), archive());
  EXPECT_EQ(w->lblAnno->text(), QStringLiteral("2024"));
  // The emptied card: text fields blank, hour and minutes "00", amount "0,00", and no position,
  // which marks the card as not stored yet.
  const testing_support::ControlText shown[] = {
      {"txtGiorno", ""},    {"txtMese", ""},       {"txtOreApp", "00"},       {"txtMinutiApp", "00"},
      {"txtAvviso", ""},    {"txtConducente", ""}, {"txtCodFisc", ""},        {"txtVeicolo", ""},
      {"txtCosto", "0,00"}, {"txtContatto", ""},   {"txtNote", ""},           {"lblPosizione", ""},
  };
  const auto [texts, expected] = testing_support::shownAndExpected(w, shown);
  EXPECT_EQ(texts, expected);
  EXPECT_FALSE(w->chkDaConfermare->isChecked());
  EXPECT_FALSE(w->chkEffettuata->isChecked());
  // txtGiorno is a combo box, and index -1 means no day is selected, as opposed to an empty item.
  EXPECT_EQ(w->txtGiorno->currentIndex(), -1);
  EXPECT_EQ(focused(), QStringLiteral("txtGiorno"));
  // Opening a year opens no archive: the one file is this year's, created empty by the count
  // at the showing.
  EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("2024.sca")});
  // Opening 2023 earlier created no 2023.sca, and 2024.sca is zero bytes long.
  EXPECT_EQ(folder.read(QStringLiteral("2024.sca")), QByteArray());
}

// ---- the save ------------------------------------------------------------------------------------

TEST_F(Book, TheSavesChecksRunInTheirOrderAndTheFirstThatFailsStopsIt) {
  // Each case breaks one thing on a fully filled card, and the box and focus show which check
  // fired first. "neither hour nor minutes" shows that the hour is checked before the minutes, and
  // "a blank patient" also empties the doctor to show that the patient comes first.
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* kind;
    const char* message;
    const char* focus;
  };
  // The order of the table is the order of the checks. Empty fields come first, then the month
  // against its list, then the real date (the only one in a "messaggio" box), and finally the
  // amount's length: "1234567890123,00" has 16 characters against Costo's capacity of 15.
  const Case cases[] = {
      {"no day", [this] { set("txtGiorno", ""); }, "avviso",
       "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza.", "txtGiorno"},
      {"a day of one figure", [this] { set("txtGiorno", " 7 "); }, "avviso",
       "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza usando due cifre.", "txtGiorno"},
      {"no month", [this] { set("txtMese", ""); }, "avviso",
       "Attenzione: per salvare la scheda è necessario indicare il mese della scadenza.", "txtMese"},
      {"neither hour nor minutes",
       [this] {
         set("txtOreApp", "");
         set("txtMinutiApp", "");
       },
       "avviso", "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento.", "txtOreApp"},
      {"no minutes", [this] { set("txtMinutiApp", ""); }, "avviso",
       "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento.", "txtMinutiApp"},
      {"an hour of one figure", [this] { set("txtOreApp", "9"); }, "avviso",
       "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento usando due cifre.", "txtOreApp"},
      {"minutes of one figure", [this] { set("txtMinutiApp", "5"); }, "avviso",
       "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento usando due cifre.",
       "txtMinutiApp"},
      {"no notice", [this] { set("txtAvviso", ""); }, "avviso",
       "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso.", "txtAvviso"},
      {"a blank patient",
       [this] {
         set("txtConducente", "   ");
         set("txtContatto", "");
       },
       "avviso", "Attenzione: per salvare la scheda è necessario indicare il nome del paziente.", "txtConducente"},
      {"no service", [this] { set("txtManutenzione", ""); }, "avviso",
       "Attenzione: per salvare la scheda è necessario indicare la tipologia di prestazione da effettuare.",
       "txtManutenzione"},
      {"no doctor", [this] { set("txtContatto", ""); }, "avviso",
       "Attenzione: per salvare la scheda è necessario indicare il nome del medico esecutore.", "txtContatto"},
      {"a month not in the list", [this] { set("txtMese", "Marzolino"); }, "avviso",
       "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è necessario indicare "
       "una data valida.",
       "txtMese"},
      {"31 February",
       [this] {
         set("txtGiorno", "31");
         set("txtMese", "Febbraio");
       },
       "messaggio",
       "Attenzione: la data 31/02/2024 non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
       "valida.",
       "txtGiorno"},
      {"an amount longer than its field", [this] { set("txtCosto", "1234567890123,00"); }, "avviso",
       "Attenzione: il numero indicato è troppo lungo per essere salvato in archivio.\n\r\n\rCorreggere il valore e "
       "premere di nuovo Salva.",
       "txtCosto"},
  };
  openYear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Resetting the card between cases keeps a broken field from leaking into the next case.
    w->ClearAppointmentForm();
    // Typing in the notes: the save commits the field being typed in, not the day.
    edit("txtNote")->setFocus(Qt::OtherFocusReason);
    fillCard();
    c.change();
    modal.clear();
    // The save is refused in every case, so exactly one box appears.
    click("cmdSalva");
    EXPECT_EQ(boxesShown(modal), QStringList{box(c.kind, c.message)});
    EXPECT_EQ(focused(), QString::fromLatin1(c.focus));
    // An empty position after the refusal means that no record was appended.
    EXPECT_EQ(position(), QString());
  }
  // Nothing was written: the archive the showing created holds no record.
  EXPECT_EQ(folder.read(QStringLiteral("2024.sca")), QByteArray());
}

// The empty card is refused by an earlier check, yet the amount has already been rewritten as
// "0,00". The blank-to-zero step runs before the checks that stop the save.
TEST_F(Book, AnEmptyAmountBecomesZeroAlsoWhenTheSaveIsRefused) {
  openYear();
  edit("txtCosto")->setText(QString());
  click("cmdSalva");
  // Only one box: turning the empty amount into zero raises no message of its own.
  EXPECT_EQ(edit("txtCosto")->text(), QStringLiteral("0,00"));
  EXPECT_EQ(modal.boxTexts().size(), 1);
}

// 29 February is accepted only for 2024, because 2023 is not a leap year. The refused case uses
// the "messaggio" kind, like every impossible date.
TEST_F(Book, TwentyNinthOfFebruaryIsSavedInALeapYearOnly) {
  const struct {
    const char* year;
    const char* boxShown;
  } cases[] = {
      {"2023",
       "messaggio: Attenzione: la data 29/02/2023 non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
       "indicare una data valida."},
      {"2024", "informazione: La scheda corrente è stata salvata in archivio."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    // Each year is opened fresh and the window is closed at the end of the loop, so the second
    // case does not inherit the first case's card.
    openYear(QString::fromLatin1(c.year));
    fillCard();
    set("txtGiorno", "29");
    set("txtMese", "Febbraio");
    modal.clear();
    click("cmdSalva");
    EXPECT_EQ(boxesShown(modal), QStringList{u8(c.boxShown)});
    // The date built stays in its label, also when refused, with the time built before i
    EXPECT_EQ(w->lblData->text(), QStringLiteral("29/02/") + QString::fromLatin1(c.year));
    EXPECT_EQ(w->lblOra->text(), QStringLiteral("09:30"));
    w->close();
  }
  // The refused 2023 save never created 2023.sca, and the accepted 2024 save is record 0 of
  // 2024.sca.
  EXPECT_FALSE(folder.exists(QStringLiteral("2023.sca")));
  EXPECT_EQ(fieldOf(stored(0), "Data"), QStringLiteral("29/02/2024"));
}

// The record on bytes: where each field lies, its length byte and its characters.
QByteArray countedAt(const QByteArray& record, int offset) { return record.mid(offset, 1 + record.at(offset)); }

// countedAt returns the length byte at an offset together with that many following bytes. For
// example, at offset 3 with length 5 it returns six bytes, "\x05MARZO".
TEST_F(Book, ANewCardIsAppendedAsSavedThenUpdatedInPlace) {
  openYear();
  fillCard();
  set("txtMese", "MARZO");  // the month test lower-cases; the text is stored as shown
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", "La scheda corrente è stata salvata in archivio.")});
  EXPECT_EQ(position(), QStringLiteral("1"));
  EXPECT_EQ(w->lblData->text(), QStringLiteral("15/03/2024"));
  EXPECT_EQ(w->lblOra->text(), QStringLiteral("09:30"));

  // The year's file is read back raw to check the bytes as stored, independently of the layout
  // decoder.
  QByteArray bytes = folder.read(QStringLiteral("2024.sca"));
  // One record of the layout's 1418 bytes. A new card on an empty archive is appended at the
  // start.
  ASSERT_EQ(bytes.size(), 1418);
  // Only fields the card filled are listed. The e-mail address lies in Veicolo at 165, and the two
  // marks at 1412 and 1415 are their three bytes each.
  const struct {
    int offset;
    QByteArray stored;
  } fields[] = {
      {0, QByteArray("\x02" "15")},          {3, QByteArray("\x05" "MARZO")},
      {14, QByteArray("\x04" "2024")},       {19, QByteArray("\x0A" "15/03/2024")},
      {30, QByteArray("\x02" "09")},         {33, QByteArray("\x02" "30")},
      {36, QByteArray("\x05" "09:30")},      {42, QByteArray("\x01" "2")},
      {46, QByteArray("\x0C" "Bianchi Anna")}, {97, QByteArray("\x10" "BNCNNA80A41H501U")},
      {165, QByteArray("\x18" "anna.bianchi@example.com")}, {541, QByteArray("\x13" "Visita cardiologica")},
      {1094, QByteArray("\x05" "80,00")},    {1110, QByteArray("\x0B" "Dott. Rossi")},
      {1161, QByteArray("\x11" "Portare gli esami")}, {1412, QByteArray("\x02\x53\xEC", 3)},
      {1415, QByteArray("\x02\x4E\x6F", 3)},
  };
  // Each counted field is compared with its length byte, so a wrong length or a shifted offset
  // both fail here.
  for (const auto& f : fields) EXPECT_EQ(countedAt(bytes, f.offset), f.stored) << "at " << f.offset;

  // Saved again: the same record, overwritten.
  modal.clear();
  set("txtNote", "Digiuno");
  w->chkEffettuata->setChecked(true);
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal),
            QStringList{box("informazione", "Le modifiche apportate alla scheda corrente sono state salvate in archivio.")});
  // The second save overwrites record 1 in place: the box changes to the update text, the position
  // stays "1", and the file stays 1418 bytes.
  EXPECT_EQ(position(), QStringLiteral("1"));
  bytes = folder.read(QStringLiteral("2024.sca"));
  ASSERT_EQ(bytes.size(), 1418);
  EXPECT_EQ(countedAt(bytes, 1161), QByteArray("\x07" "Digiuno"));
  // Once ticked, Effettuata is stored with the same three bytes that DaConfermare got in the first
  // save.
  EXPECT_EQ(countedAt(bytes, 1415), QByteArray("\x02\x53\xEC", 3));

  // New, then a second appointment on the same day and time: appended after the first.
  click("cmdNuovo");
  // Nuovo empties the position, so the next save appends instead of updating record 1.
  EXPECT_EQ(position(), QString());
  fillCard();
  set("txtConducente", "Verdi Luca");
  click("cmdSalva");
  EXPECT_EQ(position(), QStringLiteral("2"));
  // Two records, even though the date and time are the same: the book allows any number of
  // appointments at one slot.
  EXPECT_EQ(folder.read(QStringLiteral("2024.sca")).size(), 2 * 1418);
  EXPECT_EQ(fieldOf(stored(1), "Conducente"), QStringLiteral("Verdi Luca"));
  EXPECT_EQ(fieldOf(stored(0), "Conducente"), QStringLiteral("Bianchi Anna"));
}

// ---- browsing ------------------------------------------------------------------------------------

TEST_F(Book, BrowsingASmallArchive) {
  // Three records, told apart by the patient names Primo, Secondo and Terzo.
  store(QStringLiteral("2024"), {appointment("11", "Marzo", "11/03/2024", "1", "Primo"),
                                 appointment("12", "Marzo", "12/03/2024", "2", "Secondo"),
                                 appointment("13", "Marzo", "13/03/2024", "3", "Terzo")});
  openYear();
  // start is the position label before the click, where "" means an unsaved card. The cases show
  // that Indietro and Avanti stop at the ends and leave the typed text, while Primo, Ultimo, and
  // Indietro or Avanti from an unsaved card always load a record.
  const struct {
    const char* start;
    const char* button;
    const char* shown;  // the patient afterwards; "digitato" when the typed text stayed
    const char* after;
  } cases[] = {
      {"", "cmdAvanti", "Primo", "1"},     {"", "cmdIndietro", "Primo", "1"},  {"1", "cmdIndietro", "digitato", "1"},
      {"2", "cmdIndietro", "Primo", "1"},  {"2", "cmdAvanti", "Terzo", "3"},   {"3", "cmdAvanti", "digitato", "3"},
      {"3", "cmdPrimo", "Primo", "1"},     {"1", "cmdPrimo", "Primo", "1"},    {"", "cmdUltimo", "Terzo", "3"},
      {"3", "cmdUltimo", "Terzo", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.button);
    // runBrowse sets the start position and typed text before the click. Per the shown field's
    // comment, "digitato" means the card was not reloaded.
    const testing_support::BrowseRun run = testing_support::runBrowse(
        *w, edit("txtConducente"), QString::fromLatin1(c.start), [&] { click(c.button); });
    EXPECT_EQ(run.shown, QString::fromLatin1(c.shown));
    EXPECT_EQ(run.position, QString::fromLatin1(c.after));
  }
  EXPECT_TRUE(modal.asked().empty());
}

TEST_F(Book, AStoredAppointmentFillsTheCardAsStoredTrimmed) {
  // The month is stored in lower case and the name padded with spaces. The card shows the month as
  // stored but the name trimmed.
  NamedFields first = appointment("07", "marzo", "07/03/2024", "10", " Bianchi Anna ");
  first.push_back({QStringLiteral("Costo"), QStringLiteral("1234,50")});
  first.push_back({QStringLiteral("Veicolo"), QStringLiteral("anna@example.com")});
  first.push_back({QStringLiteral("DaConfermare"), QStringLiteral("Sì")});
  first.push_back({QStringLiteral("Effettuata"), QStringLiteral("Sì")});
  NamedFields second = appointment("08", "Aprile", "08/04/2024", "1", "Verdi Luca");
  // "sì" in lower case does not tick the box: the mark must match "Sì" exactly.
  second.push_back({QStringLiteral("DaConfermare"), QStringLiteral("sì")});
  second.push_back({QStringLiteral("Effettuata"), QString()});
  store(QStringLiteral("2024"), {first, second});
  openYear();

  // cmdPrimo loads record 1, from which the card takes day, month, time, notice, patient, address,
  // service, amount and both ticks.
  click("cmdPrimo");
  const testing_support::ControlText shown[] = {
      {"txtGiorno", "07"},       {"txtMese", "marzo"},      {"lblAnno", "2024"},
      {"lblData", "07/03/2024"}, {"txtOreApp", "10"},       {"txtMinutiApp", "00"},
      {"lblOra", "10:00"},       {"txtAvviso", "10"},       {"txtConducente", "Bianchi Anna"},
      {"txtVeicolo", "anna@example.com"}, {"txtManutenzione", "Controllo"}, {"txtCosto", "1234,50"},
      {"lblPosizione", "1"},
  };
  const auto [texts, expected] = testing_support::shownAndExpected(w, shown);
  EXPECT_EQ(texts, expected);
  EXPECT_TRUE(w->chkDaConfermare->isChecked());
  EXPECT_TRUE(w->chkEffettuata->isChecked());

  // Marks that are neither "Sì" nor "No" show unticked boxes, so the next save does not copy
  // the ticks of the card shown before.
  click("cmdAvanti");
  EXPECT_EQ(edit("txtConducente")->text(), QStringLiteral("Verdi Luca"));
  EXPECT_FALSE(w->chkDaConfermare->isChecked());
  EXPECT_FALSE(w->chkEffettuata->isChecked());
  EXPECT_TRUE(modal.asked().empty());
}

// Three archive states: absent, created empty by the first command, and replaced by a folder so
// that it cannot be opened.
TEST_F(Book, AnEmptyAMissingAndAnUnreadableArchive) {
  // A missing archive is created by the first command and found empty.
  openYear();
  click("cmdPrimo");
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kEmptyArchive)});
  EXPECT_TRUE(folder.exists(QStringLiteral("2024.sca")));
  EXPECT_TRUE(folder.read(QStringLiteral("2024.sca")).isEmpty());

  // From a stale position "2" on an empty archive, Avanti clears the position while the other
  // three keep it. In every case the typed text stays and the empty-archive box appears.
  const struct {
    const char* button;
    const char* after;  // from position "2"
  } cases[] = {{"cmdPrimo", "2"}, {"cmdIndietro", "2"}, {"cmdAvanti", ""}, {"cmdUltimo", "2"}};
  // Each button gets a fresh recorder and the same start, so the cases do not depend on one
  // another.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    modal.clear();
    const testing_support::BrowseRun run =
        testing_support::runBrowse(*w, edit("txtConducente"), QStringLiteral("2"), [&] { click(c.button); });
    EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kEmptyArchive)});
    EXPECT_EQ(run.shown, QStringLiteral("digitato"));
    EXPECT_EQ(run.position, QString::fromLatin1(c.after));
  }

  // An archive that cannot be opened: every command says so in the error box.
  QFile::remove(archive());
  QDir(folder.path()).mkdir(QStringLiteral("2024.sca"));
  for (const char* button : {"cmdPrimo", "cmdUltimo", "cmdSalva"}) {
    SCOPED_TRACE(button);
    modal.clear();
    fillCard();
    // With no position, cmdSalva would append, and the open failure leaves the position empty.
    w->lblPosizione->setText(QString());
    click(button);
    // The same error box for browsing and saving: each command opens the archive and stops on
    // failure.
    EXPECT_EQ(boxesShown(modal), QStringList{box("errore", kArchiveMessage)});
    EXPECT_EQ(position(), QString());
  }
}

// ---- duplicate -----------------------------------------------------------------------------------

TEST_F(Book, DuplicateKeepsAllButTheDateAndTimeAndTheNextSaveAppends) {
  // The middle record carries an address and both ticks, so the duplicate can be checked for
  // copying them.
  NamedFields second = appointment("12", "Marzo", "12/03/2024", "2", "Secondo");
  second.push_back({QStringLiteral("Veicolo"), QStringLiteral("secondo@example.com")});
  second.push_back({QStringLiteral("DaConfermare"), QStringLiteral("Sì")});
  second.push_back({QStringLiteral("Effettuata"), QStringLiteral("Sì")});
  store(QStringLiteral("2024"), {appointment("11", "Marzo", "11/03/2024", "1", "Primo"), second,
                                 appointment("13", "Marzo", "13/03/2024", "3", "Terzo")});
  openYear();

  // A card not stored yet has nothing to duplicate.
  fillCard();
  // The card has no position yet, so duplicating it is refused and the card is left as filled,
  // with day still 15.
  click("cmdDuplica");
  EXPECT_EQ(boxesShown(modal),
            QStringList{box("avviso", "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa "
                                      "è stata inserita in archivio.")});
  EXPECT_EQ(combo("txtGiorno")->currentText(), QStringLiteral("15"));

  modal.clear();
  click("cmdPrimo");
  click("cmdAvanti");
  // The month is changed on screen without a save. The duplicate then clears it anyway, showing
  // that it does not depend on what the date fields hold.
  combo("txtMese")->setCurrentIndex(2);
  click("cmdDuplica");
  EXPECT_EQ(boxesShown(modal),
            QStringList{box("informazione", "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                            "Al termine premere Salva per inserire la scheda in archivio.")});
  // The duplicate empties the day, month and position and sets hour and minutes to "00".
  // Everything else, the ticks included, stays from record 2.
  const testing_support::ControlText shown[] = {
      {"txtGiorno", ""},     {"txtMese", ""},         {"txtOreApp", "00"},     {"txtMinutiApp", "00"},
      {"lblPosizione", ""},  {"lblAnno", "2024"},     {"txtAvviso", "2"},      {"txtConducente", "Secondo"},
      {"txtVeicolo", "secondo@example.com"}, {"txtManutenzione", "Controllo"}, {"txtContatto", "Dott. Rossi"},
  };
  const auto [texts, expected] = testing_support::shownAndExpected(w, shown);
  EXPECT_EQ(texts, expected);
  // Index -1: no month is selected, not merely blank text.
  EXPECT_EQ(combo("txtMese")->currentIndex(), -1);
  EXPECT_TRUE(w->chkDaConfermare->isChecked());
  EXPECT_TRUE(w->chkEffettuata->isChecked());
  EXPECT_EQ(focused(), QStringLiteral("txtGiorno"));

  set("txtGiorno", "19");
  set("txtMese", "Marzo");
  set("txtOreApp", "11");
  modal.clear();
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", "La scheda corrente è stata salvata in archivio.")});
  // With no position, the duplicated card is appended as the fourth record, after the three stored
  // ones.
  EXPECT_EQ(position(), QStringLiteral("4"));
  EXPECT_EQ(fieldOf(stored(3), "Data"), QStringLiteral("19/03/2024"));
  EXPECT_EQ(fieldOf(stored(3), "Ora"), QStringLiteral("11:00"));
  EXPECT_EQ(fieldOf(stored(3), "Effettuata"), u8("Sì"));
  // Record 2, the source of the duplicate, keeps its own date on disk.
  EXPECT_EQ(fieldOf(stored(1), "Data"), QStringLiteral("12/03/2024"));

  // An archive that can no longer be opened: the stored card stays as it was.
  QFile::remove(archive());
  // The archive is made unopenable after the save, so the next duplicate must fail.
  QDir(folder.path()).mkdir(QStringLiteral("2024.sca"));
  modal.clear();
  // The duplicate opens the archive before clearing anything. On failure the card keeps position 4
  // and day 19.
  click("cmdDuplica");
  EXPECT_EQ(boxesShown(modal), QStringList{box("errore", kArchiveMessage)});
  EXPECT_EQ(position(), QStringLiteral("4"));
  EXPECT_EQ(combo("txtGiorno")->currentText(), QStringLiteral("19"));
}

// ---- the windows the book opens ------------------------------------------------------------------

TEST_F(Book, EachButtonOpensItsWindowWithTheTagItExpects) {
  // One imminent appointment, so that btnOK is enabled. A disabled btnOK would ignore the click
  // and open no window.
  store(QStringLiteral("2024"), {appointment("16", "Marzo", "16/03/2024", "1", "Bianchi Anna")});
  const struct {
    bool card;  // on the card panel
    const char* button;
    const char* window;
    const char* tag;  // its lblMemory; nullptr when it has none to read
  } cases[] = {
      {false, "btnOK", "TfrmExpImminenti", nullptr},
      {false, "btnGiorno", "TfrmExpGiornaliere", nullptr},
      {false, "btnMese", "TfrmExpMensili", nullptr},
      {true, "cmdEsporta", "TfrmExpScadenzario", nullptr},
      {true, "cmdDaConfermare", "TfrmDaConfermare", nullptr},
      {true, "cmdDaEffettuare", "TfrmConfermati", nullptr},
      {true, "cmdEffettuate", "TfrmNonConfermati", nullptr},
      {true, "cmdTrova", "TfrmTrovaScadenzario", "Scadenzario"},
      {true, "cmdImporta", "TfrmTrovaPazienti", "scadenzario"},
      {false, "imgGuida", "TfrmGuida", nullptr},
      {true, "cmdGuida", "TfrmGuida", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Card-panel buttons need a year opened; the start-panel buttons and imgGuida need only the
    // book.
    if (c.card)
      openYear();
    else
      openBook();
    modal.clear();
    QString tag = QStringLiteral("<none>");
    modal.onDialog([&tag](QDialog& d) {
      if (auto* memory = d.findChild<QLabel*>(QStringLiteral("lblMemory"))) tag = memory->text();
      return int(QDialog::Rejected);
    });
    click(c.button);
    EXPECT_EQ(modal.dialogsShown(), QStringList{QString::fromLatin1(c.window)});
    // The tag is checked only where a window reads one. The two finder windows expect
    // "Scadenzario" and "scadenzario", differing in case.
    if (c.tag) {
      EXPECT_EQ(tag, QString::fromLatin1(c.tag));
    }
    w->close();
  }
}

// The help opened from the start panel's picture fills the TfrmGuida title and text from the
// book's help texts.
TEST_F(Book, TheHelpWindowShowsTheBooksTitleAndElevenParagraphs) {
  openBook();
  QString title, text;
  modal.onDialog([&](QDialog& d) {
    auto& help = static_cast<TfrmGuida&>(d);
    title = help.lblTitolo->text();
    text = help.txtGuida->toPlainText();
    return int(QDialog::Rejected);
  });
  click("imgGuida");
  EXPECT_EQ(title, QStringLiteral("Applicazione Gestione Appuntamenti."));
  // Paragraphs are separated by one blank line, so eleven parts means exactly ten "\n\n"
  // separators.
  const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
  ASSERT_EQ(paragraphs.size(), 11) << text.toStdString();
  const char* openings[] = {
      "L'applicazione Gestione Appuntamenti consente di tenere sotto controllo scadenze e appuntamenti giornalieri, "
      "mensili o annuali e di essere avvertiti al sopraggiungere della data.",
      "Una volta entrati nella schermata per la gestione degli appuntamenti dell'anno, si può provvedere a compilare "
      "una nuova scheda facendo clic sull'icona Nuovo.",
      "Se si ha la necessità di inserire in archivio appuntamenti o scadenze che si ripeteranno nel corso dell'anno",
      "I dati anagrafici del paziente abbinato ad una scadenza o appuntamento",
      "Per ogni scadenza o appuntamento è possibile stabilire con quanti giorni di anticipo si desidera essere "
      "avvisati.",
      "La casella Appuntamento da confermare va spuntata",
      "E' buona norma aggiornare lo scadenzario degli appuntamenti ogni volta che viene effettuata una prestazione "
      "medica",
      "E' possibile salvare un numero illimitato di scadenze o appuntamenti per ciascun giorno.",
      "Nello scadenzario è disponibile una funzione di ricerca avanzata",
      "Il pulsante Esporta archivio consente di esportare tutte le scadenze e gli appuntamenti in archivio in un "
      "foglio di lavoro di Microsoft Excel",
      "La funzione Trova consente di recuperare un referto medico in archivio anche usando più filtri di ricerca "
      "contemporaneamente.",
  };
  // Only each paragraph's opening words are pinned, so the rest of each text can change without
  // breaking the test.
  for (int i = 0; i < 11; ++i) EXPECT_TRUE(paragraphs[i].startsWith(u8(openings[i]))) << i + 1;
}

// One stored patient. The trailing space in the surname shows that the picker trims it before
// joining surname and name.
TEST_F(Book, ThePatientPickerFillsTheNinePatientFieldsAndNothingElse) {
  testing_support::storeRecords(patients::patientArchivePath(), patients::patientLayout(),
                                {{{QStringLiteral("Cognome"), QStringLiteral("Bianchi ")},
                                  {QStringLiteral("Nome"), QStringLiteral("Anna")},
                                  {QStringLiteral("CodFisc"), QStringLiteral("BNCNNA80A41H501U")},
                                  {QStringLiteral("Recapito"), QStringLiteral("Cellulare")},
                                  {QStringLiteral("Email"), QStringLiteral("anna@example.com")},
                                  {QStringLiteral("TelCasa"), QStringLiteral("051 111")},
                                  {QStringLiteral("TelUff"), QStringLiteral("051 222")},
                                  {QStringLiteral("TelCel"), QStringLiteral("333 333")},
                                  {QStringLiteral("Fax"), QStringLiteral("051 444")},
                                  {QStringLiteral("Pagamento"), QStringLiteral("Bonifico")},
                                  {QStringLiteral("Note"), QStringLiteral("non nel promemoria")}}});
  // Notes and position are set beforehand to show that the picker leaves them alone.
  openYear();
  set("txtNote", "Nota della scheda");
  // A position of "3" must survive the import, so an imported card still updates that record.
  w->lblPosizione->setText(QStringLiteral("3"));
  // The handler runs the search and double-clicks the first row, which picks the patient. It
  // returns the dialog's own result, so the book sees it accepted.
  modal.onDialog([](QDialog& d) {
    auto& search = static_cast<TfrmTrovaPazienti&>(d);
    search.btnCercaClick();
    search.lstRecordsDblClick(0);
    return d.result();
  });
  click("cmdImporta");
  // Patient fields map onto the card's fields as shown: address to txtVeicolo, the three phones
  // and fax to txtMarca, txtModello, txtColore and txtAlimentazione, and payment to txtTarga. The
  // patient's own note is not copied.
  const testing_support::ControlText shown[] = {
      {"txtConducente", "Bianchi Anna"}, {"txtCodFisc", "BNCNNA80A41H501U"}, {"txtRecapito", "Cellulare"},
      {"txtVeicolo", "anna@example.com"}, {"txtMarca", "051 111"},       {"txtModello", "051 222"},
      {"txtColore", "333 333"},          {"txtAlimentazione", "051 444"}, {"txtTarga", "Bonifico"},
      {"txtNote", "Nota della scheda"},  {"lblPosizione", "3"},
  };
  const auto [texts, expected] = testing_support::shownAndExpected(w, shown);
  EXPECT_EQ(texts, expected);
}

TEST_F(Book, TheTaxCodeButtonSendsDigitsToTheVatNumberCheck) {
  openYear();
  // After trimming, an entry of digits only goes to TfrmPartitaIva whatever its length (seven
  // digits as well as eleven). Anything else, empty included, goes to TfrmCodFisc.
  const struct {
    const char* text;
    const char* dialog;
    const char* entry;
  } cases[] = {
      {"12345678901", "TfrmPartitaIva", "12345678901"},
      {"bncnna80a41h501u", "TfrmCodFisc", "bncnna80a41h501u"},
      {" RSSMRA80 ", "TfrmCodFisc", "RSSMRA80"},
      {" 0123456 ", "TfrmPartitaIva", "0123456"},
      {"", "TfrmCodFisc", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // runCheckButton types the text into txtCodFisc, clicks the button and records the dialog
    // shown, what it received, and the field's text before and after.
    const testing_support::CheckButtonRun run =
        testing_support::runCheckButton(modal, *w, edit("txtCodFisc"), QString::fromLatin1(c.text), [&] { click("btnCodFisc"); });
    EXPECT_EQ(run.dialogsShown, QStringList{QString::fromLatin1(c.dialog)});
    EXPECT_EQ(run.entry, QString::fromLatin1(c.entry));
    // The check dialog leaves the card's field as it was.
    EXPECT_EQ(run.before, run.after);
  }
}

// ---- the e-mail reminder -------------------------------------------------------------------------

struct Mail {
  // The decoded parts of a mailto link; items counts its query items.
  QString address, subject, body;
  int items = 0;
};

// The link handed to the system, read back as an e-mail program reads i
Mail readBack(const QString& link) {
  // Parsing in strict mode makes an illegal character in the link fail isValid instead of being
  // silently repaired.
  const QUrl url(link, QUrl::StrictMode);
  EXPECT_TRUE(url.isValid()) << link.toStdString();
  EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
  const QUrlQuery query(url);
  return {url.path(QUrl::FullyDecoded), query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
          query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), int(query.queryItems().size())};
}

// The second case packs "?", "&", "=", "#", "%", "+" and "@" into every part. They must all come
// back unchanged, and they must not add query items.
TEST(MailtoLink, TheAddressSubjectAndBodyReadBackWhateverTheyHold) {
  const struct {
    const char* address;
    const char* subject;
    const char* body;
  } cases[] = {
      {"anna.bianchi@example.com", "Promemoria appuntamento studio medico", "Alle ore 09:30."},
      {"anna bianchi?subject=Altro&body=x@example.com", "Oggetto & altro?", "Testo #1 con 100% & body=due + tre"},
      {"luca@example.com", "Caffè, perché no", "L'appuntamento è il 15/03; \"ciao\"\n<fine>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    const QString link = platform::mailtoLink(u8(c.address), u8(c.subject), u8(c.body));
    EXPECT_TRUE(link.startsWith(QStringLiteral("mailto:")));
    // Only printable ASCII with no spaces is allowed, so every other character in the link must be
    // percent-encoded.
    for (QChar ch : link) EXPECT_TRUE(ch.unicode() > 0x20 && ch.unicode() < 0x7F) << link.toStdString();
    const Mail mail = readBack(link);
    EXPECT_EQ(mail.address, u8(c.address));
    EXPECT_EQ(mail.subject, u8(c.subject));
    EXPECT_EQ(mail.body, u8(c.body));
    // Exactly two items, subject and body: text inside the address or body that looks like "body="
    // or "subject=" did not become another item.
    EXPECT_EQ(mail.items, 2);
  }
}

TEST_F(Book, TheReminderWantsAnAddressAndAPatientThenHandsOverTheMessage) {
  openYear();
  // No address and no patient. The address is checked first, so this click warns about the
  // address.
  click("cmdEmail");
  set("txtVeicolo", "anna@example.com");
  click("cmdEmail");
  // Two warnings, one per click: the address first, then, once an address is set, the patient.
  EXPECT_EQ(boxesShown(modal),
            (QStringList{box("avviso", "Attenzione: per inviare il messaggio di promemoria dell'appuntamento al paziente è "
                                       "necessario indicare l'indirizzo di posta elettronica."),
                         box("avviso", "Attenzione: per inviare il messaggio di promemoria dell'appuntamento è necessario "
                                       "indicare il nome del paziente.")}));
  // The focus goes to the field the last warning named, and no link was handed to the system.
  EXPECT_EQ(focused(), QStringLiteral("txtConducente"));
  EXPECT_TRUE(modal.opened().isEmpty());

  // The date and time as they stand, checked or not: with no day and month, blanks.
  set("txtConducente", "Bianchi Anna");
  set("txtVeicolo", "  anna bianchi?cc=x&y@example.com ");
  // This send runs with no day or month, taking the date and time as they stand without the save's
  // checks.
  click("cmdEmail");
  set("txtGiorno", "15");
  set("txtMese", "Marzo");
  set("txtOreApp", "09");
  set("txtMinutiApp", "30");
  click("cmdEmail");
  // Both sends produced a link: the one without a date and the one with it.
  ASSERT_EQ(modal.opened().size(), 2);
  const QString closing = u8(". Nel caso in cui fosse impossibilitato a presentarsi, è tenuto a comunicare disdetta in "
                             "tempo utile. Con l'occasione, porgiamo distinti saluti.");
  const QString opening =
      u8("Gentile Paziente, con la presente le ricordiamo l'appuntamento con il nostro studio medico in data ");
  // With the day and month empty, "  2024" is the empty day, a space, the empty month, a space and
  // the year.
  const QString bodies[] = {opening + QStringLiteral("  2024 alle ore 00:00") + closing,
                            opening + QStringLiteral("15 Marzo 2024 alle ore 09:30") + closing};
  for (int i = 0; i < 2; ++i) {
    const Mail mail = readBack(modal.opened()[i]);
    // The address comes back trimmed of its outer spaces but with its "?", "=" and "&" intact.
    EXPECT_EQ(mail.address, QStringLiteral("anna bianchi?cc=x&y@example.com"));
    EXPECT_EQ(mail.subject, QStringLiteral("Promemoria appuntamento studio medico"));
    EXPECT_EQ(mail.body, bodies[i]);
    EXPECT_EQ(mail.items, 2);
  }
}

// ---- the card print ------------------------------------------------------------------------------

TEST_F(Book, TheCardPrintsWhatIsOnTheCardOnItsPage) {
  // The card is printed without being saved, so the year's archive stays empty.
  openYear();
  fillCard();
  set("txtRecapito", "Cellulare");
  set("txtTarga", "Bonifico");
  set("txtCosto", " 80,00 ");
  // The amount was typed as " 80,00 " and prints trimmed as "80,00".
  click("cmdStampa");
  // One print request, whose caption is "Scheda informativa".
  ASSERT_EQ(modal.asked().size(), 1);
  EXPECT_EQ(modal.asked()[0].what + QLatin1Char(':') + modal.asked()[0].text, QStringLiteral("print:Scheda informativa"));
  ASSERT_TRUE(modal.lastDocument());
  const platform::ReportDocument& document = *modal.lastDocument();
  // The whole card fits on a single page.
  ASSERT_EQ(document.pages.size(), 1u);
  // Rows with a value show the caption then the value. An empty field contributes only its
  // caption, as with the phones and the two detail rows.
  QStringList expected = {
      QStringLiteral("SCHEDA APPUNTAMENTO"),
      u8("Data appuntamento:"),          QStringLiteral("15 Marzo 2024"),
      u8("Ora appuntamento:"),           QStringLiteral("09:30"),
      u8("Giorni preavviso:"),           QStringLiteral("2"),
      u8("Cognome e nome paziente:"),    QStringLiteral("Bianchi Anna"),
      u8("Codice fiscale:"),             QStringLiteral("BNCNNA80A41H501U"),
      u8("Recapito preferenziale:"),     QStringLiteral("Cellulare"),
      u8("E-mail:"),                     QStringLiteral("anna.bianchi@example.com"),
      u8("Tel. casa:"),                  u8("Tel. ufficio:"),
      u8("Tel. cellulare:"),             u8("Fax:"),
      u8("Modalità di pagamento:"),      QStringLiteral("Bonifico"),
      u8("Tipologia prestazione:"),      QStringLiteral("Visita cardiologica"),
      u8("Dettagli intervento:"),        u8("Prodotti utilizzati:"),
      u8("Importo totale:"),             QStringLiteral("80,00"),
      u8("Medico esecutore:"),           QStringLiteral("Dott. Rossi"),
      u8("Note:"),                       QStringLiteral("Portare gli esami"),
      u8("Appuntamento da confermare:"), u8("Sì"),
      u8("Prestazione effettuata:"),     QStringLiteral("No"),
      // Rows 21 to 24: one blank as the caption and one as the value.
      QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
      QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
      QStringLiteral("Stampa eseguita in data 15/03/2024 alle ore 09:05:42"),
  };
  // The document's text lists the page's text items one per line, in layout order.
  EXPECT_EQ(document.text().split(QLatin1Char('\n')), expected);
  // The logo box is left empty: the page holds no picture.
  for (const auto& shape : document.pages[0].shapes) EXPECT_NE(shape.kind, platform::LaidOutShape::Kind::Picture);

  // No printer: the user is told, and nothing else happens.
  modal.clear();
  // With no printer, the click shows only the no-printer message.
  modal.setPrinterAvailable(false);
  click("cmdStampa");
  EXPECT_EQ(boxesShown(modal), QStringList{QStringLiteral("messaggio: ") + platform::kNoPrinterMessage});
  // Printing never writes to the archive.
  EXPECT_EQ(folder.read(QStringLiteral("2024.sca")), QByteArray());  // no record stored
}

TEST_F(Book, AnEmptyCardPrintsTheYearAfterTwoBlanksTheZeroTimeAndAmountAndTwoNoes) {
  openYear();
  click("cmdStampa");
  ASSERT_TRUE(modal.lastDocument());
  // On an empty card, only the date, time, amount and the two marks have a value. The date is "
  // 2024", the time "00:00", the amount "0,00" and each mark "No".
  const QStringList expected = {
      QStringLiteral("SCHEDA APPUNTAMENTO"),
      u8("Data appuntamento:"),          QStringLiteral("  2024"),
      u8("Ora appuntamento:"),           QStringLiteral("00:00"),
      u8("Giorni preavviso:"),           u8("Cognome e nome paziente:"),
      u8("Codice fiscale:"),             u8("Recapito preferenziale:"),
      u8("E-mail:"),                     u8("Tel. casa:"),
      u8("Tel. ufficio:"),               u8("Tel. cellulare:"),
      u8("Fax:"),                        u8("Modalità di pagamento:"),
      u8("Tipologia prestazione:"),      u8("Dettagli intervento:"),
      u8("Prodotti utilizzati:"),        u8("Importo totale:"),
      QStringLiteral("0,00"),            u8("Medico esecutore:"),
      u8("Note:"),                       u8("Appuntamento da confermare:"),
      QStringLiteral("No"),              u8("Prestazione effettuata:"),
      QStringLiteral("No"),
      QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
      QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
      QStringLiteral("Stampa eseguita in data 15/03/2024 alle ore 09:05:42"),
  };
  EXPECT_EQ(modal.lastDocument()->text().split(QLatin1Char('\n')), expected);
}

// ---- status hints --------------------------------------------------------------------------------

TEST_F(Book, TheCardsButtonsAndMarksWriteTheirHints) {
  // The hints are read straight from the status hint helper, with no hovering.
  openYear();
  // Container, position label and the two date/time groups have an empty hint, so moving over them
  // clears the status text.
  const struct {
    const char* control;
    const char* hint;
  } hints[] = {
      {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
      {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
      {"cmdImporta", "Importa i dati dall'Archivio Pazienti."},
      {"cmdSalva", "Salva la scheda corrente in archivio."},
      {"cmdTrova", "Trova una scheda in archivio."},
      {"cmdStampa", "Stampa la scheda corrente."},
      {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
      {"cmdDaConfermare", "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
      {"cmdDaEffettuare", "Visualizza il riepilogo delle prestazioni da effettuare, sia scadute che non."},
      {"cmdEffettuate", "Visualizza il riepilogo storico delle prestazioni effettuate."},
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
      {"cmdPrimo", "Visualizza la prima scheda in archivio."},
      {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
      {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
      {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
      {"cmdEmail", "Invia al paziente una e-mail di promemoria appuntamento."},
      {"btnCodFisc", "Controlla il codice fiscale."},
      {"chkDaConfermare", "Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."},
      {"chkEffettuata", "Spunta questa casella per annotare che la prestazione è stata effettuata."},
      {"panContainer", ""},
      {"lblPosizione", ""},
      {"grpData", ""},
      {"grpOra", ""},
  };
  for (const auto& h : hints) {
    QWidget* control = w->findChild<QWidget*>(QString::fromLatin1(h.control));
    ASSERT_TRUE(control) << h.control;
    // hintOf returns the text the book registered for that widget, compared after the same UTF-8
    // reading used for the expected messages.
    EXPECT_EQ(w->statusHint()->hintOf(control), u8(h.hint)) << h.control;
  }
}

}  // namespace
