// What the logging screen makes of the rig: the band it follows, only on a
// move away from the band last followed, and the rig's line.
#include "rig/rig_status.h"

#include <gtest/gtest.h>

namespace {

using kestrel::RigHearing;
using kestrel::RigState;
using kestrel::Transverter;

// Band indexes as the log numbers them; 0 is free to mean no band in the tables below.
constexpr int k50 = 1, k144 = 2, k432 = 4, k1296 = 6;
// On-air frequency is dial plus offset: 28.2 MHz on the dial is 28.2 + 404 = 432.2 MHz.
const std::vector<Transverter> kIf28{{k432, 28'000'000, 30'000'000, 404'000'000}};
// 1993-06-12 18:07:30 UTC, in ms.
constexpr int64_t k1807 = (8'563LL * 86'400 + 18 * 3'600 + 7 * 60 + 30) * 1000;

RigState heard(uint64_t hz, std::string mode = "USB") {
  return {RigHearing::kHeard, k1807, hz, std::move(mode)};
}

// The move is judged against the band last followed, not the band in use. With the rig still on
// 144 and 432 typed by the operator, nothing moves and the typed band stays. The first hearing
// gives a band even when it is the one in use, so that there is one to compare with next time.
TEST(RigStatus, TheBandFollowsAMoveIntoAnotherBandOnly) {
  struct Case {
    const char* what;
    RigState rig;
    // `followed` is 0 until a band has been followed.
    int in_use, followed;
    std::vector<Transverter> transverters;
    int moved;  // 0: none
  } cases[] = {
      {"first heard on another band", heard(432'100'000), k144, 0, {}, k432},
      {"first heard on the band in use", heard(144'200'000), k144, 0, {}, k144},
      {"tuned within the band followed", heard(144'300'000), k432, k144, {}, 0},
      {"moved on", heard(50'125'000), k432, k144, {}, k50},
      {"10 m: no band", heard(28'200'000), k144, k144, {}, 0},
      {"an IF on its own", heard(28'200'000), k144, 0, {}, 0},
      {"through the transverter", heard(28'200'000), k144, k144, kIf28, k432},
      {"the IF's band kept when typed", heard(28'200'000), k432, k432, kIf28, 0},
      {"not heard yet", {RigHearing::kNotYet, 0, 0, ""}, k144, 0, {}, 0},
      {"lost on 432", {RigHearing::kLost, k1807, 432'100'000, "USB"}, k144, k144, {}, 0},
  };
  for (const Case& c : cases) {
    const std::optional<int> moved =
        kestrel::band_the_rig_moved_to(c.rig, c.in_use, c.followed, c.transverters);
    // No move comes back as an empty optional and is compared as 0.
    EXPECT_EQ(moved.value_or(0), c.moved) << c.what;
  }
}

TEST(RigStatus, TheRigsLine) {
  EXPECT_EQ(kestrel::rig_line_text(heard(144'200'000), k144, {}), "144.2000 USB");
  // Four decimals are steps of 100 Hz, and the rest is cut off: 144.174550 gives 144.1745, not
  // 144.1746.
  EXPECT_EQ(kestrel::rig_line_text(heard(144'174'550, ""), k144, {}), "144.1745");
  // Through a transverter the line shows the on-air frequency; without one, as in the next check,
  // the same dial reading is shown as it is.
  EXPECT_EQ(kestrel::rig_line_text(heard(28'200'000, "CW"), k432, kIf28), "432.2000 CW");
  EXPECT_EQ(kestrel::rig_line_text(heard(28'200'000, "CW"), k144, {}), "28.2000 CW");
  EXPECT_EQ(kestrel::rig_line_text(heard(24'192'100'000, "PKTUSB"), k1296, {}),
            "24192.1000 PKTUSB");
  // The time is k1807 in UTC with its 30 seconds dropped. The last frequency is still in the state
  // but is not shown.
  EXPECT_EQ(kestrel::rig_line_text({RigHearing::kLost, k1807, 144'200'000, "USB"}, k144, {}),
            "Rig lost since 18:07");
  EXPECT_EQ(kestrel::rig_line_text({}, k144, {}), "");
}

}  // namespace
