// Transverters as typed and in a file, the band and on-air frequency of a
// dial frequency, the calling frequencies through an IF, and the modes the
// submission gives a rig's mode.
#include "rig/transverters.h"

#include <gtest/gtest.h>

#include "rig/cabrillo_modes.h"
#include "rig/calling_frequencies.h"

namespace {

using kestrel::Transverter;

// Band indexes of the log, counted from 1. The last test asks for 0 and 12, which are no bands.
constexpr int k50 = 1, k144 = 2, k432 = 4, k903 = 5, k1296 = 6, k24000 = 11;

// The typed form is BAND=IF_LOW-IF_HIGH:OFFSET with all figures in MHz, kept as whole hertz. The
// offset is what is added to the dial to get the on-air frequency.
TEST(Transverters, TypedFormsAndTheirRefusals) {
  std::string why;
  const auto t = kestrel::parse_transverter("432=28-30:404", why);
  ASSERT_TRUE(t) << why;
  EXPECT_EQ(t->band_index, k432);
  EXPECT_EQ(t->if_low_hz, 28'000'000u);
  EXPECT_EQ(t->if_high_hz, 30'000'000u);
  EXPECT_EQ(t->offset_hz, 404'000'000u);
  const auto fine = kestrel::parse_transverter("24000=144.5-148:24048.0", why);
  ASSERT_TRUE(fine) << why;
  EXPECT_EQ(fine->if_low_hz, 144'500'000u);
  // Each reason is only a part of the message, enough to show which check refused the text. An
  // offset of 44 is a good number but puts 28-30 on 72-74 MHz, outside the 432 band; 404.0000001
  // is refused because it is finer than 1 Hz.
  const std::pair<const char*, const char*> refused[] = {
      {"432", "is not BAND=IF_LOW-IF_HIGH:OFFSET"},
      {"430=28-30:404", "\"430\" is not a band of the log"},
      {"432=30-28:404", "the IF range"},
      {"432=28-28:404", "the IF range"},
      {"432=x-30:404", "the IF range"},
      {"432=28-30:4o4", "the offset"},
      {"432=28-30:", "the offset"},
      {"432=28-30:44", "does not put the IF range on the 432 band"},
      {"432=28-30:404.0000001", "the offset"},
  };
  for (const auto& [text, reason] : refused) {
    // Emptied so that the reason for the row before cannot pass for this one.
    why.clear();
    EXPECT_FALSE(kestrel::parse_transverter(text, why)) << text;
    EXPECT_NE(why.find(reason), std::string::npos) << text << ": " << why;
  }
}

TEST(Transverters, FileTakesCommentsAndBlankLinesAndNamesABadLine) {
  std::string why;
  // Covers both kinds of line end, and spaces and tabs on either side of an entry.
  const auto list = kestrel::parse_transverters_file(
      "# the rover's transverters\r\n\r\n  432=28-30:404\n\t1296=144-148:1152  \n", why);
  ASSERT_TRUE(list) << why;
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[1].band_index, k1296);
  // One bad line refuses the whole file, although the first line is good. The blank line counts,
  // so the number given is the one an editor shows.
  EXPECT_FALSE(kestrel::parse_transverters_file("432=28-30:404\n\n903=28-30", why));
  // rfind from position 0 finds the text only at the very start, so this tests how the message
  // begins.
  EXPECT_EQ(why.rfind("line 3: ", 0), 0u) << why;
}

// Several readings of one dial frequency can be possible: direct, or through each IF that holds
// it. The band in use decides if it is among them; otherwise the first transverter listed wins,
// even over a direct reading. So 144.2 is 144 when 144 is in use, but 1296.2 when 50 is.
TEST(Transverters, BandAndOnAirFrequencyOfTheDial) {
  std::string why;
  const std::vector<Transverter> list =
      *kestrel::parse_transverters_file("432=28-30:404\n903=28-30:875\n1296=144-148:1152\n", why);
  struct Case {
    uint64_t dial_hz;
    int band_in_use;
    int band;  // 0: nothing changes
    uint64_t on_air_hz;
  } cases[] = {
      {28'200'000, k432, k432, 432'200'000},   // the IF of the band in use
      {28'200'000, k903, k903, 903'200'000},   // the same IF, the other band chosen
      {28'200'000, k144, k432, 432'200'000},   // neither: the first listed
      {144'200'000, k144, k144, 144'200'000},  // on 144 itself: direct
      {144'200'000, k1296, k1296, 1296'200'000},
      {144'200'000, k50, k1296, 1296'200'000},
      {50'125'000, k432, k50, 50'125'000},  // outside every IF: its own band
      {14'200'000, k432, 0, 0},             // no band and no IF
      {30'000'001, k432, 0, 0},
  };
  for (const Case& c : cases) {
    const auto on_air = kestrel::on_air_of(c.dial_hz, c.band_in_use, list);
    EXPECT_EQ(on_air ? on_air->band_index : 0, c.band) << c.dial_hz << " on " << c.band_in_use;
    // Rows that expect no band have no frequency to compare; a wrong empty result has already
    // failed the check above.
    if (on_air) {
      EXPECT_EQ(on_air->frequency_hz, c.on_air_hz) << c.dial_hz;
    }
  }
  EXPECT_EQ(kestrel::on_air_of(28'200'000, k432, {}), std::nullopt) << "no transverter: 10 m";
}

