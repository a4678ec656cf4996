#include "NodeRegistration.h"

#include "../NodeFactrory.h"

namespace KVB {
namespace Interfaces {

void registerPlotNodes()
{
}

} // namespace Interfaces
} // namespace KVB
