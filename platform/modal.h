#pragma once
// The modal seam: every message box, input query, file dialog, modal window, hand-over
// to the operating system and sound goes through one interface. The program runs the Qt
// one; tests install a scripted one that answers in order and records what was asked, so
// that no widget test ever blocks (or needs a sound card).

#include <QString>
#include <functional>
#include <memory>

class QDialog;
class QPainter;
class QRectF;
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

// A print of a page the caller paints itself (a chart), once per copy.
struct PaintedPrint {
  // The most copies the print dialog takes; the least is 1.
  static constexpr int kMaxCopies = 999;

  QString title;   // the job's name for the printer
  int copies = 1;  // the number of copies the print dialog proposes
  // The orientation of every page, whatever was chosen in the dialog.
  bool landscape = true;
  // Paints one page within `page`, the paper's printable rectangle in the painter's
  // coordinates.
  std::function<void(QPainter& painter, const QRectF& page)> paint;
};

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

  // Prints a painted page through the print dialog, with `print.copies` proposed and the
  // system's default printer preselected. The copies chosen in the dialog are printed as that
  // many pages, each painted afresh, in the fixed orientation, and the printer itself is asked
  // for one copy, so N copies give N pages, never N x N. Returns the number of pages printed:
  // 0 when the dialog was cancelled or the printer could not start (the user has been told).
  // A seam that does not print prints nothing.
  virtual int printPainted(QWidget* parent, const PaintedPrint& print) {
    (void)parent;
    (void)print;
    return 0;
  }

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
