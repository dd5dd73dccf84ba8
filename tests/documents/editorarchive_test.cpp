// The quote and invoice editors over their settings and their year archives, both kinds through
// the same tests: the way through the year menus, the thirteen issuer keys read when shown and
// written in one replacement when closed, New and its numbering, the save's checks and its
// record on bytes, browsing through the position's state table, and the failures of real
// files (a folder in the archive's place, a read-only folder, a file shortened under an open
// document, a settings file that cannot be written).
#include <QDir>
#include <QFile>
#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "documents/documentbindings.h"
#include "tests/documents/editorfixture.h"
#include "tests/support/cardcommands.h"
#include "tests/support/controltexts.h"
#include "tests/support/filelimit.h"

namespace {

using namespace documents_test;
using testing_support::box;
using testing_support::boxesShown;
using testing_support::NamedFields;

class Editor : public EditorTest {};

// The thirteen keys as a settings file holds them, some longer than their fields.
const QByteArray kIssuerSettings =
    "[Ditta Emittente]\r\n"
    "Nome=Studio Medico Associato Dottori Rossi Bianchi e Verdi Srl\r\n"
    "Indirizzo=Via Roma 1\r\nCAP=40100\r\nComune=Bologna\r\nProvincia=bologna\r\n"
    "Partita IVA=01234567890\r\nCodice Fiscale=rssmra60a01a944x\r\nCampo Libero 1=Tel. 051 123456\r\n"
    "Campo Libero 2=info@studio.example\r\nPagamento=Bonifico a 30 giorni\r\nBanca Appoggio=Banca di Bologna\r\n"
    "Iban=IT60X0542811101000000123456\r\nAliquota Iva=22\r\n";

// ---------------------------------------------------------------------------------------
// Showing and closing

TEST_P(Editor, TheYearMenuOpensABlankDocumentUnderTheIssuerSettingsShownWhole) {
  EXPECT_EQ(editor()->windowTitle(), u(k().designedCaption));
  folder.write(QStringLiteral("Velkaro.ini"), kIssuerSettings);
  openYear();

  EXPECT_EQ(visibleWindows(), QStringList{QString::fromLatin1(k().editor)});
  EXPECT_TRUE(editor()->isMaximized());
  EXPECT_EQ(editor()->windowTitle(), u(k().caption) + QStringLiteral("2025"));
  EXPECT_EQ(editor()->lblFile->text(), archive());
  EXPECT_EQ(editor()->lblAnno->text(), QStringLiteral("2025"));
  const testing_support::ControlText shown[] = {
      // The issuer, the terms and the rate as the settings file holds them: longer than the
      // fields, in lower case, never cut or changed.
      {"txtDitta", "Studio Medico Associato Dottori Rossi Bianchi e Verdi Srl"},
      {"txtViaDitta", "Via Roma 1"},
      {"txtCapDitta", "40100"},
      {"txtCittaDitta", "Bologna"},
      {"txtProvDitta", "bologna"},
      {"txtIvaDitta", "01234567890"},
      {"txtCodFiscDitta", "rssmra60a01a944x"},
      {"txtLibero01", "Tel. 051 123456"},
      {"txtLibero02", "info@studio.example"},
      {"txtPagamento", "Bonifico a 30 giorni"},
      {"txtBanca", "Banca di Bologna"},
      {"txtIban", "IT60X0542811101000000123456"},
      {"txtPercIva", "22"},
      // A new document: empty, the totals too (not "0,00").
      {"txtNumFatt", ""},
      {"txtData", ""},
      {"txtCliente", ""},
      {"txtProvCliente", ""},
      {"txtRiferimenti", ""},
      {"txtNote", ""},
      {"txtQuant01", ""},
      {"txtDesc30", ""},
      {"txtImporto01", ""},
      {"txtTotImponibile", ""},
      {"txtTotFattura", ""},
      {"lblPosizione", ""},
      {"memVeicolo", ""},
      {"memTarga", ""},
      {"lblInizio", "1"},
      {"lblSolare", "ANNO"},
      {"chkSaldata", "IVA esente"},
      {"cmdDatiComputer", "Altre informazioni"},
      {"panInfo", "Pronto per archiviare una nuova scheda..."},
  };
  auto [texts, expected] = testing_support::shownAndExpected(editor(), shown);
  EXPECT_EQ(texts, expected);
  EXPECT_TRUE(testing_support::hasLabel(editor(), u(k().numberCaption)));
  EXPECT_TRUE(editor()->findChild<QWidget*>(QStringLiteral("grpPage01"))->isVisible());
  EXPECT_FALSE(editor()->findChild<QWidget*>(QStringLiteral("grpPage02"))->isVisible());
  EXPECT_EQ(focused(), QStringLiteral("txtCliente"));
  EXPECT_TRUE(modal.asked().empty());
  EXPECT_FALSE(folder.exists(archiveName()));  // showing opens no archive

  // Closing returns to the picture menu, never to the year menu; the next year opened clears
  // what was typed and names its own archive.
  set("txtCliente", QStringLiteral("Bianchi Anna"));
  click("cmdEsci");
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  openYear(QStringLiteral("2026"));
  EXPECT_EQ(editor()->windowTitle(), u(k().caption) + QStringLiteral("2026"));
  EXPECT_EQ(editor()->lblFile->text(), archive(QStringLiteral("2026")));
  EXPECT_EQ(text("txtCliente"), QString());
  editor()->close();  // the title bar's close box does the same
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  EXPECT_TRUE(modal.asked().empty());
}

TEST_P(Editor, WithoutASettingsFileTheThirteenIssuerControlsAreEmpty) {
  openYear();
  for (const char* name : {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
                           "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtPagamento", "txtBanca", "txtIban",
                           "txtPercIva"})
    EXPECT_EQ(text(name), QString()) << name;
  EXPECT_EQ(focused(), QStringLiteral("txtCliente"));
  EXPECT_TRUE(modal.asked().empty());
}

TEST_P(Editor, ClosingWritesTheThirteenKeysTrimmedInOneSectionAndTheOtherKindShowsThem) {
  folder.write(QStringLiteral("Velkaro.ini"),
               "; impostazioni\r\n[Numerazione Preventivi]\r\nInizio=5\r\n\r\n[ditta emittente]\r\n"
               "NOME=Vecchia\r\nPagamento=Contanti\r\nAltro=resta\r\n");
  openYear();
  EXPECT_EQ(text("txtDitta"), QStringLiteral("Vecchia"));
  EXPECT_EQ(text("txtPagamento"), QStringLiteral("Contanti"));
  set("txtDitta", QStringLiteral("  Studio  Rossi  "));
  set("txtViaDitta", u("Via Città 2"));
  set("txtProvDitta", QStringLiteral("bo "));
  set("txtPagamento", QString());  // an empty value is written empty
  type(edit("txtIban"), QStringLiteral("it60x054"));
  set("txtPercIva", QStringLiteral("22"));
  set("txtCliente", QStringLiteral("Non salvato"));  // the document is not kept
  click("cmdEsci");
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")),
            QByteArray("; impostazioni\r\n[Numerazione Preventivi]\r\nInizio=5\r\n\r\n[ditta emittente]\r\n"
                       "NOME=Studio  Rossi\r\nPagamento=\r\nAltro=resta\r\nIndirizzo=Via Citt\xE0 2\r\nCAP=\r\n"
                       "Comune=\r\nProvincia=bo\r\nPartita IVA=\r\nCodice Fiscale=\r\nCampo Libero 1=\r\n"
                       "Campo Libero 2=\r\nBanca Appoggio=\r\nIban=IT60X054\r\nAliquota Iva=22\r\n"));
  EXPECT_TRUE(modal.asked().empty());
  EXPECT_FALSE(folder.exists(archiveName()));

