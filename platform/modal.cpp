/*
 * Gives the seam in force: one installed by a test when set, otherwise a Qt seam built on first
 * use and kept.
 */
#include "platform/modal.h"

#include "platform/qtmodal.h"

namespace platform {
namespace {
ModalSeam*& installed() {
  static ModalSeam* seam = nullptr;
  return seam;
}
}  // namespace

ModalSeam& modal() {
  if (installed()) return *installed();
  static QtModal qt;
  return qt;
}

void installModal(ModalSeam* seam) { installed() = seam; }

}  // namespace platform
