#include "families/numberededitor.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "common/clock.h"
#include "common/fileerror.h"
#include "common/inifile.h"
#include "domain/numbering.h"
#include "common/programfolder.h"
#include "common/recordarchive.h"
#include "common/text.h"
#include "dialogs/tfrmnumerazione.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/widgets.h"

namespace families {

namespace {

RecordBrowserTable withYearArchive(RecordBrowserTable table, const QLabel* const* file) {
  // The archive is the one the year menu named, read when a command runs.
  table.archivePath = [file] { return common::trimmed((*file)->text()); };
  return table;
}

}  // namespace

NumberedEditorForm::NumberedEditorForm(RecordBrowserTable table, NumberedEditorTable numbered, QWidget* owner)
    : RecordBrowserForm(withYearArchive(std::move(table), &lblFile), owner), numbered_(std::move(numbered)) {
  // Made now, not when the card is built: the year menu writes them before the first show.
  lblFile = platform::stateLabel(QStringLiteral("lblFile"), this);
  lblAnno = platform::stateLabel(QStringLiteral("lblAnno"), this);
  lblInizio = platform::stateLabel(QStringLiteral("lblInizio"), this);
  lblSolare = platform::stateLabel(QStringLiteral("lblSolare"), this);
  cmdNumerazione = new platform::PicturePushButton(QStringLiteral("cmdNumerazione"), QString::fromLatin1(numbered_.numberingPicture),
                                         numbered_.numberingSize, QStringLiteral("Numerazione"), this);
  cmdNumerazione->setVisible(false);  // shown once placed in the toolbar
  statusHint()->add(cmdNumerazione, QString::fromUtf8(numbered_.numberingHint));
  platform::on(cmdNumerazione, &QPushButton::clicked, this, &NumberedEditorForm::cmdNumerazioneClick);
}

void NumberedEditorForm::placeNumberingButton(const QString& toolbarButtonName, Beside side) {
  QAbstractButton* beside = toolbarButton(toolbarButtonName);
  auto* group = beside ? qobject_cast<QBoxLayout*>(beside->parentWidget()->layout()) : nullptr;
  Q_ASSERT_X(group, "NumberedEditorForm", "the numbering button placed beside a button the toolbar lacks");
  if (!group) return;
  cmdNumerazione->setParent(beside->parentWidget());
  group->insertWidget(group->indexOf(beside) + (side == Beside::After ? 1 : 0), cmdNumerazione);
  cmdNumerazione->setVisible(true);
}

void NumberedEditorForm::FormShow() {
  try {
    const common::IniFile settings(common::settingsPath());
    for (const SettingsKey& k : numbered_.settings)
      if (QWidget* w = control(QString::fromLatin1(k.control)))
        settingsShown_.show(w, settings.readString(QString::fromUtf8(numbered_.settingsSection), QString::fromUtf8(k.key)));
  } catch (const std::exception&) {
    // An unreadable settings file shows the header empty, as a missing one does.
    for (const SettingsKey& k : numbered_.settings)
      if (QWidget* w = control(QString::fromLatin1(k.control))) settingsShown_.show(w, QString());
  }
  clearForm();
}

void NumberedEditorForm::FormClose() {
  std::vector<std::pair<QString, QString>> values;
  for (const SettingsKey& k : numbered_.settings) {
    // A key goes back as it was read unless its control shows something else now: a value
    // longer than its edit shows cut, and is kept whole.
    const QWidget* w = control(QString::fromLatin1(k.control));
    values.emplace_back(QString::fromUtf8(k.key), w ? settingsShown_.left(w, common::trimmed(platform::controlText(w))) : QString());
  }
  try {
    common::IniFile settings(common::settingsPath());
    settings.writeStrings(QString::fromUtf8(numbered_.settingsSection), values);
  } catch (const std::exception& e) {
    // The header is not kept, but the user is told and still gets back to the menu.
    platform::error(this, common::withDiskFullSentence(settingsFailureMessage(), e));
  }
  returnToMenu();
}

void NumberedEditorForm::cmdNuovoClick() {
  QString start;
  QString yearMark;
  qint64 stored = 0;
  try {
    const common::IniFile settings(common::settingsPath());
    const QString section = QString::fromUtf8(numbered_.numberingSection);
    start = settings.readString(section, common::numberingStartKey());
    yearMark = settings.readString(section, common::numberingYearMarkKey());
  } catch (const std::exception&) {
    reportArchiveFailure(table().boxes.newDocument, std::current_exception());
    return;
  }
  // The start is checked before anything on screen changes.
  if (!common::documentNumber(start, 0, yearMark, common::today())) {
    platform::error(this, invalidStartMessage());
    return;
  }
  try {
    common::RecordArchive archive(table().archivePath(), layout().size());
    stored = archive.count();
    archive.close();
  } catch (const std::exception&) {
    reportArchiveFailure(table().boxes.newDocument, std::current_exception());
    return;
  }
  lblInizio->setText(common::trimmed(start).isEmpty() ? QStringLiteral("1") : start);
  lblSolare->setText(yearMark);
  clearForm();
  if (QWidget* number = control(QString::fromLatin1(numbered_.numberControl)))
    platform::setControlText(number, *common::documentNumber(start, stored, yearMark, common::today()));
  startDocument();
}

void NumberedEditorForm::cmdNumerazioneClick() { dialogs::openNumbering(this, QString::fromLatin1(numbered_.numberingTag)); }

}  // namespace families
