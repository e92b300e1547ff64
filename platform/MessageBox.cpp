#include <pelorn/platform/MessageBox.h>

#include <cstdio>
#include <mutex>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/Text.h>

namespace {

// Without a user interface nobody can answer: the text goes to the log and stderr and the
// answer is IDOK. For a question (Yes/No) that matches none of its buttons, so a caller that
// asks for confirmation takes the path of "not confirmed".
int DefaultMessageBox(const std::u16string& text, unsigned type, void*) {
  pelorn::WriteAppLogLine(1, u"Message: " + text);
  std::fprintf(stderr, "%s\n", pelorn::ToUtf8(text).c_str());
  (void)type;
  return IDOK;
}

std::mutex& HandlerMutex() {
  static std::mutex m;
  return m;
}

pelorn::MessageBoxHandler& Handler() {
  static pelorn::MessageBoxHandler handler;
  return handler;
}

}  // namespace

int AfxMessageBox(const std::u16string& text, unsigned type, void* owner) {
  pelorn::MessageBoxHandler handler;
  {
    std::lock_guard<std::mutex> lock(HandlerMutex());
    handler = Handler();
  }
  return handler ? handler(text, type, owner) : DefaultMessageBox(text, type, owner);
}

namespace pelorn {
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  std::lock_guard<std::mutex> lock(HandlerMutex());
  MessageBoxHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}
}  // namespace pelorn
