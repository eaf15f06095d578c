// A simulation step allocates nothing: the global allocation functions of this test program
// count while a step runs.
#include "fixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void *allocate(std::size_t n) {
  if (counting)
    ++allocations;
  if (void *p = std::malloc(n ? n : 1))
    return p;
  throw std::bad_alloc();
}
} // namespace

void *operator new(std::size_t n) { return allocate(n); }
void *operator new[](std::size_t n) { return allocate(n); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }

using namespace kivsimu;

namespace {

class SimuAlloc : public Simu {};

// With the driver's own sources: a seeded twister and the real stamps.
TEST_F(SimuAlloc, AThousandStepsAllocateNothing) {
  kv::SimuMtSource twister(12345);
  kv::KivSimulation own(twister);
  own.simuStart(record);
  char buffer[632];
  counting = true;
  for (int step = 0; step < 1000; ++step) {
    clock.advance(std::chrono::milliseconds(500));
    if (step % 2)
      own.simuAllValues(0);
    else
      own.sharmmaxSimuValues(0, buffer);
  }
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  EXPECT_GT(own.SimuData[2], 400.0);
}

} // namespace
