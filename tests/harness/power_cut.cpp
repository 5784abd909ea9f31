// The power-cut model over a journal of file calls, and the rule each disk
// state it allows is held to.
#include "harness/power_cut.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace harness {
namespace {

using Kind = con::FileCall::Kind;

// A change to a file's contents or size not yet synced.
struct Change {
  bool truncate = false;
  long long at = 0;  // a write's offset; a truncate's new size
  std::string bytes;
  // The live size right after this change: 5 bytes written at 10 in a file of 20 leave it at 20.
  long long size_after = 0;
};

// Contents are kept apart from names, so a rename carries both the bytes and the pending changes
// along.
struct Inode {
  std::string on_disk;  // as of its last sync
  std::string live;     // as the program sees it
  std::vector<Change> unsynced;
};

struct DirChange {
  Kind kind;  // kOpen (a new name), kRename, kUnlink
  std::string name, to;
  int inode = -1;
};

using Directory = std::map<std::string, int>;

// Works on the text alone, so "./a.dat" and "a.dat" become one key, while an absolute path stays
// different from a relative one.
std::string name_of(const std::string& path) {
  return std::filesystem::path(path).lexically_normal().string();
}

// Past this many unsynced writes to one file only their first ones together
// are tried, in place of every choice of them.
constexpr size_t kWritesChosenFreely = 10;

// Replays the journal twice over: the live side as the program sees it, and the synced side with
// the changes still pending. Inodes are added but never removed, so an index held by a descriptor,
// an old directory or a pending change stays valid after an unlink.
class Disk {
 public:
  explicit Disk(const Files& before) {
    for (const auto& [name, bytes] : before) {
      live_dir_[name] = static_cast<int>(inodes_.size());
      inodes_.push_back({bytes, bytes, {}});
    }
    dir_on_disk_ = live_dir_;
  }

  void apply(const con::FileCall& call) {
    switch (call.kind) {
      case Kind::kOpen:
        return open(call);
      case Kind::kWrite: {
        Inode* file = file_of(call.fd);
        // A descriptor that open() did not take up, or one already closed, is ignored.
        if (!file) return;
        const size_t end = static_cast<size_t>(call.at) + call.bytes.size();
        // A write beyond the end leaves zeros in the gap: 4 bytes at 12 in a file of 10 make it 16
        // long, with bytes 10 and 11 zero.
        if (file->live.size() < end) file->live.resize(end, '\0');
        file->live.replace(static_cast<size_t>(call.at), call.bytes.size(), call.bytes);
        file->unsynced.push_back({false, call.at, call.bytes, (long long)file->live.size()});
        return;
      }
      case Kind::kTruncate: {
        Inode* file = file_of(call.fd);
        if (!file) return;
        file->live.resize(static_cast<size_t>(call.at), '\0');
        file->unsynced.push_back({true, call.at, "", call.at});
        return;
      }
      case Kind::kSync:
        // Syncing the directory settles names only, and syncing a file settles its contents only.
        // A new file that was synced can therefore still be missing after a cut until the
        // directory is synced too.
        if (auto it = fds_.find(call.fd); it != fds_.end() && it->second < 0) {
          dir_on_disk_ = live_dir_;
          dir_unsynced_.clear();
        } else if (Inode* file = file_of(call.fd)) {
          file->on_disk = file->live;
          file->unsynced.clear();
        }
        return;
      case Kind::kClose:
        // Closing settles nothing; the unsynced changes stay with the inode.
        fds_.erase(call.fd);
        return;
      case Kind::kRename: {
        const std::string from = name_of(call.path), to = name_of(call.to);
        auto it = live_dir_.find(from);
        if (it == live_dir_.end()) return;
        const int inode = it->second;
        live_dir_.erase(it);
        // An inode that held the target name loses it here but stays in inodes_. dir_on_disk_ may
        // still point to it, so a cut before the rename lands brings the old contents back.
        live_dir_[to] = inode;
        dir_unsynced_.push_back({Kind::kRename, from, to, inode});
        return;
      }
      case Kind::kUnlink:
        live_dir_.erase(name_of(call.path));
        dir_unsynced_.push_back({Kind::kUnlink, name_of(call.path), "", -1});
        return;
      case Kind::kMark:
        return;
    }
  }

  std::vector<std::string> names() const {
    std::set<std::string> all;
    for (const auto& [name, inode] : live_dir_) all.insert(name);
    for (const auto& [name, inode] : dir_on_disk_) all.insert(name);
    // Takes in names that exist only between two pending changes. Creations and unlinks have an
    // empty `to`, which is removed again below.
    for (const DirChange& d : dir_unsynced_) all.insert({d.name, d.to});
    all.erase("");
    return {all.begin(), all.end()};
  }

