// Decorations of single dates as the panel paints them: each kind on its own, and over the
// holiday and marked-day colours; a neighbouring month's day and an unavailable day stay grey.
#include <QImage>
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "PaintFixture.h"
#include "calpanel/vcl/qt/Canvas.h"

namespace {

using namespace painttest;

// The recorded operations and pixels are told apart by colour alone. Marks are counted by MarkInk,
// so nothing else drawn in a tested cell may use it.
constexpr TColor Holiday = RGB(200, 0, 0), Marked = RGB(0, 0, 200), Ink = RGB(0, 150, 0),
                 Back = RGB(250, 240, 10), MarkInk = RGB(140, 0, 140);

// March 2024 with weeks from Sunday: 1 March is cell 6; 12 March a holiday, 14 March marked.
struct DecorationCase {
  const char* name;
  int day;  // of March 2024; 0 for 29 February, a neighbouring month's day
  TDayDecoration decoration;
  // The colour and style expected of the day's number, which can differ from what the decoration
  // asks for: an unavailable day with Ink still expects clBtnShadow.
  TColor text;
  TFontStyles style;
};

class DecorationPaint : public PanelTest, public testing::WithParamInterface<DecorationCase> {};

// The decoration is set on top of a holiday and a marked day, the panel is painted once under a
// recorder, and the cell is then checked twice: by the operations recorded and by pixels of the
// surface.
TEST_P(DecorationPaint, DrawsTheDecorationOverTheListColours) {
  const DecorationCase& c = GetParam();
  TCalenPnl& p = MakePanel({.Day = 20});
  TStringList holidays, markdays;
  holidays.Add("3/12/");
  markdays.Add("3/14/");
  p.SetHolidays(holidays);
  p.SetMarkdays(markdays);
  p.SetColHoliday(Holiday);
  p.SetColMarked(Marked);
  const TDateTime date =
      c.day ? EncodeDate(2024, 3, static_cast<Word>(c.day)) : EncodeDate(2024, 2, 29);
  p.SetDayDecoration(date, c.decoration);
  // Created after all the setters, so that the list holds only what the Refresh below draws.
  TRecorder r(p.GetCanvas());
  p.Refresh();
  // First is the cell of 1 March, here 6, and the difference in days leads on from it: 5 March
  // gives 6 + 4 = 10, and 29 February gives 6 - 1 = 5.
  const int index = p.GetMonthGrid().First + static_cast<int>(date - EncodeDate(2024, 3, 1));
  const TRect cell = p.GetRectFromIndex(index);
  const TCanvasOp* text = r.TextIn(cell);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Color, c.text);
  EXPECT_EQ(text->Style, c.style);
  // The operation keeps the colour as it was set, clBtnFace, whereas the pixel below is compared
  // with the fixture's Face.
  EXPECT_EQ(text->BrushColor, c.decoration.BackColor.value_or(clBtnFace));
  EXPECT_EQ(Pixel(cell.Left + 2, cell.Bottom - 3), c.decoration.BackColor.value_or(Face))
      << "the cell's background";
  // Counts the operations in MarkInk lying wholly within the cell. A dot and a badge are each
  // expected to take exactly one, and a mark that spilled over the cell's edge would not be
  // counted.
  const int marks =
      static_cast<int>(std::count_if(r.Ops.begin(), r.Ops.end(), [&](const TCanvasOp& op) {
        return op.Color == MarkInk && op.Rect.Left >= cell.Left && op.Rect.Right <= cell.Right &&
               op.Rect.Top >= cell.Top && op.Rect.Bottom <= cell.Bottom;
      }));
  EXPECT_EQ(marks, c.decoration.Mark == TDayMark::dmNone ? 0 : 1);
  if (c.decoration.Mark == TDayMark::dmBadge) {
    const auto badge = std::find_if(r.Ops.begin(), r.Ops.end(), [](const TCanvasOp& op) {
      return op.Kind == TCanvasOp::TKind::Text && op.Color == MarkInk;
    });
    ASSERT_NE(badge, r.Ops.end());
    EXPECT_EQ(badge->Text, "12\u20ac") << "a badge keeps three characters";
  }
  // The cell's neighbour is not touched.
  const TCanvasOp* next = r.TextIn(p.GetRectFromIndex(index + 1));
  // A background left behind in the brush would show up in the next cell's text.
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->BrushColor, clBtnFace);
}

TDayDecoration Colour(TColor ink) {
  TDayDecoration d;
  d.Color = ink;
  return d;
}
TDayDecoration Styled(bool bold, bool italic, bool strike) {
  TDayDecoration d;
  d.Bold = bold;
  d.Italic = italic;
  d.StrikeOut = strike;
  return d;
}
TDayDecoration Background() {
  TDayDecoration d;
  d.BackColor = Back;
  return d;
}
// The trailing underscore keeps the name apart from the colour Marked. Badge is filled in for a
// dot too, whose case still expects a single operation in MarkInk.
TDayDecoration Marked_(TDayMark mark) {
  TDayDecoration d;
  d.Mark = mark;
  d.MarkColor = MarkInk;
  d.Badge = "12\u20ac4";
  return d;
}
// Takes a colour so that the case can show the grey of an unavailable day winning over it.
TDayDecoration Unavailable(TColor ink) {
  TDayDecoration d = Colour(ink);
  d.Selectable = false;
  return d;
}

