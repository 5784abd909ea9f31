// A journal's records grouped by call sign once, for matching every QSO of
// a log to its own record with one look-up a QSO; each record is taken by
// one QSO at most.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace kestrel {

template <typename Record>
class RecordsByCall {
 public:
  // `records` must outlive the index; `call` names the member matched.
  RecordsByCall(const std::vector<Record>& records, std::string Record::*call)
      : records_(records), taken_(records.size()) {
    for (size_t i = 0; i < records.size(); ++i) by_call_[records[i].*call].push_back(i);
  }

  // The first record with this call, in journal order, not yet taken and
  // that `fits`; marks it taken. Nullptr when there is none.
  template <typename Fits>
  const Record* take_first(const std::string& call, const Fits& fits) {
    const auto found = by_call_.find(call);
    if (found == by_call_.end()) return nullptr;
    for (size_t i : found->second) {
      if (taken_[i] || !fits(records_[i])) continue;
      taken_[i] = true;
      return &records_[i];
    }
    return nullptr;
  }

 private:
  const std::vector<Record>& records_;
  std::vector<bool> taken_;
  std::unordered_map<std::string, std::vector<size_t>> by_call_;
};

}  // namespace kestrel
