#pragma once
// The additional information of a quote or pro-forma invoice: six further texts of the document
// (the patient's health card number, the discounts applied, the therapy total, the instalments,
// the state of payments and the late-payment interest), which the editor keeps in hidden labels.
// The editor fills the dialog and names itself with its tag; "Applica e chiudi" writes the six
// texts, trimmed, back into that editor, where the next save stores them.

#include <QString>
#include <array>

#include "platform/dialogparts.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class Picture;
}

namespace documents {

// One field of the dialog: its edit, its caption label and caption, and the editor's hidden
// label it is read from and written to.
struct ExtraField {
  const char* edit;     // "txtVeicolo", on its highlight "effVeicolo"
  const char* label;    // "lblCampo01"
  const char* caption;  // "Tessera sanitaria n."
  const char* memo;     // "memVeicolo"
};
// The six fields in tab order, which is also the order Enter moves along and the record's.
const std::array<ExtraField, 6>& extraFields();

// The callers of the dialog: the tag each writes into lblMemory and the start-up instance of
// the editor that "Applica e chiudi" then writes into.
struct ExtraFieldsCaller {
  const char* tag;       // "preventivi"
  const char* instance;  // "frmPreventivi"
};
const std::array<ExtraFieldsCaller, 2>& extraFieldsCallers();

}  // namespace documents

class TfrmDatiVeicolo : public platform::FixedDialog {
  Q_OBJECT
public:
  explicit TfrmDatiVeicolo(QWidget* owner = nullptr);

  static constexpr int kCapacity = 50;  // the width of each field in the document's record

  QLabel* lblMemory;
  QLabel* lblIstruzioni;
  platform::Picture* imgSezione;
  std::array<QLineEdit*, 6> fields{};  // txtVeicolo ... txtTarga, in tab order
  QPushButton* btnAnnulla;
  QPushButton* btnApplica;

  QLineEdit* field(const QString& name) const;

  void btnApplicaClick();
  void btnAnnullaClick();

protected:
  void showEvent(QShowEvent* event) override;
};
