#pragma once
// The option record as pelornctl reports it: loaded with every group, and the policy values
// with the hive each came from.
#include <string>
#include <vector>

#include <pelorn/settings/GlobalOption.h>

namespace pelornctl {

// The record after Load of every group (its start-up summary is kept out of the host's log).
CGlobalOption& LoadedRecord();

struct PolicyLine {
  std::string name;
  std::string value;   // as the loaded record holds it
  std::string source;  // "user hive", "machine hive" or "not set"
};
// The six policy values of the loaded record, in their fixed order.
std::vector<PolicyLine> PolicyLines(const CGlobalOption& record);

}  // namespace pelornctl
