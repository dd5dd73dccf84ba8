// The area windows as the start-up creates them: each class is named so that its start-up
// instance gets the expected name, has its lifetime, and the resident ones return to the
// picture menu when they close.
#include <gtest/gtest.h>

#include <QLabel>
#include <functional>

#include "appointments/appointmentwindows.h"
#include "clinical/clinicalwindows.h"
#include "documents/documentwindows.h"
#include "patients/patientwindows.h"
#include "platform/registry.h"
#include "registers/registerwindows.h"
#include "tests/support/scriptedmodal.h"
#include "tests/support/tempfolder.h"

namespace {

using platform::StartupRegistry;

// Area, YearMenu and Editor windows are resident and maximised, only Editor windows carry lblFile
// and lblAnno, and Transient windows are modal dialogs.
enum class Kind { Area, Editor, YearMenu, Transient };

// One expected window: its class name as text, a factory for one instance, its kind and, for
// resident windows, the expected caption.
struct Window {
  const char* className;
  std::function<std::unique_ptr<QWidget>()> create;
  Kind kind;
  // Left empty when the caption is not checked, as for every dialog and for TfrmReferti.
  const char* caption;  // resident windows
};

// #C turns the class into its name as text, and the lambda builds a fresh instance for each
// registration.
#define WINDOW(C, kind, caption) \
  Window { #C, [] { return std::unique_ptr<QWidget>(new C); }, kind, caption }
// Dialogs are always transient and have no caption to check.
#define DIALOG(C) WINDOW(C, Kind::Transient, "")

// Every area window the start-up registers, each followed by the dialogs of its area; the count of
// this list plus the picture menu must equal the registry's size.
const Window kWindows[] = {
    WINDOW(TfrmPazienti, Kind::Area, " Velkaro 3.0 - Archivio Pazienti"),
    DIALOG(TfrmPrivacy),
    DIALOG(TfrmTrovaPazienti),
    DIALOG(TfrmExpPazienti),
    DIALOG(TfrmExpPrestazioni),
    DIALOG(TfrmStampaTerapia),
    DIALOG(TfrmAnteprimaDentale),
    DIALOG(TfrmStampaDentale),
    WINDOW(TfrmServizi, Kind::Area, " Velkaro 3.0 - Tariffario Prodotti e Servizi"),
    DIALOG(TfrmGiacenza),
    DIALOG(TfrmSottoscorta),
    DIALOG(TfrmExpServizi),
    DIALOG(TfrmStampaServizi),
    DIALOG(TfrmTrovaServizi),
    WINDOW(TfrmFornitori, Kind::Area, " Velkaro 3.0 - Anagrafica Fornitori"),
    DIALOG(TfrmTrovaFornitori),
    DIALOG(TfrmExpFornitori),
    DIALOG(TfrmRicontattaFor),
    WINDOW(TfrmFarmaci, Kind::Area, " Velkaro 3.0 - Archivio Farmaci"),
    DIALOG(TfrmTrovaFarmaci),
    DIALOG(TfrmDaOrdinare),
    DIALOG(TfrmExpFarmaci),
    DIALOG(TfrmStampaFarmaco),
    WINDOW(TfrmAnalisi, Kind::Area, " Velkaro 3.0 - Analisi Cliniche"),
    DIALOG(TfrmTrovaAnalisi),
    DIALOG(TfrmMutuabili),
    DIALOG(TfrmExpAnalisi),
    DIALOG(TfrmStampaAnalisi),
    WINDOW(TfrmMenuReferti, Kind::YearMenu, " Velkaro 3.0 - Emissione Referti"),
    WINDOW(TfrmReferti, Kind::Editor, ""),
    DIALOG(TfrmTrovaReferti),
    DIALOG(TfrmRefertiEmergenze),
    DIALOG(TfrmExpReferti),
    WINDOW(TfrmMenuPrescrizioni, Kind::YearMenu, " Velkaro 3.0 - Emissione Prescrizioni"),
    WINDOW(TfrmPrescrizioni, Kind::Editor, " Velkaro 3.0 - Archivio Prescrizioni"),
    DIALOG(TfrmExpPrescrizioni),
    DIALOG(TfrmTrovaPrescrizioni),
    DIALOG(TfrmAnteprimaPresc),
    DIALOG(TfrmStampaPresc),
    WINDOW(TfrmScadenzario, Kind::Area, " Velkaro 3.0 - Gestione Appuntamenti"),
    DIALOG(TfrmExpImminenti),
    DIALOG(TfrmExpGiornaliere),
    DIALOG(TfrmExpMensili),
    DIALOG(TfrmExpScadenzario),
    DIALOG(TfrmConfermati),
    DIALOG(TfrmNonConfermati),
    DIALOG(TfrmTrovaScadenzario),
    DIALOG(TfrmDaConfermare),
    WINDOW(TfrmMenuPreventivi, Kind::YearMenu, " Velkaro 3.0 - Emissione Preventivi"),
    WINDOW(TfrmPreventivi, Kind::Editor, " Velkaro 3.0 - Archivio Preventivi"),
    DIALOG(TfrmDatiVeicolo),
    DIALOG(TfrmExpPreventivi),
    DIALOG(TfrmTrovaPreventivi),
    DIALOG(TfrmSospesi),
    DIALOG(TfrmStampaPrev),
    DIALOG(TfrmAnteprimaPrev),
    DIALOG(TfrmCrea_PDF_Prev),
    WINDOW(TfrmMenuFatture, Kind::YearMenu, " Velkaro 3.0 - Emissione fatture proforma"),
    WINDOW(TfrmFatture, Kind::Editor, " Velkaro 3.0 - Archivio Fatture Proforma"),
    WINDOW(TfrmStatistiche, Kind::Area, " Velkaro 3.0 - Statistiche fatturato"),
    DIALOG(TfrmSospese),
    DIALOG(TfrmExpFatture),
    DIALOG(TfrmRiepAnnuale),
    DIALOG(TfrmRiepMensile),
    DIALOG(TfrmRiepTrimestrale),
    DIALOG(TfrmTrovaFatture),
    DIALOG(TfrmImportaPreventivi),
    DIALOG(TfrmStampaFat),
    DIALOG(TfrmAnteprimaFat),
    DIALOG(TfrmCrea_PDF_Fat),
};

class FakePictureMenu : public platform::ResidentWindow {
public:
  FakePictureMenu() : ResidentWindow(Placement::Maximised) {}
};

class AreaWindows : public ::testing::Test {
protected:
  // The picture menu is registered first, then one instance of every listed class, so each test
  // starts with the full set of windows.
  void SetUp() override {
    StartupRegistry::add(std::make_unique<FakePictureMenu>())->setObjectName(QStringLiteral("frmAvvio"));
    for (const Window& w : kWindows) StartupRegistry::add(w.create());
  }
  // Clearing the registry drops every instance, so the next test registers fresh windows.
  void TearDown() override { StartupRegistry::clear(); }

  // The editors write their settings when they close: into a folder of the test's own.
  testing_support::TempProgramFolder folder_;
  // The scripted modal records every question asked; the return test expects none when windows
  // close.
  testing_support::ScriptedModal modal_;
};

// Checks each registered instance against its class: its name, that it starts hidden, and whether
// it is a transient dialog or a maximised resident window.
TEST_F(AreaWindows, EveryClassHasItsInstanceNameAndLifetime) {
  ASSERT_EQ(StartupRegistry::all().size(), std::size(kWindows) + 1);
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.className);
    // The instance name is the class name without its first letter, e.g. "TfrmPazienti" becomes
    // "frmPazienti".
    const QString instance = QString::fromLatin1(w.className).mid(1);
    QWidget* window = StartupRegistry::find(instance);
    ASSERT_NE(window, nullptr);
    // The meta-object's class name matches only when the class declares its own meta-object, so an
    // instance that reports a base class name would fail here.
    EXPECT_STREQ(window->metaObject()->className(), w.className);
    EXPECT_FALSE(window->isVisible());
    if (w.kind == Kind::Transient) {
      EXPECT_NE(qobject_cast<platform::TransientModalDialog*>(window), nullptr);
      continue;
    }
    auto* resident = qobject_cast<platform::ResidentWindow*>(window);
    ASSERT_NE(resident, nullptr);
    EXPECT_EQ(resident->placement(), platform::ResidentWindow::Placement::Maximised);
    // The caption is compared only where the table gives one.
    if (*w.caption) {
      EXPECT_EQ(window->windowTitle(), QString::fromUtf8(w.caption));
    }
    // lblFile and lblAnno must exist exactly on the editors, and where they exist they start
    // hidden.
    for (const char* name : {"lblFile", "lblAnno"}) {
      auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
      EXPECT_EQ(label != nullptr, w.kind == Kind::Editor) << name;
      if (label) {
        EXPECT_FALSE(label->isVisibleTo(window)) << name;
      }
    }
  }
}

