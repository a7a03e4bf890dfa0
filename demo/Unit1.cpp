/*
 * Describes the form class to the form reader: how one is made, and which pointer takes each named
 * component.
 */
#include "demo/Unit1.h"

TForm1* Form1 = nullptr;

vcl::TComponentClass TForm1::ClassInfo() {
  // Built on the first call and kept, so the pointer returned stays valid afterwards.
  static const vcl::TClassInfo info =
      vcl::TClassBuilder(
          "TForm1", vcl::TForm::ClassInfo(),
          [](vcl::TComponent* owner) -> vcl::TComponent* { return new TForm1(owner); })
          .AddField({"CalenPnl1", Calpnl::TCalenPnl::ClassInfo(),
                     [](vcl::TComponent& form, vcl::TComponent* c) {
                       // The casts check nothing: form must be a TForm1 and c a TCalenPnl.
                       static_cast<TForm1&>(form).CalenPnl1 = static_cast<Calpnl::TCalenPnl*>(c);
                     }})
          .AddField({"Label1", vcl::TLabel::ClassInfo(),
                     [](vcl::TComponent& form, vcl::TComponent* c) {
                       static_cast<TForm1&>(form).Label1 = static_cast<vcl::TLabel*>(c);
                     }})
          .Build();
  return &info;
}
