// The one call-sign rule: what the logger logs from outside the keyboard,
// and a rover's two forms.
#include "data/call_signs.h"

#include <gtest/gtest.h>

namespace {

TEST(CallSigns, FromOutsideTheKeyboard) {
  struct Case {
    const char* sent;
    const char* grid;
    const char* logged;  // "" for a call the logger does not log
  };
  const Case cases[] = {
      {"q1aw", "", "Q1AW"},
      {"QA1AW", "", "QA1AW"},              // the digit third
      {"9A1AA", "", "9A1AA"},              // a digit first is no band
      {"Q1AW/P", "", "Q1AW/P"},            // a suffix other than a rover's stays
      {"QA1AWABCDEF", "", "QA1AWABCDEF"},  // 11, the longest
      {"QA1AWABCDEFG", "", ""},            // 12
      {"Q1", "", ""},                      // 2
      {"QAA1W", "", ""},                   // the digit fourth
      {"12ABC", "", ""},                   // a band at the call-sign prompt
      {"Q1AW-1", "", ""},                  // a character no call has
      {"Q1AW/R", "FN42", "Q1AW/FN42"},
      {"q1aw/r", "FN42", "Q1AW/FN42"},
      {"Q1AW/R", "", ""},          // the rover form needs its grid
      {"Q1AW/R", "RR73", ""},      // FT8's sign-off is no grid
      {"QA1ABCDE/R", "FN42", ""},  // its rover form is 13 long
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kestrel::call_as_logged(c.sent, c.grid), c.logged) << c.sent << " " << c.grid;
  }
}

TEST(CallSigns, TheDigitSecondOrThird) {
  EXPECT_EQ(kestrel::call_sign_digit("Q1AW"), 1u);
  EXPECT_EQ(kestrel::call_sign_digit("QA1AW"), 2u);
  EXPECT_EQ(kestrel::call_sign_digit("Q12AB"), 1u);
  EXPECT_EQ(kestrel::call_sign_digit("ABCDE"), 0u);
  EXPECT_EQ(kestrel::call_sign_digit("Q"), 0u);
}

TEST(CallSigns, ARoversTwoForms) {
  EXPECT_TRUE(kestrel::is_rover_marked("Q1AW/R"));
  EXPECT_FALSE(kestrel::is_rover_marked("/R"));
  EXPECT_FALSE(kestrel::is_rover_marked("Q1AW/P"));
  EXPECT_EQ(kestrel::rover_call_in_grid("Q1AW/R", "FN42"), "Q1AW/FN42");
  EXPECT_EQ(kestrel::rover_call_in_grid("Q1AW/P", "FN42"), "Q1AW/P");
  EXPECT_EQ(kestrel::rover_call_sent("Q1AW/FN42"), "Q1AW/R");
  EXPECT_EQ(kestrel::rover_call_sent("Q1AW/RR73"), "Q1AW/RR73");
  EXPECT_EQ(kestrel::rover_call_sent("Q1AW/P"), "Q1AW/P");
  EXPECT_EQ(kestrel::rover_call_sent("Q1AW"), "Q1AW");
}

}  // namespace
