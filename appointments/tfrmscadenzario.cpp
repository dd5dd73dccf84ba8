/*
 * Builds and drives the appointment book window, whose RecordBrowserForm base receives the table
 * that bookTable assembles: the archive, the bindings, the toolbar and the help. Two panels share
 * one grid cell. On the start panel a year is typed and opened, a calendar picks a day or month,
 * and a notice reports imminent appointments; on the card panel one appointment is edited.
 * FormShow returns to the start panel and recounts the notice, while btnApriClick writes the
 * year's archive path into lblFile, where the table's archivePath reads it, and switches to the
 * card. Before a save, checkBeforeSave checks the entries and composes the date and time into
 * lblData and lblOra.
 */
#include "appointments/tfrmscadenzario.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "appointments/appointmentbindings.h"
#include "appointments/appointmentwindows.h"
#include "appointments/helptexts.h"
#include "domain/appointments/imminent.h"
#include "common/clock.h"
#include "common/datetext.h"
#include "common/programfolder.h"
#include "common/text.h"
#include "families/pickertargets.h"
#include "families/yearmenu.h"
#include "platform/dialogparts.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/opener.h"
#include "platform/report.h"
#include "platform/widgets.h"

namespace {

using families::act;
using families::CardSection;
using families::FieldAction;
using families::FieldButton;
using families::FieldRow;
using families::standardButton;
using families::ToolbarButton;
using families::ToolbarGroup;
using Rule = families::InputRule;
using Book = TfrmScadenzario;

// Turns a UTF-8 literal into a QString, for the texts that carry accented letters.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// ---- the tables ------------------------------------------------------------------------------

// A toolbar button of the column: a picture of 148 x 32 that carries its caption.
ToolbarButton wide(ToolbarButton button, const char* picture) {
  // Only the picture and the size change; every other member of the standard button is kept as it
  // came in.
  button.picture = QString::fromLatin1(picture);
  button.size = QSize(148, 32);
  return button;
}

ToolbarButton own(const char* name, const char* picture, const char* accessible, const char* hint,
                  families::Command action) {
  // A button with no standard counterpart, built whole at the same 148 x 32 as the wide ones so
  // the column stays even.
  return {QString::fromLatin1(name), QString::fromLatin1(picture), QSize(148, 32), u(accessible), u(hint),
          std::move(action)};
}

// The column of twelve buttons, then the arrows around the position.
QList<ToolbarGroup> toolbar() {
  // cmdStampa alone is not passed through wide, so it keeps whatever picture and size
  // standardButton gives it. The buttons given an act run this window's own handlers.
  return {
      {{wide(standardButton("cmdNuovo"), "scad_nuovo.svg"), wide(standardButton("cmdDuplica"), "scad_duplica.svg"),
        own("cmdImporta", "scad_importa.svg", "Importa i dati del paziente", "Importa i dati dall'Archivio Pazienti.",
            act(&Book::cmdImportaClick)),
        wide(standardButton("cmdSalva"), "scad_salva.svg"),
        wide(standardButton("cmdTrova", act(&Book::cmdTrovaClick)), "scad_trova.svg"),
        standardButton("cmdStampa", act(&Book::cmdStampaClick)),
        wide(standardButton("cmdEsporta", act(&Book::cmdEsportaClick)), "scad_esporta.svg"),
        own("cmdDaConfermare", "scad_daconfermare.svg", "Appuntamenti da confermare",
            "Visualizza l'elenco degli appuntamenti in attesa di conferma.", act(&Book::cmdDaConfermareClick)),
        own("cmdDaEffettuare", "scad_daeffettuare.svg", "Prestazioni da effettuare",
            "Visualizza il riepilogo delle prestazioni da effettuare, sia scadute che non.",
            act(&Book::cmdDaEffettuareClick)),
        own("cmdEffettuate", "scad_effettuate.svg", "Prestazioni effettuate",
            "Visualizza il riepilogo storico delle prestazioni effettuate.", act(&Book::cmdEffettuateClick)),
        wide(standardButton("cmdGuida"), "scad_guida.svg"), wide(standardButton("cmdEsci"), "scad_esci.svg")}},
      families::navigationGroup(),
  };
}

const QList<FieldButton>& fieldButtons() {
  // Built once and handed to both buildFieldRows calls. Each row picks the buttons it shows
  // through .buttons, so btnCodFisc sits beside the tax code and cmdEmail beside the e-mail.
  static const QList<FieldButton> list = {
      {.name = "btnCodFisc", .picture = "spunta.svg", .accessible = "Controlla il codice fiscale",
       .hint = "Controlla il codice fiscale.", .action = FieldAction::TaxCode},
      {.name = "cmdEmail", .caption = "Invia", .accessible = "Invia al paziente il promemoria per e-mail",
       .hint = "Invia al paziente una e-mail di promemoria appuntamento.", .action = FieldAction::Command,
       .command = act(&Book::cmdEmailClick)},
  };
  return list;
}

// The patient's rows and the service's rows, read left to right in the order of the Enter ring.
// Each row names its stored field, whatever it holds now ("Veicolo" the e-mail).
const std::vector<FieldRow>& patientRows() {
  // The stored names do not match what they hold. Veicolo holds the e-mail, Marca and Modello the
  // home and office telephones, Colore the mobile, Alimentazione the fax and Targa the payment.
  // Elsewhere in this file the controls are read as txt plus the stored name (txtVeicolo,
  // txtConducente), and the patient picker uses the same names.
  static const std::vector<FieldRow> rows = {
      {{.field = "Conducente", .caption = "Cognome e nome Paziente:", .stretch = 2},
       {.field = "CodFisc", .caption = "Codice fiscale:", .rule = Rule::Upper, .buttons = "btnCodFisc",
        .usual = families::usual::kTaxCode},
       {.field = "Recapito", .caption = "Recapito preferenziale:"}},
      {{.field = "Veicolo", .caption = "E-mail:", .rule = Rule::Email, .buttons = "cmdEmail", .stretch = 2},
       {.field = "Marca", .caption = "Tel. casa:"},
       {.field = "Modello", .caption = "Tel. ufficio:"}},
      {{.field = "Colore", .caption = "Tel. cellulare:"},
       {.field = "Alimentazione", .caption = "Fax:"},
       {.field = "Targa", .caption = "Modalità di pagamento:", .stretch = 2}},
  };
  return rows;
}

const std::vector<FieldRow>& serviceRows() {
  // Costo has no stretch and is aligned right, as an amount. checkBeforeSave writes 0,00 into it
  // when it is left empty, so a card that passes the checks never carries a blank amount.
  static const std::vector<FieldRow> rows = {
      {{.field = "Manutenzione", .caption = "Tipologia prestazione:"},
       {.field = "Dettagli", .caption = "Dettagli intervento:", .stretch = 2}},
      {{.field = "Officina", .caption = "Prodotti utilizzati:", .stretch = 2},
       {.field = "Costo", .caption = "Importo totale:", .rule = Rule::Amount, .align = Qt::AlignRight, .stretch = 0},
       {.field = "Contatto", .caption = "Medico esecutore:"}},
      {{.field = "Note", .caption = "Note:"}},
  };
  return rows;
}

// The save's checks, in their order: the control, the fewest characters its trimmed text may
// hold, and the warning.
struct SaveCheck {
  // Name looked up through control() at save time.
  const char* control;
  // Compared with the length of the trimmed text: 1 means the value is present, 2 means it is
  // written with two digits.
  int fewest;
  const char* warning;
};

// Order matters because only the first failing check is reported and focused. A day of 5 passes
// the first row and fails the second, which gives the two-digit warning. Both the hour and the
// minute are asked for before either is checked for two digits.
constexpr SaveCheck kSaveChecks[] = {
    {"txtGiorno", 1, "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza."},
    {"txtGiorno", 2, "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza usando due cifre."},
    {"txtMese", 1, "Attenzione: per salvare la scheda è necessario indicare il mese della scadenza."},
    {"txtOreApp", 1, "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento."},
    {"txtMinutiApp", 1, "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento."},
    {"txtOreApp", 2,
     "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento usando due cifre."},
    {"txtMinutiApp", 2,
     "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento usando due cifre."},
    {"txtAvviso", 1, "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso."},
    {"txtConducente", 1, "Attenzione: per salvare la scheda è necessario indicare il nome del paziente."},
    {"txtManutenzione", 1,
     "Attenzione: per salvare la scheda è necessario indicare la tipologia di prestazione da effettuare."},
    {"txtContatto", 1, "Attenzione: per salvare la scheda è necessario indicare il nome del medico esecutore."},
};

QStringList numbered(int first, int last) {
  QStringList list;
  // Two digits with a leading zero: numbered(1, 31) gives 01 to 31 and numbered(0, 59) gives 00 to
  // 59, so a value picked from a list already meets the two-digit rule of kSaveChecks.
  for (int n = first; n <= last; ++n) list << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
  return list;
}

// Assembles what the RecordBrowserForm base needs: caption, archive reader, bindings, first field,
// toolbar, help and the message shown after an append.
families::RecordBrowserTable bookTable(QLabel* const* file) {
  families::RecordBrowserTable table;
  table.caption = Book::caption();
  // The open year's archive, as the start panel named it; read when a command runs.
  table.archivePath = [file] { return *file ? common::trimmed((*file)->text()) : QString(); };
  table.bindings = &appointments::appointmentBindings();
  table.firstField = QStringLiteral("Giorno");
  table.toolbar = toolbar();
  table.helpTitle = appointments::bookHelpTitle();
  table.helpText = appointments::bookHelpText();
  table.messages.appended = u("La scheda corrente è stata salvata in archivio.");
  return table;
}

// A bar of a start panel box: a white title on a steel-blue band.
QWidget* titleBar(const QString& labelName, const QString& text, QWidget* parent) {
  // The band's name is shp followed by the label's name from its fourth character, so lblInfo05
  // gives shpInfo05.
  auto* bar = new platform::Panel(QStringLiteral("shp") + labelName.mid(3), QColor(), QColor(), 6, parent);
  bar->setGradient(QColor(0x46, 0x82, 0xB4), QColor(0x2F, 0x64, 0x96));
  auto* label = new QLabel(text, bar);
  label->setObjectName(labelName);
  label->setFont(platform::font(QStringLiteral("Verdana"), 14, true));
  platform::setTextColour(label, Qt::white);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(10, 5, 10, 5);
  layout->addWidget(label);
  return bar;
}

// The type of the card's fields.
QFont fieldFont() { return platform::font(QStringLiteral("Verdana"), 15, true); }

// Tahoma 14 in dark blue for the start panel's explanatory lines, set apart from the Verdana of
// titles and fields.
QLabel* plainLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(platform::font(QStringLiteral("Tahoma"), 14));
  platform::setTextColour(label, QColor(0x1F, 0x3A, 0x5A));
  return label;
}