// The dial setting is the calling frequency less the offset: 432.1 - 404 = 28.1, 24192.1 - 24048 =
// 144.1 and 903.1 - 875 = 28.1. A band without a transverter gets its calling frequency directly.
TEST(CallingFrequencies, DirectOrThroughTheTransverterIf) {
  std::string why;
  const std::vector<Transverter> list = *kestrel::parse_transverters_file(
      "432=28-30:404\n24000=144-148:24048\n903=28-28.5:875\n", why);
  EXPECT_EQ(kestrel::calling_dial_hz(k50, list), 50'125'000u);
  EXPECT_EQ(kestrel::calling_dial_hz(k144, list), 144'200'000u);
  EXPECT_EQ(kestrel::calling_dial_hz(k432, list), 28'100'000u);
  EXPECT_EQ(kestrel::calling_dial_hz(k24000, list), 144'100'000u);
  EXPECT_EQ(kestrel::calling_dial_hz(k903, list), 28'100'000u);
  EXPECT_EQ(kestrel::calling_dial_hz(k1296, {}), 1'296'100'000u);
  const std::vector<Transverter> short_if =
      *kestrel::parse_transverters_file("432=28.5-30:404", why);
  // 432.1 - 404 is 28.1, below the IF's lower end of 28.5, so there is no dial setting to give,
  // rather than one outside the range.
  EXPECT_EQ(kestrel::calling_dial_hz(k432, short_if), std::nullopt) << "432.100 is below its IF";
  EXPECT_EQ(kestrel::calling_dial_hz(0, {}), std::nullopt);
  EXPECT_EQ(kestrel::calling_dial_hz(12, {}), std::nullopt);
}

// Two steps: a rig's mode becomes the two-letter mode of a QSO, and the modes of all QSOs together
// give the log's category. An unknown or empty rig mode gives an empty text, not a guess.
TEST(CabrilloModes, RigModesAndTheLogsCategory) {
  const std::pair<const char*, const char*> modes[] = {
      {"USB", "PH"},   {"LSB", "PH"},  {"AM", "PH"},      {"CW", "CW"},     {"CWR", "CW"},
      {"FM", "FM"},    {"FMN", "FM"},  {"WFM", "FM"},     {"PKTUSB", "DG"}, {"PKTLSB", "DG"},
      {"PKTFM", "DG"}, {"RTTY", "DG"}, {"USBDATA", "DG"}, {"", ""},         {"XYZ", ""},
  };
  for (const auto& [rig, cabrillo] : modes)
    EXPECT_EQ(kestrel::cabrillo_mode_of(rig), cabrillo) << rig;
  using List = std::vector<std::string>;
  // Repeats of one mode count as that mode, under the category's own word: PH becomes SSB and DG
  // becomes DIGI. Two different modes give MIXED, and a log with no modes gives an empty text.
  EXPECT_EQ(kestrel::category_mode_of(List{"PH", "PH"}), "SSB");
  EXPECT_EQ(kestrel::category_mode_of(List{"CW"}), "CW");
  EXPECT_EQ(kestrel::category_mode_of(List{"FM"}), "FM");
  EXPECT_EQ(kestrel::category_mode_of(List{"DG", "DG"}), "DIGI");
  EXPECT_EQ(kestrel::category_mode_of(List{"PH", "CW"}), "MIXED");
  EXPECT_EQ(kestrel::category_mode_of(List{"DG", "PH"}), "MIXED");
  EXPECT_EQ(kestrel::category_mode_of(List{}), "");
}

}  // namespace
