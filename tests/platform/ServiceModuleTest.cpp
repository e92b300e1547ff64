// The service modules: found beside the library, loaded on first use, and a feature whose
// module is missing or of another version fails with a message that names the module.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileTypes.h>
#include <pelorn/platform/FontEnumeration.h>
#include <pelorn/platform/ServiceModule.h>
#include <pelorn/platform/ServiceModuleTestHooks.h>

#include "support/TestEnvironment.h"

using pelorn::ServiceModule;

namespace {

struct ModuleCase {
  ServiceModule service;
  const char* file;  // as the build tree lays it out
};

constexpr ModuleCase kModules[] = {
    {ServiceModule::kGlib, "pelorn-glib.so"},
    {ServiceModule::kFontconfig, "pelorn-fontconfig.so"},
    {ServiceModule::kPcre2, "pelorn-pcre2.so"},
    {ServiceModule::kSodium, "pelorn-sodium.so"},
    {ServiceModule::kIcuI18n, "pelorn-icu-i18n.so"},
};

// An empty folder of the test's own, where no module lies.
std::string EmptyFolder() {
  const std::string folder = pelorn::test::TestRoot() + "/no-modules";
  std::filesystem::create_directories(folder);
  return folder;
}

// Every test leaves the modules' folder as it found it: beside the library.
class ServiceModules : public ::testing::Test {
 protected:
  void TearDown() override { pelorn::SetServiceModuleFolderForTesting(""); }
};

}  // namespace

TEST_F(ServiceModules, EachLiesInTheFolderBesideTheLibraryAndLoads) {
  for (const auto& module : kModules) {
    SCOPED_TRACE(module.file);
    const std::string expected = std::string(PELORN_BINARY_DIR) + "/pelorn/" + module.file;
    EXPECT_EQ(std::filesystem::weakly_canonical(pelorn::ServiceModulePath(module.service)),
              std::filesystem::weakly_canonical(expected));
    std::string why = "not cleared";
    EXPECT_TRUE(pelorn::LoadServiceModule(module.service, &why)) << why;
    EXPECT_EQ(why, "");
  }
}

TEST_F(ServiceModules, AMissingModuleIsReportedWithItsPathAndNothingCrashes) {
  pelorn::SetServiceModuleFolderForTesting(EmptyFolder());
  for (const auto& module : kModules) {
    SCOPED_TRACE(module.file);
    std::string why;
    EXPECT_FALSE(pelorn::LoadServiceModule(module.service, &why));
    EXPECT_NE(why.find(EmptyFolder() + "/" + module.file), std::string::npos) << why;
    // Asked again, it is tried again and fails the same way.
    EXPECT_FALSE(pelorn::LoadServiceModule(module.service));
  }
}

TEST_F(ServiceModules, AFeatureWhoseModuleIsMissingThrowsAMessageNamingTheModule) {
  pelorn::SetServiceModuleFolderForTesting(EmptyFolder());
  pelorn::FileTypeCache types;
  try {
    types.ForFileName(u"notes.txt");
    FAIL() << "the file type was found without GLib";
  } catch (const pelorn::ServiceUnavailable& e) {
    EXPECT_NE(std::string(e.what()).find("pelorn-glib.so"), std::string::npos) << e.what();
  }
  EXPECT_THROW(pelorn::GetScreenContext(), pelorn::ServiceUnavailable);
  // Once the module can be found, the same feature works in the same process.
  pelorn::SetServiceModuleFolderForTesting("");
  EXPECT_FALSE(types.ForFileName(u"notes.txt").description.empty());
}

TEST_F(ServiceModules, AModuleOfAnotherVersionIsRefused) {
  pelorn::SetServiceModuleFolderForTesting(PELORN_STALE_MODULE_DIR);
  std::string why;
  EXPECT_FALSE(pelorn::LoadServiceModule(ServiceModule::kPcre2, &why));
  EXPECT_NE(why.find("version"), std::string::npos) << why;
  EXPECT_NE(why.find("pelorn-pcre2.so"), std::string::npos) << why;
}

// A module another user could have put there is never loaded: its folder or file writable by
// every user (a copy beside a library in /tmp), a link in its place, or another owner. The
// same copy loads once it is sound again.
TEST_F(ServiceModules, AModuleAnotherUserCouldHavePlacedIsRefused) {
  namespace fs = std::filesystem;
  const fs::path folder = pelorn::test::TestRoot() + "/copied-modules";
  const fs::path module = folder / "pelorn-sodium.so";
  const fs::path built = fs::path(PELORN_BINARY_DIR) / "pelorn" / "pelorn-sodium.so";
  fs::create_directories(folder);
  fs::copy_file(built, module, fs::copy_options::overwrite_existing);
  fs::permissions(folder, fs::perms(0755));
  fs::permissions(module, fs::perms(0755));
  pelorn::SetServiceModuleFolderForTesting(folder.string());

  struct Hazard {
    const char* name;
    std::function<void()> plant;
    std::function<void()> remove;
    std::string expected;  // in the reason
  };
  const std::vector<Hazard> hazards = {
      {"folder writable by all", [&] { fs::permissions(folder, fs::perms(0777)); },
       [&] { fs::permissions(folder, fs::perms(0755)); }, folder.string() + " is writable by every user"},
      {"sticky folder writable by all", [&] { fs::permissions(folder, fs::perms(01777)); },
       [&] { fs::permissions(folder, fs::perms(0755)); }, folder.string() + " is writable by every user"},
      {"module writable by all", [&] { fs::permissions(module, fs::perms(0757)); },
       [&] { fs::permissions(module, fs::perms(0755)); }, module.string() + " is writable by every user"},
      {"a link in the module's place",
       [&] {
         fs::rename(module, folder / "elsewhere.so");
         fs::create_symlink(folder / "elsewhere.so", module);
       },
       [&] {
         fs::remove(module);
         fs::rename(folder / "elsewhere.so", module);
       },
       module.string() + " is not a plain file"},
  };
  for (const Hazard& hazard : hazards) {
    SCOPED_TRACE(hazard.name);
    hazard.plant();
    std::string why;
    EXPECT_FALSE(pelorn::LoadServiceModule(ServiceModule::kSodium, &why));
    EXPECT_NE(why.find(hazard.expected), std::string::npos) << why;
    hazard.remove();
  }
  if (geteuid() == 0) {  // only the system can give a file to another user
    ASSERT_EQ(chown(module.c_str(), 65534, 65534), 0);
    std::string why;
    EXPECT_FALSE(pelorn::LoadServiceModule(ServiceModule::kSodium, &why));
    EXPECT_NE(why.find(module.string() + " belongs to another user"), std::string::npos) << why;
    ASSERT_EQ(chown(module.c_str(), 0, 0), 0);
  }
  std::string why;
  EXPECT_TRUE(pelorn::LoadServiceModule(ServiceModule::kSodium, &why)) << why;
  pelorn::SetServiceModuleFolderForTesting("");
}
