#include <pelorn/platform/MessageBox.h>

#include <cstdio>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/ReplaceableHandler.h>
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

pelorn::ReplaceableHandler<pelorn::MessageBoxHandler>& Handler() {
  static pelorn::ReplaceableHandler<pelorn::MessageBoxHandler> handler;
  return handler;
}

}  // namespace

int AfxMessageBox(const std::u16string& text, unsigned type, void* owner) {
  pelorn::MessageBoxHandler handler = Handler().Get();
  return handler ? handler(text, type, owner) : DefaultMessageBox(text, type, owner);
}

namespace pelorn {
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  return Handler().Replace(std::move(handler));
}
}  // namespace pelorn
