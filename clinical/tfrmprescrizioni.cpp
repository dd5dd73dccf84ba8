/*
 * Builds the prescription editor as a numbered editor form: prescriptionTable() gives the
 * record-browser side, and numberingTable() gives the number field and settings keys.
 * buildContent() lays out the toolbar, with the numbering button after the export, and then a
 * white board. The board holds the practice header with the logo button, the request rows, the
 * patient rows and the grid of prescription rows; the Enter ring is then wired from enterOrder().
 * New keeps the practice and doctor fields, startDocument() puts today's date, and a save checks
 * kRequired and then the date. Each row's picker buttons open their archive tagged with that row.
 */
#include "clinical/tfrmprescrizioni.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "clinical/clinicalwindows.h"
#include "clinical/helptexts.h"
#include "clinical/practiceheader.h"
#include "clinical/prescriptionbindings.h"
#include "clinical/tfrmtrovaanalisi.h"
#include "common/clock.h"
#include "common/datetext.h"
#include "common/text.h"
#include "dialogs/shareddialogs.h"
#include "families/pickertargets.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/widgets.h"

namespace {

using families::FieldAction;
using families::FieldButton;
using families::FieldRow;
using families::ToolbarButton;
using families::ToolbarGroup;
using Rule = families::InputRule;

// Two-digit, zero-padded row number used in every row control name: 3 gives "03" and 12 gives
// "12". A number over 99 would come out with three digits, since the field width only pads.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The 42 edits in the order Enter moves along, the last back to the first; the rows follow
// the request and the patient, row by row.
QStringList enterOrder() {
  // The practice header, request and patient fields come first, in screen order, as control names;
  // the rows are added below.
  QStringList order = {
      QStringLiteral("txtStudioMedico"), QStringLiteral("txtIntRigo02"), QStringLiteral("txtIntRigo03"),
      QStringLiteral("txtIntRigo04"),    QStringLiteral("txtNumFatt"),   QStringLiteral("txtData"),
      QStringLiteral("txtLuogo"),        QStringLiteral("txtMedico"),    QStringLiteral("txtCodFiscMed"),
      QStringLiteral("txtTipologia"),    QStringLiteral("txtPriorita"),  QStringLiteral("txtQuesito"),
      QStringLiteral("txtPaziente"),     QStringLiteral("txtSesso"),     QStringLiteral("txtDataNasc"),
      QStringLiteral("txtCodFisc"),      QStringLiteral("txtRecapito"),  QStringLiteral("txtTessera"),
      QStringLiteral("txtAsl"),          QStringLiteral("txtIndirizzo"), QStringLiteral("txtEsenzione"),
  };
  // Each row adds its three fields left to right, so row 1 gives txtPresc01, txtQuant01 and
  // txtNota01 before row 2 begins.
  for (int k = 1; k <= TfrmPrescrizioni::kRows; ++k)
    order << QStringLiteral("txtPresc") + two(k) << QStringLiteral("txtQuant") + two(k) << QStringLiteral("txtNota") + two(k);
  return order;
}

// What the save requires, in the order it checks: the field, and what it says when the field
// is blank.
const families::RequiredField kRequired[] = {
    {"txtStudioMedico",
     "Attenzione: per salvare la prescrizione è necessario indicare la denominazione dello Studio Medico."},
    {"txtNumFatt",
     "Attenzione: per salvare la scheda è necessario indicare il numero progressivo della prescrizione."},
    {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data di emissione della prescrizione."},
    {"txtTipologia", "Attenzione: per salvare la scheda è necessario indicare la tipologia di prescrizione."},
    {"txtPaziente", "Attenzione: per salvare la prescrizione è necessario indicare il nome del paziente."},
    {"txtCodFisc", "Attenzione: per salvare la prescrizione è necessario indicare il codice fiscale del paziente."},
};

// The practice header, the place, the doctor and the doctor's tax code: kept by the settings
// file from one use to the next, and kept on screen by New.
const QStringList& keptByNew() {
  // Record field names, without the txt prefix, handed to clearRecord by ClearPrescriptionForm so
  // that New leaves them filled.
  static const QStringList fields = {QStringLiteral("StudioMedico"), QStringLiteral("IntRigo02"),
                                     QStringLiteral("IntRigo03"),    QStringLiteral("IntRigo04"),
                                     QStringLiteral("Luogo"),        QStringLiteral("Medico"),
                                     QStringLiteral("CodFiscMed")};
  return fields;
}

const std::vector<FieldRow>& practiceRows() {
  // A single row with the four lines of the practice header.
  static const std::vector<FieldRow> rows = {
      {{"StudioMedico", "Studio medico:"},
       {"IntRigo02", "Intestazione (rigo 2):"},
       {"IntRigo03", "Intestazione (rigo 3):"},
       {"IntRigo04", "Intestazione (rigo 4):"}},
  };
  return rows;
}

const std::vector<FieldRow>& requestRows() {
  // The .buttons names must match entries in fieldButtons(): impData beside the date,
  // btnCodFiscMed beside the doctor's tax code. A .usual text is the text the field is sized to
  // show whole, such as "99999/2099" for the number.
  static const std::vector<FieldRow> rows = {
      {{.field = "NumFatt", .caption = "Prescrizione n.", .align = Qt::AlignCenter, .stretch = 0, .usual = "99999/2099"},
       {.field = "Data", .caption = "Data emissione:", .align = Qt::AlignCenter, .buttons = "impData", .stretch = 0,
        .usual = families::usual::kDate},
       {.field = "Luogo", .caption = "Luogo:", .stretch = 2},
       {.field = "Medico", .caption = "Cognome e nome Medico:", .stretch = 3},
       {.field = "CodFiscMed", .caption = "Codice fiscale Medico:", .rule = Rule::Upper, .buttons = "btnCodFiscMed",
        .stretch = 0, .usual = families::usual::kTaxCode}},
      {{.field = "Tipologia", .caption = "Tipologia prescrizione:", .stretch = 3},
       {.field = "Priorita", .caption = "Priorità:", .stretch = 1},
       {.field = "Quesito", .caption = "Quesito diagnostico:", .stretch = 4}},
  };
  return rows;
}

const std::vector<FieldRow>& patientRows() {
  // Paziente carries the patient-archive import button and CodFisc the tax-code check; Sesso is
  // forced to upper case and centred.
  static const std::vector<FieldRow> rows = {
      {{.field = "Paziente", .caption = "Cognome e nome paziente:", .buttons = "impPaziente", .stretch = 3},
       {.field = "Sesso", .caption = "Sesso:", .rule = Rule::Upper, .align = Qt::AlignCenter, .stretch = 0},
       {.field = "DataNasc", .caption = "Data di nascita:", .align = Qt::AlignCenter, .stretch = 0,
        .usual = families::usual::kDate},
       {.field = "CodFisc", .caption = "Codice fiscale:", .rule = Rule::Upper, .buttons = "btnCodFisc", .stretch = 0,
        .usual = families::usual::kTaxCode},
       {.field = "Recapito", .caption = "Recapito preferenziale:", .stretch = 2}},
      {{.field = "Tessera", .caption = "Tessera sanitaria n.", .stretch = 2},
       {.field = "Asl", .caption = "ASL di provenienza:", .stretch = 2},
       {.field = "Indirizzo", .caption = "Indirizzo di residenza:", .stretch = 5},
       {.field = "Esenzione", .caption = "Esenzione:", .stretch = 2}},
  };
  return rows;
}

// The buttons beside the fields above the rows.
const QList<FieldButton>& fieldButtons() {
  using families::act;
  // impData and impPaziente run this form's handlers through act(). The two tax-code buttons use
  // the family's TaxCode action instead, each named by one tax-code field.
  static const QList<FieldButton> list = {
      {.name = "impData", .picture = "calendario_small.svg", .accessible = "Inserisci la data corrente",
       .hint = "Inserisci la data corrente.", .command = act(&TfrmPrescrizioni::impDataClick)},
      {.name = "btnCodFiscMed", .picture = "spunta.svg", .accessible = "Controlla il codice fiscale del medico",
       .hint = "Controlla il codice fiscale.", .action = FieldAction::TaxCode},
      {.name = "impPaziente", .picture = "paziente_small.svg", .accessible = "Importa i dati dall'Archivio Pazienti",
       .hint = "Importa i dati dall'Archivio Pazienti.", .command = act(&TfrmPrescrizioni::impPazienteClick)},
      {.name = "btnCodFisc", .picture = "spunta.svg", .accessible = "Controlla il codice fiscale del paziente",
       .hint = "Controlla il codice fiscale.", .action = FieldAction::TaxCode},
  };
  return list;
}

// One column of the prescription rows.
struct RowColumn {
  const char* stem;        // Presc makes txtPresc01 on effPresc01
  const char* accessible;  // "Prescrizione" makes "Prescrizione 1"
  // Combined with vertical centring when the row edit is made.
  Qt::Alignment align;
  const char* usual;       // the text it shows whole at least
};
// Only the quantity has a usual text, "000000", so only its edits are sized to it; the
// prescription and note columns share the leftover width by stretch.
const RowColumn kPrescription{"Presc", "Prescrizione", Qt::AlignLeft, nullptr};
const RowColumn kQuantity{"Quant", "Quantità", Qt::AlignCenter, "000000"};
const RowColumn kNote{"Nota", "Nota", Qt::AlignLeft, nullptr};

QList<ToolbarGroup> toolbar() {
  using families::act;
  using families::standardButton;
  using W = TfrmPrescrizioni;
  // Every button gets its own hint; the navigation group takes four hints, for the first,
  // previous, next and last prescription.
  return {
      {{standardButton("cmdNuovo", QStringLiteral("Predispone la schermata per l'emissione di una nuova prescrizione.")),
        standardButton("cmdSalva", QStringLiteral("Salva la prescrizione corrente in archivio.")),
        standardButton("cmdTrova", QStringLiteral("Trova una prescrizione in archivio."), act(&W::cmdTrovaClick))}},
      {{standardButton("cmdFile", QStringLiteral("Allega file alla prescrizione corrente."), act(&W::cmdFileClick))}},
      {{standardButton("cmdAnteprima", QStringLiteral("Visualizza l'anteprima di stampa della prescrizione corrente."),
                       act(&W::cmdAnteprimaClick)),
        standardButton("cmdStampa", QStringLiteral("Stampa la prescrizione corrente."), act(&W::cmdStampaClick))}},
      families::navigationGroup(QStringLiteral("Visualizza la prima prescrizione in archivio."),
                                QStringLiteral("Visualizza la prescrizione precedente in archivio."),
                                QStringLiteral("Visualizza la prescrizione successiva in archivio."),
                                QStringLiteral("Visualizza l'ultima prescrizione in archivio.")),
      // The numbering button joins this group, after the export (placeNumberingButton).
      {{standardButton("cmdEsporta", QStringLiteral("Esporta le prescrizioni in archivio in un file di Microsoft Excel."),
                       act(&W::cmdEsportaClick))}},
      {{standardButton("cmdGuida"), standardButton("cmdEsci")}},
  };
}

families::RecordBrowserTable prescriptionTable() {
  families::RecordBrowserTable table;
  table.caption = QStringLiteral(" Velkaro 3.0 - Archivio Prescrizioni");
  table.bindings = &clinical::prescriptionBindings();
  // The field named here as first is the prescription type, not the practice name that opens the
  // Enter ring.
  table.firstField = QStringLiteral("Tipologia");
  // Every archive failure, of the save, browsing and New, in the error box.
  table.boxes = {.browse = platform::BoxKind::Error,
                 .save = platform::BoxKind::Error,
                 .duplicate = platform::BoxKind::Error,
                 .newDocument = platform::BoxKind::Error};
  table.toolbar = toolbar();
  table.helpTitle = clinical::prescriptionsHelpTitle();
  table.helpText = clinical::prescriptionsHelpText();
  // A picked patient, drug or test longer than its field shows (and prints) whole; the save
  // cuts the stored copy.
  table.lengthLimit = families::LengthLimit::Typing;
  return table;
}

families::NumberedEditorTable numberingTable() {
  // The number control, txtNumFatt, is also listed in kRequired, so a prescription without a
  // number cannot be saved.
  return {
      .numberingSection = "Numerazione Prescrizioni",
      .numberingTag = "prescrizioni",
      .numberControl = "txtNumFatt",
      .settingsSection = clinical::practiceHeaderSection(),
      // The five keys of the report editor, then the prescribing doctor.
      .settings = [] {
        // Built by an immediately called lambda, so the doctor's two keys are appended to a copy
        // of the header keys: Medico to txtMedico and Codice to txtCodFiscMed. These are the same
        // fields that keptByNew() leaves on screen.
        std::vector<families::SettingsKey> keys = clinical::practiceHeaderKeys();
        keys.push_back({"Medico", "txtMedico"});
        keys.push_back({"Codice", "txtCodFiscMed"});
        return keys;
      }(),
      .numberingPicture = "numerazione.svg",
      .numberingSize = QSize(37, 39),
      .numberingHint = "Imposta il numero iniziale per la numerazione delle prescrizioni.",
  };
}

// Edge colour of the white form board made in buildContent.
QColor boardEdge() { return QColor(0x9C, 0xC3, 0xE6); }

// A picker button of a prescription row: "<<" with a small picture of the archive it picks
// from (a capsule for the drugs, a test tube for the tests), only as wide as they need, so
// that the row's prescription gets the room and the two buttons tell themselves apart.
class PickerButton : public QPushButton {
public:
  // The object name is the stem plus the two-digit row, as impFarmaci03. Auto-default is off so a
  // focused picker does not become the button Enter presses, and the width policy is fixed so the
  // column never stretches.
  PickerButton(const QString& objectName, const QString& picture, QWidget* parent)
      : QPushButton(QStringLiteral("<<"), parent) {
    setObjectName(objectName);
    setAutoDefault(false);
    // Read when first painted; a missing picture leaves the caption alone.
    if (const QString path = platform::picturePath(picture); QFileInfo::exists(path)) setIcon(QIcon(path));
    setIconSize(QSize(16, 16));
    setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
  }
  // The width is the caption's advance plus the 16-pixel icon, a 4-pixel gap, and the style's
  // margin and frame on both sides. With a caption of 12 pixels, a margin of 6 and a frame of 2,
  // that is 12 + 16 + 4 + 16 = 48. The height is the normal button's.
  QSize sizeHint() const override {
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return QSize(fontMetrics().horizontalAdvance(text()) + iconSize().width() + 4 + 2 * (margin + frame),
                 QPushButton::sizeHint().height());
  }
  // Equal to the hint, so the layout never squeezes the button below its content.
  QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace

TfrmPrescrizioni::TfrmPrescrizioni(QWidget* owner) : NumberedEditorForm(prescriptionTable(), numberingTable(), owner) {
  setGradientBackground(true);
  // Made now, like the numbering button: a settings button works before the first showing.
  btnLogo = platform::button(QStringLiteral("btnLogo"), QStringLiteral("Logo"), this);
  btnLogo->setAccessibleName(QStringLiteral("Logo dello Studio Medico"));
  btnLogo->setVisible(false);  // shown once placed in the practice header
  statusHint()->add(btnLogo, QStringLiteral("Carica il logo dello Studio Medico."));
  platform::on(btnLogo, &QPushButton::clicked, this, &TfrmPrescrizioni::btnLogoClick);
}

// Returns the named control as a line edit, or null when it is not one.
QLineEdit* TfrmPrescrizioni::field(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }

// Row 0 holds the column titles and rows 1 to kRows the prescription rows. Columns 0 to 4 are the
// prescription, drug picker, test picker, quantity and note.
QWidget* TfrmPrescrizioni::buildRows() {
  auto* rows = new QWidget(this);
  rows->setObjectName(QStringLiteral("panRighe"));
  statusHint()->clearOn(rows);
  auto* grid = new QGridLayout(rows);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(1);

  // The column titles: black bars with green-yellow titles.
  const auto title = [&](const QString& name, const QString& text, int column, int span) {
    auto* bar = new platform::Panel(name, Qt::black, QColor(), 3, rows);
    statusHint()->clearOn(bar);
    auto* label = new QLabel(text, bar);
    label->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    platform::setTextColour(label, QColor(0xAD, 0xFF, 0x2F));
    label->setAlignment(Qt::AlignCenter);
    statusHint()->clearOn(label);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(label);
    grid->addWidget(bar, 0, column, 1, span);
  };
  title(QStringLiteral("shpTitoloPresc"), QStringLiteral("PRESCRIZIONE"), 0, 3);
  title(QStringLiteral("shpTitoloQuant"), QStringLiteral("Q.TA'"), 3, 1);
  title(QStringLiteral("shpTitoloNota"), QStringLiteral("NOTA"), 4, 1);

  const families::FieldBindings& bound = bindings();
  // Makes one row edit. Its object name is the control name the bindings give the record field
  // (stem plus row, as Presc01), and its length limit is that field's capacity in the layout,
  // under the same typing rule as the table. The bare edit is returned wrapped in a
  // HighlightField, which is what goes into the grid.
  const auto edit = [&](const RowColumn& column, int row) {
    const QString fieldName = QString::fromLatin1(column.stem) + two(row);
    auto* e = new QLineEdit;
    e->setObjectName(bound.controlOf(fieldName));
    e->setAlignment(column.align | Qt::AlignVCenter);
    families::applyInputRule(e, Rule::None, layout().field(fieldName)->capacity, families::LengthLimit::Typing);
    e->setAccessibleName(QString::fromUtf8(column.accessible) + QStringLiteral(" %1").arg(row));
    if (column.usual) families::fitUsualText(e, QString::fromLatin1(column.usual));
    return new platform::HighlightField(e, QStringLiteral("eff") + fieldName, rows);
  };
  // The handler is a member pointer called with the row captured by value, so each button reports
  // its own row; accessible.arg(row) fills the %1.
  const auto picker = [&](const char* stem, int row, const char* picture, const QString& accessible,
                          const QString& hint, void (TfrmPrescrizioni::*handler)(int)) {
    auto* b = new PickerButton(QString::fromLatin1(stem) + two(row), QString::fromLatin1(picture), rows);
    b->setAccessibleName(accessible.arg(row));
    statusHint()->add(b, hint);
    platform::on(b, &QPushButton::clicked, this, [this, handler, row] { (this->*handler)(row); });
    return b;
  };
  for (int k = 1; k <= kRows; ++k) {
    grid->addWidget(edit(kPrescription, k), k, 0);
    grid->addWidget(picker("impFarmaci", k, "farmaco_small.svg", QStringLiteral("Importa un farmaco nella prescrizione %1"),
                           QStringLiteral("Importa i dati dall'Archivio Farmaci."), &TfrmPrescrizioni::impFarmaciClick),
                    k, 1);
    grid->addWidget(picker("impEsami", k, "provetta_small.svg", QStringLiteral("Importa un esame nella prescrizione %1"),
                           QStringLiteral("Importa i dati dall'Archivio Analisi Cliniche."),
                           &TfrmPrescrizioni::impEsamiClick),
                    k, 2);
    grid->addWidget(edit(kQuantity, k), k, 3);
    grid->addWidget(edit(kNote, k), k, 4);
  }
  // The prescription, quantity and note columns share spare width 6 : 1 : 3; the picker columns
  // get none and keep their fixed width.
  grid->setColumnStretch(0, 6);
  grid->setColumnStretch(3, 1);
  grid->setColumnStretch(4, 3);
  return rows;
}

void TfrmPrescrizioni::buildContent() {
  QWidget* board = buildBoard();
  board->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  auto* column = new QVBoxLayout(board);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(buildToolbar());
  // Comes after buildToolbar(), which makes the cmdEsporta that the numbering button is placed
  // after.
  placeNumberingButton(QStringLiteral("cmdEsporta"), Beside::After);

  // The form on one white board: the practice header with the logo button, the prescription
  // and the doctor, the request, the patient beside the patient's icon, then the rows.
  auto* form = new platform::Panel(QStringLiteral("shpScheda"), Qt::white, boardEdge(), 8, board);
  statusHint()->clearOn(form);
  auto* inside = new QVBoxLayout(form);
  inside->setContentsMargins(12, 8, 12, 10);
  inside->setSpacing(4);

  const families::FieldRows practice = buildFieldRows(practiceRows(), fieldButtons());
  auto* header = new QHBoxLayout;
  header->setSpacing(10);
  // Moved from the window onto the form; a widget given a new parent is hidden, so it is shown
  // again here.
  btnLogo->setParent(form);
  btnLogo->setVisible(true);
  header->addWidget(btnLogo, 0, Qt::AlignBottom);
  header->addWidget(practice.content, 1);
  inside->addLayout(header);

  const auto separator = [&] {
    QFrame* line = platform::separator(form);
    statusHint()->clearOn(line);
    inside->addWidget(line);
  };
  separator();
  inside->addWidget(buildFieldRows(requestRows(), fieldButtons()).content);
  separator();

  auto* patient = new QHBoxLayout;
  patient->setSpacing(10);
  auto* icon = new platform::Picture(QStringLiteral("imgPaziente"), QStringLiteral("icona_paziente.svg"), QSize(48, 48), form);
  icon->setAccessibleName(QStringLiteral("Paziente"));
  statusHint()->clearOn(icon);
  patient->addWidget(icon, 0, Qt::AlignVCenter);
  patient->addWidget(buildFieldRows(patientRows(), fieldButtons()).content, 1);
  inside->addLayout(patient);
  inside->addSpacing(6);
  inside->addWidget(buildRows());
  inside->addStretch(1);
  column->addWidget(form, 1);
  column->addWidget(buildStatusBar(readyText()));
  centreBoard(board);

  // The controls are looked up only now, after the rows are built, so every name in enterOrder()
  // resolves.
  QList<QWidget*> order;
  for (const QString& name : enterOrder()) order << control(name);
  new platform::EnterChain(order, true, this);

  // Tab follows the order the controls were made in, each field's buttons right after it;
  // the logo button, made with the window, goes just before the practice name.
  for (QWidget* before = order.first()->previousInFocusChain(); before != order.first();
       before = before->previousInFocusChain()) {
    // Walks backwards from the practice name, skipping the logo button itself, to the nearest
    // widget that takes Tab focus, and puts the logo button right after it. Tab then reaches the
    // logo button just before the practice name; the walk stops if it comes round to the practice
    // name.
    if (before == btnLogo) continue;
    if (before->focusPolicy() & Qt::TabFocus) {
      QWidget::setTabOrder(before, btnLogo);
      break;
    }
  }
}

// Clears the record but leaves the fields of keptByNew() as they are.
void TfrmPrescrizioni::ClearPrescriptionForm() { clearRecord(keptByNew()); }

// A new prescription starts dated today, in the program's date format, before the focus moves to
// the first field.
void TfrmPrescrizioni::startDocument() {
  field(QStringLiteral("txtData"))->setText(common::dateText(common::today()));
  focusFirstField();
}

// The required fields are checked in kRequired's order, and a blank one stops the save. Only then
// is the date checked as a real date, with its own message.
bool TfrmPrescrizioni::checkBeforeSave() {
  if (!requireFields(kRequired)) return false;
  return requireValidDate(QStringLiteral("txtData"), invalidDateMessage());
}

void TfrmPrescrizioni::cmdTrovaClick() {
  // The search is given the tag "prescrizioni" in its lblMemory through the set-up callback.
  platform::runTransient<TfrmTrovaPrescrizioni>(
      this, [](TfrmTrovaPrescrizioni& search) { search.lblMemory->setText(QStringLiteral("prescrizioni")); });
}

void TfrmPrescrizioni::cmdFileClick() { dialogs::openAttachments(this, QStringLiteral("prescrizioni")); }

void TfrmPrescrizioni::cmdAnteprimaClick() { platform::runTransient<TfrmAnteprimaPresc>(this); }

void TfrmPrescrizioni::cmdStampaClick() { platform::runTransient<TfrmStampaPresc>(this); }

void TfrmPrescrizioni::cmdEsportaClick() { platform::runTransient<TfrmExpPrescrizioni>(this); }

void TfrmPrescrizioni::btnLogoClick() { dialogs::openLogo(this); }

void TfrmPrescrizioni::impDataClick() { field(QStringLiteral("txtData"))->setText(common::dateText(common::today())); }

// The patient picker is tagged "prescrizioni" and the row pickers "presc" plus the row, as
// "presc03" for row 3. The test picker is the catalogue's own search, which TfrmAnalisi opens with
// the tag "analisi".
void TfrmPrescrizioni::impPazienteClick() { families::openPicker(QString::fromLatin1(families::kPatientPicker), this, QStringLiteral("prescrizioni")); }

void TfrmPrescrizioni::impFarmaciClick(int row) { families::openPicker(QString::fromLatin1(families::kDrugPicker), this, QStringLiteral("presc") + two(row)); }

void TfrmPrescrizioni::impEsamiClick(int row) { clinical::openAnalysisSearch(this, QStringLiteral("presc") + two(row)); }