  // The other kind's editor opens with what this one stored.
  openOtherYear();
  auto* other = otherEditor();
  const auto shownIn = [other](const char* name) { return platform::controlText(other->control(QString::fromLatin1(name))); };
  EXPECT_EQ(shownIn("txtDitta"), QStringLiteral("Studio  Rossi"));
  EXPECT_EQ(shownIn("txtViaDitta"), u("Via Città 2"));
  EXPECT_EQ(shownIn("txtProvDitta"), QStringLiteral("bo"));
  EXPECT_EQ(shownIn("txtPagamento"), QString());
  EXPECT_EQ(shownIn("txtIban"), QStringLiteral("IT60X054"));
  EXPECT_EQ(shownIn("txtPercIva"), QStringLiteral("22"));
  EXPECT_EQ(shownIn("txtCliente"), QString());
}

TEST_P(Editor, ClosingWhileAStoredDocumentIsShownMakesItsIssuerAndTermsTheDefaults) {
  folder.write(QStringLiteral("Velkaro.ini"), kIssuerSettings);
  store({{{QStringLiteral("Ditta"), QStringLiteral("Studio Antico")},
          {QStringLiteral("ProvDitta"), QStringLiteral("FE")},
          {QStringLiteral("Pagamento"), QStringLiteral("Rimessa diretta")},
          {QStringLiteral("Iban"), QString()},
          {QStringLiteral("PercIva"), QStringLiteral("10")}}});
  openYear();
  click("cmdPrimo");
  click("cmdEsci");
  const QByteArray ini = folder.read(QStringLiteral("Velkaro.ini"));
  for (const char* line : {"Nome=Studio Antico\r\n", "Provincia=FE\r\n", "Pagamento=Rimessa diretta\r\n",
                           "Iban=\r\n", "Aliquota Iva=10\r\n", "Indirizzo=\r\n"})
    EXPECT_TRUE(ini.contains(line)) << line << " in " << ini.toStdString();
}

