// A save of log changes cut off part way (the program killed while the new
// LOG file is being written, at every length it can have reached) leaves a
// LOG file that is byte for byte either the old log or the new one.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "data/log_file.h"
#include "edit_fixture.h"
#include "records.h"

namespace {

using edit_test::log_bytes;
using edit_test::qso;
using kestrel::QsoRecord;

// In a child process: the rewrite of `qsos` into TEST.LOG in `dir`, with the
// files it may write limited to `limit` bytes; going past the limit kills the
// child as a power cut would stop the program. Returns the wait status.
int rewrite_cut_off(const std::string& dir, const std::vector<QsoRecord>& qsos, rlim_t limit) {
  pid_t child = fork();
  if (child == 0) {
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    std::signal(SIGXFSZ, SIG_DFL);
    if (chdir(dir.c_str()) != 0) _exit(2);
    con::ScriptedBackend backend(con::Script{}, harness::default_clock());
    con::Console console(backend);
    kestrel::Run run(console);
    harness::fill_log(run, {}, qsos);
    run.settings.log_file_name = "TEST.LOG";
    rlimit file_size{limit, limit};
    setrlimit(RLIMIT_FSIZE, &file_size);
    _exit(kestrel::rewrite_log(run.settings.log_file_name, run.log) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(RewriteFault, ACutOffSaveLeavesTheOldOrTheNewLog) {
  const std::vector<QsoRecord> old_log = {qso("144", "FN20", "1800", "Q1AA", 1),
                                          qso("144", "FN31", "1805", "Q1BB", 2),
                                          qso("432", "FN20", "1810", "Q1AA", 1)};
  std::vector<QsoRecord> new_log = old_log;
  new_log.erase(new_log.begin());
  new_log[0] = qso("144", "FN31", "1805", "Q1BB", 1);
  new_log.push_back(qso("144", "EM10", "1812", "Q9ZZ", 2));
  const std::string old_bytes = log_bytes({}, old_log);
  const std::string new_bytes = log_bytes({}, new_log);

  bool saw_old = false, saw_new = false;
  for (rlim_t limit = 0; limit <= new_bytes.size(); ++limit) {
    harness::TempDir dir;
    dir.write("TEST.LOG", old_bytes);
    const int status = rewrite_cut_off(dir.path(), new_log, limit);
    const std::string on_disk = dir.read("TEST.LOG");
    ASSERT_TRUE(on_disk == old_bytes || on_disk == new_bytes) << "cut off at " << limit << " bytes";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      EXPECT_EQ(on_disk, new_bytes) << "a save that succeeded, at " << limit;
      saw_new = true;
    } else {
      EXPECT_EQ(on_disk, old_bytes) << "a save that did not finish, at " << limit;
      saw_old = true;
    }
  }
  EXPECT_TRUE(saw_old && saw_new);
}

}  // namespace
