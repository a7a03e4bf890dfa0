// The canvas on a control's surface: fills, lines, colours through the palette, and text
// placed and clipped as the window system does it, pixel for pixel like a plain QPainter.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calpanel/vcl/Controls.h"
#include "calpanel/vcl/Windows.h"
#include "calpanel/vcl/qt/Canvas.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "calpanel/vcl/qt/TextCache.h"

namespace {

using namespace vcl;

constexpr TColor White = RGB(255, 255, 255);
constexpr unsigned Centred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;  // 37
constexpr unsigned TopCentred = DT_SINGLELINE | DT_CENTER;            // 33

// A control with a surface and nothing painted on it but white.
class CanvasTest : public testing::Test {
 protected:
  void SetUp() override {
    sheet.SetBounds(0, 0, 200, 40);
    sheet.HandleNeeded();
    sheet.PaintSurface();
    Clear();
  }
  void Clear() {
    canvas().Brush = {White, TBrushStyle::bsSolid};
    canvas().FillRect({0, 0, 200, 40});
  }
  TCanvas& canvas() { return sheet.GetCanvas(); }
  std::set<std::pair<int, int>> PixelsNot(TColor colour) {
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 200; ++x)
        if (canvas().GetPixel(x, y) != colour) found.insert({x, y});
    return found;
  }
  // The smallest rectangle around the pixels of that colour.
  TRect BoxOf(TColor colour) {
    TRect box{200, 40, 0, 0};
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 200; ++x)
        if (canvas().GetPixel(x, y) == colour)
          box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                 std::max(box.Bottom, y + 1)};
    return box;
  }
  // How many pixels of the surface differ from the image's.
  // How many device pixels of the surface differ from the image of its size; -1 for another
  // size.
  int DifferingFrom(const QImage& expected) {
    const QImage& surface = CanvasImplOf(canvas()).Surface();
    if (surface.size() != expected.size()) return -1;
    int differing = 0;
    for (int y = 0; y < surface.height(); ++y)
      for (int x = 0; x < surface.width(); ++x)
        differing += surface.pixel(x, y) != expected.pixel(x, y);
    return differing;
  }
  const TDeviceScale& Scale() { return CanvasImplOf(canvas()).Scale(); }
  void UseFont(const char* name, int height, TFontStyles style = {}) {
    canvas().Font.SetName(name);
    canvas().Font.SetHeight(height);
    canvas().Font.SetStyle(style);
  }

  TCustomControl sheet{nullptr};
};

TEST_F(CanvasTest, FillRectCoversLeftTopUpToRightBottom) {
  const struct {
    TRect rect;
    int pixels;
  } cases[] = {{{2, 3, 6, 5}, 8}, {{5, 5, 5, 9}, 0}, {{6, 3, 2, 5}, 0}, {{-3, -3, 1, 1}, 1}};
  for (const auto& c : cases) {
    Clear();
    canvas().Brush.Color = clRed;
    canvas().FillRect(c.rect);
    const auto painted = PixelsNot(White);
    EXPECT_EQ(static_cast<int>(painted.size()), c.pixels);
    for (const auto& [x, y] : painted) {
      EXPECT_TRUE(x >= c.rect.Left && x < c.rect.Right && y >= c.rect.Top && y < c.rect.Bottom);
      EXPECT_EQ(canvas().GetPixel(x, y), clRed);
    }
  }
  Clear();
  canvas().Brush = {clRed, TBrushStyle::bsClear};
  canvas().FillRect({2, 3, 6, 5});
  EXPECT_TRUE(PixelsNot(White).empty()) << "a clear brush fills nothing";
}

