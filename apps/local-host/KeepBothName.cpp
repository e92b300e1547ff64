#include "KeepBothName.h"

namespace pelorn::host {

std::string KeepBothName(const std::string& name, const std::function<bool(const std::string&)>& taken) {
  const std::string::size_type dot = name.rfind('.');
  const std::string::size_type split = dot == std::string::npos || dot == 0 ? name.size() : dot;
  std::string stem = name.substr(0, split);
  const std::string extension = name.substr(split);
  // A copy kept before ("notes (1)") is numbered anew, not given a second number.
  if (const std::string::size_type open = stem.rfind(" ("); open != std::string::npos && open > 0 &&
      stem.ends_with(')') && stem.size() > open + 3 &&
      stem.find_first_not_of("0123456789", open + 2) == stem.size() - 1)
    stem.erase(open);
  for (unsigned long long n = 1;; ++n) {
    std::string candidate = stem + " (" + std::to_string(n) + ")" + extension;
    if (candidate != name && !taken(candidate)) return candidate;  // never the name itself
  }
}

}  // namespace pelorn::host
