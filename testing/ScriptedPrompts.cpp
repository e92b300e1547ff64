/*
 * Stands in for the interactive prompt service during a test. The Answer methods queue replies,
 * and each prompt method describes its request as an AskedPrompt, hands it to Take and turns the
 * reply into its own result. Take records the prompt and consumes the front of the queue, so
 * answers must be queued in the order the prompts will come. Construction installs the object and
 * destruction puts the previous service back.
 */
#include <pelorn/testing/ScriptedPrompts.h>

#include <gtest/gtest.h>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/Wnd.h>
#include <pelorn/platform/ui/detail/ModalOwner.h>

namespace pelorn::test {

// Keeps the service that was replaced, so nested instances must be destroyed in reverse order of
// creation.
ScriptedPrompts::ScriptedPrompts() : m_previous(ui::SetPromptService(this)) {}

ScriptedPrompts::~ScriptedPrompts() {
  ui::SetPromptService(m_previous);
  EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " scripted answer(s) never asked for";
}

void ScriptedPrompts::AnswerMessage(int answer, std::function<void(const AskedPrompt&)> check) {
  m_answers.push_back(Answer{AskedPrompt::Message, answer, {}, 0, true, std::move(check)});
}

// Queued as OpenFile even when a save dialog is expected, because Take treats the two kinds as
// equal.
void ScriptedPrompts::AnswerFiles(std::vector<std::u16string> paths) {
  m_answers.push_back(Answer{AskedPrompt::OpenFile, 0, std::move(paths), 0, true, {}});
}

void ScriptedPrompts::AnswerFolder(std::u16string folder) {
  m_answers.push_back(Answer{AskedPrompt::Folder, 0, {std::move(folder)}, 0, true, {}});
}

void ScriptedPrompts::AnswerColour(COLORREF colour, bool ok) {
  m_answers.push_back(Answer{AskedPrompt::Colour, 0, {}, colour, ok, {}});
}

// The text travels as the only element of `paths`, which is why AskText can read front() without
// an emptiness check.
void ScriptedPrompts::AnswerText(std::u16string text, bool ok, std::function<void(const AskedPrompt&)> check) {
  m_answers.push_back(Answer{AskedPrompt::Text, 0, {std::move(text)}, 0, ok, std::move(check)});
}

// The button index is carried in `message` and the check box state in `ok`, so here a false `ok`
// does not mean cancelled.
void ScriptedPrompts::AnswerChoice(int button, bool checked, std::function<void(const AskedPrompt&)> check) {
  m_answers.push_back(Answer{AskedPrompt::Choice, button, {}, 0, checked, std::move(check)});
}

std::vector<std::u16string> ScriptedPrompts::Messages() const {
  std::vector<std::u16string> texts;
  for (const AskedPrompt& p : m_asked) {
    if (p.kind == AskedPrompt::Message) texts.push_back(p.text);
  }
  return texts;
}

// The prompt is recorded before matching, so an unexpected one still shows up in Asked(). On a
// mismatch the front answer stays queued for a later prompt of its kind.
bool ScriptedPrompts::Take(AskedPrompt prompt, Answer& answer) {
  m_asked.push_back(prompt);
  const auto kindOf = [](AskedPrompt::Kind k) { return k == AskedPrompt::SaveFile ? AskedPrompt::OpenFile : k; };
  if (m_answers.empty() || kindOf(m_answers.front().kind) != kindOf(prompt.kind)) {
    ADD_FAILURE() << "unexpected prompt: " << ToUtf8(prompt.text);
    return false;
  }
  answer = std::move(m_answers.front());
  m_answers.pop_front();
  if (answer.check) answer.check(m_asked.back());
  return true;
}

namespace {
AskedPrompt Prompt(AskedPrompt::Kind kind, HWND owner, std::u16string text) {
  AskedPrompt p;
  p.kind = kind;
  p.text = std::move(text);
  p.ownerWindow = ui::detail::ModalOwnerWindow(owner);
  // Read now because the window's state may change after the prompt; without an owner window it
  // counts as enabled.
  p.ownerEnabled = p.ownerWindow ? p.ownerWindow->isEnabled() : true;
  return p;
}
}  // namespace

int ScriptedPrompts::MessageBox(HWND owner, const std::u16string& text, const std::u16string&, UINT type) {
  AskedPrompt p = Prompt(AskedPrompt::Message, owner, text);
  p.type = type;
  Answer answer;
  // The low four bits select the buttons: MB_YESNO with MB_ICONQUESTION, 0x24, masks to 4 and
  // gives IDCANCEL.
  if (!Take(p, answer)) return (type & 0x0Fu) == MB_OK ? IDOK : IDCANCEL;
  return answer.message;
}

ui::FileDialogResult ScriptedPrompts::ChooseFiles(const ui::FileDialogRequest& request) {
  AskedPrompt p = Prompt(request.save ? AskedPrompt::SaveFile : AskedPrompt::OpenFile, request.owner, request.title);
  p.file = request;
  Answer answer;
  ui::FileDialogResult result;
  if (!Take(p, answer)) return result;
  result.paths = answer.paths;
  result.ok = !result.paths.empty();
  result.filterIndex = result.ok ? 1 : 0;
  return result;
}

bool ScriptedPrompts::BrowseFolder(const ui::FolderRequest& request, std::u16string& folder) {
  AskedPrompt p = Prompt(AskedPrompt::Folder, request.owner, request.title);
  p.folder = request;
  Answer answer;
  // An empty folder name means cancelled, and `folder` is then left untouched.
  if (!Take(p, answer) || answer.paths.empty() || answer.paths.front().empty()) return false;
  folder = answer.paths.front();
  return true;
}

bool ScriptedPrompts::ChooseColor(const ui::ColorRequest& request, COLORREF& colour) {
  AskedPrompt p = Prompt(AskedPrompt::Colour, request.owner, u"");
  Answer answer;
  if (!Take(p, answer) || !answer.ok) return false;
  colour = answer.colour;
  return true;
}

bool ScriptedPrompts::AskText(const ui::TextRequest& request, std::u16string& text) {
  AskedPrompt p = Prompt(AskedPrompt::Text, request.owner, request.label);
  p.textRequest = request;
  Answer answer;
  if (!Take(p, answer) || !answer.ok) return false;
  text = answer.paths.front();
  return true;
}

ui::ChoiceResult ScriptedPrompts::AskChoice(const ui::ChoiceRequest& request) {
  AskedPrompt p = Prompt(AskedPrompt::Choice, request.owner, request.text);
  p.choice = request;
  Answer answer;
  if (!Take(p, answer)) return {request.cancelButton, false};
  return {answer.message, answer.ok};
}
}  // namespace pelorn::test
