// Frames of Qt Quick showing a panel's surface: the calendar item after a key (its way, a
// texture made from the surface), and for comparison the two ways to show a picture of the same
// device size, a texture node and a QQuickPaintedItem that draws it, each asked for a new frame.
// Run at other ratios with QT_SCALE_FACTOR.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTest>
#include <cstdlib>
#include <memory>

namespace {

// A window that counts its frames.
class TFrames {
 public:
  TFrames() {
    window.resize(200, 200);
    QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++FCount; });
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
  }
  // Waits for the frame that the change just asked for; false when none came.
  [[nodiscard]] bool Next() {
    const int count = FCount;
    return QTest::qWaitFor([&] { return FCount > count; }, 1000);
  }
  QQuickWindow window;

 private:
  int FCount = 0;
};

QImage Picture(qreal ratio) {
  QImage image(QSize(160, 160) * ratio, QImage::Format_RGB32);
  image.fill(Qt::lightGray);
  return image;
}

class TTextureItem : public QQuickItem {
 public:
  TTextureItem() { setFlag(ItemHasContents); }
  QImage Image;

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Nearest);
    node->setTexture(window()->createTextureFromImage(Image));
    node->setRect(0, 0, 160, 160);
    return node;
  }
};

class TPaintedItem : public QQuickPaintedItem {
 public:
  QImage Image;
  void paint(QPainter* painter) override { painter->drawImage(QRectF(0, 0, 160, 160), Image); }
};

void BM_CalendarKeyFrame(benchmark::State& state) {
  TFrames frames;
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral(CALPANEL_QML_DIR));
  QQmlComponent component(&engine);
  component.setData("import CalendarPanel\nCalendarPanel { focus: true; showDate: true }", QUrl());
  std::unique_ptr<QObject> object(component.create());
  auto* item = qobject_cast<QQuickItem*>(object.get());
  item->setParentItem(frames.window.contentItem());
  item->forceActiveFocus();
  if (!frames.Next()) return state.SkipWithError("no first frame");
  int key = Qt::Key_Right;
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QGuiApplication::sendEvent(&frames.window, &press);
    if (!frames.Next()) return state.SkipWithError("no frame");
    key = key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
  }
}
BENCHMARK(BM_CalendarKeyFrame)->Unit(benchmark::kMicrosecond);

template <typename Item>
void BM_PictureFrame(benchmark::State& state) {
  TFrames frames;
  Item item;
  item.Image = Picture(frames.window.effectiveDevicePixelRatio());
  item.setSize({160, 160});
  item.setParentItem(frames.window.contentItem());
  if (!frames.Next()) return state.SkipWithError("no first frame");
  for (auto _ : state) {
    item.update();
    if (!frames.Next()) return state.SkipWithError("no frame");
  }
}
BENCHMARK(BM_PictureFrame<TTextureItem>)
    ->Name("BM_TextureNodeFrame")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureFrame<TPaintedItem>)
    ->Name("BM_PaintedItemFrame")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
