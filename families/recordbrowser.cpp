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

#include "common/recordarchive.h"
#include "common/text.h"
#include "platform/input.h"
#include "platform/opener.h"
#include "platform/widgets.h"
#include "platform/dialogparts.h"
#include "dialogs/tfrmallegacartella.h"
#include "dialogs/tfrmcarta.h"
#include "dialogs/tfrmcodfisc.h"
#include "dialogs/tfrmguida.h"

namespace families {

namespace {
// The attachment slots every register record ends with, when it has them.
const QStringList& attachmentFields() {
  static const QStringList fields = {QStringLiteral("File01"), QStringLiteral("File02"), QStringLiteral("File03"),
                                     QStringLiteral("Desc01"), QStringLiteral("Desc02"), QStringLiteral("Desc03")};
  return fields;
}

// A position label's number: 1-based, decimal; nullopt when it is not a number.
std::optional<qint64> positionNumber(const QString& text) {
  bool ok = false;
  const qint64 p = text.toLongLong(&ok);
  if (!ok || !common::isAllDigits(text)) return std::nullopt;
  return p;
}

}  // namespace

ToolbarButton standardButton(const char* name, const QString& hint) {
  struct Standard {
    const char* name;
    const char* picture;
    bool wide;  // a picture that carries its caption
    const char* accessible;
  };
  static const Standard set[] = {
      {"cmdNuovo", "nuovo.svg", false, "Nuova scheda"},
      {"cmdDuplica", "duplica.svg", false, "Duplica scheda"},
      {"cmdSalva", "salva.svg", false, "Salva"},
      {"cmdTrova", "trova.svg", false, "Trova"},
      {"cmdFile", "allega.svg", true, "Allega file"},
      {"cmdAnteprima", "anteprima.svg", false, "Anteprima di stampa"},
      {"cmdStampa", "stampa.svg", true, "Stampa"},
      {"cmdPDF", "pdf.svg", false, "Esporta in PDF"},
      {"cmdPrimo", "primo.svg", false, "Prima scheda"},
      {"cmdIndietro", "indietro.svg", false, "Scheda precedente"},
      {"cmdAvanti", "avanti.svg", false, "Scheda successiva"},
      {"cmdUltimo", "ultimo.svg", false, "Ultima scheda"},
      {"cmdEsporta", "esporta.svg", false, "Esporta in Excel"},
      {"cmdGuida", "guida_tb.svg", false, "Guida"},
      {"cmdEsci", "esci_tb.svg", false, "Esci"},
  };
  for (const Standard& b : set)
    if (qstrcmp(b.name, name) == 0)
      return {QString::fromLatin1(b.name), QString::fromLatin1(b.picture), b.wide ? QSize(148, 32) : QSize(37, 39),
              QString::fromUtf8(b.accessible), hint};
  Q_ASSERT_X(false, "standardButton", "not a button of the usual set");
  return {QString::fromLatin1(name), QString(), QSize(37, 39), QString::fromLatin1(name), hint};
}

ToolbarGroup navigationGroup() {
  return {{standardButton("cmdPrimo", QStringLiteral("Visualizza la prima scheda in archivio.")),
           standardButton("cmdIndietro", QStringLiteral("Visualizza la scheda precedente in archivio.")),
           standardButton("cmdAvanti", QStringLiteral("Visualizza la scheda successiva in archivio.")),
           standardButton("cmdUltimo", QStringLiteral("Visualizza l'ultima scheda in archivio."))},
          true};
}

QLabel* fieldCaption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(platform::font(QStringLiteral("Verdana"), 11, true));
  platform::setTextColour(label, QColor(0x1F, 0x3A, 0x5A));
  return label;
}

RecordBrowserForm::RecordBrowserForm(RecordBrowserTable table, QWidget* owner)
    : ReturnToMenuWindow(Placement::Maximised, owner), table_(std::move(table)) {
  setWindowTitle(table_.caption);
  lblPosizione = new QLabel(this);
  lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
  lblPosizione->setAlignment(Qt::AlignCenter);
  lblPosizione->setMinimumWidth(56);
  lblPosizione->setFont(platform::font(QStringLiteral("Verdana"), 16, true));
  lblPosizione->setAccessibleName(QStringLiteral("Posizione in archivio"));
  panInfo = new QLabel(this);
  panInfo->setObjectName(QStringLiteral("panInfo"));
  hints_ = new platform::StatusHint(panInfo, this);
  hints_->clearOn(lblPosizione);
}