TEST_P(Editor, ASettingsFileThatCannotBeWrittenAtCloseIsReportedTheOldFileKeptAndTheMenuShown) {
  const QByteArray before = kIssuerSettings + "; " + QByteArray(300, '-') + "\r\n";
  folder.write(QStringLiteral("Velkaro.ini"), before);
  openYear();
  set("txtDitta", QStringLiteral("Studio Nuovo"));
  // The disk is full for the closing: a file-size limit in a child process, SIGXFSZ ignored
  // as the program ignores it. The child reports what it saw by its exit code.
  const int code = testing_support::runInChild([this] {
    std::signal(SIGXFSZ, SIG_IGN);
    if (!testing_support::limitFileSize(64)) return 10;
    click("cmdEsci");
    const QString full = u(kSettingsFailure) + u("\n\r\n\rIl disco è pieno: liberare spazio sul disco e ripetere l'operazione.");
    if (boxesShown(modal) != QStringList{QStringLiteral("errore: ") + full}) return 1;
    if (visibleWindows() != QStringList{QStringLiteral("frmAvvio")}) return 2;
    return 0;
  });
  EXPECT_EQ(code, 0) << "1: the box, 2: the windows shown";
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), before);
  EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("Velkaro.ini")});  // no temporary file left

  // A folder in the settings file's place: read as empty when shown, reported when closed,
  // and the user still gets back to the menu.
  QFile::remove(folder.path(QStringLiteral("Velkaro.ini")));
  ASSERT_TRUE(QDir().mkdir(folder.path(QStringLiteral("Velkaro.ini"))));
  click("cmdEsci");
  modal.clear();
  openYear();
  EXPECT_EQ(text("txtDitta"), QString());
  click("cmdEsci");
  EXPECT_EQ(boxesShown(modal), QStringList{box("errore", kSettingsFailure)});
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
}

// ---------------------------------------------------------------------------------------
// New and its numbering

TEST_P(Editor, NewNumbersFromTheStartAndTheArchivesCountWithTodaysYear) {
  struct Case {
    const char* name;
    QByteArray numbering;  // the kind's numbering section, or nothing
    const char* year;      // the archive opened
    int stored;
    const char* today;     // dd/mm/yyyy
    const char* number;
  };
  const Case cases[] = {
      {"no section, empty archive", "", "2025", 0, "10/06/2025", "1"},
      {"start 100, year mark, seven stored", "Inizio=100\r\nIndicazione Anno Solare=S\xEC\r\n", "2024", 7,
       "10/06/2024", "107/2024"},
      {"an archive of an earlier year takes today's year", "Inizio=100\r\nIndicazione Anno Solare=S\xEC\r\n", "2023",
       7, "10/06/2024", "107/2024"},
      {"year mark off", "Inizio=10\r\nIndicazione Anno Solare=No\r\n", "2025", 3, "10/06/2025", "13"},
      {"year mark in lower case", "Inizio=10\r\nIndicazione Anno Solare=s\xEC\r\n", "2025", 3, "10/06/2025", "13"},
      {"year mark without the accent", "Inizio=10\r\nIndicazione Anno Solare=Si\r\n", "2025", 3, "10/06/2025", "13"},
      {"start blank", "Inizio=  \r\nIndicazione Anno Solare=S\xEC\r\n", "2025", 1, "31/12/2025", "2/2025"},
      {"start 0", "Inizio=0\r\n", "2025", 2, "10/06/2025", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QDate today = QDate::fromString(QString::fromLatin1(c.today), QStringLiteral("dd/MM/yyyy"));
    common::setClock([today] { return QDateTime(today, QTime(9, 0)); });
    modal.clear();
    folder.write(QStringLiteral("Velkaro.ini"),
                 "[Ditta Emittente]\r\nNome=Studio\r\nPagamento=Contanti\r\nBanca Appoggio=Banca\r\nIban=IT00\r\n"
                 "Aliquota Iva=22\r\n" +
                     (c.numbering.isEmpty() ? QByteArray() : "[" + QByteArray(k().numberingSection) + "]\r\n" + c.numbering));
    const QString year = QString::fromLatin1(c.year);
    QFile::remove(archive(year));
    store(std::vector<NamedFields>(std::size_t(c.stored), NamedFields{}), year);
    openYear(year);
    for (const char* name : {"txtCliente", "txtViaCliente", "txtProvCliente", "txtRiferimenti", "txtNote", "txtDesc04",
                             "memVeicolo", "memTarga", "txtImporto02", "txtTotFattura"})
      set(name, QStringLiteral("da cancellare"));
    check("chkSaldata")->setChecked(true);
    check("chkEs03")->setChecked(true);
    editor()->lblPosizione->setText(QStringLiteral("1"));
    click("cmdNuovo");

    EXPECT_TRUE(modal.asked().empty());
    EXPECT_EQ(text("txtNumFatt"), QString::fromLatin1(c.number));
    EXPECT_EQ(text("txtData"), QString::fromLatin1(c.today));
    for (const char* name : {"txtCliente", "txtViaCliente", "txtProvCliente", "txtRiferimenti", "txtNote", "txtDesc04",
                             "memVeicolo", "memTarga", "txtImporto02", "txtTotFattura"})
      EXPECT_EQ(text(name), QString()) << name;
    EXPECT_FALSE(check("chkSaldata")->isChecked());
    EXPECT_FALSE(check("chkEs03")->isChecked());
    // The issuer, the terms and the rate stay.
    EXPECT_EQ(text("txtDitta"), QStringLiteral("Studio"));
    EXPECT_EQ(text("txtPagamento"), QStringLiteral("Contanti"));
    EXPECT_EQ(text("txtBanca"), QStringLiteral("Banca"));
    EXPECT_EQ(text("txtIban"), QStringLiteral("IT00"));
    EXPECT_EQ(text("txtPercIva"), QStringLiteral("22"));
    EXPECT_EQ(position(), QString());
    EXPECT_EQ(focused(), QStringLiteral("txtCliente"));
    click("cmdEsci");
  }
  // What New read last stands in the two numbering labels.
  EXPECT_EQ(text("lblInizio"), QStringLiteral("0"));
  EXPECT_EQ(text("lblSolare"), QString());
}

TEST_P(Editor, TwoNewDocumentsInARowProposeTheSameNumberAndATypedNumberIsSavedAsTyped) {
  store({{}, {}});
  openYear();
  click("cmdNuovo");
  EXPECT_EQ(text("txtNumFatt"), QStringLiteral("3"));
  click("cmdNuovo");
  EXPECT_EQ(text("txtNumFatt"), QStringLiteral("3"));
  fillRequired();
  set("txtNumFatt", QStringLiteral(" A-12 bis "));
  click("cmdSalva");
  EXPECT_EQ(counted(record(2), "NumFatt"), QByteArray("A-12 bis"));
  click("cmdNuovo");
  EXPECT_EQ(text("txtNumFatt"), QStringLiteral("4"));
}

TEST_P(Editor, AStartThatIsNoWholeNumberIsReportedBeforeAnythingChanges) {
  openYear();
  for (const char* start : {"abc", "1,5", "-3", "99999999999999999999"}) {
    SCOPED_TRACE(start);
    modal.clear();
    folder.write(QStringLiteral("Velkaro.ini"),
                 "[" + QByteArray(k().numberingSection) + "]\r\nInizio=" + QByteArray(start) + "\r\n");
    set("txtNumFatt", QStringLiteral("3"));
    set("txtCliente", QStringLiteral("Bianchi Anna"));
    set("memMarca", QStringLiteral("10%"));
    editor()->lblPosizione->setText(QStringLiteral("3"));
    click("cmdNuovo");
    EXPECT_EQ(boxesShown(modal), QStringList{box("errore", kInvalidStart)});
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("3"));
    EXPECT_EQ(text("txtCliente"), QStringLiteral("Bianchi Anna"));
    EXPECT_EQ(text("memMarca"), QStringLiteral("10%"));
    EXPECT_EQ(text("txtData"), QString());
    EXPECT_EQ(position(), QStringLiteral("3"));
  }
  EXPECT_FALSE(folder.exists(archiveName()));

  // An archive that cannot be counted: the error box, the screen as it was.
  modal.clear();
  folder.write(QStringLiteral("Velkaro.ini"), "[" + QByteArray(k().numberingSection) + "]\r\nInizio=1\r\n");
  ASSERT_TRUE(QDir().mkdir(archive()));
  click("cmdNuovo");
  EXPECT_EQ(boxesShown(modal), QStringList{box("errore", kArchiveMessage)});
  EXPECT_EQ(text("txtCliente"), QStringLiteral("Bianchi Anna"));
  EXPECT_EQ(position(), QStringLiteral("3"));
}

