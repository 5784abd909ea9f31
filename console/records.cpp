// Reading and writing the quoted-line record files, and the file jobs the
// programs do in-process (listing, exact copy, synced append, rewrite).
#include "records.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "console.h"
#include "file_calls.h"

namespace con {
namespace {

constexpr char kEndOfFile = '\x1a';

bool is_blank(char ch) {
  return ch == ' ' || ch == '\t';
}
bool is_line_end(char ch) {
  return ch == '\r' || ch == '\n';
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = calls::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string directory_of(const std::string& path) {
  std::filesystem::path dir = std::filesystem::path(path).parent_path();
  return dir.empty() ? "." : dir.string();
}

void sync_directory(const std::string& path) {
  int fd = calls::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    calls::fsync(fd);
    calls::close(fd);
  }
}

// Everything from the file position to the end; false on a read error.
bool read_rest(int fd, std::string& data) {
  char buf[65536];
  for (;;) {
    ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    data.append(buf, static_cast<size_t>(got));
  }
}

// What must come between a file's last bytes and a record added after them
// for the record to start a line of its own: nothing after a line end, the
// LF of a CR LF cut after its CR, a whole CR LF after anything else (the
// last quote, blanks, or a quoted item that lacks its closing quote). The
// items already in the file read the same with it, since a line end and
// the end of the file close an item alike.
std::string_view line_end_before_record(std::string_view held) {
  if (held.empty() || held.back() == '\n') return "";
  return held.back() == '\r' ? "\n" : "\r\n";
}

// Reads the items of `bytes` into `items` (when given) and returns where
// reading ended: at an end-of-file mark, at the zero bytes a power cut left,
// or at the end of the bytes.
size_t scan_items(std::string_view bytes, std::vector<std::string>* items) {
  // Character 26 marks the end of a file written with an editor of the
  // programs' own systems; nothing after it is data.
  const size_t n = std::min(bytes.find(kEndOfFile), bytes.size());
  // A file grown by a power cut before its new bytes reached the disk ends
  // in zero bytes: the size went to disk, the record did not. No program of
  // the suite writes a zero byte, so the zeros that end the file, standing
  // where the next item would start (or after a closing quote, in the rest
  // of its line), are the end of what was ever written. A zero inside an
  // item's text, or with anything after it, is read as before.
  const size_t zeros = bytes.substr(0, n).find_last_not_of('\0') + 1;  // npos + 1 is 0
  size_t i = 0;
  for (;;) {
    while (i < n && (is_blank(bytes[i]) || is_line_end(bytes[i]))) ++i;
    if (i >= zeros) return i;
    std::string item;
    if (bytes[i] == '"') {
      ++i;
      while (i < n && bytes[i] != '"' && !is_line_end(bytes[i])) item += bytes[i++];
      while (i < zeros && bytes[i] != ',' && !is_line_end(bytes[i])) ++i;
    } else {
      while (i < n && bytes[i] != ',' && !is_line_end(bytes[i])) item += bytes[i++];
    }
    if (i < n && bytes[i] == ',') ++i;
    if (items) items->push_back(std::move(item));
  }
}

// What this program last wrote to a record file: the file as it stood then
// (its identity, size and time of change) and its last bytes. A file that
// still matches, its last bytes read again, holds what was written, so an
// append need not read the rest. Kept only for files that read to their
// end (no end-of-file mark, no power cut's zero bytes): any other goes the
// whole way each time, as it is rewritten anyway.
struct LastWrite {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec changed{};
  std::string tail;
};
// Far more than a program appends to (the LOG file, its journal, the
// rover's moves, BEAM.DAT or EQUIP.DAT); the oldest gives way.
constexpr size_t kFilesRemembered = 8;
// Enough for the last records, and for the line end the next one needs.
constexpr size_t kTailBytes = 256;
std::vector<LastWrite> last_writes;

bool same_file(const LastWrite& w, const struct stat& st) {
  return w.device == st.st_dev && w.inode == st.st_ino;
}

// The last bytes of the open file of size `size`; false on a read error.
bool read_tail(int fd, off_t size, std::string& tail) {
  const size_t n = static_cast<size_t>(std::min<off_t>(size, kTailBytes));
  tail.assign(n, '\0');
  size_t got = 0;
  while (got < n) {
    const ssize_t r = ::pread(fd, tail.data() + got, n - got, size - static_cast<off_t>(n - got));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  return true;
}

// The remembered last bytes of the file open as `fd`, when nothing but this
// program has changed it since it last wrote it; nullptr otherwise.
const std::string* tail_when_unchanged(int fd, const struct stat& st) {
  for (const LastWrite& w : last_writes) {
    if (!same_file(w, st)) continue;
    std::string tail;
    const bool same = w.size == st.st_size && w.changed.tv_sec == st.st_mtim.tv_sec &&
                      w.changed.tv_nsec == st.st_mtim.tv_nsec && read_tail(fd, st.st_size, tail) &&
                      tail == w.tail;
    return same ? &w.tail : nullptr;
  }
  return nullptr;
}

// Notes the file open as `fd` as this program leaves it, when it reads to
// its end (`clean`); forgets it otherwise.
void remember_write(int fd, bool clean) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return;
  std::erase_if(last_writes, [&](const LastWrite& w) { return same_file(w, st); });
  LastWrite w{st.st_dev, st.st_ino, st.st_size, st.st_mtim, {}};
  if (!clean || !read_tail(fd, st.st_size, w.tail)) return;
  if (last_writes.size() >= kFilesRemembered) last_writes.erase(last_writes.begin());
  last_writes.push_back(std::move(w));
}

}  // namespace

std::vector<std::string> parse_items(std::string_view bytes) {
  std::vector<std::string> items;
  scan_items(bytes, &items);
  return items;
}

std::string encode_fields(const std::vector<std::string>& fields) {
  std::string out;
  for (const std::string& field : fields) {
    // A quote inside would end the field early when it is read back; one
    // can come only from a hand-edited file, where it stood outside quotes.
    out += '"';
    for (char ch : field) {
      if (ch != '"') out += ch;
    }
    out += "\"\r\n";
  }
  return out;
}

std::optional<std::string> read_file(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return std::nullopt;
  std::string data;
  const bool read = read_rest(fd, data);
  ::close(fd);
  if (!read) return std::nullopt;
  return data;
}

std::optional<std::vector<std::string>> read_items(const std::string& path) {
  if (!file_exists(path)) return std::vector<std::string>{};
  std::optional<std::string> data = read_file(path);
  if (!data) return std::nullopt;
  return parse_items(*data);
}

long long file_size(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<long long>(st.st_size);
}

bool file_exists(const std::string& path) {
  return file_size(path) >= 0;
}

bool touch_file(const std::string& path) {
  int fd = calls::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return false;
  calls::close(fd);
  return true;
}

bool append_synced(const std::string& path, std::string_view bytes) {
  int fd = calls::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return false;
  struct stat before {};
  std::string held;
  bool sized = ::fstat(fd, &before) == 0;
  // A file as this program left it needs only its last bytes; any other is
  // read whole, for what another program or a power cut may have left.
  const std::string* tail = sized ? tail_when_unchanged(fd, before) : nullptr;
  if (tail == nullptr) {
    sized = sized && read_rest(fd, held);
    const size_t read_to = scan_items(held, nullptr);
    if (sized && read_to < held.size()) {
      // Bytes after an end-of-file mark are never read: the record goes in
      // front of the mark, and the mark with all that follows it stays behind
      // the record, unread as before, for the operator to look at. The zero
      // bytes a power cut left at the end were never written by anyone: the
      // record takes their place, so that the file reads on to the record and
      // an editor shows no trace of the cut. Either moves bytes, so the file
      // is rewritten whole.
      calls::close(fd);
      std::string whole = held.substr(0, read_to);
      whole += line_end_before_record(whole);
      whole += bytes;
      if (const size_t mark = held.find(kEndOfFile); mark != std::string::npos)
        whole.append(held, mark);
      return rewrite_file(path, whole);
    }
  }
  // A last line without its line end would take the record's first field
  // into its own; the line end goes to disk in the same write as the record.
  const std::string_view line_end = line_end_before_record(tail ? *tail : held);
  std::string mended;
  if (!line_end.empty()) {
    mended.append(line_end).append(bytes);
    bytes = mended;
  }
  bool ok = sized && write_all(fd, bytes) && calls::fsync(fd) == 0;
  // A record cut short by a full disk would be read back as a damaged one:
  // take it off again, so the file holds whole records only. (Without the
  // old size nothing is written and nothing is cut.)
  if (!ok && sized && calls::ftruncate(fd, before.st_size) == 0) calls::fsync(fd);
  // The records written never hold a zero byte or an end-of-file mark.
  if (sized) remember_write(fd, ok);
  ok = (calls::close(fd) == 0) && ok;
  // The first bytes of a file (the LOG header when a log is started) also
  // need its name on disk, or a power cut could take the whole file along.
  if (ok && before.st_size == 0) sync_directory(path);
  return ok;
}

bool append_fields(const std::string& path, const std::vector<std::string>& fields) {
  return append_synced(path, encode_fields(fields));
}

bool rewrite_file(const std::string& path, std::string_view bytes) {
  std::string temp = path + ".tmp";
  int fd = calls::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  // The new file takes the old one's permissions: a file the operator made
  // private or read-only for others stays so.
  struct stat old {};
  const bool keep_mode = ::stat(path.c_str(), &old) == 0;
  bool ok = (!keep_mode || ::fchmod(fd, old.st_mode & 07777) == 0) && write_all(fd, bytes) &&
            calls::fsync(fd) == 0;
  if (ok) remember_write(fd, scan_items(bytes, nullptr) == bytes.size());
  ok = (calls::close(fd) == 0) && ok;
  if (ok) ok = calls::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    calls::unlink(temp.c_str());
    return false;
  }
  sync_directory(path);
  return true;
}

bool rewrite_fields(const std::string& path, const std::vector<std::string>& fields) {
  return rewrite_file(path, encode_fields(fields));
}

bool copy_file_exact(const std::string& from, const std::string& to) {
  std::optional<std::string> data = read_file(from);
  return data && rewrite_file(to, *data);
}

std::vector<std::string> files_with_extension(std::string_view ext) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(".", ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string name = entry.path().filename().string();
    if (name.size() > ext.size() &&
        upper_case(name.substr(name.size() - ext.size())) == upper_case(ext)) {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace con
