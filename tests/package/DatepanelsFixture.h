// A test that has the package datepanels loaded, as a designer loads it, for its duration.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calpanel/vcl/Packages.h"
#include "calpanel/vcl/Palette.h"

class DatepanelsLoaded : public testing::Test {
 protected:
  void SetUp() override { Package = vcl::LoadPackage(DATEPANELS_PATH); }
  void TearDown() override {
    if (Package) vcl::UnloadPackage(Package);
  }
  vcl::HMODULE Package = nullptr;
};

// A unit's start count as the unit observer reports it, and the palette's size then.
struct UnitEvent {
  std::string Unit;
  int Count;
  std::size_t PaletteSize;
};

// Records the units' start-ups and shut-downs while it lives.
class UnitRecorder {
 public:
  UnitRecorder()
      : FPrevious(vcl::SetUnitObserver([this](const std::string& unit, int count) {
          Events.push_back({unit, count, vcl::PaletteEntries().size()});
        })) {}
  ~UnitRecorder() { vcl::SetUnitObserver(std::move(FPrevious)); }
  UnitRecorder(const UnitRecorder&) = delete;
  UnitRecorder& operator=(const UnitRecorder&) = delete;

  std::vector<UnitEvent> Events;

 private:
  vcl::TUnitObserver FPrevious;
};