// ---------------------------------------------------------------------------------------
// Save

TEST_P(Editor, TheSaveChecksCustomerNumberAndDateInOrderWithTheFocusOnEach) {
  struct Step {
    const char* fill;  // the field filled before this save; nullptr for none
    const char* text;
    std::string warning;
    const char* focus;
  };
  const Step steps[] = {
      {nullptr, nullptr, k().missingCustomer, "txtCliente"},
      {"txtCliente", "Bianchi Anna", k().missingNumber, "txtNumFatt"},
      {"txtNumFatt", "7", k().missingDate, "txtData"},
      {"txtData", "31/02/2023", kInvalidDate, "txtData"},
      {"txtData", "\t01/02/2023", kInvalidDate, "txtData"},  // as typed: a tab is no blank
  };
  openYear();
  // Blanks count as empty; the lines and the totals may be empty.
  for (const char* name : {"txtCliente", "txtNumFatt", "txtData"}) set(name, QStringLiteral("   "));
  set("txtQuant01", QStringLiteral("2"));
  set("txtPrezzo01", QStringLiteral("3"));
  for (const Step& s : steps) {
    SCOPED_TRACE(s.warning);
    modal.clear();
    if (s.fill) set(s.fill, QString::fromLatin1(s.text));
    set("txtTotFattura", QString());
    edit("txtNote")->setFocus();
    click("cmdSalva");
    EXPECT_EQ(boxesShown(modal), QStringList{box("avviso", s.warning.c_str())});
    EXPECT_EQ(focused(), QString::fromLatin1(s.focus));
    EXPECT_EQ(position(), QString());
    // The calculation ran before the check refused: the totals are there again.
    EXPECT_FALSE(text("txtTotFattura").isEmpty());
  }
  EXPECT_FALSE(folder.exists(archiveName()));
}

