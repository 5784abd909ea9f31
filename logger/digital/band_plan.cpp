// Band allocations, lowest and highest frequency in kHz, in band index order.
#include "digital/band_plan.h"

namespace kestrel {

int band_index_of_frequency(uint64_t hz) {
  static constexpr struct {
    uint64_t low_khz, high_khz;
  } kAllocations[] = {
      {50'000, 54'000},         {144'000, 148'000},       {219'000, 225'000},
      {420'000, 450'000},       {902'000, 928'000},       {1'240'000, 1'300'000},
      {2'300'000, 2'450'000},   {3'300'000, 3'500'000},   {5'650'000, 5'925'000},
      {10'000'000, 10'500'000}, {24'000'000, 24'250'000},
  };
  int index = 1;
  for (const auto& band : kAllocations) {
    if (hz >= band.low_khz * 1000 && hz <= band.high_khz * 1000) return index;
    ++index;
  }
  return 0;
}

}  // namespace kestrel
