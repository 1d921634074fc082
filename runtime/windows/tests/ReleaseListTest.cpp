#include "ReleaseList.h"

#include <gtest/gtest.h>
#include <oleauto.h>

#include <string>

namespace {
std::string releaseLog;

struct LoggingReference : IUnknown {
  explicit LoggingReference(char name) : name(name) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override {
    releaseLog += name;
    return 1;
  }
  char name;
};

TEST(ReleaseVariables, ReleasesEachKindInListOrder) {
  LoggingReference first('a'), last('b');
  IUnknown* firstReference = &first;
  IUnknown* noReference = nullptr;
  IUnknown* lastReference = &last;
  DynString text = DynString::Copy(TextView{"50", 2});
  DynString emptyText;
  VARIANT variant;
  VariantInit(&variant);
  variant.vt = VT_BSTR;
  variant.bstrVal = SysAllocString(L"2.0");
  const ReleaseEntry list[] = {firstReference, noReference, text, emptyText, variant,
                               lastReference, {}};

  releaseLog.clear();
  ReleaseVariables(list);
  EXPECT_EQ(releaseLog, "ab");  // once each, in order; the null reference is skipped
  EXPECT_EQ(firstReference, &first);  // reference slots keep their value
  EXPECT_TRUE(text.Empty());
  EXPECT_TRUE(emptyText.Empty());
  EXPECT_EQ(variant.vt, VT_EMPTY);
}

TEST(ReleaseVariables, AReleasedTextIsNeverFreedAgain) {
  // The list and the variable's destructor both own the text: after the list
  // has freed it, the variable is empty, so neither a second walk nor the
  // destructor at the end of this scope frees it again.
  DynString text = DynString::Copy(TextView{"314.2", 5});
  const ReleaseEntry list[] = {text, {}};
  ReleaseVariables(list);
  EXPECT_TRUE(text.Empty());
  ReleaseVariables(list);
  EXPECT_TRUE(text.Empty());
}

TEST(ReleaseVariables, NoListReleasesNothing) {
  ReleaseVariables(nullptr);
  const ReleaseEntry empty[] = {{}};
  ReleaseVariables(empty);
}
}  // namespace