platform::Panel* box(const QString& name, QWidget* parent) {
  // The light fill and blue border shared by the start panel's three boxes.
  return new platform::Panel(name, QColor(0xF4, 0xF8, 0xFC), QColor(0x9C, 0xC3, 0xE6), 8, parent);
}

// A list-only combo of the date row on its highlight, under its caption, in the given column
// of a box's grid; it joins the ring.
QComboBox* captionedCombo(const char* name, const char* caption, const QStringList& items, QWidget* parent,
                          QGridLayout* grid, int column, QList<QWidget*>& ring) {
  QComboBox* combo = platform::listOnlyCombo(QString::fromLatin1(name), items);
  combo->setFont(fieldFont());
  QString text = QString::fromUtf8(caption);
  QLabel* label = families::fieldCaption(text, parent);
  label->setBuddy(combo);
  text.chop(1);  // read without its colon
  combo->setAccessibleName(text);
  grid->addWidget(label, 0, column);
  // The highlight frame is named eff plus the combo's name from its fourth character, so txtGiorno
  // gives effGiorno. The caption sits in row 0 and the field in row 1 of the given column.
  grid->addWidget(new platform::HighlightField(combo, QStringLiteral("eff") + QString::fromLatin1(name).mid(3), parent),
                  1, column);
  // Joining the ring here fixes the date row's Enter and Tab order as day, month, hours, minutes,
  // then the notice days that buildNoticeDays appends.
  ring << combo;
  return combo;
}

}  // namespace

