#pragma once
// Placeholder windows for the parts of an area still being prepared. Each keeps the
// lifetime, caption and state labels of the window it stands for, so the start-up, the
// picture menu and the year menus already work with it; its content is a note that the
// area is being prepared.

#include <QString>

#include "platform/windows.h"

class QLabel;

namespace families {

// A resident area window reached from the picture menu: maximised, and closing it shows
// the picture menu again.
class PendingAreaWindow : public platform::ReturnToMenuWindow {
  Q_OBJECT
public:
  PendingAreaWindow(const QString& caption, QWidget* owner);

  static QString pendingNote() { return QStringLiteral("Questo ambiente di lavoro è in preparazione."); }
};

// A resident document editor opened by a year menu: it also holds the path of the year's
// archive (`lblFile`) and the year (`lblAnno`).
class PendingEditorWindow : public PendingAreaWindow {
  Q_OBJECT
public:
  // The editor's own settings buttons are already there: the start of numbering
  // (`cmdNumerazione`, for the editor's tag) and, where it has one, the logo (`btnLogo`).
  PendingEditorWindow(const QString& caption, const QString& numberingTag, bool hasLogo, QWidget* owner);

  QLabel* lblFile;
  QLabel* lblAnno;
};

// A window created anew for each use with its caller as owner and shown modally.
class PendingDialog : public platform::TransientModalDialog {
  Q_OBJECT
public:
  explicit PendingDialog(QWidget* owner);

  static QString pendingNote() { return QStringLiteral("Questa finestra è in preparazione."); }
};

}  // namespace families
