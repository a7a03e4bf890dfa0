// The platform over Qt. Each member is defined in the Qt file of its subject: the windows in
// HostBridge.cpp, Forms.cpp and BitBtnHost.cpp, the label in Label.cpp, bitmaps in Bitmap.cpp,
// the beep in Beep.cpp, the locale in Locale.cpp, accessibility in Accessible.cpp.
#pragma once

#include "calpanel/vcl/Platform.h"

namespace vcl {

class TQtPlatform final : public TPlatform {
 public:
  std::unique_ptr<THostBridge> MakeWindow(TWinControl& control) override;
  std::unique_ptr<THostBridge> MakePaintedWindow(TCustomControl& control) override;
  std::unique_ptr<THostBridge> MakeFormWindow(TForm& form) override;
  std::unique_ptr<THostBridge> MakeButtonWindow(TBitBtn& button) override;
  std::unique_ptr<TLabelHost> MakeLabelHost(TLabel& label) override;
  std::unique_ptr<TApplicationHost> StartApplication(int& argc, char** argv) override;
  bool HasDisplay() const override;
  std::shared_ptr<const TBitmapImage> DecodeBitmap(std::string_view data) override;
  void Beep(unsigned type) override;
  void ReadLocaleNames(TLocaleNames& names) override;
  std::string LongDateFormat() override;
  bool ReadWindowLocale(TWinControl& control, TLocaleNames& names,
                        std::string& longDateFormat) override;
  void AccessibleTableChanged(TWinControl& control) override;
};

}  // namespace vcl