// ---- the window ------------------------------------------------------------------------------

const QStringList& TfrmScadenzario::monthNames() {
  // Index plus one is the month's number. checkBeforeSave matches the chosen text against these
  // names in lower case, so Marzo becomes 03 in the stored date.
  static const QStringList names = {
      QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),     QStringLiteral("Aprile"),
      QStringLiteral("Maggio"),  QStringLiteral("Giugno"),   QStringLiteral("Luglio"),    QStringLiteral("Agosto"),
      QStringLiteral("Settembre"), QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
  return names;
}

const families::CardReport& TfrmScadenzario::appointmentCard() {
  using families::controlValue;
  using families::fixedText;
  // Helpers used only while the static card below is built on the first call.
  const auto value = [](const char* control) {
    return families::Composition{controlValue(QString::fromLatin1(control))};
  };
  const auto row = [](const char* caption, families::Composition value) {
    return families::CardItem{QString::fromUtf8(caption), std::move(value)};
  };
  // A spacer row whose caption and text are each a single blank; four of them close the card.
  const families::CardItem blank{QStringLiteral(" "), {fixedText(QStringLiteral(" "))}};
  // Built once on first use. It holds control names, not their values, so each print reads what
  // the card shows at that moment. The date row joins day, blank, month name, blank and year (for
  // example, 07 Marzo followed by the year), and the time row joins hours and minutes with a
  // colon.
  static const families::CardReport card(
      families::CardTable{
          QStringLiteral("SCHEDA APPUNTAMENTO"),
          {
              row("Data appuntamento:",
                  {controlValue(QStringLiteral("txtGiorno")), fixedText(QStringLiteral(" ")),
                   controlValue(QStringLiteral("txtMese")), fixedText(QStringLiteral(" ")),
                   controlValue(QStringLiteral("lblAnno"))}),
              row("Ora appuntamento:",
                  {controlValue(QStringLiteral("txtOreApp")), fixedText(QStringLiteral(":")),
                   controlValue(QStringLiteral("txtMinutiApp"))}),
              row("Giorni preavviso:", value("txtAvviso")),
              row("Cognome e nome paziente:", value("txtConducente")),
              row("Codice fiscale:", value("txtCodFisc")),
              row("Recapito preferenziale:", value("txtRecapito")),
              row("E-mail:", value("txtVeicolo")),
              row("Tel. casa:", value("txtMarca")),
              row("Tel. ufficio:", value("txtModello")),
              row("Tel. cellulare:", value("txtColore")),
              row("Fax:", value("txtAlimentazione")),
              row("Modalità di pagamento:", value("txtTarga")),
              row("Tipologia prestazione:", value("txtManutenzione")),
              row("Dettagli intervento:", value("txtDettagli")),
              row("Prodotti utilizzati:", value("txtOfficina")),
              row("Importo totale:", value("txtCosto")),
              row("Medico esecutore:", value("txtContatto")),
              row("Note:", value("txtNote")),
              row("Appuntamento da confermare:", value("chkDaConfermare")),
              row("Prestazione effettuata:", value("chkEffettuata")),
              blank,
              blank,
              blank,
              blank,
          }},
      families::CardLogo::Empty);
  return card;
}

// The base is handed the address of lblFile while that member is still unset, because
// buildStartPanel creates the label later. Capturing the address rather than the value is what
// lets archivePath see the label once it exists; before that the path is empty.
TfrmScadenzario::TfrmScadenzario(QWidget* owner) : RecordBrowserForm(bookTable(&lblFile), owner) {
  setGradientBackground(true);
}

// Null when the named control is absent or is not a QLineEdit.
QLineEdit* TfrmScadenzario::field(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }

QString TfrmScadenzario::trimmedText(const QWidget* control) const {
  // A null control reads as an empty string, so callers can measure the text without checking the
  // lookup first.
  return control ? common::trimmed(platform::controlText(control)) : QString();
}

void TfrmScadenzario::buildContent() {
  statusHint()->clearOn(this);
  // The start panel is built first. It creates lblFile, the calendar and the notice widgets that
  // the rest of this method and FormShow use.
  panAvvio = buildStartPanel();
  panContainer = buildCardPanel();
  panContainer->setVisible(false);
  // The two panels share one place and one size, in the middle of the window: as wide as it
  // allows up to 1300 pixels, as high as the taller of the two needs.
  const int height = std::max(panAvvio->sizeHint().height(), panContainer->sizeHint().height());
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  // Both panels go into cell 0, 0, so switching between them is a matter of visibility alone.
  for (QWidget* panel : {panAvvio, panContainer}) {
    panel->setMaximumSize(1300, height);
    layout->addWidget(panel, 0, 0);
  }
  // Creation: the calendar starts on today and keeps the day chosen while the program runs.
  calAppuntamenti->setSelectedDate(common::today());
}

