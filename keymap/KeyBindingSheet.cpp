/*
 * Turns a loaded accelerator table and the manager's kept-out keys into sorted rows, and the rows
 * into one HTML page. The builder gets the texts from the manager, which finds them by command
 * number in the lists its last load filled, so the table has to come from that same load. The page
 * formatter works from the rows alone and needs neither manager nor table.
 */
#include <pelorn/keymap/KeyBindingSheet.h>

#include <algorithm>
#include <map>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/KeyMapManager.h>
#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {

// Has to cover the function numbers 0..4: the page has one section per number below this, and a
// row with a higher one would appear in none.
constexpr int kFunctionCount = 5;

// An entry whose key has no text gives a row with an empty key, which BuildKeyBindingSheet then
// drops.
KeyBindingRow RowOf(CKeyMapManager& manager, const ACCEL& entry, bool keptOut) {
  CKeymapItem item;
  KeyBindingRow row;
  if (!manager.GetEnumStrings(&item, entry)) return row;
  row.key = item.m_strKey;
  // A negative function number would match no section of the page, so it is raised to 0 and the
  // row is listed with the menu commands.
  row.function = std::max(0, GetFunctionType(item.m_strFunction));
  row.action = item.m_strAction;
  row.parameter = item.m_strParameter;
  row.keptOut = keptOut;
  return row;
}

// Works byte by byte on UTF-8, which is sound because the bytes of a multi-byte character never
// equal an ASCII one. The single pass keeps the "&" of an inserted entity from being escaped
// again: "a<b" gives "a&lt;b".
std::string Html(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::vector<KeyBindingRow> BuildKeyBindingSheet(CKeyMapManager& manager, HACCEL table) {
  std::vector<KeyBindingRow> rows;
  for (const ACCEL& entry : AcceleratorEntries(table)) rows.push_back(RowOf(manager, entry, false));
  for (const ACCEL& entry : manager.m_keptOutKeys) rows.push_back(RowOf(manager, entry, true));
  // Done before the count below, or rows without a key text would count as uses of one shared key.
  std::erase_if(rows, [](const KeyBindingRow& row) { return row.key.empty(); });
  std::map<std::u16string, int> uses;
  for (const KeyBindingRow& row : rows) ++uses[row.key];
  // Needs a second pass, since a key's count is final only after all rows are seen. Entries
  // written "Shift+Ctrl+F2" and "Ctrl+Shift+F2" share one canonical text, so both rows are
  // flagged.
  for (KeyBindingRow& row : rows) row.boundTwice = uses[row.key] > 1;
  // The sort has to be stable to keep table order within a function, with the kept-out keys after
  // the table's own.
  std::stable_sort(rows.begin(), rows.end(), [](const KeyBindingRow& a, const KeyBindingRow& b) {
    return a.function < b.function;
  });
  return rows;
}

std::string FormatKeyBindingSheetHtml(const std::vector<KeyBindingRow>& rows) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Key bindings</title>\n<style>\n"
      "body{font-family:sans-serif;margin:1.5em}table{border-collapse:collapse;margin-bottom:1.5em}"
      "th,td{text-align:left;padding:.2em .8em;border-bottom:1px solid #ddd}"
      "td.key{font-family:monospace;white-space:pre}.mark{color:#a40000}\n"
      "</style>\n</head>\n<body>\n<h1>Key bindings</h1>\n"
      "<p><input type=\"search\" id=\"filter\" placeholder=\"Search keys and commands\" "
      "autofocus></p>\n";
  for (int function = 0; function < kFunctionCount; ++function) {
    std::string body;
    for (const KeyBindingRow& row : rows) {
      if (row.function != function) continue;
      std::string marks;
      if (row.keptOut) marks += kKeptOutNote;
      // The separator is added only after a first note, so a row with both marks reads as the two
      // notes joined by "; ".
      if (row.boundTwice) marks += std::string(marks.empty() ? "" : "; ") + kBoundTwiceNote;
      body += "<tr><td class=\"key\">" + Html(ToUtf8(row.key)) + "</td><td>" +
              Html(ToUtf8(row.action)) + "</td><td>" + Html(ToUtf8(row.parameter)) +
              "</td><td class=\"mark\">" + Html(marks) + "</td></tr>\n";
    }
    // A function without bindings gets no heading and no empty table.
    if (body.empty()) continue;
    page += "<h2>" + Html(ToUtf8(ActionKindName(function))) + "</h2>\n<table>\n"
            "<tr><th>Key</th><th>Action</th><th>Parameters</th><th>Note</th></tr>\n" + body +
            "</table>\n";
  }
  // Rows with a header cell are skipped, so column titles stay visible while filtering. The match
  // covers the whole row's text, notes included, and an empty search is found at position 0 in
  // every row, which shows them all again.
  page +=
      "<script>\n"
      "document.getElementById('filter').addEventListener('input', function () {\n"
      "  var words = this.value.toLowerCase();\n"
      "  document.querySelectorAll('tr').forEach(function (row) {\n"
      "    if (row.querySelector('th')) return;\n"
      "    row.style.display = row.textContent.toLowerCase().indexOf(words) < 0 ? 'none' : '';\n"
      "  });\n"
      "});\n"
      "</script>\n</body>\n</html>\n";
  return page;
}

}  // namespace pelorn
