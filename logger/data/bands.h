// The Band table: one row for each band with everything the suite knows of
// it. Its order is the band index (1 the first row), the order of every
// per-band count, screen and printout.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kestrel {

// The bands that score alike in every contest.
enum class PointClass { k50And144, k222And432, k902And1296, kMicrowaves };
constexpr int kPointClasses = 4;

struct Band {
  double mhz;              // the Band table value, as the log names the band: 144
  double old_mhz;          // an older name a log may use for it (220 for 222); 0 when none
  const char* short_form;  // typed at the call-sign prompt for it; "" when none
  uint64_t low_khz;        // its amateur allocation, lowest and highest frequency
  uint64_t high_khz;
  uint64_t calling_khz;           // its calling frequency, where the rig is sent for it
  const char* cabrillo;           // the frequency token of a Cabrillo QSO line
  const char* cabrillo_category;  // its CATEGORY-BAND value
  const char* adif;               // its ADIF BAND
  bool limited_rover;             // a limited rover may count it
  bool vhf_three_band;            // a band of the Cabrillo category VHF-3-BAND
  PointClass point_class;
};

inline constexpr std::array<Band, 11> kBands{{
    {50, 0, "", 50'000, 54'000, 50'125, "50", "6M", "6m", true, true, PointClass::k50And144},
    {144, 0, "14", 144'000, 148'000, 144'200, "144", "2M", "2m", true, true, PointClass::k50And144},
    {222, 220, "22", 219'000, 225'000, 222'100, "222", "222", "1.25m", true, false,
     PointClass::k222And432},
    {432, 0, "43", 420'000, 450'000, 432'100, "432", "432", "70cm", true, true,
     PointClass::k222And432},
    {903, 0, "90", 902'000, 928'000, 903'100, "902", "902", "33cm", false, false,
     PointClass::k902And1296},
    {1296, 0, "12", 1'240'000, 1'300'000, 1'296'100, "1.2G", "1.2G", "23cm", false, false,
     PointClass::k902And1296},
    {2304, 0, "23", 2'300'000, 2'450'000, 2'304'100, "2.3G", "2.3G", "13cm", false, false,
     PointClass::kMicrowaves},
    {3456, 0, "34", 3'300'000, 3'500'000, 3'456'100, "3.4G", "3.4G", "9cm", false, false,
     PointClass::kMicrowaves},
    {5760, 0, "57", 5'650'000, 5'925'000, 5'760'100, "5.7G", "5.7G", "6cm", false, false,
     PointClass::kMicrowaves},
    {10368, 0, "10", 10'000'000, 10'500'000, 10'368'100, "10G", "10G", "3cm", false, false,
     PointClass::kMicrowaves},
    {24000, 0, "24", 24'000'000, 24'250'000, 24'192'100, "24G", "24G", "1.25cm", false, false,
     PointClass::kMicrowaves},
}};

constexpr int kBandCount = static_cast<int>(kBands.size());  // band index 1 to kBandCount

// The row of a band index 1 to kBandCount.
inline const Band& band_row(int band_index) {
  return kBands.at(band_index - 1);
}

// The Band table values by band index (index 0 unused), as a new log has them.
constexpr std::array<double, kBandCount + 1> band_table_values() {
  std::array<double, kBandCount + 1> values{};
  for (int b = 1; b <= kBandCount; ++b) values[b] = kBands[b - 1].mhz;
  return values;
}

}  // namespace kestrel
