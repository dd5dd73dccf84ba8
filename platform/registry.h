#pragma once
// The start-up instances: one application-wide instance of every window class, entered in a
// fixed order at start and alive until the program ends. An instance is named after its
// class without the leading T ("frmAvvio" for TfrmAvvio).
//
// A resident window is made when it is entered. A transient class's start-up instance is
// never shown (each use makes a fresh window), so it is entered with its maker and made only
// when something asks for it by name: the program starts without building the sixty-odd
// dialogs it will make afresh anyway.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The start-up instance name of a class name: "TfrmAvvio" -> "frmAvvio".
QString instanceNameOf(const char* className);

class StartupRegistry {
public:
  // Takes the window, names it after its class and keeps it.
  static QWidget* add(std::unique_ptr<QWidget> window);
  // Enters the start-up instance of class T, made when it is first asked for.
  template <class T>
  static void addDeferred() {
    addMaker(instanceNameOf(T::staticMetaObject.className()), [] { return std::unique_ptr<QWidget>(new T); });
  }
  // Whether the instance of that name has been made.
  static bool isMade(const QString& instanceName);

  // The instance of that name, or nullptr.
  static QWidget* find(const QString& instanceName);

  // The instance of class T.
  template <class T>
  static T* get() {
    return qobject_cast<T*>(find(instanceNameOf(T::staticMetaObject.className())));
  }

  // Every instance in the order they were entered (those not yet made are made now).
  static std::vector<QWidget*> all();
  // The instance names in the order they were entered.
  static QStringList names();

  // Frees every instance, the last entered first.
  static void clear();

private:
  static void addMaker(const QString& name, std::function<std::unique_ptr<QWidget>()> make);
};

// Shows a resident start-up instance as its lifetime wants (maximised or centred).
void showStartupWindow(const QString& instanceName);

// Asks the event loop to end: the program exits when the running handler returns. Tests
// replace the action to see the request without ending their own loop.
void requestTerminate();
void setTerminateAction(std::function<void()> action);  // empty restores the default

}  // namespace platform
