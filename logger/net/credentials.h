// The station net's credentials file: the user and password, or the token,
// a position signs in with. Kept in a file readable by its owner alone,
// never on the command line.
#pragma once

#include <optional>
#include <string>

namespace kestrel {

struct NetCredentials {
  std::string user;
  std::string password;
  std::string token;
};

// Lines "user NAME", "password TEXT" or "token TEXT"; "#" starts a comment.
// Nullopt and a one-line error (which never shows a password) for a file
// that cannot be read, that others can read, or that holds neither a user
// nor a token.
std::optional<NetCredentials> read_credentials(const std::string& file, std::string& error);

}  // namespace kestrel
