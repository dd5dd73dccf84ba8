/*
 * Builds the one editor window shared by quotes and pro-forma invoices from static tables. kHeader
 * drives the field rows of each header panel and the Enter ring, and the kind supplies captions,
 * hints and wording. The toolbar and numbering tables are assembled before the NumberedEditorForm
 * base is constructed. buildContent then lays out the toolbar, the three header panels, the
 * LineArea and the foot, and wires the Enter and Tab orders by control name. The save hooks
 * recalculate the lines, check the required fields and date, and rewrite the date in full form.
 * kind_ points at the caller's kind, so that kind must outlive the editor.
 */
#include "documents/documenteditor.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/clock.h"
#include "common/datetext.h"
#include "common/text.h"
#include "dialogs/shareddialogs.h"
#include "documents/documentbindings.h"
#include "documents/helptexts.h"
#include "documents/linearea.h"
#include "domain/documents/linecalculation.h"
#include "documents/tfrmdativeicolo.h"
#include "families/pickertargets.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/widgets.h"

namespace documents {

namespace {

using families::FieldAction;
using families::FieldButton;
using families::FieldCell;
using families::FieldRow;
using families::ToolbarButton;
using families::ToolbarGroup;
using Rule = families::InputRule;

// The panels of the header, and the foot that holds the note.
enum HeaderPanel { Number, Note, Issuer, Customer };

// One control of the header: its record field (the edit `txt` + field on its highlight `eff`
// + field), the panel and row it stands in, its caption (nullptr: the kind's number caption),
// its input rule (capitals while typed, digits only, the province combo), the buttons right of
// it, its share of the row, the text it shows whole at least, and for a province what leaving
// it does. The table is in the order Enter moves along, the last entry back to the first.
struct HeaderField {
  const char* field;
  HeaderPanel panel;
  // Row index within the panel. Cells sharing a row appear left to right in table order: for
  // example CapDitta, CittaDitta and ProvDitta all stand on row 2 of the issuer panel.
  int row;
  const char* caption;
  Rule rule = Rule::None;
  const char* buttons = nullptr;
  int stretch = 1;
  const char* usual = nullptr;
  // Every entry keeps Capitals except ProvDitta, which sets Unchanged.
  platform::ProvinceLeaving leaving = platform::ProvinceLeaving::Capitals;
};

namespace usual = families::usual;

// Sized by kHeaderFields (23), so one entry too many fails to compile. The Enter order starts at
// the number and ends at Riferimenti, unlike the Tab order of the panels in buildContent (issuer,
// customer, document).
const HeaderField kHeader[DocumentEditor::kHeaderFields] = {
    {.field = "NumFatt", .panel = Number, .row = 0, .caption = nullptr, .usual = "99999/2099"},
    {.field = "Data", .panel = Number, .row = 1, .caption = "Data emissione:", .buttons = "impOggi",
     .usual = usual::kDate},
    {.field = "Pagamento", .panel = Number, .row = 2, .caption = "Pagamento:"},
    {.field = "Banca", .panel = Number, .row = 3, .caption = "Banca d'appoggio:"},
    {.field = "Iban", .panel = Number, .row = 4, .caption = "IBAN:", .rule = Rule::Upper, .usual = usual::kIban},
    {.field = "Note", .panel = Note, .row = 0, .caption = "NOTE:"},
    {.field = "Ditta", .panel = Issuer, .row = 0, .caption = "Ditta emittente:", .buttons = "btnCancDitta"},
    {.field = "ViaDitta", .panel = Issuer, .row = 1, .caption = "Via e numero civico:"},
    {.field = "CapDitta", .panel = Issuer, .row = 2, .caption = "CAP:", .stretch = 0, .usual = usual::kPostcode},
    {.field = "CittaDitta", .panel = Issuer, .row = 2, .caption = "Città:"},
    {.field = "ProvDitta", .panel = Issuer, .row = 2, .caption = "Prov.", .rule = Rule::Province, .stretch = 0,
     .leaving = platform::ProvinceLeaving::Unchanged},
    {.field = "IvaDitta", .panel = Issuer, .row = 3, .caption = "Partita IVA:", .rule = Rule::Digits,
     .buttons = "btnIvaDitta", .stretch = 0, .usual = usual::kVatNumber},
    {.field = "CodFiscDitta", .panel = Issuer, .row = 3, .caption = "Codice fiscale:", .rule = Rule::Upper,
     .buttons = "btnCodFiscDitta", .usual = usual::kTaxCode},
    {.field = "Libero01", .panel = Issuer, .row = 4, .caption = "Campo libero 1:"},
    {.field = "Libero02", .panel = Issuer, .row = 4, .caption = "Campo libero 2:"},
    {.field = "Cliente", .panel = Customer, .row = 0, .caption = "Cognome e nome o ragione sociale Cliente:",
     .buttons = "impCliente"},
    {.field = "ViaCliente", .panel = Customer, .row = 1, .caption = "Via e numero civico:"},
    {.field = "CapCliente", .panel = Customer, .row = 2, .caption = "CAP:", .stretch = 0, .usual = usual::kPostcode},
    {.field = "CittaCliente", .panel = Customer, .row = 2, .caption = "Città:"},
    {.field = "ProvCliente", .panel = Customer, .row = 2, .caption = "Prov.", .rule = Rule::Province, .stretch = 0},
    {.field = "IvaCliente", .panel = Customer, .row = 3, .caption = "Partita IVA:", .rule = Rule::Digits,
     .buttons = "btnIvaCliente", .stretch = 0, .usual = usual::kVatNumber},
    {.field = "CodFiscCliente", .panel = Customer, .row = 3, .caption = "Codice fiscale:", .rule = Rule::Upper,
     .buttons = "btnCodFiscCliente", .usual = usual::kTaxCode},
    {.field = "Riferimenti", .panel = Customer, .row = 4, .caption = "Riferimenti:", .buttons = "cmdDatiComputer"},
};

// The issuer's nine controls, in the order the issuer clear button empties them.
const char* const kIssuer[] = {"txtDitta",     "txtViaDitta",     "txtCapDitta",  "txtCittaDitta", "txtProvDitta",
                               "txtIvaDitta",  "txtCodFiscDitta", "txtLibero01",  "txtLibero02"};

// What the clear empties of the header, in its order.
const char* const kClearedHeader[] = {"txtNumFatt",   "txtData",        "txtCliente",      "txtViaCliente",
                                      "txtCapCliente", "txtCittaCliente", "txtProvCliente", "txtIvaCliente",
                                      "txtCodFiscCliente", "txtRiferimenti", "txtNote"};

// The six hidden labels of the additional information and their designed texts.
struct MemLabel {
  const char* name;
  const char* designed;
};
// Index i here is index i of memLabels and of the dialog's fields in cmdDatiComputerClick, so
// reordering one list misplaces values in the others.
const MemLabel kMemLabels[6] = {{"memVeicolo", "01"},          {"memMarca", "05"},
                                {"memColore", "02"},           {"memImmatricolazione", "03"},
                                {"memAlimentazione", "04"},    {"memTarga", "06"}};

// Table texts are UTF-8 because captions and hints hold accented letters such as "Città".
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The kind's hint of a control, as the UTF-8 text the tables hold.
const char* kindHint(const DocumentKind& kind, const char* control) {
  // Linear scan with the first match winning. A control absent from the kind's table gives ""
  // rather than null: for example, the quote hints have no cmdRiepMensile.
  for (const KindHint& h : kind.hints)
    if (qstrcmp(h.control, control) == 0) return h.hint;
  return "";
}

// Name and picture are read as Latin-1 and the accessible text as UTF-8.
ToolbarButton ownButton(const char* name, const char* picture, QSize size, const char* accessible, const QString& hint,
                        families::Command action) {
  return {QString::fromLatin1(name), QString::fromLatin1(picture), size, u(accessible), hint, std::move(action)};
}

// Quotes get five groups and invoices seven. The invoice adds the import group after the first
// group and the three summaries before help and exit.
QList<ToolbarGroup> toolbar(const DocumentKind& kind, const DocumentWindows& windows) {
  using families::standardButton;
  const auto hint = [&kind](const char* control) { return kind.hintOf(QString::fromLatin1(control)); };
  const bool invoice = kind.invoiceCommands;
  // Size of every own button, and of the invoice's print button.
  const QSize small(37, 39);

  QList<ToolbarGroup> groups;
  groups << ToolbarGroup{{standardButton("cmdNuovo", hint("cmdNuovo")), standardButton("cmdSalva", hint("cmdSalva")),
                          standardButton("cmdTrova", hint("cmdTrova"), windows.search),
                          ownButton("cmdSospese", "sospese.svg", small, "Riepilogo dei documenti soggetti a IVA",
                                    hint("cmdSospese"), windows.vatList)}};
  if (invoice)
    groups << ToolbarGroup{{ownButton("cmdImporta", "importa_preventivo.svg", small, "Importa dati da preventivo",
                                      hint("cmdImporta"), windows.importQuote)}};
  ToolbarButton print = standardButton("cmdStampa", hint("cmdStampa"), windows.print);
  if (invoice) {
    // A square picture among the summaries' pictures; the quote's toolbar has room for the
    // picture that carries its caption.
    print.picture = QStringLiteral("stampa_tb.svg");
    print.size = small;
  }
  groups << ToolbarGroup{{standardButton("cmdAnteprima", hint("cmdAnteprima"), windows.preview), print,
                          standardButton("cmdPDF", hint("cmdPDF"), windows.pdf)}};
  groups << families::navigationGroup(hint("cmdPrimo"), hint("cmdIndietro"), hint("cmdAvanti"), hint("cmdUltimo"));
  // The numbering button joins this group, before the export (placeNumberingButton).
  groups << ToolbarGroup{{standardButton("cmdEsporta", hint("cmdEsporta"), windows.exportAll)}};
  if (invoice)
    groups << ToolbarGroup{{ownButton("cmdRiepMensile", "riep_mensile.svg", small, "Riepilogo mensile",
                                      hint("cmdRiepMensile"), windows.monthly),
                            ownButton("cmdRiepTrimestrale", "riep_trimestrale.svg", small, "Riepilogo trimestrale",
                                      hint("cmdRiepTrimestrale"), windows.quarterly),
                            ownButton("cmdRiepAnnuale", "riep_annuale.svg", small, "Riepilogo annuale",
                                      hint("cmdRiepAnnuale"), windows.yearly)}};
  groups << ToolbarGroup{{standardButton("cmdGuida"), standardButton("cmdEsci")}};
  return groups;
}

families::RecordBrowserTable documentTable(const DocumentKind& kind, const DocumentWindows& windows) {
  families::RecordBrowserTable table;
  table.caption = u(kind.designedCaption);
  // Points at the shared bindings, so both kinds' tables use the same ones.
  table.bindings = &documentBindings();
  table.firstField = QStringLiteral("Cliente");
  // A failed First in the warning box, Previous, Next and Last in the error box, a failed
  // save in the warning box and a failed New in the error box.
  table.boxes = {.browse = platform::BoxKind::Error,
                 .save = platform::BoxKind::Warning,
                 .duplicate = platform::BoxKind::Error,
                 .newDocument = platform::BoxKind::Error,
                 .first = platform::BoxKind::Warning};
  table.toolbar = toolbar(kind, windows);
  // Function-local statics, so the help title and text are built once, on the first table made,
  // and reused by every later table of either kind.
  static const QString helpTitle = commercialHelpTitle();
  static const QString helpText = commercialHelpText();
  table.helpTitle = helpTitle;
  table.helpText = helpText;
  // A settings value, a picked customer or a loaded document longer than its field shows
  // whole; the save cuts the stored copy.
  table.lengthLimit = families::LengthLimit::Typing;
  return table;
}

// The invoice's numbering button takes the square 37x39 size of its toolbar's own buttons. The
// quote gets a wider picture at 148x32.
families::NumberedEditorTable numberingTable(const DocumentKind& kind) {
  const bool invoice = kind.invoiceCommands;
  return {
      .numberingSection = kind.numberingSection,
      .numberingTag = kind.tag,
      .numberControl = "txtNumFatt",
      .settingsSection = DocumentEditor::settingsSection(),
      .settings = DocumentEditor::settingsKeys(),
      .numberingPicture = invoice ? "numerazione.svg" : "numerazione_ampia.svg",
      .numberingSize = invoice ? QSize(37, 39) : QSize(148, 32),
      .numberingHint = kindHint(kind, "cmdNumerazione"),
  };
}

// The buttons beside the header's fields; the customer import's hint is the kind's.
QList<FieldButton> fieldButtons(const DocumentKind& kind) {
  using families::act;
  using E = DocumentEditor;
  // Each name here is one listed in a kHeader `buttons` entry. The check buttons carry a
  // FieldAction, the others a command bound to a DocumentEditor member.
  return {
      {.name = "impOggi", .picture = "calendario_small.svg", .accessible = "Inserisci la data corrente",
       .hint = "Inserisci la data corrente.", .command = act(&E::impOggiClick)},
      {.name = "btnCancDitta", .picture = "icon_gomma.svg", .accessible = "Cancella i dati della Ditta emittente",
       .hint = "Cancella i dati della Ditta emittente.", .command = act(&E::btnCancDittaClick)},
      {.name = "btnIvaDitta", .picture = "spunta.svg", .accessible = "Controlla la partita IVA della Ditta emittente",
       .hint = "Controlla il numero di partita IVA.", .action = FieldAction::VatNumber},
      {.name = "btnCodFiscDitta", .picture = "spunta.svg",
       .accessible = "Controlla il codice fiscale della Ditta emittente", .hint = "Controlla il codice fiscale.",
       .action = FieldAction::TaxCode},
      {.name = "impCliente", .picture = "paziente_small.svg",
       .accessible = "Importa i dati del cliente dall'archivio dei pazienti", .hint = kindHint(kind, "impCliente"),
       .command = act(&E::impClienteClick)},
      {.name = "btnIvaCliente", .picture = "spunta.svg", .accessible = "Controlla la partita IVA del cliente",
       .hint = "Controlla il numero di partita IVA.", .action = FieldAction::VatNumber},
      {.name = "btnCodFiscCliente", .picture = "spunta.svg", .accessible = "Controlla il codice fiscale del cliente",
       .hint = "Controlla il codice fiscale.", .action = FieldAction::TaxCode},
      {.name = "cmdDatiComputer", .caption = "Altre informazioni",
       .hint = "Apri la finestra per l'inserimento di ulteriori informazioni.",
       .command = act(&E::cmdDatiComputerClick)},
  };
}

// The rows of one panel of the header, from the header table.
std::vector<FieldRow> panelRows(const DocumentKind& kind, HeaderPanel panel) {
  // For the issuer panel this yields five rows: Ditta; ViaDitta; CapDitta, CittaDitta and
  // ProvDitta; IvaDitta and CodFiscDitta; Libero01 and Libero02.
  std::vector<FieldRow> rows;
  for (const HeaderField& h : kHeader) {
    if (h.panel != panel) continue;
    // The row list grows to the largest row index plus one. A row number a panel skipped would
    // stay an empty row.
    if (std::size_t(h.row) >= rows.size()) rows.resize(std::size_t(h.row) + 1);
    // Only NumFatt has a null caption, so it takes kind.numberCaption: "Preventivo n." for quotes,
    // "Proforma n." for invoices.
    rows[std::size_t(h.row)].push_back(FieldCell{.field = h.field,
                                                 .caption = h.caption ? h.caption : kind.numberCaption,
                                                 .rule = h.rule,
                                                 .buttons = h.buttons,
                                                 .stretch = h.stretch,
                                                 .usual = h.usual,
                                                 .leaving = h.leaving});
  }
  return rows;
}

// The layout that holds `widget` among the layouts under `layout`.
QBoxLayout* layoutHolding(QLayout* layout, QWidget* widget) {
  if (!layout) return nullptr;
  if (layout->indexOf(widget) >= 0) return qobject_cast<QBoxLayout*>(layout);
  for (int i = 0; i < layout->count(); ++i)
    if (QBoxLayout* inner = layoutHolding(layout->itemAt(i)->layout(), widget)) return inner;
  return nullptr;
}

// Edge colour of the three header panels and of the status rectangle.
QColor boardEdge() { return QColor(0x9C, 0xC3, 0xE6); }

}  // namespace

void setStateText(QWidget& window, const QString& name, const QString& text) {
  // Does nothing when the window has no QLabel of that name.
  if (auto* label = window.findChild<QLabel*>(name)) label->setText(text);
}

// `open` is moved into the returned command, so each command owns its own copy.
families::Command withYearOf(std::function<void(families::RecordBrowserForm&, const QString&)> open) {
  return [open = std::move(open)](families::RecordBrowserForm& editor) {
    const auto* numbered = qobject_cast<families::NumberedEditorForm*>(&editor);
    // An editor that is not a NumberedEditorForm passes an empty year.
    open(editor, numbered ? common::trimmed(numbered->lblAnno->text()) : QString());
  };
}

// Thirteen keys. The first nine are the same controls, in the same order, as kIssuer. txtPercIva
// is not one of kHeader's controls.
const std::vector<families::SettingsKey>& DocumentEditor::settingsKeys() {
  static const std::vector<families::SettingsKey> keys = {
      {"Nome", "txtDitta"},
      {"Indirizzo", "txtViaDitta"},
      {"CAP", "txtCapDitta"},
      {"Comune", "txtCittaDitta"},
      {"Provincia", "txtProvDitta"},
      {"Partita IVA", "txtIvaDitta"},
      {"Codice Fiscale", "txtCodFiscDitta"},
      {"Campo Libero 1", "txtLibero01"},
      {"Campo Libero 2", "txtLibero02"},
      {"Pagamento", "txtPagamento"},
      {"Banca Appoggio", "txtBanca"},
      {"Iban", "txtIban"},
      {"Aliquota Iva", "txtPercIva"},
  };
  return keys;
}

// Built once by prefixing "txt" to each kHeader field, so "NumFatt" becomes "txtNumFatt". The
// result follows the table's order.
const QStringList& DocumentEditor::headerEnterOrder() {
  static const QStringList order = [] {
    QStringList names;
    for (const HeaderField& h : kHeader) names << QStringLiteral("txt") + QString::fromLatin1(h.field);
    return names;
  }();
  return order;
}

DocumentEditor::DocumentEditor(const DocumentKind& kind, const DocumentWindows& windows, QWidget* owner)
    : NumberedEditorForm(documentTable(kind, windows), numberingTable(kind), owner), kind_(&kind) {
  // Stored as UTF-8 bytes in a member because RequiredField takes const char*, and those pointers
  // must stay valid while checkBeforeSave runs. kind_ is already set by the initialiser list, so
  // the messages can use its words.
  requiredWarnings_ = {missingCustomerMessage().toUtf8(), missingNumberMessage().toUtf8(), missingDateMessage().toUtf8()};
  setGradientBackground(true);
  // The state that other windows write before the first showing, with its designed texts.
  lblInizio->setText(QStringLiteral("1"));
  lblSolare->setText(QStringLiteral("ANNO"));
  // kMemLabels and memLabels both have six entries, so every label gets its name and designed
  // text.
  for (std::size_t i = 0; i < std::size(kMemLabels); ++i) {
    memLabels[i] = platform::stateLabel(QString::fromLatin1(kMemLabels[i].name), this);
    memLabels[i]->setText(QString::fromLatin1(kMemLabels[i].designed));
  }
  btnLogo = new platform::PicturePushButton(QStringLiteral("btnLogo"), QStringLiteral("logo_small.svg"), QSize(22, 22),
                                            QStringLiteral("Carica il logo della Ditta emittente"), this);
  btnLogo->setVisible(false);  // shown once placed beside the issuer's name
  statusHint()->add(btnLogo, QStringLiteral("Carica il logo della Ditta emittente."));
  platform::on(btnLogo, &QPushButton::clicked, this, &DocumentEditor::btnLogoClick);
}

// For an invoice this ends "...ragione sociale del cliente."; a quote capitalises "Cliente".
QString DocumentEditor::missingCustomerMessage() const {
  return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del ") +
         u(kind_->customerWord) + QLatin1Char('.');
}

QString DocumentEditor::missingNumberMessage() const {
  // For an invoice: "...indicare il numero della fattura proforma."
  return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero ") + u(kind_->documentWords) +
         QLatin1Char('.');
}

QString DocumentEditor::missingDateMessage() const {
  return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data ") + u(kind_->documentWords) +
         QLatin1Char('.');
}

// Null when the named control is not a QLineEdit. In this file it is used only on txtData.
QLineEdit* DocumentEditor::field(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }

// `panel` is an int that is cast back to HeaderPanel. Each panel gets every field button, built
// from the kind by fieldButtons.
QWidget* DocumentEditor::buildPanel(const QString& name, const QString& accessible, int panel) {
  auto* frame = new platform::Panel(name, Qt::white, boardEdge(), 8, this);
  frame->setAccessibleName(accessible);
  statusHint()->clearOn(frame);
  auto* inside = new QVBoxLayout(frame);
  inside->setContentsMargins(10, 4, 10, 6);
  inside->addWidget(buildFieldRows(panelRows(*kind_, HeaderPanel(panel)), fieldButtons(*kind_)).content);
  return frame;
}

// Lays out one row: the status rectangle with weight 4, the note with weight 5, then the check box
// at its natural width.
QWidget* DocumentEditor::buildFoot() {
  auto* foot = new QWidget(this);
  foot->setObjectName(QStringLiteral("panPiede"));
  statusHint()->clearOn(foot);
  auto* row = new QHBoxLayout(foot);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);

