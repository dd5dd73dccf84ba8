// The floor: a bare Qt program that shows one empty window and ends once it is exposed.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(388, 405);
  window.show();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (window.windowHandle() && window.windowHandle()->isExposed()) QCoreApplication::quit();
  });
  poll.start(0);
  return application.exec();
}
