/*
 * Keeps the start-up windows in one process-wide list of entries, each holding either a made
 * window or a maker for one. add and addDeferred fill it in order; find and all turn a maker into
 * a window on first use through made(). Lookups match an entry's current name, and clear deletes
 * windows from the last entered back. requestTerminate runs a replaceable action, or quits the
 * application when none is set.
 */
#include "platform/registry.h"

#include <QCoreApplication>

#include "platform/windows.h"

namespace platform {
namespace {
// Until the window exists, name identifies the entry; afterwards, the window's object name does,
// so renaming a made window changes how it is found.
struct Entry {
  QString name;
  std::function<std::unique_ptr<QWidget>()> make;  // for an instance not yet made
  QWidget* window = nullptr;
  // A made instance answers to its object name as it is now.
  QString currentName() const { return window ? window->objectName() : name; }
};
std::vector<Entry>& entries() {
  static std::vector<Entry> list;
  return list;
}
std::function<void()>& terminateAction() {
  static std::function<void()> action;
  return action;
}
// Builds the window at most once, then drops the maker; returns nullptr only for an entry with
// neither a window nor a maker.
QWidget* made(Entry& entry) {
  if (!entry.window && entry.make) {
    std::unique_ptr<QWidget> window = entry.make();
    window->setObjectName(entry.name);
    entry.window = window.release();
    entry.make = nullptr;
  }
  return entry.window;
}
}  // namespace

QString instanceNameOf(const char* className) {
  QString name = QString::fromLatin1(className);
  // Only one leading T is removed; a name without one is returned unchanged.
  if (name.startsWith(QLatin1Char('T'))) name.remove(0, 1);
  return name;
}

QWidget* StartupRegistry::add(std::unique_ptr<QWidget> window) {
  const QString name = instanceNameOf(window->metaObject()->className());
  window->setObjectName(name);
  entries().push_back({name, nullptr, window.release()});
  return entries().back().window;
}

void StartupRegistry::addMaker(const QString& name, std::function<std::unique_ptr<QWidget>()> make) {
  entries().push_back({name, std::move(make), nullptr});
}

// The first entry with that name decides, and asking never makes the window.
bool StartupRegistry::isMade(const QString& instanceName) {
  for (const Entry& e : entries())
    if (e.currentName() == instanceName) return e.window != nullptr;
  return false;
}

// With duplicate names, the first entered wins and the later ones are never found.
QWidget* StartupRegistry::find(const QString& instanceName) {
  for (Entry& e : entries())
    if (e.currentName() == instanceName) return made(e);
  return nullptr;
}

std::vector<QWidget*> StartupRegistry::all() {
  std::vector<QWidget*> list;
  list.reserve(entries().size());
  for (Entry& e : entries()) list.push_back(made(e));
  return list;
}

QStringList StartupRegistry::names() {
  QStringList list;
  for (const Entry& e : entries()) list << e.currentName();
  return list;
}

void StartupRegistry::clear() {
  auto& list = entries();
  while (!list.empty()) {
    // Each window is deleted before its entry is popped, from the last entered back.
    delete list.back().window;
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
  // An empty action counts as unset, so the default quit runs.
  if (terminateAction())
    terminateAction()();
  else
    QCoreApplication::quit();
}

void setTerminateAction(std::function<void()> action) { terminateAction() = std::move(action); }

}  // namespace platform
