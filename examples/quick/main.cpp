// Shows the calendar in a QML window; Escape ends the program, which then prints the selected
// date. An optional argument (YYYY-MM-DD) is the date it starts on.
#include <QDate>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine(QUrl(QStringLiteral("qrc:/main.qml")));
  if (engine.rootObjects().isEmpty()) return 2;
  auto* calendar = engine.rootObjects().first()->findChild<QQuickItem*>("calendar");
  if (!calendar) return 2;
  if (argc > 1) calendar->setProperty("selectedDate", QDate::fromString(argv[1], Qt::ISODate));
  const int status = QGuiApplication::exec();
  std::printf("%s\n",
              qPrintable(calendar->property("selectedDate").toDate().toString(Qt::ISODate)));
  return status;
}