TEST_P(Editor, SavingAppendsOneWholeRecordThenUpdatesItInPlace) {
  openYear();
  click("cmdNuovo");
  fillRequired();
  set("txtCliente", QString(50, QLatin1Char('R')));  // its 50 characters
  set("txtDitta", QStringLiteral("  Studio Rossi  "));
  set("txtProvCliente", QStringLiteral("BO"));
  set("txtRiferimenti", u("Nicolò → pagamento"));  // the arrow is not in the code page
  set("memVeicolo", QStringLiteral(" 80380001 "));
  set("memTarga", QStringLiteral("2%"));
  set("txtQuant01", QStringLiteral("2"));
  set("txtCodice07", QStringLiteral("VIS-07"));
  set("txtDesc01", QStringLiteral("Visita specialistica"));
  set("txtDesc03", QStringLiteral("Ecografia"));
  set("txtDesc30", QStringLiteral("Ultima riga"));
  check("chkEs07")->setChecked(true);
  check("chkSaldata")->setChecked(true);
  set("txtNote", QStringLiteral("Nota in fondo"));
  click("cmdSalva");

  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kAppended)});
  EXPECT_EQ(position(), QStringLiteral("1"));
  ASSERT_EQ(archiveBytes().size(), kRecordSize);
  const QByteArray stored = record(0);
  struct Expected {
    const char* field;
    QByteArray bytes;
  };
  const Expected fields[] = {
      {"NumFatt", "7/2025"},
      {"Data", "10/06/2025"},
      {"Ditta", "Studio Rossi"},
      {"Cliente", QByteArray(50, 'R')},
      {"ProvCliente", "BO"},
      {"Riferimenti", "Nicol\xF2 ? pagamento"},
      {"Veicolo", "80380001"},
      {"Marca", ""},
      {"Targa", "2%"},
      {"Quant01", "2"},
      {"Codice07", "VIS-07"},
      {"Desc01", "Visita specialistica"},
      {"Desc02", ""},
      {"Desc03", "Ecografia"},
      {"Desc30", "Ultima riga"},
      {"Es01", "No"},
      {"Es07", "S\xEC"},
      {"Es30", "No"},
      {"Note", "Nota in fondo"},
      {"Saldata", "S\xEC"},
  };
  for (const Expected& f : fields) EXPECT_EQ(counted(stored, f.field), f.bytes) << f.field;
  // The amounts and totals are stored as the calculation left them on screen.
  for (const char* field : {"Importo01", "TotImponibile", "PercIva", "TotImposta", "TotIva", "TotEsente", "TotFattura"})
    EXPECT_EQ(counted(stored, field), text((QByteArray("txt") + field).constData()).toLatin1()) << field;
  // Length bytes, and zeros after each text: the customer's byte says 50, the number's 6.
  EXPECT_EQ(stored.at(at("Cliente").offset), char(50));
  EXPECT_EQ(stored.mid(at("NumFatt").offset, 31), QByteArray("\x06" "7/2025") + QByteArray(24, '\0'));
  EXPECT_EQ(stored.mid(at("Es30").offset, 3), QByteArray("\x02No"));
  // The screen keeps what was typed; only the stored copy is trimmed and cut.
  EXPECT_EQ(text("txtCliente"), QString(50, QLatin1Char('R')));
  EXPECT_EQ(text("txtDitta"), QStringLiteral("  Studio Rossi  "));

  // A second save replaces the same record.
  modal.clear();
  set("txtCliente", QStringLiteral("Verdi Carlo"));
  check("chkSaldata")->setChecked(false);
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kUpdated)});
  EXPECT_EQ(position(), QStringLiteral("1"));
  ASSERT_EQ(archiveBytes().size(), kRecordSize);
  EXPECT_EQ(counted(record(0), "Cliente"), QByteArray("Verdi Carlo"));
  EXPECT_EQ(counted(record(0), "Saldata"), QByteArray("No"));

  // A new document goes after it; updating the first leaves the second's bytes alone.
  click("cmdNuovo");
  fillRequired();
  set("txtCliente", QStringLiteral("Neri Paola"));
  click("cmdSalva");
  EXPECT_EQ(position(), QStringLiteral("2"));
  const QByteArray second = record(1);
  click("cmdPrimo");
  ASSERT_EQ(text("txtCliente"), QStringLiteral("Verdi Carlo"));
  set("txtNote", QStringLiteral("Cambiata"));
  click("cmdSalva");
  EXPECT_EQ(archiveBytes().size(), 2 * kRecordSize);
  EXPECT_EQ(counted(record(0), "Note"), QByteArray("Cambiata"));
  EXPECT_EQ(record(1), second);
}

TEST_P(Editor, ADateTypedInAnotherFormIsStoredAndShownInFull) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {
      {"10/06/2025", "10/06/2025"},  {"1/2/2025", "01/02/2025"}, {"01/02", "01/02/2025"},
      {" 1/2/25 ", "01/02/2025"},    {"29/02/2024/", "29/02/2024"}, {"1/2/76", "01/02/1976"},
  };
  openYear();
  fillRequired();
  int saved = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    editor()->lblPosizione->setText(QString());
    set("txtData", QString::fromLatin1(c.typed));
    click("cmdSalva");
    EXPECT_EQ(text("txtData"), QString::fromLatin1(c.stored));
    EXPECT_EQ(counted(record(saved++), "Data"), QByteArray(c.stored));
  }
}

