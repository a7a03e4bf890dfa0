// Shows the calendar in a QML window; Escape ends the program, which then prints the selected
// date, or with --range the range's first and last day. An optional argument (YYYY-MM-DD) is
// the date it starts on.
#include <QDate>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine(QUrl(QStringLiteral("qrc:/main.qml")));
  if (engine.rootObjects().isEmpty()) return 2;
  auto* calendar = engine.rootObjects().first()->findChild<QQuickItem*>("calendar");
  if (!calendar) return 2;
  const QStringList args = QGuiApplication::arguments().mid(1);
  const bool range = args.contains(QStringLiteral("--range"));
  if (range) calendar->setProperty("selectionMode", QStringLiteral("RangeSelection"));
  for (const QString& arg : args)
    if (arg != QStringLiteral("--range"))
      calendar->setProperty("selectedDate", QDate::fromString(arg, Qt::ISODate));
  const int status = QGuiApplication::exec();
  const auto day = [&](const char* name) {
    return calendar->property(name).toDate().toString(Qt::ISODate);
  };
  if (range)
    std::printf("%s %s\n", qPrintable(day("selectionStart")), qPrintable(day("selectionEnd")));
  else
    std::printf("%s\n", qPrintable(day("selectedDate")));
  return status;
}