void RecordBrowserForm::ensureBuilt() const {
  if (built_) return;
  built_ = true;
  const_cast<RecordBrowserForm*>(this)->buildContent();
}

void RecordBrowserForm::setVisible(bool visible) {
  if (visible) ensureBuilt();
  ReturnToMenuWindow::setVisible(visible);
}

QWidget* RecordBrowserForm::buildToolbar(Qt::Orientation orientation, int first, int count) {
  const QBoxLayout::Direction direction = orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  auto* bar = new QWidget(this);
  bar->setObjectName(first == 0 ? QStringLiteral("panToolbar") : QStringLiteral("panToolbar%1").arg(first));
  auto* row = new QBoxLayout(direction, bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  const int last = count < 0 ? int(table_.toolbar.size()) : std::min(int(table_.toolbar.size()), first + count);
  for (int g = first; g < last; ++g) {
    const ToolbarGroup& group = table_.toolbar[g];
    auto* frame = new platform::Panel(QStringLiteral("shpGruppo"), Qt::white, QColor(0x9C, 0xC3, 0xE6), 6, bar);
    hints_->clearOn(frame);
    auto* layout = new QBoxLayout(group.holdsPosition ? QBoxLayout::LeftToRight : direction, frame);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setSpacing(4);
    int index = 0;
    for (const ToolbarButton& spec : group.buttons) {
      if (group.holdsPosition && index == 2) layout->addWidget(lblPosizione);
      auto* button = new platform::PictureButton(spec.name, spec.picture, spec.size, spec.accessibleName, frame);
      buttons_.insert(spec.name, button);
      hints_->add(button, spec.hint);
      const QString name = spec.name;
      connect(button, &QAbstractButton::clicked, this, [this, name] {
        static const QHash<QString, void (RecordBrowserForm::*)()> commands = {
            {QStringLiteral("cmdNuovo"), &RecordBrowserForm::cmdNuovoClick},
            {QStringLiteral("cmdDuplica"), &RecordBrowserForm::cmdDuplicaClick},
            {QStringLiteral("cmdSalva"), &RecordBrowserForm::cmdSalvaClick},
            {QStringLiteral("cmdPrimo"), &RecordBrowserForm::cmdPrimoClick},
            {QStringLiteral("cmdIndietro"), &RecordBrowserForm::cmdIndietroClick},
            {QStringLiteral("cmdAvanti"), &RecordBrowserForm::cmdAvantiClick},
            {QStringLiteral("cmdUltimo"), &RecordBrowserForm::cmdUltimoClick},
            {QStringLiteral("cmdGuida"), &RecordBrowserForm::cmdGuidaClick},
            {QStringLiteral("cmdEsci"), &RecordBrowserForm::cmdEsciClick},
        };
        const auto command = commands.value(name);
        if (command)
          (this->*command)();
        else
          ownCommand(name);
      });
      layout->addWidget(button);
      ++index;
    }
    row->addWidget(frame);
  }
  row->addStretch(1);
  return bar;
}

QWidget* RecordBrowserForm::buildFieldCell(const FieldCell& spec, const QList<FieldButton>& buttons, QWidget* parent,
                                           QList<QWidget*>& order, CaptionPlacement captions, QLabel** caption) {
  const QString fieldName = QString::fromLatin1(spec.field);
  const QString name = table_.controlName(fieldName);
  const common::Field* recordField = table_.layout->field(fieldName);
  Q_ASSERT_X(recordField, "RecordBrowserForm", "a field cell without its record field");
  const QString captionText = QString::fromUtf8(spec.caption);
  QString accessible = captionText.trimmed();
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
    if (!beside) layout->addStretch(1);
    layout->addWidget(check);
    return box;
  }

  QWidget* input = nullptr;
  if (spec.rule == InputRule::Province) {
    QComboBox* combo = platform::provinceCombo(name);
    combo->setFixedWidth(64);
    input = combo;
  } else {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setAlignment(spec.align | Qt::AlignVCenter);
    switch (spec.rule) {
      case InputRule::Upper: platform::applyUpperCaseOnTyping(edit); break;
      case InputRule::Email: platform::applyTrimOnTyping(edit); break;
      case InputRule::Digits: platform::applyDigitKeyFilter(edit); break;
      case InputRule::Amount: platform::applyAmountInput(edit); break;
      case InputRule::WholeNumber: platform::applyWholeNumberInput(edit); break;
      default: break;
    }
    if (spec.rule == InputRule::Amount || spec.rule == InputRule::WholeNumber) {
      // A number set by code (a normalised amount, a calculated value) is kept whole, so
      // that the save sees it does not fit instead of storing its first characters.
      platform::limitTyping(edit, recordField->capacity);
      const QString cleared = spec.rule == InputRule::Amount ? QStringLiteral("0,00") : QStringLiteral("0");
      clearedTexts_.insert(name, cleared);
      edit->setText(cleared);
      numberFields_.push_back({name, recordField->capacity});
    } else {
      edit->setMaxLength(recordField->capacity);
    }
    if (recordField->capacity <= 2) edit->setFixedWidth(44);
    input = edit;
  }
  order << input;
  QLabel* label = fieldCaption(captionText, box);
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
  line->addWidget(new platform::HighlightField(input, QStringLiteral("eff") + fieldName, box), 1);
  const QStringList buttonNames =
      spec.buttons ? QString::fromLatin1(spec.buttons).split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
  for (const QString& buttonName : buttonNames) {
    const auto found = std::find_if(buttons.cbegin(), buttons.cend(),
                                    [&](const FieldButton& b) { return buttonName == QLatin1String(b.name); });
    Q_ASSERT_X(found != buttons.cend(), "RecordBrowserForm", "a field cell names a button the table lacks");
    if (found == buttons.cend()) continue;
    const FieldButton& b = *found;
    QAbstractButton* button = nullptr;
    if (b.picture) {
      button = new platform::PictureButton(buttonName, QString::fromLatin1(b.picture), QSize(22, 22),
                                           QString::fromUtf8(b.accessible ? b.accessible : b.caption), box);
    } else {
      auto* push = platform::button(buttonName, QString::fromUtf8(b.caption), box);
      if (b.accessible) push->setAccessibleName(QString::fromUtf8(b.accessible));
      button = push;
    }
    hints_->add(button, QString::fromUtf8(b.hint));
    const FieldAction action = b.action;
    connect(button, &QAbstractButton::clicked, this,
            [this, action, buttonName, input] { runFieldAction(action, buttonName, input); });
    line->addWidget(button);
  }
  if (spec.trailer) line->addWidget(fieldCaption(QString::fromUtf8(spec.trailer), box));
  layout->addLayout(line, 1);
  return box;
}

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
      if (columns.size() <= c) columns.resize(c + 1);
      if (caption) columns[c].push_back(caption);
    }
    layout->addLayout(line);
    ++index;
    for (int after : separatorsAfter) {
      if (after != index) continue;
      QFrame* separator = platform::separator(made.content);
      hints_->clearOn(separator);
      layout->addWidget(separator);
    }
  }
  layout->addStretch(1);
  if (captions == CaptionPlacement::Beside) {
    for (const auto& column : columns) {
      int width = 0;
      for (QLabel* caption : column) width = std::max(width, caption->sizeHint().width());
      for (QLabel* caption : column) caption->setFixedWidth(width);
    }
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

QList<QWidget*> RecordBrowserForm::buildCardSections(const std::vector<CardSection>& sections,
                                                    const QList<FieldButton>& buttons, CaptionPlacement captions) {
  QList<QWidget*> panels;
  QList<QWidget*> ring;
  for (const CardSection& section : sections) {
    const FieldRows rows = buildFieldRows(section.rows, buttons, {}, captions);
    ring += rows.order;
    panels << buildSection(QString::fromLatin1(section.name), QString::fromLatin1(section.picture),
                           QString::fromUtf8(section.description), rows.content,
                           section.title ? QString::fromUtf8(section.title) : QString());
  }
  new platform::EnterChain(ring, true, this);
  return panels;
}

void RecordBrowserForm::buildAttachmentSlots() {
  for (const QString& slot : dialogs::attachmentLabels()) platform::stateLabel(slot, this)->setText(slot.mid(3));
}

void RecordBrowserForm::setClearedText(const QString& controlName, const QString& text) {
  clearedTexts_.insert(controlName, text);
}

void RecordBrowserForm::clearRecord(const QStringList& keep) {
  for (const common::Field& field : table_.layout->fields()) {
    if (keep.contains(field.name)) continue;
    QWidget* w = control(table_.controlName(field.name));
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
      check->setChecked(false);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      combo->setCurrentIndex(-1);
      combo->setEditText(QString());
    } else if (w) {
      platform::setControlText(w, clearedTexts_.value(w->objectName()));
    }
  }
  lblPosizione->clear();
  focusFirstField();
}

