// Loaded by bench/soak.sh into the sanitizer build of the client, after the sanitizer's
// own runtime. Every second it writes the sanitizer allocator's figures to
// $VEK_YIGIN_DOSYA (live bytes, the heap it holds, free and unmapped, all in bytes):
// the client's resident size there is mostly the allocator's own keeping (quarantine,
// freed blocks, red zones, shadow memory, the stack depot), which says nothing about
// what the client keeps. When $VEK_YIGIN_DOSYA.sizinti appears it writes the
// allocator's totals to the sanitizer's log, then runs LeakSanitizer once, while the
// client still runs (Qt's process-lifetime memory is reachable then, not freed at exit),
// and answers with $VEK_YIGIN_DOSYA.bitti (the number LeakSanitizer returned).
#include <pthread.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

// Weak: without the sanitizer runtime the thread finds them missing and does nothing.
extern size_t __sanitizer_get_current_allocated_bytes(void) __attribute__((weak));
extern size_t __sanitizer_get_heap_size(void) __attribute__((weak));
extern size_t __sanitizer_get_free_bytes(void) __attribute__((weak));
extern size_t __sanitizer_get_unmapped_bytes(void) __attribute__((weak));
extern int __lsan_do_recoverable_leak_check(void) __attribute__((weak));
extern void __asan_print_accumulated_stats(void) __attribute__((weak));

static char dosya[4096], gecici[4200], istek[4200], cevap[4200];

static void* izle(void* arg) {
  (void)arg;
  int bakildi = 0;
  for (;;) {
    FILE* f = fopen(gecici, "w");
    if (f) {
      fprintf(f, "%zu %zu %zu %zu\n", __sanitizer_get_current_allocated_bytes(),
              __sanitizer_get_heap_size(), __sanitizer_get_free_bytes(),
              __sanitizer_get_unmapped_bytes());
      fclose(f);
      rename(gecici, dosya);  // the reader never sees half a line
    }
    if (!bakildi && __lsan_do_recoverable_leak_check && access(istek, F_OK) == 0) {
      bakildi = 1;
      // First what the allocator holds besides the live heap: the quarantine, every
      // size class's blocks, and the stack depot, which keeps each new call stack of
      // an allocation or a free for good.
      if (__asan_print_accumulated_stats) __asan_print_accumulated_stats();
      const int sizinti = __lsan_do_recoverable_leak_check();
      f = fopen(gecici, "w");
      if (f) {
        fprintf(f, "%d\n", sizinti);
        fclose(f);
        rename(gecici, cevap);
      }
    }
    const struct timespec saniye = {1, 0};
    nanosleep(&saniye, NULL);
  }
  return NULL;
}

__attribute__((constructor)) static void baslat(void) {
  const char* yol = getenv("VEK_YIGIN_DOSYA");
  if (!yol || !__sanitizer_get_current_allocated_bytes) return;
  snprintf(dosya, sizeof dosya, "%s", yol);
  snprintf(gecici, sizeof gecici, "%s.yeni", yol);
  snprintf(istek, sizeof istek, "%s.sizinti", yol);
  snprintf(cevap, sizeof cevap, "%s.bitti", yol);
  // Not for the programs the client starts.
  unsetenv("VEK_YIGIN_DOSYA");
  unsetenv("LD_PRELOAD");
  pthread_t t;
  if (pthread_create(&t, NULL, izle, NULL) == 0) pthread_detach(t);
}
