#pragma once
// The scripted prompt service: while alive it answers every message box and file, folder
// and colour dialog from a script, in order, and records what was asked. A prompt the
// script did not expect fails the test (and is answered with Cancel, or OK where that is
// the only button); answers left unused when it goes fail the test too.
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <pelorn/platform/ui/Prompts.h>

namespace pelorn::test {
struct AskedPrompt {
  enum Kind { Message, OpenFile, SaveFile, Folder, Colour, Text, Choice } kind = Message;
  std::u16string text;  // message text, the dialog's title, or a text prompt's label
  UINT type = 0;        // MB_* of a message box
  ui::FileDialogRequest file;
  ui::FolderRequest folder;
  ui::TextRequest textRequest;
  ui::ChoiceRequest choice;
  QPointer<QWidget> ownerWindow;  // the window the prompt belongs to
  bool ownerEnabled = true;       // whether that window was enabled while it was asked
};

class ScriptedPrompts : public ui::IPromptService {
 public:
  ScriptedPrompts();
  ~ScriptedPrompts() override;

  // Answers the next message box (IDOK, IDYES, ...); `check` sees the prompt first.
  void AnswerMessage(int answer, std::function<void(const AskedPrompt&)> check = {});
  // Answers the next open or save dialog with these paths (empty: cancelled).
  void AnswerFiles(std::vector<std::u16string> paths);
  void AnswerFolder(std::u16string folder);  // empty: cancelled
  void AnswerColour(COLORREF colour, bool ok = true);
  // Answers the next text prompt with `text`, or cancels it (`ok` false); `check` sees it first.
  void AnswerText(std::u16string text, bool ok = true, std::function<void(const AskedPrompt&)> check = {});
  // Answers the next question of buttons with the button of that index, the check box
  // `checked`; `check` sees it first.
  void AnswerChoice(int button, bool checked = false, std::function<void(const AskedPrompt&)> check = {});

  const std::vector<AskedPrompt>& Asked() const { return m_asked; }
  // The texts of the message boxes asked, in order.
  std::vector<std::u16string> Messages() const;

  int MessageBox(HWND owner, const std::u16string& text, const std::u16string& caption,
                 UINT type) override;
  ui::FileDialogResult ChooseFiles(const ui::FileDialogRequest& request) override;
  bool BrowseFolder(const ui::FolderRequest& request, std::u16string& folder) override;
  bool ChooseColor(const ui::ColorRequest& request, COLORREF& colour) override;
  bool AskText(const ui::TextRequest& request, std::u16string& text) override;
  ui::ChoiceResult AskChoice(const ui::ChoiceRequest& request) override;

 private:
  struct Answer {
    AskedPrompt::Kind kind;
    int message = 0;
    std::vector<std::u16string> paths;
    COLORREF colour = 0;
    bool ok = true;
    std::function<void(const AskedPrompt&)> check;
  };
  // The next answer if it is of `kind`; records the prompt either way.
  bool Take(AskedPrompt prompt, Answer& answer);

  ui::IPromptService* m_previous;
  std::deque<Answer> m_answers;
  std::vector<AskedPrompt> m_asked;
};
}  // namespace pelorn::test
