/*
 * Holds the process's one State, made on the first call.
 */
#include "standin/state.h"

namespace standin {

State& Client() {
  static State state;
  return state;
}

}  // namespace standin
