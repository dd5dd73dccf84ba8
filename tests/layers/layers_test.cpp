// Every `#include "folder/..."` of the layered folders points down or stays in its own folder,
// as the layer table of docs/architecture.md says. Every library publishes the project root as
// its include folder, so the build alone would let any file include any other.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = VELKARO_SOURCE_DIR;

// Folders outside the layers: they may include everything and nothing includes them.
const std::set<std::string> kOutsideLayers = {"tests", "benchmarks", "tools"};

// The sideways includes between areas let through, each with its reason. None is left: the
// areas meet through the families (the pickers through families/pickertargets.h) and the
// start-up registry. An entry whose include has gone fails the test, so the list only shrinks.
struct AllowedInclude {
  const char* file;
  const char* included;
  const char* reason;
};
const std::vector<AllowedInclude> kAllowedSideways = {};

// The layers from the top down; the folders of one line are siblings.
using Layers = std::vector<std::vector<std::string>>;

// Reads the fenced block under "## Layers": a line that starts in its first column opens a
// layer, its leading words ending in "/" are its folders; indented lines describe them.
Layers parseLayers(std::istream& in) {
  Layers layers;
  std::string line;
  bool inSection = false, inFence = false;
  while (std::getline(in, line)) {
    if (!inSection) {
      inSection = line == "## Layers";
      continue;
    }
    if (line.rfind("```", 0) == 0) {
      if (inFence) break;
      inFence = true;
      continue;
    }
    if (!inFence) {
      if (line.rfind("## ", 0) == 0) break;
      continue;
    }
    if (line.empty() || line[0] == ' ') continue;
    std::istringstream words(line);
    std::vector<std::string> folders;
    std::string word;
    while (words >> word && word.size() > 1 && word.back() == '/') folders.push_back(word.substr(0, word.size() - 1));
    if (!folders.empty()) layers.push_back(folders);
  }
  return layers;
}

Layers documentedLayers() {
  std::ifstream doc(kSourceDir / "docs" / "architecture.md");
  return parseLayers(doc);
}

// Depth of each folder: 0 at the top.
std::map<std::string, int> depths(const Layers& layers) {
  std::map<std::string, int> depth;
  for (int i = 0; i < int(layers.size()); ++i)
    for (const std::string& folder : layers[i]) depth[folder] = i;
  return depth;
}

// Why `from` may not include a file of `to`, or empty when it may.
std::string refusal(const std::map<std::string, int>& depth, const std::string& from, const std::string& to) {
  if (from == to) return {};
  const auto target = depth.find(to);
  if (target == depth.end()) return "a folder outside the layers";
  const int own = depth.at(from);
  if (target->second > own) return {};
  return target->second == own ? "sideways, into a sibling" : "up, into a layer above";
}

std::string firstFolder(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

struct Include {
  std::string file;  // relative to the source folder
  std::string included;
};

std::vector<Include> quotedIncludes(const std::string& folder) {
  static const std::regex directive(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / folder)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream source(entry.path());
    std::string line;
    std::smatch match;
    while (std::getline(source, line))
      if (std::regex_search(line, match, directive))
        found.push_back({fs::relative(entry.path(), kSourceDir).generic_string(), match[1]});
  }
  return found;
}

TEST(Layers, TheTableReadsAsLayersOfExistingFolders) {
  const Layers layers = documentedLayers();
  ASSERT_GE(layers.size(), 5u) << "no layer table under \"## Layers\" in docs/architecture.md";
  EXPECT_EQ(layers.front(), std::vector<std::string>{"app"});
  EXPECT_EQ(layers.back(), std::vector<std::string>{"common"});
  std::set<std::string> seen;
  for (const auto& layer : layers)
    for (const std::string& folder : layer) {
      EXPECT_TRUE(fs::is_directory(kSourceDir / folder)) << folder << "/ is in the table but not in the tree";
      EXPECT_TRUE(seen.insert(folder).second) << folder << "/ is in the table twice";
    }
}

TEST(Layers, EveryFolderOfSourcesIsInTheTableOrOutsideTheLayers) {
  const auto depth = depths(documentedLayers());
  for (const auto& entry : fs::directory_iterator(kSourceDir)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || name.starts_with(".") || name.starts_with("build") || kOutsideLayers.contains(name))
      continue;
    const bool hasSources = std::any_of(fs::recursive_directory_iterator(entry.path()), fs::recursive_directory_iterator(),
                                        [](const fs::directory_entry& file) {
                                          const auto ext = file.path().extension();
                                          return ext == ".h" || ext == ".cpp";
                                        });
    EXPECT_TRUE(!hasSources || depth.contains(name)) << name << "/ holds sources but is not in the layer table";
  }
}

// The rule read from a table, a layer without widgets added between two others included: the
// test reads whatever the table holds.
TEST(Layers, TheRuleFollowsTheTable) {
  std::istringstream doc(
      "# Architecture\n\n## Layers\n\nImports only point down:\n\n```\n"
      "app/            main()\n"
      "shell/ patients/ documents/\n"
      "                one folder per area\n"
      "families/       families\n"
      "platform/       windows\n"
      "domain/         rules without widgets\n"
      "common/         Qt Core only\n"
      "```\n\nText after the table: notes/ is no layer.\n\n## Windows\n\n```\nother/ block\n```\n");
  const Layers layers = parseLayers(doc);
  const Layers expected = {{"app"}, {"shell", "patients", "documents"}, {"families"}, {"platform"}, {"domain"}, {"common"}};
  ASSERT_EQ(layers, expected);
  const auto depth = depths(layers);
  struct Case {
    const char* from;
    const char* to;
    const char* refused;
  };
  const Case cases[] = {
      {"app", "documents", ""},
      {"app", "app", ""},
      {"documents", "documents", ""},
      {"documents", "domain", ""},
      {"platform", "domain", ""},
      {"domain", "common", ""},
      {"common", "domain", "up, into a layer above"},
      {"domain", "platform", "up, into a layer above"},
      {"families", "patients", "up, into a layer above"},
      {"documents", "app", "up, into a layer above"},
      {"patients", "documents", "sideways, into a sibling"},
      {"shell", "patients", "sideways, into a sibling"},
      {"families", "tests", "a folder outside the layers"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusal(depth, c.from, c.to), c.refused) << c.from << "/ -> " << c.to << "/";
}

TEST(Layers, EveryIncludePointsDownOrStaysInItsFolder) {
  const Layers layers = documentedLayers();
  const auto depth = depths(layers);
  std::set<std::pair<std::string, std::string>> allowed;
  for (const AllowedInclude& entry : kAllowedSideways) allowed.insert({entry.file, entry.included});

  std::set<std::pair<std::string, std::string>> used;
  for (const auto& layer : layers)
    for (const std::string& folder : layer) {
      const std::vector<Include> includes = quotedIncludes(folder);
      EXPECT_FALSE(includes.empty()) << folder << "/ has no quoted include: is the walk reading it?";
      for (const Include& include : includes) {
        const std::string target = firstFolder(include.included);
        if (target.empty()) continue;
        const std::string why = refusal(depth, folder, target);
        if (why.empty()) continue;
        if (allowed.contains({include.file, include.included})) {
          used.insert({include.file, include.included});
          continue;
        }
        ADD_FAILURE() << include.file << " includes \"" << include.included << "\": " << why;
      }
    }
  for (const AllowedInclude& entry : kAllowedSideways)
    EXPECT_TRUE(used.contains({entry.file, entry.included}))
        << entry.file << " no longer includes \"" << entry.included << "\": take it off the allowed list";
}

}  // namespace
