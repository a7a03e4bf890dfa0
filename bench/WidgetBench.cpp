// The cost of the Qt face: a full repaint of CalendarPanel through QWidget::render, its buttons
// included, beside the repaint of the panel it shows, and the widget made, painted once and
// destroyed beside a bare QWidget with two child QPushButtons.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QImage>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "calpanel/CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Backend.h"

namespace {

constexpr int Width = 250, Height = 177;

// The 250 x 177 widget with the month header and the week column, on 10 March 2024.
std::unique_ptr<calpanel::CalendarPanel> MakeWidget() {
  auto widget = std::make_unique<calpanel::CalendarPanel>();
  widget->resize(Width, Height);
  widget->setShowDate(true);
  widget->setShowWeeks(true);
  widget->setSelectedDate(QDate(2024, 3, 10));
  return widget;
}

// A picture of the widget's size in the device pixels of the screen.
QImage Target() {
  const qreal ratio = qApp->devicePixelRatio();
  QImage image(QSize(Width, Height) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  return image;
}

void BM_WidgetRender(benchmark::State& state) {
  const auto widget = MakeWidget();
  QImage image = Target();
  widget->render(&image);
  for (auto _ : state) widget->render(&image);
}
BENCHMARK(BM_WidgetRender);

// The repaint of the widget's own panel, as its paint event runs it.
void BM_WidgetPanelPaint(benchmark::State& state) {
  const auto widget = MakeWidget();
  QImage image = Target();
  widget->render(&image);
  Calpnl::TCalenPnl& panel = *widget->panel();
  vcl::TCanvasBackend& canvas = panel.GetCanvas().Backend();
  for (auto _ : state) {
    panel.PaintSurface();
    canvas.Flush();
  }
}
BENCHMARK(BM_WidgetPanelPaint);

void BM_WidgetCreatePaintDestroy(benchmark::State& state) {
  QImage image = Target();
  for (auto _ : state) MakeWidget()->render(&image);
}
BENCHMARK(BM_WidgetCreatePaintDestroy);

void BM_BareWidgetTwoButtonsCreatePaintDestroy(benchmark::State& state) {
  QImage image = Target();
  for (auto _ : state) {
    QWidget widget;
    widget.resize(Width, Height);
    auto* previous = new QPushButton(&widget);
    auto* next = new QPushButton(&widget);
    previous->setGeometry(4, 4, 24, 22);
    next->setGeometry(Width - 28, 4, 24, 22);
    widget.render(&image);
  }
}
BENCHMARK(BM_BareWidgetTwoButtonsCreatePaintDestroy);

}  // namespace
