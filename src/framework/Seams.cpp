/*
 * Returns the single process-wide Seams, created empty on first use.
 */
#include "framework/Seams.h"

namespace fw {

Seams& seams() {
  static Seams instance;
  return instance;
}

}  // namespace fw
