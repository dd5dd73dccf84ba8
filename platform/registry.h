#pragma once
// The start-up instances: one application-wide instance of every window class, created in
// a fixed order at start and alive until the program ends. An instance is named after its
// class without the leading T ("frmAvvio" for TfrmAvvio).

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class StartupRegistry {
public:
  // Takes the window, names it after its class and keeps it.
  static QWidget* add(std::unique_ptr<QWidget> window);

  // The instance of that name, or nullptr.
  static QWidget* find(const QString& instanceName);

  // The instance of class T.
  template <class T>
  static T* get() {
    for (QWidget* w : all())
      if (auto* t = qobject_cast<T*>(w)) return t;
    return nullptr;
  }

  static const std::vector<QWidget*>& all();

  // Frees every instance, the last created first.
  static void clear();
};

// The start-up instance name of a class name: "TfrmAvvio" -> "frmAvvio".
QString instanceNameOf(const char* className);

// Shows a resident start-up instance as its lifetime wants (maximised or centred).
void showStartupWindow(const QString& instanceName);

// Asks the event loop to end: the program exits when the running handler returns. Tests
// replace the action to see the request without ending their own loop.
void requestTerminate();
void setTerminateAction(std::function<void()> action);  // empty restores the default

}  // namespace platform
