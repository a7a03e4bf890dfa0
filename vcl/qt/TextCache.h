// Texts laid out and drawn once for the whole program: the faces of platform fonts, the texts
// laid out in them with the pixels their glyphs touch, and tiles of those texts drawn on their
// box in two colours. Every canvas shares them. Only the GUI thread draws, so only it uses them.
#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QRect>
#include <QTextLayout>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "calpanel/vcl/Graphics.h"
#include "calpanel/vcl/qt/Color.h"
#include "calpanel/vcl/qt/DeviceScale.h"

namespace vcl {

// A text drawn on its opaque box in two colours: the pixels it gives wherever it is drawn. The
// image is a plain copy that keeps no paint engine. At a fractional ratio a box covers one
// device pixel more or less by where it stands, so a tile is made for one device size of box.
struct TTextTile {
  QRgb Pen = 0;
  QRgb Brush = 0;
  QPoint Offset;  // of the image's top left from the box's
  QImage Image;
  // Trades places without copying or freeing an image.
  friend void swap(TTextTile& a, TTextTile& b) noexcept {
    std::swap(a.Pen, b.Pen);
    std::swap(a.Brush, b.Brush);
    std::swap(a.Offset, b.Offset);
    a.Image.swap(b.Image);
  }
};

// A text laid out once in one font: what DrawText needs to place and draw it again.
struct TLaidText {
  int Width = 0;  // the advance width, the text's own extent
  // The device pixels the glyphs touch, relative to the origin on the baseline; probed when
  // the text is drawn again, so that a text drawn once (a month not shown before) costs no probe.
  std::optional<QRect> Ink;
  // Whether the probe found every glyph within its margin (else Ink is the whole probe).
  bool InkBounded = false;
  // A new text is drawn from its shaped layout, held only until the next new text is laid. On
  // its second use, with the probe, come its glyph runs, from that layout while it is held, else
  // from the text shaped again; so a text drawn once holds neither, and makes no glyph runs.
  std::unique_ptr<QTextLayout> Layout;
  QList<QGlyphRun> Runs;         // relative to the layout's top
  qreal LayoutAscent = 0;        // the baseline's distance from the layout's top
  std::vector<TTextTile> Tiles;  // the one used last first
  std::size_t Bytes = 0;         // what the cache counts for it
};

// A font as Qt makes it for one device pixel ratio, with its metrics in logical pixels.
struct TFontFace {
  std::string Name;
  int Height = 0;
  std::uint32_t Style = 0;
  TDeviceScale Scale;
  QFont Font;
  int Ascent = 0;
  int Descent = 0;
  int Holders = 0;  // the canvases that hold it (see TTextCache::Hold)
  bool Matches(const TFont& font, const TDeviceScale& scale) const {
    return Height == font.GetHeight() && Style == font.GetStyle().Bits() && Scale == scale &&
           Name == font.GetName();
  }
};

// Draws the laid text's glyphs (from its layout while it holds one, else its glyph runs) with
// the painter's pen at the device resolution, the baseline's origin at a whole device pixel, so
// that a text gives the same pixels wherever it stands.
void DrawRuns(QPainter& painter, const TLaidText& laid, const QPoint& origin, qreal ratio);

class TTextCache {
 public:
  // Enough for the texts of many controls drawn again and again; beyond that the least
  // recently used face, text or tile makes room. The bytes the texts take (their glyphs and
  // tiles, which grow with the square of the device pixel ratio) are bounded too, by a budget a
  // program may set.
  static constexpr std::size_t MaxFaces = 16;
  static constexpr std::size_t MaxTexts = 2048;
  static constexpr std::size_t MaxTilesPerText = 8;
  static constexpr std::size_t DefaultByteBudget = 4 * 1024 * 1024;

  // The program's cache, made on first use and freed with the application. Only the GUI thread
  // may use it.
  static TTextCache& Shared();
  // The program's cache if it exists now (it does not once the application has gone).
  static TTextCache* Existing();
  // Whether the calling thread may draw text: only the GUI thread, where Qt's widgets live.
  // Another thread is told once, with a warning, that its texts are not drawn.
  static bool UsableHere();

  // The most bytes the texts may take; the least recently used go first to keep to it (the
  // text being drawn stays). Setting it lets go of what is over it at once.
  std::size_t ByteBudget() const { return FByteBudget; }
  void SetByteBudget(std::size_t bytes);
  // The bytes the texts take now.
  std::size_t Bytes() const { return FBytes; }

  // A canvas holds the faces it draws with. A face that no canvas holds any longer keeps its
  // texts for the next control in that font; they are the first to go when the budget is
  // reached, and the face with them when another face needs its place.
  void Hold(const TFontFace& face);
  void Release(const TFontFace& face);
  std::size_t FaceCount() const { return FFaces.size(); }

  // The face of a platform font (its colour plays no part) at a device pixel ratio.
  const TFontFace& Face(const TFont& font, const TDeviceScale& scale);
  // The text laid out in the face, to be drawn before another new text is laid; from its second
  // use on with its glyph runs and its ink.
  TLaidText& Lay(const TFontFace& face, const std::string& text);
  // The laid text drawn in these colours on the brush over the device pixels of the area,
  // given relative to the top left of the text's box (the box itself, or the box and the ink
  // beyond it).
  const QImage& Tile(const TFontFace& face, TLaidText& laid, const QRect& area,
                     const TDrawColor& pen, const TDrawColor& brush);
  // Whether the text in that face is held now, and how many texts are.
  bool Holds(const TFontFace& face, const std::string& text) const;
  std::size_t TextCount() const { return FTexts.size(); }

 private:
  // A text in a face; the index's keys view the text their entry holds, so that a lookup
  // copies nothing.
  struct TKey {
    const TFontFace* Face;
    std::string_view Text;
    bool operator==(const TKey&) const = default;
  };
  struct THash {
    std::size_t operator()(const TKey& key) const;
  };
  struct TEntry {
    const TFontFace* Face;
    std::string Text;
    TLaidText Laid;
    TKey Key() const { return {Face, Text}; }
  };
  // An image of at least this size to draw on, with its paint engine made once.
  QImage& Scratch(int width, int height);
  // Gives back a scratch image made large for a huge text.
  void TrimScratch();
  // The device pixels the glyphs really touch, relative to the origin on the baseline.
  // Sets the laid text's ink and whether it is bounded.
  void ProbeInk(TLaidText& laid, const TFontFace& face);
  void DropTextsOf(const TFontFace& face);
  // Counts the laid text's bytes anew, then lets the least recently used others go while the
  // texts take more than the budget.
  void Account(const std::string& text, TLaidText& laid);
  void KeepToBudget(const TLaidText* inUse);
  void DropLast();
  std::list<TEntry>::iterator Drop(std::list<TEntry>::iterator entry);
  // Lets go of the layout of the text laid last, if it still holds it.
  void ReleaseFresh();

  std::vector<std::unique_ptr<TFontFace>> FFaces;  // most recently used first
  std::list<TEntry> FTexts;                        // most recently used first
  std::unordered_map<TKey, std::list<TEntry>::iterator, THash> FIndex;
  QImage FScratch;
  TLaidText* FFresh = nullptr;  // the text laid last, while it holds its layout
  std::size_t FByteBudget = DefaultByteBudget;
  std::size_t FBytes = 0;
};

}  // namespace vcl
