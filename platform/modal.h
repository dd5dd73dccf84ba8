#pragma once
// The modal seam: every message box, input query, file dialog, modal window, hand-over
// to the operating system and sound goes through one interface. The program runs the Qt
// one; tests install a scripted one that answers in order and records what was asked, so
// that no widget test ever blocks (or needs a sound card).

#include <QString>
#include <memory>

class QDialog;
class QWidget;

namespace platform {

struct ReportDocument;

enum class BoxKind {
  Warning,      // OK and Cancel, the answer is ignored by the callers
  Error,        // OK and Cancel
  Information,  // OK and Cancel
  Question,     // Yes and No
  Plain,        // OK alone
};

enum class Answer { Ok, Cancel, Yes, No };

class ModalSeam {
public:
  virtual ~ModalSeam() = default;

  // A message box over `parent` with the given text; returns the button pressed.
  virtual Answer box(QWidget* parent, BoxKind kind, const QString& text) = 0;

  // Shows a transient window modally and returns its result code (QDialog::Accepted or
  // QDialog::Rejected). The caller owns and frees the dialog.
  virtual int exec(QDialog& dialog) = 0;

  // Asks for one line of text; false when cancelled, `value` holds the prefilled text in
  // and the answer out.
  virtual bool inputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                          QString& value) = 0;

  // Asks for a file to open; empty when cancelled.
  virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter) = 0;

  // Hands a command to the operating system's default handler (see TMisc::Open).
  virtual void shellOpen(const QString& command) = 0;

  // Prints a laid-out report through the print dialog, the system's default printer
  // preselected; false when cancelled or when the printer could not start (the user has
  // been told).
  virtual bool printDocument(QWidget* parent, const ReportDocument& document) = 0;

  // Shows a laid-out report in the modal preview window: maximised, at 100 %, no editing.
  virtual void previewDocument(QWidget* parent, const ReportDocument& document) = 0;

  // Whether the system has a printer to print on; asked before the print dialog.
  virtual bool printerAvailable() { return true; }

  // Plays a sound file once, from its start, while the user works on; the call returns at
  // once. A file that is missing or cannot be played, or a system without sound, plays
  // nothing and says nothing. A sound already playing is stopped first.
  virtual void playSound(const QString& path) { (void)path; }
  // Stops the sound playing, if any.
  virtual void stopSound() {}
};

// The seam in force: the Qt one unless a test installed another.
ModalSeam& modal();

// Installs a seam (not owned); nullptr restores the Qt seam.
void installModal(ModalSeam* seam);

// Shorthands for the callers.
inline Answer warning(QWidget* parent, const QString& text) { return modal().box(parent, BoxKind::Warning, text); }
inline Answer error(QWidget* parent, const QString& text) { return modal().box(parent, BoxKind::Error, text); }
inline Answer information(QWidget* parent, const QString& text) { return modal().box(parent, BoxKind::Information, text); }
inline bool askYes(QWidget* parent, const QString& text) { return modal().box(parent, BoxKind::Question, text) == Answer::Yes; }
inline void showMessage(QWidget* parent, const QString& text) { modal().box(parent, BoxKind::Plain, text); }

// The lifetime of a transient window: created with its owner, filled by the caller, shown
// modally through the seam and freed when the showing returns.
template <class Dialog, class Fill>
int runTransient(QWidget* owner, Fill&& fill) {
  std::unique_ptr<Dialog> dialog(new Dialog(owner));
  fill(*dialog);
  return modal().exec(*dialog);
}

template <class Dialog>
int runTransient(QWidget* owner) {
  return runTransient<Dialog>(owner, [](Dialog&) {});
}

}  // namespace platform
