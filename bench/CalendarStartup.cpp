// The smallest Qt program that shows a QCalendarWidget of the demo panel's size: the anchor
// for the demo's start-up. With a file name it writes a PNG of the window after its first
// paint and ends, as datedemo --screenshot does.
#include <QApplication>
#include <QCalendarWidget>
#include <QPixmap>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCalendarWidget calendar;
  calendar.resize(250, 177);
  calendar.show();
  if (argc < 2) return app.exec();
  return calendar.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
