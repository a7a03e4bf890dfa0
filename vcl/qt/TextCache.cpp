#include "calpanel/vcl/qt/TextCache.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QThread>
#include <QTransform>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <utility>

#include "calpanel/vcl/qt/HostBridge.h"

namespace vcl {

namespace {

// A scratch image larger than this (a text in a huge font) is given back after its use.
constexpr qsizetype MaxScratchBytes = 256 * 1024;
constexpr int MaxProbedLine = 64;

std::unique_ptr<TTextCache>& SharedCache() {
  static std::unique_ptr<TTextCache> cache;
  return cache;
}

// The smallest rectangle around the pixels of the region that differ from the background,
// relative to its top left; a row of the background alone is passed over in one compare.
QRect InkOf(const QImage& image, const QRect& region, QRgb background) {
  const int width = region.width();
  const std::vector<QRgb> blank(static_cast<std::size_t>(width), background);
  int left = width, right = -1, top = region.height(), bottom = -1;
  for (int y = 0; y < region.height(); ++y) {
    const auto* row =
        reinterpret_cast<const QRgb*>(image.constScanLine(region.top() + y)) + region.left();
    if (std::memcmp(row, blank.data(), blank.size() * sizeof(QRgb)) == 0) continue;
    int first = 0;
    while (row[first] == background) ++first;
    int last = width - 1;
    while (row[last] == background) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// One line of the text, shaped; the shaped glyphs stay past endLayout, for drawing the layout
// and for taking its glyph runs.
std::unique_ptr<QTextLayout> Shaped(const QString& text, const QFont& font) {
  auto layout = std::make_unique<QTextLayout>(text, font);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  layout->createLine();
  layout->endLayout();
  return layout;
}

}  // namespace

void DrawRuns(QPainter& painter, const TLaidText& laid, const QPoint& origin, qreal ratio) {
  painter.setTransform(QTransform(ratio, 0, 0, ratio, origin.x(), origin.y()));
  const QPointF top(0, -laid.LayoutAscent);
  if (laid.Layout)
    laid.Layout->draw(&painter, top);
  else
    for (const QGlyphRun& run : laid.Runs) painter.drawGlyphRun(top, run);
  painter.resetTransform();
}

std::size_t TTextCache::THash::operator()(const TKey& key) const {
  return std::hash<std::string_view>()(key.Text) ^ std::hash<const TFontFace*>()(key.Face);
}

// The fonts and glyphs it holds belong to the application, so they go when it does.
TTextCache& TTextCache::Shared() {
  std::unique_ptr<TTextCache>& cache = SharedCache();
  if (!cache) {
    cache = std::make_unique<TTextCache>();
    qAddPostRoutine([] { SharedCache().reset(); });
  }
  return *cache;
}

TTextCache* TTextCache::Existing() {
  return SharedCache().get();
}

bool TTextCache::UsableHere() {
  const QCoreApplication* app = QCoreApplication::instance();
  if (app && QThread::currentThread() == app->thread()) return true;
  static std::atomic<bool> warned = false;
  if (!warned.exchange(true))
    qWarning(
        "vcl: text is drawn only in the GUI thread, where Qt's widgets live; the texts "
        "drawn in another thread are left out");
  return false;
}

const TFontFace& TTextCache::Face(const TFont& font, const TDeviceScale& scale) {
  const auto found = std::find_if(FFaces.begin(), FFaces.end(),
                                  [&](const auto& face) { return face->Matches(font, scale); });
  if (found != FFaces.end()) {
    std::rotate(FFaces.begin(), found, found + 1);
    return *FFaces.front();
  }
  if (FFaces.size() >= MaxFaces) {
    // The least recently used face that no canvas holds makes room.
    const auto unheld = std::find_if(FFaces.rbegin(), FFaces.rend(),
                                     [](const auto& face) { return face->Holders == 0; });
    if (unheld != FFaces.rend()) {
      DropTextsOf(**unheld);
      FFaces.erase(std::next(unheld).base());
    }
  }
  auto face = std::make_unique<TFontFace>();
  face->Name = font.GetName();
  face->Height = font.GetHeight();
  face->Style = font.GetStyle().Bits();
  face->Scale = scale;
  face->Font = ToQFont(font);
  const QFontMetrics metrics(face->Font);
  face->Ascent = metrics.ascent();
  face->Descent = metrics.descent();
  FFaces.insert(FFaces.begin(), std::move(face));
  return *FFaces.front();
}

TLaidText& TTextCache::Lay(const TFontFace& face, const std::string& text) {
  if (const auto it = FIndex.find({&face, text}); it != FIndex.end()) {
    FTexts.splice(FTexts.begin(), FTexts, it->second);
    TLaidText& laid = it->second->Laid;
    if (!laid.Ink) {
      if (&laid == FFresh) FFresh = nullptr;
      if (!laid.Layout) laid.Layout = Shaped(QString::fromStdString(text), face.Font);
      laid.Runs = laid.Layout->glyphRuns();
      laid.Layout.reset();
      ProbeInk(laid, face);
      Account(text, laid);
    }
    return laid;
  }
  ReleaseFresh();
  if (FTexts.size() >= MaxTexts) DropLast();
  const QString s = QString::fromStdString(text);
  TLaidText laid;
  laid.Layout = Shaped(s, face.Font);
  const QTextLine line = laid.Layout->lineAt(0);
  laid.LayoutAscent = line.isValid() ? line.ascent() : 0;
  // The line's advance is the width QFontMetrics gives, without shaping the text again; only
  // QFontMetrics stops at a U+009C (Qt's mark between length variants of a text).
  laid.Width = s.contains(QChar(0x9C)) ? QFontMetrics(face.Font).horizontalAdvance(s)
               : line.isValid()        ? qRound(line.horizontalAdvance())
                                       : 0;
  FTexts.push_front({&face, text, std::move(laid)});
  FIndex.emplace(FTexts.front().Key(), FTexts.begin());
  FFresh = &FTexts.front().Laid;
  Account(text, *FFresh);
  return *FFresh;
}

namespace {

// What a text takes besides its tiles: its entry, list and index nodes and the key's text twice,
// and the glyphs and positions of its runs. Its layout is held for one text at a time only.
std::size_t TextBytes(const std::string& text, const TLaidText& laid) {
  std::size_t bytes = 256 + 2 * text.size();
  for (const QGlyphRun& run : laid.Runs)
    bytes += 64 + static_cast<std::size_t>(run.glyphIndexes().size()) *
                      (sizeof(quint32) + sizeof(QPointF));
  return bytes;
}

std::size_t TileBytes(const TTextTile& tile) {
  return sizeof(TTextTile) + static_cast<std::size_t>(tile.Image.sizeInBytes());
}

}  // namespace

void TTextCache::Account(const std::string& text, TLaidText& laid) {
  std::size_t bytes = TextBytes(text, laid);
  for (const TTextTile& tile : laid.Tiles) bytes += TileBytes(tile);
  FBytes = FBytes - laid.Bytes + bytes;
  laid.Bytes = bytes;
  KeepToBudget(&laid);
}

// The texts of faces that no canvas holds go first, the least recently used of them first;
// then the least recently used of all.
void TTextCache::KeepToBudget(const TLaidText* inUse) {
  for (auto it = FTexts.end(); FBytes > FByteBudget && it != FTexts.begin();) {
    --it;
    if (it->Face->Holders > 0 || &it->Laid == inUse) continue;
    it = Drop(it);
  }
  while (FBytes > FByteBudget && !FTexts.empty() && &FTexts.back().Laid != inUse) DropLast();
}

std::list<TTextCache::TEntry>::iterator TTextCache::Drop(std::list<TEntry>::iterator entry) {
  if (&entry->Laid == FFresh) FFresh = nullptr;
  FBytes -= entry->Laid.Bytes;
  FIndex.erase(entry->Key());
  return FTexts.erase(entry);
}

void TTextCache::DropLast() {
  Drop(std::prev(FTexts.end()));
}

void TTextCache::SetByteBudget(std::size_t bytes) {
  FByteBudget = bytes;
  KeepToBudget(nullptr);
}

void TTextCache::Hold(const TFontFace& face) {
  for (const auto& held : FFaces)
    if (held.get() == &face) ++held->Holders;
}

void TTextCache::Release(const TFontFace& face) {
  for (const auto& held : FFaces)
    if (held.get() == &face && held->Holders > 0) --held->Holders;
}

void TTextCache::ReleaseFresh() {
  if (FFresh) FFresh->Layout.reset();
  FFresh = nullptr;
}

bool TTextCache::Holds(const TFontFace& face, const std::string& text) const {
  return FIndex.contains({&face, text});
}

void TTextCache::DropTextsOf(const TFontFace& face) {
  ReleaseFresh();
  for (auto it = FTexts.begin(); it != FTexts.end();) it = it->Face == &face ? Drop(it) : ++it;
}

QImage& TTextCache::Scratch(int width, int height) {
  if (FScratch.width() < width || FScratch.height() < height)
    FScratch = QImage(std::max(width, FScratch.width()), std::max(height, FScratch.height()),
                      QImage::Format_RGB32);
  return FScratch;
}

void TTextCache::TrimScratch() {
  if (FScratch.sizeInBytes() > MaxScratchBytes) FScratch = QImage();
}

// Drawn light on dark and dark on light, one above the other, each with a margin of a line
// height around the advance and clipped to it. Glyphs that reach past the margin give the
// whole probe, so that the text is never taken as inside its box. Lines taller than
// MaxProbedLine device pixels are not probed (the cost grows with the square of the height) and
// count as reaching past the margin: they are drawn clipped, never as tiles.
void TTextCache::ProbeInk(TLaidText& laid, const TFontFace& face) {
  const TDeviceScale& scale = face.Scale;
  const int pad = scale.Length(face.Ascent + face.Descent), ascent = scale.Length(face.Ascent);
  const int width = scale.Length(laid.Width) + 2 * pad, height = 3 * pad;
  const QRect all(-pad, -pad - ascent, width, height);
  laid.Ink = all;
  laid.InkBounded = false;
  if (pad > MaxProbedLine) return;
  static constexpr std::pair<Qt::GlobalColor, Qt::GlobalColor> passes[] = {{Qt::black, Qt::white},
                                                                           {Qt::white, Qt::black}};
  QImage& probe = Scratch(width, 2 * height);
  QPainter painter(&probe);
  for (int i = 0; i < 2; ++i) {
    const QRect region(0, i * height, width, height);
    painter.setClipRect(region);
    painter.fillRect(region, passes[i].first);
    painter.setPen(QColor(passes[i].second));
    DrawRuns(painter, laid, QPoint(pad, region.top() + pad + ascent), scale.Ratio());
  }
  painter.end();
  QRect ink;
  for (int i = 0; i < 2; ++i)
    ink |= InkOf(probe, QRect(0, i * height, width, height), QColor(passes[i].first).rgb())
               .translated(-pad, -pad - ascent);
  TrimScratch();
  const bool reachesEdge = ink.left() == all.left() || ink.top() == all.top() ||
                           ink.right() == all.right() || ink.bottom() == all.bottom();
  if (!ink.isEmpty() && reachesEdge) return;
  laid.Ink = ink;
  laid.InkBounded = true;
}

const QImage& TTextCache::Tile(const TFontFace& face, TLaidText& laid, const QRect& area,
                               const TDrawColor& pen, const TDrawColor& brush) {
  auto& tiles = laid.Tiles;
  const QRgb penPixel = pen.Pixel, brushPixel = brush.Pixel;
  const auto found = std::find_if(tiles.begin(), tiles.end(), [&](const TTextTile& tile) {
    return tile.Pen == penPixel && tile.Brush == brushPixel && tile.Offset == area.topLeft() &&
           tile.Image.size() == area.size();
  });
  if (found != tiles.end()) {
    // The tile used takes the front place from the one there, which stays near it.
    if (found != tiles.begin()) swap(*found, tiles.front());
    return tiles.front().Image;
  }
  if (tiles.size() == MaxTilesPerText) {
    laid.Bytes -= TileBytes(tiles.back());
    FBytes -= TileBytes(tiles.back());
    tiles.pop_back();
  }
  const QSize size = area.size();
  QImage& scratch = Scratch(size.width(), size.height());
  QPainter painter(&scratch);
  painter.fillRect(0, 0, size.width(), size.height(), brush.Color);
  painter.setPen(pen.Color);
  DrawRuns(painter, laid, QPoint(-area.left(), face.Scale.Length(face.Ascent) - area.top()),
           face.Scale.Ratio());
  painter.end();
  tiles.insert(tiles.begin(),
               TTextTile{penPixel, brushPixel, area.topLeft(), scratch.copy(QRect({}, size))});
  TrimScratch();
  laid.Bytes += TileBytes(tiles.front());
  FBytes += TileBytes(tiles.front());
  KeepToBudget(&laid);
  return tiles.front().Image;
}

}  // namespace vcl