TEST_P(Editor, AnUnsavedDocumentOfAMissingArchiveCreatesItAsRecordOne) {
  openYear();
  fillRequired();
  ASSERT_FALSE(folder.exists(archiveName()));
  click("cmdSalva");
  EXPECT_EQ(position(), QStringLiteral("1"));
  EXPECT_EQ(archiveBytes().size(), kRecordSize);
}

// ---------------------------------------------------------------------------------------
// Browsing

TEST_P(Editor, ThePositionFollowsTheStateTableOfTheFourBrowseCommands) {
  store({{{QStringLiteral("NumFatt"), QStringLiteral("1")}},
         {{QStringLiteral("NumFatt"), QStringLiteral("2")}},
         {{QStringLiteral("NumFatt"), QStringLiteral("3")}}});
  openYear();
  // From each position, each command: the number then shown ("digitato" when the typed
  // document stays) and the position after.
  const testing_support::BrowseCase cases[] = {
      {"", "cmdPrimo", "1", "1"},        {"", "cmdIndietro", "1", "1"},     {"", "cmdAvanti", "1", "1"},
      {"", "cmdUltimo", "3", "3"},       {"1", "cmdPrimo", "1", "1"},       {"1", "cmdIndietro", "digitato", "1"},
      {"1", "cmdAvanti", "2", "2"},      {"1", "cmdUltimo", "3", "3"},      {"2", "cmdPrimo", "1", "1"},
      {"2", "cmdIndietro", "1", "1"},    {"2", "cmdAvanti", "3", "3"},      {"2", "cmdUltimo", "3", "3"},
      {"3", "cmdPrimo", "1", "1"},       {"3", "cmdIndietro", "2", "2"},    {"3", "cmdAvanti", "digitato", "3"},
      {"3", "cmdUltimo", "3", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from '" + c.start + "'");
    const testing_support::BrowseRun run =
        testing_support::runBrowse(*editor(), edit("txtNumFatt"), QString::fromLatin1(c.start), [&] { click(c.button); });
    EXPECT_EQ(run.shown, QString::fromLatin1(c.shown));
    EXPECT_EQ(run.position, QString::fromLatin1(c.after));
  }
  EXPECT_TRUE(modal.asked().empty());
  // With one document, Next from it does nothing.
  QFile::remove(archive());
  store({{{QStringLiteral("NumFatt"), QStringLiteral("1")}}});
  const auto run = testing_support::runBrowse(*editor(), edit("txtNumFatt"), QStringLiteral("1"), [&] { click("cmdAvanti"); });
  EXPECT_EQ(run.shown, QStringLiteral("digitato"));
  EXPECT_EQ(run.position, QStringLiteral("1"));
  // The archive's bytes are never touched by browsing.
  const QByteArray before = archiveBytes();
  for (const char* button : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro"}) click(button);
  EXPECT_EQ(archiveBytes(), before);
}

TEST_P(Editor, ABrowsedDocumentFillsAllItsFieldsTrimmedAsStored) {
  store({{{QStringLiteral("NumFatt"), QStringLiteral(" 12/2025 ")},
          {QStringLiteral("Data"), QStringLiteral("01/02/2025")},
          {QStringLiteral("Ditta"), QStringLiteral("  Studio Verdi")},
          {QStringLiteral("ProvDitta"), QStringLiteral("bo")},
          {QStringLiteral("Cliente"), QStringLiteral("Rossi Mario")},
          {QStringLiteral("ProvCliente"), QStringLiteral("MI")},
          {QStringLiteral("Veicolo"), QStringLiteral(" 80380001")},
          {QStringLiteral("Alimentazione"), QStringLiteral("Saldato")},
          {QStringLiteral("Quant05"), QStringLiteral("1")},
          {QStringLiteral("Desc01"), QStringLiteral("Prima riga")},
          {QStringLiteral("Desc03"), QStringLiteral(" Terza riga")},
          {QStringLiteral("Desc30"), QStringLiteral("  Visita  ")},
          {QStringLiteral("Prezzo05"), QStringLiteral("12,5")},
          {QStringLiteral("Importo05"), QStringLiteral(" 3,50")},
          {QStringLiteral("Es07"), QStringLiteral("Sì")},
          {QStringLiteral("Es08"), QStringLiteral("No")},
          {QStringLiteral("Es09"), QStringLiteral("si")},
          {QStringLiteral("TotFattura"), QStringLiteral("0,00")},
          {QStringLiteral("PercIva"), QStringLiteral("4")},
          {QStringLiteral("Note"), QStringLiteral("Nota ")},
          {QStringLiteral("Saldata"), QStringLiteral("Sì")}}});
  openYear();
  // Marks of the document before, so that a stored "No" or a strange mark is seen to clear them.
  for (const char* mark : {"chkEs07", "chkEs08", "chkEs09"}) check(mark)->setChecked(true);
  click("cmdPrimo");
  const testing_support::ControlText shown[] = {
      {"txtNumFatt", "12/2025"},  {"txtData", "01/02/2025"},   {"txtDitta", "Studio Verdi"},
      {"txtProvDitta", "bo"},     {"txtCliente", "Rossi Mario"}, {"txtProvCliente", "MI"},
      {"memVeicolo", "80380001"}, {"memAlimentazione", "Saldato"}, {"memTarga", ""},
      {"txtQuant05", "1"},        {"txtDesc30", "Visita"},      {"txtPrezzo05", "12,5"},
      {"txtDesc01", "Prima riga"}, {"txtDesc02", ""},           {"txtDesc03", "Terza riga"},
      {"txtImporto05", "3,50"},   {"txtTotFattura", "0,00"},    {"txtTotImponibile", ""},
      {"txtPercIva", "4"},        {"txtNote", "Nota"},          {"lblPosizione", "1"},
  };
  auto [texts, expected] = testing_support::shownAndExpected(editor(), shown);
  EXPECT_EQ(texts, expected);
  EXPECT_TRUE(check("chkEs07")->isChecked());
  EXPECT_FALSE(check("chkEs08")->isChecked());
  EXPECT_FALSE(check("chkEs09")->isChecked());  // neither "Sì" nor "No": not ticked
  EXPECT_TRUE(check("chkSaldata")->isChecked());
  // The page shown and the list selection of the provinces are left alone.
  EXPECT_TRUE(editor()->findChild<QWidget*>(QStringLiteral("grpPage01"))->isVisible());
  EXPECT_EQ(combo("txtProvCliente")->currentIndex(), -1);
  EXPECT_TRUE(modal.asked().empty());
}

TEST_P(Editor, AnEmptyOrMissingArchiveSaysItHoldsNoDocument) {
  struct Case {
    const char* button;
    const char* start;
    bool told;
    const char* after;
  };
  const Case cases[] = {
      {"cmdPrimo", "", true, ""},     {"cmdUltimo", "", true, ""},     {"cmdAvanti", "", true, ""},
      {"cmdIndietro", "", true, ""},  {"cmdAvanti", "2", true, ""},    {"cmdIndietro", "2", true, "2"},
      {"cmdPrimo", "2", true, "2"},   {"cmdUltimo", "2", true, "2"},   {"cmdIndietro", "1", false, "1"},
  };
  for (const bool missing : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(missing ? "missing: " : "empty: ") + c.button + " from '" + c.start + "'");
      QFile::remove(archive());
      if (!missing) folder.write(archiveName(), QByteArray());
      openYear();
      modal.clear();
      set("txtCliente", QStringLiteral("sullo schermo"));
      editor()->lblPosizione->setText(QString::fromLatin1(c.start));
      click(c.button);
      EXPECT_EQ(boxesShown(modal), c.told ? QStringList{box("informazione", kEmptyArchive)} : QStringList());
      EXPECT_EQ(position(), QString::fromLatin1(c.after));
      EXPECT_EQ(text("txtCliente"), QStringLiteral("sullo schermo"));
      // A missing archive is left behind, empty.
      EXPECT_TRUE(folder.exists(archiveName()));
      EXPECT_EQ(archiveBytes(), QByteArray());
    }
  }
}

