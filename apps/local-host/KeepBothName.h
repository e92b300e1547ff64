#pragma once
// The name under which a copy is kept beside an entry of the same name, when the person
// chose to keep both: "notes (1).txt", "notes (2).txt", ... (the number before the last
// extension; a name that starts with its only dot, ".profile", has none). A name of that form
// already is numbered anew ("notes (1).txt" gives "notes (2).txt"), so it never grows. Pure.
#include <functional>
#include <string>

namespace pelorn::host {

// The first such name of `name` for which `taken` is false.
std::string KeepBothName(const std::string& name, const std::function<bool(const std::string&)>& taken);

}  // namespace pelorn::host
