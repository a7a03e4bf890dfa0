// The bevelled panel.
#pragma once

#include "calpanel/vcl/Controls.h"

namespace vcl {

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
inline constexpr TBevelCut bvNone = TBevelCut::bvNone;
inline constexpr TBevelCut bvLowered = TBevelCut::bvLowered;
inline constexpr TBevelCut bvRaised = TBevelCut::bvRaised;
inline constexpr TBevelCut bvSpace = TBevelCut::bvSpace;

enum class TBorderStyle { bsNone, bsSingle };
inline constexpr TBorderStyle bsNone = TBorderStyle::bsNone;
inline constexpr TBorderStyle bsSingle = TBorderStyle::bsSingle;

class TCustomPanel : public TCustomControl {
 public:
  explicit TCustomPanel(TComponent* AOwner);
  static TComponentClass ClassInfo();
  TComponentClass ClassType() const override { return ClassInfo(); }

  TBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut value);
  TBevelCut GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut value);
  // Bevel and border widths 0..MaxFrameWidth; others raise ERangeError.
  int GetBevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int value);
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  int GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value);
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& value);
  // Kept for stored forms and designers (the class library's in-place activation lock).
  bool GetLocked() const { return FLocked; }
  void SetLocked(bool value) { FLocked = value; }

  // Draws the border, the bevels and the caption, fills the inside with Color and leaves
  // the panel's font on the canvas.
  void Paint() override;

 private:
  void SetFrameValue(const char* name, int& field, int value);
  TBevelCut FBevelOuter = bvRaised;
  TBevelCut FBevelInner = bvNone;
  int FBevelWidth = 1;
  TBorderStyle FBorderStyle = bsNone;
  int FBorderWidth = 0;
  std::string FCaption;
  bool FLocked = false;
};

}  // namespace vcl
