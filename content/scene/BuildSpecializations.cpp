#include "content/scene/Builders.h"

namespace content {

void BuildSpecializations(Assets& assets, const std::string& contentDir) {}

}  // namespace content
