// The bytes the heap holds: small blocks in use plus the large ones mapped on their own.
#pragma once

#include <malloc.h>

inline double HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}
