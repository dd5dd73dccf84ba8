#pragma once
// A modal window opened by a command and driven by a script while it is shown, as a user
// would drive it: the window must be of the expected class and owned by the window whose
// command opened it.

#include <gtest/gtest.h>

#include <QDialog>
#include <functional>
#include <optional>

#include "tests/support/scriptedmodal.h"

namespace testing_support {

// Runs `open` with the next modal window scripted: `script` drives it while it is shown.
// Returns whether the window was closed by the time the script returned, or nothing when no
// window of the class was shown.
template <class Window>
std::optional<bool> runWindow(ScriptedModal& modal, const QWidget* owner, const std::function<void()>& open,
                              const std::function<void(Window&)>& script) {
  std::optional<bool> closed;
  modal.onDialog([&](QDialog& d) {
    auto* w = qobject_cast<Window*>(&d);
    EXPECT_TRUE(w) << d.metaObject()->className();
    if (!w) return int(QDialog::Rejected);
    EXPECT_EQ(d.parentWidget(), owner);
    script(*w);
    closed = !w->isVisible();
    return w->result();
  });
  open();
  return closed;
}

}  // namespace testing_support
