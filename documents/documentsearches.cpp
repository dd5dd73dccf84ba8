#include "documents/documentsearches.h"

#include "platform/widgets.h"

using families::PendingDialog;

namespace {

// The hidden labels a placeholder keeps for its caller, so that what the editor prepares
// reaches it already.
void keepStateLabel(QWidget* window, const char* name) { platform::stateLabel(QString::fromLatin1(name), window); }

}  // namespace

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget* owner) : PendingDialog(owner) { keepStateLabel(this, "lblMemory"); }

TfrmTrovaFatture::TfrmTrovaFatture(QWidget* owner) : PendingDialog(owner) { keepStateLabel(this, "lblMemory"); }

TfrmSospesi::TfrmSospesi(QWidget* owner) : PendingDialog(owner) {}

TfrmSospese::TfrmSospese(QWidget* owner) : PendingDialog(owner) {}

TfrmExpPreventivi::TfrmExpPreventivi(QWidget* owner) : PendingDialog(owner) {}

TfrmExpFatture::TfrmExpFatture(QWidget* owner) : PendingDialog(owner) {}

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget* owner) : PendingDialog(owner) {
  keepStateLabel(this, "lblMemory");
}
