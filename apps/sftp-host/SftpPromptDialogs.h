#pragma once
// The questions of an SFTP connection asked through the library's prompt service: the host
// key question as a Yes/No message box with the key's fingerprint, passphrases and passwords
// in a text prompt that hides what is typed. Tests answer them with the scripted prompts.
#include <pelorn/platform/ui/WinTypes.h>

#include "SftpConnection.h"

namespace pelorn::host {

// The prompts, owned by `owner` (null: the active window).
SftpPrompts SftpPromptDialogs(HWND owner);

// The text of the host key question.
std::u16string HostKeyQuestionText(const HostKeyQuestion& question);

}  // namespace pelorn::host
