#include "correlation/n_choice.h"

namespace varnix {

NChoice nChoice(const DataModel&) {
  return {};
}

}  // namespace varnix
