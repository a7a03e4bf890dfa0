#include "vcl/Forms.h"

#include <QApplication>
#include <QPixmap>
#include <cstdlib>

#include "vcl/qt/HostBridge.h"
#include "vcl/qt/HostWidget.h"

namespace vcl {

TApplication* Application = nullptr;

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) { SetVisible(false); }

void TForm::SetCaption(const std::string& value) {
  if (value == FCaption) return;
  FCaption = value;
  Changed();
}

std::unique_ptr<THostBridge> TForm::CreateHost() {
  auto* widget = new THostWidget(*this, nullptr);
  widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
  widget->setAutoFillBackground(true);
  return std::make_unique<THostBridge>(*this, widget);
}

void TForm::Changed() {
  TWinControl::Changed();
  if (HandleAllocated()) Host()->setWindowTitle(QString::fromStdString(FCaption));
}

void TForm::Close() {
  if (HandleAllocated()) Host()->close();
  SetVisible(false);
}

void TForm::SaveScreenshot(const std::string& path) {
  if (!Host()->grab().save(QString::fromStdString(path), "PNG"))
    throw Exception("Cannot write the screenshot to " + path);
}

struct TApplication::TImpl {
  std::unique_ptr<QApplication> App;
};

bool TApplication::HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr), FImpl(std::make_unique<TImpl>()) {
  if (!HasDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  FImpl->App = std::make_unique<QApplication>(argc, argv);
  Application = this;
}

TApplication::~TApplication() {
  // Owned forms go while the QApplication still exists.
  while (ComponentCount() > 0) delete GetComponent(ComponentCount() - 1);
  Application = nullptr;
}

int TApplication::Run() { return QApplication::exec(); }

void TApplication::ProcessMessages() { QApplication::processEvents(); }

}  // namespace vcl
