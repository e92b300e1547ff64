// pelornctl schemes: import and export in other terminals' formats, and the contrast check.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/colour_schemes/ColorKeys.h>
#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/colour_schemes/ForeignSchemeImport.h>
#include <pelorn/colour_schemes/ForeignSchemes.h>
#include <pelorn/colour_schemes/SchemeContrast.h>
#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/FileStore.h>

#include "Command.h"
#include "SchemeCommands.h"

namespace pelornctl {
namespace {

// Names offered for import follow this order. Detect is left out, since import falls back on it
// when no format name is given.
constexpr pelorn::SchemeFormat kImportFormats[] = {
    pelorn::SchemeFormat::ITermColors, pelorn::SchemeFormat::JsonScheme,
    pelorn::SchemeFormat::Konsole, pelorn::SchemeFormat::XResources, pelorn::SchemeFormat::Base16};

// The schemes named, each once, in the order first named.
std::vector<CTermColors> NamedSchemes(const CTermColorList& list, const std::vector<std::string>& names) {
  std::vector<CTermColors> schemes;
  for (const std::string& name : names) {
    const int index = list.Find(Widen(name));
    // One unknown name ends the whole command here, so an export never writes just the names that
    // were found.
    if (index < 0) throw CommandFailure("no colour scheme named \"" + name + "\"");
    const CTermColors& scheme = list.GetColors(static_cast<unsigned>(index));
    // Compares the names of the schemes found, not the words typed, so two arguments that lead to
    // the same scheme still give one entry.
    const bool seen = std::any_of(schemes.begin(), schemes.end(),
                                  [&](const CTermColors& s) { return s.Name() == scheme.Name(); });
    if (!seen) schemes.push_back(scheme);
  }
  return schemes;
}

std::string Ratio(double ratio) {
  // Cut, not rounded, so that a ratio shown as 4.50 is never one flagged under 4.5.
  char text[16];
  // A ratio of 4.499 becomes 449.9, is cut to 449 and prints as 4.49, where %.2f alone would round
  // it up to 4.50. The width of 6 keeps the column aligned.
  std::snprintf(text, sizeof text, "%6.2f:1", static_cast<int>(ratio * 100) / 100.0);
  return text;
}

// A Good grade gives an empty string, so its row simply ends after the ratio.
const char* Verdict(pelorn::ContrastGrade grade) {
  switch (grade) {
    case pelorn::ContrastGrade::HardToRead: return "  hard to read (under 3:1)";
    case pelorn::ContrastGrade::Low: return "  low (under 4.5:1)";
    case pelorn::ContrastGrade::Good: break;
  }
  return "";
}

// Prints one scheme's table; true when its text or bold text is hard to read.
bool PrintContrast(const CTermColors& scheme) {
  std::cout << Shown(scheme.Name()) << ": background "
            << Narrow(pelorn::ColorToText(scheme.Background())) << "\n";
  bool textHardToRead = false;
  for (const pelorn::SlotContrast& row : pelorn::CheckSchemeContrast(scheme)) {
    char key[16];
    // Pads the key to 14 columns so that the colours line up. The buffer holds 15 characters and
    // the terminator, so a longer key is cut, not written past the end.
    std::snprintf(key, sizeof key, "%-14s", Narrow(pelorn::ColorSlotKey(row.slot)).c_str());
    std::cout << "  " << key << Narrow(pelorn::ColorToText(row.colour)) << " " << Ratio(row.ratio)
              << Verdict(row.grade) << "\n";
    // Palette colours get a verdict in the table too, but only the foreground and bold foreground
    // slots decide the result, and through it the exit status.
    const bool isText = row.slot == pelorn::kForegroundSlot || row.slot == pelorn::kForegroundBoldSlot;
    if (isText && row.grade == pelorn::ContrastGrade::HardToRead) textHardToRead = true;
  }
  return textHardToRead;
}

void Check(const std::vector<std::string>& names) {
  CTermColorList list(1);
  std::vector<CTermColors> schemes;
  if (names.empty()) {
    for (unsigned i = 0; i < list.GetCount(); ++i) schemes.push_back(list.GetColors(i));
  } else {
    schemes = NamedSchemes(list, names);
  }
  // Counts schemes, not rows: one whose text and bold text both fail adds 1.
  int hard = 0;
  for (const CTermColors& scheme : schemes) hard += PrintContrast(scheme) ? 1 : 0;
  if (hard > 0) {
    std::cout << hard << " scheme(s) with text or bold text under 3:1\n";
    // Sets the status instead of throwing, because the check itself succeeded: the tables stay the
    // output and no failure line goes to stderr.
    SetExitStatus(1);
  }
}

}  // namespace

std::vector<std::string> ForeignImportFormatNames() {
  std::vector<std::string> names;
  for (pelorn::SchemeFormat format : kImportFormats) names.push_back(pelorn::SchemeFormatName(format));
  return names;
}

// ExportForeignSchemes has a branch for XResources and sends everything else to FormatJsonSchemes,
// so a format added here needs a branch of its own there.
std::vector<std::string> ForeignExportFormatNames() {
  return {pelorn::SchemeFormatName(pelorn::SchemeFormat::JsonScheme),
          pelorn::SchemeFormatName(pelorn::SchemeFormat::XResources)};
}

void ImportForeignSchemes(const std::string& file, const std::string& format, int conflictAction) {
  pelorn::SchemeFormat chosen = pelorn::SchemeFormat::Detect;
  // An empty format skips the lookup and leaves Detect in place; a name that is given must be
  // known.
  if (!format.empty() && !pelorn::SchemeFormatFromName(format, chosen))
    throw CommandFailure("unknown scheme format \"" + format + "\"");
  CTermColorList list(1);
  pelorn::FixedSchemeImportAnswer answer(conflictAction);
  std::u16string last;
  std::string error;
  const int imported = pelorn::ImportForeignSchemeFile(list, Widen(file), chosen, last, answer, error);
  // Only a negative count is a failure. Zero is reported as "imported 0 scheme(s)", without a last
  // name.
  if (imported < 0) throw CommandFailure("cannot import \"" + file + "\": " + error);
  std::cout << "imported " << imported << " scheme(s)";
  if (imported > 0) std::cout << ", the last \"" << Shown(last) << "\"";
  std::cout << "\n";
}

void RequireReplaceableExport(const std::string& file, bool force,
                              const std::function<bool(const std::string& bytes)>& isOurs,
                              const std::string& what) {
  // With force the file is not even read, so an unreadable one does not stop the export either.
  if (force) return;
  std::string bytes, why;
  switch (pelorn::ReadSettingsFileBytes(file, bytes, &why)) {
    case pelorn::FileReadResult::Missing: return;
    case pelorn::FileReadResult::Failed:
      throw CommandFailure("\"" + file + "\" cannot be read (" + why + "); nothing written (--force replaces it)");
    case pelorn::FileReadResult::Ok: break;
  }
  // Read-only for the user, or marked read-only for everyone (root may write any file).
  struct stat st {};
  // access() grants root nearly everything, so the mode bits are tested as well: 0444 has no write
  // bit and is refused even for root, while 0644 passes for its owner. If stat fails, access()
  // alone decides.
  if (access(file.c_str(), W_OK) != 0 ||
      (stat(file.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0))
    throw CommandFailure("\"" + file + "\" is read-only; nothing written (--force replaces it)");
  // Comes last because it needs the bytes read above; an existing file, even an empty one, must be
  // accepted by the caller's test.
  if (!isOurs(bytes))
    throw CommandFailure("\"" + file + "\" is not " + what + " this program exported; nothing written "
                         "(--force replaces it)");
}

// Returns the failure rather than throwing it, so the throw stays visible at the call. Without a
// known reason the message ends after the file name.
CommandFailure ExportWriteFailure(const std::string& file) {
  const std::string refusal = pelorn::LinkWriteProblem(file);
  return CommandFailure("cannot write \"" + file + "\"" + (refusal.empty() ? "" : ": " + refusal));
}

void ExportForeignSchemes(const std::string& format, const std::string& file,
                          const std::vector<std::string>& names, bool force) {
  pelorn::SchemeFormat chosen = pelorn::SchemeFormat::JsonScheme;
  pelorn::SchemeFormatFromName(format, chosen);
  // Runs before the schemes are looked up, so a file that may not be replaced is reported ahead of
  // an unknown scheme name. The test is tied to the chosen format: an earlier JSON export does not
  // count as an X resources one.
  RequireReplaceableExport(
      file, force, [chosen](const std::string& bytes) { return pelorn::IsOwnForeignExport(bytes, chosen); },
      "a " + format + " scheme file");
  CTermColorList list(1);
  const std::vector<CTermColors> schemes = NamedSchemes(list, names);
  std::string text;
  if (chosen == pelorn::SchemeFormat::XResources) {
    // The count is taken after repeats are dropped, so naming one scheme twice still passes, while
    // two different schemes are refused. It also guarantees that front() below has an element.
    if (schemes.size() != 1)
      throw CommandFailure("X resources hold one scheme: name one scheme to export");
    text = pelorn::FormatXResources(schemes.front());
  } else {
    text = pelorn::FormatJsonSchemes(schemes);
  }
  // Another user may well read an exported scheme: it holds nothing secret.
  if (!pelorn::WriteFileAtomically(file, text, 0644)) throw ExportWriteFailure(file);
  std::cout << "exported " << schemes.size() << " scheme(s) to " << file << "\n";
}

void AddSchemeCheckCommand(CLI::App& schemes) {
  // CLI11 fills this vector while parsing, after this function has returned. The option holds only
  // a reference to it, so the callback's copy of the shared pointer is what keeps it alive.
  auto names = std::make_shared<std::vector<std::string>>();
  auto* check = schemes.add_subcommand(
      "check", "Contrast of the text, bold text and palette colours against the background "
               "(WCAG 2); exit 1 when a text colour is under 3:1");
  // Not marked required: with no NAME the vector stays empty, which Check takes as every scheme.
  check->add_option("NAME", *names, "schemes to check (default: every scheme)");
  check->callback([names] { Check(*names); });
}

}  // namespace pelornctl
