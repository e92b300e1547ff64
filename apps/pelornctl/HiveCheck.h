#pragma once
// The report of registry hives that cannot be read in full, for the commands that read them.

namespace pelornctl {

// For each hive (machine, then user) that holds something unreadable: a warning (AddWarning)
// naming the file and the first line left out, part of the program's one stderr line. The values that could be read still
// apply. Sets exit status 1 when the machine hive (the administrator's policy) is affected.
void ReportUnreadableHives();

}  // namespace pelornctl
