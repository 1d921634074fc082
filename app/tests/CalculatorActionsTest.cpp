// CALC and the keyboard, as the operator uses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalculatorProcess.h"

namespace {
const std::string kInfinityText = std::string(19, '9') + std::string(980, '0') + ".";

class CalculatorActions : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(calculator.Started()) << "no visible calculator dialog"; }

  std::vector<std::string> AllTexts() {
    std::vector<std::string> texts;
    for (int id : {102, 103, 104, 106}) texts.push_back(calculator.Text(id));
    return texts;
  }

  CalculatorProcess calculator;
};

TEST_F(CalculatorActions, CalcWithTheInitialTexts) {
  EXPECT_EQ(calculator.Text(106), "");
  calculator.Click(107);
  EXPECT_EQ(calculator.Text(106), "314.2");
  calculator.Click(107);
  EXPECT_EQ(calculator.Text(106), "314.2");
}

TEST_F(CalculatorActions, ResultTexts) {
  struct Case {
    const char* spacing;
    const char* voltage;
    const char* current;
    std::string result;
  };
  const Case cases[] = {
      {"1", "1", "1", "6.3"},
      {"500", "2", "2", "3141.6"},    // the integer places widen
      {"50", "-2", "2", "-314.2"},
      {"", "2.0", "2.0", "0."},
      {"50", "0", "0", "0."},         // the default NaN
      {"50", "2", "0", kInfinityText},
      {"1", "1e308", "1e308", "6.3"}, // 2·π·1e308 stays within the extended range
      {"50", "2.0", "2.0", "314.2"},
  };
  for (const Case& c : cases) {
    calculator.SetText(102, c.spacing);
    calculator.SetText(103, c.voltage);
    calculator.SetText(104, c.current);
    calculator.Click(107);
    EXPECT_EQ(calculator.Text(106), c.result)
        << "a=\"" << c.spacing << "\" V=\"" << c.voltage << "\" I=\"" << c.current << "\"";
  }
}

TEST_F(CalculatorActions, TypingIntoAFieldChangesTheNextResult) {
  calculator.Click(107);
  ASSERT_EQ(calculator.Text(106), "314.2");
  HWND spacing = calculator.Control(102);
  calculator.Send(spacing, EM_SETSEL, 0, -1);
  for (char c : std::string("100")) calculator.PostChar(spacing, c);
  calculator.Settle();
  EXPECT_EQ(calculator.Text(102), "100");
  EXPECT_EQ(calculator.Text(106), "314.2") << "the result changes only with CALC";
  calculator.Click(107);
  EXPECT_EQ(calculator.Text(106), "628.3");
}

TEST_F(CalculatorActions, TabVisitsTheFieldsThenTheButtons) {
  calculator.PostClick(calculator.Control(102), 2, 2);
  calculator.Settle();
  ASSERT_EQ(calculator.Focus(), calculator.Control(102));
  for (int id : {103, 104, 107, 108, 102}) {
    calculator.PostKey(calculator.Focus(), VK_TAB);
    calculator.Settle();
    EXPECT_EQ(GetDlgCtrlID(calculator.Focus()), id);
  }
}

TEST_F(CalculatorActions, EnterAndEscapeChangeNothing) {
  calculator.Click(107);
  calculator.PostClick(calculator.Control(103), 2, 2);
  calculator.Settle();
  const std::vector<std::string> before = AllTexts();
  for (UINT key : {VK_RETURN, VK_ESCAPE}) {
    calculator.PostKey(calculator.Focus(), key);
    calculator.Settle();
    EXPECT_TRUE(IsWindowVisible(calculator.Dialog())) << "key " << key;
    EXPECT_EQ(AllTexts(), before) << "key " << key;
  }
  EXPECT_EQ(WaitForSingleObject(calculator.Process(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
}

TEST_F(CalculatorActions, ResultFieldCanBeSelectedButNotEdited) {
  calculator.Click(107);
  struct Case {
    int id;
    bool editable;
  };
  for (const Case& c : {Case{102, true}, Case{106, false}}) {
    SCOPED_TRACE(testing::Message() << "field " << c.id);
    HWND field = calculator.Control(c.id);
    const std::string before = calculator.Text(c.id);
    RECT client;
    GetClientRect(field, &client);
    // Drag across the whole text, then type over it.
    calculator.PostDrag(field, 0, client.right - 1, client.bottom / 2);
    calculator.Settle();
    const LRESULT selection = calculator.Send(field, EM_GETSEL);
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), before.size());
    calculator.PostChar(field, '7');
    calculator.PostKey(field, VK_DELETE);
    calculator.PostChar(field, '\b');
    calculator.Settle();
    EXPECT_EQ(calculator.Text(c.id) != before, c.editable) << calculator.Text(c.id);
  }
}
}  // namespace
