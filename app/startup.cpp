/*
 * Creates the start-up instances of the window classes and then shows the login window. startUp
 * enters the pickers first, then walks StartupOrder, a compile-time list whose fold expression
 * adds each class in turn to the platform registry. A static_assert ties the list's length to
 * kWindowClasses.
 */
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
  // Chosen at compile time. A class derived from TransientModalDialog gets only a deferred entry,
  // so no instance exists until one is asked for. Any other class is constructed here and handed
  // to the registry as a unique_ptr.
  if constexpr (std::is_base_of_v<platform::TransientModalDialog, Window>)
    platform::StartupRegistry::addDeferred<Window>();
  else
    platform::StartupRegistry::add(std::make_unique<Window>());
}

// Window classes made in their order, one after the other.
template <class... Windows>
struct WindowList {
  static constexpr int size = sizeof...(Windows);
  // The comma fold calls add left to right, so the registry receives the classes in the list's
  // order.
  static void create() { (add<Windows>(), ...); }
};

// The start-up order, the login window first; the lines break before each archive's or
// year menu's first window.
using StartupOrder = WindowList<
    TfrmPassword, TfrmAvvio, TfrmCambiaPassword, TfrmCarta, TfrmCodFisc, TfrmGuida, TfrmIban, TfrmInfo, TfrmLogo,
    TfrmPartitaIva, TfrmSplash,
    TfrmServizi, TfrmAllegaCartella, TfrmGiacenza, TfrmSottoscorta, TfrmExpServizi, TfrmStampaServizi,
    TfrmTrovaServizi,
    TfrmFornitori, TfrmTrovaFornitori, TfrmExpFornitori, TfrmRicontattaFor,
    TfrmScadenzario, TfrmExpImminenti, TfrmExpGiornaliere, TfrmExpMensili, TfrmExpScadenzario, TfrmConfermati,
    TfrmNonConfermati, TfrmTrovaScadenzario, TfrmDaConfermare,
    TfrmFarmaci, TfrmTrovaFarmaci, TfrmDaOrdinare, TfrmExpFarmaci, TfrmStampaFarmaco,
    TfrmAnalisi, TfrmTrovaAnalisi, TfrmMutuabili, TfrmExpAnalisi, TfrmStampaAnalisi,
    TfrmPazienti, TfrmPrivacy, TfrmTrovaPazienti, TfrmExpPazienti, TfrmExpPrestazioni, TfrmStampaTerapia,
    TfrmAnteprimaDentale, TfrmStampaDentale,
    TfrmMenuPreventivi, TfrmPreventivi, TfrmNumerazione, TfrmDatiVeicolo, TfrmExpPreventivi, TfrmTrovaPreventivi,
    TfrmSospesi, TfrmStampaPrev, TfrmAnteprimaPrev, TfrmCrea_PDF_Prev,
    TfrmMenuFatture, TfrmFatture, TfrmStatistiche, TfrmSospese, TfrmExpFatture, TfrmRiepAnnuale, TfrmRiepMensile,
    TfrmRiepTrimestrale, TfrmTrovaFatture, TfrmImportaPreventivi, TfrmStampaFat, TfrmAnteprimaFat, TfrmCrea_PDF_Fat,
    TfrmMenuReferti, TfrmReferti, TfrmTrovaReferti, TfrmRefertiEmergenze, TfrmExpReferti,
    TfrmMenuPrescrizioni, TfrmPrescrizioni, TfrmExpPrescrizioni, TfrmTrovaPrescrizioni, TfrmAnteprimaPresc,
    TfrmStampaPresc>;
// Adding a class to the list or removing one without also changing kWindowClasses stops the build.
static_assert(StartupOrder::size == kWindowClasses);

}  // namespace

void registerPickers() {
  patients::registerPickers();
  registers::registerPickers();
  clinical::registerPickers();
  appointments::registerPickers();
  documents::registerPickers();
}

void createStartupWindows() {
  // The pickers are entered before any window is created.
  registerPickers();
  StartupOrder::create();
}

void startUp() {
  createStartupWindows();
  // The login window is looked up by its registered name, and it is the only window this start
  // makes visible.
  platform::showStartupWindow(QStringLiteral("frmPassword"));
}

}  // namespace app