  // The status text on a white rectangle.
  auto* status = new platform::Panel(QStringLiteral("shpInfo"), Qt::white, boardEdge(), 6, foot);
  statusHint()->clearOn(status);
  // panInfo is reparented into the rectangle, so the rectangle's layout can hold it.
  panInfo->setParent(status);
  panInfo->setText(readyText());
  panInfo->setFont(platform::font(QStringLiteral("Tahoma"), 12));
  platform::setTextColour(panInfo, QColor(0x1F, 0x3A, 0x5A));
  panInfo->setAccessibleName(QStringLiteral("Barra di stato"));
  panInfo->setMinimumWidth(120);
  auto* statusLayout = new QHBoxLayout(status);
  statusLayout->setContentsMargins(10, 4, 10, 4);
  statusLayout->addWidget(panInfo);
  row->addWidget(status, 4);

  // The note and the document's mark.
  const families::FieldRows note =
      buildFieldRows(panelRows(*kind_, Note), {}, {}, families::CaptionPlacement::Beside);
  // Zero margins so the note's field lines up with the status rectangle and the check box.
  note.content->layout()->setContentsMargins(0, 0, 0, 0);
  row->addWidget(note.content, 5);
  chkSaldata_ = new QCheckBox(QStringLiteral("IVA esente"), foot);
  chkSaldata_->setObjectName(QStringLiteral("chkSaldata"));
  chkSaldata_->setAccessibleName(QStringLiteral("IVA esente"));
  chkSaldata_->setFont(platform::font(QStringLiteral("Verdana"), 11, true));
  statusHint()->add(chkSaldata_, QStringLiteral("Contrassegna come documento IVA esente."));
  row->addWidget(chkSaldata_);
  return foot;
}

