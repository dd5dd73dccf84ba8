#pragma once
#include <QPointer>
#include <QUrl>

#include "platform/modal.h"

namespace platform {

class SoundPlayer;

// The seam as the running program uses it: real Qt boxes and dialogs, and a media player
// for the sounds.
class QtModal final : public ModalSeam {
public:
  QtModal();
  ~QtModal() override;
  Answer box(QWidget* parent, BoxKind kind, const QString& text) override;
  int exec(QDialog& dialog) override;
  bool inputQuery(QWidget* parent, const QString& caption, const QString& prompt, QString& value) override;
  QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override;
  void shellOpen(const QString& command) override;
  bool printDocument(QWidget* parent, const ReportDocument& document) override;
  void previewDocument(QWidget* parent, const ReportDocument& document) override;
  int printPainted(QWidget* parent, const PaintedPrint& print) override;
  // True when the system lists at least one printer.
  bool printerAvailable() override;
  // The media player, made at the first sound and freed with the application.
  void playSound(const QString& path) override;
  void stopSound() override;

private:
  QPointer<SoundPlayer> sound_;
};

// What a shell command names, as a URL: a bare web address, a "mailto:" link, or a file
// or folder. The double quotes that callers wrap around files, folders and e-mail links
// are taken off. Invalid when nothing is left.
QUrl urlForShellCommand(const QString& command);

}  // namespace platform
