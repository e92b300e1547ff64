/*
 * A process-wide map from template number to caption and builder, filled as DialogTemplate objects
 * are constructed and created on first use, so static objects in other sources can register in any
 * order.
 */
#include <pelorn/platform/ui/DialogTemplate.h>

#include <map>

namespace pelorn::ui {
namespace {
std::map<UINT, DialogTemplateInfo>& Templates() {
  static std::map<UINT, DialogTemplateInfo> templates;
  return templates;
}
}  // namespace

void RegisterDialogTemplate(UINT id, std::u16string caption, DialogBuilder build) {
  Templates()[id] = DialogTemplateInfo{std::move(caption), std::move(build)};
}

const DialogTemplateInfo* FindDialogTemplate(UINT id) {
  auto it = Templates().find(id);
  // Map entries don't move when others are added, so the pointer survives later registrations of
  // other numbers.
  return it == Templates().end() ? nullptr : &it->second;
}

std::vector<UINT> RegisteredDialogTemplateIds() {
  std::vector<UINT> ids;
  ids.reserve(Templates().size());
  for (const auto& entry : Templates()) ids.push_back(entry.first);
  return ids;
}

DialogTemplate::DialogTemplate(UINT id, const char16_t* caption, DialogBuilder build) {
  RegisterDialogTemplate(id, caption ? caption : u"", std::move(build));
}
}  // namespace pelorn::ui
