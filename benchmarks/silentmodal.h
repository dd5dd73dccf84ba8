// The modal seam of the widget benchmarks: every box is answered at once with OK and nothing
// else opens, so a command is timed with its confirmations and never waits for a user.
#pragma once

#include "platform/modal.h"

namespace benchsupport {

class SilentModal : public platform::ModalSeam {
public:
  platform::Answer box(QWidget*, platform::BoxKind, const QString&) override { return platform::Answer::Ok; }
  int exec(QDialog&) override { return 0; }
  bool inputQuery(QWidget*, const QString&, const QString&, QString&) override { return false; }
  QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  void shellOpen(const QString&) override {}
  bool printDocument(QWidget*, const platform::ReportDocument&) override { return true; }
  void previewDocument(QWidget*, const platform::ReportDocument&) override {}
};

}  // namespace benchsupport
