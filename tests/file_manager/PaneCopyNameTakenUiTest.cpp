// Copies to a name that exists where they go, against the local host: the person is asked
// Replace, Skip or Keep both (with "the same for every other name"), and the folders hold
// what they chose, never a part file or a cut file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/platform/Text.h>

#include "LocalFileHost.h"
#include "support/TestEnvironment.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"

namespace {
namespace fs = std::filesystem;
using pelorn::test::ReadTextFile;
using pelorn::test::WriteTextFile;
using Files = std::map<std::string, std::string>;

constexpr int kReplace = 0, kSkip = 1, kKeepBoth = 2;

// Every entry of `folder` by name, with what it holds if it is a file.
Files Contents(const fs::path& folder) {
  Files files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) {
      files[entry.path().filename().string()] = "(not a file)";
      continue;
    }
    files[entry.path().filename().string()] = ReadTextFile(entry.path());
  }
  return files;
}

struct Answer {
  int button;
  bool forAll;
};

struct Case {
  const char* name;
  std::vector<Answer> answers;  // one per question asked
  Files expected;               // of the folder copied to
};

// Served: notes.txt, b.log (the old ones) and new.txt; local: notes.txt, b.log (new ones).
// Uploads and downloads send notes.txt and b.log, both taken on the other side.
class PaneCopyNameTaken : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_pane.Create(nullptr, 1));
    Fresh();
  }

  // The folders as they start, and a host of their own on the pane.
  void Fresh() {
    m_host.reset();
    const fs::path base = m_dir.path().toStdString();
    fs::remove_all(base / "served");
    fs::remove_all(base / "local");
    m_served = base / "served";
    m_local = base / "local";
    fs::create_directories(m_served);
    fs::create_directories(m_local);
    WriteTextFile(m_served / "notes.txt", "served notes");
    WriteTextFile(m_served / "b.log", "served log");
    WriteTextFile(m_served / "new.txt", "served new");
    WriteTextFile(m_local / "notes.txt", "local notes");
    WriteTextFile(m_local / "b.log", "local log");
    m_host = std::make_unique<pelorn::host::LocalFileHost>(m_pane, m_served.string(), pelorn::host::HostWorker::Mode::Inline);
    m_host->SetDownloadFolder(m_local.string());
    m_host->ListFolder();
  }

  void Script(pelorn::test::ScriptedPrompts& prompts, const std::vector<Answer>& answers, const std::u16string& where) {
    for (std::size_t i = 0; i < answers.size(); ++i)
      prompts.AnswerChoice(answers[i].button, answers[i].forAll, [i, where](const pelorn::test::AskedPrompt& asked) {
        EXPECT_EQ(asked.text, (i == 0 ? u"\"notes.txt\" exists in " : u"\"b.log\" exists in ") + where + u" already.");
        EXPECT_EQ(asked.choice.buttons, (std::vector<std::u16string>{u"&Replace", u"&Skip", u"&Keep both"}));
        EXPECT_EQ(asked.choice.cancelButton, kSkip);  // Esc and closing the box replace nothing
        EXPECT_FALSE(asked.choice.checkLabel.empty());
      });
  }

  QTemporaryDir m_dir;
  fs::path m_served, m_local;
  CFileManagerWrapper m_pane;
  std::unique_ptr<pelorn::host::LocalFileHost> m_host;
};

