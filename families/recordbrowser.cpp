/*
 * Builds and drives a window that browses the records of one archive. The window is described by a
 * table that holds its toolbar groups, field bindings, record layout, messages and failure boxes.
 * The content is built once, on the first show or the first control lookup, by the subclass's
 * buildContent using the builders here. Controls are found by object name and indexed in bindings
 * order, and the code pairs binding entry i with layout field i both when it reads the window into
 * values and when it writes loaded values back. Toolbar commands call the cursor, showOutcome puts
 * each result on screen, and lblPosizione holds the position text that is passed back to the
 * cursor.
 */
#include "families/recordbrowser.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "common/clock.h"
#include "common/datetext.h"
#include "common/recordarchive.h"
#include "common/text.h"
#include "dialogs/tfrmcarta.h"
#include "dialogs/tfrmcodfisc.h"
#include "dialogs/tfrmguida.h"
#include "families/pagedrows.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/opener.h"
#include "platform/widgets.h"

namespace families {


namespace {

// How far a field stands inside its highlight (platform::HighlightItem).
constexpr int kHighlightInset = 3;

// Gives the captions of each column the width of the column's widest.
void alignCaptions(const std::vector<std::vector<QLabel*>>& columns) {
  // Each column takes two passes: first the widest size hint is found, then every caption is fixed
  // to that width. For example, hints of 60, 92 and 75 pixels fix all three captions at 92.
  for (const auto& column : columns) {
    int width = 0;
    for (QLabel* caption : column) width = std::max(width, caption->sizeHint().width());
    for (QLabel* caption : column) caption->setFixedWidth(width);
  }
}

// One entry of the usual toolbar set: object name, picture file, accessible name, default status
// text, and the form's own handler when the button always does the same thing. Entries with no
// handler need an action from the caller.
struct Standard {
  const char* name;
  const char* picture;
  bool wide;  // a picture that carries its caption
  const char* accessible;
  const char* hint;  // the usual status text
  void (RecordBrowserForm::*command)() = nullptr;
};

// Searches the static table for an exact name match, so the returned pointer stays valid for the
// life of the program. A name outside the set gives null.
const Standard* findStandard(const QString& name) {
  using F = RecordBrowserForm;
  static const Standard set[] = {
      {.name = "cmdNuovo", .picture = "nuovo.svg", .wide = false, .accessible = "Nuova scheda",
       .hint = "Prepara la schermata per la registrazione di una nuova scheda.", .command = &F::cmdNuovoClick},
      {.name = "cmdDuplica", .picture = "duplica.svg", .wide = false, .accessible = "Duplica scheda",
       .hint = "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.",
       .command = &F::cmdDuplicaClick},
      {.name = "cmdSalva", .picture = "salva.svg", .wide = false, .accessible = "Salva",
       .hint = "Salva la scheda corrente in archivio.", .command = &F::cmdSalvaClick},
      {.name = "cmdTrova", .picture = "trova.svg", .wide = false, .accessible = "Trova",
       .hint = "Trova una scheda in archivio."},
      {.name = "cmdFile", .picture = "allega.svg", .wide = true, .accessible = "Allega file",
       .hint = "Allega file alla scheda corrente."},
      {.name = "cmdAnteprima", .picture = "anteprima.svg", .wide = false, .accessible = "Anteprima di stampa",
       .hint = "Visualizza l'anteprima di stampa."},
      {.name = "cmdStampa", .picture = "stampa.svg", .wide = true, .accessible = "Stampa",
       .hint = "Stampa la scheda corrente."},
      {.name = "cmdPDF", .picture = "pdf.svg", .wide = false, .accessible = "Esporta in PDF",
       .hint = "Esporta la scheda in formato PDF."},
      {.name = "cmdPrimo", .picture = "primo.svg", .wide = false, .accessible = "Prima scheda",
       .hint = "Visualizza la prima scheda in archivio.", .command = &F::cmdPrimoClick},
      {.name = "cmdIndietro", .picture = "indietro.svg", .wide = false, .accessible = "Scheda precedente",
       .hint = "Visualizza la scheda precedente in archivio.", .command = &F::cmdIndietroClick},
      {.name = "cmdAvanti", .picture = "avanti.svg", .wide = false, .accessible = "Scheda successiva",
       .hint = "Visualizza la scheda successiva in archivio.", .command = &F::cmdAvantiClick},
      {.name = "cmdUltimo", .picture = "ultimo.svg", .wide = false, .accessible = "Ultima scheda",
       .hint = "Visualizza l'ultima scheda in archivio.", .command = &F::cmdUltimoClick},
      {.name = "cmdEsporta", .picture = "esporta.svg", .wide = false, .accessible = "Esporta in Excel",
       .hint = "Esporta le schede in archivio in un file di Microsoft Excel."},
      {.name = "cmdGuida", .picture = "guida_tb.svg", .wide = false, .accessible = "Guida",
       .hint = "Visualizza la pagina della guida sensibile al contesto.", .command = &F::cmdGuidaClick},
      {.name = "cmdEsci", .picture = "esci_tb.svg", .wide = false, .accessible = "Esci",
       .hint = "Esci da questa schermata di lavoro.", .command = &F::cmdEsciClick},
  };
  for (const Standard& b : set)
    if (name == QLatin1String(b.name)) return &b;
  return nullptr;
}

}  // namespace

// A name outside the usual set gives an empty hint.
QString standardHint(const QString& buttonName) {
  const Standard* b = findStandard(buttonName);
  return b ? QString::fromUtf8(b->hint) : QString();
}

// An explicit action takes precedence over the table's handler, and an empty hint falls back to
// the table's hint. Wide pictures get 148×32 and the others 37×39.
ToolbarButton standardButton(const char* name, const QString& hint, Command action) {
  const Standard* b = findStandard(QString::fromLatin1(name));
  Q_ASSERT_X(b, "standardButton", "not a button of the usual set");
  // When assertions are compiled out, an unknown name still gives a narrow button that has no
  // picture and uses its name as the accessible name.
  if (!b) return {QString::fromLatin1(name), QString(), QSize(37, 39), QString::fromLatin1(name), hint, action};
  // The member pointer is captured, so the resulting command can be run on whichever form executes
  // it.
  if (!action && b->command) action = [command = b->command](RecordBrowserForm& window) { (window.*command)(); };
  Q_ASSERT_X(action, "standardButton", "a button without a command");
  return {QString::fromLatin1(b->name), QString::fromLatin1(b->picture), b->wide ? QSize(148, 32) : QSize(37, 39),
          QString::fromUtf8(b->accessible), hint.isEmpty() ? QString::fromUtf8(b->hint) : hint, std::move(action)};
}

ToolbarButton standardButton(const char* name, Command action) { return standardButton(name, QString(), std::move(action)); }

platform::BoxKind FailureBoxes::browseBox(common::BrowseCommand command) const {
  using common::BrowseCommand;
  // Each browse command has its own optional box kind. Any command other than First, Previous or
  // Next takes the one for last.
  const std::optional<platform::BoxKind>& own = command == BrowseCommand::First      ? first
                                                : command == BrowseCommand::Previous ? previous
                                                : command == BrowseCommand::Next     ? next
                                                                                     : last;
  // An unset override falls back to the kind shared by all browse commands.
  return own.value_or(browse);
}

ToolbarGroup navigationGroup() {
  return {{standardButton("cmdPrimo"), standardButton("cmdIndietro"), standardButton("cmdAvanti"),
           standardButton("cmdUltimo")},
          true};
}

// A hint left empty by the caller falls back to that button's usual hint in standardButton.
ToolbarGroup navigationGroup(const QString& first, const QString& previous, const QString& next, const QString& last) {
  return {{standardButton("cmdPrimo", first), standardButton("cmdIndietro", previous), standardButton("cmdAvanti", next),
           standardButton("cmdUltimo", last)},
          true};
}

RecordBrowserForm::RecordBrowserForm(RecordBrowserTable table, QWidget* owner)
    : ReturnToMenuWindow(Placement::Maximised, owner),
      table_(std::move(table)),
      cursor_(table_.bindings->layout(), table_.archivePath) {
  // Loads bring the record's bytes: the fields the window already shows are not decoded.
  cursor_.setDecoding(false);
  setWindowTitle(table_.caption);
  // The label is made here but placed later by buildToolbar inside the group that holds the
  // position. Its text is also what save and browse pass to the cursor.
  lblPosizione = new QLabel(this);
  lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
  lblPosizione->setAlignment(Qt::AlignCenter);
  lblPosizione->setMinimumWidth(56);
  lblPosizione->setFont(platform::font(QStringLiteral("Verdana"), 16, true));
  // Read by a screen reader with its value: "Posizione in archivio: 3".
  platform::announceValue(lblPosizione, QStringLiteral("Posizione in archivio"));
  // The status panel is created early so that hints_ can use it. buildStatusBar later moves it
  // into the status bar.
  panInfo = new QLabel(this);
  panInfo->setObjectName(QStringLiteral("panInfo"));
  hints_ = new platform::StatusHint(panInfo, this);
  hints_->clearOn(lblPosizione);
}

// built_ is set before buildContent runs, so a control lookup made during the build does not start
// a second build. The method is const so that lookups from const methods can trigger the build.
void RecordBrowserForm::ensureBuilt() const {
  if (built_) return;
  built_ = true;
  const_cast<RecordBrowserForm*>(this)->buildContent();
}

void RecordBrowserForm::setVisible(bool visible) {
  // The content is built before the window first becomes visible, so it never appears empty.
  if (visible) ensureBuilt();
  ReturnToMenuWindow::setVisible(visible);
}

void RecordBrowserForm::run(const Command& command) {
  // An empty command does nothing, so a button without an action is harmless to click.
  if (command) command(*this);
}

// Builds the groups from index first up to first + count, each in its own framed panel, and
// records every button by name for toolbarButton. The bar starting at group 0 is named panToolbar.
// A later bar carries its starting index, so first = 3 gives panToolbar3.
QWidget* RecordBrowserForm::buildToolbar(Qt::Orientation orientation, int first, int count) {
  const QBoxLayout::Direction direction = orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  auto* bar = new QWidget(this);
  bar->setObjectName(first == 0 ? QStringLiteral("panToolbar") : QStringLiteral("panToolbar%1").arg(first));
  auto* row = new QBoxLayout(direction, bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  // A negative count takes every remaining group. With 5 groups, first 3 and count 4, the loop
  // stops at 5.
  const int last = count < 0 ? int(table_.toolbar.size()) : std::min(int(table_.toolbar.size()), first + count);
  for (int g = first; g < last; ++g) {
    const ToolbarGroup& group = table_.toolbar[g];
    auto* frame = new platform::Panel(QStringLiteral("shpGruppo"), Qt::white, QColor(0x9C, 0xC3, 0xE6), 6, bar);
    hints_->clearOn(frame);
    // A group that holds the position always lies left to right, even in a vertical bar, so its
    // buttons and the position label share one row.
    auto* layout = new QBoxLayout(group.holdsPosition ? QBoxLayout::LeftToRight : direction, frame);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setSpacing(4);
    int index = 0;
    for (const ToolbarButton& spec : group.buttons) {
      // The position label goes between the group's second and third buttons. In the navigation
      // group this puts it between back and forward.
      if (group.holdsPosition && index == 2) layout->addWidget(lblPosizione);
      auto* button = new platform::PictureButton(spec.name, spec.picture, spec.size, spec.accessibleName, frame);
      buttons_.insert(spec.name, button);
      hints_->add(button, spec.hint);
      platform::on(button, &QAbstractButton::clicked, this, [this, action = spec.action] { run(action); });
      layout->addWidget(button);
      ++index;
    }
    row->addWidget(frame);
  }
  row->addStretch(1);
  return bar;
}

// A spec with a picture gives a 22×22 picture button whose accessible name falls back to the
// caption. Any other spec gives a text button. Command buttons run their command on the form. The
// other buttons hand their field to runFieldAction, which reads the field's text when the button
// is clicked.
QAbstractButton* RecordBrowserForm::buildFieldButton(const FieldButton& b, QWidget* field, QWidget* parent) {
  const QString name = QString::fromLatin1(b.name);
  QAbstractButton* button = nullptr;
  if (b.picture) {
    button = new platform::PictureButton(name, QString::fromLatin1(b.picture), QSize(22, 22),
                                         QString::fromUtf8(b.accessible ? b.accessible : b.caption), parent);
  } else {
    auto* push = platform::button(name, QString::fromUtf8(b.caption), parent);
    if (b.accessible) push->setAccessibleName(QString::fromUtf8(b.accessible));
    // As wide as its caption: the field beside it takes the rest of the row.
    push->setSizePolicy(QSizePolicy::Fixed, push->sizePolicy().verticalPolicy());
    button = push;
  }
  hints_->add(button, QString::fromUtf8(b.hint));
  if (b.action == FieldAction::Command) {
    Q_ASSERT_X(b.command, "RecordBrowserForm", "a field button without a command");
    platform::on(button, &QAbstractButton::clicked, this, [this, command = b.command] { run(command); });
  } else {
    platform::on(button, &QAbstractButton::clicked, this, [this, action = b.action, field] { runFieldAction(action, field); });
  }
  return button;
}

// A flag becomes a bare checkbox: it adds nothing to order and leaves *caption untouched. Every
// other rule gives a caption plus an input, which is a province combo or a line edit. The input is
// appended to order, and its caption is returned through caption.
QWidget* RecordBrowserForm::buildFieldCell(const FieldCell& spec, const QList<FieldButton>& buttons, QWidget* parent,
                                           QList<QWidget*>& order, CaptionPlacement captions, QLabel** caption) {
  const QString fieldName = QString::fromLatin1(spec.field);
  const FieldBinding* binding = bindings().of(fieldName);
  Q_ASSERT_X(binding, "RecordBrowserForm", "a field cell without its record field");
  const QString name = binding->control;
  const common::Field* recordField = layout().field(fieldName);
  const QString captionText = QString::fromUtf8(spec.caption);
  QString accessible = captionText.trimmed();
  // One trailing colon is dropped from the accessible name, so "Phone:" is read as "Phone".
  if (accessible.endsWith(QLatin1Char(':'))) accessible.chop(1);

  const bool beside = captions == CaptionPlacement::Beside;
  auto* box = new QWidget(parent);
  hints_->clearOn(box);
  QBoxLayout* layout = beside ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(beside ? 6 : 1);

  if (spec.rule == InputRule::Flag) {
    auto* check = new QCheckBox(captionText, box);
    check->setObjectName(name);
    check->setAccessibleName(accessible);
    check->setFont(platform::font(QStringLiteral("Verdana"), 11, true));
    // With captions above their fields, the stretch pushes the checkbox to the bottom of the cell,
    // level with the inputs that sit under their captions.
    if (!beside) layout->addStretch(1);
    layout->addWidget(check);
    return box;
  }

  // The field stands on its highlight, made just before it so that it paints under the field;
  // both are the cell's own children, placed by a HighlightItem on the field's line.
  QFrame* highlight = platform::highlightRectangle(QStringLiteral("eff") + fieldName, box);
  platform::keepHighlightMargins(box, highlight, platform::MarginMouse::MovesWithoutButton);
  QWidget* input = nullptr;
  if (spec.rule == InputRule::Province) {
    QComboBox* combo = platform::provinceCombo(name, box, spec.leaving);
    combo->setFixedWidth(64);
    input = combo;
  } else {
    auto* edit = new QLineEdit(box);
    edit->setObjectName(name);
    edit->setAlignment(spec.align | Qt::AlignVCenter);
    applyInputRule(edit, spec.rule, recordField->capacity, table_.lengthLimit);
    // The edit starts with the binding's cleared text, which is the same text clearRecord writes.
    edit->setText(binding->cleared);
    // Number fields are recorded with their capacity so that numbersFit can check them at save.
    if (isNumberRule(spec.rule)) numberFields_.push_back({name, recordField->capacity});
    // Fields that hold at most two characters get a fixed narrow width instead of stretching.
    if (recordField->capacity <= 2) edit->setFixedWidth(44);
    if (spec.usual) fitUsualText(edit, QString::fromUtf8(spec.usual));
    input = edit;
  }
  order << input;
  QLabel* label = fieldCaption(captionText, box);
  // The caption becomes the input's buddy, and fieldSubject uses that link to name the field when
  // the input has no accessible name.
  label->setBuddy(input);
  input->setAccessibleName(accessible);
  layout->addWidget(label);
  *caption = label;
  auto* line = new QHBoxLayout;
  line->setSpacing(3);
  if (spec.rule == InputRule::Email) {
    auto* envelope = new platform::Picture(QStringLiteral("imgBusta"), QStringLiteral("busta.svg"), QSize(22, 22), box);
    envelope->setAccessibleName(QStringLiteral("E-mail"));
    hints_->clearOn(envelope);
    line->addWidget(envelope);
  }
  line->addItem(new platform::HighlightItem(input, highlight));
  // The highlighted input takes all the spare width on its line. The envelope, buttons and trailer
  // keep their natural size.
  line->setStretch(line->count() - 1, 1);
  // spec.buttons is a list of button names separated by spaces, and each name is looked up among
  // the table's field buttons.
  const QStringList buttonNames =
      spec.buttons ? QString::fromLatin1(spec.buttons).split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
  for (const QString& buttonName : buttonNames) {
    const auto found = std::find_if(buttons.cbegin(), buttons.cend(),
                                    [&](const FieldButton& b) { return buttonName == QLatin1String(b.name); });
    Q_ASSERT_X(found != buttons.cend(), "RecordBrowserForm", "a field cell names a button the table lacks");
    // When assertions are compiled out, an unknown button name is skipped instead of failing.
    if (found == buttons.cend()) continue;
    line->addWidget(buildFieldButton(*found, input, box));
  }
  if (spec.trailer) line->addWidget(fieldCaption(QString::fromUtf8(spec.trailer), box));
  // A button or caption at the end of the line keeps the inset of a field on its highlight,
  // so that it stands as far from the panel's edge as the fields do.
  if (spec.trailer || !buttonNames.isEmpty()) line->setContentsMargins(0, 0, kHighlightInset, 0);
  layout->addLayout(line, 1);
  return box;
}

// Lays out the rows from top to bottom and each row's cells from left to right with their stretch
// factors. Every input is added to made.order in reading order.
FieldRows RecordBrowserForm::buildFieldRows(const std::vector<FieldRow>& rows, const QList<FieldButton>& buttons,
                                            std::initializer_list<int> separatorsAfter, CaptionPlacement captions) {
  FieldRows made;
  made.content = new QWidget(this);
  hints_->clearOn(made.content);
  auto* layout = new QVBoxLayout(made.content);
  layout->setContentsMargins(0, 4, 0, 0);
  layout->setSpacing(4);
  // The captions beside their fields, by column, to give each column one width.
  std::vector<std::vector<QLabel*>> columns;
  int index = 0;
  for (const FieldRow& row : rows) {
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    for (std::size_t c = 0; c < row.size(); ++c) {
      QLabel* caption = nullptr;
      line->addWidget(buildFieldCell(row[c], buttons, made.content, made.order, captions, &caption), row[c].stretch);
      // A column is counted by a cell's position in its row, so a shorter row simply has no
      // entries in the later columns.
      if (columns.size() <= c) columns.resize(c + 1);
      if (caption) columns[c].push_back(caption);
    }
    layout->addLayout(line);
    ++index;
    // separatorsAfter counts rows from 1: {2} puts a separator between rows 2 and 3, and a count
    // listed twice puts in two separators.
    for (int after : separatorsAfter) {
      if (after != index) continue;
      QFrame* separator = platform::separator(made.content);
      hints_->clearOn(separator);
      layout->addWidget(separator);
    }
  }
  layout->addStretch(1);
  // Only captions beside their fields are aligned here. Their columns are also returned so that a
  // caller can align several blocks together.
  if (captions == CaptionPlacement::Beside) {
    alignCaptions(columns);
    made.besideColumns = std::move(columns);
  }
  return made;
}

QWidget* RecordBrowserForm::buildSection(const QString& name, const QString& picture, const QString& description,
                                         QWidget* content, const QString& title) {
  auto* panel = new platform::Panel(QStringLiteral("shp") + name, Qt::white, QColor(0x9C, 0xC3, 0xE6), 8, this);
  hints_->clearOn(panel);
  auto* image = new platform::Picture(QStringLiteral("img") + name, picture, QSize(56, 56), panel);
  image->setAccessibleName(description);
  hints_->clearOn(image);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(10, 8, 10, 8);
  row->setSpacing(12);
  row->addWidget(image, 0, Qt::AlignTop);
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  if (!title.isEmpty()) {
    auto* heading = new QLabel(title, panel);
    heading->setObjectName(QStringLiteral("lblTitolo") + name);
    heading->setFont(platform::font(QStringLiteral("Verdana"), 13, true));
    platform::setTextColour(heading, QColor(0x2F, 0x5F, 0x8A));
    hints_->clearOn(heading);
    column->addWidget(heading);
  }
  column->addWidget(content, 1);
  row->addLayout(column, 1);
  return panel;
}

// Builds each section's rows and panel in order, then aligns the captions across all sections. All
// inputs are chained into one Enter ring, section after section.
QList<QWidget*> RecordBrowserForm::buildCardSections(const std::vector<CardSection>& sections,
                                                    const QList<FieldButton>& buttons, CaptionPlacement captions) {
  QList<QWidget*> panels;
  QList<QWidget*> ring;
  // Captions beside their fields share one width per column over all the sections, so that
  // the fields of the card line up from section to section.
  std::vector<std::vector<QLabel*>> columns;
  for (const CardSection& section : sections) {
    const FieldRows rows = buildFieldRows(section.rows, buttons, {}, captions);
    ring += rows.order;
    for (std::size_t c = 0; c < rows.besideColumns.size(); ++c) {
      if (columns.size() <= c) columns.resize(c + 1);
      columns[c].insert(columns[c].end(), rows.besideColumns[c].begin(), rows.besideColumns[c].end());
    }
    panels << buildSection(QString::fromLatin1(section.name), QString::fromLatin1(section.picture),
                           QString::fromUtf8(section.description), rows.content,
                           section.title ? QString::fromUtf8(section.title) : QString());
  }
  // With captions above, buildFieldRows returns no columns, so nothing is aligned here.
  alignCaptions(columns);
  new platform::EnterChain(ring, true, this);
  return panels;
}

void RecordBrowserForm::buildAttachmentSlots() {
  // Only a record whose slots are bound to hidden labels has attachments: a field that merely
  // shares a slot's name (the description of a document's first line, "Desc01") is no slot.
  for (const FieldBinding& slot : attachmentBindings())
    if (const FieldBinding* bound = bindings().of(slot.field); bound && bound->kind == ControlKind::Label) {
      QLabel* label = platform::stateLabel(bound->control, this);
      label->setText(slot.field);
      // How a warning about the slot names it: "Allegato 2", "Descrizione allegato 2".
      const int n = slot.field.right(2).toInt();
      label->setAccessibleName(slot.field.startsWith(QLatin1String("File")) ? QStringLiteral("Allegato %1").arg(n)
                                                                             : QStringLiteral("Descrizione allegato %1").arg(n));
    }
}

// For controls made outside buildFieldCell: finds the field bound to the control and records the
// control with that field's capacity, but only when layout().field returns the field.
void RecordBrowserForm::addNumberField(const QString& controlName) {
  const QString field = [&] {
    for (const FieldBinding& b : bindings().entries())
      if (b.control == controlName) return b.field;
    return QString();
  }();
  if (const common::Field* f = layout().field(field)) numberFields_.push_back({controlName, f->capacity});
}

// Resets every bound control to its binding's cleared text, except the fields named in keep, which
// go by field name rather than control name. Checkboxes are unchecked, and combos lose their
// selection before showing the cleared text. The position label is emptied too, and that label is
// what save and browse pass to the cursor.
void RecordBrowserForm::clearRecord(const QStringList& keep) {
  // The control index is built lazily on first use, and later calls reuse it.
  if (fieldControls_.empty()) indexControls();
  const auto& entries = bindings().entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (keep.contains(entries[i].field)) continue;
    QWidget* w = fieldControls_[i];
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
      check->setChecked(false);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      combo->setCurrentIndex(-1);
      combo->setEditText(entries[i].cleared);
    } else if (w) {
      platform::setControlText(w, entries[i].cleared);
    }
  }
  lblPosizione->setText(QString());
  focusFirstField();
}

