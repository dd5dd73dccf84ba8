#include "app/startup.h"

#include <memory>
#include <type_traits>

#include "appointments/appointmentwindows.h"
#include "appointments/pickers.h"
#include "clinical/clinicalwindows.h"
#include "clinical/pickers.h"
#include "documents/documentwindows.h"
#include "documents/pickers.h"
#include "patients/patientwindows.h"
#include "patients/pickers.h"
#include "platform/registry.h"
#include "platform/windows.h"
#include "registers/pickers.h"
#include "registers/registerwindows.h"
#include "dialogs/shareddialogs.h"
#include "shell/tfrmavvio.h"
#include "shell/tfrmcambiapassword.h"
#include "dialogs/tfrmguida.h"
#include "shell/tfrminfo.h"
#include "shell/tfrmpassword.h"

namespace app {
namespace {
// A resident window is made now; a transient class's start-up instance, never shown, is
// entered in its place in the order and made only if something asks for it.
template <class Window>
void add() {
  if constexpr (std::is_base_of_v<platform::TransientModalDialog, Window>)
    platform::StartupRegistry::addDeferred<Window>();
  else
    platform::StartupRegistry::add(std::make_unique<Window>());
}
}  // namespace

void registerPickers() {
  patients::registerPickers();
  registers::registerPickers();
  clinical::registerPickers();
  appointments::registerPickers();
  documents::registerPickers();
}

void createStartupWindows() {
  registerPickers();
  add<TfrmPassword>();
  add<TfrmAvvio>();
  add<TfrmCambiaPassword>();
  add<TfrmCarta>();
  add<TfrmCodFisc>();
  add<TfrmGuida>();
  add<TfrmIban>();
  add<TfrmInfo>();
  add<TfrmLogo>();
  add<TfrmPartitaIva>();
  add<TfrmSplash>();
  add<TfrmServizi>();
  add<TfrmAllegaCartella>();
  add<TfrmGiacenza>();
  add<TfrmSottoscorta>();
  add<TfrmExpServizi>();
  add<TfrmStampaServizi>();
  add<TfrmTrovaServizi>();
  add<TfrmFornitori>();
  add<TfrmTrovaFornitori>();
  add<TfrmExpFornitori>();
  add<TfrmRicontattaFor>();
  add<TfrmScadenzario>();
  add<TfrmExpImminenti>();
  add<TfrmExpGiornaliere>();
  add<TfrmExpMensili>();
  add<TfrmExpScadenzario>();
  add<TfrmConfermati>();
  add<TfrmNonConfermati>();
  add<TfrmTrovaScadenzario>();
  add<TfrmDaConfermare>();
  add<TfrmFarmaci>();
  add<TfrmTrovaFarmaci>();
  add<TfrmDaOrdinare>();
  add<TfrmExpFarmaci>();
  add<TfrmStampaFarmaco>();
  add<TfrmAnalisi>();
  add<TfrmTrovaAnalisi>();
  add<TfrmMutuabili>();
  add<TfrmExpAnalisi>();
  add<TfrmStampaAnalisi>();
  add<TfrmPazienti>();
  add<TfrmPrivacy>();
  add<TfrmTrovaPazienti>();
  add<TfrmExpPazienti>();
  add<TfrmExpPrestazioni>();
  add<TfrmStampaTerapia>();
  add<TfrmAnteprimaDentale>();
  add<TfrmStampaDentale>();
  add<TfrmMenuPreventivi>();
  add<TfrmPreventivi>();
  add<TfrmNumerazione>();
  add<TfrmDatiVeicolo>();
  add<TfrmExpPreventivi>();
  add<TfrmTrovaPreventivi>();
  add<TfrmSospesi>();
  add<TfrmStampaPrev>();
  add<TfrmAnteprimaPrev>();
  add<TfrmCrea_PDF_Prev>();
  add<TfrmMenuFatture>();
  add<TfrmFatture>();
  add<TfrmStatistiche>();
  add<TfrmSospese>();
  add<TfrmExpFatture>();
  add<TfrmRiepAnnuale>();
  add<TfrmRiepMensile>();
  add<TfrmRiepTrimestrale>();
  add<TfrmTrovaFatture>();
  add<TfrmImportaPreventivi>();
  add<TfrmStampaFat>();
  add<TfrmAnteprimaFat>();
  add<TfrmCrea_PDF_Fat>();
  add<TfrmMenuReferti>();
  add<TfrmReferti>();
  add<TfrmTrovaReferti>();
  add<TfrmRefertiEmergenze>();
  add<TfrmExpReferti>();
  add<TfrmMenuPrescrizioni>();
  add<TfrmPrescrizioni>();
  add<TfrmExpPrescrizioni>();
  add<TfrmTrovaPrescrizioni>();
  add<TfrmAnteprimaPresc>();
  add<TfrmStampaPresc>();
}

void startUp() {
  createStartupWindows();
  platform::showStartupWindow(QStringLiteral("frmPassword"));
}

}  // namespace app