void RecordBrowserForm::runFieldAction(FieldAction action, const QString& buttonName, const QWidget* field) {
  const QString text = field ? platform::controlText(field) : QString();
  switch (action) {
    case FieldAction::TaxCode: dialogs::checkTaxCode(this, text); break;
    case FieldAction::VatNumber: dialogs::checkVatNumber(this, text); break;
    case FieldAction::Card: dialogs::checkCard(this, text); break;
    case FieldAction::Iban: dialogs::checkIban(this, text); break;
    case FieldAction::Email: TMisc::Open(platform::mailtoLink(text)); break;
    case FieldAction::Own: ownCommand(buttonName); break;
  }
}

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

QWidget* RecordBrowserForm::buildStatusBar(const QString& readyText) {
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

void RecordBrowserForm::indexControls() const {
  ensureBuilt();
  for (QWidget* w : findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && !controls_.contains(w->objectName())) controls_.insert(w->objectName(), w);
  fieldControls_.clear();
  for (const common::Field& field : table_.layout->fields()) {
    QWidget* w = controls_.value(table_.controlName(field.name));
    Q_ASSERT_X(w, "RecordBrowserForm", "a record field without its control");
    fieldControls_.push_back(w);
  }
}

QWidget* RecordBrowserForm::control(const QString& objectName) const {
  auto it = controls_.constFind(objectName);
  if (it == controls_.constEnd() || it->isNull()) {
    indexControls();
    it = controls_.constFind(objectName);
    if (it == controls_.constEnd()) return nullptr;
  }
  return it->data();
}

QAbstractButton* RecordBrowserForm::toolbarButton(const QString& objectName) const { return buttons_.value(objectName); }

common::RecordValues RecordBrowserForm::storeForm() const {
  if (fieldControls_.empty()) indexControls();
  common::RecordValues values;
  values.reserve(fieldControls_.size());
  for (const QWidget* w : fieldControls_) values.push_back(w ? platform::controlText(w) : QString());
  return values;
}

void RecordBrowserForm::fillForm(const common::RecordValues& values) {
  if (fieldControls_.empty()) indexControls();
  for (std::size_t i = 0; i < fieldControls_.size() && i < values.size(); ++i)
    if (fieldControls_[i]) platform::setControlText(fieldControls_[i], common::trimmed(values[i]));
}

QWidget* RecordBrowserForm::buildBoard() {
  statusHint()->clearOn(this);
  buildAttachmentSlots();
  auto* board = new QWidget(this);
  board->setObjectName(QStringLiteral("panContenuto"));
  statusHint()->clearOn(board);
  board->setMaximumSize(1240, 900);
  return board;
}

void RecordBrowserForm::centreBoard(QWidget* board) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(board, 0, 0, Qt::AlignCenter);
}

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

