// The folder of the running program, found from the name it was started by,
// with the standard library alone.
#ifndef FIVELETTER_DATAFILES_PROGRAM_FOLDER_H_
#define FIVELETTER_DATAFILES_PROGRAM_FOLDER_H_

#include <string>

namespace fiveletter {

// The folder that holds the program started as `argv0`: its own folder when
// the name holds one (`./build/fiveletter`, `/usr/bin/fiveletter`),
// otherwise the first folder of `searchPath` (PATH's value) that holds a file
// of that name; a link is followed to the program it names. Empty when it
// cannot be found.
std::string programFolder(const std::string& argv0, const std::string& searchPath);

}  // namespace fiveletter

#endif  // FIVELETTER_DATAFILES_PROGRAM_FOLDER_H_
