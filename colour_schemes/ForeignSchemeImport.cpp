#include <pelorn/colour_schemes/ForeignSchemeImport.h>

namespace pelorn {

int ImportForeignSchemeFile(CTermColorList& list, const std::u16string& path, SchemeFormat format,
                            std::u16string& name, SchemeImportPrompt& prompt, std::string& error) {
  const ForeignSchemes read = ReadForeignSchemeFile(path, format);
  if (!read.error.empty()) {
    error = read.error;
    return -1;
  }
  error.clear();
  return list.ImportSchemes(read.schemes, name, prompt);
}

int IsOwnSchemeFilePath(const std::u16string& path) {
  // The list tells its own files by the last three characters, compared exactly.
  const std::u16string_view tail =
      std::u16string_view(path).substr(path.size() < 3 ? 0 : path.size() - 3);
  return tail == u"scs" || tail == u"pcs" ? 1 : 0;
}

}  // namespace pelorn
