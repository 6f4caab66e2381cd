// The processors the process may use follow its CPU affinity, as taskset
// narrows it, not the machine's count.
#include "model/Nucleos.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <sched.h>
#endif

namespace korva {
namespace {

#ifdef __linux__
TEST(Nucleos, SeguemAAfinidade) {
  cpu_set_t original;
  ASSERT_EQ(sched_getaffinity(0, sizeof original, &original), 0);
  EXPECT_EQ(NucleosDisponiveis(), CPU_COUNT(&original));
  // The first one and then the first two processors this thread may use.
  cpu_set_t menor;
  CPU_ZERO(&menor);
  int postos = 0;
  for (int cpu = 0; cpu < CPU_SETSIZE && postos < 2; ++cpu) {
    if (!CPU_ISSET(cpu, &original))
      continue;
    CPU_SET(cpu, &menor);
    ++postos;
    ASSERT_EQ(sched_setaffinity(0, sizeof menor, &menor), 0);
    EXPECT_EQ(NucleosDisponiveis(), postos);
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof original, &original), 0);
}
#endif

} // namespace
} // namespace korva
