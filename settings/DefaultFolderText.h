#pragma once
// The default log and script folders as text, for readers that only show or compare them (a
// Load): the same buffers as AfxGetDefaultLogFolderPath and AfxGetDefaultScriptFolderPath,
// which make the folder on every call; these never create anything.
namespace pelorn {

const char16_t* DefaultLogFolderText();
const char16_t* DefaultScriptFolderText();

}  // namespace pelorn
