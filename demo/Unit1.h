// The demo's form: one calendar panel under a caption text. Its content comes from the form
// resource "TFORM1".
#pragma once

#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/StdCtrls.h"

class TForm1 : public vcl::TForm {
 public:
  using vcl::TForm::TForm;
  static vcl::TComponentClass ClassInfo();
  vcl::TComponentClass ClassType() const override { return ClassInfo(); }

  // Set by name when the form is read.
  Calpnl::TCalenPnl* CalenPnl1 = nullptr;
  vcl::TLabel* Label1 = nullptr;
};

extern TForm1* Form1;