// Opens each resident area and editor window, closes it, and checks that the picture menu comes
// back with no question asked.
TEST_F(AreaWindows, ResidentWindowsReturnToThePictureMenuWhenClosed) {
  QWidget* pictureMenu = StartupRegistry::find(QStringLiteral("frmAvvio"));
  for (const Window& w : kWindows) {
    if (w.kind != Kind::Area && w.kind != Kind::Editor) continue;
    SCOPED_TRACE(w.className);
    QWidget* window = StartupRegistry::find(QString::fromLatin1(w.className).mid(1));
    // The menu is hidden before each window opens, so seeing it visible after the close proves
    // that the close brought it back.
    pictureMenu->hide();
    platform::showStartupWindow(window->objectName());
    EXPECT_TRUE(window->isMaximized());
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(pictureMenu->isVisible());
  }
  // Closing must not ask anything, even on the editors that write their settings when they close.
  EXPECT_TRUE(modal_.asked().empty());
}

// A caption changed while the book was open, such as one naming a year, must go back to the fixed
// caption when the book closes.
TEST_F(AreaWindows, TheAppointmentBookResetsItsCaptionWhenClosed) {
  QWidget* book = StartupRegistry::find(QStringLiteral("frmScadenzario"));
  platform::showStartupWindow(book->objectName());
  book->setWindowTitle(QStringLiteral(" Velkaro 3.0 - Gestione appuntamenti anno 2026"));
  book->close();
  EXPECT_EQ(book->windowTitle(), QStringLiteral(" Velkaro 3.0 - Gestione Appuntamenti"));
  EXPECT_TRUE(StartupRegistry::find(QStringLiteral("frmAvvio"))->isVisible());
}

}  // namespace
