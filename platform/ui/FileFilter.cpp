/*
 * Converts between the "|" separated filter text and the name filters of Qt, and cleans default
 * extensions. The functions keep no state.
 */
#include <pelorn/platform/ui/FileFilter.h>

#include <pelorn/platform/Text.h>

namespace pelorn::ui {

std::vector<FileFilter> ParseFileFilter(const std::u16string& text) {
  std::vector<FileFilter> filters;
  std::vector<std::u16string> fields = pelorn::Split(text, u'|');
  // Fields are taken two at a time, name then patterns; a last field without a partner is ignored.
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    FileFilter filter;
    filter.name = pelorn::Trim(fields[i]);
    for (const std::u16string& p : pelorn::Split(fields[i + 1], u';')) {
      std::u16string pattern = pelorn::Trim(p);
      if (!pattern.empty()) filter.patterns.push_back(pattern);
    }
    // Both parts must be blank to stop here. A name with no patterns is merely skipped by the next
    // line, and the pairs after it are still read.
    if (filter.name.empty() && filter.patterns.empty()) break;  // the closing "||"
    if (!filter.patterns.empty()) filters.push_back(std::move(filter));
  }
  return filters;
}

std::u16string FormatNameFilter(const FileFilter& filter) {
  std::u16string name = filter.name;
  // "Text Files (*.txt)" already shows its patterns; Qt reads them from the parentheses.
  const size_t open = name.rfind(u'(');
  // Only a parenthesis that closes the name is cut, so "Logs (old) files" stays whole.
  if (open != std::u16string::npos && !name.empty() && name.back() == u')')
    name = pelorn::TrimRight(name.substr(0, open));
  std::u16string patterns;
  for (const std::u16string& p : filter.patterns) {
    if (!patterns.empty()) patterns += u' ';
    // In Qt "*.*" would match only names with a dot, so it becomes "*" to cover the rest.
    patterns += p == u"*.*" ? u"*" : p;
  }
  return name + u" (" + patterns + u")";
}

std::u16string CleanDefaultExtension(const std::u16string& ext) {
  size_t start = 0;
  while (start < ext.size() && ext[start] == u'.') ++start;
  std::u16string clean = ext.substr(start);
  for (char16_t c : clean) {
    // Any of these characters rejects the whole extension: "..txt" gives "txt", but "t*t" gives an
    // empty string.
    if (c == u'/' || c == u'\\' || c == u'*' || c == u'?' || c == 0) return {};
  }
  return clean;
}

}  // namespace pelorn::ui