TEST_F(CanvasTest, LineToLeavesOutItsEndPoint) {
  using Pixels = std::set<std::pair<int, int>>;
  const struct {
    TPoint from, to;
    Pixels pixels;
  } cases[] = {
      {{2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
      {{6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
      {{4, 1}, {4, 4}, {{4, 1}, {4, 2}, {4, 3}}},
      {{4, 4}, {4, 1}, {{4, 4}, {4, 3}, {4, 2}}},
      {{4, 4}, {4, 4}, {}},
      {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
  };
  for (const auto& c : cases) {
    Clear();
    canvas().Pen.Color = clNavy;
    canvas().MoveTo(c.from.X, c.from.Y);
    canvas().LineTo(c.to.X, c.to.Y);
    EXPECT_EQ(PixelsNot(White), c.pixels)
        << c.from.X << "," << c.from.Y << " to " << c.to.X << "," << c.to.Y;
    EXPECT_EQ(canvas().GetPenPos(), c.to);
  }
}

TEST_F(CanvasTest, SystemColoursFollowTheControlsPaletteNamedOnesAreRgb) {
  QPalette palette = HostWidgetOf(sheet)->palette();
  palette.setColor(QPalette::Button, QColor(10, 20, 30));
  palette.setColor(QPalette::Dark, QColor(40, 50, 60));
  palette.setColor(QPalette::Light, QColor(70, 80, 90));
  HostWidgetOf(sheet)->setPalette(palette);
  const struct {
    TColor colour, shown;
  } cases[] = {{clBtnFace, RGB(10, 20, 30)},      {clBtnShadow, RGB(40, 50, 60)},
               {clBtnHighlight, RGB(70, 80, 90)}, {clTeal, RGB(0, 128, 128)},
               {clPurple, RGB(128, 0, 128)},      {clBlack, RGB(0, 0, 0)}};
  for (const auto& c : cases) {
    canvas().Brush.Color = c.colour;
    canvas().FillRect({0, 0, 1, 1});
    EXPECT_EQ(canvas().GetPixel(0, 0), c.shown);
  }
}

// A control whose paint fills its corner in the face colour.
class TFaceSheet : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  void Paint() override {
    GetCanvas().Brush = {clBtnFace, TBrushStyle::bsSolid};
    GetCanvas().FillRect({0, 0, 4, 4});
  }
};

// System colours are resolved once and remembered only while the palette stays as it was: a
// colour changed in it and another colour group (a disabled control) show at the next fill,
// in a full paint (which reads the palette once) and outside one alike.
TEST_F(CanvasTest, SystemColoursFollowEveryChangeOfThePalette) {
  TFaceSheet painted(nullptr);
  painted.SetBounds(0, 0, 20, 20);
  painted.HandleNeeded();
  QWidget& widget = *HostWidgetOf(painted);
  QPalette palette = widget.palette();
  const auto setButton = [&](QColor colour, QPalette::ColorGroup group = QPalette::All) {
    palette.setColor(group, QPalette::Button, colour);
    widget.setPalette(palette);
  };
  const auto filledOutsideAPaint = [&] {
    painted.GetCanvas().Brush = {clBtnFace, TBrushStyle::bsSolid};
    painted.GetCanvas().FillRect({5, 5, 6, 6});
    return painted.GetCanvas().GetPixel(5, 5);
  };
  const auto paintedCorner = [&] {
    painted.PaintSurface();
    return painted.GetCanvas().GetPixel(0, 0);
  };
  setButton(QColor(10, 20, 30));
  EXPECT_EQ(paintedCorner(), RGB(10, 20, 30));
  setButton(QColor(40, 50, 60));
  EXPECT_EQ(paintedCorner(), RGB(40, 50, 60)) << "the same palette altered between paints";
  setButton(QColor(70, 80, 90));
  EXPECT_EQ(filledOutsideAPaint(), RGB(70, 80, 90)) << "altered after the last paint";
  setButton(QColor(1, 2, 3), QPalette::Disabled);
  widget.setEnabled(false);
  EXPECT_EQ(filledOutsideAPaint(), RGB(1, 2, 3));
  EXPECT_EQ(paintedCorner(), RGB(1, 2, 3));
  widget.setEnabled(true);
  EXPECT_EQ(paintedCorner(), RGB(70, 80, 90));
  EXPECT_EQ(filledOutsideAPaint(), RGB(70, 80, 90));
}

struct FontCase {
  const char* face;
  int height;
  TFontStyles style;
};

const FontCase FontCases[] = {
    {"DejaVu Sans", -11, {}}, {"DejaVu Sans", -11, {fsBold}}, {"DejaVu Serif", -16, {}}};

QFont QtFont(const FontCase& f) {
  QFont font(f.face);
  font.setPixelSize(-f.height);
  font.setBold(f.style.Contains(fsBold));
  return font;
}

// With the text in the brush colour, the pixels of that colour are exactly the text's box.
TEST_F(CanvasTest, TextBoxIsCentredOnWholePixelsInTheFontOfTheCanvas) {
  for (const FontCase& f : FontCases) {
    const QFontMetrics metrics(QtFont(f));
    const int w = metrics.horizontalAdvance("28"), h = metrics.ascent() + metrics.descent();
    // The rectangle whose centring divides a negative odd number: toward zero, not down.
    const int right = w % 2 == 0 ? 19 : 20;
    const struct {
      TRect rect;
      unsigned flags;
      TRect box;
    } cases[] = {
        {{10, 5, 51, 36},
         Centred,
         {(61 - w) / 2, 5 + 15 - h / 2, (61 - w) / 2 + w, 20 - h / 2 + h}},
        {{10, 5, 51, 36}, TopCentred, {(61 - w) / 2, 5, (61 - w) / 2 + w, 5 + h}},
        {{-20, 2, right, 38},
         Centred | DT_NOCLIP,
         {0, 20 - h / 2, (right - 20 - w) / 2 + w, 20 - h / 2 + h}},
    };
    for (const auto& c : cases) {
      Clear();
      UseFont(f.face, f.height, f.style);
      canvas().Brush = {clGreen, TBrushStyle::bsSolid};
      canvas().Font.SetColor(clGreen);
      EXPECT_EQ(DrawText(canvas().Handle(), "28", -1, c.rect, c.flags), h);
      EXPECT_EQ(BoxOf(clGreen), c.box) << f.face << " " << f.height << " flags " << c.flags;
    }
  }
}

TEST_F(CanvasTest, TextIsClippedToItsRectangleUnlessNoClip) {
  UseFont("DejaVu Sans", -11);
  canvas().Font.SetColor(clBlack);
  canvas().Brush = {clYellow, TBrushStyle::bsSolid};
  const TRect narrow{60, 10, 80, 30};
  const auto outside = [&] {
    int n = 0;
    for (const auto& [x, y] : PixelsNot(White))
      n += !(x >= narrow.Left && x < narrow.Right && y >= narrow.Top && y < narrow.Bottom);
    return n;
  };
  DrawText(canvas().Handle(), "Wednesday", -1, narrow, Centred);
  EXPECT_EQ(outside(), 0);
  EXPECT_FALSE(PixelsNot(White).empty());
  Clear();
  DrawText(canvas().Handle(), "Wednesday", -1, narrow, Centred | DT_NOCLIP);
  EXPECT_GT(outside(), 0);

  // A rectangle with Right left of Left is empty: nothing shows.
  Clear();
  DrawText(canvas().Handle(), "Wednesday", -1, {80, 10, 60, 30}, Centred);
  EXPECT_TRUE(PixelsNot(White).empty());
}

TEST_F(CanvasTest, ClearBrushLeavesTheBackgroundUnderTheText) {
  UseFont("DejaVu Sans", -11);
  canvas().Font.SetColor(clBlack);
  canvas().Brush = {clYellow, TBrushStyle::bsClear};
  DrawText(canvas().Handle(), "28", -1, {0, 0, 60, 40}, Centred);
  EXPECT_EQ(BoxOf(clYellow), (TRect{200, 40, 0, 0})) << "no yellow anywhere";
  EXPECT_FALSE(PixelsNot(White).empty());
}

// The reference: a plain QPainter on an image of the surface's device size, placing and
// clipping as the window system does. At whole ratios the painter on an image of that ratio
// maps everything itself; at others the box and the clip cover the device pixels their
// logical rectangles map to, and the text's origin is the device pixel nearest to its own.
// Without a ground the text stands on its yellow box on white; with one, on the ground alone.
QImage Reference(const FontCase& f, const QString& text, const TRect& r, unsigned flags,
                 const TDeviceScale& scale, const QImage* ground = nullptr, bool opaque = false) {
  QImage image(scale.Size(200, 40), QImage::Format_RGB32);
  image.fill(Qt::white);
  if (ground) image = ground->copy();
  if (scale.Integral()) image.setDevicePixelRatio(scale.Ratio());
  QPainter p(&image);
  const QFont font = QtFont(f);
  const QFontMetrics m(font);
  const int w = m.horizontalAdvance(text), h = m.ascent() + m.descent();
  const int x = (r.Left + r.Right - w) / 2;
  const int y = flags & DT_VCENTER ? r.Top + (r.Bottom - r.Top) / 2 - h / 2 : r.Top;
  const QRect bounds(r.Left, r.Top, r.Width(), r.Height()), box(x, y, w, h);
  const bool whole = scale.Integral();
  if (!(flags & DT_NOCLIP)) p.setClipRect(whole ? bounds : scale.Rect(bounds));
  if (!ground || opaque) p.fillRect(whole ? box : scale.Rect(box), QColor(255, 255, 0));
  p.setFont(font);
  p.setPen(QColor(0, 0, 128));
  if (whole) {
    p.drawText(x, y + m.ascent(), text);
  } else {
    p.setTransform(QTransform(scale.Ratio(), 0, 0, scale.Ratio(), scale.Edge(x),
                              scale.Edge(y) + scale.Length(m.ascent())));
    p.drawText(0, 0, text);
  }
  p.end();
  image.setDevicePixelRatio(1);
  return image;
}

TEST_F(CanvasTest, TextPixelsEqualAPlainQPainterAlsoFromTheCache) {
  UseFont("DejaVu Sans", -11);
  for (std::size_t i = 0; i < TTextCache::MaxTexts + 100; ++i)  // more than the cache holds
    DrawText(canvas().Handle(), IntToStr(i), -1, {0, 0, 1, 1}, Centred);
  // "Fr" in bold reaches a pixel past its box.
  const char* texts[] = {"1", "28", "KW", "Fr", "Wed", "M\xC3\xA4rz 2024", "September 2024", "  "};
  const struct {
    TRect rect;
    unsigned flags;
  } places[] = {
      {{10, 5, 190, 35}, Centred},             // room to spare
      {{10, 5, 190, 35}, TopCentred},          // at the top
      {{40, 8, 60, 20}, Centred},              // cut on every side
      {{40, 8, 60, 20}, Centred | DT_NOCLIP},  // not cut
      {{-7, -3, 25, 14}, Centred},             // partly off the surface
      {{11, 7, 190, 36}, Centred},             // odd edges, half device pixels at 1.5
  };
  for (const FontCase& f : FontCases)
    for (const char* text : texts)
      for (const auto& place : places)
        for (int pass = 0; pass < 3; ++pass) {  // drawn first, probed, from its tile
          Clear();
          UseFont(f.face, f.height, f.style);
          canvas().Font.SetColor(clNavy);
          canvas().Brush = {clYellow, TBrushStyle::bsSolid};
          DrawText(canvas().Handle(), text, -1, place.rect, place.flags);
          EXPECT_EQ(DifferingFrom(
                        Reference(f, QString::fromUtf8(text), place.rect, place.flags, Scale())),
                    0)
              << f.face << " " << f.height << " \"" << text << "\" flags " << place.flags << " at "
              << place.rect.Left << " pass " << pass;
        }
}

// A text drawn in turn in more colours than one keeps a tile for each; every draw gives the
// pixels of its first in that colour, whichever tile was used last.
TEST_F(CanvasTest, ATextInTurnInSeveralColoursGivesEachColoursPixels) {
  UseFont("DejaVu Sans", -11);
  const TColor pens[] = {clNavy, clRed, clTeal, clRed, clNavy, clNavy, clTeal};
  std::vector<std::pair<TColor, QImage>> first;
  for (int round = 0; round < 3; ++round)
    for (const TColor pen : pens) {
      Clear();
      canvas().Font.SetColor(pen);
      DrawText(canvas().Handle(), "Mi 27", -1, {10, 5, 190, 35}, Centred);
      const QImage& shown = CanvasImplOf(canvas()).Surface();
      const auto seen = std::find_if(first.begin(), first.end(),
                                     [pen](const auto& drawn) { return drawn.first == pen; });
      if (seen == first.end())
        first.emplace_back(pen, shown.copy());
      else
        EXPECT_EQ(DifferingFrom(seen->second), 0) << "round " << round << " pen " << pen;
    }
  EXPECT_EQ(first.size(), 3u);
}

// Without a box, a text drawn again comes from a tile where its glyphs fall on one colour; on
// any ground, plain or striped under some of its glyphs, it gives a plain QPainter's pixels.
TEST_F(CanvasTest, ClearBrushTextEqualsAPlainQPainterOnEveryGround) {
  const char* texts[] = {"12", "Fr", "M\xC3\xA4rz 2024", "  "};
  const TRect places[] = {{10, 5, 190, 35}, {40, 8, 60, 20}, {-7, -3, 25, 14}, {11, 7, 190, 36}};
  const auto plain = [&] {
    canvas().Brush = {clAqua, TBrushStyle::bsSolid};
    canvas().FillRect({0, 0, 200, 40});
  };
  const auto striped = [&] {
    plain();
    canvas().Brush.Color = clSilver;
    for (int x = 0; x < 200; x += 6) canvas().FillRect({x, 0, x + 3, 40});
  };
  for (const FontCase& f : FontCases)
    for (const auto& ground : {std::function<void()>(plain), std::function<void()>(striped)})
      for (const char* text : texts)
        for (const TRect& place : places)
          for (int pass = 0; pass < 3; ++pass) {  // drawn first, probed, from its tile
            ground();
            const QImage before = CanvasImplOf(canvas()).Surface().copy();
            UseFont(f.face, f.height, f.style);
            canvas().Font.SetColor(clNavy);
            canvas().Brush = {clYellow, TBrushStyle::bsClear};
            DrawText(canvas().Handle(), text, -1, place, Centred);
            EXPECT_EQ(DifferingFrom(
                          Reference(f, QString::fromUtf8(text), place, Centred, Scale(), &before)),
                      0)
                << f.face << " " << f.height << " \"" << text << "\" at " << place.Left << " pass "
                << pass;
          }
}

// On its opaque box, a text whose glyphs reach past the box ("Fr" in bold) comes from a tile
// of the box and those glyphs where the ground beyond the box has the box's colour; on any
// ground it gives a plain QPainter's pixels.
TEST_F(CanvasTest, OpaqueTextReachingPastItsBoxEqualsAPlainQPainterOnEveryGround) {
  const char* texts[] = {"Fr", "12", "M\xC3\xA4rz 2024"};
  const TRect places[] = {{10, 5, 190, 35}, {40, 8, 60, 20}, {-7, -3, 25, 14}, {11, 7, 190, 36}};
  const auto ground = [&](TColor colour, int stripes) {
    canvas().Brush = {colour, TBrushStyle::bsSolid};
    canvas().FillRect({0, 0, 200, 40});
    canvas().Brush.Color = clSilver;
    for (int x = 0; x < 200 && stripes; x += stripes) canvas().FillRect({x, 0, x + 1, 40});
  };
  const struct {
    TColor colour;
    int stripes;  // every so many pixels a silver column; none for 0
  } grounds[] = {{clYellow, 0}, {clYellow, 5}, {clAqua, 0}};
  for (const FontCase& f : FontCases)
    for (const auto& g : grounds)
      for (const char* text : texts)
        for (const TRect& place : places)
          for (int pass = 0; pass < 3; ++pass) {  // drawn first, probed, from its tile
            ground(g.colour, g.stripes);
            const QImage before = CanvasImplOf(canvas()).Surface().copy();
            UseFont(f.face, f.height, f.style);
            canvas().Font.SetColor(clNavy);
            canvas().Brush = {clYellow, TBrushStyle::bsSolid};
            DrawText(canvas().Handle(), text, -1, place, Centred);
            EXPECT_EQ(DifferingFrom(Reference(f, QString::fromUtf8(text), place, Centred, Scale(),
                                              &before, true)),
                      0)
                << f.face << " " << f.height << " \"" << text << "\" at " << place.Left << " on "
                << g.colour << "/" << g.stripes << " pass " << pass;
          }
}

// A text's width is the advance QFontMetrics gives it, also with spaces at either end, marks,
// right-to-left letters, and the U+009C that QFontMetrics stops at.
TEST_F(CanvasTest, TextWidthIsTheFontMetricsAdvance) {
  const char* texts[] = {"28",
                         "  ",
                         " 28 ",
                         "M\xC3\xA4rz",
                         "a\xCC\x81",
                         "\xD7\xA9\xD7\x91\xD7\xAA ",
                         "\t1",
                         "ab\xC2\x9C"
                         "cd",
                         ""};
  TTextCache& cache = TTextCache::Shared();
  for (const FontCase& f : FontCases)
    for (const char* text : texts) {
      UseFont(f.face, f.height, f.style);
      const TFontFace& face = cache.Face(canvas().Font, Scale());
      EXPECT_EQ(cache.Lay(face, text).Width,
                QFontMetrics(QtFont(f)).horizontalAdvance(QString::fromUtf8(text)))
          << f.face << " " << f.height << " \"" << text << "\"";
    }
}

// A new text is drawn from its layout, from its second use on from its glyph runs, taken from
// that layout while it is held or from the text shaped again: each way gives the same pixels,
// for texts with kerning, ligatures, marks, right-to-left letters, tabs and spaces.
TEST_F(CanvasTest, TextFromItsLayoutEqualsItsGlyphRuns) {
  const char* texts[] = {"1",
                         "28",
                         "KW",
                         "Fr",
                         "M\xC3\xA4rz 2024",
                         "September 2024",
                         "AVAWAY Te",
                         "office",
                         "a\xCC\x81",
                         "\xD7\xA9\xD7\x91\xD7\xAA 12",
                         "\t1",
                         "  "};
  TTextCache& cache = TTextCache::Shared();
  const auto draw = [&](const TLaidText& laid) {
    QImage image(Scale().Size(200, 40), QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QPainter painter(&image);
    painter.setPen(QColor(0, 0, 128));
    DrawRuns(painter, laid, QPoint(Scale().Length(10), Scale().Length(28)), Scale().Ratio());
    return image;
  };
  for (const FontCase& f : FontCases) {
    UseFont(f.face, f.height, f.style);
    const TFontFace& face = cache.Face(canvas().Font, Scale());
    for (const bool shapedAgain : {false, true}) {
      for (std::size_t i = 0; i < TTextCache::MaxTexts; ++i) {  // none of the texts stays held
        const std::string number = std::to_string(i);
        cache.Lay(face, "x" + number);
      }
      for (const char* text : texts) {
        const TLaidText& laid = cache.Lay(face, text);
        ASSERT_TRUE(laid.Layout) << "\"" << text << "\" is new";
        const QImage fromLayout = draw(laid);
        if (shapedAgain) cache.Lay(face, std::string("y") + text);  // lets go of the layout
        cache.Lay(face, text);
        ASSERT_FALSE(laid.Layout) << "\"" << text << "\" has its glyph runs";
        EXPECT_EQ(draw(laid), fromLayout) << f.face << " " << f.height << " \"" << text << "\""
                                          << (shapedAgain ? " shaped again" : "");
      }
    }
  }
}

// The cache makes room one text at a time, the least recently used first; a text that left
// draws the same pixels when it comes back.
TEST_F(CanvasTest, CacheEvictsTheLeastRecentlyUsedTextAndItDrawsTheSameWhenBack) {
  const FontCase& f = FontCases[1];
  UseFont(f.face, f.height, f.style);
  canvas().Font.SetColor(clNavy);
  const TRect rect{10, 5, 190, 35};
  const auto draw = [&](const std::string& text) {
    canvas().Brush = {clYellow, TBrushStyle::bsSolid};
    DrawText(canvas().Handle(), text, -1, rect, Centred);
  };
  TTextCache& cache = TTextCache::Shared();
  const TFontFace& face = cache.Face(canvas().Font, Scale());
  draw("Fr");
  draw("September 2024");
  for (std::size_t i = 0; i < TTextCache::MaxTexts; ++i) {
    const std::string number = std::to_string(i);  // a temporary here trips GCC 12's -Wrestrict
    draw("n" + number);
    if (i % 100 == 0) draw("Fr");  // kept in use
  }
  EXPECT_EQ(cache.TextCount(), TTextCache::MaxTexts) << "one text left for each new one";
  EXPECT_TRUE(cache.Holds(face, "Fr"));
  EXPECT_FALSE(cache.Holds(face, "September 2024"));
  EXPECT_FALSE(cache.Holds(face, "n0"));
  EXPECT_TRUE(cache.Holds(face, "n1"));
  for (const char* text : {"September 2024", "Fr"})
    for (int pass = 0; pass < 2; ++pass) {
      Clear();
      draw(text);
      EXPECT_EQ(DifferingFrom(Reference(f, text, rect, Centred, Scale())), 0)
          << text << " pass " << pass;
    }
}

// Lines too tall to be probed for their ink are drawn clipped, pixel for pixel the same.
TEST_F(CanvasTest, TallLinesEqualAPlainQPainter) {
  const FontCase tall[] = {{"DejaVu Sans", -70, {}}, {"DejaVu Serif", -300, {fsBold}}};
  const TRect places[] = {{10, 5, 190, 35}, {-40, -30, 240, 70}, {60, 10, 61, 11}};
  for (const FontCase& f : tall)
    for (const char* text : {"28", "W", "Mi"})
      for (const TRect& place : places) {
        Clear();
        UseFont(f.face, f.height, f.style);
        canvas().Font.SetColor(clNavy);
        canvas().Brush = {clYellow, TBrushStyle::bsSolid};
        DrawText(canvas().Handle(), text, -1, place, Centred);
        EXPECT_EQ(DifferingFrom(Reference(f, text, place, Centred, Scale())), 0)
            << f.height << " \"" << text << "\" at " << place.Left;
      }
}

TEST_F(CanvasTest, ObserverSeesEveryOperationAsGiven) {
  std::vector<TCanvasOp> ops;
  canvas().SetObserver([&](const TCanvasOp& op) { ops.push_back(op); });
  canvas().Brush = {clBtnFace, TBrushStyle::bsSolid};
  canvas().FillRect({1, 2, 3, 4});
  canvas().Pen.Color = clBtnShadow;
  canvas().MoveTo(5, 6);
  canvas().LineTo(7, 6);
  canvas().Font.SetColor(clTeal);
  canvas().Font.SetStyle({fsBold});
  DrawText(canvas().Handle(), "M\xC3\xA4rz", 2, {0, 0, 30, 20}, Centred);
  canvas().Brush.Style = TBrushStyle::bsClear;
  DrawText(canvas().Handle(), "Montag", -1, {0, 0, 30, 20}, TopCentred | DT_NOCLIP);
  canvas().SetObserver(nullptr);
  DrawText(canvas().Handle(), "unseen", -1, {0, 0, 30, 20}, Centred);

  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].Kind, TCanvasOp::TKind::Fill);
  EXPECT_EQ(ops[0].Rect, (TRect{1, 2, 3, 4}));
  EXPECT_EQ(ops[0].Color, clBtnFace);
  EXPECT_EQ(ops[1].Kind, TCanvasOp::TKind::Line);
  EXPECT_EQ(ops[1].Rect, (TRect{5, 6, 7, 6}));
  EXPECT_EQ(ops[1].Color, clBtnShadow);
  EXPECT_EQ(ops[2].Kind, TCanvasOp::TKind::Text);
  EXPECT_EQ(ops[2].Text, "M\xC3\xA4") << "two characters, not two bytes";
  EXPECT_EQ(ops[2].Flags, Centred);
  EXPECT_EQ(ops[2].Color, clTeal);
  EXPECT_EQ(ops[2].Style, TFontStyles{fsBold});
  EXPECT_EQ(ops[2].BrushColor, clBtnFace);
  EXPECT_EQ(ops[3].Text, "Montag");
  EXPECT_EQ(ops[3].Flags, TopCentred | DT_NOCLIP);
  EXPECT_EQ(ops[3].BrushColor, -1) << "no box under a clear brush";
}

// A copy within the surface gives every device pixel of the rectangle as it was, where each
// logical size covers one device size (whole ratios); elsewhere, and where it cannot be exact,
// it copies nothing.
TEST_F(CanvasTest, CopyWithinCopiesEveryDevicePixelAtWholeRatios) {
  UseFont("DejaVu Sans", -11);
  canvas().Brush = {RGB(250, 240, 200), TBrushStyle::bsSolid};
  canvas().FillRect({3, 4, 30, 24});
  canvas().Brush.Style = TBrushStyle::bsClear;
  canvas().Font.SetColor(RGB(0, 120, 0));
  DrawText(canvas().Handle(), "12\xe2\x82\xac", -1, {3, 2, 30, 24}, Centred);
  canvas().Brush.Style = TBrushStyle::bsSolid;
  const QImage before = CanvasImplOf(canvas()).Surface().copy();
  const QRect from = Scale().Rect(QRect(2, 2, 30, 24));

  const bool copied = canvas().CopyWithin({2, 2, 32, 26}, 101, 13);
  const QImage after = CanvasImplOf(canvas()).Surface().copy();
  ASSERT_EQ(copied, Scale().Integral());
  const QRect to = Scale().Rect(QRect(101, 13, 30, 24));
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) {
      const QPoint p(x, y);
      const QRgb expected = copied && to.contains(p)
                                ? before.pixel(p - to.topLeft() + from.topLeft())
                                : before.pixel(p);
      ASSERT_EQ(after.pixel(p), expected) << "device " << x << ", " << y;
    }

  EXPECT_FALSE(canvas().CopyWithin({2, 2, 32, 26}, 20, 10)) << "overlapping";
  EXPECT_FALSE(canvas().CopyWithin({2, 2, 32, 26}, 180, 10)) << "beyond the surface";
  std::vector<TCanvasOp> ops;
  canvas().SetObserver([&](const TCanvasOp& op) { ops.push_back(op); });
  EXPECT_FALSE(canvas().CopyWithin({2, 2, 32, 26}, 140, 13)) << "watched";
  canvas().SetObserver(nullptr);
  EXPECT_EQ(DifferingFrom(after), 0) << "nothing copied when refused";
}

}  // namespace
