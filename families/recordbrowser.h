#pragma once
// The register window: the editor of one archive of fixed-size records, with its toolbar
// of record commands (new, duplicate, save, first, previous, next, last, and the window's
// own search, attach, print, export, help and exit) and the position label. The record on
// screen lives in the window's controls, each named after its record field; a member
// window gives its table, builds its sections and adds its own checks and clears.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "common/recordlayout.h"
#include "platform/modal.h"
#include "platform/windows.h"

class QAbstractButton;
class QBoxLayout;
class QLabel;
namespace common {
class RecordArchive;
}
namespace platform {
class StatusHint;
}

namespace families {

// One button of the toolbar.
struct ToolbarButton {
  QString name;            // "cmdSalva"
  QString picture;         // its picture file
  QSize size;              // 37 x 39, or 148 x 32 for a picture that carries its caption
  QString accessibleName;  // what it does, for screen readers and tests
  QString hint;            // its status text
};

// One white group of the toolbar; the position label stands in the group that holds it.
struct ToolbarGroup {
  QList<ToolbarButton> buttons;
  bool holdsPosition = false;  // the position label sits after the group's second button
};

struct RecordBrowserTable {
  QString caption;
  std::function<QString()> archivePath;      // the archive, worked out when a command runs
  const common::RecordLayout* layout = nullptr;
  std::function<QString(const QString& field)> controlName;  // the control of a field
  QString firstField;                        // the focus after new, duplicate and a refused save
  platform::BoxKind errorBox = platform::BoxKind::Error;
  QList<ToolbarGroup> toolbar;
  QString helpTitle;
  QString helpText;
};

class RecordBrowserForm : public platform::ReturnToMenuWindow {
  Q_OBJECT
public:
  // The family's messages.
  static QString duplicateNotStoredMessage() {
    return QStringLiteral(
        "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in "
        "archivio.");
  }
  static QString duplicatedMessage() {
    return QStringLiteral(
        "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
        "inserire la scheda in archivio.");
  }
  static QString updatedMessage() {
    return QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
  }
  static QString appendedMessage() { return QStringLiteral("La scheda corrente è stata inserita in archivio."); }
  static QString emptyArchiveMessage() { return QStringLiteral("L'archivio non contiene nessuna scheda."); }

  const RecordBrowserTable& table() const { return table_; }

  QLabel* lblPosizione = nullptr;
  QLabel* panInfo = nullptr;

  // The control of a record field, or of any named control of the window.
  QWidget* control(const QString& objectName) const;
  QAbstractButton* toolbarButton(const QString& objectName) const;

  // The record on screen, field by field in record order, as the controls hold it.
  common::RecordValues storeForm() const;
  // Puts a record into the controls, each text trimmed.
  void fillForm(const common::RecordValues& values);

  platform::StatusHint* statusHint() const { return hints_; }

  // The window's controls are built when it is first shown or first asked for a control,
  // not at start-up: the program starts as fast as a bare window however large the card.
  void ensureBuilt() const;
  bool isBuilt() const { return built_; }
  void setVisible(bool visible) override;

  // The commands.
  void cmdNuovoClick();
  void cmdDuplicaClick();
  void cmdSalvaClick();
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  void cmdGuidaClick();
  void cmdEsciClick();

protected:
  RecordBrowserForm(RecordBrowserTable table, QWidget* owner);

  // Builds the toolbar of the table, wiring the family's commands and the window's own.
  QWidget* buildToolbar();
  // The status bar holding panInfo.
  QWidget* buildStatusBar(const QString& readyText);

  // Builds the window's sections and toolbar; runs once, before the first show.
  virtual void buildContent() = 0;

  // New: empties the window for a new record.
  virtual void ClearForm() = 0;
  // The save's checks before the archive is opened; false stops the save (the window has
  // said why).
  virtual bool checkBeforeSave() { return true; }
  // What duplicate empties besides the attachment slots and the position.
  virtual void duplicateClears() {}
  // A toolbar button that is the window's own (search, attach, print, export...).
  virtual void ownCommand(const QString& buttonName) { Q_UNUSED(buttonName); }

  void focusFirstField();
  void reportArchiveFailure();

private:
  void loadIndex(common::RecordArchive& archive, qint64 index);
  void indexControls() const;

  RecordBrowserTable table_;
  mutable bool built_ = false;
  platform::StatusHint* hints_ = nullptr;
  QHash<QString, QAbstractButton*> buttons_;
  mutable QHash<QString, QPointer<QWidget>> controls_;
  mutable std::vector<QWidget*> fieldControls_;
};

}  // namespace families
