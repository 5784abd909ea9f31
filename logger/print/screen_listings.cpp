// Screen listings (to be built).
#include "print/screen_listings.h"

namespace kestrel {

void screen_listing(Run&, bool) {}

}  // namespace kestrel
