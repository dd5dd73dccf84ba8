// The words of the clinical documents as the user must read them, written out here and checked
// on the real windows: the report and prescription editors' captions, ready texts, status hints
// and the messages of their save and browse commands.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "clinical/clinicalwindows.h"
#include "common/clock.h"
#include "platform/registry.h"
#include "shell/tfrmavvio.h"
#include "tests/support/boxes.h"
#include "tests/support/controltexts.h"
#include "tests/support/shellfixture.h"

namespace {

using testing_support::box;
using testing_support::boxesShown;
using testing_support::ControlText;
using testing_support::shownAndExpected;
using testing_support::shownText;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class ClinicalTexts : public testing_support::RegistryTest {
public:
  ClinicalTexts() {
    common::setClock([] { return QDateTime(QDate(2024, 3, 15), QTime(9, 5, 42)); });
    add<TfrmAvvio>();
    add<TfrmMenuReferti>();
    add<TfrmReferti>();
    add<TfrmMenuPrescrizioni>();
    add<TfrmPrescrizioni>();
  }
  ~ClinicalTexts() override { common::setClock({}); }

  // Opens the year 2024 from the editor's year menu and makes the editor the window of the
  // helpers below.
  void open(const char* yearMenu, const char* editor) {
    QWidget* menu = platform::StartupRegistry::find(QString::fromLatin1(yearMenu));
    ASSERT_TRUE(menu) << yearMenu;
    platform::showStartupWindow(menu->objectName());
    QApplication::setActiveWindow(menu);
    menu->findChild<QLineEdit*>(QStringLiteral("txtAnnoPreventivi"))->setText(QStringLiteral("2024"));
    QTest::mouseClick(menu->findChild<QPushButton*>(QStringLiteral("btnApriPreventivi")), Qt::LeftButton);
    w = platform::StartupRegistry::find(QString::fromLatin1(editor));
    ASSERT_TRUE(w) << editor;
    QApplication::setActiveWindow(w);
  }
  void click(const char* name) {
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(b) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void set(const char* name, const char* text) {
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_TRUE(e) << name;
    e->setText(u(text));
  }
  QString hintOf(const char* control) {
    QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(control));
    if (!c) return QStringLiteral("<no control %1>").arg(QString::fromLatin1(control));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(c, &enter);
    return shownText(w, "panInfo");
  }

  QWidget* w = nullptr;
};

struct EditorWords {
  const char* yearMenu;
  const char* editor;
  std::vector<ControlText> texts;  // caption and ready text
  std::vector<ControlText> hints;
};

const char* const kHelpHint = "Visualizza la pagina della guida sensibile al contesto.";

TEST_F(ClinicalTexts, EachEditorShowsItsCaptionReadyTextAndHints) {
  const EditorWords editors[] = {
      {"frmMenuReferti",
       "frmReferti",
       {{"", " Velkaro 3.0 - Emissione referti anno 2024"},
        {"panInfo", "Pronto per archiviare una nuova scheda..."},
        {"chkEmergenza", "Emergenza"}},
       {{"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo referto."},
        {"cmdDuplica", "Visualizza il riepilogo dei referti riferiti a casi di emergenza."},
        {"cmdSalva", "Salva il referto corrente in archivio."},
        {"cmdTrova", "Trova un referto in archivio."},
        {"cmdFile", "Allega file al referto corrente."},
        {"cmdPrimo", "Visualizza il primo referto in archivio."},
        {"cmdIndietro", "Visualizza il referto precedente in archivio."},
        {"cmdAvanti", "Visualizza il referto successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo referto in archivio."},
        {"cmdStampa", "Esporta e stampa il referto corrente."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei referti."},
        {"cmdEsporta", "Esporta i referti in archivio in un file di Microsoft Excel."},
        {"cmdGuida", kHelpHint},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdSintomi", "Visualizza la sezione relativa ai sintomi riscontrati."},
        {"cmdReferto", "Visualizza la sezione relativa al referto medico."},
        {"cmdEsami", "Visualizza la sezione relativa agli esami richiesti."},
        {"cmdInterventi", "Visualizza la sezione relativa agli interventi consigliati."},
        {"cmdFarmaci", "Visualizza la sezione relativa ai farmaci prescritti."},
        {"cmdDiagnosi", "Visualizza la sezione relativa alle conclusioni diagnostiche."},
        {"chkEmergenza", "Contrassegna come referto riferito a caso di emergenza."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"impPaziente", "Importa i dati dall'Archivio Pazienti."},
        {"impData", "Inserisci la data corrente."},
        {"impOraInizio", "Inserisci l'ora corrente."},
        {"impOraFine", "Inserisci l'ora corrente."}}},
      {"frmMenuPrescrizioni",
       "frmPrescrizioni",
       {{"", " Velkaro 3.0 - Archivio prescrizioni anno 2024"},
        {"panInfo", "Pronto per archiviare una nuova scheda..."}},
       {{"cmdNuovo", "Predispone la schermata per l'emissione di una nuova prescrizione."},
        {"cmdSalva", "Salva la prescrizione corrente in archivio."},
        {"cmdTrova", "Trova una prescrizione in archivio."},
        {"cmdFile", "Allega file alla prescrizione corrente."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della prescrizione corrente."},
        {"cmdStampa", "Stampa la prescrizione corrente."},
        {"cmdPrimo", "Visualizza la prima prescrizione in archivio."},
        {"cmdIndietro", "Visualizza la prescrizione precedente in archivio."},
        {"cmdAvanti", "Visualizza la prescrizione successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima prescrizione in archivio."},
        {"cmdEsporta", "Esporta le prescrizioni in archivio in un file di Microsoft Excel."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle prescrizioni."},
        {"cmdGuida", kHelpHint},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnLogo", "Carica il logo dello Studio Medico."},
        {"impData", "Inserisci la data corrente."},
        {"btnCodFiscMed", "Controlla il codice fiscale."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"impPaziente", "Importa i dati dall'Archivio Pazienti."},
        {"impFarmaci01", "Importa i dati dall'Archivio Farmaci."},
        {"impFarmaci07", "Importa i dati dall'Archivio Farmaci."},
        {"impEsami01", "Importa i dati dall'Archivio Analisi Cliniche."},
        {"impEsami07", "Importa i dati dall'Archivio Analisi Cliniche."}}},
  };
  for (const EditorWords& e : editors) {
    SCOPED_TRACE(e.editor);
    open(e.yearMenu, e.editor);
    const auto [shown, expected] = shownAndExpected(w, e.texts);
    EXPECT_EQ(shown, expected);
    QStringList shownHints, expectedHints;
    for (const ControlText& h : e.hints) {
      shownHints << QString::fromLatin1(h.control) + QStringLiteral(" = ") + hintOf(h.control);
      expectedHints << QString::fromLatin1(h.control) + QStringLiteral(" = ") + u(h.text);
    }
    EXPECT_EQ(shownHints, expectedHints);
  }
}

struct SaveWords {
  const char* yearMenu;
  const char* editor;
  std::vector<std::pair<const char*, const char*>> required;  // field, its warning when blank
};

TEST_F(ClinicalTexts, EachEditorSaysWhatHappenedToTheDocument) {
  const SaveWords editors[] = {
      {"frmMenuReferti",
       "frmReferti",
       {{"txtStudioMedico",
         "Attenzione: per salvare il referto è necessario indicare la denominazione dello Studio Medico."},
        {"txtNumFatt", "Attenzione: per salvare la scheda è necessario indicare il numero progressivo del referto."},
        {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data di emissione del referto."},
        {"txtTipologia", "Attenzione: per salvare il referto è necessario indicare la tipologia di prestazione."},
        {"txtPaziente", "Attenzione: per salvare il referto è necessario indicare il nome del Paziente."},
        {"txtCodFisc", "Attenzione: per salvare il referto è necessario indicare il codice fiscale del Paziente."}}},
      {"frmMenuPrescrizioni",
       "frmPrescrizioni",
       {{"txtStudioMedico",
         "Attenzione: per salvare la prescrizione è necessario indicare la denominazione dello Studio Medico."},
        {"txtNumFatt",
         "Attenzione: per salvare la scheda è necessario indicare il numero progressivo della prescrizione."},
        {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data di emissione della prescrizione."},
        {"txtTipologia", "Attenzione: per salvare la scheda è necessario indicare la tipologia di prescrizione."},
        {"txtPaziente", "Attenzione: per salvare la prescrizione è necessario indicare il nome del paziente."},
        {"txtCodFisc",
         "Attenzione: per salvare la prescrizione è necessario indicare il codice fiscale del paziente."}}},
  };
  for (const SaveWords& e : editors) {
    SCOPED_TRACE(e.editor);
    open(e.yearMenu, e.editor);
    QStringList shown, expected;
    auto step = [&](const char* what, const std::function<void()>& act, const QString& box) {
      modal.clear();
      act();
      shown << QString::fromLatin1(what) + QStringLiteral(" -> ") + boxesShown(modal).join(QStringLiteral(" | "));
      expected << QString::fromLatin1(what) + QStringLiteral(" -> ") + box;
    };
    step("first, empty archive", [&] { click("cmdPrimo"); },
         box("informazione", "L'archivio non contiene nessuna scheda."));
    // Each required field left blank in turn, the ones before it filled in; the date does not
    // exist until the date check.
    for (const auto& [field, warning] : e.required) {
      set(field, "   ");
      step(field, [&] { click("cmdSalva"); }, box("avviso", warning));
      set(field, std::string_view(field) == "txtData" ? "31/02/2024" : "RSSMRA80A01H501U");
    }
    step("date that does not exist", [&] { click("cmdSalva"); },
         box("avviso",
             "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una "
             "data valida nel formato gg/mm/anno."));
    set("txtData", "29/02/2024");
    step("save, new document", [&] { click("cmdSalva"); },
         box("informazione", "La scheda corrente è stata inserita in archivio."));
    step("save, stored document", [&] { click("cmdSalva"); },
         box("informazione", "Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    EXPECT_EQ(shown, expected);
  }
}

}  // namespace
