#include <pelorn/platform/ui/DialogSample.h>

#include <map>
#include <mutex>

#include <pelorn/platform/ui/Wnd.h>

namespace pelorn::ui {
namespace {
struct Samples {
  std::mutex lock;
  std::map<UINT, DialogSampleMaker> makers;
};
Samples& AllSamples() {
  static Samples samples;
  return samples;
}
}  // namespace

void RegisterDialogSample(UINT id, DialogSampleMaker make) {
  Samples& samples = AllSamples();
  std::lock_guard guard(samples.lock);
  samples.makers[id] = std::move(make);
}

std::unique_ptr<CWnd> MakeDialogSample(UINT id) {
  DialogSampleMaker make;
  {
    Samples& samples = AllSamples();
    std::lock_guard guard(samples.lock);
    auto it = samples.makers.find(id);
    if (it == samples.makers.end() || !it->second) return nullptr;
    make = it->second;
  }
  return make();
}

DialogSample::DialogSample(UINT id, DialogSampleMaker make) { RegisterDialogSample(id, std::move(make)); }
}  // namespace pelorn::ui