void DocumentEditor::buildContent() {
  QWidget* board = buildBoard();
  board->setObjectName(QStringLiteral("panContainer"));
  board->setMaximumSize(1600, 1000);
  board->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  auto* column = new QVBoxLayout(board);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  column->addWidget(buildToolbar());
  // Must follow buildToolbar, since it places the numbering button before cmdEsporta, which must
  // already exist.
  placeNumberingButton(QStringLiteral("cmdEsporta"));

  // The issuer, the customer and the document side by side, in the Tab order of the panels.
  auto* header = new QHBoxLayout;
  header->setSpacing(8);
  // Adding order is also the Tab order of the panels. The document panel comes last even though
  // Enter starts there.
  header->addWidget(buildPanel(QStringLiteral("panDitta"), QStringLiteral("Ditta emittente"), Issuer), 1);
  header->addWidget(buildPanel(QStringLiteral("panCliente"), QStringLiteral("Cliente"), Customer), 1);
  header->addWidget(buildPanel(QStringLiteral("panNumFattura"), QStringLiteral("Documento"), Number), 1);
  column->addLayout(header);

  // The logo button stands beside the issuer's name, before the issuer clear button.
  if (QAbstractButton* clear = findChild<QAbstractButton*>(QStringLiteral("btnCancDitta")))
    if (QBoxLayout* line = layoutHolding(clear->parentWidget()->layout(), clear)) {
      btnLogo->setParent(clear->parentWidget());
      line->insertWidget(line->indexOf(clear), btnLogo);
      btnLogo->setVisible(true);
    }

  // Created here, after the header, so clearDocumentForm and the save hooks can only run once the
  // content is built.
  lineArea_ = new LineArea(*kind_, statusHint(), board);
  column->addWidget(lineArea_, 1);
  column->addWidget(buildFoot());
  centreBoard(board);

  QList<QWidget*> ring;
  for (const QString& name : headerEnterOrder()) ring << control(name);
  // The ring follows headerEnterOrder, so Enter on txtRiferimenti goes back to txtNumFatt.
  new platform::EnterChain(ring, true, this);
  // Tab: the issuer, the customer and the document panels, the lines of the page shown, the
  // VAT rate and "Calcola", the note and the document's mark. The logo button, made with
  // the window, comes right after the issuer's name.
  QWidget::setTabOrder(control(QStringLiteral("txtDitta")), btnLogo);
  // With no line widgets, the IBAN-to-lines and lines-to-note links are not made.
  if (const QList<QWidget*>& lines = lineArea_->tabOrder(); !lines.isEmpty()) {
    QWidget::setTabOrder(control(QStringLiteral("txtIban")), lines.first());
    QWidget::setTabOrder(lines.last(), control(QStringLiteral("txtNote")));
  }
  QWidget::setTabOrder(control(QStringLiteral("txtNote")), chkSaldata_);
}

