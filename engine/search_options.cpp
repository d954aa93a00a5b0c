#include "engine/search_options.h"

namespace brantic {

SearchOptions search_options;

}  // namespace brantic