void RecordBrowserForm::runFieldAction(FieldAction action, const QWidget* field) {
  // A null field gives an empty text to the check.
  const QString text = field ? platform::controlText(field) : QString();
  switch (action) {
    case FieldAction::TaxCode: dialogs::checkTaxCode(this, text); break;
    case FieldAction::VatNumber: dialogs::checkVatNumber(this, text); break;
    case FieldAction::Card: dialogs::checkCard(this, text); break;
    case FieldAction::Iban: dialogs::checkIban(this, text); break;
    case FieldAction::Email: TMisc::Open(platform::mailtoLink(text)); break;
    // buildFieldButton sends Command buttons to run, so this case only ends the switch.
    case FieldAction::Command: break;
  }
}

// Compares each number field's trimmed length with its field capacity. Controls that cannot be
// found are skipped. The first number that is too long is warned about and focused, and the check
// stops there.
bool RecordBrowserForm::numbersFit() {
  for (const NumberField& number : numberFields_) {
    QWidget* w = control(number.control);
    if (!w || common::trimmed(platform::controlText(w)).size() <= number.capacity) continue;
    platform::warning(this, numberTooLongMessage());
    w->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

// Checks each value read by storeForm against the layout field with the same index. A value passes
// if it is stored whole or if cutting it keeps its value. The first value that fails is warned
// about, its page is shown and it gets the focus.
bool RecordBrowserForm::fieldsFit(const common::RecordValues& values) {
  if (fieldControls_.empty()) indexControls();
  const auto& fields = layout().fields();
  const auto& entries = bindings().entries();
  for (std::size_t i = 0; i < fieldControls_.size() && i < values.size(); ++i) {
    QWidget* w = fieldControls_[i];
    if (!w) continue;
    const common::Field& field = fields[i];
    const QString& text = values[i];
    if (common::storesWhole(field, text) || cutKeepsValue(field, text)) continue;
    platform::warning(this, fieldTooLongMessage(fieldSubject(w, entries[i]), field.capacity));
    revealField(w);
    w->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

// Asks each paged row set in turn to show the page that holds the control, and stops at the first
// one that does, so the focused control is visible.
void RecordBrowserForm::revealField(QWidget* control) {
  for (PagedRows* rows : findChildren<PagedRows*>())
    if (rows->showPageOf(control)) return;
}

// Names a control for a warning. It uses the accessible name first, then the text of a caption
// whose buddy is the control (the last one found wins), then the bound field's name. One trailing
// colon is dropped, so a caption "Phone:" gives il campo "Phone".
QString RecordBrowserForm::fieldSubject(const QWidget* control, const FieldBinding& binding) const {
  QString name = control->accessibleName().trimmed();
  if (name.isEmpty()) {
    for (const QLabel* caption : findChildren<QLabel*>())
      if (caption->buddy() == control) name = caption->text().trimmed();
  }
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  if (name.isEmpty()) name = binding.field;
  return QStringLiteral("il campo \"%1\"").arg(name.trimmed());
}

// Fits text written into a control from outside to that control's field. Only the first binding of
// the control counts, and a control bound to no field gets its text back unchanged.
QString RecordBrowserForm::fittedToField(const QString& controlName, const QString& text) const {
  const auto& entries = bindings().entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].control != controlName) continue;
    // A number is never cut into another one.
    if (entries[i].cleared == QLatin1String("0,00") || entries[i].cleared == QLatin1String("0")) return text;
    // A value that fits is written as it comes (blanks and all, as the pickers join it).
    const common::Field& field = layout().fields()[i];
    return common::storesWhole(field, text) ? text : common::fittedText(field, text);
  }
  return text;
}

QWidget* RecordBrowserForm::buildStatusBar(const QString& readyText) {
  // The bar keeps a fixed height of 32, and panInfo is moved into it from the form, where the
  // constructor made it.
  auto* bar = new platform::Panel(QStringLiteral("shpStato"), QColor(0x30, 0x30, 0xDD), QColor(), 4, this);
  panInfo->setParent(bar);
  panInfo->setText(readyText);
  panInfo->setFont(platform::font(QStringLiteral("Tahoma"), 12));
  platform::setTextColour(panInfo, Qt::white);
  panInfo->setAccessibleName(QStringLiteral("Barra di stato"));
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(10, 4, 10, 4);
  layout->addWidget(panInfo);
  bar->setFixedHeight(32);
  hints_->clearOn(bar);
  return bar;
}

// Builds the content if needed, then maps each named child widget by its object name, keeping the
// widget that was entered first under a name. After that it rebuilds fieldControls_ in bindings
// order, with null for any control it cannot find.
void RecordBrowserForm::indexControls() const {
  ensureBuilt();
  for (QWidget* w : findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && !controls_.contains(w->objectName())) controls_.insert(w->objectName(), w);
  fieldControls_.clear();
  fieldControls_.reserve(bindings().entries().size());
  for (const FieldBinding& b : bindings().entries()) {
    QWidget* w = controls_.value(b.control);
    Q_ASSERT_X(w, "RecordBrowserForm", "a record field without its control");
    Q_ASSERT_X(!w || isOfKind(w, b.kind), "RecordBrowserForm", "a record field on a control of another kind");
    fieldControls_.push_back(w);
  }
}

// A miss, or an entry whose widget has been destroyed, triggers a reindex. A name that is still
// missing, or still destroyed, gives null.
QWidget* RecordBrowserForm::control(const QString& objectName) const {
  auto it = controls_.constFind(objectName);
  if (it == controls_.constEnd() || it->isNull()) {
    indexControls();
    it = controls_.constFind(objectName);
    if (it == controls_.constEnd()) return nullptr;
  }
  return it->data();
}

// A field with no bound control gives null.
QWidget* RecordBrowserForm::controlOf(const QString& field) const {
  const QString name = bindings().controlOf(field);
  return name.isEmpty() ? nullptr : control(name);
}

QAbstractButton* RecordBrowserForm::toolbarButton(const QString& objectName) const { return buttons_.value(objectName); }

// Returns one text per binding, in bindings order, with an empty text for a missing control. That
// order matches the layout fields that fieldsFit compares against.
common::RecordValues RecordBrowserForm::storeForm() const {
  if (fieldControls_.empty()) indexControls();
  const auto& entries = bindings().entries();
  common::RecordValues values;
  values.reserve(fieldControls_.size());
  for (std::size_t i = 0; i < fieldControls_.size(); ++i)
    values.push_back(fieldControls_[i] ? boundText(fieldControls_[i], entries[i]) : QString());
  return values;
}

// Stops at the shorter of the two lists: extra values are ignored, and controls beyond the values
// keep their text.
void RecordBrowserForm::fillForm(const common::RecordValues& values) {
  if (fieldControls_.empty()) indexControls();
  const auto& entries = bindings().entries();
  for (std::size_t i = 0; i < fieldControls_.size() && i < values.size(); ++i)
    if (fieldControls_[i]) setBoundText(fieldControls_[i], entries[i], values[i]);
}

// Decodes each field straight from the raw record bytes into its control. A record shorter than
// the layout throws before any control changes.
void RecordBrowserForm::fillForm(const QByteArray& record) {
  if (fieldControls_.empty()) indexControls();
  const auto& fields = layout().fields();
  const auto& entries = bindings().entries();
  if (record.size() < layout().size()) throw std::invalid_argument("a record shorter than its layout");
  for (std::size_t i = 0; i < fieldControls_.size() && i < fields.size(); ++i)
    if (fieldControls_[i]) setBoundStored(fieldControls_[i], entries[i], fields[i], record.constData());
}

// The usual start of a subclass's buildContent. It enters the attachment slots and returns the
// empty board, capped at 1240×900, to be filled and then passed to centreBoard.
QWidget* RecordBrowserForm::buildBoard() {
  statusHint()->clearOn(this);
  buildAttachmentSlots();
  auto* board = new QWidget(this);
  board->setObjectName(QStringLiteral("panContenuto"));
  statusHint()->clearOn(board);
  board->setMaximumSize(1240, 900);
  return board;
}

// The grid is set on the window itself, so this is done once per window, because a widget takes
// only one layout.
void RecordBrowserForm::centreBoard(QWidget* board) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  // As wide as the window lets it be, up to the board's own limit, so that the fields get the
  // room a wide screen has; as high as its content. Centred both ways.
  layout->addWidget(board, 0, 0, Qt::AlignVCenter);
}

