/*
 * Puts a connection's questions to the user as dialogs and turns what the dialogs return into the
 * yes or no its callbacks expect. The callbacks keep only the window handle, so a non-null owner
 * must still exist when a question is asked.
 */
#include "SftpPromptDialogs.h"

#include <sodium.h>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/Prompts.h>

namespace pelorn::host {

std::u16string HostKeyQuestionText(const HostKeyQuestion& question) {
  // Port 22 goes unmentioned; 2222 reads as "host port 2222".
  const std::string host = question.port == 22 ? question.host : question.host + " port " + std::to_string(question.port);
  return FromUtf8(host + " is not among your known hosts (" + question.knownHostsFile + ").\n\nIts " +
                  question.keyType + " host key has the fingerprint\n" + question.fingerprint +
                  "\n\nCompare it with the fingerprint the server's administrator gave you. Trust this key "
                  "and connect? It is then added to your known hosts.");
}

SftpPrompts SftpPromptDialogs(HWND owner) {
  SftpPrompts prompts;
  prompts.trustNewHostKey = [owner](const HostKeyQuestion& question) {
    // No is the default: Enter never trusts a key.
    return ui::PromptMessageBox(owner, HostKeyQuestionText(question), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) ==
           IDYES;
  };
  prompts.askSecret = [owner](const std::string& question, SecretText& answer) {
    std::u16string typed;
    const bool answered = ui::PromptText({owner, u"", FromUtf8(question), true}, typed);
    std::string bytes = ToUtf8(typed);
    // A cancelled prompt leaves `answer` untouched, and an answer that Assign refuses also counts
    // as not given.
    const bool taken = answered && answer.Assign(bytes);
    // Both encodings are wiped, even after a cancel; unlike a plain memset, sodium_memzero is not
    // optimised away.
    sodium_memzero(bytes.data(), bytes.size());
    sodium_memzero(typed.data(), typed.size() * sizeof(char16_t));
    return taken;
  };
  return prompts;
}

}  // namespace pelorn::host
