#pragma once
// The attachments dialog: up to three files, each with a description, attached to the
// record shown in one of seven register windows. Sfoglia copies the chosen file into the
// folder "Documenti_Allegati" of the program folder; "Applica e chiudi" writes the names
// and descriptions back into the hidden labels of the window that the caller's tag names.

#include <array>

#include "platform/dialogparts.h"

class QLabel;
class QPushButton;
namespace platform {
class Picture;
class PictureButton;
}  // namespace platform

namespace dialogs {

// The windows that open the dialog, in the order "Applica e chiudi" tests their tags: the
// tag, the start-up instance written back, and the hint of the window's attach button.
struct AttachmentCaller {
  const char* tag;
  const char* instance;
  const char* hint;
};
const std::array<AttachmentCaller, 7>& attachmentCallers();

// The hidden labels of a calling window that hold the three slots, in the order the caller
// copies them into the dialog: file 1, description 1, file 2, description 2, file 3,
// description 3.
const std::array<QString, 6>& attachmentLabels();

// The folder of attached files: the program folder + "Documenti_Allegati/".
QString attachmentFolder();

// An attach button (cmdFile): the dialog with `owner` as owner, the caller's tag, the
// trimmed slots of the owner's six hidden labels, shown modally and freed.
void openAttachments(QWidget* owner, const QString& tag);

}  // namespace dialogs

class TfrmAllegaCartella : public platform::FixedDialog {
  Q_OBJECT
public:
  explicit TfrmAllegaCartella(QWidget* owner = nullptr);

  static constexpr int kSlots = 3;

  platform::Picture* imgIstruzioni;
  QLabel* lblMemory;
  QLineEdit* txtFile01;
  QLineEdit* txtFile02;
  QLineEdit* txtFile03;
  QLineEdit* txtDesc01;
  QLineEdit* txtDesc02;
  QLineEdit* txtDesc03;
  QPushButton* btnSfoglia01;
  QPushButton* btnSfoglia02;
  QPushButton* btnSfoglia03;
  QPushButton* btnApri01;
  QPushButton* btnApri02;
  QPushButton* btnApri03;
  platform::PictureButton* imgCancella01;
  platform::PictureButton* imgCancella02;
  platform::PictureButton* imgCancella03;
  QPushButton* btnApplica;
  QPushButton* btnAnnulla;

  static QString folderFailedMessage();
  static QString unsuitableNameMessage();
  static constexpr int kNameCapacity = 250;
  static QString copyFailedMessage();

private:
  // The controls of one slot.
  struct Slot {
    QLineEdit* file;
    QLineEdit* desc;
    QPushButton* sfoglia;
    QPushButton* apri;
    platform::PictureButton* cancella;
  };
  std::array<Slot, kSlots> slots_;

  // The handlers of slot n (0 to 2).
  void btnSfogliaClick(int n);
  void btnApriClick(int n);
  void imgCancellaClick(int n);
  void txtFileChange(int n);

private slots:
  void btnApplicaClick();
  void btnAnnullaClick();
};