bool RecordBrowserForm::requireField(const QString& controlName, const QString& warning) {
  if (!common::trimmed(platform::controlText(control(controlName))).isEmpty()) return true;
  platform::warning(this, warning);
  focusFirstField();
  return false;
}

void RecordBrowserForm::focusFirstField() {
  if (QWidget* first = control(table_.controlName(table_.firstField))) first->setFocus(Qt::OtherFocusReason);
}

void RecordBrowserForm::reportArchiveFailure(platform::BoxKind kind) {
  platform::modal().box(this, kind, common::archiveErrorMessage());
}

void RecordBrowserForm::cmdNuovoClick() { ClearForm(); }

void RecordBrowserForm::cmdDuplicaClick() {
  if (common::trimmed(lblPosizione->text()).isEmpty()) {
    platform::warning(this, duplicateNotStoredMessage());
    return;
  }
  // The archive is checked before anything on screen changes, so a failure leaves the
  // stored record on screen as it was, not half turned into a copy.
  try {
    common::RecordArchive archive(table_.archivePath(), table_.layout->size());
    archive.close();
  } catch (const std::exception&) {
    reportArchiveFailure(table_.duplicateErrorBox);
    return;
  }
  for (const QString& field : attachmentFields())
    if (table_.layout->field(field))
      if (QWidget* w = control(table_.controlName(field))) platform::setControlText(w, QString());
  lblPosizione->clear();
  duplicateClears();
  focusFirstField();
  platform::information(this, duplicatedMessage());
}

