#pragma once
// Dialogs and pages with sample content, by template number, for pictures of them (the
// screenshot program) and the tests. A folder registers a sample beside its template with one
// line, in a file it lists as SAMPLES (built into pelorn-samples, never into the shipped
// libraries):
//   static const pelorn::ui::DialogSample s{1632, [] { return std::make_unique<...>(); }};
// A sample owns everything it shows and never reads or writes the user's own files.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/platform/ui/WinTypes.h>

class CWnd;

namespace pelorn::ui {
// Makes a window object (a CDialog for a dialog template, a CPropertyPage for a page
// template) that fills its controls with sample content when it opens; the caller owns it.
using DialogSampleMaker = std::function<std::unique_ptr<CWnd>()>;

// Registers (or replaces) the sample of template `id`. A template that shows different
// content in different modes has more than one: the first one unnamed, the others named
// by `variant`.
void RegisterDialogSample(UINT id, DialogSampleMaker make, const std::string& variant = {});
// A new sample of template `id` (the named variant of it); null when none is registered.
std::unique_ptr<CWnd> MakeDialogSample(UINT id, const std::string& variant = {});
// The names of the variants of template `id` ("" for the unnamed one), sorted.
std::vector<std::string> DialogSampleVariants(UINT id);

// Registration at program load, by a static object beside the template's sample.
struct DialogSample {
  DialogSample(UINT id, DialogSampleMaker make);
  DialogSample(UINT id, const char* variant, DialogSampleMaker make);
};
}  // namespace pelorn::ui
