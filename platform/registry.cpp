#include "platform/registry.h"

#include <QCoreApplication>

#include "platform/windows.h"

namespace platform {
namespace {
std::vector<QWidget*>& instances() {
  static std::vector<QWidget*> list;
  return list;
}
std::function<void()>& terminateAction() {
  static std::function<void()> action;
  return action;
}
}  // namespace

QString instanceNameOf(const char* className) {
  QString name = QString::fromLatin1(className);
  if (name.startsWith(QLatin1Char('T'))) name.remove(0, 1);
  return name;
}

QWidget* StartupRegistry::add(std::unique_ptr<QWidget> window) {
  window->setObjectName(instanceNameOf(window->metaObject()->className()));
  instances().push_back(window.release());
  return instances().back();
}

QWidget* StartupRegistry::find(const QString& instanceName) {
  for (QWidget* w : instances())
    if (w->objectName() == instanceName) return w;
  return nullptr;
}

const std::vector<QWidget*>& StartupRegistry::all() { return instances(); }

void StartupRegistry::clear() {
  auto& list = instances();
  while (!list.empty()) {
    delete list.back();
    list.pop_back();
  }
}

void showStartupWindow(const QString& instanceName) {
  QWidget* w = StartupRegistry::find(instanceName);
  if (!w) return;
  if (auto* resident = qobject_cast<ResidentWindow*>(w))
    resident->showResident();
  else
    w->show();
}

void requestTerminate() {
  if (terminateAction())
    terminateAction()();
  else
    QCoreApplication::quit();
}

void setTerminateAction(std::function<void()> action) { terminateAction() = std::move(action); }

}  // namespace platform
