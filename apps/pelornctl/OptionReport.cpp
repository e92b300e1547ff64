/*
 * Loads the shared option record and pairs its policy values with their sources. PolicyLines
 * doesn't load anything into the record, so callers pass one that LoadedRecord has filled.
 */
#include "OptionReport.h"

#include <pelorn/platform/AppLog.h>
#include <pelorn/settings/PolicyValues.h>

#include "Command.h"
#include "OptionText.h"

namespace pelornctl {

CGlobalOption& LoadedRecord() {
  CGlobalOption& record = CGlobalOption::GetInstance();
  // The sink that discards messages must be installed before Load, and is replaced straight after
  // it so that later messages aren't swallowed.
  pelorn::SetAppLogSink([](int, const std::u16string&) {});
  record.Load(pelorn::kOptionGroupAll);
  pelorn::SetAppLogSink({});
  return record;
}

std::vector<PolicyLine> PolicyLines(const CGlobalOption& record) {
  pelorn::PolicySettings policy;  // read again only for the sources; values are the record's
  pelorn::ApplyPolicyKeys(policy);
  // The enum value is the index into the source array, so the two must keep the same order.
  auto source = [&](pelorn::PolicyValue v) {
    return Narrow(pelorn::PolicySourceName(policy.source[static_cast<int>(v)]));
  };
  using V = pelorn::PolicyValue;
  return {
      {"SaveConnPassword", std::to_string(record.SaveConnPassword), source(V::SaveConnPassword)},
      {"SaveProxyPassword", std::to_string(record.SaveProxyPassword), source(V::SaveProxyPassword)},
      {"SaveLastPosition", std::to_string(record.SaveLastPosition), source(V::SaveLastPosition)},
      {"kbishowaspw", QuoteText(record.kbishowaspw), source(V::kbishowaspw)},
      {"ForceSaveLogFile", std::to_string(record.ForceSaveLogFile), source(V::ForceSaveLogFile)},
      {"ForceSaveLogPath", QuoteText(record.ForceSaveLogPath), source(V::ForceSaveLogPath)},
  };
}

}  // namespace pelornctl
