#include "NodeRegistration.h"

#include "../NodeFactrory.h"

namespace KVB {
namespace Interfaces {

void registerPatternNodes()
{
}

} // namespace Interfaces
} // namespace KVB