// ---------------------------------------------------------------------------------------
// Failures of real files

TEST_P(Editor, AFolderInTheArchivesPlaceFailsEachCommandInItsOwnBoxAndChangesNothing) {
  ASSERT_TRUE(QDir().mkdir(archive()));
  openYear();
  struct Case {
    const char* button;
    const char* start;
    const char* box;
  };
  const Case cases[] = {
      {"cmdPrimo", "", "avviso"},    {"cmdIndietro", "", "errore"}, {"cmdAvanti", "", "errore"},
      {"cmdUltimo", "", "errore"},   {"cmdPrimo", "2", "avviso"},   {"cmdIndietro", "3", "errore"},
      {"cmdAvanti", "2", "errore"},  {"cmdUltimo", "2", "errore"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from '" + c.start + "'");
    modal.clear();
    set("txtCliente", QStringLiteral("sullo schermo"));
    editor()->lblPosizione->setText(QString::fromLatin1(c.start));
    click(c.button);
    EXPECT_EQ(boxesShown(modal), QStringList{box(c.box, kArchiveMessage)});
    EXPECT_EQ(text("txtCliente"), QStringLiteral("sullo schermo"));
    EXPECT_EQ(position(), QString::fromLatin1(c.start));  // never "0"
  }
  // The save in the warning box, New in the error box; the document stays.
  modal.clear();
  fillRequired();
  editor()->lblPosizione->setText(QString());
  click("cmdSalva");
  click("cmdNuovo");
  EXPECT_EQ(boxesShown(modal), (QStringList{box("avviso", kArchiveMessage), box("errore", kArchiveMessage)}));
  EXPECT_EQ(text("txtCliente"), QStringLiteral("Bianchi Anna"));
  EXPECT_EQ(position(), QString());
}

TEST_P(Editor, AReadOnlyFolderRefusesTheSaveAndNewAndCreatesNothing) {
  openYear();
  fillRequired();
  // The program folder may be read but not written: as a user without root's rights, in a
  // child process (dropping root's rights when the tests run as root).
  const QByteArray path = QFile::encodeName(folder.path());
  const bool root = geteuid() == 0;
  ASSERT_EQ(chmod(path.constData(), root ? 0755 : 0555), 0);
  const int code = testing_support::runInChild([&] {
    if (root) {
      const passwd* nobody = getpwnam("nobody");
      if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) return 10;
    }
    click("cmdSalva");
    click("cmdNuovo");
    if (boxesShown(modal) != QStringList{box("avviso", kArchiveMessage), box("errore", kArchiveMessage)}) return 1;
    if (!position().isEmpty() || text("txtCliente") != QStringLiteral("Bianchi Anna") ||
        text("txtNumFatt") != QStringLiteral("7/2025"))
      return 2;
    return 0;
  });
  chmod(path.constData(), 0700);
  EXPECT_EQ(code, 0) << "1: the boxes, 2: the document on screen";
  EXPECT_FALSE(folder.exists(archiveName()));
}

