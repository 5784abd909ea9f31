// Reading an ADIF file in parts: what a part leaves unended is read again
// with the next part, so records and fields may lie across parts.
#include "digital/adif_file.h"

#include <optional>

#include "file_parts.h"
#include "text.h"

namespace kestrel {

bool read_adif_file(const std::string& path, long long offset, size_t max_records,
                    const std::function<void(AdifRecord&&, long long)>& each) {
  std::string held;  // the bytes not yet read through, from held_at on
  long long held_at = offset;
  bool header = offset == 0;  // still to be passed over
  size_t read = 0;
  for (;;) {
    const long long next = held_at + static_cast<long long>(held.size());
    const std::optional<std::string> part = con::read_file_part(path, next, kAdifPartBytes);
    if (!part) return false;
    const bool at_end = part->size() < kAdifPartBytes;
    held += *part;
    size_t from = 0;
    // A file that starts with a tag has no header.
    if (header && held_at == 0 && (held.empty() || held[0] == '<')) header = false;
    if (header) {
      const std::optional<size_t> start = adif_header_end(held);
      // A header not ended yet: it is passed over, but for what may be the
      // start of its <EOH>.
      if (!start) {
        if (at_end) return true;
        const size_t keep = std::min<size_t>(held.size(), 4);
        held_at += static_cast<long long>(held.size() - keep);
        held.erase(0, held.size() - keep);
        continue;
      }
      from = *start;
      header = false;
    }
    const size_t ended =
        read_adif_records(held, from, max_records - read, [&](AdifRecord&& r, size_t at) {
          ++read;
          each(std::move(r), held_at + static_cast<long long>(at));
        });
    if (at_end || read >= max_records) return true;
    held_at += static_cast<long long>(ended);
    held.erase(0, ended);
  }
}

}  // namespace kestrel
