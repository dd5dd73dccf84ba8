/*
 * Answers each modal request from queues the test fills beforehand, and logs every request in
 * asked_. Each call first appends an Asked entry tagged with its kind, then takes the front of
 * that kind's deque, or a fixed default when the deque is empty. boxTexts, dialogsShown and opened
 * filter that log by tag. Answers must therefore be queued before the action that asks, in the
 * order the questions come.
 */
#include "tests/support/scriptedmodal.h"

#include <QPainter>

namespace testing_support {

// The seam is in force only while this object lives.
ScriptedModal::ScriptedModal() { platform::installModal(this); }
ScriptedModal::~ScriptedModal() { platform::installModal(nullptr); }

// New answers go behind any not yet used, so successive calls queue in call order.
void ScriptedModal::answerBoxes(std::initializer_list<platform::Answer> answers) {
  boxAnswers_.insert(boxAnswers_.end(), answers.begin(), answers.end());
}
void ScriptedModal::onDialog(DialogScript script) { dialogScripts_.push_back(std::move(script)); }
void ScriptedModal::answerInput(std::optional<QString> value) { inputAnswers_.push_back(std::move(value)); }
void ScriptedModal::answerFile(QString path) { fileAnswers_.push_back(std::move(path)); }
void ScriptedModal::answerPrint(bool printed) { printAnswers_.push_back(printed); }
void ScriptedModal::answerPaintedPrint(std::optional<int> copies) { paintedPrintAnswers_.push_back(copies); }

QStringList ScriptedModal::boxTexts() const {
  QStringList list;
  for (const Asked& a : asked_)
    if (a.what == QLatin1String("box")) list << a.text;
  return list;
}

QStringList ScriptedModal::dialogsShown() const {
  QStringList list;
  for (const Asked& a : asked_)
    if (a.what == QLatin1String("exec")) list << a.text;
  return list;
}

QStringList ScriptedModal::opened() const {
  QStringList list;
  for (const Asked& a : asked_)
    if (a.what == QLatin1String("open")) list << a.text;
  return list;
}

platform::Answer ScriptedModal::box(QWidget*, platform::BoxKind kind, const QString& text) {
  asked_.push_back({QStringLiteral("box"), kind, text, {}, {}});
  if (!boxAnswers_.empty()) {
    const auto answer = boxAnswers_.front();
    boxAnswers_.pop_front();
    return answer;
  }
  // With no scripted answer, a question gets No and every other kind gets Ok, so an unplanned
  // question takes the negative path.
  return kind == platform::BoxKind::Question ? platform::Answer::No : platform::Answer::Ok;
}

int ScriptedModal::exec(QDialog& dialog) {
  asked_.push_back({QStringLiteral("exec"), platform::BoxKind::Plain,
                    QString::fromLatin1(dialog.metaObject()->className()), {}, {}});
  if (dialogScripts_.empty()) return QDialog::Rejected;
  // The script is taken off the queue before it runs. A script that queues another with onDialog,
  // or opens a dialog from inside itself, then gets the next script rather than this one.
  auto script = std::move(dialogScripts_.front());
  dialogScripts_.pop_front();
  dialog.show();
  const int result = script(dialog);
  dialog.hide();
  return result;
}

bool ScriptedModal::inputQuery(QWidget*, const QString& caption, const QString& prompt, QString& value) {
  asked_.push_back({QStringLiteral("input"), platform::BoxKind::Plain, prompt, caption, value});
  // An empty queue and a nullopt answer both cancel and leave value as the caller set it; the
  // nullopt is used up either way.
  if (inputAnswers_.empty()) return false;
  auto answer = inputAnswers_.front();
  inputAnswers_.pop_front();
  if (!answer) return false;
  value = *answer;
  return true;
}

QString ScriptedModal::openFileName(QWidget*, const QString& caption, const QString&, const QString&) {
  asked_.push_back({QStringLiteral("file"), platform::BoxKind::Plain, caption, {}, {}});
  if (fileAnswers_.empty()) return {};
  QString answer = fileAnswers_.front();
  fileAnswers_.pop_front();
  return answer;
}

void ScriptedModal::shellOpen(const QString& command) {
  asked_.push_back({QStringLiteral("open"), platform::BoxKind::Plain, command, {}, {}});
}

bool ScriptedModal::printDocument(QWidget*, const platform::ReportDocument& document) {
  asked_.push_back({QStringLiteral("print"), platform::BoxKind::Plain, document.title, {}, {}});
  // The document is kept whether or not the answer says the print was cancelled.
  lastDocument_ = document;
  if (printAnswers_.empty()) return true;
  const bool printed = printAnswers_.front();
  printAnswers_.pop_front();
  return printed;
}

void ScriptedModal::previewDocument(QWidget*, const platform::ReportDocument& document) {
  asked_.push_back({QStringLiteral("preview"), platform::BoxKind::Plain, document.title, {}, {}});
  lastDocument_ = document;
}

}  // namespace testing_support

namespace testing_support {

int ScriptedModal::printPainted(QWidget*, const platform::PaintedPrint& print) {
  asked_.push_back({QStringLiteral("printPainted"), platform::BoxKind::Plain, print.title, {}, {}});
  PaintedPrintRecord record{print.title, print.copies, print.landscape, 0, {}};
  // The proposed copies stand unless a scripted answer overrides them; nullopt means cancelled,
  // paints nothing and returns 0.
  std::optional<int> chosen = print.copies;
  if (!paintedPrintAnswers_.empty()) {
    chosen = paintedPrintAnswers_.front();
    paintedPrintAnswers_.pop_front();
  }
  if (chosen) {
    // A4 at 96 dots per inch, in the fixed orientation; every copy is painted afresh.
    const QSize a4(794, 1123);
    // Example: landscape gives 1123 by 794. With 3 copies chosen, three pages are painted,
    // pagesPrinted is 3 and lastPage holds the third.
    const QSize size = print.landscape ? a4.transposed() : a4;
    for (int copy = 0; copy < *chosen; ++copy) {
      QImage page(size, QImage::Format_ARGB32_Premultiplied);
      page.fill(Qt::white);
      {
        // The painter is scoped so that it ends before the image is stored in the record.
        QPainter painter(&page);
        print.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
      }
      record.lastPage = page;
      ++record.pagesPrinted;
    }
  }
  paintedPrints_.push_back(record);
  return record.pagesPrinted;
}

}  // namespace testing_support