TEST_P(Editor, AnArchiveShortenedUnderAnOpenDocumentIsAFailureNeverAGap) {
  store({{{QStringLiteral("NumFatt"), QStringLiteral("1")}},
         {{QStringLiteral("NumFatt"), QStringLiteral("2")}},
         {{QStringLiteral("NumFatt"), QStringLiteral("3")}}});
  openYear();
  click("cmdUltimo");
  ASSERT_EQ(position(), QStringLiteral("3"));
  fillRequired();
  // Another copy of the program left two documents and half of a third.
  QFile file(archive());
  ASSERT_TRUE(file.resize(2 * kRecordSize + kRecordSize / 2));
  const QByteArray shortened = archiveBytes();
  modal.clear();
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal), QStringList{box("avviso", kArchiveMessage)});
  EXPECT_EQ(archiveBytes(), shortened);
  EXPECT_EQ(position(), QStringLiteral("3"));
  EXPECT_EQ(text("txtCliente"), QStringLiteral("Bianchi Anna"));

  // Browsing counts the whole documents: Next at "3" does nothing, Previous shows the second,
  // Last the second, Previous from a position past the end fails in the error box.
  modal.clear();
  click("cmdAvanti");
  EXPECT_EQ(position(), QStringLiteral("3"));
  editor()->lblPosizione->setText(QStringLiteral("5"));
  click("cmdIndietro");
  EXPECT_EQ(boxesShown(modal), QStringList{box("errore", kArchiveMessage)});
  EXPECT_EQ(position(), QStringLiteral("5"));
  click("cmdUltimo");
  EXPECT_EQ(text("txtNumFatt"), QStringLiteral("2"));
  EXPECT_EQ(position(), QStringLiteral("2"));
}

TEST_P(Editor, EachFieldOfTheRecordHasExactlyOneControlOfItsKind) {
  openYear();
  for (const families::FieldBinding& b : documents::documentBindings().entries()) {
    const QList<QWidget*> named = editor()->findChildren<QWidget*>(b.control);
    ASSERT_EQ(named.size(), 1) << b.control.toStdString();
    EXPECT_TRUE(families::isOfKind(named.first(), b.kind)) << b.control.toStdString();
    EXPECT_EQ(editor()->controlOf(b.field), named.first()) << b.field.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, Editor, ::testing::ValuesIn(kKinds), kindName);

// ---------------------------------------------------------------------------------------
// Settings values longer than their edits

// A name of 40,000 characters: longer than any edit holds (32,767), so it shows cut.
QByteArray longIssuerName() {
  QByteArray name;
  while (name.size() < 40000) name += "Studio Medico Citt\xE0 ";
  name.truncate(40000);
  name.back() = 'Z';
  return name;
}

TEST_P(Editor, ASettingsValueLongerThanItsEditSurvivesShowAndCloseUnchanged) {
  const QByteArray name = longIssuerName();
  QByteArray before = kIssuerSettings;
  before.replace("Nome=Studio Medico Associato Dottori Rossi Bianchi e Verdi Srl", "Nome=" + name);
  ASSERT_NE(before, kIssuerSettings);
  folder.write(QStringLiteral("Velkaro.ini"), before);
  openYear();
  EXPECT_LT(text("txtDitta").size(), name.size());  // the edit shows it cut
  set("txtCliente", QStringLiteral("Non salvato"));
  click("cmdEsci");
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), before);
  EXPECT_TRUE(modal.asked().empty());

  // A key the user changes is written as its edit shows it, trimmed; the long name, left
  // alone, still goes back whole.
  openYear();
  set("txtPagamento", QStringLiteral(" Rimessa diretta "));
  click("cmdEsci");
  QByteArray changed = before;
  changed.replace("Pagamento=Bonifico a 30 giorni", "Pagamento=Rimessa diretta");
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), changed);

  // The long name itself changed: written as shown.
  openYear();
  set("txtDitta", QStringLiteral("Studio Nuovo"));
  click("cmdEsci");
  QByteArray renamed = changed;
  renamed.replace("Nome=" + name, "Nome=Studio Nuovo");
  EXPECT_EQ(folder.read(QStringLiteral("Velkaro.ini")), renamed);
  EXPECT_TRUE(modal.asked().empty());
}

}  // namespace
