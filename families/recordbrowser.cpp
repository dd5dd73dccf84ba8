#include "families/recordbrowser.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>

#include "common/recordarchive.h"
#include "common/text.h"
#include "platform/input.h"
#include "platform/widgets.h"
#include "shell/tfrmguida.h"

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

QWidget* RecordBrowserForm::buildToolbar() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("panToolbar"));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  for (const ToolbarGroup& group : table_.toolbar) {
    auto* frame = new platform::Panel(QStringLiteral("shpGruppo"), Qt::white, QColor(0x9C, 0xC3, 0xE6), 6, bar);
    hints_->clearOn(frame);
    auto* layout = new QHBoxLayout(frame);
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

void RecordBrowserForm::focusFirstField() {
  if (QWidget* first = control(table_.controlName(table_.firstField))) first->setFocus(Qt::OtherFocusReason);
}

void RecordBrowserForm::reportArchiveFailure() { platform::modal().box(this, table_.errorBox, common::archiveErrorMessage()); }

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
    reportArchiveFailure();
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
  if (!checkBeforeSave()) return;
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
    archive.close();
    lblPosizione->setText(QString::number(position));
  } catch (const std::exception&) {
    reportArchiveFailure();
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

void RecordBrowserForm::cmdGuidaClick() { shell::showHelp(this, table_.helpTitle, table_.helpText); }

void RecordBrowserForm::cmdEsciClick() { close(); }

}  // namespace families
