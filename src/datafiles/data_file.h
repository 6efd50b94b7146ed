// Where the programs look for their data files: the current folder first,
// then the folder the package installs them to, found from the program's own.
#ifndef FIVELETTER_DATAFILES_DATA_FILE_H_
#define FIVELETTER_DATAFILES_DATA_FILE_H_

#include <string>

namespace fiveletter {

// The folders a data file is looked for in, in order. `here` empty stands for
// the current folder, whose files are then named as they are (`fivewords.txt`);
// `installed` empty means the program's folder is not known.
struct DataFolders {
  std::string here;
  std::string installed;
};

// The installed data folder of a program in `programFolder`: share/fiveletter
// beside its bin folder. Empty when `programFolder` is.
std::string installedDataFolder(const std::string& programFolder);

// The folders of the program started as `argv0`, PATH taken from the
// environment.
DataFolders dataFoldersOf(const char* argv0);

// The path to read `name` from: in `here` when there is an entry of that name
// there (even one that cannot be read, so that it is reported, not passed
// over), else in `installed` when there is one there; empty when neither.
std::string findDataFile(const std::string& name, const DataFolders& folders);

// Where `name` was looked for, for a message: "here" or "here or in FOLDER".
std::string placesLooked(const DataFolders& folders);

}  // namespace fiveletter

#endif  // FIVELETTER_DATAFILES_DATA_FILE_H_