  std::string live(const std::string& name) const {
    auto it = live_dir_.find(name);
    return it == live_dir_.end() ? "" : inodes_[static_cast<size_t>(it->second)].live;
  }
  // Nothing of its contents waits for a sync.
  bool settled(const std::string& name) const {
    auto it = live_dir_.find(name);
    return it == live_dir_.end() || inodes_[static_cast<size_t>(it->second)].unsynced.empty();
  }

  // Every disk state a cut now could leave.
  std::set<Files> states() const {
    std::set<Directory> dirs;
    // Directory changes land as a prefix of their order. With "tmp" created and then renamed over
    // "data", the three results are the old data alone, the old data beside tmp, and the new data
    // alone. The set merges equal directories.
    for (size_t landed = 0; landed <= dir_unsynced_.size(); ++landed) {
      Directory dir = dir_on_disk_;
      for (size_t i = 0; i < landed; ++i) change(dir, dir_unsynced_[i]);
      dirs.insert(std::move(dir));
    }
    std::set<Files> out;
    for (const Directory& dir : dirs) {
      // Starts from one empty state, so an empty directory still gives one result. Each file then
      // multiplies the list: one with 2 possible contents and one with 3 give 6 states.
      std::vector<Files> partial{{}};
      for (const auto& [name, inode] : dir) {
        std::vector<Files> grown;
        for (const std::string& bytes : contents(inodes_[static_cast<size_t>(inode)])) {
          for (Files f : partial) {
            f[name] = bytes;
            grown.push_back(std::move(f));
          }
        }
        partial = std::move(grown);
      }
      out.insert(partial.begin(), partial.end());
    }
    return out;
  }

 private:
  void open(const con::FileCall& call) {
    // The model has a single directory, so every directory descriptor gets the same -1.
    if (call.flags & O_DIRECTORY) {
      fds_[call.fd] = -1;
      return;
    }
    const std::string name = name_of(call.path);
    auto it = live_dir_.find(name);
    int inode;
    if (it != live_dir_.end()) {
      inode = it->second;
    } else {
      // The file is unknown to the model and not created here, so the descriptor stays untracked
      // and later calls on it are ignored.
      if (!(call.flags & O_CREAT)) return;
      inode = static_cast<int>(inodes_.size());
      inodes_.push_back({});
      live_dir_[name] = inode;
      dir_unsynced_.push_back({Kind::kOpen, name, "", inode});
    }
    fds_[call.fd] = inode;
    Inode& file = inodes_[static_cast<size_t>(inode)];
    // Truncating a file that is already empty changes nothing, and recording it would only repeat
    // states.
    if ((call.flags & O_TRUNC) && !file.live.empty()) {
      file.live.clear();
      file.unsynced.push_back({true, 0, "", 0});
    }
  }

  // The pointer goes into inodes_, so it must not be kept across an open() that may add an inode.
  Inode* file_of(int fd) {
    auto it = fds_.find(fd);
    return it == fds_.end() || it->second < 0 ? nullptr : &inodes_[static_cast<size_t>(it->second)];
  }

  // Repeats on a bare directory what apply() did to the live one. The inode was fixed when the
  // change was noted, so no lookup of the old name is needed.
  static void change(Directory& dir, const DirChange& d) {
    if (d.kind == Kind::kOpen) {
      dir[d.name] = d.inode;
    } else if (d.kind == Kind::kRename) {
      dir.erase(d.name);
      dir[d.to] = d.inode;
    } else {
      dir.erase(d.name);
    }
  }

