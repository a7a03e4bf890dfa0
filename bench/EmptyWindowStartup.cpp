// The smallest Qt program that shows an empty window of the demo's size: the floor of the
// demo's start-up. With a file name it writes a PNG of the window after its first paint and
// ends, as datedemo --screenshot does. The window has the demo form's 275 x 237 pixels (not the
// panel's), so both programs write pictures of the same size.
#include <QApplication>
#include <QPixmap>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(275, 237);
  window.show();
  if (argc < 2) return app.exec();
  return window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
