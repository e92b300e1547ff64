#include "KeepBothName.h"

namespace pelorn::host {

std::string KeepBothName(const std::string& name, const std::function<bool(const std::string&)>& taken) {
  const std::string::size_type dot = name.rfind('.');
  const std::string::size_type split = dot == std::string::npos || dot == 0 ? name.size() : dot;
  const std::string stem = name.substr(0, split), extension = name.substr(split);
  for (unsigned long long n = 1;; ++n) {
    std::string candidate = stem + " (" + std::to_string(n) + ")" + extension;
    if (!taken(candidate)) return candidate;
  }
}

}  // namespace pelorn::host