  // A file's possible contents: any choice of its unsynced writes there,
  // its size as after any number of its unsynced changes in order.
  static std::set<std::string> contents(const Inode& file) {
    if (file.unsynced.empty()) return {file.on_disk};
    std::vector<size_t> writes;
    for (size_t i = 0; i < file.unsynced.size(); ++i) {
      if (!file.unsynced[i].truncate) writes.push_back(i);
    }
    std::vector<unsigned long> choices;
    // Each bit of a choice stands for one write. 10 writes give 1024 choices; 11 would double
    // that, so from there on only the 12 prefixes are tried: none, the first, the first two and so
    // on.
    if (writes.size() <= kWritesChosenFreely) {
      choices.resize(1ul << writes.size());
      std::iota(choices.begin(), choices.end(), 0ul);
    } else {
      for (size_t n = 0; n <= writes.size(); ++n) choices.push_back((1ul << n) - 1);
    }
    std::set<std::string> out;
    for (unsigned long chosen : choices) {
      std::vector<bool> there(file.unsynced.size(), false);
      for (size_t w = 0; w < writes.size(); ++w) there[writes[w]] = (chosen >> w) & 1;
      // The size moves independently of the data, so new bytes can be lost behind a size not yet
      // grown, or a grown size can show zeros.
      for (size_t sized = 0; sized <= file.unsynced.size(); ++sized) {
        std::string data = file.on_disk;
        for (size_t i = 0; i < file.unsynced.size(); ++i) {
          const Change& c = file.unsynced[i];
          if (c.truncate) {
            // A truncate cuts data only once its size change has landed; before that the old tail
            // is still there.
            if (i < sized) data.resize(static_cast<size_t>(c.at), '\0');
          } else if (there[i]) {
            const size_t end = static_cast<size_t>(c.at) + c.bytes.size();
            if (data.size() < end) data.resize(end, '\0');
            data.replace(static_cast<size_t>(c.at), c.bytes.size(), c.bytes);
          }
        }
        const long long size =
            sized == 0 ? (long long)file.on_disk.size() : file.unsynced[sized - 1].size_after;
        // Brings the data to the size that landed. With "AB" on disk and "CD" written at 2, size 2
        // gives "AB" whether the write landed or not, and size 4 gives "ABCD" or "AB" with two
        // zeros: three contents in all.
        data.resize(static_cast<size_t>(size), '\0');
        out.insert(std::move(data));
      }
    }
    return out;
  }

  std::vector<Inode> inodes_;
  Directory live_dir_, dir_on_disk_;
  std::vector<DirChange> dir_unsynced_;
  std::map<int, int> fds_;  // descriptor to inode; -1 for the directory
};

// Makes bytes readable in a failure message: a tab becomes \9, and a line feed is shown as \n and
// also breaks the line. The unsigned type keeps bytes above 127 from turning negative.
std::string shown(const std::string& bytes) {
  std::string out;
  for (unsigned char ch : bytes.substr(0, 400)) {
    if (ch == '\r') {
      out += "\\r";
    } else if (ch == '\n') {
      out += "\\n\n";
    } else if (ch < 32 || ch > 126) {
      out += "\\" + std::to_string(ch);
    } else {
      out += static_cast<char>(ch);
    }
  }
  return bytes.size() > 400 ? out + "..." : out;
}

std::string call_text(const con::FileCall& call) {
  // Indexed by the numeric value of Kind, so the order must match that enum.
  static const char* const kinds[] = {"open",  "write",  "truncate", "sync",
                                      "close", "rename", "unlink",   "mark"};
  std::string text = kinds[static_cast<int>(call.kind)];
  if (!call.path.empty()) text += " " + call.path;
  if (!call.to.empty()) text += " to " + call.to;
  if (call.kind == Kind::kMark) text += " \"" + call.bytes + "\"";
  return text;
}

// Stands in for a name the window has not seen: only an empty or missing file is then acceptable.
const std::vector<std::string> kNone{""};

// What the operator may find of each file: as the last screen left it, or
// as a later call left it whole.
class Window {
 public:
  // A screen makes its live contents the new promise, synced or not, and forgets older versions. A
  // program that shows a result before syncing it can thus fail the rule.
  void reset(const Disk& disk) {
    seen_.clear();
    widen(disk, true);
  }
  void widen(const Disk& disk, bool unsettled_too = false) {
    for (const std::string& name : disk.names()) {
      // A file with pending changes is half done, so its present contents do not count as a
      // version yet; they join once a sync has settled them.
      if (!unsettled_too && !disk.settled(name)) continue;
      auto [entry, first_seen] = seen_.try_emplace(name);
      std::vector<std::string>& versions = entry->second;
      // A name first made after the last screen was empty before it.
      if (first_seen && !unsettled_too) versions.push_back("");
      std::string bytes = disk.live(name);
      if (std::find(versions.begin(), versions.end(), bytes) == versions.end())
        versions.push_back(std::move(bytes));
    }
  }
  // "" when `state` keeps to the rule, else the file that breaks it.
  std::string broken(const Disk& disk, const Files& state) const {
    std::set<std::string> names;
    // Names come from both sides, so a file that should be there but is missing gets checked too,
    // as empty contents.
    for (const auto& [name, bytes] : state) names.insert(name);
    for (const auto& [name, versions] : seen_) names.insert(name);
    for (const std::string& name : names) {
      auto found = state.find(name);
      const std::string bytes = found == state.end() ? "" : found->second;
      // A name first made after the last screen was empty before it.
      auto in = seen_.find(name);
      const std::vector<std::string>& versions = in == seen_.end() ? kNone : in->second;
      if (std::find(versions.begin(), versions.end(), bytes) != versions.end()) continue;
      // Allows a torn append while the file is unsettled. With version "AB" and live "ABCD", "AB"
      // plus two zeros passes, but "A" fails because it lost shown bytes. An empty version is a
      // prefix of anything, so only the length limits a file that has one.
      const bool appending =
          !disk.settled(name) && bytes.size() <= disk.live(name).size() &&
          std::any_of(versions.begin(), versions.end(),
                      [&](const std::string& v) { return bytes.starts_with(v); });
      if (!appending) return name;
    }
    return "";
  }