void RecordBrowserForm::cmdSalvaClick() {
  // The field being typed in is committed first (its leaving rule runs), as if it had been
  // left: an amount typed and saved at once is stored normalised.
  platform::commitEdit(focusWidget());
  if (!checkBeforeSave()) return;
  if (!numbersFit()) return;
  const QString positionText = common::trimmed(lblPosizione->text());
  bool appended = false;
  try {
    const QByteArray record = common::encodeRecord(*table_.layout, storeForm());
    common::RecordArchive archive(table_.archivePath(), table_.layout->size());
    qint64 position = 0;
    if (!positionText.isEmpty()) {
      const auto p = positionNumber(positionText);
      // A record that is no longer in the archive (another copy of the program shortened
      // it) is not rewritten at a place past the end.
      if (!p || *p < 1 || *p > archive.count()) throw common::ArchiveError("no such record to update");
      position = archive.write(*p - 1, record);
    } else {
      position = archive.append(record);
      appended = true;
    }
    // The record is written and synced: the card is at its position from now on, even if
    // closing the file fails, so that a second save updates it instead of appending a copy.
    lblPosizione->setText(QString::number(position));
    archive.close();
  } catch (const std::exception&) {
    reportArchiveFailure(table_.saveErrorBox);
    return;
  }
  platform::information(this, appended ? appendedMessage() : updatedMessage());
}

void RecordBrowserForm::loadIndex(common::RecordArchive& archive, qint64 index) {
  const common::RecordValues values = common::decodeRecord(*table_.layout, archive.read(index));
  archive.close();
  fillForm(values);
  lblPosizione->setText(QString::number(index + 1));
}

void RecordBrowserForm::cmdPrimoClick() {
  try {
    common::RecordArchive archive(table_.archivePath(), table_.layout->size());
    if (archive.count() == 0) {
      archive.close();
      platform::information(this, emptyArchiveMessage());
      return;
    }
    loadIndex(archive, 0);
  } catch (const std::exception&) {
    reportArchiveFailure();
  }
}

void RecordBrowserForm::cmdUltimoClick() {
  try {
    common::RecordArchive archive(table_.archivePath(), table_.layout->size());
    const qint64 count = archive.count();
    if (count == 0) {
      archive.close();
      platform::information(this, emptyArchiveMessage());
      return;
    }
    loadIndex(archive, count - 1);
  } catch (const std::exception&) {
    reportArchiveFailure();
  }
}

void RecordBrowserForm::cmdAvantiClick() {
  const QString before = lblPosizione->text();
  try {
    common::RecordArchive archive(table_.archivePath(), table_.layout->size());
    const QString positionText = common::trimmed(before);
    // A record not yet in the archive counts as position 0: next shows the first record.
    const auto p = positionText.isEmpty() ? std::optional<qint64>(0) : positionNumber(positionText);
    if (!p) throw common::ArchiveError("the position is not a number");
    const qint64 count = archive.count();
    if (count == 0) {
      archive.close();
      lblPosizione->clear();
      platform::information(this, emptyArchiveMessage());
      return;
    }
    if (*p < count) loadIndex(archive, *p);
  } catch (const std::exception&) {
    // A failure leaves the position as it was, so that the card can still be saved.
    lblPosizione->setText(before);
    reportArchiveFailure();
  }
}

void RecordBrowserForm::cmdIndietroClick() {
  try {
    common::RecordArchive archive(table_.archivePath(), table_.layout->size());
    const QString positionText = common::trimmed(lblPosizione->text());
    if (positionText == QLatin1String("1")) return;
    if (archive.count() == 0) {
      archive.close();
      platform::information(this, emptyArchiveMessage());
      return;
    }
    if (positionText.isEmpty()) {
      loadIndex(archive, 0);
      return;
    }
    const auto p = positionNumber(positionText);
    if (!p || *p < 2) throw common::ArchiveError("no record before this position");
    loadIndex(archive, *p - 2);
  } catch (const std::exception&) {
    reportArchiveFailure();
  }
}

void RecordBrowserForm::cmdGuidaClick() { dialogs::showHelp(this, table_.helpTitle, table_.helpText); }

void RecordBrowserForm::cmdEsciClick() { close(); }

}  // namespace families
