// Fuzzes RIGROLL's reading of EQUIP.DAT and NAME.DAT: any bytes load, browse
// and print without a crash, and a run that changes nothing leaves the file
// byte for byte as it was.
#include <cstdint>
#include <cstdlib>

#include "harness/program_run.h"
#include "rigroll.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  con::Script script;
  script.type(" 1");
  for (int i = 0; i < 14; ++i) script.enter();
  script.line("6").type("34");
  harness::ProgramRun run = harness::run_program(
      rigroll::rigroll_main, {{"EQUIP.DAT", bytes}, {"NAME.DAT", bytes}}, script);
  if (run.script_ended || run.file("EQUIP.DAT") != bytes) std::abort();
  return 0;
}
