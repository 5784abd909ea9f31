// Fuzzes HEADINGS' reading of BEAM.DAT and NAME.DAT: any bytes load, print
// and browse without a crash, and a run that changes nothing leaves
// BEAM.DAT byte for byte as it was.
#include <cstdint>
#include <cstdlib>

#include "harness/program_run.h"
#include "headings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  con::Script script;
  script.type(" 31").enter();
  for (int i = 0; i < 6; ++i) script.enter();
  script.line("4").type("5");
  harness::ProgramRun run = harness::run_program(
      headings::headings_main, {{"BEAM.DAT", bytes}, {"NAME.DAT", bytes}}, script);
  if (run.script_ended || run.file("BEAM.DAT") != bytes) std::abort();
  return 0;
}