// One ready-made content that stacks the toolbar, the sections, a stretch and the status bar in
// the board, then centres it.
void RecordBrowserForm::buildColumnCard(const std::vector<CardSection>& sections, const QList<FieldButton>& buttons,
                                        const QString& readyText, CaptionPlacement captions) {
  QWidget* board = buildBoard();
  auto* column = new QVBoxLayout(board);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(buildToolbar());
  for (QWidget* section : buildCardSections(sections, buttons, captions)) column->addWidget(section);
  column->addStretch(1);
  column->addWidget(buildStatusBar(readyText));
  centreBoard(board);
}

// After the warning, the focus goes to the table's first field rather than to the empty control.
bool RecordBrowserForm::requireField(const QString& controlName, const QString& warning) {
  if (!common::trimmed(platform::controlText(control(controlName))).isEmpty()) return true;
  platform::warning(this, warning);
  focusFirstField();
  return false;
}

// Checks the fields in the given order and stops at the first empty one, which gets the focus. A
// control that cannot be found counts as filled.
bool RecordBrowserForm::requireFields(std::span<const RequiredField> fields) {
  for (const RequiredField& r : fields) {
    QWidget* w = control(QString::fromLatin1(r.control));
    if (!w || !common::trimmed(platform::controlText(w)).isEmpty()) continue;
    platform::warning(this, QString::fromUtf8(r.warning));
    w->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

// The date text is judged against today's date. A missing control fails with the warning and moves
// no focus.
bool RecordBrowserForm::requireValidDate(const QString& controlName, const QString& warning) {
  QWidget* w = control(controlName);
  if (w && common::isValidDateText(platform::controlText(w), common::today())) return true;
  platform::warning(this, warning);
  if (w) w->setFocus(Qt::OtherFocusReason);
  return false;
}

void RecordBrowserForm::focusFirstField() {
  if (QWidget* first = controlOf(table_.firstField)) first->setFocus(Qt::OtherFocusReason);
}

// Uses the exception's own message when error holds a std::exception. A null error or any other
// exception type gets the general archive message.
void RecordBrowserForm::reportArchiveFailure(platform::BoxKind kind, const std::exception_ptr& error) {
  QString message = common::archiveErrorMessage();
  if (error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      message = common::archiveErrorMessage(e);
    } catch (...) {
    }
  }
  platform::modal().box(this, kind, message);
}

// Puts a cursor outcome on screen and returns true only for Loaded, Appended and Updated. A
// position above zero is shown, zero or below empties the label, and an outcome with no position
// leaves the label as it is.
bool RecordBrowserForm::showOutcome(const common::CursorOutcome& outcome) {
  using common::CursorStatus;
  if (outcome.position) {
    if (*outcome.position > 0)
      lblPosizione->setText(QString::number(*outcome.position));
    else
      lblPosizione->setText(QString());
  }
  switch (outcome.status) {
    case CursorStatus::Loaded:
      // The raw bytes are used when the cursor sent them, since decoding is off. Otherwise the
      // decoded values are used.
      if (outcome.record.isEmpty())
        fillForm(outcome.values);
      else
        fillForm(outcome.record);
      // The position is set after the record, as the user sees them arrive.
      lblPosizione->setText(QString::number(*outcome.position));
      return true;
    case CursorStatus::Empty: platform::information(this, table_.messages.emptyArchive); return false;
    case CursorStatus::NotStored: platform::warning(this, table_.messages.duplicateNotStored); return false;
    case CursorStatus::Appended: platform::information(this, table_.messages.appended); return true;
    case CursorStatus::Updated: platform::information(this, table_.messages.updated); return true;
    case CursorStatus::Failed: {
      const FailureBoxes& boxes = table_.boxes;
      // Save and duplicate each have their own box kind, and every other command takes the kind
      // that browseBox chooses for its browse command.
      const platform::BoxKind kind = outcome.command == common::CursorCommand::Save        ? boxes.save
                                     : outcome.command == common::CursorCommand::Duplicate ? boxes.duplicate
                                                                                           : boxes.browseBox(outcome.browse);
      reportArchiveFailure(kind, outcome.error);
      return false;
    }
    // Unchanged and Ready show nothing and return false.
    case CursorStatus::Unchanged:
    case CursorStatus::Ready: return false;
  }
  return false;
}

void RecordBrowserForm::cmdNuovoClick() { clearForm(); }

void RecordBrowserForm::cmdDuplicaClick() {
  // The archive is checked before anything on screen changes, so a failure leaves the
  // stored record on screen as it was, not half turned into a copy.
  const common::CursorOutcome checked = cursor_.checkDuplicate(lblPosizione->text());
  // Any outcome other than Ready, including a failure, is shown and leaves the screen as it was.
  if (checked.status != common::CursorStatus::Ready) {
    showOutcome(checked);
    return;
  }
  // The attachment slot labels are emptied, and then the position, before duplicateClears runs and
  // the first field takes the focus.
  for (const FieldBinding& slot : attachmentBindings())
    if (const FieldBinding* bound = bindings().of(slot.field); bound && bound->kind == ControlKind::Label)
      if (QWidget* w = control(bound->control)) platform::setControlText(w, QString());
  lblPosizione->setText(QString());
  duplicateClears();
  focusFirstField();
  platform::information(this, table_.messages.duplicated);
}

void RecordBrowserForm::cmdSalvaClick() {
  // The field being typed in is committed first (its leaving rule runs), as if it had been
  // left: an amount typed and saved at once is stored normalised.
  platform::commitEdit(focusWidget());
  // Each check stops the save at its first false, in this order. numbersFit reads the controls
  // themselves, before the values are gathered.
  if (!prepareSave()) return;
  if (!checkBeforeSave()) return;
  if (!numbersFit()) return;
  // The window is read once: the texts checked are the texts written.
  const common::RecordValues values = storeForm();
  if (!fieldsFit(values)) return;
  // The position shown tells the cursor which record the save is about, and the result is shown by
  // showOutcome.
  showOutcome(cursor_.save(lblPosizione->text(), values));
}

void RecordBrowserForm::cmdPrimoClick() { showOutcome(cursor_.first()); }

void RecordBrowserForm::cmdUltimoClick() { showOutcome(cursor_.last()); }

// Next and previous move from the position currently shown in lblPosizione.
void RecordBrowserForm::cmdAvantiClick() { showOutcome(cursor_.next(lblPosizione->text())); }

void RecordBrowserForm::cmdIndietroClick() { showOutcome(cursor_.previous(lblPosizione->text())); }

void RecordBrowserForm::cmdGuidaClick() { dialogs::showHelp(this, table_.helpTitle, table_.helpText); }

// Closing the window is all that Esci does here.
void RecordBrowserForm::cmdEsciClick() { close(); }

}  // namespace families
