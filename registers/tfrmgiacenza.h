#pragma once
// The stock adjustment dialog of the price list: adds a quantity to, or subtracts it from,
// the stock shown by its owner and writes the new stock back into the owner's stock field.
// It never touches the archive: the stock is stored by the owner's next save.

#include "platform/dialogparts.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class Picture;
}

class TfrmGiacenza : public platform::FixedDialog {
  Q_OBJECT
public:
  explicit TfrmGiacenza(QWidget* owner = nullptr);

  // The mode is the caption of the quantity.
  static QString addingCaption() { return QStringLiteral("Quantità da aggiungere:"); }
  static QString subtractingCaption() { return QStringLiteral("Quantità da sottrarre:"); }
  // Past this many characters an edit starts afresh at the next digit typed.
  static constexpr int kTypedLimit = 15;

  platform::Picture* imgTitolo;
  platform::Picture* imgMagazzino;
  QLabel* lblGiacenza;
  QLineEdit* txtGiacenza;
  QLabel* lblAggiunta;
  QLineEdit* txtAggiunta;
  QPushButton* btnTotale;
  QLineEdit* txtTotale;
  QPushButton* btnAggiorna;
  QPushButton* btnChiudi;

  // "Calcola totale": stock plus or minus the quantity, on exact decimals; false when the
  // stock or the quantity does not convert (the three edits then read "0").
  bool btnTotaleClick();
  // "Applica e chiudi": calculates, writes the total into the owner's stock field and
  // closes; after a failed calculation it writes nothing and the dialog stays open.
  void btnAggiornaClick();
  void btnChiudiClick() { closeDialog(); }
};