// Where the decoration names no colour, the expected one comes from the day itself: Holiday on the
// 12th, Marked on the 14th, and clBlack on the 5th, a plain Tuesday.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DecorationPaint,
    testing::Values(
        DecorationCase{"ColourOnAWeekday", 5, Colour(Ink), Ink, {}},
        DecorationCase{"ColourOverAHoliday", 12, Colour(Ink), Ink, {}},
        DecorationCase{"ColourOverAMarkedDay", 14, Colour(Ink), Ink, {}},
        DecorationCase{
            "NoColourKeepsTheHoliday", 12, Styled(true, false, false), Holiday, {fsBold}},
        DecorationCase{"Italic", 5, Styled(false, true, false), clBlack, {fsItalic}},
        DecorationCase{"StrikeOut", 5, Styled(false, false, true), clBlack, {fsStrikeOut}},
        DecorationCase{"BoldItalic", 14, Styled(true, true, false), Marked, {fsBold, fsItalic}},
        DecorationCase{"Background", 12, Background(), Holiday, {}},
        DecorationCase{"Dot", 5, Marked_(TDayMark::dmDot), clBlack, {}},
        DecorationCase{"Badge", 5, Marked_(TDayMark::dmBadge), clBlack, {}},
        DecorationCase{
            "UnavailableIsGreyAndStruck", 12, Unavailable(Ink), clBtnShadow, {fsStrikeOut}},
        DecorationCase{"NeighbouringMonthStaysGrey", 0, Colour(Ink), clBtnShadow, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Badges alike are drawn once and copied in a paint; a watched paint draws every one. Both give
// the same device pixels, on every ground: the face, a background, a range's band and its ends.
class BadgePaint : public PanelTest, public testing::WithParamInterface<bool> {};

// Paints the same decorations twice, first without a recorder and then with one, and compares the
// two surfaces.
TEST_P(BadgePaint, CopiedBadgesGiveThePixelsOfBadgesDrawnEach) {
  TCalenPnl& p = MakePanel({.Day = 20});
  if (GetParam()) {
    p.SetSelectionMode(TSelectionMode::smRange);
    ASSERT_TRUE(p.SetSelectedRange(EncodeDate(2024, 3, 6), EncodeDate(2024, 3, 19)));
  }
  int badges = 0;
  for (int index = 1; index <= 42; ++index) {
    const std::optional<TDateTime> date = p.GetCellDate(index);
    if (!date) continue;
    TDayDecoration d = Marked_(TDayMark::dmBadge);
    // The steps of 3, 4 and 5 mix text, ink and ground, so that badges which differ in only one of
    // them must not be taken for alike. Cell 12 gets "7" in Ink on Back; cell 13 gets "12" in
    // MarkInk on the usual ground.
    d.Badge = index % 3 ? "12" : "7";
    if (index % 4 == 0) d.MarkColor = Ink;
    if (index % 5 < 3) d.BackColor = Back;
    p.SetDayDecoration(*date, d);
    ++badges;
  }
  p.Refresh();
  // A deep copy, taken before the recorder exists: the second paint draws on the same surface.
  const QImage copied = CanvasImplOf(p.GetCanvas()).Surface().copy();
  TRecorder r(p.GetCanvas());
  p.Refresh();
  std::set<std::pair<int, int>> corners;  // the selected day's badge is drawn twice
  // DT_RIGHT tells the badges from the day numbers, which are text operations too.
  for (const TCanvasOp& op : r.Ops)
    if (op.Kind == TCanvasOp::TKind::Text && (op.Flags & DT_RIGHT))
      corners.insert({op.Rect.Left, op.Rect.Top});
  EXPECT_EQ(static_cast<int>(corners.size()), badges) << "a watched paint draws every badge";
  EXPECT_TRUE(CanvasImplOf(p.GetCanvas()).Surface() == copied);
}

INSTANTIATE_TEST_SUITE_P(Grounds, BadgePaint, testing::Bool(),
                         [](const auto& info) { return info.param ? "Range" : "Single"; });

// The selected day keeps its decoration under the selection's bold and frame.
TEST_F(PanelTest, TheSelectedDayKeepsItsDecoration) {
  TCalenPnl& p = MakePanel({.Day = 20});
  TDayDecoration d = Background();
  d.Color = Ink;
  p.SetDayDecoration(EncodeDate(2024, 3, 20), d);
  TRecorder r(p.GetCanvas());
  p.Refresh();
  const TRect cell = p.GetRectFromIndex(p.GetCurIndex());
  const TCanvasOp* last = nullptr;
  // The selected cell's number is drawn more than once, and the last drawing is the one that stays
  // visible. The pointer leads into r.Ops, so read it before another paint adds to the list.
  for (const TCanvasOp& op : r.Ops)
    if (op.Kind == TCanvasOp::TKind::Text && op.Rect == cell) last = &op;
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Color, Ink);
  EXPECT_EQ(last->BrushColor, Back);
  EXPECT_TRUE(last->Style.Contains(fsBold));
  EXPECT_EQ(Pixel(cell.Left, cell.Top), Shadow) << "the frame stays on the ring";
  p.ClearDayDecorations();
  EXPECT_EQ(p.GetDayDecoration(EncodeDate(2024, 3, 20)), nullptr);
  p.Refresh();
  // This spot lies inside the frame's ring, so it shows the cell's ground: Back while decorated,
  // Face once the decorations are cleared.
  EXPECT_EQ(Pixel(cell.Left + 2, cell.Bottom - 3), Face);
}

}  // namespace
