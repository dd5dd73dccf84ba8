#include "documents/invoicereports.h"

#include "platform/widgets.h"

using families::PendingAreaWindow;
using families::PendingDialog;

namespace {

// The hidden labels a placeholder keeps for its caller, so that what the editor prepares
// reaches it already.
void keepStateLabel(QWidget* window, const char* name) { platform::stateLabel(QString::fromLatin1(name), window); }

}  // namespace

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget* owner) : PendingDialog(owner) {}

TfrmRiepMensile::TfrmRiepMensile(QWidget* owner) : PendingDialog(owner) { keepStateLabel(this, "lblAnno"); }

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget* owner) : PendingDialog(owner) { keepStateLabel(this, "lblAnno"); }

TfrmStatistiche::TfrmStatistiche(QWidget* owner)
    : PendingAreaWindow(QStringLiteral(" Velkaro 3.0 - Statistiche fatturato"), owner) {}
