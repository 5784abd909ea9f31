// Reads the credentials file, refusing one that others can read.
#include "net/credentials.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace kestrel {
namespace {

// These two bounds limit what is read from a wrong or huge file.
constexpr size_t kLargestLine = 1024;
constexpr int kLargestLines = 64;

std::string trimmed(const std::string& text) {
  // The carriage return counts as a blank, so lines ending in CR LF read the same.
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::optional<NetCredentials> read_credentials(const std::string& file, std::string& error) {
  struct stat info {};
  if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    error = file + ": no such credentials file";
    return std::nullopt;
  }
  // Any permission bit for group or others refuses the file, not just reading: 600 and 400 pass,
  // 640 and 610 do not.
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    error = file + ": others may read it; make it the owner's alone (chmod 600 " + file + ")";
    return std::nullopt;
  }
  std::ifstream in(file);
  NetCredentials credentials;
  std::string line;
  for (int n = 0; n < kLargestLines && std::getline(in, line); ++n) {
    // Reading stops here, but what earlier lines gave is kept.
    if (line.size() > kLargestLine) break;
    line = trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    const size_t gap = line.find_first_of(" \t");
    const std::string key = line.substr(0, gap);
    // Blanks inside a value stay: "password a b" gives "a b".
    const std::string value = gap == std::string::npos ? "" : trimmed(line.substr(gap));
    // A repeated key takes its last value, and an unknown key is passed over.
    if (key == "user") credentials.user = value;
    if (key == "password") credentials.password = value;
    if (key == "token") credentials.token = value;
  }
  // A password alone is not enough to sign in.
  if (credentials.user.empty() && credentials.token.empty()) {
    error = file + ": holds neither a \"user\" line nor a \"token\" line";
    return std::nullopt;
  }
  return credentials;
}

}  // namespace kestrel
