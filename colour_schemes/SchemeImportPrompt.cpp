/*
 * Holds the prompt that imports ask about taken names, and finds free names for them. One
 * process-wide pointer names the installed prompt; while it is null, a fixed answer that skips is
 * used.
 */
#include <pelorn/colour_schemes/SchemeImportPrompt.h>

#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {

SchemeImportPrompt* g_prompt = nullptr;

FixedSchemeImportAnswer& DefaultPrompt() {
  static FixedSchemeImportAnswer skip(kImportSkip);
  return skip;
}

}  // namespace

SchemeImportPrompt::~SchemeImportPrompt() = default;

int FixedSchemeImportAnswer::Ask(const CTermColorList& list, std::u16string& name, int& action) {
  action = m_nAction;
  if (action == kImportUnderNewName) name = SuggestImportName(list, name);
  return 1;
}

SchemeImportPrompt* SetSchemeImportPrompt(SchemeImportPrompt* prompt) {
  SchemeImportPrompt* previous = g_prompt;
  g_prompt = prompt;
  return previous;
}

SchemeImportPrompt& GetSchemeImportPrompt() { return g_prompt ? *g_prompt : DefaultPrompt(); }

std::u16string SuggestImportName(const CTermColorList& list, const std::u16string& taken) {
  std::u16string name = csFmt(u"%s (2)", taken);
  // With "A (2)" in the list, n = 3 tries "A (3)". Only the list is searched, not the disk.
  for (int n = 3; list.Find(name) >= 0; ++n) name = csFmt(u"%s (%d)", taken, n);
  return name;
}

}  // namespace pelorn
