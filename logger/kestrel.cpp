// The logger's three stages in their fixed order; the print menu ends the run.
#include "kestrel.h"

#include <memory>

#include "logging/digital_qsos.h"
#include "logging/logging.h"
#include "run.h"
#include "startup/startup.h"

namespace kestrel {

int kestrel_main(con::Console& c) {
  return run_kestrel(c, DigitalOptions{});
}

int run_kestrel(con::Console& c, const DigitalOptions& digital, const RigOptions& rig) {
  auto run = std::make_unique<Run>(c);  // the QSO table is large: keep it off the stack
  run->digital.options = digital;
  run->rig.options = rig;
  // QSOs from WSJT-X are taken from the start on, before a log is chosen.
  start_listening(*run);
  run_startup(*run);
  run_logging(*run);
}

}  // namespace kestrel
