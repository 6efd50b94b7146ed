// Runs a loop body over many items on several threads.
#ifndef FIVELETTER_GAME_PARALLEL_H_
#define FIVELETTER_GAME_PARALLEL_H_

#include <cstddef>
#include <functional>

namespace fiveletter {

// Calls body(worker, item) once for every item from 0 to items - 1, on
// `threads` threads (0 is taken as 1; fewer when no more can be started).
// Each worker number from 0 to threads - 1 is used by one thread only, so the
// body may keep state per worker. Once a call has thrown, no thread takes
// another item; every thread is joined before it returns, and the first
// exception any call threw is then rethrown.
void parallelFor(std::size_t items, unsigned threads,
                 const std::function<void(unsigned worker, std::size_t item)>& body);

// The threads the machine can run at once, at least one.
unsigned machineThreads();

}  // namespace fiveletter

#endif  // FIVELETTER_GAME_PARALLEL_H_
