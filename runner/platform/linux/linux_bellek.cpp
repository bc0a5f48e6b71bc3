#include "linux_bellek.h"

#include <cstdlib>  // defines __GLIBC__ on glibc, which the checks below need

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vek {

void yiginiAyarla() {
#ifdef __GLIBC__
  // Large passing pictures (the lock's paint cache is made from full-size drafts) get
  // pages of their own that go back when freed, instead of the heap's threshold rising
  // after the first one and leaving them in the heap.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void yiginiBirak() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace vek
