/*
 * A process-wide map, guarded by one mutex, holds a maker function per template number and variant
 * name. DialogSample objects fill it as they are constructed, and MakeDialogSample looks a maker
 * up and runs it.
 */
#include <pelorn/platform/ui/DialogSample.h>

#include <map>
#include <mutex>

#include <pelorn/platform/ui/Wnd.h>

namespace pelorn::ui {
namespace {
struct Samples {
  std::mutex lock;
  std::map<std::pair<UINT, std::string>, DialogSampleMaker> makers;
};
Samples& AllSamples() {
  static Samples samples;
  return samples;
}
}  // namespace

void RegisterDialogSample(UINT id, DialogSampleMaker make, const std::string& variant) {
  Samples& samples = AllSamples();
  std::lock_guard guard(samples.lock);
  samples.makers[{id, variant}] = std::move(make);
}

std::unique_ptr<CWnd> MakeDialogSample(UINT id, const std::string& variant) {
  DialogSampleMaker make;
  {
    Samples& samples = AllSamples();
    std::lock_guard guard(samples.lock);
    auto it = samples.makers.find({id, variant});
    if (it == samples.makers.end() || !it->second) return nullptr;
    // The maker is copied so that it runs after the lock is released; one that asked for another
    // sample while it was held would deadlock.
    make = it->second;
  }
  return make();
}

std::vector<std::string> DialogSampleVariants(UINT id) {
  Samples& samples = AllSamples();
  std::lock_guard guard(samples.lock);
  std::vector<std::string> names;
  // The empty name sorts before every other, so this lands on the first entry of `id`, unnamed or
  // not.
  for (auto it = samples.makers.lower_bound({id, std::string()});
       it != samples.makers.end() && it->first.first == id; ++it)
    names.push_back(it->first.second);
  return names;
}

DialogSample::DialogSample(UINT id, DialogSampleMaker make) { RegisterDialogSample(id, std::move(make)); }

DialogSample::DialogSample(UINT id, const char* variant, DialogSampleMaker make) {
  RegisterDialogSample(id, std::move(make), variant ? variant : "");
}
}  // namespace pelorn::ui
