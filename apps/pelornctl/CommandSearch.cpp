// pelornctl search and engines: the web search engines of the options file, and the address
// the host would open for a text. The engine list is loaded as the host loads it, so an
// options file without a list gets the default list for the system language.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/platform/Text.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/web_search/SearchAddress.h>
#include <pelorn/web_search/WebSearchEngineManager.h>

#include "Command.h"
#include "SettingsFileCheck.h"

namespace pelornctl {
namespace {

CWebSearchEngineManager& LoadedEngines() {
  auto& manager = CWebSearchEngineManager::GetInstance();
  const std::u16string& path = CGlobalOption::GetInstance().m_strPath;
  RequireTextFileOrNone(Narrow(path));
  if (!manager.Load(path))
    throw CommandFailure("cannot read or write the search engine list of " + Narrow(path), 1);
  return manager;
}

// The default engine (when set) first, then the others in file order.
std::vector<CWebSearchEngine*> AllEngines(CWebSearchEngineManager& manager) {
  std::vector<CWebSearchEngine*> engines;
  if (!manager.GetDefaultWSE()->IsEmpty()) engines.push_back(manager.GetDefaultWSE());
  engines.insert(engines.end(), manager.GetList()->begin(), manager.GetList()->end());
  return engines;
}

// An argument as text; bad input when it is not UTF-8, since a replaced byte would change
// what is searched for without a word.
std::u16string ArgumentText(const std::string& argument, const char* what) {
  std::u16string text = Widen(argument);
  if (pelorn::ToUtf8(text) != argument)
    throw CommandFailure(std::string(what) + " is not valid UTF-8 text");
  return text;
}

void ListEngines() {
  auto& manager = LoadedEngines();
  for (CWebSearchEngine* engine : AllEngines(manager)) {
    std::cout << Shown(engine->GetName()) << ": " << Shown(engine->GetQueryFormat());
    if (engine == manager.GetDefaultWSE()) std::cout << " (default)";
    if (!engine->UsePercentEncoding()) std::cout << " (text not encoded)";
    std::cout << "\n";
  }
}

// `named`: --engine was given (an empty name then looks for an engine without a name).
void Search(const std::vector<std::string>& words, bool named, const std::string& engineName) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  const std::u16string searchText = ArgumentText(text, "the search text");
  const std::u16string wantedName = ArgumentText(engineName, "the engine name");
  auto& manager = LoadedEngines();
  CWebSearchEngine* engine = nullptr;
  if (!named) {
    engine = manager.GetDefaultWSE();
    if (engine->IsEmpty()) throw CommandFailure("no default search engine is set", 1);
  } else {
    std::string names;
    for (CWebSearchEngine* candidate : AllEngines(manager)) {
      if (!engine && pelorn::EqualsNoCase(candidate->GetName(), wantedName))
        engine = candidate;
      names += (names.empty() ? "" : ", ") + Narrow(candidate->GetName());
    }
    if (!engine)
      throw CommandFailure("no search engine named \"" + engineName + "\" (engines: " + names + ")");
  }
  std::u16string address;
  if (!pelorn::BuildSearchAddress(*engine, searchText, address))
    throw CommandFailure("the query format of \"" + Narrow(engine->GetName()) +
                             "\" is not valid: " + Narrow(engine->m_strQuery), 1);
  // A control character of the text or the format stays visible as \xNN.
  std::cout << Shown(address) << "\n";
}

const CommandRegistrar kSearch{"search", [](CLI::App& program) {
  auto* command = program.add_subcommand(
      "search", "Print the address the host opens to search the web for TEXT");
  auto words = std::make_shared<std::vector<std::string>>();
  auto engine = std::make_shared<std::string>();
  command->add_option("TEXT", *words, "the text to search for (words are joined by spaces)")
      ->required();
  CLI::Option* named =
      command->add_option("--engine", *engine, "the engine's name (default: the default engine)");
  command->callback([words, engine, named] { Search(*words, named->count() > 0, *engine); });
}};

const CommandRegistrar kEngines{"engines", [](CLI::App& program) {
  auto* command = program.add_subcommand("engines", "The web search engines of the options file");
  command->require_subcommand(1);
  command->add_subcommand("list", "Every engine: name, query format, default mark")
      ->callback(ListEngines);
}};

}  // namespace
}  // namespace pelornctl
