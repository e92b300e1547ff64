#pragma once
// A question of the data classes that a dialog of this library answers, put in place by the
// host's InstallPromptRouting and taken back by RemovePromptRouting (Prompts.h). A folder
// declares one beside its dialog, as a static object: declaring it installs nothing.
#include <functional>

namespace pelorn::ui::detail {
class PromptRoute {
 public:
  PromptRoute(std::function<void()> install, std::function<void()> remove);
  ~PromptRoute();
  PromptRoute(const PromptRoute&) = delete;
  PromptRoute& operator=(const PromptRoute&) = delete;

  void Install() const { m_install(); }
  void Remove() const { m_remove(); }

 private:
  std::function<void()> m_install;
  std::function<void()> m_remove;
};
}  // namespace pelorn::ui::detail
