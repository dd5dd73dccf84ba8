#pragma once
// The modal seam for tests: answers in the order the test scripted and records everything
// that was asked, so that no widget test ever blocks.

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/modal.h"
#include "platform/report.h"
#include "tests/support/qtprint.h"

namespace testing_support {

struct Asked {
  QString what;         // "box", "exec", "input", "file", "open", "print", "preview"
  platform::BoxKind kind = platform::BoxKind::Plain;
  QString text;         // the box text, the dialog's class name, the prompt, the command,
                        // the printed or previewed document's title
  QString caption;      // an input query's caption
  QString value;        // an input query's prefilled value
};

// A print of painted pages as the seam received it ("printPainted").
struct PaintedPrintRecord {
  QString title;
  int proposedCopies = 0;  // what the print dialog was given
  bool landscape = false;  // the fixed orientation of the pages
  int pagesPrinted = 0;    // pages painted, one per copy chosen
  QImage lastPage;         // the last page painted, on an A4 image in the fixed orientation
};

class ScriptedModal : public platform::ModalSeam {
public:
  // Installs itself for its lifetime.
  ScriptedModal();
  ~ScriptedModal() override;

  // Answers for the next boxes, in order; an unscripted box answers OK (No for a question).
  void answerBoxes(std::initializer_list<platform::Answer> answers);

  // Scripts for the next modal windows, in order: each runs with the shown dialog and
  // returns its result. An unscripted dialog is closed at once as Rejected.
  using DialogScript = std::function<int(QDialog&)>;
  void onDialog(DialogScript script);

  // Answers for input queries (nullopt cancels) and file dialogs (empty cancels).
  void answerInput(std::optional<QString> value);
  void answerFile(QString path);

  // Answers for the next print dialogs, in order (false: cancelled); unscripted ones print.
  void answerPrint(bool printed);
  // Answers for the next prints of painted pages, in order: the number of copies the print
  // dialog closes with (nullopt: cancelled). An unscripted one prints the copies proposed.
  void answerPaintedPrint(std::optional<int> copies);
  const std::vector<PaintedPrintRecord>& paintedPrints() const { return paintedPrints_; }

  // Whether the system has a printer (true unless set).
  void setPrinterAvailable(bool available) { printerAvailable_ = available; }
  // The document of the last print or preview; nullptr before any.
  const platform::ReportDocument* lastDocument() const { return lastDocument_ ? &*lastDocument_ : nullptr; }

  const std::vector<Asked>& asked() const { return asked_; }
  QStringList boxTexts() const;
  QStringList dialogsShown() const;
  QStringList opened() const;
  // The sounds asked for, in order, kept apart from asked(): "play " + the file's path, or
  // "stop". Nothing is played.
  const QStringList& soundRequests() const { return sounds_; }
  void clear() {
    asked_.clear();
    sounds_.clear();
    paintedPrints_.clear();
  }

  platform::Answer box(QWidget* parent, platform::BoxKind kind, const QString& text) override;
  int exec(QDialog& dialog) override;
  bool inputQuery(QWidget* parent, const QString& caption, const QString& prompt, QString& value) override;
  QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override;
  void shellOpen(const QString& command) override;
  bool printDocument(QWidget* parent, const platform::ReportDocument& document) override;
  void previewDocument(QWidget* parent, const platform::ReportDocument& document) override;
  int printPainted(QWidget* parent, const platform::PaintedPrint& print) override;
  bool printerAvailable() override { return printerAvailable_; }
  void playSound(const QString& path) override { sounds_ << QStringLiteral("play ") + path; }
  void stopSound() override { sounds_ << QStringLiteral("stop"); }

private:
  std::vector<Asked> asked_;
  QStringList sounds_;
  std::deque<platform::Answer> boxAnswers_;
  std::deque<DialogScript> dialogScripts_;
  std::deque<std::optional<QString>> inputAnswers_;
  std::deque<QString> fileAnswers_;
  std::deque<bool> printAnswers_;
  std::deque<std::optional<int>> paintedPrintAnswers_;
  std::vector<PaintedPrintRecord> paintedPrints_;
  bool printerAvailable_ = true;
  std::optional<platform::ReportDocument> lastDocument_;
};

}  // namespace testing_support