// Only names in kClearedHeader are emptied. Issuer, payment, bank and IBAN keep their text because
// they are absent from that list.
void DocumentEditor::clearDocumentForm() {
  for (const char* name : kClearedHeader) platform::setControlText(control(QString::fromLatin1(name)), QString());
  for (QLabel* mem : memLabels) mem->setText(QString());
  lineArea_->clear();
  chkSaldata_->setChecked(false);
  // Both province lists lose their selection, including the issuer's, whose text is not in
  // kClearedHeader.
  for (const char* name : {"txtProvDitta", "txtProvCliente"})
    if (auto* combo = qobject_cast<QComboBox*>(control(QString::fromLatin1(name)))) platform::clearListSelection(combo);
  lblPosizione->setText(QString());
  // Focus goes last, once everything is empty.
  focusFirstField();
}

void DocumentEditor::startDocument() {
  // Today's date, in the same dateText form that checkBeforeSave writes back.
  field(QStringLiteral("txtData"))->setText(common::dateText(common::today()));
  focusFirstField();
}

bool DocumentEditor::prepareSave() {
  // The amounts and totals are worked out afresh at every save, also one a check refuses.
  return lineArea_->calculate();
}

// Checks run in order and stop at the first failure: customer, number and date present, then a
// real date, then line values that fit the record, then the rewrite of the date.
bool DocumentEditor::checkBeforeSave() {
  const families::RequiredField required[] = {
      {"txtCliente", requiredWarnings_[0].constData()},
      {"txtNumFatt", requiredWarnings_[1].constData()},
      {"txtData", requiredWarnings_[2].constData()},
  };
  if (!requireFields(required)) return false;
  if (!requireValidDate(QStringLiteral("txtData"), invalidDateMessage())) return false;
  // A line or total that the record would cut into another value.
  if (!lineArea_->valuesFit()) return false;
  // The date is stored, and shown, in the form the archives use ("1/2/25" becomes
  // "01/02/2025"), so that everything reading the day, month and year by place finds them.
  QLineEdit* data = field(QStringLiteral("txtData"));
  // Reached only after requireValidDate accepted the same text.
  const QString full = common::dateText(*common::parseDateText(data->text(), common::today()));
  // Written only when the form changes, so an already full date leaves the field untouched.
  if (full != data->text()) data->setText(full);
  return true;
}

