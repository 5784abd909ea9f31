// The QSO rate table: QSOs logged in each UTC hour.
#include "print/qso_rate.h"

namespace kestrel {

void print_qso_rate(Run&) {}

}  // namespace kestrel
