// Power cuts worked out from a journal of one run's file calls: every disk
// state a cut at any moment could leave on a journalling file system, each
// held to the rule that what the operator was last shown survives whole.
//
// The model: what was synced before the cut is there; writes to a file since
// its last sync are each there or not (a later one without an earlier one),
// and its size may have grown with the new bytes still zero; creations,
// renames and unlinks since the directory's last sync reach the disk in
// order, any number of them. The run starts with its files all on disk.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "file_calls.h"
#include "harness/program_run.h"

namespace harness {

// One disk state: the files a program would find after the cut.
struct CutState {
  Files files;
  std::string mark;  // the test's note at the last screen shown before the cut
  size_t calls_done = 0;
};

struct PowerCutTally {
  long cuts = 0;                    // moments between two calls (marks included)
  long states = 0;                  // distinct disk states over all cuts, all held to the rule
  long examined = 0;                // of those, the ones the run's own check looked at
  long broken = 0;                  // states that broke the rule or failed the run's check
  std::vector<std::string> faults;  // the first few of them, in words
};

// Holds every state to the rule: each file is, as at the last mark (a
// screen shown) or as after a later call that left it whole, or is one of
// those with an unsynced append on its end. A missing file counts as empty.
// `examine` looks further at up to `sample` states (all of them when 0),
// drawn with a fixed seed; it returns "" or what is wrong.
PowerCutTally check_power_cuts(const Files& before, const std::vector<con::FileCall>& calls,
                               long sample,
                               const std::function<std::string(const CutState&)>& examine);

// Notes the file calls of a program's run in a journal while it lives; the
// watching backend below adds a mark at each screen shown.
class FileJournal {
 public:
  FileJournal() { con::journal_file_calls(&calls); }
  ~FileJournal() { con::journal_file_calls(nullptr); }
  FileJournal(const FileJournal&) = delete;
  FileJournal& operator=(const FileJournal&) = delete;
  std::vector<con::FileCall> calls;
};

// A scripted backend that adds a mark to the journal at every screen
// presented, with `note(screen)` as its text: what the operator saw.
class MarkingBackend : public con::ScriptedBackend {
 public:
  MarkingBackend(con::Script script, double clock, FileJournal& journal,
                 std::function<std::string(const con::Screen&)> note)
      : ScriptedBackend(std::move(script), clock), journal_(journal), note_(std::move(note)) {}
  void present(const con::Screen& screen) override;

 private:
  FileJournal& journal_;
  std::function<std::string(const con::Screen&)> note_;
};

// Sample size of the test command's short run, or the long run's number from
// KESTREL_POWERCUT_SAMPLE (0: every state).
long power_cut_sample(long short_run);

// "name: 12 cuts, 40 disk states, 40 examined, 0 broken" for the test output.
std::string tally_line(const std::string& name, const PowerCutTally& tally);

}  // namespace harness