bool DocumentEditor::cutKeepsValue(const common::Field& field, const QString& text) const {
  // Returns false for any field that LineArea::holdsNumber does not name, whatever the text.
  return LineArea::holdsNumber(field.name) && storesWhole(text, field.capacity, true);
}

void DocumentEditor::cmdDatiComputerClick() {
  platform::runTransient<TfrmDatiVeicolo>(this, [this](TfrmDatiVeicolo& dialog) {
    // The dialog receives the kind's tag and, in index order, the trimmed text of each of the six
    // labels.
    dialog.lblMemory->setText(QString::fromLatin1(kind_->tag));
    for (std::size_t i = 0; i < memLabels.size(); ++i) dialog.fields[i]->setText(common::trimmed(memLabels[i]->text()));
  });
}

void DocumentEditor::btnLogoClick() { dialogs::openLogo(this); }

void DocumentEditor::btnCancDittaClick() {
  // Empties only the nine issuer controls. Payment, bank, IBAN and the rate are left alone.
  for (const char* name : kIssuer) platform::setControlText(control(QString::fromLatin1(name)), QString());
  control(QStringLiteral("txtDitta"))->setFocus(Qt::OtherFocusReason);
}

// Opens the patient picker with the kind's tag, "preventivi" or "fatture", as its target.
void DocumentEditor::impClienteClick() { families::openPicker(QString::fromLatin1(families::kPatientPicker), this, QString::fromLatin1(kind_->tag)); }

// Sets the same text as startDocument but leaves the focus where it is.
void DocumentEditor::impOggiClick() { field(QStringLiteral("txtData"))->setText(common::dateText(common::today())); }

}  // namespace documents
