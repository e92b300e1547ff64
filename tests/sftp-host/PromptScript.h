/*
 * Supplies connection callbacks that log each question and answer it from preset values, so a test
 * can check afterwards what was asked.
 */
#pragma once
// The prompts of an SFTP connection, answered from a script and recorded.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "SftpConnection.h"

namespace pelorn::test {

struct PromptScript {
  bool trustKey = false;
  std::deque<std::optional<std::string>> secrets;  // nullopt: cancelled
  std::vector<host::HostKeyQuestion> keyQuestions;
  std::vector<std::string> secretQuestions;

  // The callbacks capture this object's address, so it must outlive them and not move.
  host::SftpPrompts Prompts() {
    host::SftpPrompts prompts;
    prompts.trustNewHostKey = [this](const host::HostKeyQuestion& question) {
      keyQuestions.push_back(question);
      return trustKey;
    };
    prompts.askSecret = [this](const std::string& question, host::SecretText& answer) {
      secretQuestions.push_back(question);
      // An exhausted script refuses just as nullopt does, but only nullopt has an entry to pop.
      if (secrets.empty() || !secrets.front()) {
        if (!secrets.empty()) secrets.pop_front();
        return false;
      }
      const bool taken = answer.Assign(*secrets.front());
      // Popped even when Assign returns false, so a retry gets the next entry.
      secrets.pop_front();
      return taken;
    };
    return prompts;
  }
};

}  // namespace pelorn::test