TEST_F(PaneCopyNameTaken, AnUploadDoesWhatThePersonChoseForEachTakenName) {
  const Case cases[] = {
      {"replace both", {{kReplace, false}, {kReplace, false}},
       {{"notes.txt", "local notes"}, {"b.log", "local log"}, {"new.txt", "served new"}}},
      {"skip both", {{kSkip, false}, {kSkip, false}},
       {{"notes.txt", "served notes"}, {"b.log", "served log"}, {"new.txt", "served new"}}},
      {"keep both", {{kKeepBoth, false}, {kKeepBoth, false}},
       {{"notes.txt", "served notes"}, {"b.log", "served log"}, {"new.txt", "served new"},
        {"notes (1).txt", "local notes"}, {"b (1).log", "local log"}}},
      {"replace, then skip", {{kReplace, false}, {kSkip, false}},
       {{"notes.txt", "local notes"}, {"b.log", "served log"}, {"new.txt", "served new"}}},
      {"replace for all: asked once", {{kReplace, true}},
       {{"notes.txt", "local notes"}, {"b.log", "local log"}, {"new.txt", "served new"}}},
      {"keep both for all: asked once", {{kKeepBoth, true}},
       {{"notes.txt", "served notes"}, {"b.log", "served log"}, {"new.txt", "served new"},
        {"notes (1).txt", "local notes"}, {"b (1).log", "local log"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    {
      pelorn::test::ScriptedPrompts prompts;
      Script(prompts, c.answers, u"/");
      ::SendCopyDataText(m_host->CoreFrame(), nullptr, pelorn::kRequestUpload,
                         pelorn::FromUtf8((m_local / "notes.txt").string() + "|" + (m_local / "b.log").string()));
      pelorn::test::ProcessEvents();
    }
    EXPECT_EQ(Contents(m_served), c.expected);
    EXPECT_TRUE(m_host->Failures().empty()) << m_host->Failures().front();
  }
}

TEST_F(PaneCopyNameTaken, ADownloadDoesWhatThePersonChoseForEachTakenName) {
  const Case cases[] = {
      {"replace both", {{kReplace, false}, {kReplace, false}}, {{"notes.txt", "served notes"}, {"b.log", "served log"}}},
      {"skip both", {{kSkip, false}, {kSkip, false}}, {{"notes.txt", "local notes"}, {"b.log", "local log"}}},
      {"keep both for all: asked once", {{kKeepBoth, true}},
       {{"notes.txt", "local notes"}, {"b.log", "local log"}, {"notes (1).txt", "served notes"},
        {"b (1).log", "served log"}}},
      {"skip, then keep both", {{kSkip, false}, {kKeepBoth, false}},
       {{"notes.txt", "local notes"}, {"b.log", "local log"}, {"b (1).log", "served log"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    {
      pelorn::test::ScriptedPrompts prompts;
      Script(prompts, c.answers, pelorn::FromUtf8(m_local.string()));
      ::SendCopyDataText(m_host->CoreFrame(), nullptr, pelorn::kRequestDownload, u"notes.txt|b.log");
      pelorn::test::ProcessEvents();
    }
    EXPECT_EQ(Contents(m_local), c.expected);
    EXPECT_TRUE(m_host->Failures().empty()) << m_host->Failures().front();
  }
}

// A name the pane's filter leaves out is taken all the same: the upload asks about it.
TEST_F(PaneCopyNameTaken, ANameTheFilterHidesIsAskedAboutAsWell) {
  m_pane.m_wndList.SetFilter(u"new");
  ASSERT_EQ(m_pane.m_wndList.GetItemCount(), 1);  // new.txt alone
  pelorn::test::ScriptedPrompts prompts;
  Script(prompts, {{kKeepBoth, true}}, u"/");
  ::SendCopyDataText(m_host->CoreFrame(), nullptr, pelorn::kRequestUpload,
                     pelorn::FromUtf8((m_local / "notes.txt").string() + "|" + (m_local / "b.log").string()));
  pelorn::test::ProcessEvents();
  EXPECT_EQ(Contents(m_served), (Files{{"notes.txt", "served notes"}, {"b.log", "served log"}, {"new.txt", "served new"},
                                       {"notes (1).txt", "local notes"}, {"b (1).log", "local log"}}));
  EXPECT_TRUE(m_host->Failures().empty()) << m_host->Failures().front();
}

// A folder of the name is never replaced by a file: the upload fails, the folder stays.
TEST_F(PaneCopyNameTaken, AFolderOfTheNameIsNeverReplaced) {
  fs::remove(m_served / "notes.txt");
  fs::create_directories(m_served / "notes.txt");
  WriteTextFile(m_served / "notes.txt" / "inner", "inner");
  m_host->ListFolder();
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerChoice(kReplace, false);
  ::SendCopyDataText(m_host->CoreFrame(), nullptr, pelorn::kRequestUpload, pelorn::FromUtf8((m_local / "notes.txt").string()));
  pelorn::test::ProcessEvents();
  EXPECT_TRUE(fs::is_directory(m_served / "notes.txt"));
  EXPECT_EQ(Contents(m_served / "notes.txt"), (Files{{"inner", "inner"}}));
  ASSERT_EQ(m_host->Failures().size(), 1u);
  EXPECT_NE(m_host->Failures()[0].find("notes.txt"), std::string::npos) << m_host->Failures()[0];
  EXPECT_EQ(Contents(m_served), (Files{{"notes.txt", "(not a file)"}, {"b.log", "served log"}, {"new.txt", "served new"}}));
}

}  // namespace