QWidget* TfrmScadenzario::buildStartPanel() {
  auto* panel = new platform::Panel(QStringLiteral("panAvvio"), Qt::white, QColor(0x9C, 0xC3, 0xE6), 10, this);

  auto* title = new platform::Picture(QStringLiteral("imgTitolo"), QStringLiteral("caption_appuntamenti.svg"),
                                      QSize(180, 36), panel);
  title->setAccessibleName(QStringLiteral("Gestione Appuntamenti"));
  // imgGuida and imgEsci are kept as members for the tab order and the connections at the end of
  // this method.
  imgGuida = new platform::PictureButton(QStringLiteral("imgGuida"), QStringLiteral("guida.svg"), QSize(56, 56),
                                         QStringLiteral("Guida"), panel);
  imgEsci = new platform::PictureButton(QStringLiteral("imgEsci"), QStringLiteral("esci.svg"), QSize(56, 56),
                                        QStringLiteral("Esci"), panel);
  auto* header = new QHBoxLayout;
  header->addWidget(title, 0, Qt::AlignVCenter);
  header->addStretch(1);
  header->addWidget(imgGuida);
  header->addWidget(imgEsci);

  QWidget* yearBox = buildYearBox(panel);
  QWidget* calendarBox = buildCalendarBox(panel);
  QWidget* noticeBox = buildNoticeBox(panel);
  // The label that bookTable's archivePath reads through its address; until this assignment that
  // path is empty.
  lblFile = platform::stateLabel(QStringLiteral("lblFile"), panel);

  auto* boxes = new QHBoxLayout;
  boxes->setSpacing(14);
  boxes->addWidget(yearBox, 1);
  boxes->addWidget(calendarBox, 1);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(20, 14, 20, 16);
  layout->setSpacing(12);
  layout->addLayout(header);
  layout->addLayout(boxes, 1);
  layout->addWidget(noticeBox);

  // Tab runs year, Apri, calendar, Giorno, Mese, OK, help, exit: the order in which the panel is
  // read.
  setTabOrder(txtAnno, btnApri);
  setTabOrder(btnApri, calAppuntamenti);
  setTabOrder(calAppuntamenti, btnGiorno);
  setTabOrder(btnGiorno, btnMese);
  setTabOrder(btnMese, btnOK);
  setTabOrder(btnOK, imgGuida);
  setTabOrder(imgGuida, imgEsci);

  platform::on(btnApri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
  platform::on(btnOK, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
  platform::on(btnGiorno, &QAbstractButton::clicked, this, &TfrmScadenzario::btnGiornoClick);
  platform::on(btnMese, &QAbstractButton::clicked, this, &TfrmScadenzario::btnMeseClick);
  platform::on(imgGuida, &QAbstractButton::clicked, this, &TfrmScadenzario::imgGuidaClick);
  platform::on(imgEsci, &QAbstractButton::clicked, this, &TfrmScadenzario::imgEsciClick);
  return panel;
}

// The year to open: its box with the year, "Apri" and the diary's picture.
QWidget* TfrmScadenzario::buildYearBox(QWidget* panel) {
  auto* yearBox = box(QStringLiteral("shpAnno"), panel);
  auto* lblApri = plainLabel(QStringLiteral("lblApri"), QStringLiteral("Indicare l'anno solare e premere Apri."), yearBox);
  txtAnno = new QLineEdit(yearBox);
  txtAnno->setObjectName(QStringLiteral("txtAnno"));
  txtAnno->setAccessibleName(QStringLiteral("Anno solare"));
  txtAnno->setFont(platform::font(QStringLiteral("Verdana"), 28, true));
  txtAnno->setAlignment(Qt::AlignCenter);
  // At most four characters, and the key filter admits only digits. btnApriClick still checks the
  // year through YearMenu::checkedYear.
  txtAnno->setMaxLength(4);
  families::fitUsualText(txtAnno, QStringLiteral("0000"));
  // Four digits' width plus 16 pixels, so the box does not stretch across the row.
  txtAnno->setMaximumWidth(txtAnno->minimumWidth() + 16);
  platform::applyDigitKeyFilter(txtAnno);
  btnApri = platform::button(QStringLiteral("btnApri"), QStringLiteral("Apri"), yearBox);
  btnApri->setFont(platform::font(QStringLiteral("Verdana"), 14, true));
  btnApri->setMinimumSize(96, 40);
  btnApri->setAccessibleDescription(QStringLiteral("Apre l'archivio degli appuntamenti dell'anno indicato"));
  platform::pressOnEnter(btnApri);
  // Enter in the year moves to Apri without pressing it.
  platform::enterMovesFocus(txtAnno, btnApri);
  auto* picture = new platform::Picture(QStringLiteral("imgAgenda"), QStringLiteral("appuntamenti.svg"),
                                        QSize(176, 160), yearBox);
  picture->setAccessibleName(QStringLiteral("Agenda degli appuntamenti"));
  auto* yearRow = new QHBoxLayout;
  yearRow->addWidget(txtAnno);
  yearRow->addWidget(btnApri);
  yearRow->addStretch(1);
  auto* yearLayout = new QVBoxLayout(yearBox);
  yearLayout->setContentsMargins(10, 10, 10, 10);
  yearLayout->setSpacing(10);
  yearLayout->addWidget(titleBar(QStringLiteral("lblInfo05"),
                                 QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."),
                                 yearBox));
  yearLayout->addWidget(lblApri);
  yearLayout->addLayout(yearRow);
  yearLayout->addStretch(1);
  yearLayout->addWidget(picture, 0, Qt::AlignHCenter);
  yearLayout->addStretch(1);
  return yearBox;
}

// The calendar and the buttons of the day's and the month's appointments.
QWidget* TfrmScadenzario::buildCalendarBox(QWidget* panel) {
  auto* calendarBox = box(QStringLiteral("shpCalendario"), panel);
  calAppuntamenti = new QCalendarWidget(calendarBox);
  calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
  calAppuntamenti->setAccessibleName(QStringLiteral("Calendario degli appuntamenti"));
  calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calAppuntamenti->setGridVisible(true);
  calAppuntamenti->setMinimumSize(340, 220);
  btnGiorno = new platform::PictureButton(QStringLiteral("btnGiorno"), QStringLiteral("scad_giorno.svg"), QSize(148, 32),
                                          QStringLiteral("Appuntamenti del giorno scelto nel calendario"), calendarBox);
  btnMese = new platform::PictureButton(QStringLiteral("btnMese"), QStringLiteral("scad_mese.svg"), QSize(148, 32),
                                        QStringLiteral("Appuntamenti del mese scelto nel calendario"), calendarBox);
  auto* calendarButtons = new QHBoxLayout;
  calendarButtons->addStretch(1);
  calendarButtons->addWidget(btnGiorno);
  calendarButtons->addWidget(btnMese);
  calendarButtons->addStretch(1);
  auto* calendarLayout = new QVBoxLayout(calendarBox);
  calendarLayout->setContentsMargins(10, 10, 10, 10);
  calendarLayout->setSpacing(10);
  calendarLayout->addWidget(titleBar(QStringLiteral("lblInfo07"),
                                     QStringLiteral("Scegli un giorno per vederne le scadenze."), calendarBox));
  calendarLayout->addWidget(calAppuntamenti, 1);
  calendarLayout->addLayout(calendarButtons);
  return calendarBox;
}

// The notice of imminent appointments: one of its two pictures, and OK for their list.
QWidget* TfrmScadenzario::buildNoticeBox(QWidget* panel) {
  auto* noticeBox = box(QStringLiteral("shpAvviso"), panel);
  imgAssenti = new platform::Picture(QStringLiteral("imgAssenti"), QStringLiteral("avviso_assenti.svg"), QSize(634, 95),
                                     noticeBox);
  imgAssenti->setAccessibleName(QStringLiteral("Nessuna scadenza imminente"));
  imgPresenti = new platform::Picture(QStringLiteral("imgPresenti"), QStringLiteral("avviso_presenti.svg"), QSize(634, 95),
                                      noticeBox);
  imgPresenti->setAccessibleName(QStringLiteral("Ci sono scadenze imminenti"));
  // Starts on the no-appointments picture; showNotice swaps the two.
  imgPresenti->setVisible(false);
  auto* pictures = new QGridLayout;
  pictures->addWidget(imgAssenti, 0, 0, Qt::AlignCenter);
  // Same cell as imgAssenti, so the two pictures replace each other in place.
  pictures->addWidget(imgPresenti, 0, 0, Qt::AlignCenter);
  auto* lblOK = plainLabel(QStringLiteral("lblOK"), QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."),
                           noticeBox);
  btnOK = platform::button(QStringLiteral("btnOK"), QStringLiteral("OK"), noticeBox);
  btnOK->setFont(platform::font(QStringLiteral("Verdana"), 14, true));
  btnOK->setMinimumSize(96, 40);
  btnOK->setAccessibleDescription(QStringLiteral("Elenco delle scadenze imminenti"));
  // Disabled until showNotice finds at least one imminent appointment.
  btnOK->setEnabled(false);
  platform::pressOnEnter(btnOK);
  auto* okRow = new QHBoxLayout;
  okRow->addStretch(1);
  okRow->addWidget(lblOK);
  okRow->addWidget(btnOK);
  okRow->addStretch(1);
  auto* noticeLayout = new QVBoxLayout(noticeBox);
  noticeLayout->setContentsMargins(10, 10, 10, 10);
  noticeLayout->setSpacing(8);
  noticeLayout->addWidget(titleBar(QStringLiteral("lblInfo06"), QStringLiteral("Visualizza le scadenze imminenti."),
                                   noticeBox));
  noticeLayout->addLayout(pictures);
  noticeLayout->addLayout(okRow);
  return noticeBox;
}

QWidget* TfrmScadenzario::buildDateRow(QList<QWidget*>& ring) {
  auto* content = new QWidget(this);
  statusHint()->clearOn(content);
  QWidget* date = buildDateBox(content, ring);
  QWidget* time = buildTimeBox(content, ring);
  QWidget* notice = buildNoticeDays(content, ring);

  // lblData and lblOra are created but not laid out. They carry the date and time text that
  // checkBeforeSave composes.
  lblData = platform::stateLabel(QStringLiteral("lblData"), content);
  lblOra = platform::stateLabel(QStringLiteral("lblOra"), content);

  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(14);
  row->addWidget(date);
  row->addWidget(time);
  // Aligned to the bottom so the notice days sit level with the combos under their captions.
  row->addWidget(notice, 0, Qt::AlignBottom);
  row->addStretch(1);
  return content;
}

// Day and month, then the open year beside them.
QWidget* TfrmScadenzario::buildDateBox(QWidget* content, QList<QWidget*>& ring) {
  auto* date = new QGroupBox(QStringLiteral(" Data appuntamento: "), content);
  date->setObjectName(QStringLiteral("grpData"));
  statusHint()->clearOn(date);
  auto* dateGrid = new QGridLayout(date);
  dateGrid->setHorizontalSpacing(6);
  dateGrid->setVerticalSpacing(1);
  // Day in column 0, month in column 1, and the year label in column 2 of the field row, beside
  // them.
  txtGiorno = captionedCombo("txtGiorno", "Giorno:", numbered(1, 31), date, dateGrid, 0, ring);
  txtMese = captionedCombo("txtMese", "Mese:", monthNames(), date, dateGrid, 1, ring);
  lblAnno = new QLabel(date);
  lblAnno->setObjectName(QStringLiteral("lblAnno"));
  lblAnno->setFont(platform::font(QStringLiteral("Verdana"), 22, true));
  platform::setTextColour(lblAnno, QColor(0x1F, 0x3A, 0x5A));
  // Wide enough for four digits in its own font, plus 8 pixels, before any year is set.
  lblAnno->setMinimumWidth(QFontMetrics(lblAnno->font()).horizontalAdvance(QStringLiteral("0000")) + 8);
  platform::announceValue(lblAnno, QStringLiteral("Anno"));
  statusHint()->clearOn(lblAnno);
  dateGrid->addWidget(lblAnno, 1, 2, Qt::AlignVCenter);
  return date;
}

// Hours ":" minutes.
QWidget* TfrmScadenzario::buildTimeBox(QWidget* content, QList<QWidget*>& ring) {
  auto* time = new QGroupBox(QStringLiteral(" Ora appuntamento: "), content);
  time->setObjectName(QStringLiteral("grpOra"));
  statusHint()->clearOn(time);
  auto* timeGrid = new QGridLayout(time);
  timeGrid->setHorizontalSpacing(6);
  timeGrid->setVerticalSpacing(1);
  // Hours in column 0, the colon in column 1, minutes in column 2.
  txtOreApp = captionedCombo("txtOreApp", "Ore:", numbered(0, 23), time, timeGrid, 0, ring);
  auto* colon = new QLabel(QStringLiteral(":"), time);
  colon->setFont(platform::font(QStringLiteral("Verdana"), 16, true));
  timeGrid->addWidget(colon, 1, 1);
  txtMinutiApp = captionedCombo("txtMinutiApp", "Minuti:", numbered(0, 59), time, timeGrid, 2, ring);
  return time;
}

// "Avvisa n." [days] "giorni prima della scadenza."
QWidget* TfrmScadenzario::buildNoticeDays(QWidget* content, QList<QWidget*>& ring) {
  auto* notice = new QWidget(content);
  statusHint()->clearOn(notice);
  auto* avviso = new QLineEdit;
  avviso->setObjectName(QStringLiteral("txtAvviso"));
  avviso->setAccessibleName(QStringLiteral("Giorni di preavviso"));
  avviso->setAlignment(Qt::AlignCenter);
  avviso->setFont(fieldFont());
  // Digits only, with 3 given to the rule and the width sized for 000. The imminent count accepts
  // up to six digits on reading.
  families::applyInputRule(avviso, Rule::Digits, 3);
  families::fitUsualText(avviso, QStringLiteral("000"));
  avviso->setMaximumWidth(avviso->minimumWidth());
  auto* noticeRow = new QHBoxLayout(notice);
  noticeRow->setContentsMargins(0, 0, 0, 0);
  noticeRow->setSpacing(6);
  QLabel* before = families::fieldCaption(QStringLiteral("Avvisa n."), notice);
  before->setBuddy(avviso);
  noticeRow->addWidget(before);
  noticeRow->addWidget(new platform::HighlightField(avviso, QStringLiteral("effAvviso"), notice));
  noticeRow->addWidget(families::fieldCaption(QStringLiteral("giorni prima della scadenza."), notice));
  // Last in the date row's ring, after the minutes.
  ring << avviso;
  return notice;
}

QWidget* TfrmScadenzario::buildCardPanel() {
  auto* board = new platform::Panel(QStringLiteral("panContainer"), QColor(0xEE, 0xF4, 0xFA), QColor(0x9C, 0xC3, 0xE6), 10,
                                    this);
  statusHint()->clearOn(board);

  // Collects the twenty inputs in reading order: first the date row's five, then the patient's and
  // the service's fields as buildFieldRows reports them.
  QList<QWidget*> ring;
  QWidget* date = buildSection(QStringLiteral("Appuntamento"), QStringLiteral("sez_appuntamento.svg"),
                               QStringLiteral("Data e ora dell'appuntamento"), buildDateRow(ring));
  const families::FieldRows patient = buildFieldRows(patientRows(), fieldButtons());
  ring += patient.order;
  QWidget* patientSection = buildSection(QStringLiteral("Paziente"), QStringLiteral("sez_paziente.svg"),
                                         QStringLiteral("Dati del paziente"), patient.content);
  const families::FieldRows service = buildFieldRows(serviceRows(), fieldButtons());
  ring += service.order;

  // The two marks under the notes, the performed one on its sandy-brown band.
  chkDaConfermare = new QCheckBox(QStringLiteral("Appuntamento da confermare"), service.content);
  chkDaConfermare->setObjectName(QStringLiteral("chkDaConfermare"));
  // No parent here; adding it to the band's layout below places it inside the band.
  chkEffettuata = new QCheckBox(QStringLiteral("Prestazione effettuata"));
  chkEffettuata->setObjectName(QStringLiteral("chkEffettuata"));
  // Both marks get the same bold font, and their caption doubles as their accessible name.
  for (QCheckBox* mark : {chkDaConfermare, chkEffettuata}) {
    mark->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    mark->setAccessibleName(mark->text());
  }
  statusHint()->add(chkDaConfermare, QStringLiteral("Spunta questa casella per annotare che l'appuntamento è in "
                                                    "attesa di conferma."));
  statusHint()->add(chkEffettuata, QStringLiteral("Spunta questa casella per annotare che la prestazione è stata "
                                                  "effettuata."));
  auto* band = new platform::Panel(QStringLiteral("shpEffettuata"), QColor(0xF4, 0xA4, 0x60), QColor(0xC6, 0x7A, 0x3A),
                                   6, service.content);
  statusHint()->clearOn(band);
  auto* bandLayout = new QHBoxLayout(band);
  bandLayout->setContentsMargins(10, 3, 14, 3);
  bandLayout->addWidget(chkEffettuata);
  auto* marks = new QHBoxLayout;
  marks->setContentsMargins(3, 4, 3, 0);
  marks->addWidget(chkDaConfermare);
  marks->addStretch(1);
  marks->addWidget(band);
  // The cast relies on service.content's layout being a QVBoxLayout. The marks go before that
  // layout's last item instead of being appended.
  auto* serviceLayout = static_cast<QVBoxLayout*>(service.content->layout());
  serviceLayout->insertLayout(serviceLayout->count() - 1, marks);
  QWidget* serviceSection = buildSection(QStringLiteral("Prestazione"), QStringLiteral("sez_prestazione.svg"),
                                         QStringLiteral("Prestazione e note"), service.content);

  // The twenty fields in the card's own type (the date row's are made in it); Enter goes
  // round them, never to a mark.
  for (QWidget* input : ring) input->setFont(fieldFont());
  new platform::EnterChain(ring, true, this);
  // Tab follows the same ring pair by pair, so Tab and Enter visit the fields in one order.
  for (int i = 0; i + 1 < ring.size(); ++i) setTabOrder(ring[i], ring[i + 1]);

  // The room the card does not need is shared between its sections.
  auto* cards = new QVBoxLayout;
  cards->setSpacing(8);
  cards->addWidget(date);
  // Equal stretches after each section share the spare height evenly.
  cards->addStretch(1);
  cards->addWidget(patientSection);
  cards->addStretch(1);
  cards->addWidget(serviceSection);
  cards->addStretch(1);

  auto* tools = new QVBoxLayout;
  tools->setSpacing(10);
  tools->addWidget(buildToolbar(Qt::Vertical, 0, 1), 0, Qt::AlignHCenter);
  tools->addWidget(buildToolbar(Qt::Horizontal, 1, 1), 0, Qt::AlignHCenter);
  tools->addStretch(1);

  auto* grid = new QGridLayout(board);
  grid->setContentsMargins(12, 12, 12, 12);
  grid->setSpacing(10);
  grid->addLayout(cards, 0, 0);
  grid->addLayout(tools, 0, 1);
  // The status bar spans both columns under the card and the toolbars.
  grid->addWidget(buildStatusBar(readyText()), 1, 0, 1, 2);
  // Only the card's column takes extra width; the toolbars keep their own.
  grid->setColumnStretch(0, 1);
  grid->setRowStretch(0, 1);
  return board;
}

// ---- showing, opening a year, closing ----------------------------------------------------------

void TfrmScadenzario::FormShow() {
  // Restores the plain caption, because btnApriClick puts the year into the title.
  setWindowTitle(caption());
  panContainer->setVisible(false);
  panAvvio->setVisible(true);
  // Today's year padded to four digits, selected so that typing replaces it.
  txtAnno->setText(QString::number(common::today().year()).rightJustified(4, QLatin1Char('0')));
  txtAnno->setFocus(Qt::OtherFocusReason);
  txtAnno->selectAll();
  // Counted on every showing, so appointments that became imminent since the last one are
  // announced.
  showNotice();
}

void TfrmScadenzario::showNotice() {
  // Every count starts from "none", so that neither a count that fails nor an earlier
  // showing leaves the notice or OK saying otherwise.
  imgPresenti->setVisible(false);
  imgAssenti->setVisible(true);
  btnOK->setEnabled(false);
  qint64 imminent = 0;
  try {
    imminent = appointments::countImminent(common::today());
  } catch (const std::exception&) {
    return;  // silent: the notice stays on "none"
  }
  // A count of zero or less keeps the no-appointments state set above. Only a positive count swaps
  // the picture, enables OK and plays the sound.
  if (imminent <= 0) return;
  imgAssenti->setVisible(false);
  imgPresenti->setVisible(true);
  btnOK->setEnabled(true);
  // The sound file is looked up in the program folder; FormClose stops it.
  platform::modal().playSound(common::inProgramFolder(soundFile()));
}

void TfrmScadenzario::btnApriClick() {
  // Yields the year text when it passes YearMenu's rule, and nothing otherwise.
  const std::optional<QString> year = families::YearMenu::checkedYear(txtAnno->text());
  if (!year) {
    platform::warning(this, families::YearMenu::yearWarning());
    txtAnno->setFocus(Qt::OtherFocusReason);
    return;
  }
  // The same appointmentArchivePath that the notice counts with, so the card opens the very file
  // the notice read for that year.
  lblFile->setText(appointments::appointmentArchivePath(year->toInt()));
  lblAnno->setText(*year);
  // The title now names the open year; FormShow and FormClose put the plain caption back.
  setWindowTitle(yearCaption(*year));
  panAvvio->setVisible(false);
  panContainer->setVisible(true);
  // Cleared after the switch, so the new year's card starts empty apart from the kept fields.
  ClearAppointmentForm();
}

void TfrmScadenzario::FormClose() {
  setWindowTitle(caption());
  // isBuilt covers a close before the panels exist; the sound stop and the return to the menu run
  // either way.
  if (isBuilt()) {
    panContainer->setVisible(false);
    panAvvio->setVisible(true);
  }
  platform::modal().stopSound();
  returnToMenu();
}

// ---- the card ----------------------------------------------------------------------------------

void TfrmScadenzario::ClearAppointmentForm() {
  // The year, the date and time the last save built, and the archive stay.
  clearRecord({QStringLiteral("Anno"), QStringLiteral("Data"), QStringLiteral("Ora")});
}

void TfrmScadenzario::duplicateClears() {
  // Day and month are emptied while hours and minutes become 00. After Duplica, a save without a
  // new day fails the first check of kSaveChecks, while a time left at 00:00 still passes.
  for (QComboBox* combo : {txtGiorno, txtMese, txtOreApp, txtMinutiApp}) {
    // Index -1 drops the list choice before the edit text is written.
    combo->setCurrentIndex(-1);
    combo->setEditText(combo == txtGiorno || combo == txtMese ? QString() : QStringLiteral("00"));
  }
}

bool TfrmScadenzario::checkBeforeSave() {
  for (QComboBox* combo : {txtGiorno, txtMese, txtOreApp, txtMinutiApp}) platform::clearListSelection(combo);
  QLineEdit* cost = field(QStringLiteral("txtCosto"));
  // An empty amount is saved as 0,00.
  if (common::trimmed(cost->text()).isEmpty()) cost->setText(QStringLiteral("0,00"));

  // The first failing check warns, moves the focus to its control and stops the save.
  for (const SaveCheck& check : kSaveChecks) {
    QWidget* w = control(QString::fromLatin1(check.control));
    if (trimmedText(w).size() >= check.fewest) continue;
    platform::warning(this, QString::fromUtf8(check.warning));
    w->setFocus(Qt::OtherFocusReason);
    return false;
  }

  // Composed as hours:minutes, so 09 and 30 give 09:30.
  lblOra->setText(trimmedText(txtOreApp) + QLatin1Char(':') + trimmedText(txtMinutiApp));

  // Case is folded on both sides and blanks are trimmed, so Marzo, MARZO and marzo all match.
  const QString month = common::trimmed(common::lowerAZ(txtMese->currentText()));
  int number = 0;
  // The loop does not stop at a match; the month names are distinct, so at most one of them sets
  // the number.
  for (int m = 0; m < monthNames().size(); ++m)
    if (month == monthNames()[m].toLower()) number = m + 1;
  // No match leaves the number at 0, which means the text typed is not a month name.
  if (number == 0) {
    platform::warning(this, u("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda "
                              "è necessario indicare una data valida."));
    txtMese->setFocus(Qt::OtherFocusReason);
    return false;
  }

  // Day, two-digit month and year joined with slashes: day 07, Marzo and the year in lblAnno give
  // 07/03/ followed by that year.
  lblData->setText(trimmedText(txtGiorno) + QStringLiteral("/%1/").arg(number, 2, 10, QLatin1Char('0')) +
                   trimmedText(lblAnno));
  // A day the month lacks, such as 31 with Aprile, fails here even though every text check above
  // passed.
  if (!common::isValidDateText(lblData->text(), common::today())) {
    platform::showMessage(this, QStringLiteral("Attenzione: la data ") + common::trimmed(lblData->text()) +
                                    u(" non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una "
                                      "data valida."));
    txtGiorno->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

QString TfrmScadenzario::reminderBody() const {
  // The body uses the month's name as chosen, not its number: for example 07 Marzo, then the year,
  // then the time as hours:minutes.
  return u("Gentile Paziente, con la presente le ricordiamo l'appuntamento con il nostro studio medico in data ") +
         trimmedText(txtGiorno) + QLatin1Char(' ') + trimmedText(txtMese) + QLatin1Char(' ') + trimmedText(lblAnno) +
         QStringLiteral(" alle ore ") + trimmedText(txtOreApp) + QLatin1Char(':') + trimmedText(txtMinutiApp) +
         u(". Nel caso in cui fosse impossibilitato a presentarsi, è tenuto a comunicare disdetta in tempo utile. Con "
           "l'occasione, porgiamo distinti saluti.");
}

void TfrmScadenzario::cmdEmailClick() {
  QLineEdit* email = field(QStringLiteral("txtVeicolo"));
  QLineEdit* patient = field(QStringLiteral("txtConducente"));
  // The e-mail is checked before the patient's name; each absent value warns and puts the focus on
  // its field.
  if (trimmedText(email).isEmpty()) {
    platform::warning(this, u("Attenzione: per inviare il messaggio di promemoria dell'appuntamento al paziente è "
                              "necessario indicare l'indirizzo di posta elettronica."));
    email->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (trimmedText(patient).isEmpty()) {
    platform::warning(this, u("Attenzione: per inviare il messaggio di promemoria dell'appuntamento è necessario "
                              "indicare il nome del paziente."));
    patient->setFocus(Qt::OtherFocusReason);
    return;
  }
  // A percent-encoded link: a blank, "?" or "&" in the address cannot change the message.
  TMisc::Open(platform::mailtoLink(trimmedText(email), reminderSubject(), reminderBody()));
}

void TfrmScadenzario::cmdStampaClick() {
  // What is on the card, not what is stored; with no printer the user is told so.
  platform::printReport(this, appointmentCard().document(this, common::now()));
}

// ---- the launchers -----------------------------------------------------------------------------

void TfrmScadenzario::btnOKClick() { platform::runTransient<TfrmExpImminenti>(this); }

void TfrmScadenzario::btnGiornoClick() { platform::runTransient<TfrmExpGiornaliere>(this); }

void TfrmScadenzario::btnMeseClick() { platform::runTransient<TfrmExpMensili>(this); }

void TfrmScadenzario::cmdEsportaClick() { platform::runTransient<TfrmExpScadenzario>(this); }

void TfrmScadenzario::cmdDaConfermareClick() { platform::runTransient<TfrmDaConfermare>(this); }

// TfrmConfermati lists the services still to perform, despite its name.
void TfrmScadenzario::cmdDaEffettuareClick() { platform::runTransient<TfrmConfermati>(this); }

// TfrmNonConfermati lists the services already performed.
void TfrmScadenzario::cmdEffettuateClick() { platform::runTransient<TfrmNonConfermati>(this); }

void TfrmScadenzario::cmdTrovaClick() {
  platform::runTransient<TfrmTrovaScadenzario>(this, [](QWidget& search) {
    // Written before the search runs, because the search loads a chosen line into this book only
    // when its lblMemory carries the matching tag.
    if (auto* tag = search.findChild<QLabel*>(QStringLiteral("lblMemory"))) tag->setText(searchTag());
  });
}

// patientTag is the key that registerPickers maps to this book's controls. The picker then writes
// the patient's name, tax code and contacts into txtConducente and the other stored-name fields.
void TfrmScadenzario::cmdImportaClick() { families::openPicker(QString::fromLatin1(families::kPatientPicker), this, patientTag()); }

// The start panel's help picture shows the same help as the toolbar's Guida.
void TfrmScadenzario::imgGuidaClick() { cmdGuidaClick(); }

void TfrmScadenzario::imgEsciClick() { close(); }
