// A fixture that makes real toolkit dialogs in "tahoma" 10 and destroys them
// (and with them their records) after each test.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "DialogCreation.h"

inline TextView View(const std::string& text) {
  return TextView{text.data(), static_cast<uint32_t>(text.size())};
}

class DialogFixture : public testing::Test {
 protected:
  void SetUp() override { SetDialogFont(10, View("tahoma")); }

  void TearDown() override {
    for (HWND dialog : dialogs_) DestroyWindow(dialog);
  }

  HWND MakeDialog(int32_t mode = DialogUnits, int32_t x = 100, int32_t y = 50,
                  int32_t width = 110, int32_t height = 100, uint32_t style = 0,
                  const std::string& title = "Test") {
    HWND dialog = NewDialog(mode, nullptr, View(title), x, y, width, height, style, 0);
    if (dialog) dialogs_.push_back(dialog);
    return dialog;
  }

 private:
  std::vector<HWND> dialogs_;
};