 private:
  std::map<std::string, std::vector<std::string>> seen_;
};

// Every cut of the run with its states; `visit(state, disk, window)` for each.
template <typename Visit>
long each_state(const Files& before, const std::vector<con::FileCall>& calls, Visit visit) {
  Disk disk(before);
  Window window;
  window.reset(disk);
  std::string mark;
  long cuts = 0;
  // Starts at 0 for a cut before the first call, so N calls give N + 1 cuts.
  for (size_t done = 0; done <= calls.size(); ++done) {
    if (done > 0) {
      const con::FileCall& call = calls[done - 1];
      disk.apply(call);
      if (call.kind == Kind::kMark) {
        mark = call.bytes;
        window.reset(disk);
      } else {
        window.widen(disk);
      }
    }
    ++cuts;
    // The states come from an ordered set, so a second replay visits them in the same order.
    // check_power_cuts relies on this to find states by number.
    for (const Files& files : disk.states()) visit(CutState{files, mark, done}, disk, window);
  }
  return cuts;
}

}  // namespace

PowerCutTally check_power_cuts(const Files& before, const std::vector<con::FileCall>& calls,
                               long sample,
                               const std::function<std::string(const CutState&)>& examine) {
  PowerCutTally tally;
  auto fault = [&](const CutState& s, const std::string& what) {
    // Every fault is counted, but only the first 5 are written out.
    if (++tally.broken > 5) return;
    std::string text = "cut after call " + std::to_string(s.calls_done);
    if (s.calls_done > 0) text += " (" + call_text(calls[s.calls_done - 1]) + ")";
    text += ", last screen \"" + s.mark + "\": " + what + "\n";
    for (const auto& [name, bytes] : s.files) text += "  " + name + ": " + shown(bytes) + "\n";
    tally.faults.push_back(text);
  };
  // The first replay holds each state to the rule and counts them. The total must be known before
  // a sample can be drawn, so `examine` waits for a second replay.
  tally.cuts = each_state(before, calls, [&](const CutState& s, const Disk& disk, const Window& w) {
    ++tally.states;
    const std::string name = w.broken(disk, s.files);
    if (!name.empty()) fault(s, name + " is neither as last shown nor whole");
  });
  std::vector<long> order(static_cast<size_t>(tally.states));
  std::iota(order.begin(), order.end(), 0l);
  // With a sample of 0, or one no smaller than the total, `order` keeps every index and all states
  // are examined.
  if (sample > 0 && sample < tally.states) {
    std::mt19937 random(19);
    std::shuffle(order.begin(), order.end(), random);
    order.resize(static_cast<size_t>(sample));
    // Sorted so that the second replay can pick the states with one forward cursor. For indices 4,
    // 17 and 30, `next` moves on when `index` reaches each of them.
    std::sort(order.begin(), order.end());
  }
  size_t next = 0;
  long index = 0;
  each_state(before, calls, [&](const CutState& s, const Disk&, const Window&) {
    if (next < order.size() && order[next] == index) {
      ++next;
      ++tally.examined;
      const std::string what = examine(s);
      if (!what.empty()) fault(s, what);
    }
    ++index;
  });
  return tally;
}

void MarkingBackend::present(const con::Screen& screen) {
  std::string text = note_ ? note_(screen) : "";
  std::vector<con::FileCall>& calls = journal_.calls;
  // Screens with no file call between them share one mark holding the latest text, since the disk
  // is the same for all of them.
  if (!calls.empty() && calls.back().kind == Kind::kMark) {
    calls.back().bytes = std::move(text);
  } else {
    calls.push_back({.kind = Kind::kMark, .bytes = std::move(text)});
  }
  ScriptedBackend::present(screen);
}

long power_cut_sample(long short_run) {
  const char* text = std::getenv("KESTREL_POWERCUT_SAMPLE");
  // atol gives 0 for text that is not a number, which then means every state.
  return text ? std::atol(text) : short_run;
}

std::string tally_line(const std::string& name, const PowerCutTally& tally) {
  return name + ": " + std::to_string(tally.cuts) + " cuts, " + std::to_string(tally.states) +
         " disk states, " + std::to_string(tally.examined) + " of them examined, " +
         std::to_string(tally.broken) + " broken";
}

}  // namespace harness
