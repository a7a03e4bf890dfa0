// Standard controls: the static text.
#pragma once

#include <memory>
#include <string>

#include "calpanel/vcl/Controls.h"

namespace vcl {

class TLabelHost;  // vcl/Platform.h

// Text on its parent's window, at the label's position, in its font; a control without a
// window of its own. The text shows whole even where it runs past the label's Width.
class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* AOwner);
  ~TLabel() override;
  static TComponentClass ClassInfo();
  TComponentClass ClassType() const override { return ClassInfo(); }

  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& value);

 protected:
  void Changed() override;

 private:
  std::string FCaption;
  std::unique_ptr<TLabelHost> FHost;  // while the parent has its window
};

}  // namespace vcl
