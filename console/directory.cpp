// The in-process directory listing.
#include "directory.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "records.h"

namespace con {

// Looks up each matching file's status and prints its size and UTC change time in fixed columns,
// then the count. The name is split by the length of ext, which must include its dot: "LOG.DAT"
// with ".DAT" gives "LOG" and "DAT". A file whose stat fails is still listed, from zeroed fields.
void list_directory(Console& c, std::string_view ext) {
  std::vector<std::string> names = files_with_extension(ext);
  new_line(c);
  for (const std::string& name : names) {
    struct stat st {};
    ::stat(name.c_str(), &st);
    std::tm t{};
    std::time_t changed = st.st_mtime;
    gmtime_r(&changed, &t);
    std::string stem = name.substr(0, name.size() - ext.size());
    std::string extension = name.substr(name.size() - ext.size() + 1);
    char line[160];
    std::snprintf(line, sizeof line, "%-8s %-3s %9lld %02d-%02d-%02d  %02d:%02d", stem.c_str(),
                  extension.c_str(), static_cast<long long>(st.st_size), t.tm_mon + 1, t.tm_mday,
                  t.tm_year % 100, t.tm_hour, t.tm_min);
    print(c, line, End::kLine);
  }
  char count[40];
  std::snprintf(count, sizeof count, "%9zu File(s)", names.size());
  print(c, count, End::kLine);
}

}  // namespace con
