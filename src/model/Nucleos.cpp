// The processors the process may use: its affinity on Linux, the machine's
// count elsewhere.
#include "model/Nucleos.h"

#include <algorithm>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace korva {

int NucleosDisponiveis() {
#ifdef __linux__
  cpu_set_t conjunto;
  if (sched_getaffinity(0, sizeof conjunto, &conjunto) == 0)
    return std::max(1, CPU_COUNT(&conjunto));
#endif
  return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

} // namespace korva
