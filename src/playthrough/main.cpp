// fiveletter_playthrough: how the assistant plays over its whole word list,
// from the openings given or from the best ones (see playthrough_tool.h).
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "datafiles/data_file.h"
#include "playthrough/playthrough_tool.h"
#include "progress/progress_line.h"

int main(int argc, char** argv) {
  fiveletter::ToolPlaces places;
  places.folders = fiveletter::dataFoldersOf(argv[0]);
  // Installed, the tool is typed by its own name; in the repository, by the
  // script that builds and runs it.
  const std::string name = std::filesystem::path(argc > 0 ? argv[0] : "").stem().string();
  if (name == "fiveletter-playthrough") {
    places.name = name;
  }
  return fiveletter::playthroughMain(std::vector<std::string>(argv + 1, argv + argc),
                                     places, std::cout, std::cerr,
                                     fiveletter::standardErrorIsTerminal());
}
