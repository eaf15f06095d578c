// The smallest plug-in: two exported functions and one that hidden visibility keeps inside.
#include <cstdio>

#define QXM_TEST_EXPORT extern "C" __attribute__((visibility("default")))

extern "C" int qxmTestHidden(int x) { return x + 1; }

QXM_TEST_EXPORT int qxmTestExported(int x) { return qxmTestHidden(x) * 2; }

// Uses the C library, so that the plug-in depends on it (its symbols are no exports of ours).
QXM_TEST_EXPORT int qxmTestDigits(int x) {
  char text[16];
  return std::snprintf(text, sizeof text, "%d", x);
}
