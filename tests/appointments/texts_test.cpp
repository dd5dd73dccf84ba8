// The words of the appointment book as the user must read them, written out here and checked
// on the real windows: the book's captions, start panel, card, status hints and messages, and
// what its satellites show and write (the lists, the search, the dated grids, the export and
// the card print).
#include <QAbstractItemView>
#include <QDialog>
#include <QTableView>
#include <functional>

#include "common/programfolder.h"
#include "tests/appointments/bookfixture.h"
#include "tests/support/listwindowtexts.h"

namespace {

using platform::Answer;
using testing_support::appointment;
using testing_support::box;
using testing_support::boxesShown;
using testing_support::ControlText;
using testing_support::ExportWindowShown;
using testing_support::ListWindowShown;
using testing_support::NamedFields;
using testing_support::shownAndExpected;
using testing_support::pressIn;
using testing_support::showExportWindow;
using testing_support::showListWindow;
using testing_support::shownText;
using testing_support::u8;

// Pads the text with blanks to exactly `width` characters and cuts anything longer, since the
// third argument truncates. For example, column("10:00", 5) gives "10:00" unchanged, and
// column("", 14) gives fourteen blanks.
QString column(const char* utf8, int width) { return u8(utf8).leftJustified(width, QLatin1Char(' '), true); }

// Adds three helpers to the book fixture: reading a control's hint, scripting the next modal
// window, and storing two appointments that are imminent on the fixture's fixed day of 15 March
// 2024.
class BookTexts : public testing_support::BookTest {
protected:
  // Reads the hint through the shared support helper, always on the book window `w`.
  QString hintOf(const char* control) {
    return testing_support::hintOf(w, control);
  }
  // Runs `script` on the next modal window while it is shown.
  void onNextDialog(const std::function<void(QDialog&)>& script) {
    // The callback runs the script while the dialog is shown, then hands back whatever result the
    // script left on the dialog.
    modal.onDialog([script](QDialog& d) {
      script(d);
      return d.result();
    });
  }
  // Two appointments of 15 March 2024, imminent today: one to confirm and to perform, one
  // performed.
  void storeTwo() {
    // Both cards fall on 15/03/2024 with two days of notice, so both are imminent on the fixed
    // today. This one is stored first, at index 0, which is why the search expects its line first.
    NamedFields toConfirm = appointment("15", "Marzo", "15/03/2024", "2", "Bianchi Anna");
    // The phone and the notes are filled only here, so kToConfirmLine carries them and
    // kPerformedLine leaves them blank.
    toConfirm.push_back({QStringLiteral("Recapito"), QStringLiteral("0541 1")});
    toConfirm.push_back({QStringLiteral("Note"), QStringLiteral("a digiuno")});
    toConfirm.push_back({QStringLiteral("DaConfermare"), u8("Sì")});
    NamedFields performed = appointment("15", "Marzo", "15/03/2024", "2", "Verdi Carlo");
    performed.push_back({QStringLiteral("Effettuata"), u8("Sì")});
    store(QStringLiteral("2024"), {toConfirm, performed});
  }
};

// The line each list is expected to show for the card to confirm. Patient and service are padded
// to 30, date to 10, time to 5 and phone to 14, and the notes close the line unpadded. For
// example, "0541 1" has six characters and gains eight blanks.
const QString kToConfirmLine = column("Bianchi Anna", 30) + QStringLiteral("  Data: ") + column("15/03/2024", 10) +
                               QStringLiteral("  Ora: ") + column("10:00", 5) + QStringLiteral("  ") +
                               column("Controllo", 30) + QStringLiteral("  Tel. ") + column("0541 1", 14) +
                               QStringLiteral("  Note: ") + QStringLiteral("a digiuno");
// The performed card has no phone and no notes, so the phone column is fourteen blanks and the
// line ends right after "  Note: ".
const QString kPerformedLine = column("Verdi Carlo", 30) + QStringLiteral("  Data: ") + column("15/03/2024", 10) +
                               QStringLiteral("  Ora: ") + column("10:00", 5) + QStringLiteral("  ") +
                               column("Controllo", 30) + QStringLiteral("  Tel. ") + column("", 14) +
                               QStringLiteral("  Note: ");

// ---- the book ---------------------------------------------------------------------------------

TEST_F(BookTexts, TheStartPanelTheYearAndTheCardShowTheirWords) {
  // Only the start panel is shown here: no year has been opened yet.
  openBook();
  // The entry with no control name stands for the window itself. Its text is the same caption
  // checked again after the window closes.
  const std::vector<ControlText> start = {
      {"", " Velkaro 3.0 - Gestione Appuntamenti"},
      {"lblInfo05", "Accedi all'archivio annuale per inserire o modificare le scadenze."},
      {"lblApri", "Indicare l'anno solare e premere Apri."},
      {"btnApri", "Apri"},
      {"lblInfo06", "Visualizza le scadenze imminenti."},
      {"lblOK", "Premere OK per ottenere l'elenco delle scadenze."},
      {"btnOK", "OK"},
  };
  // The pair holds the shown texts and the expected ones as two lists. Comparing them whole
  // reports every mismatch in one failure.
  auto seen = shownAndExpected(w, start);
  EXPECT_EQ(seen.first, seen.second);

  // A two-digit year is refused with a warning box, and the start panel is kept.
  w->txtAnno->setText(QStringLiteral("24"));
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  EXPECT_EQ(boxesShown(modal),
            QStringList{box("avviso", "Attenzione: indicare l'anno solare utilizzando quattro cifre.")});

  // With four digits the year opens, and the caption gains the year, as the card list below
  // expects.
  w->txtAnno->setText(QStringLiteral("2024"));
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  const std::vector<ControlText> card = {
      {"", " Velkaro 3.0 - Gestione appuntamenti anno 2024"},
      {"panInfo", "Pronto per archiviare una nuova scheda..."},
      {"lblAnno", "2024"},
      {"chkDaConfermare", "Appuntamento da confermare"},
      {"chkEffettuata", "Prestazione effettuata"},
      {"txtOreApp", "00"},
      {"txtMinutiApp", "00"},
      {"txtCosto", "0,00"},
  };
  seen = shownAndExpected(w, card);
  EXPECT_EQ(seen.first, seen.second);
  // A caption may be drawn by a label or be a group box's title, so each one is looked for in both
  // places.
  const char* const captions[] = {" Data appuntamento: ", " Ora appuntamento: ", "Avvisa n.",
                                  "giorni prima della scadenza."};
  // The missing captions are gathered so that one failure names all of them.
  QStringList missing;
  for (const char* caption : captions) {
    bool found = testing_support::hasLabel(w, u8(caption));
    for (QGroupBox* g : w->findChildren<QGroupBox*>()) found = found || g->title() == u8(caption);
    if (!found) missing << u8(caption);
  }
  EXPECT_EQ(missing, QStringList{});

  // Closing the book puts back the start caption, which is the one the next opening shows.
  w->close();
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velkaro 3.0 - Gestione Appuntamenti"));
}

TEST_F(BookTexts, EachButtonAndMarkOfTheCardWritesItsHint) {
  openYear();
  const std::vector<ControlText> hints = {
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
  };
  // Each line pairs the control's name with its text, so a wrong hint shows which control wrote
  // it.
  QStringList shown, expected;
  for (const ControlText& h : hints) {
    shown << QString::fromLatin1(h.control) + QStringLiteral(" = ") + hintOf(h.control);
    expected << QString::fromLatin1(h.control) + QStringLiteral(" = ") + u8(h.text);
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(BookTexts, TheCardSaysWhatHappenedToTheAppointment) {
  openYear();
  QStringList shown, expected;
  // Each step clears the recorded boxes first, so it records only the boxes its own action raised.
  // Several boxes in one step are joined with " | " on a single line.
  auto step = [&](const char* what, const std::function<void()>& act, const QString& expectedBox) {
    modal.clear();
    act();
    shown << QString::fromLatin1(what) + QStringLiteral(" -> ") + boxesShown(modal).join(QStringLiteral(" | "));
    expected << QString::fromLatin1(what) + QStringLiteral(" -> ") + expectedBox;
  };
  auto save = [&] { click("cmdSalva"); };
  // The fixture's program folder starts with no 2024 records, so moving to the first card finds
  // none.
  step("first, empty archive", [&] { click("cmdPrimo"); },
       box("informazione", "L'archivio non contiene nessuna scheda."));
  // A card that has never been saved cannot be duplicated.
  step("duplicate, new card", [&] { click("cmdDuplica"); },
       box("avviso", "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita "
                     "in archivio."));
  // Each check in its order: the control set to what it refuses, the ones before it accepted.
  const struct {
    const char* control;
    // The refused value is put in place just before the save, which must stop with this control's
    // message.
    const char* refused;
    // The accepted value stays in place, so the save gets past this check and reaches the next
    // row's. The last row's 29 is accepted because 2024 is a leap year.
    const char* accepted;
    const char* kind;
    // The month check comes after every field is filled. The date check then needs Febbraio from
    // that row with day 31, giving 31/02/2024.
    const char* message;
  } checks[] = {
      {"txtGiorno", "", "1", "avviso", "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza."},
      {"txtGiorno", "1", "31", "avviso",
       "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza usando due cifre."},
      {"txtMese", "", "Febbraio", "avviso",
       "Attenzione: per salvare la scheda è necessario indicare il mese della scadenza."},
      {"txtOreApp", "", "09", "avviso",
       "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento."},
      {"txtMinutiApp", "", "30", "avviso",
       "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento."},
      {"txtOreApp", "9", "09", "avviso",
       "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento usando due cifre."},
      {"txtMinutiApp", "3", "30", "avviso",
       "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento usando due "
       "cifre."},
      {"txtAvviso", "", "2", "avviso", "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso."},
      {"txtConducente", "", "Bianchi Anna", "avviso",
       "Attenzione: per salvare la scheda è necessario indicare il nome del paziente."},
      {"txtManutenzione", "", "Controllo", "avviso",
       "Attenzione: per salvare la scheda è necessario indicare la tipologia di prestazione da effettuare."},
      {"txtContatto", "", "Dott. Rossi", "avviso",
       "Attenzione: per salvare la scheda è necessario indicare il nome del medico esecutore."},
      {"txtMese", "Febbraioo", "Febbraio", "avviso",
       "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è necessario indicare "
       "una data valida."},
      {"txtGiorno", "31", "29", "messaggio",
       "Attenzione: la data 31/02/2024 non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
       "valida."},
  };
  // The rows depend on one another: each row's accepted value is what lets the following rows'
  // saves get that far.
  for (const auto& c : checks) {
    // Typing in the notes (each warning takes the focus to its field): the save commits the
    // field being typed in, not the one under test.
    edit("txtNote")->setFocus(Qt::OtherFocusReason);
    set(c.control, c.refused);
    // The save is expected to raise exactly this row's message as its only box.
    step(c.control, save, box(c.kind, c.message));
    set(c.control, c.accepted);
  }
  // By now the card reads 29 Febbraio 2024 at 09:30, with notice, patient, service and doctor
  // filled, so the first save stores it.
  step("save, new card", save, box("informazione", "La scheda corrente è stata salvata in archivio."));
  // Saving the same card again takes the branch for a card already stored.
  step("save, stored card", save,
       box("informazione", "Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
  // Once the card is stored, duplicating it is allowed and only informs the user.
  step("duplicate, stored card", [&] { click("cmdDuplica"); },
       box("informazione", "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine "
                           "premere Salva per inserire la scheda in archivio."));
  // txtVeicolo, the field that takes the e-mail, is still empty, so the address is checked first.
  step("reminder, no address", [&] { click("cmdEmail"); },
       box("avviso", "Attenzione: per inviare il messaggio di promemoria dell'appuntamento al paziente è necessario "
                     "indicare l'indirizzo di posta elettronica."));
  set("txtVeicolo", "anna@example.com");
  set("txtConducente", "");
  // With the address filled and the patient emptied, the next check in order refuses the reminder.
  step("reminder, no patient", [&] { click("cmdEmail"); },
       box("avviso", "Attenzione: per inviare il messaggio di promemoria dell'appuntamento è necessario indicare il "
                     "nome del paziente."));
  // Every step is compared at once, so one failure lists all the messages that differ.
  EXPECT_EQ(shown, expected);
}

TEST_F(BookTexts, TheCardPrintsItsTitleAndCaptions) {
  openYear();
  // fillCard gives a card the save accepts, and its values appear in the printed captions below.
  fillCard();
  click("cmdStampa");
  ASSERT_TRUE(modal.lastDocument());
  // Line breaks become blanks, so each expected phrase can be found anywhere in the printed text.
  const QString printed = modal.lastDocument()->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
  // The last phrase stops before the time, so only the date part of the print stamp is checked.
  const char* const words[] = {
      "SCHEDA APPUNTAMENTO", "Data appuntamento: 15 Marzo 2024", "Ora appuntamento: 09:30", "Giorni preavviso: 2",
      "Cognome e nome paziente: Bianchi Anna", "Codice fiscale:", "Recapito preferenziale:", "E-mail:", "Tel. casa:",
      "Tel. ufficio:", "Tel. cellulare:", "Fax:", "Modalità di pagamento:", "Tipologia prestazione:",
      "Dettagli intervento:", "Prodotti utilizzati:", "Importo totale: 80,00", "Medico esecutore: Dott. Rossi",
      "Note:", "Appuntamento da confermare: Sì", "Prestazione effettuata: No",
      "Stampa eseguita in data 15/03/2024 alle ore "};
  QStringList missing;
  for (const char* word : words)
    if (!printed.contains(u8(word))) missing << u8(word);
  EXPECT_EQ(missing, QStringList{}) << printed.toStdString();
}

// ---- the lists and the search -------------------------------------------------------------------

const std::vector<ControlText>& kListPage = testing_support::kListPageTexts;

TEST_F(BookTexts, EachListAndTheSearchShowTheirWordsTheirLinesAndPrintTheirTitles) {
  // Both cards are stored before any list opens, so each list has lines to show.
  storeTwo();
  const struct {
    const char* button;
    const char* window;
    const char* caption;
    // Only the search has a criteria page to fill and a count line, and that page is checked only
    // when this flag is set.
    bool search;
    // Each list is expected to hold different cards. Those to confirm and those to perform hold
    // only Bianchi Anna, the performed ones hold only Verdi Carlo, and the search finds both in
    // stored order.
    QStringList lines;
    const char* printTitle;
  } lists[] = {
      {"cmdDaConfermare", "TfrmDaConfermare", " Riepilogo appuntamenti da confermare", false, {kToConfirmLine},
       "Riepilogo appuntamenti da confermare"},
      {"cmdDaEffettuare", "TfrmConfermati", " Riepilogo prestazioni da effettuare", false, {kToConfirmLine},
       "Riepilogo prestazioni da effettuare"},
      {"cmdEffettuate", "TfrmNonConfermati", " Riepilogo prestazioni effettuate", false, {kPerformedLine},
       "Riepilogo prestazioni effettuate"},
      {"cmdTrova", "TfrmTrovaScadenzario", " Trova appuntamenti in archivio", true, {kToConfirmLine, kPerformedLine},
       "Riepilogo appuntamenti"},
  };
  const std::vector<ControlText> criteriaPage = {
      {"lblRigo04",
       "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da trovare e premere il "
       "pulsante Cerca."},
      {"lblRigo05", "Lasciare in bianco tutti gli altri campi."},
      {"lblRigo06", "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."},
      {"btnCerca", "Cerca"},
      {"btnAnnulla", "Chiudi"},
      {"lblAttendere", "Ricerca schede in corso. Attendere..."},
  };
  const char* const criteria[] = {"Data appuntamento (gg/mm/aaaa):", "Ora appuntamento (hh:mm):", "Paziente:",
                                  "Codice fiscale:", "Tel. cellulare:", "Medico esecutore:", "Tipologia prestazione:",
                                  "Prodotti utilizzati:", "Dettagli intervento:", "Note:"};
  for (const auto& l : lists) {
    SCOPED_TRACE(l.button);
    // The book is opened again for every list, because each pass closes it at its end.
    openYear();
    modal.clear();
    const ListWindowShown shown =
        showListWindow(modal, [&] { click(l.button); }, l.search, criteriaPage, criteria, kListPage);
    // Exactly one modal window is expected, identified by its class name.
    EXPECT_EQ(modal.dialogsShown(), QStringList{QString::fromLatin1(l.window)});
    EXPECT_EQ(shown.caption, u8(l.caption));
    EXPECT_EQ(shown.criteriaPage.first, shown.criteriaPage.second);
    EXPECT_EQ(shown.missing, QStringList{});
    if (l.search) {
      // The search found both stored cards, hence "2 schede".
      EXPECT_EQ(shown.count, QStringLiteral("Il presente elenco contiene 2 schede."));
    }
    EXPECT_EQ(shown.listPage.first, shown.listPage.second);
    EXPECT_EQ(shown.lines, l.lines);
    // Printing from the list leaves its document in `modal`, and its title must appear both as the
    // title and in the text.
    ASSERT_TRUE(modal.lastDocument());
    EXPECT_EQ(modal.lastDocument()->title, u8(l.printTitle));
    EXPECT_TRUE(modal.lastDocument()->text().contains(u8(l.printTitle)));
    w->close();
  }
}

TEST_F(BookTexts, AnEmptyListSaysSoWhenAskedToFind) {
  openYear();
  // The script runs on the list window: it asks to find in a list with no lines, then closes the
  // window.
  onNextDialog([&](QDialog& d) {
    pressIn(&d, "btnTrova");
    pressIn(&d, "btnChiudi");
  });
  // The archive holds no records, so the list of cards to confirm opens empty.
  click("cmdDaConfermare");
  EXPECT_EQ(boxesShown(modal),
            QStringList{box("messaggio", "Ricerca non applicabile: la lista non contiene nessuna voce.")});
}

// ---- the grids and the export -------------------------------------------------------------------

// The file's header row: each title with its width.
QByteArray headerRow(const std::vector<std::pair<const char*, int>>& cells) {
  // Builds the exact bytes of the exported file's header row. "Modalità" converts to Latin-1
  // because à exists in that encoding.
  QByteArray row = "<tr>";
  for (const auto& [title, width] : cells)
    row += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" +
           u8(title).toLatin1() + "</td>";
  return row + "</tr>";
}

// The mobile phone's title is passed in because the monthly grid writes it without the dot.
QStringList datedHeaders(const char* mobile) {
  QStringList h;
  for (const char* t : {"N.", "Data appuntamento", "Ora appuntamento", "Medico esecutore", "Cognome e nome Paziente",
                        "Codice fiscale", "Recapito preferenziale", "E-mail", "Tel. casa", "Tel. ufficio", mobile,
                        "Fax", "Modalità di pagamento", "Tipologia prestazione", "Dettagli intervento",
                        "Prodotti utilizzati", "Importo totale", "Appuntamento da confermare",
                        "Prestazione effettuata", "Note", "Codice univoco"})
    h << u8(t);
  return h;
}

TEST_F(BookTexts, EachGridAndTheExportShowTheirColumnsAndWriteTheirFiles) {
  storeTwo();
  // The file's header has no "N." column, unlike the grids, and always writes "Tel cellulare"
  // without the dot.
  const std::vector<std::pair<const char*, int>> datedFile = {
      {"Data appuntamento", 150}, {"Ora appuntamento", 150}, {"Medico esecutore", 250},
      {"Cognome e nome Paziente", 250}, {"Codice fiscale", 200}, {"Recapito preferenziale", 250}, {"E-mail", 250},
      {"Tel. casa", 180}, {"Tel. ufficio", 180}, {"Tel cellulare", 180}, {"Fax", 180},
      {"Modalità di pagamento", 300}, {"Tipologia prestazione", 250}, {"Dettagli intervento", 300},
      {"Prodotti utilizzati", 300}, {"Importo totale", 200}, {"Appuntamento da confermare", 250},
      {"Prestazione effettuata", 200}, {"Note", 300}, {"Codice univoco", 150}};
  QStringList bookHeaders;
  // In the export from the card, "Medico esecutore" comes after "Importo totale" instead of after
  // the time.
  for (const char* t : {"N.", "Data appuntamento", "Ora appuntamento", "Cognome e nome Paziente", "Codice fiscale",
                        "Recapito preferenziale", "E-mail", "Tel. casa", "Tel. ufficio", "Tel. cellulare", "Fax",
                        "Modalità di pagamento", "Tipologia prestazione", "Dettagli intervento",
                        "Prodotti utilizzati", "Importo totale", "Medico esecutore", "Appuntamento da confermare",
                        "Prestazione effettuata", "Note"})
    bookHeaders << u8(t);
  const struct {
    // The export from the card needs an opened year, while the three grids start from the start
    // panel.
    bool card;
    const char* button;
    const char* caption;
    QStringList headers;
    const char* file;
    const char* sheet;
    QByteArray fileHeader;
    const char* helpTitle;
  } windows[] = {
      {false, "btnOK", " Scadenze imminenti", datedHeaders("Tel. cellulare"), "Appuntamenti_Imminenti.xls",
       "Appuntamenti imminenti", headerRow(datedFile), "Visualizzazione appuntamenti."},
      {false, "btnGiorno", " Scadenze del giorno", datedHeaders("Tel. cellulare"), "Appuntamenti_Giornalieri.xls",
       "Appuntamenti del giorno", headerRow(datedFile), "Visualizzazione appuntamenti."},
      {false, "btnMese", " Scadenze del mese", datedHeaders("Tel cellulare"), "Appuntamenti_Mensili.xls",
       "Appuntamenti del mese", headerRow(datedFile), "Visualizzazione appuntamenti."},
      {true, "cmdEsporta", " Esporta archivio appuntamenti", bookHeaders, "Scadenzario_Appuntamenti.xls",
       "Scadenzario Appuntamenti",
       headerRow({{"Data appuntamento", 150}, {"Ora appuntamento", 150}, {"Cognome e nome Paziente", 250},
                  {"Codice fiscale", 200}, {"Recapito preferenziale", 250}, {"E-mail", 250}, {"Tel. casa", 180},
                  {"Tel. ufficio", 180}, {"Tel cellulare", 180}, {"Fax", 180}, {"Modalità di pagamento", 300},
                  {"Tipologia prestazione", 250}, {"Dettagli intervento", 300}, {"Prodotti utilizzati", 300},
                  {"Importo totale", 200}, {"Medico esecutore", 250}, {"Appuntamento da confermare", 250},
                  {"Prestazione effettuata", 200}, {"Note", 300}}),
       "Esportazione archivio appuntamenti in Microsoft Excel."},
  };
  for (const auto& g : windows) {
    SCOPED_TRACE(g.button);
    if (g.card)
      openYear();
    else
      openBook();
    modal.clear();
    QStringList hints;
    // Both questions are answered Yes: the first starts the export, and the second opens the
    // written file.
    modal.answerBoxes({Answer::Yes, Answer::Yes});
    // While the export window is shown, the hints of its three buttons are collected in order.
    const ExportWindowShown shown = showExportWindow(modal, [&] { click(g.button); }, [&](QDialog& d) {
      for (const char* b : {"cmdEsporta", "cmdGuida", "cmdEsci"}) hints << testing_support::hintOf(&d, b);
    });
    EXPECT_EQ(shown.caption, u8(g.caption));
    EXPECT_EQ(shown.ready, QStringLiteral("Esportazione archivio in Microsoft Excel."));
    EXPECT_EQ(shown.headers, g.headers);
    EXPECT_EQ(hints, (QStringList{u8("Esporta l'archivio in formato Microsoft Excel."),
                                  u8("Visualizza la pagina della guida sensibile al contesto."),
                                  u8("Esci da questo ambiente di lavoro.")}));
    EXPECT_EQ(shown.helpTitle, u8(g.helpTitle));
    // The two questions are expected in this order: before the export, then after it succeeds.
    EXPECT_EQ(boxesShown(modal),
              (QStringList{box("domanda",
                               "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
                               "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"),
                           box("domanda",
                               "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file "
                               "di Excel?")}));
    // The file is read from the fixture's program folder, which is where the check below expects
    // the opened path to point.
    const QByteArray bytes = folder.read(QString::fromLatin1(g.file));
    EXPECT_TRUE(bytes.contains("<x:Name>" + u8(g.sheet).toLatin1() + "</x:Name>")) << g.sheet;
    // On failure, only the file's first 3000 bytes are printed, to keep the message short.
    EXPECT_TRUE(bytes.contains(g.fileHeader)) << bytes.left(3000).toStdString();
    // Answering Yes to the second question opens the file by its full path, wrapped in double
    // quotes.
    EXPECT_EQ(modal.opened(),
              QStringList{QLatin1Char('"') + common::programFolder() + QString::fromLatin1(g.file) + QLatin1Char('"')});
    // The window is closed so that the next pass opens it again from the start.
    w->close();
  }
}

}  // namespace
