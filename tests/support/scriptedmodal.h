#pragma once
// The modal seam for tests: answers in the order the test scripted and records everything
// that was asked, so that no widget test ever blocks.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "platform/modal.h"
#include "tests/support/qtprint.h"

namespace testing_support {

struct Asked {
  QString what;         // "box", "exec", "input", "file", "open"
  platform::BoxKind kind = platform::BoxKind::Plain;
  QString text;         // the box text, the dialog's class name, the prompt, the command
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

  const std::vector<Asked>& asked() const { return asked_; }
  QStringList boxTexts() const;
  QStringList dialogsShown() const;
  QStringList opened() const;
  void clear() { asked_.clear(); }

  platform::Answer box(QWidget* parent, platform::BoxKind kind, const QString& text) override;
  int exec(QDialog& dialog) override;
  bool inputQuery(QWidget* parent, const QString& caption, const QString& prompt, QString& value) override;
  QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override;
  void shellOpen(const QString& command) override;

private:
  std::vector<Asked> asked_;
  std::deque<platform::Answer> boxAnswers_;
  std::deque<DialogScript> dialogScripts_;
  std::deque<std::optional<QString>> inputAnswers_;
  std::deque<QString> fileAnswers_;
};

}  // namespace testing_support
